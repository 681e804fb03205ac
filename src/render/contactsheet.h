// SPDX-License-Identifier: MIT
#pragma once
// All levels of an adventure on one picture, each with its number and title.
#include "adventure.h"
#include <QImage>

QImage levelPicture(const TLevel &level, int scale = 1);
QImage contactSheet(const TAdventure &adventure, int levelCount);
