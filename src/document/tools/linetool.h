// SPDX-License-Identifier: MIT
#pragma once
// The line: the straight line of cells from the pressed cell to the released one.
#include "gridtool.h"

class TLineTool : public TShapeTool {
public:
    QString stepName() const override { return TGridTool::tr("Line"); }
    QString previewText() const override
    {
        //: the size of the line being drawn
        return dragging() ? TGridTool::tr("line of %n cells", nullptr, int(preview().size())) : QString();
    }

protected:
    GridCells shape(QPoint from, QPoint to, Qt::KeyboardModifiers) const override { return lineCells(from, to); }
};
