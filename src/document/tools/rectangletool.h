// SPDX-License-Identifier: MIT
#pragma once
// The rectangle: its outline between the pressed and the released cell, or
// all of it when Shift is held at release.
#include "gridtool.h"

class TRectangleTool : public TShapeTool {
public:
    const char *id() const override { return "Rect"; }
    //: Name read by screen readers for the rectangle tool's button
    QString name() const override { return TGridTool::tr("Rectangle", "tool name"); }
    //: Tool tip of a drawing tool's button; the letter in brackets is the tool's key and stays as it is
    QString hint() const override { return TGridTool::tr("Rectangle (R)", "tool tip"); }
    const char *picture() const override { return "rectangle"; }
    Qt::Key key() const override { return Qt::Key_R; }
    TToolKind kind() const override { return TToolKind::Shape; }

    QString stepName() const override { return TGridTool::tr("Rectangle"); }
    QString previewText() const override
    {
        if (!dragging())
            return {};
        //: the size of the rectangle being drawn: %1 columns by %2 rows
        return TGridTool::tr("rectangle %1 x %2")
            .arg(qAbs(to().x() - from().x()) + 1)
            .arg(qAbs(to().y() - from().y()) + 1);
    }

protected:
    GridCells shape(QPoint from, QPoint to, Qt::KeyboardModifiers modifiers) const override
    {
        return rectangleCells(from, to, modifiers.testFlag(Qt::ShiftModifier));
    }
};
