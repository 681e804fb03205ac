// SPDX-License-Identifier: MIT
#pragma once
// The pencil: the cell under the pointer, at the press and at every move.
#include "gridtool.h"

class TPencilTool : public TGridTool {
public:
    QString stepName() const override { return TGridTool::tr("Paint"); }
    CellDraws press(TLevel &level, const TToolInput &input) override { return move(level, input); }
    CellDraws move(TLevel &level, const TToolInput &input) override
    {
        return pencilStroke(level, input.cell.x(), input.cell.y(), input.item, input.seed);
    }
    CellDraws release(TLevel &, const TToolInput &) override { return {}; }
};
