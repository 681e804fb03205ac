// SPDX-License-Identifier: MIT
#include "comparegrid.h"

#include "gridpicture.h"

#include <QMouseEvent>
#include <QPainter>

TCompareGrid::TCompareGrid(QWidget *parent, bool selectable)
    : QWidget(parent), m_selectable(selectable), m_picture(emptyGridPicture())
{
    // One widget pixel stays one picture pixel, which cellAtPixel() and the drawn selection count
    // on.
    setFixedSize(GridPictureSize, GridPictureSize);
    if (selectable)
        setCursor(Qt::CrossCursor);
}

QSize TCompareGrid::sizeHint() const { return {GridPictureSize, GridPictureSize}; }

void TCompareGrid::showLevel(const TLevel *level, const QVector<QPoint> &outlined)
{
    // Starting from an empty picture drops the last level's marks; the selection is left as it
    // was.
    m_picture = emptyGridPicture();
    m_outlined = outlined;
    if (level) {
        RedrawGrid(m_picture, *level);
        // Two rings, on the shared black lines and just inside them, so that
        // a mark shows on every fill.
        QPainter painter(&m_picture);
        painter.setPen(QColor::fromRgba(DifferenceOutline));
        for (const QPoint &cell : outlined) {
            // Cells count from 1, so cell (3, 2) is outlined from x = 2 * CellPitch, y =
            // CellPitch.
            const QRect outline((cell.x() - 1) * CellPitch, (cell.y() - 1) * CellPitch, CellPitch, CellPitch);
            painter.drawRect(outline);
            painter.drawRect(outline.adjusted(1, 1, -1, -1));
        }
    }
    update();
}

void TCompareGrid::clearSelection()
{
    // With nothing to clear, no selectionChanged goes out.
    if (m_selection.isNull())
        return;
    m_selection = QRect();
    update();
    emit selectionChanged(m_selection);
}

void TCompareGrid::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawImage(0, 0, m_picture);
    if (m_selection.isNull())
        return;
    // Drawn over m_picture, not into it, so a new selection needs only a repaint and picture()
    // never holds it.
    QPen pen(Qt::blue, 2, Qt::DashLine);
    painter.setPen(pen);
    painter.drawRect((m_selection.left() - 1) * CellPitch + 1, (m_selection.top() - 1) * CellPitch + 1,
                     m_selection.width() * CellPitch - 1, m_selection.height() * CellPitch - 1);
}

QPoint TCompareGrid::cellAtPixel(const QPoint &pixel) const
{
    // Pixels 0 to CellPitch - 1 give cell 1; a drag that leaves the widget stays on the nearest
    // edge cell.
    return {qBound(1, pixel.x() / CellPitch + 1, GridColumns), qBound(1, pixel.y() / CellPitch + 1, GridRows)};
}

void TCompareGrid::selectFromAnchorTo(const QPoint &cell)
{
    const QRect chosen = QRect(m_anchor, cell).normalized();
    // A move inside the same cell ends here, with no repaint or signal.
    if (chosen == m_selection)
        return;
    m_selection = chosen;
    update();
    emit selectionChanged(m_selection);
}

void TCompareGrid::mousePressEvent(QMouseEvent *event)
{
    if (!m_selectable || event->button() != Qt::LeftButton)
        return;
    // Set only here, so a grid that isn't selectable ignores moves and releases too.
    m_dragging = true;
    m_anchor = cellAtPixel(event->position().toPoint());
    selectFromAnchorTo(m_anchor);
}

void TCompareGrid::mouseMoveEvent(QMouseEvent *event)
{
    if (m_dragging)
        selectFromAnchorTo(cellAtPixel(event->position().toPoint()));
}

void TCompareGrid::mouseReleaseEvent(QMouseEvent *event)
{
    // Letting go of another button leaves the drag running.
    if (!m_dragging || event->button() != Qt::LeftButton)
        return;
    m_dragging = false;
    selectFromAnchorTo(cellAtPixel(event->position().toPoint()));
}
