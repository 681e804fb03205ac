// SPDX-License-Identifier: MIT
#pragma once
// Cell codes of a level's grid, their looks, and the drawing items that write them.
#include <QString>
#include <QtGlobal>

enum TCellCode : quint8 {
    ccBackground = 1,
    ccBreakable = 2,
    ccSolid = 3,
    ccClear = 4,
    ccCarrot = 5,
    ccTablet = 6,
    ccNet = 7,
    ccRepairKit = 8,
    ccAntivirus = 9,
    ccFinish = 10,
    ccLaserBeam = 11,
    ccMagnifGlass = 12,
    ccWine = 13,
    ccGenie = 14,
    ccDestroyKit = 15,
    ccSelfDestrVirus = 16,
    ccYellowCross = 17,
    ccAquaCross = 18,
    ccP1Source = 19,
};

enum class FillStyle : quint8 { Solid, DiagonalCross, Cross };

// Colours as 0xRRGGBB.
namespace CellColor {
constexpr quint32 White = 0xFFFFFF;
constexpr quint32 Silver = 0xC0C0C0;
constexpr quint32 Red = 0xFF0000;
constexpr quint32 Yellow = 0xFFFF00;
constexpr quint32 Lime = 0x00FF00;
constexpr quint32 Aqua = 0x00FFFF;
constexpr quint32 Blue = 0x0000FF;
constexpr quint32 Fuchsia = 0xFF00FF;
constexpr quint32 Purple = 0x800080;
constexpr quint32 Black = 0x000000;
// Codes no tool writes and no table names get a look of their own, so that a
// foreign code is visible and never borrows its neighbour's look.
constexpr quint32 Unknown = 0x808080;
} // namespace CellColor

struct TCellLook {
    FillStyle style;
    quint32 rgb;
    bool operator==(const TCellLook &other) const { return style == other.style && rgb == other.rgb; }
    bool operator!=(const TCellLook &other) const { return !(*this == other); }
};

// The fill a code is drawn with.
TCellLook CellLook(quint8 code);

constexpr TCellLook SolidWhite{FillStyle::Solid, CellColor::White};
constexpr TCellLook SolidSilver{FillStyle::Solid, CellColor::Silver};
constexpr TCellLook SolidLime{FillStyle::Solid, CellColor::Lime};
constexpr TCellLook SolidFuchsia{FillStyle::Solid, CellColor::Fuchsia};

// The drawing list: item 0 "Solid" to item 16 "P1 source".
constexpr int DrawItemCount = 17;
constexpr int DrawItemP1Source = 16;
constexpr int DrawItemBreakable = 1;
quint8 drawItemCode(int item);
// The caption untranslated, as a key; drawItemText is what a person reads.
const char *drawItemCaption(int item);
QString drawItemText(int item);
