// SPDX-License-Identifier: MIT
#pragma once
// The grid picture on the "Logical scheme" tab. It keeps its picture and
// repaints from it; the editor draws into the picture. Over it the widget
// shows, without touching the picture, a tool's preview, the outline of the
// cells under the pointer and a selection's dashed frame.
#include "strokes.h"

#include <QImage>
#include <QPoint>
#include <QVector>
#include <QWidget>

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
    // While set, Ctrl+C pressed with the focus here is this widget's, as a
    // text box takes it, and not the window's shortcut.
    void setTakesCopyKey(bool takes) { m_takesCopyKey = takes; }

signals:
    void mouseDown(Qt::MouseButtons buttons, const QPoint &position, Qt::KeyboardModifiers modifiers);
    void mouseMove(Qt::MouseButtons buttons, const QPoint &position, Qt::KeyboardModifiers modifiers);
    void mouseUp(Qt::MouseButton button, const QPoint &position, Qt::KeyboardModifiers modifiers);
    void pointerLeft();
    // A key pressed with the focus here: Ctrl+C (while taken) and Alt+arrows.
    void keyPressed(int key, Qt::KeyboardModifiers modifiers);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QRect overlayBounds() const;

    QImage m_picture;
    QVector<QPoint> m_outlined;
    CellDraws m_preview;
    QRect m_selection;
    bool m_takesCopyKey = false;
};
