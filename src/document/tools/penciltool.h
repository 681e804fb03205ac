// SPDX-License-Identifier: MIT
#pragma once
// The pencil: the cell under the pointer, at the press and at every move.
#include "gridtool.h"

class TPencilTool : public TGridTool {
public:
    const char *id() const override { return "Pencil"; }
    //: Name read by screen readers for the pencil tool's button
    QString name() const override { return TGridTool::tr("Pencil", "tool name"); }
    //: Tool tip of the pencil tool's button
    QString hint() const override { return TGridTool::tr("Draw", "tool tip"); }
    //: Status tip of the pencil tool's button; the letter in brackets is the tool's key and stays as it is
    QString keyHint() const override { return TGridTool::tr("Draw (P)", "status tip"); }
    const char *picture() const override { return "pencil"; }
    Qt::Key key() const override { return Qt::Key_P; }
    TToolKind kind() const override { return TToolKind::Stroke; }

    QString stepName() const override { return TGridTool::tr("Paint"); }
    CellDraws press(TLevel &level, const TToolInput &input) override { return move(level, input); }
    CellDraws move(TLevel &level, const TToolInput &input) override
    {
        return pencilStroke(level, input.cell.x(), input.cell.y(), input.item, input.seed);
    }
    CellDraws release(TLevel &, const TToolInput &) override { return {}; }
};
