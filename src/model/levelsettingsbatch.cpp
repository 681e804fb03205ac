// SPDX-License-Identifier: MIT
#include "levelsettingsbatch.h"

#include <algorithm>

namespace {

QString outOfRange(const std::optional<int> &value, int last, const char *what)
{
    if (value && (*value < 0 || *value > last))
        return QStringLiteral("%1 must be from 0 to %2, not %3.").arg(QLatin1String(what)).arg(last).arg(*value);
    return {};
}

} // namespace

bool TLevelSettingsChange::isEmpty() const
{
    return !levelType && !linesToFinish && !secondsToFinish && !startSpeed && !endSpeed && !incSpeedLines
           && !nextElements && !speciality && !letterAppearance && !elements && !letters;
}

QString levelSettingsProblem(const TLevelSettingsChange &change, const QList<int> &levels)
{
    if (levels.isEmpty())
        return QStringLiteral("There are no levels to change.");
    for (int level : levels)
        if (level < 1 || level > LevelCount)
            return QStringLiteral("There is no level %1: levels are numbered 1 to %2.").arg(level).arg(LevelCount);
    const QString problems[] = {
        outOfRange(change.levelType, LevelTypeBonus, "The level type"),
        outOfRange(change.startSpeed, SpeedLast, "The start speed"),
        outOfRange(change.endSpeed, SpeedLast, "The end speed"),
        outOfRange(change.nextElements, NextElementsLast, "Next elements"),
        outOfRange(change.speciality, AmountLast, "The speciality"),
        outOfRange(change.letterAppearance, AmountLast, "The letter appearance"),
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
    for (int number : levels) {
        TLevel &level = levelAt(adventure, number);
        if (change.levelType)
            level.LevelType = quint8(*change.levelType);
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
            const bool all = std::all_of(on.begin(), on.end(), [](bool b) { return b; });
            const bool none = std::none_of(on.begin(), on.end(), [](bool b) { return b; });
            if (all || none)
                for (int i = LetterItemCount; i < LetterFlagCount; ++i)
                    level.Letters[i] = flagByte(all);
        }
    }
    return {};
}
