// SPDX-License-Identifier: MIT
#pragma once
// The line: the straight line of cells from the pressed cell to the released one.
#include "gridtool.h"

class TLineTool : public TShapeTool {
public:
    const char *id() const override { return "Line"; }
    //: Name read by screen readers for the line tool's button
    QString name() const override { return TGridTool::tr("Line", "tool name"); }
    //: Tool tip of a drawing tool's button; the letter in brackets is the tool's key and stays as it is
    QString hint() const override { return TGridTool::tr("Line (L)", "tool tip"); }
    const char *picture() const override { return "line"; }
    Qt::Key key() const override { return Qt::Key_L; }
    TToolKind kind() const override { return TToolKind::Shape; }

    QString stepName() const override { return TGridTool::tr("Line"); }
    QString previewText() const override
    {
        //: the size of the line being drawn
        return dragging() ? TGridTool::tr("line of %n cells", nullptr, int(preview().size())) : QString();
    }

protected:
    GridCells shape(QPoint from, QPoint to, Qt::KeyboardModifiers) const override { return lineCells(from, to); }
};
