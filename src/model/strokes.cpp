// SPDX-License-Identifier: MIT
#include "strokes.h"

#include "variantsource.h"

namespace {

// Applies pencil and brush strokes to a level and returns the cells to repaint, in painting order.
// Both strokes keep the level's P1Source field in step with the grid: overwriting the source cell
// clears the field, and placing a new source first turns the old cell into background. The brush
// covers a 3 x 3 block, and hands single-cell items to the pencil.
bool namesGridCell(const TGridPos &pos) { return pos.Col != 0 && isGridCell(pos.Col, pos.Row); }

} // namespace

CellDraws pencilStroke(TLevel &level, int col, int row, int item, quint32 seed)
{
    CellDraws draws;
    if (!isGridCell(col, row) || item < 0 || item >= DrawItemCount)
        return draws;
    TCell &cell = cellAt(level, col, row);
    // Clearing the field first also means that placing the source where it already stands skips
    // the step that blanks the old cell.
    if (cell.Code == ccP1Source)
        level.P1Source = {0, 0};

    if (item == DrawItemP1Source) {
        if (namesGridCell(level.P1Source)) {
            cellAt(level, level.P1Source.Col, level.P1Source.Row).Code = ccBackground;
            draws.append({level.P1Source.Col, level.P1Source.Row, SolidSilver});
        }
        level.P1Source = {quint8(col), quint8(row)};
        cell.Code = ccP1Source;
        draws.append({col, row, SolidLime});
        return draws;
    }

    cell.Code = drawItemCode(item);
    // Other items leave the old variant in the cell.
    if (item == DrawItemBreakable)
        cell.Variant = VariantSource(seed).next();
    draws.append({col, row, CellLook(cell.Code)});
    return draws;
}

CellDraws brushStroke(TLevel &level, int col, int row, int item, quint32 seed)
{
    CellDraws draws;
    if (item < 0 || item >= DrawItemCount)
        return draws;
    // Letters and the P1 source are single cells: the brush places them as the
    // pencil does, so no block ever holds a P1 source cell the level forgot.
    if (item > 3)
        return pencilStroke(level, col, row, item, seed);

    // Looks for the source before the block is written, while its code can still be found.
    for (int c = col - 1; c <= col + 1; ++c)
        for (int r = row - 1; r <= row + 1; ++r)
            if (isGridCell(c, r) && cellAt(level, c, r).Code == ccP1Source)
                level.P1Source = {0, 0};

    const quint8 code = drawItemCode(item);
    const TCellLook look = CellLook(code);
    for (int c = col - 1; c <= col + 1; ++c)
        for (int r = row - 1; r <= row + 1; ++r)
            if (isGridCell(c, r)) {
                cellAt(level, c, r).Code = code;
                draws.append({c, r, look});
            }
    if (item == DrawItemBreakable) {
        VariantSource variants(seed);
        // Variants follow the order of draws, column by column, so one seed gives the same block
        // again.
        for (const CellDraw &draw : draws)
            cellAt(level, draw.col, draw.row).Variant = variants.next();
    }
    return draws;
}
