// SPDX-License-Identifier: MIT
#include "filltool.h"

CellDraws TFillTool::press(TLevel &level, const TToolInput &input)
{
    const QPoint cell = input.cell;
    if (!isGridCell(cell.x(), cell.y()))
        return {};
    if (input.item == DrawItemP1Source)
        return pencilStroke(level, cell.x(), cell.y(), input.item, input.seed);
    // Filling with the code already there changes nothing (not even variants).
    if (cellAt(level, cell.x(), cell.y()).Code == drawItemCode(input.item))
        return {};
    return paintCells(level, fillRegion(level, cell), input.item, input.seed);
}
