// SPDX-License-Identifier: MIT
#pragma once
#include "adventure.h"

// A new adventure exactly as New leaves it (from a zero-filled record).
void makeNewAdventure(TAdventure &adventure);
// A small adventure of a few levels that passes every save check.
void makeSampleAdventure(TAdventure &adventure);
