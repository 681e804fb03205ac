// SPDX-License-Identifier: MIT
#include "gridimage.h"
#include "gridpicture.h"

#include <QMouseEvent>
#include <QHash>
#include <QPainter>
#include <QPaintEvent>

TGridImage::TGridImage(QWidget *parent) : QWidget(parent), m_picture(emptyGridPicture())
{
    setFixedSize(GridPictureSize, GridPictureSize);
    setCursor(Qt::CrossCursor);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true); // the outline and the status line follow the pointer
}

namespace {

QRect cellRect(int col, int row) { return {(col - 1) * CellPitch, (row - 1) * CellPitch, CellPitch + 1, CellPitch + 1}; }

// A cell drawn alone with a look, kept per look: previews repaint often.
const QImage &cellPicture(const TCellLook &look)
{
    static QHash<quint64, QImage> pictures;
    const quint64 key = quint64(look.style) << 32 | look.rgb;
    auto found = pictures.find(key);
    if (found == pictures.end()) {
        QImage picture(CellPitch + 1, CellPitch + 1, QImage::Format_RGB32);
        DrawCell(picture, 1, 1, look);
        found = pictures.insert(key, picture);
    }
    return *found;
}

} // namespace

QRect TGridImage::overlayBounds() const
{
    QRect bounds;
    for (const QPoint &cell : m_outlined)
        bounds |= cellRect(cell.x(), cell.y());
    for (const CellDraw &draw : m_preview)
        bounds |= cellRect(draw.col, draw.row);
    return bounds;
}

void TGridImage::setOverlay(const QVector<QPoint> &outlined, const CellDraws &preview)
{
    const QRect before = overlayBounds();
    m_outlined = outlined;
    m_preview = preview;
    const QRect dirty = before | overlayBounds();
    if (!dirty.isEmpty())
        update(dirty);
}

void TGridImage::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    for (const QRect &area : event->region())
        painter.drawImage(area, m_picture, area);
    if (m_preview.isEmpty() && m_outlined.isEmpty())
        return;
    // The preview shows the cells as they will look.
    for (const CellDraw &draw : m_preview) {
        const QRect place = cellRect(draw.col, draw.row);
        if (event->region().intersects(place))
            painter.drawImage(place.topLeft(), cellPicture(draw.look));
    }
    // A two-tone frame shows on every look.
    QVector<QRect> outer;
    QVector<QRect> inner;
    outer.reserve(m_outlined.size());
    inner.reserve(m_outlined.size());
    for (const QPoint &cell : m_outlined) {
        const QRect frame((cell.x() - 1) * CellPitch, (cell.y() - 1) * CellPitch, CellPitch, CellPitch);
        outer.append(frame);
        inner.append(frame.adjusted(1, 1, -1, -1));
    }
    painter.setPen(Qt::black);
    painter.drawRects(outer);
    painter.setPen(Qt::white);
    painter.drawRects(inner);
}

void TGridImage::mousePressEvent(QMouseEvent *event)
{
    emit mouseDown(event->buttons(), event->position().toPoint(), event->modifiers());
}

void TGridImage::mouseMoveEvent(QMouseEvent *event)
{
    emit mouseMove(event->buttons(), event->position().toPoint(), event->modifiers());
}

void TGridImage::mouseReleaseEvent(QMouseEvent *event)
{
    emit mouseUp(event->button(), event->position().toPoint(), event->modifiers());
}

void TGridImage::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    emit pointerLeft();
}
