// SPDX-License-Identifier: MIT
#pragma once
// Shapes the drawing tools paint, as lists of grid cells, and painting a list
// of cells with an item. Cells are (column, row), both 1..30.
#include "strokes.h"
#include <QPoint>
#include <QVector>

using GridCells = QVector<QPoint>;

// The nearest grid cell: ends of lines and rectangles outside the grid land
// on its border cells.
QPoint clampToGrid(QPoint cell);

// The cells of the straight line from a to b, both included (Bresenham).
GridCells lineCells(QPoint a, QPoint b);
// The outline of the rectangle with corners a and b, or all of it when filled.
GridCells rectangleCells(QPoint a, QPoint b, bool filled);
// The 4-connected cells holding the same code as start; nothing when start
// lies outside the grid.
GridCells fillRegion(const TLevel &level, QPoint start);
// The cells of the brush's 3 x 3 block that lie in the grid.
GridCells brushBlock(QPoint centre);

// Writes the item's code into each cell, as the pencil does for one cell:
// a cell that held the P1 source forgets it, Breakable draws variants.
// Items 0..15 only; the P1 source is placed by the pencil.
CellDraws paintCells(TLevel &level, const GridCells &cells, int item, quint32 seed);

// The drawing item that writes a code, or -1 when no item does.
int drawItemForCode(quint8 code);
// What a cell holds, in words: "Breakable, variant 5", "P1 source", "Code 0".
QString cellDescription(const TLevel &level, QPoint cell);
