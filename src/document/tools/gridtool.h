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

// How the editor feeds a tool: a stroke paints at the press and at every
// move while held (and Space held paints as a drag does); a shape paints
// between a first cell and a second (two presses of Space or Enter); an area
// paints once, where pressed; a selection is the editor's own, and the tool
// itself paints nothing.
enum class TToolKind { Stroke, Shape, Area, Selection };

class TGridTool {
    Q_DECLARE_TR_FUNCTIONS(TGridTool)

public:
    virtual ~TGridTool() = default;

    // Who the tool is to the window. The id names its controls: its button
    // is "Btn" + id, its key's action "Btn" + id + "Key".
    virtual const char *id() const = 0;
    // Its name, read by screen readers.
    virtual QString name() const = 0;
    // Its button's tool tip.
    virtual QString hint() const = 0;
    // Where the hint does not name the key: the button's status tip, shown
    // on hovering instead of the hint.
    virtual QString keyHint() const { return {}; }
    // The editor's picture of its button.
    virtual const char *picture() const = 0;
    virtual Qt::Key key() const = 0;
    virtual TToolKind kind() const = 0;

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
