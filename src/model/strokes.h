// SPDX-License-Identifier: MIT
#pragma once
// Pencil and brush strokes on a level's grid. A stroke changes the record and
// says which cells to draw, in order, so the picture can follow without a
// full redraw.
#include "adventure.h"
#include "cellcodes.h"
#include <QVarLengthArray>

struct CellDraw {
    int col;
    int row;
    TCellLook look;
};
using CellDraws = QVarLengthArray<CellDraw, 12>;

// Cell under a picture position: pixel 0..15 is cell 1, truncating toward zero.
inline int cellIndexAt(int pixel) { return pixel / 16 + 1; }

// seed reseeds the variant generator (the time of day in milliseconds in the
// editor); it is used only for "Breakable".
CellDraws pencilStroke(TLevel &level, int col, int row, int item, quint32 seed);
CellDraws brushStroke(TLevel &level, int col, int row, int item, quint32 seed);
