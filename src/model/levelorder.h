// SPDX-License-Identifier: MIT
#pragma once
// Inserting, removing and moving whole levels. All 100 slots always exist:
// a level inserted pushes the last slot out, a level removed leaves an empty
// level in the last slot. The number of levels is the caller's to change.
#include "adventure.h"

#include <QList>
#include <QString>

// A level exactly as New gives it in a new editor: New's values, every other
// byte 0 (title characters, reserved byte, padding, cell variants).
TLevel emptyLevel();

// Puts level at place (1..100); the levels from place on move one place down
// and the one in slot 100 is pushed out and returned.
TLevel insertLevel(TAdventure &adventure, int place, const TLevel &level);
// Takes out the level at place; the later levels move one place up and slot
// 100 gets fill. Returns the level taken out.
TLevel removeLevel(TAdventure &adventure, int place, const TLevel &fill);
// Moves the level at from to place to; the levels between shift by one.
void moveLevel(TAdventure &adventure, int from, int to);

// Level numbers as a sentence names them: "5", "2 and 5", "2, 3 and 5".
QString levelListText(const QList<int> &levels);
