// SPDX-License-Identifier: MIT
#include "cellcodes.h"

#include <QCoreApplication>

// Maps a cell code to the fill it is drawn with, and gives the drawing list its codes and
// captions. The list functions take an item's place in the list, not a cell code, and read two
// tables kept in the same order: item 4 is ccCarrot in one and "Carrot" in the other. Captions are
// stored as translation keys and turned into the user's language at each call to drawItemText.
TCellLook CellLook(quint8 code)
{
    using namespace CellColor;
    switch (code) {
    case ccBackground: return {FillStyle::Solid, Silver};
    case ccBreakable: return {FillStyle::Solid, Yellow};
    case ccSolid: return {FillStyle::Solid, Red};
    case ccClear: return {FillStyle::Solid, White};
    case ccCarrot: return {FillStyle::DiagonalCross, Lime};
    case ccTablet: return {FillStyle::DiagonalCross, Red};
    case ccNet: return {FillStyle::DiagonalCross, Fuchsia};
    case ccRepairKit: return {FillStyle::DiagonalCross, Purple};
    case ccAntivirus: return {FillStyle::DiagonalCross, Blue};
    case ccFinish: return {FillStyle::DiagonalCross, Yellow};
    case ccLaserBeam: return {FillStyle::DiagonalCross, Aqua};
    case ccMagnifGlass: return {FillStyle::Cross, Lime};
    case ccWine: return {FillStyle::Cross, Red};
    case ccGenie: return {FillStyle::Cross, Fuchsia};
    case ccDestroyKit: return {FillStyle::Cross, Purple};
    case ccSelfDestrVirus: return {FillStyle::Cross, Blue};
    case ccYellowCross: return {FillStyle::Cross, Yellow};
    case ccAquaCross: return {FillStyle::Cross, Aqua};
    // Same look as ccBackground, so CellLook alone cannot tell the two apart.
    case ccP1Source: return {FillStyle::Solid, Silver};
    // Reached by code 0 and by codes 20 to 255.
    default: return {FillStyle::Solid, Unknown};
    }
}

quint8 drawItemCode(int item)
{
    // List order is not code order: item 0 is code 3, item 16 is code 19. ccYellowCross and
    // ccAquaCross have looks above but no item here.
    static const quint8 codes[DrawItemCount] = {
        ccSolid, ccBreakable, ccBackground, ccClear, ccCarrot, ccTablet, ccNet, ccRepairKit, ccAntivirus,
        ccFinish, ccLaserBeam, ccMagnifGlass, ccWine, ccGenie, ccDestroyKit, ccSelfDestrVirus, ccP1Source,
    };
    // 0 is no TCellCode value, so it marks an item outside 0 to 16.
    return item >= 0 && item < DrawItemCount ? codes[item] : 0;
}

const char *drawItemCaption(int item)
{
    // The macro only marks a text for extraction; its context must equal the one drawItemText
    // passes, or the translation is not found.
    static const char *const captions[DrawItemCount] = {
        QT_TRANSLATE_NOOP("CellCodes", "Solid"),
        QT_TRANSLATE_NOOP("CellCodes", "Breakable"),
        QT_TRANSLATE_NOOP("CellCodes", "Background"),
        QT_TRANSLATE_NOOP("CellCodes", "Clear"),
        QT_TRANSLATE_NOOP("CellCodes", "Carrot"),
        QT_TRANSLATE_NOOP("CellCodes", "Tablet"),
        QT_TRANSLATE_NOOP("CellCodes", "Net"),
        QT_TRANSLATE_NOOP("CellCodes", "Repair kit"),
        QT_TRANSLATE_NOOP("CellCodes", "Antivirus"),
        QT_TRANSLATE_NOOP("CellCodes", "Finish"),
        QT_TRANSLATE_NOOP("CellCodes", "Laser beam"),
        QT_TRANSLATE_NOOP("CellCodes", "Magnif. glass"),
        QT_TRANSLATE_NOOP("CellCodes", "Wine"),
        QT_TRANSLATE_NOOP("CellCodes", "Genie"),
        QT_TRANSLATE_NOOP("CellCodes", "Destroy kit"),
        QT_TRANSLATE_NOOP("CellCodes", "Self-destr. virus"),
        QT_TRANSLATE_NOOP("CellCodes", "P1 source"),
    };
    return item >= 0 && item < DrawItemCount ? captions[item] : "";
}

QString drawItemText(int item)
{
    const char *caption = drawItemCaption(item);
    return *caption ? QCoreApplication::translate("CellCodes", caption) : QString();
}
