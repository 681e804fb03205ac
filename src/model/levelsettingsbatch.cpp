// SPDX-License-Identifier: MIT
#include "levelsettingsbatch.h"

#include <QCoreApplication>
#include <algorithm>

namespace {

// Checks a partial change of level settings against the ranges the editor offers, then writes its
// set fields into the chosen levels. The check answers with the first problem as a translated
// sentence, and the writer runs it before touching the adventure, so the narrowing to single bytes
// happens only on values already in range. The struct holds no data: it supplies tr() with the
// same context that the marked range sentences name.
struct LevelSettings {
    Q_DECLARE_TR_FUNCTIONS(LevelSettings)
};

// sentence: a whole sentence with %1 the last allowed value and %2 the value given.
QString outOfRange(const std::optional<int> &value, int last, const char *sentence)
{
    // An unset value passes. The comparison is made on the int, before any cast: 256 cast to
    // quint8 first would become 0 and slip through.
    if (value && (*value < 0 || *value > last))
        return QCoreApplication::translate("LevelSettings", sentence).arg(last).arg(*value);
    return {};
}

} // namespace

bool TLevelSettingsChange::isEmpty() const
{
    // Tests whether a value is present, not what it is: a start speed of 0 or twelve letters all
    // off still count as a change.
    return !levelType && !linesToFinish && !secondsToFinish && !startSpeed && !endSpeed && !incSpeedLines
           && !nextElements && !speciality && !letterAppearance && !elements && !letters;
}

QString levelSettingsProblem(const TLevelSettingsChange &change, const QList<int> &levels)
{
    if (levels.isEmpty())
        return LevelSettings::tr("There are no levels to change.");
    for (int level : levels)
        if (level < 1 || level > LevelCount)
            //: %1 is the level asked for, %2 the last level number (100)
            return LevelSettings::tr("There is no level %1: levels are numbered 1 to %2.").arg(level).arg(LevelCount);
    // The order here decides which problem is reported when there are several. The two goals and
    // the speed rise lines are not range checked.
    const QString problems[] = {
        //: %1 is the last allowed value, %2 the value given
        outOfRange(change.levelType, LevelTypeBonus,
                   QT_TRANSLATE_NOOP("LevelSettings", "The level type must be from 0 to %1, not %2.")),
        //: %1 is the last allowed value, %2 the value given
        outOfRange(change.startSpeed, SpeedLast,
                   QT_TRANSLATE_NOOP("LevelSettings", "The start speed must be from 0 to %1, not %2.")),
        //: %1 is the last allowed value, %2 the value given
        outOfRange(change.endSpeed, SpeedLast,
                   QT_TRANSLATE_NOOP("LevelSettings", "The end speed must be from 0 to %1, not %2.")),
        //: %1 is the last allowed value, %2 the value given
        outOfRange(change.nextElements, NextElementsLast,
                   QT_TRANSLATE_NOOP("LevelSettings", "Next elements must be from 0 to %1, not %2.")),
        //: %1 is the last allowed value, %2 the value given
        outOfRange(change.speciality, AmountLast,
                   QT_TRANSLATE_NOOP("LevelSettings", "The speciality must be from 0 to %1, not %2.")),
        //: %1 is the last allowed value, %2 the value given
        outOfRange(change.letterAppearance, AmountLast,
                   QT_TRANSLATE_NOOP("LevelSettings", "The letter appearance must be from 0 to %1, not %2.")),
    };
    for (const QString &problem : problems)
        if (!problem.isEmpty())
            return problem;
    return {};
}

QString applyLevelSettings(TAdventure &adventure, const QList<int> &levels, const TLevelSettingsChange &change)
{
    const QString problem = levelSettingsProblem(change, levels);
    if (!problem.isEmpty())
        return problem;
    // A level listed twice is written twice with the same values, which does no harm.
    for (int number : levels) {
        TLevel &level = levelAt(adventure, number);
        if (change.levelType)
            level.LevelType = quint8(*change.levelType);
        // Both goals are written whatever the level type, so a change may set the lines of a bonus
        // level.
        if (change.linesToFinish)
            level.LinesToFinish = *change.linesToFinish;
        if (change.secondsToFinish)
            level.TimeToFinish = *change.secondsToFinish;
        if (change.startSpeed)
            level.StartSpeed = quint8(*change.startSpeed);
        if (change.endSpeed)
            level.EndSpeed = quint8(*change.endSpeed);
        if (change.incSpeedLines)
            level.IncSpeedLines = *change.incSpeedLines;
        if (change.nextElements)
            level.NextElements = quint8(*change.nextElements);
        if (change.speciality)
            level.Speciality = quint8(*change.speciality);
        if (change.letterAppearance)
            level.LetterAppearance = quint8(*change.letterAppearance);
        if (change.elements)
            for (int i = 0; i < ElementCount; ++i)
                level.Elements[i] = flagByte((*change.elements)[i]);
        if (change.letters) {
            const auto &on = *change.letters;
            for (int i = 0; i < LetterItemCount; ++i)
                level.Letters[i] = flagByte(on[i]);
            // With eleven letters on, both tests fail and the flags past the twelve stay
            // untouched. When one holds, the value of all is also the one to write: true for all,
            // false for none.
            const bool all = std::all_of(on.begin(), on.end(), [](bool b) { return b; });
            const bool none = std::none_of(on.begin(), on.end(), [](bool b) { return b; });
            if (all || none)
                for (int i = LetterItemCount; i < LetterFlagCount; ++i)
                    level.Letters[i] = flagByte(all);
        }
    }
    return {};
}
