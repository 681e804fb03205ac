// SPDX-License-Identifier: MIT
#pragma once
// A drawing tool on the grid of the level on show. The window turns mouse
// events into these calls, each inside one undo step, and shows the tool's
// footprint and preview.
#include "gridshapes.h"

#include <QCoreApplication>
#include <QString>

struct TToolInput {
    QPoint cell; // under the pointer; may lie outside the grid
    int item = 0; // the drawing item (0..16)
    quint32 seed = 0; // reseeds Breakable's variants
    Qt::KeyboardModifiers modifiers;
};

class TGridTool {
    Q_DECLARE_TR_FUNCTIONS(TGridTool)

public:
    virtual ~TGridTool() = default;
    // The name of its undo steps.
    virtual QString stepName() const = 0;

    // Each paints into level what the event asks and answers the cells to draw.
    virtual CellDraws press(TLevel &level, const TToolInput &input) = 0;
    virtual CellDraws move(TLevel &level, const TToolInput &input) = 0;
    virtual CellDraws release(TLevel &level, const TToolInput &input) = 0;
    // Ends a drag without painting anything.
    virtual void cancel() {}
    virtual bool dragging() const { return false; }

    // The cells a press at cell with item would paint, outlined under the pointer.
    virtual GridCells footprint(QPoint cell, int item) const;
    // While dragging: the shape release would paint, and its size in words.
    virtual GridCells preview() const { return {}; }
    virtual QString previewText() const { return {}; }
};

// Line and rectangle: press, drag, release paints the shape between the two
// cells. With the P1 source they act as the pencil on the pressed cell.
class TShapeTool : public TGridTool {
public:
    CellDraws press(TLevel &level, const TToolInput &input) override;
    CellDraws move(TLevel &level, const TToolInput &input) override;
    CellDraws release(TLevel &level, const TToolInput &input) override;
    void cancel() override { m_dragging = false; }
    bool dragging() const override { return m_dragging; }
    GridCells preview() const override;

protected:
    virtual GridCells shape(QPoint from, QPoint to, Qt::KeyboardModifiers modifiers) const = 0;
    QPoint from() const { return m_from; }
    QPoint to() const { return m_to; }

private:
    bool m_dragging = false;
    QPoint m_from;
    QPoint m_to;
    Qt::KeyboardModifiers m_modifiers;
};
