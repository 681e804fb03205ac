// SPDX-License-Identifier: MIT
#pragma once
// The brush: the 3 x 3 block around the pointer's cell.
#include "gridtool.h"

class TBrushTool : public TGridTool {
public:
    const char *id() const override { return "Brush"; }
    //: Name read by screen readers for the brush tool's button
    QString name() const override { return TGridTool::tr("Brush", "tool name"); }
    //: Tool tip of the brush tool's button
    QString hint() const override { return TGridTool::tr("Paint", "tool tip"); }
    //: Status tip of the brush tool's button; the letter in brackets is the tool's key and stays as it is
    QString keyHint() const override { return TGridTool::tr("Paint (B)", "status tip"); }
    const char *picture() const override { return "brush"; }
    Qt::Key key() const override { return Qt::Key_B; }
    TToolKind kind() const override { return TToolKind::Stroke; }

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
