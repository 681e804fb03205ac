// SPDX-License-Identifier: MIT
#pragma once
// The grid picture on the "Logical scheme" tab. It keeps its picture and
// repaints from it; the editor draws into the picture. Over it the widget
// shows, without touching the picture, a tool's preview, the outline of the
// cells under the pointer, a selection's dashed frame, a pasted block that
// is not placed yet and the cells a search found.
#include "strokes.h"

#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QVector>
#include <QWidget>
#include <functional>

class TGridImage : public QWidget {
    Q_OBJECT
public:
    explicit TGridImage(QWidget *parent = nullptr);

    QImage &picture() { return m_picture; }
    const QImage &picture() const { return m_picture; }

    void setOverlay(const QVector<QPoint> &outlined, const CellDraws &preview);
    const QVector<QPoint> &outlinedCells() const { return m_outlined; }
    const CellDraws &previewCells() const { return m_preview; }
    // The selected cells (QRect(col, row, width, height)); null for none.
    void setSelection(const QRect &cells);
    const QRect &selection() const { return m_selection; }
    // A pasted block still floating: its cells as they would look, in a
    // dashed frame round area; none when area is null.
    void setFloating(const CellDraws &cells, const QRect &area);
    const QRect &floatingArea() const { return m_floatingArea; }
    // The cells a search found on this level (col, row from 1), current the
    // one the search stands on (none: (0, 0)).
    void setFoundCells(const QVector<QPoint> &cells, QPoint current);
    const QVector<QPoint> &foundCells() const { return m_found; }
    QPoint currentFoundCell() const { return m_currentFound; }
    // While set, Ctrl+C pressed with the focus here is this widget's, as a
    // text box takes it, and not the window's shortcut.
    void setTakesCopyKey(bool takes) { m_takesCopyKey = takes; }

    // The keyboard's cell cursor, shown while the grid has the focus.
    QPoint cursorCell() const { return m_cursor; }
    void setCursorCell(QPoint cell);
    // The zoom the picture is shown at, in percent (any from SmallestZoom
    // to LargestZoom). The picture itself stays at 100%; positions the
    // widget reports are the picture's own pixels at every zoom.
    int zoom() const { return m_zoom; }
    void setZoom(int zoom);
    // The picture's pixels in area (picture pixels) were drawn anew.
    void pictureChanged(const QRect &area);
    // Where a cell is shown, in this widget's pixels.
    QRect shownCell(QPoint cell) const;

    // What a screen reader says of a cell, "column 12, row 7: Breakable".
    void setCellNames(std::function<QString(QPoint)> names) { m_cellNames = std::move(names); }
    QString cellName(QPoint cell) const { return m_cellNames ? m_cellNames(cell) : QString(); }
    // The cells changed: a screen reader is told.
    void announceCells(const QRect &cells);

signals:
    void mouseDown(Qt::MouseButtons buttons, const QPoint &position, Qt::KeyboardModifiers modifiers);
    void mouseMove(Qt::MouseButtons buttons, const QPoint &position, Qt::KeyboardModifiers modifiers);
    void mouseUp(Qt::MouseButton button, const QPoint &position, Qt::KeyboardModifiers modifiers);
    void pointerLeft();
    // A key pressed with the focus here: Ctrl+C (while taken) and Alt+arrows.
    void keyPressed(int key, Qt::KeyboardModifiers modifiers);
    // The cell cursor moved by a key (arrows, Home, End, Page Up, Page Down),
    // with the keys held.
    void cursorMoved(QPoint cell, Qt::KeyboardModifiers modifiers);
    // Space or Enter pressed (down) or let go (up) at the cursor.
    void useKey(bool down, bool enter, Qt::KeyboardModifiers modifiers);
    // Shift+F10 or the menu key: pick the item under the cursor.
    void pickKey();
    // Ctrl+wheel or a pinch: zoom by steps (up when positive) keeping the
    // shown point anchor under the pointer.
    void zoomAsked(int steps, const QPoint &anchor);
    // Something the user follows (the cell cursor, a preview, the selection,
    // a floating block) moved to these shown pixels: keep them in view.
    // Never for what the mouse moved: the view scrolls under a resting
    // pointer only (see TEdgeScroller).
    void keepInView(const QRect &shown);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    QRect overlayBounds() const;
    QRegion overlayChange(const QVector<QPoint> &outlined, const CellDraws &preview) const;
    QRect cellRect(int col, int row) const;
    QRect cursorRect(QPoint cell) const;
    QRect selectionRect(const QRect &cells) const;
    void drawDashedFrame(QPainter &painter, const QRect &cells) const;
    // Cell (col, row) drawn alone with a look.
    QImage cellPicture(const TCellLook &look, QPoint cell) const;
    // The two-tone frame of a cell of that size.
    const QImage &framePicture(const QSize &size) const;
    // keepInView, unless the pointer moved it.
    void followInView(const QRect &shown);
    QPoint picturePoint(const QPointF &shown) const;

    QImage m_picture;
    QVector<QPoint> m_outlined;
    CellDraws m_preview;
    QRect m_selection;
    CellDraws m_floatingCells;
    QRect m_floatingArea;
    QVector<QPoint> m_found;
    QPoint m_currentFound;
    bool m_takesCopyKey = false;
    QPoint m_cursor{1, 1};
    std::function<QString(QPoint)> m_cellNames;
    int m_zoom = 100;
    qreal m_pinch = 0; // a pinch's zoom not yet made a step
    int m_wheel = 0;   // Ctrl+wheel's eighths of a degree not yet made a step
    bool m_pointerEvent = false; // inside a mouse event's handlers
};
