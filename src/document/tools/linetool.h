// SPDX-License-Identifier: MIT
#pragma once
// The line: the straight line of cells from the pressed cell to the released one.
#include "gridtool.h"

class TLineTool : public TShapeTool {
public:
    QString stepName() const override { return QStringLiteral("Line"); }
    QString previewText() const override
    {
        return dragging() ? QStringLiteral("line of %1 cells").arg(preview().size()) : QString();
    }

protected:
    GridCells shape(QPoint from, QPoint to, Qt::KeyboardModifiers) const override { return lineCells(from, to); }
};
