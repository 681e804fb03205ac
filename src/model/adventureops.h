// SPDX-License-Identifier: MIT
#pragma once
// Whole-record operations: New's values, copying, clearing, resetting.
// Each writes only the fields it names; every other byte keeps its value.
#include "adventure.h"

// A level as New leaves it (cell variants and padding untouched).
void resetLevelToNew(TLevel &level);
// The header of a new adventure: empty texts, one level, empty high scores.
void resetHeaderToNew(TAdventure &adventure);
// Copies level settings, cell codes, P1 source, elements and letters from
// level source to level destination (both 1..100).
void copyLevel(TAdventure &adventure, int source, int destination);
// Empties every high-score entry and every level's high score.
void resetHighScores(TAdventure &adventure);
// Every cell cleared, both markers removed.
void clearGrid(TLevel &level);
// Cell codes and P1 source from another level; variants and the second marker stay.
void copyGrid(const TLevel &source, TLevel &destination);

enum class ElementSet { None, Classic, All };
void setElements(TLevel &level, ElementSet set);
void setAllLetters(TLevel &level, bool on);
