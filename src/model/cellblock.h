// SPDX-License-Identifier: MIT
#pragma once
// A rectangular part of a level's grid: what a selection copies, cuts,
// pastes, moves, flips and turns, and its JSON form on the clipboard. Areas
// are rectangles of grid cells numbered from 1 (QRect(col, row, width,
// height)).
#include "adventure.h"

#include <QJsonDocument>
#include <QPoint>
#include <QRect>
#include <QVector>
#include <optional>

struct TCellBlock {
    int width = 0;
    int height = 0;
    QVector<TCell> cells; // row by row, top to bottom
    // The cell of the level's P1 source marker, from (0, 0) at the block's
    // top left; x < 0 when the block holds none.
    QPoint p1Source{-1, -1};

    bool isEmpty() const { return width <= 0 || height <= 0; }
    bool holdsP1Source() const { return p1Source.x() >= 0; }
    const TCell &at(int x, int y) const { return cells[y * width + x]; }
    TCell &at(int x, int y) { return cells[y * width + x]; }
};

// The whole grid, and an area cut down to it.
QRect gridArea();
QRect clampedArea(const QRect &area);

TCellBlock copyCells(const TLevel &level, const QRect &area);
// The area's cells become Clear (code 4, variant 0, so that a block turned
// four times leaves the cells it passed over as they were); a P1 source
// marker in it goes, as the pencil takes it when it paints over its cell.
void clearCells(TLevel &level, const QRect &area);
// Writes the block with its top left at topLeft, cut down to the grid, and
// answers the area written. A block holding a P1 source moves the level's
// marker there; the marker's old cell becomes Background, as the pencil's
// P1 source leaves it.
QRect pasteCells(TLevel &level, const TCellBlock &block, QPoint topLeft);
// The area's cells moved by offset: the cells they leave become Clear.
// Nothing changes, and no area is answered, when they would leave the grid.
std::optional<QRect> moveCells(TLevel &level, const QRect &area, QPoint offset);

TCellBlock flippedHorizontally(const TCellBlock &block);
TCellBlock flippedVertically(const TCellBlock &block);
// A quarter turn clockwise: a W x H block becomes H x W.
TCellBlock rotatedClockwise(const TCellBlock &block);
// The area's block replaced by its mirror image; answers the area.
QRect flipCells(TLevel &level, const QRect &area, Qt::Orientation axis);
// The area's block turned a quarter clockwise about its top left corner;
// the cells of the area it no longer covers become Clear. Nothing changes
// when the turned block does not fit in the grid.
std::optional<QRect> rotateCells(TLevel &level, const QRect &area);

// {"format": "ovik-cells", "version": 1, "width": W, "height": H,
//  "cells": [[{"code": C, "variant": V}, ...], ...], "p1Source": [X, Y]}
// with rows top to bottom and the marker (from 1) only when the block holds it.
QJsonDocument cellBlockToJson(const TCellBlock &block);
// Strict: every code a byte (0 to 255), Breakable's variants 0 to 18 and the
// others' 0 to 255, at most 30 x 30 cells, rows of equal length.
bool cellBlockFromJsonText(const QByteArray &text, TCellBlock &block, QString *error);
