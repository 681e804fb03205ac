// SPDX-License-Identifier: MIT
#pragma once
// Small pictures of a level's grid for overviews: each cell a flat block of
// cellPixels x cellPixels in its look's colour (hatched looks a lighter
// shade of their ink), the markers on top. No lines, so nothing blurs or
// vanishes at small sizes.
#include "adventure.h"
#include <QImage>

QImage levelThumbnail(const TLevel &level, int cellPixels);

// The first levels of an adventure side by side, as large as fits in a
// size x size square: what file managers show for an adventure file.
QImage adventureThumbnail(const TAdventure &adventure, int size);
