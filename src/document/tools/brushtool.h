// SPDX-License-Identifier: MIT
#pragma once
// The brush: the 3 x 3 block around the pointer's cell.
#include "gridtool.h"

class TBrushTool : public TGridTool {
public:
    QString stepName() const override { return TGridTool::tr("Paint"); }
    CellDraws press(TLevel &level, const TToolInput &input) override { return move(level, input); }
    CellDraws move(TLevel &level, const TToolInput &input) override
    {
        return brushStroke(level, input.cell.x(), input.cell.y(), input.item, input.seed);
    }
    CellDraws release(TLevel &, const TToolInput &) override { return {}; }
    // Letters and the P1 source are placed as the pencil places them.
    GridCells footprint(QPoint cell, int item) const override
    {
        return item <= 3 ? brushBlock(cell) : TGridTool::footprint(cell, item);
    }
};
