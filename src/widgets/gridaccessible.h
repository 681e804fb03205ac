// SPDX-License-Identifier: MIT
#pragma once
// The grid picture as assistive technology sees it: a table of 30 rows and
// 30 columns whose cells have names ("column 12, row 7: Breakable, variant
// 5"), the cell cursor's cell as the focused cell, and events when the
// cursor moves or cells change.
#include <QRect>

class TGridImage;

// Once per program: Qt asks this for the grid picture's interface.
void installGridAccessibility();
// The cursor's cell became the focused cell.
void announceCursor(TGridImage *grid);
// The cells' contents changed.
void announceChangedCells(TGridImage *grid, const QRect &cells);
