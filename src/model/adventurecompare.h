// SPDX-License-Identifier: MIT
#pragma once
// What a side-by-side view of two adventures needs beyond the difference
// lines: the cells to mark on both grids, and the bytes a take copies.
#include "adventure.h"
#include "recordspans.h"

#include <QPoint>
#include <QRect>
#include <QVector>

// The cells (col, row from 1) whose code or variant differ, in reading order.
QVector<QPoint> differingCells(const TLevel &left, const TLevel &right);

// The bytes of the cells of level inside cells (QRect(col, row, width,
// height), clipped to the grid): one range per column, as the grid is
// stored column by column.
QVector<ByteRange> gridCellRanges(int level, const QRect &cells);

// The reserved bytes at the end of the record.
constexpr ByteRange EndRange{int(offsetof(TAdventure, Reserved)), int(sizeof(TAdventure::Reserved))};
