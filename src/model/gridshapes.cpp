// SPDX-License-Identifier: MIT
#include "gridshapes.h"

#include <QCoreApplication>
#include <QString>
#include <cstdlib>
#include <random>

// Turns grid positions into lists of cells, paints such lists into a level and puts a cell's
// contents into words. The line, rectangle, fill and brush functions only work out cells and
// change nothing; paintCells is the one that writes to the level, and it returns what has to be
// redrawn. Columns and rows count from 1. Line and rectangle lists aren't clipped to the grid, so
// paintCells checks each cell again.
QPoint clampToGrid(QPoint cell)
{
    return {qBound(1, cell.x(), GridColumns), qBound(1, cell.y(), GridRows)};
}

// Bresenham's line with both ends included, in order from a to b. From (1,1) to (4,2) it gives
// (1,1), (2,1), (3,2), (4,2).
GridCells lineCells(QPoint a, QPoint b)
{
    GridCells cells;
    int x = a.x();
    int y = a.y();
    const int dx = std::abs(b.x() - x);
    const int dy = -std::abs(b.y() - y);
    const int stepX = x < b.x() ? 1 : -1;
    const int stepY = y < b.y() ? 1 : -1;
    int error = dx + dy;
    cells.reserve(qMax(dx, -dy) + 1);
    for (;;) {
        cells.append({x, y});
        if (x == b.x() && y == b.y())
            break;
        // Both tests must see the error as it was before either step; when both pass, the line
        // moves diagonally.
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x += stepX;
        }
        if (twice <= dx) {
            error += dx;
            y += stepY;
        }
    }
    return cells;
}

// The corners may come in any order, and equal corners give one cell. Unfilled, a 3 by 3 rectangle
// gives 8 cells.
GridCells rectangleCells(QPoint a, QPoint b, bool filled)
{
    const int left = qMin(a.x(), b.x());
    const int right = qMax(a.x(), b.x());
    const int top = qMin(a.y(), b.y());
    const int bottom = qMax(a.y(), b.y());
    GridCells cells;
    for (int col = left; col <= right; ++col)
        for (int row = top; row <= bottom; ++row)
            if (filled || col == left || col == right || row == top || row == bottom)
                cells.append({col, row});
    return cells;
}

// Spreads through the four side neighbours, comparing Code alone, so breakable cells of different
// variants form one region.
GridCells fillRegion(const TLevel &level, QPoint start)
{
    GridCells cells;
    if (!isGridCell(start.x(), start.y()))
        return cells;
    const quint8 code = cellAt(level, start.x(), start.y()).Code;
    bool seen[GridColumns + 2][GridRows + 2] = {};
    GridCells pending{start};
    seen[start.x()][start.y()] = true;
    while (!pending.isEmpty()) {
        const QPoint cell = pending.takeLast();
        cells.append(cell);
        const QPoint neighbours[] = {{cell.x() - 1, cell.y()}, {cell.x() + 1, cell.y()},
                                     {cell.x(), cell.y() - 1}, {cell.x(), cell.y() + 1}};
        for (const QPoint &next : neighbours)
            if (isGridCell(next.x(), next.y()) && !seen[next.x()][next.y()]
                && cellAt(level, next.x(), next.y()).Code == code) {
                // Marked when queued, not when taken, so a cell reached from two sides is listed
                // once.
                seen[next.x()][next.y()] = true;
                pending.append(next);
            }
    }
    return cells;
}

GridCells brushBlock(QPoint centre)
{
    GridCells cells;
    for (int col = centre.x() - 1; col <= centre.x() + 1; ++col)
        for (int row = centre.y() - 1; row <= centre.y() + 1; ++row)
            if (isGridCell(col, row))
                cells.append({col, row});
    return cells;
}

CellDraws paintCells(TLevel &level, const GridCells &cells, int item, quint32 seed)
{
    CellDraws draws;
    if (item < 0 || item >= DrawItemP1Source)
        return draws;
    const quint8 code = drawItemCode(item);
    const TCellLook look = CellLook(code);
    // The same seed and cells give the same variants again.
    std::mt19937 generator(seed);
    std::uniform_int_distribution<int> variants(1, 18);
    for (const QPoint &cell : cells) {
        if (!isGridCell(cell.x(), cell.y()))
            continue;
        TCell &target = cellAt(level, cell.x(), cell.y());
        // Painting over the source cell also clears the level's record of it; {0, 0} lies outside
        // the grid and so matches no cell.
        if (target.Code == ccP1Source)
            level.P1Source = {0, 0};
        target.Code = code;
        // Other items leave the cell's old Variant as it was.
        if (item == DrawItemBreakable)
            target.Variant = quint8(variants(generator));
        draws.append({cell.x(), cell.y(), look});
    }
    return draws;
}

// The first item with this code wins; -1 means that none draws it.
int drawItemForCode(quint8 code)
{
    for (int item = 0; item < DrawItemCount; ++item)
        if (drawItemCode(item) == code)
            return item;
    return -1;
}

namespace {

// Exists only to give the texts below their translation context.
struct CellDescription {
    Q_DECLARE_TR_FUNCTIONS(CellDescription)
};

} // namespace

// A cell holding both markers gets both notes, one after the other; one outside the grid gives an
// empty text.
QString cellDescription(const TLevel &level, QPoint cell)
{
    if (!isGridCell(cell.x(), cell.y()))
        return {};
    const TCell &held = cellAt(level, cell.x(), cell.y());
    QString text;
    switch (held.Code) {
    case ccYellowCross:
        text = CellDescription::tr("Yellow cross hatch (code 17)");
        break;
    case ccAquaCross:
        text = CellDescription::tr("Aqua cross hatch (code 18)");
        break;
    default: {
        const int item = drawItemForCode(held.Code);
        //: %1 is a cell code number, 0 to 255
        text = item >= 0 ? drawItemText(item) : CellDescription::tr("Code %1").arg(held.Code);
    }
    }
    //: %1 is "Breakable", %2 the variant number
    if (held.Code == ccBreakable)
        text = CellDescription::tr("%1, variant %2").arg(text).arg(held.Variant);
    //: %1 is what the cell holds ("Solid")
    if (level.P1Source.Col == cell.x() && level.P1Source.Row == cell.y())
        text = CellDescription::tr("%1 (P1 source marker)").arg(text);
    //: %1 is what the cell holds ("Solid")
    if (level.SecondMarker.Col == cell.x() && level.SecondMarker.Row == cell.y())
        text = CellDescription::tr("%1 (second marker)").arg(text);
    return text;
}
