// SPDX-License-Identifier: MIT
#include "gridimage.h"
#include "gridpicture.h"
#include "gridaccessible.h"

#include <QKeyEvent>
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
    // Tab reaches it and a click gives it the focus: the keyboard draws too.
    setFocusPolicy(Qt::StrongFocus);
    installGridAccessibility();
}

namespace {

QRect cellRect(int col, int row) { return {(col - 1) * CellPitch, (row - 1) * CellPitch, CellPitch + 1, CellPitch + 1}; }

// The pixels the cell cursor's frame covers: the cell and a few round it.
QRect cursorRect(QPoint cell) { return cellRect(cell.x(), cell.y()).adjusted(-3, -3, 3, 3); }

// The pixels a selection's frame covers.
QRect selectionRect(const QRect &cells)
{
    if (cells.isNull())
        return {};
    return {(cells.x() - 1) * CellPitch, (cells.y() - 1) * CellPitch, cells.width() * CellPitch + 1,
            cells.height() * CellPitch + 1};
}

bool isCopyKey(const QKeyEvent *key) { return key->key() == Qt::Key_C && key->modifiers() == Qt::ControlModifier; }

bool isAltArrow(const QKeyEvent *key)
{
    return key->modifiers() == Qt::AltModifier
           && (key->key() == Qt::Key_Left || key->key() == Qt::Key_Right || key->key() == Qt::Key_Up
               || key->key() == Qt::Key_Down);
}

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

// Black dashes on white: seen on every look.
void drawDashedFrame(QPainter &painter, const QRect &cells)
{
    const QRect frame = selectionRect(cells).adjusted(0, 0, -1, -1);
    const QRect frames[] = {frame, frame.adjusted(1, 1, -1, -1)};
    painter.setPen(QPen(Qt::white, 1));
    painter.drawRects(frames, 2);
    painter.setPen(QPen(Qt::black, 1, Qt::DashLine));
    painter.drawRects(frames, 2);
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

void TGridImage::setCursorCell(QPoint cell)
{
    const QPoint at(qBound(1, cell.x(), GridColumns), qBound(1, cell.y(), GridRows));
    if (at == m_cursor)
        return;
    update(cursorRect(m_cursor));
    m_cursor = at;
    update(cursorRect(m_cursor));
    if (hasFocus())
        announceCursor(this);
}

void TGridImage::announceCells(const QRect &cells)
{
    announceChangedCells(this, cells);
}

void TGridImage::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    update(cursorRect(m_cursor));
    announceCursor(this);
}

void TGridImage::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    update(cursorRect(m_cursor));
}

void TGridImage::setSelection(const QRect &cells)
{
    if (cells == m_selection)
        return;
    const QRect dirty = selectionRect(m_selection) | selectionRect(cells);
    m_selection = cells;
    update(dirty);
}

void TGridImage::setFloating(const CellDraws &cells, const QRect &area)
{
    const QRect dirty = selectionRect(m_floatingArea) | selectionRect(area);
    m_floatingCells = area.isNull() ? CellDraws() : cells;
    m_floatingArea = area;
    update(dirty);
}

void TGridImage::setFoundCells(const QVector<QPoint> &cells, QPoint current)
{
    if (cells == m_found && current == m_currentFound)
        return;
    QRect dirty;
    for (const QPoint &cell : m_found)
        dirty |= cellRect(cell.x(), cell.y());
    for (const QPoint &cell : cells)
        dirty |= cellRect(cell.x(), cell.y());
    dirty |= cellRect(m_currentFound.x(), m_currentFound.y()) | cellRect(current.x(), current.y());
    m_found = cells;
    m_currentFound = current;
    update(dirty);
}

void TGridImage::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    for (const QRect &area : event->region())
        painter.drawImage(area, m_picture, area);
    // A found cell keeps its look round a small black and white square, seen
    // on every look; the one the search stands on has a thick frame besides.
    for (const QPoint &cell : std::as_const(m_found)) {
        const QRect mark = cellRect(cell.x(), cell.y()).adjusted(5, 5, -5, -5);
        if (event->region().intersects(mark)) {
            painter.fillRect(mark, Qt::black);
            painter.fillRect(mark.adjusted(1, 1, -1, -1), Qt::white);
        }
    }
    if (!m_currentFound.isNull()) {
        const QRect frame = cellRect(m_currentFound.x(), m_currentFound.y()).adjusted(1, 1, -2, -2);
        painter.setPen(QPen(Qt::black, 1));
        painter.drawRect(frame);
        painter.setPen(QPen(Qt::white, 1));
        painter.drawRect(frame.adjusted(1, 1, -1, -1));
        painter.setPen(QPen(Qt::black, 1));
        painter.drawRect(frame.adjusted(2, 2, -2, -2));
    }
    // Frames and floating cells are painted here only, never into the picture.
    if (!m_selection.isNull())
        drawDashedFrame(painter, m_selection);
    if (!m_floatingArea.isNull()) {
        for (const CellDraw &draw : m_floatingCells)
            painter.drawImage(cellRect(draw.col, draw.row).topLeft(), cellPicture(draw.look));
        drawDashedFrame(painter, m_floatingArea);
    }
    if (hasFocus()) {
        // Thick, black between white, and wider than the pointer's outline:
        // seen on every look and told apart from it.
        const QPoint corner((m_cursor.x() - 1) * CellPitch, (m_cursor.y() - 1) * CellPitch);
        const QRect whites[] = {QRect(corner - QPoint(2, 2), QSize(20, 20)), QRect(corner + QPoint(1, 1), QSize(14, 14))};
        const QRect blacks[] = {QRect(corner - QPoint(1, 1), QSize(18, 18)), QRect(corner, QSize(16, 16))};
        painter.setPen(QPen(Qt::white, 1));
        painter.drawRects(whites, 2);
        painter.setPen(QPen(Qt::black, 1));
        painter.drawRects(blacks, 2);
    }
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

bool TGridImage::event(QEvent *event)
{
    // Keys that are shortcuts elsewhere come here first while the grid wants them.
    if (event->type() == QEvent::ShortcutOverride) {
        auto *key = static_cast<QKeyEvent *>(event);
        if ((m_takesCopyKey && isCopyKey(key)) || isAltArrow(key)) {
            event->accept();
            return true;
        }
    }
    return QWidget::event(event);
}

void TGridImage::keyPressEvent(QKeyEvent *event)
{
    if ((m_takesCopyKey && isCopyKey(event)) || isAltArrow(event)) {
        emit keyPressed(event->key(), event->modifiers());
        event->accept();
        return;
    }
    const Qt::KeyboardModifiers held = event->modifiers() & ~Qt::KeypadModifier;
    const bool control = held & Qt::ControlModifier;
    QPoint to = m_cursor;
    switch (event->key()) {
    case Qt::Key_Left:
        to.rx() -= 1;
        break;
    case Qt::Key_Right:
        to.rx() += 1;
        break;
    case Qt::Key_Up:
        to.ry() -= 1;
        break;
    case Qt::Key_Down:
        to.ry() += 1;
        break;
    case Qt::Key_Home:
        to = control ? QPoint(1, 1) : QPoint(1, m_cursor.y());
        break;
    case Qt::Key_End:
        to = control ? QPoint(GridColumns, GridRows) : QPoint(GridColumns, m_cursor.y());
        break;
    case Qt::Key_PageUp:
        to.ry() -= 5;
        break;
    case Qt::Key_PageDown:
        to.ry() += 5;
        break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!event->isAutoRepeat())
            emit useKey(true, event->key() != Qt::Key_Space, held);
        event->accept();
        return;
    case Qt::Key_Menu:
        emit pickKey();
        event->accept();
        return;
    case Qt::Key_F10:
        if (held == Qt::ShiftModifier) {
            emit pickKey();
            event->accept();
            return;
        }
        QWidget::keyPressEvent(event);
        return;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    // Ctrl with the arrows is the Level menu's; it never gets here.
    setCursorCell(to);
    emit cursorMoved(m_cursor, held);
    event->accept();
}

void TGridImage::keyReleaseEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat()) {
        emit useKey(false, false, event->modifiers() & ~Qt::KeypadModifier);
        event->accept();
        return;
    }
    QWidget::keyReleaseEvent(event);
}

void TGridImage::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    emit pointerLeft();
}
