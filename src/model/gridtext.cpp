// SPDX-License-Identifier: MIT
#include "gridtext.h"
#include "cellcodes.h"

namespace {

// Codes 1..19 get readable marks: the twelve letters are A..L in the order of
// the Letters tab; codes without a name map to Latin Extended letters, so all
// 256 codes have a mark of their own.
const char KnownMarks[20] = {'0', '-', 'b', '#', '.', 'A', 'B', 'C', 'D', 'E',
                             'F', 'G', 'H', 'I', 'J', 'K', 'L', 'y', 'q', '@'};
constexpr char16_t ForeignBase = 0x0100;

} // namespace

QChar cellCodeChar(quint8 code)
{
    if (code < 20)
        return QLatin1Char(KnownMarks[code]);
    return QChar(char16_t(ForeignBase + code));
}

std::optional<quint8> cellCodeFromChar(QChar ch)
{
    for (int code = 0; code < 20; ++code)
        if (ch == QLatin1Char(KnownMarks[code]))
            return quint8(code);
    const char16_t u = ch.unicode();
    if (u >= ForeignBase + 20 && u <= ForeignBase + 255)
        return quint8(u - ForeignBase);
    return std::nullopt;
}

QString gridTextLegend()
{
    QString legend;
    for (int code = 1; code <= 19; ++code) {
        const char *name = nullptr;
        for (int item = 0; item < DrawItemCount; ++item)
            if (drawItemCode(item) == code)
                name = drawItemCaption(item);
        if (!name)
            name = code == ccYellowCross ? "Yellow cross (no tool writes it)" : "Aqua cross (no tool writes it)";
        legend += QStringLiteral("  %1  %2 (code %3)\n").arg(cellCodeChar(quint8(code))).arg(QLatin1String(name)).arg(code);
    }
    legend += QStringLiteral("  0   code 0; codes 20 to 255 show as the letters U+0114 to U+01FF\n");
    return legend;
}
