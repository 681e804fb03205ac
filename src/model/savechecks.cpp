// SPDX-License-Identifier: MIT
#include "savechecks.h"

#include <QCoreApplication>
#include <algorithm>

namespace {

struct SaveChecks {
    Q_DECLARE_TR_FUNCTIONS(SaveChecks)
};

// text: a whole message with %1 the level's number.
QString levelMessage(int levelNumber, const char *text)
{
    return QCoreApplication::translate("SaveChecks", text).arg(levelNumber);
}

bool anySet(const quint8 *flags, int count)
{
    return std::any_of(flags, flags + count, [](quint8 flag) { return flagSet(flag); });
}

} // namespace

namespace {

// The four level checks, in the order Save runs them. The messages are the
// exact words of the game's own editor.
const char *levelCheck(const TLevel &level, int check)
{
    switch (check) {
    case 0:
        //: %1 is the level's number; exact English wording matters
        return level.Title.Length == 0 ? QT_TRANSLATE_NOOP("SaveChecks", "Level %1 title is missing!") : nullptr;
    case 1:
        //: %1 is the level's number; exact English wording matters, typo included
        return level.StartSpeed > level.EndSpeed
                   ? QT_TRANSLATE_NOOP("SaveChecks", "Level %1. Start speed greated than end speed.")
                   : nullptr;
    case 2:
        //: %1 is the level's number; exact English wording matters
        return !anySet(level.Elements, ElementCount)
                   ? QT_TRANSLATE_NOOP("SaveChecks", "Level %1. No elements selected!")
                   : nullptr;
    default:
        //: %1 is the level's number; exact English wording matters
        return level.LetterAppearance != 0 && !anySet(level.Letters, LetterFlagCount)
                   ? QT_TRANSLATE_NOOP("SaveChecks", "Level %1. No letters selected!")
                   : nullptr;
    }
}
constexpr int LevelCheckCount = 4;

// The same checks in a few words, for a list that says them level by level.
// Each with %1 the level's number.
const char *const LevelCheckBriefs[LevelCheckCount] = {
    QT_TRANSLATE_NOOP("SaveChecks", "Level %1: no title"),
    QT_TRANSLATE_NOOP("SaveChecks", "Level %1: start speed above end speed"),
    QT_TRANSLATE_NOOP("SaveChecks", "Level %1: no elements"),
    QT_TRANSLATE_NOOP("SaveChecks", "Level %1: no letters"),
};

} // namespace

QString saveCheckFailure(const TAdventure &adventure, bool titleEmpty, qint64 levelCount)
{
    if (titleEmpty)
        //: exact English wording matters
        return SaveChecks::tr("Adventure title is missing!");
    if (levelCount <= 0 || levelCount > LevelCount)
        //: exact English wording matters
        return SaveChecks::tr("Adventure number of levels must be between 1 and 100!");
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
            return levelMessage(levelNumber, LevelCheckBriefs[check]);
    return {};
}
