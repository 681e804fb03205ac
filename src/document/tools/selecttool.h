// SPDX-License-Identifier: MIT
#pragma once
// The Select tool: its button and key choose it like any tool, and the
// editor's cell selection takes its presses and drags; it paints nothing.
#include "gridtool.h"

class TSelectTool : public TGridTool {
public:
    const char *id() const override { return "Select"; }
    //: Name read by screen readers for the Select tool's button
    QString name() const override { return TGridTool::tr("Select", "tool name"); }
    //: Tool tip of a drawing tool's button; the letter in brackets is the tool's key and stays as it is
    QString hint() const override { return TGridTool::tr("Select (S)", "tool tip"); }
    const char *picture() const override { return "select"; }
    Qt::Key key() const override { return Qt::Key_S; }
    TToolKind kind() const override { return TToolKind::Selection; }

    QString stepName() const override { return {}; }
    CellDraws press(TLevel &, const TToolInput &) override { return {}; }
    CellDraws move(TLevel &, const TToolInput &) override { return {}; }
    CellDraws release(TLevel &, const TToolInput &) override { return {}; }
    GridCells footprint(QPoint, int) const override { return {}; }
};
