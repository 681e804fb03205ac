// SPDX-License-Identifier: MIT
#include "toolsupport.h"

#include <QCoreApplication>
#include <algorithm>

// Turns level lists into sorted numbers, and file names and counts into text for the tool's
// output. The functions share no state and print nothing: parseLevelList hands its reason back
// through error. LastLevelIndex counts from 0, so toolLevelCount adds one before limiting the
// result: index 4 gives 5 levels.
int toolLevelCount(const TAdventure &adventure) { return qBound(1, int(adventure.LastLevelIndex) + 1, LevelCount); }

std::optional<QList<int>> parseLevelList(const QString &text, int levelCount, QString *error)
{
    // toInt would take a leading plus, so "+3" is refused here. Each end is trimmed, so "1 - 20"
    // reads like "1-20".
    const auto number = [](const QString &part, int *value) {
        bool ok = false;
        *value = part.trimmed().toInt(&ok);
        return ok && !part.trimmed().startsWith(QLatin1Char('+')) && !part.trimmed().startsWith(QLatin1Char('-'));
    };
    QList<int> levels;
    for (const QString &piece : text.split(QLatin1Char(','))) {
        // "5" gives one end and "1-20" two; "1-2-3" gives three and is refused. "-3" splits into
        // an empty end and "3", and the empty end fails to read, as does the empty piece after the
        // comma in "1,".
        const QStringList ends = piece.split(QLatin1Char('-'));
        int from = 0, to = 0;
        const bool read = ends.size() == 1   ? number(ends[0], &from) && ((to = from), true)
                          : ends.size() == 2 ? number(ends[0], &from) && number(ends[1], &to)
                                             : false;
        if (!read) {
            *error = QStringLiteral("'%1' is not a level or a range of levels such as 3 or 1-20.").arg(piece);
            return std::nullopt;
        }
        if (from > to) {
            *error = QStringLiteral("The range %1 runs backwards; write %2-%3.").arg(piece).arg(to).arg(from);
            return std::nullopt;
        }
        // from is no greater than to by now, so these two comparisons cover both ends.
        if (from < 1 || to > levelCount) {
            *error = QStringLiteral("Levels run from 1 to %1 in this adventure; %2 lies outside.").arg(levelCount).arg(piece);
            return std::nullopt;
        }
        for (int level = from; level <= to; ++level)
            levels << level;
    }
    // unique drops only equal neighbours, so the sort must come first: "5,1-3,2" becomes 1, 2, 3,
    // 5.
    std::sort(levels.begin(), levels.end());
    levels.erase(std::unique(levels.begin(), levels.end()), levels.end());
    return levels;
}

QString quotedFileName(const QString &name)
{
    // C0, DEL and C1: line breaks, and what a terminal takes for its commands.
    const auto control = [](QChar c) { return c.category() == QChar::Other_Control; };
    // A quote or backslash alone does not cause quoting; those are escaped only once a control
    // character has.
    if (std::none_of(name.begin(), name.end(), control))
        return name;
    QString quoted(QLatin1Char('"'));
    for (const QChar c : name) {
        switch (c.unicode()) {
        case '\a': quoted += QLatin1String("\\a"); break;
        case '\b': quoted += QLatin1String("\\b"); break;
        case '\t': quoted += QLatin1String("\\t"); break;
        case '\n': quoted += QLatin1String("\\n"); break;
        case '\v': quoted += QLatin1String("\\v"); break;
        case '\f': quoted += QLatin1String("\\f"); break;
        case '\r': quoted += QLatin1String("\\r"); break;
        case '"': quoted += QLatin1String("\\\""); break;
        case '\\': quoted += QLatin1String("\\\\"); break;
        // U+0085, for example, is the bytes C2 85 in UTF-8 and comes out as \302\205. The uchar
        // cast keeps bytes above 127 from turning negative where char is signed.
        default:
            if (!control(c)) {
                quoted += c;
                break;
            }
            // Any other control character as the octal of its UTF-8 bytes.
            for (const char byte : QString(c).toUtf8())
                quoted += QStringLiteral("\\%1").arg(uint(uchar(byte)), 3, 8, QLatin1Char('0'));
        }
    }
    return quoted + QLatin1Char('"');
}

QString countedText(int count, const char *one, const char *other)
{
    return count == 1 ? QString::fromUtf8(one) : QCoreApplication::translate("ovik-tool", other, nullptr, count);
}
