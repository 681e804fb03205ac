// SPDX-License-Identifier: MIT
#include "levelorder.h"

#include "adventureops.h"

#include <QCoreApplication>
#include <QStringList>
#include <cstring>

// Rearranges an adventure's fixed run of level slots by shifting whole TLevel records as raw
// bytes. Insertion and removal are mirror-image shifts that overwrite one end slot, so both hand
// back the level that drops out, and a move is a removal followed by an insertion. The blank level
// and the wording of level lists stand apart from this.
TLevel emptyLevel()
{
    TLevel level;
    std::memset(&level, 0, sizeof level);
    resetLevelToNew(level);
    return level;
}

TLevel insertLevel(TAdventure &adventure, int place, const TLevel &level)
{
    TLevel *levels = adventure.Levels;
    // Copied first because the shift overwrites slot 100. At place 100 the shift moves zero bytes.
    const TLevel pushedOut = levels[LevelCount - 1];
    std::memmove(levels + place, levels + place - 1, sizeof(TLevel) * size_t(LevelCount - place));
    levels[place - 1] = level;
    return pushedOut;
}

TLevel removeLevel(TAdventure &adventure, int place, const TLevel &fill)
{
    TLevel *levels = adventure.Levels;
    const TLevel removed = levels[place - 1];
    std::memmove(levels + place - 1, levels + place, sizeof(TLevel) * size_t(LevelCount - place));
    levels[LevelCount - 1] = fill;
    return removed;
}

void moveLevel(TAdventure &adventure, int from, int to)
{
    if (from == to)
        return;
    // The filler lands in slot 100 and is what the insertion pushes out, so no real level is lost.
    const TLevel moving = removeLevel(adventure, from, TLevel{});
    insertLevel(adventure, to, moving);
}

QString levelListText(const QList<int> &levels)
{
    QStringList numbers;
    for (int n : levels)
        numbers << QString::number(n);
    if (numbers.isEmpty())
        return {};
    const QString last = numbers.takeLast();
    if (numbers.isEmpty())
        return last;
    //: joins the numbers of a list of levels but the last: "2, 3" in "2, 3 and 5"
    const QString separator = QCoreApplication::translate("LevelList", ", ");
    //: %1 is the list of level numbers but the last ("2, 3"), %2 the last ("5")
    return QCoreApplication::translate("LevelList", "%1 and %2").arg(numbers.join(separator), last);
}
