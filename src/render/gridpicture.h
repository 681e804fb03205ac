// SPDX-License-Identifier: MIT
#pragma once
// The picture of a level's grid: 30 x 30 cells of 15 x 15 pixels that share
// one-pixel black outlines, 481 x 481 pixels in all.
#include "adventure.h"
#include "cellcodes.h"
#include "strokes.h"
#include <QImage>

constexpr int CellPitch = 16;
constexpr int GridPictureSize = GridColumns * CellPitch + 1;

// The empty grid: black lines every 16 pixels, white cells.
QImage emptyGridPicture();

// Draws cell (col, row) with its outline and the look's fill. Cells outside the
// grid are drawn where their coordinates fall, clipped to the picture.
void DrawCell(QImage &picture, int col, int row, const TCellLook &look);

// Draws many cells at once with the pixels DrawCell gives them. Only cells
// inside the grid; their outlines, which every drawing leaves black, stay.
void DrawCells(QImage &picture, const CellDraws &draws);

// All 900 cells of the level, then the P1 source marker, then the second marker.
void RedrawGrid(QImage &picture, const TLevel &level);
// Some cells of the level, (column, row), with the pixels RedrawGrid gives
// them, markers included; answers the picture's rectangle they cover.
QRect RedrawCells(QImage &picture, const TLevel &level, const QVector<QPoint> &cells);

// Fills a rectangle with a look; hatch lines go over the given background,
// as on the legend swatches.
void fillWithLook(QImage &picture, const QRect &area, const TCellLook &look, QRgb background);
