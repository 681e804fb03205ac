// SPDX-License-Identifier: MIT
#include "changesummary.h"

#include "adventurediff.h"

#include <QCoreApplication>
#include <QStringList>

QString changeSummary(const TAdventure &before, const TAdventure &after)
{
    const TDifferenceCounts counts = differenceCounts(before, after);
    QStringList levels;
    int changedLevels = 0;
    for (int n = 1; n <= LevelCount; ++n) {
        if (counts.levels[n - 1] == 0)
            continue;
        ++changedLevels;
        if (levels.size() < SummaryLevelsNamed)
            levels << QString::number(n);
        else if (levels.size() == SummaryLevelsNamed)
            levels << QStringLiteral("…");
    }
    QStringList parts;
    if (counts.header)
        //: A part of a summary of changes; parts are joined by "; ".
        parts << QCoreApplication::translate("TChangeSummary", "header changed");
    if (changedLevels == 1)
        //: A part of a summary of changes; %1 is the level's number.
        parts << QCoreApplication::translate("TChangeSummary", "level %1 changed").arg(levels.constFirst());
    else if (changedLevels > 1)
        //: A part of a summary of changes; %n (more than one) is how many levels changed, %1 the first
        //: ten of their numbers.
        parts << QCoreApplication::translate("TChangeSummary", "%n levels changed: %1", nullptr, changedLevels).arg(levels.join(QStringLiteral(", ")));
    if (counts.highScores)
        //: A part of a summary of changes.
        parts << QCoreApplication::translate("TChangeSummary", "high scores changed");
    if (counts.end)
        //: A part of a summary of changes: the bytes at the end of the file that no field uses.
        parts << QCoreApplication::translate("TChangeSummary", "reserved bytes changed");
    if (parts.isEmpty())
        //: A summary of changes between two equal adventures.
        return QCoreApplication::translate("TChangeSummary", "no change");
    return parts.join(QStringLiteral("; "));
}
