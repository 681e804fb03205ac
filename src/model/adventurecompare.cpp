// SPDX-License-Identifier: MIT
#include "adventurecompare.h"

#include <cstring>

// Finds the grid cells that differ between two levels, and turns a rectangle of cells into the
// byte ranges that hold them. Columns and rows count from 1 in both.
QVector<QPoint> differingCells(const TLevel &left, const TLevel &right)
{
    QVector<QPoint> cells;
    if (std::memcmp(left.Grid, right.Grid, sizeof left.Grid) == 0)
        return cells;
    for (int row = 1; row <= GridRows; ++row)
        for (int col = 1; col <= GridColumns; ++col) {
            const TCell &a = cellAt(left, col, row);
            const TCell &b = cellAt(right, col, row);
            if (a.Code != b.Code || a.Variant != b.Variant)
                cells.append(QPoint(col, row));
        }
    return cells;
}

QVector<ByteRange> gridCellRanges(int level, const QRect &cells)
{
    QVector<ByteRange> ranges;
    const QRect inside = cells.intersected(QRect(1, 1, GridColumns, GridRows));
    if (inside.isEmpty())
        return ranges;
    for (int col = inside.left(); col <= inside.right(); ++col) {
        // Counts the cells stored before the range: column 3 with top row 5 gives 2 * 30 + 4 = 64,
        // so the range starts 128 bytes into the grid.
        const int cell = (col - 1) * GridRows + (inside.top() - 1);
        ranges.append(levelFieldRange(level, int(offsetof(TLevel, Grid)) + cell * int(sizeof(TCell)),
                                      inside.height() * int(sizeof(TCell))));
    }
    return ranges;
}
