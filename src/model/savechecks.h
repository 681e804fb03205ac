// SPDX-License-Identifier: MIT
#pragma once
// The checks an adventure must pass before it is written, in their order.
#include "adventure.h"
#include <QString>
#include <QStringList>

// The message of the first failing check, or an empty string when all pass.
// levelCount is the number of levels as the user gave it (0 when none given).
QString saveCheckFailure(const TAdventure &adventure, bool titleEmpty, qint64 levelCount);

// The message of the first of the level checks that level n (1..100) fails,
// or an empty string: what stops a Save when n is within the number of levels.
QString levelCheckFailure(const TAdventure &adventure, int levelNumber);

// Every level check that level n fails, in the order Save runs them (Save
// reports only the first): what the adventure overview lists for a level.
QStringList levelCheckFailures(const TLevel &level, int levelNumber);
// The same first failing check in a few words, "Level 3: no title", or an
// empty string.
QString levelCheckBrief(const TAdventure &adventure, int levelNumber);
