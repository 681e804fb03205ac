// SPDX-License-Identifier: MIT
#pragma once
// The checks an adventure must pass before it is written, in their order.
#include "adventure.h"
#include <QString>

// The message of the first failing check, or an empty string when all pass.
// levelCount is the number of levels as the user gave it (0 when none given).
QString saveCheckFailure(const TAdventure &adventure, bool titleEmpty, qint64 levelCount);

// The message of the first of the level checks that level n (1..100) fails,
// or an empty string: what stops a Save when n is within the number of levels.
QString levelCheckFailure(const TAdventure &adventure, int levelNumber);

// The same first failing check in a few words, "Level 3: no title", or an
// empty string.
QString levelCheckBrief(const TAdventure &adventure, int levelNumber);
