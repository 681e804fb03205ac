// SPDX-License-Identifier: MIT
#include "toolsupport.h"

#include <QCoreApplication>
#include <algorithm>

int toolLevelCount(const TAdventure &adventure) { return qBound(1, int(adventure.LastLevelIndex) + 1, LevelCount); }

std::optional<QList<int>> parseLevelList(const QString &text, int levelCount, QString *error)
{
    const auto number = [](const QString &part, int *value) {
        bool ok = false;
        *value = part.trimmed().toInt(&ok);
        return ok && !part.trimmed().startsWith(QLatin1Char('+')) && !part.trimmed().startsWith(QLatin1Char('-'));
    };
    QList<int> levels;
    for (const QString &piece : text.split(QLatin1Char(','))) {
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
        if (from < 1 || to > levelCount) {
            *error = QStringLiteral("Levels run from 1 to %1 in this adventure; %2 lies outside.").arg(levelCount).arg(piece);
            return std::nullopt;
        }
        for (int level = from; level <= to; ++level)
            levels << level;
    }
    std::sort(levels.begin(), levels.end());
    levels.erase(std::unique(levels.begin(), levels.end()), levels.end());
    return levels;
}

QString countedText(int count, const char *one, const char *other)
{
    return count == 1 ? QString::fromUtf8(one) : QCoreApplication::translate("ovik-tool", other, nullptr, count);
}
