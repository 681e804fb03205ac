// SPDX-License-Identifier: MIT
#pragma once
// One line that says where two adventures differ, by part: what a list of
// kept work shows beside each entry ("header changed; 3 levels changed:
// 2, 5, 7").
#include "adventure.h"

#include <QString>

// More changed levels than this are counted, the first of them named.
constexpr int SummaryLevelsNamed = 10;

QString changeSummary(const TAdventure &before, const TAdventure &after);
