// SPDX-License-Identifier: MIT
#pragma once
// One side of the compare view: a level's grid at the grid's own scale, the
// cells that differ from the other side outlined, and (on the other side's
// grid) a rectangle of cells chosen with the mouse to take.
#include "adventure.h"

#include <QImage>
#include <QRect>
#include <QVector>
#include <QWidget>

class TCompareGrid : public QWidget {
    Q_OBJECT
public:
    TCompareGrid(QWidget *parent, bool selectable);

    // Null level: an empty grid (the header or high scores are compared).
    void showLevel(const TLevel *level, const QVector<QPoint> &outlined);
    const QVector<QPoint> &outlinedCells() const { return m_outlined; }
    const QImage &picture() const { return m_picture; }

    // The chosen cells as QRect(col, row, width, height); null for none.
    QRect selectedCells() const { return m_selection; }
    void clearSelection();

    QSize sizeHint() const override;

signals:
    void selectionChanged(const QRect &cells);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QPoint cellAtPixel(const QPoint &pixel) const;
    void selectFromAnchorTo(const QPoint &cell);

    bool m_selectable = false;
    bool m_dragging = false;
    QImage m_picture;
    QVector<QPoint> m_outlined;
    QPoint m_anchor;
    QRect m_selection;
};

// The colour differing cells are outlined in, on both grids.
constexpr QRgb DifferenceOutline = 0xffff00ff;
