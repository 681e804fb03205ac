// SPDX-License-Identifier: MIT
#pragma once
// The fill: a click replaces the region of like cells around the clicked one.
#include "gridtool.h"

class TFillTool : public TGridTool {
public:
    const char *id() const override { return "Fill"; }
    //: Name read by screen readers for the fill tool's button
    QString name() const override { return TGridTool::tr("Fill", "tool name"); }
    //: Tool tip of a drawing tool's button; the letter in brackets is the tool's key and stays as it is
    QString hint() const override { return TGridTool::tr("Fill (F)", "tool tip"); }
    const char *picture() const override { return "fill"; }
    Qt::Key key() const override { return Qt::Key_F; }
    TToolKind kind() const override { return TToolKind::Area; }

    QString stepName() const override { return TGridTool::tr("Fill"); }
    CellDraws press(TLevel &level, const TToolInput &input) override;
    CellDraws move(TLevel &, const TToolInput &) override { return {}; }
    CellDraws release(TLevel &, const TToolInput &) override { return {}; }
};
