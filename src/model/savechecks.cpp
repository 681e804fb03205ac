#include "savechecks.h"

#include <algorithm>

namespace {

QString levelMessage(int levelNumber, const char *text)
{
    return QStringLiteral("Level ") + QString::number(levelNumber) + QLatin1String(text);
}

bool anySet(const quint8 *flags, int count)
{
    return std::any_of(flags, flags + count, [](quint8 flag) { return flagSet(flag); });
}

} // namespace

QString saveCheckFailure(const TAdventure &adventure, bool titleEmpty, qint64 levelCount)
{
    if (titleEmpty)
        return QStringLiteral("Adventure title is missing!");
    if (levelCount <= 0 || levelCount > LevelCount)
        return QStringLiteral("Adventure number of levels must be between 1 and 100!");
    const int count = int(levelCount);
    for (int n = 1; n <= count; ++n)
        if (levelAt(adventure, n).Title.Length == 0)
            return levelMessage(n, " title is missing!");
    for (int n = 1; n <= count; ++n) {
        const TLevel &level = levelAt(adventure, n);
        if (level.StartSpeed > level.EndSpeed)
            return levelMessage(n, ". Start speed greated than end speed.");
    }
    for (int n = 1; n <= count; ++n)
        if (!anySet(levelAt(adventure, n).Elements, ElementCount))
            return levelMessage(n, ". No elements selected!");
    for (int n = 1; n <= count; ++n) {
        const TLevel &level = levelAt(adventure, n);
        if (level.LetterAppearance != 0 && !anySet(level.Letters, LetterFlagCount))
            return levelMessage(n, ". No letters selected!");
    }
    return {};
}
