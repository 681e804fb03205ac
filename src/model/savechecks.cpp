// SPDX-License-Identifier: MIT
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

namespace {

// The four level checks, in the order Save runs them.
const char *levelCheck(const TLevel &level, int check)
{
    switch (check) {
    case 0:
        return level.Title.Length == 0 ? " title is missing!" : nullptr;
    case 1:
        return level.StartSpeed > level.EndSpeed ? ". Start speed greated than end speed." : nullptr;
    case 2:
        return !anySet(level.Elements, ElementCount) ? ". No elements selected!" : nullptr;
    default:
        return level.LetterAppearance != 0 && !anySet(level.Letters, LetterFlagCount) ? ". No letters selected!"
                                                                                       : nullptr;
    }
}
constexpr int LevelCheckCount = 4;

// The same checks in a few words, for a list that says them level by level.
const char *const LevelCheckBriefs[LevelCheckCount] = {"no title", "start speed above end speed", "no elements",
                                                       "no letters"};

} // namespace

QString saveCheckFailure(const TAdventure &adventure, bool titleEmpty, qint64 levelCount)
{
    if (titleEmpty)
        return QStringLiteral("Adventure title is missing!");
    if (levelCount <= 0 || levelCount > LevelCount)
        return QStringLiteral("Adventure number of levels must be between 1 and 100!");
    // Each check walks all the levels before the next check runs.
    for (int check = 0; check < LevelCheckCount; ++check)
        for (int n = 1; n <= int(levelCount); ++n)
            if (const char *text = levelCheck(levelAt(adventure, n), check))
                return levelMessage(n, text);
    return {};
}

QString levelCheckFailure(const TAdventure &adventure, int levelNumber)
{
    for (int check = 0; check < LevelCheckCount; ++check)
        if (const char *text = levelCheck(levelAt(adventure, levelNumber), check))
            return levelMessage(levelNumber, text);
    return {};
}

QStringList levelCheckFailures(const TLevel &level, int levelNumber)
{
    QStringList failures;
    for (int check = 0; check < LevelCheckCount; ++check)
        if (const char *text = levelCheck(level, check))
            failures << levelMessage(levelNumber, text);
    return failures;
}

QString levelCheckBrief(const TAdventure &adventure, int levelNumber)
{
    for (int check = 0; check < LevelCheckCount; ++check)
        if (levelCheck(levelAt(adventure, levelNumber), check))
            return QStringLiteral("Level %1: %2").arg(levelNumber).arg(QLatin1String(LevelCheckBriefs[check]));
    return {};
}
