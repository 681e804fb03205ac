// SPDX-License-Identifier: MIT
#include "gridimage.h"
#include "gridpicture.h"
#include "gridaccessible.h"
#include "gridzoom.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QCache>
#include <QHash>
#include <QPainter>
#include <QNativeGestureEvent>
#include <QPaintEvent>
#include <QScopedValueRollback>
#include <QWheelEvent>
#include <algorithm>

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

bool isCopyKey(const QKeyEvent *key) { return key->key() == Qt::Key_C && key->modifiers() == Qt::ControlModifier; }

bool isAltArrow(const QKeyEvent *key)
{
    return key->modifiers() == Qt::AltModifier
           && (key->key() == Qt::Key_Left || key->key() == Qt::Key_Right || key->key() == Qt::Key_Up
               || key->key() == Qt::Key_Down);
}

constexpr int WheelStep = 120; // eighths of a degree: one notch
constexpr qreal PinchStep = 0.25; // a pinch's scale change that makes one step
constexpr int PicturesBetweenSteps = 16 * 1024; // kilobytes of cell pictures kept between the steps

} // namespace

QRect TGridImage::cellRect(int col, int row) const { return shownCellRect(col, row, m_zoom); }

QRect TGridImage::shownCell(QPoint cell) const { return cellRect(cell.x(), cell.y()); }

// The pixels the cell cursor's frame covers: the cell and a few round it.
QRect TGridImage::cursorRect(QPoint cell) const { return cellRect(cell.x(), cell.y()).adjusted(-3, -3, 3, 3); }

// The pixels a selection's frame covers.
QRect TGridImage::selectionRect(const QRect &cells) const
{
    if (cells.isNull())
        return {};
    const QRect first = cellRect(cells.left(), cells.top());
    const QRect last = cellRect(cells.right(), cells.bottom());
    return first.united(last);
}

// A cell drawn alone with a look, kept per look and zoom: previews repaint often.
QImage TGridImage::cellPicture(const TCellLook &look, QPoint cell) const
{
    const qreal ratio = devicePixelRatioF();
    if (!isZoomStep(m_zoom)) {
        // Between the steps cells differ by a pixel: each is drawn as the
        // grid draws it, and kept while 16 MB hold it, the least used going first.
        static QCache<QPair<quint64, qreal>, QImage> pictures(PicturesBetweenSteps);
        const QPair<quint64, qreal> key(quint64(m_zoom) << 48 | quint64(look.style) << 40 | quint64(cell.x()) << 32
                                            | quint64(cell.y()) << 24 | look.rgb,
                                        ratio);
        if (const QImage *kept = pictures.object(key))
            return *kept;
        auto *picture = new QImage(zoomedCellPicture(look, m_zoom, ratio, cell));
        const QImage shown = *picture;
        pictures.insert(key, picture, int(qMax<qsizetype>(1, picture->sizeInBytes() / 1024)));
        return shown;
    }
    // Keyed by numbers: asked for every previewed cell of every paint.
    static QHash<QPair<quint64, qreal>, QImage> pictures;
    const QPair<quint64, qreal> key(quint64(look.style) << 48 | quint64(m_zoom) << 32 | look.rgb, ratio);
    auto found = pictures.find(key);
    if (found == pictures.end()) {
        if (m_zoom == ActualZoom && ratio == 1) {
            QImage picture(CellPitch + 1, CellPitch + 1, QImage::Format_RGB32);
            DrawCell(picture, 1, 1, look);
            found = pictures.insert(key, picture);
        } else {
            found = pictures.insert(key, zoomedCellPicture(look, m_zoom, ratio));
        }
    }
    return *found;
}

namespace {

// A two-tone frame round each cell, black on its edge and white inside it:
// seen on every look.
void drawCellFrames(QPainter &painter, const QVector<QRect> &cells)
{
    QVector<QRect> outer;
    QVector<QRect> inner;
    outer.reserve(cells.size());
    inner.reserve(cells.size());
    for (const QRect &cell : cells) {
        const QRect frame = cell.adjusted(0, 0, -1, -1);
        outer.append(frame);
        inner.append(frame.adjusted(1, 1, -1, -1));
    }
    painter.setPen(Qt::black);
    painter.drawRects(outer);
    painter.setPen(Qt::white);
    painter.drawRects(inner);
}

} // namespace

// The frame of one cell as a picture, clear inside, at a ratio of 1: a pen
// clipped to a paint region of many rectangles is dear, a picture is not.
// Frames of neighbouring cells share only their black edge, so a picture
// each gives the pixels of drawing them all at once.
// Between the steps, one per cell size.
const QImage &TGridImage::framePicture(const QSize &size) const
{
    static QHash<quint64, QImage> pictures;
    const quint64 key = quint64(m_zoom) << 32 | quint64(size.width()) << 16 | quint64(size.height());
    auto found = pictures.find(key);
    if (found == pictures.end()) {
        QImage picture(size, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        drawCellFrames(painter, {QRect(QPoint(0, 0), size)});
        painter.end();
        found = pictures.insert(key, picture);
    }
    return *found;
}

// Black dashes on white: seen on every look.
void TGridImage::drawDashedFrame(QPainter &painter, const QRect &cells) const
{
    const QRect frame = selectionRect(cells).adjusted(0, 0, -1, -1);
    const QRect frames[] = {frame, frame.adjusted(1, 1, -1, -1)};
    painter.setPen(QPen(Qt::white, 1));
    painter.drawRects(frames, 2);
    painter.setPen(QPen(Qt::black, 1, Qt::DashLine));
    painter.drawRects(frames, 2);
}

QPoint TGridImage::picturePoint(const QPointF &shown) const { return picturePointAt(shown.toPoint(), m_zoom); }

void TGridImage::setZoom(int zoom)
{
    if (zoom == m_zoom)
        return;
    m_zoom = zoom;
    setFixedSize(shownPictureSize(zoom));
    update();
}

void TGridImage::pictureChanged(const QRect &area)
{
    if (!area.isEmpty())
        update(shownRect(area, m_zoom));
}

QRect TGridImage::overlayBounds() const
{
    QRect bounds;
    for (const QPoint &cell : m_outlined)
        bounds |= cellRect(cell.x(), cell.y());
    for (const CellDraw &draw : m_preview)
        bounds |= cellRect(draw.col, draw.row);
    return bounds;
}

// The cells whose overlay differs between two overlays: a long line moved
// by one cell repaints the cells of its two lines, not the rectangle they
// span, which at a high zoom is most of the grid.
QRegion TGridImage::overlayChange(const QVector<QPoint> &outlined, const CellDraws &preview) const
{
    struct Mark {
        bool outlined[2] = {false, false};
        const TCellLook *look[2] = {nullptr, nullptr};
    };
    QHash<qint64, Mark> marks;
    const auto key = [](int col, int row) { return (qint64(col) << 32) | quint32(row); };
    for (const QPoint &cell : m_outlined)
        marks[key(cell.x(), cell.y())].outlined[0] = true;
    for (const CellDraw &draw : m_preview)
        marks[key(draw.col, draw.row)].look[0] = &draw.look;
    for (const QPoint &cell : outlined)
        marks[key(cell.x(), cell.y())].outlined[1] = true;
    for (const CellDraw &draw : preview)
        marks[key(draw.col, draw.row)].look[1] = &draw.look;
    QVector<QRect> cells;
    for (auto mark = marks.cbegin(); mark != marks.cend(); ++mark) {
        const Mark &m = mark.value();
        const bool sameLook = m.look[0] && m.look[1] ? *m.look[0] == *m.look[1] : m.look[0] == m.look[1];
        if (m.outlined[0] != m.outlined[1] || !sameLook)
            cells.append(cellRect(int(mark.key() >> 32), int(qint32(mark.key() & 0xffffffff))));
    }
    // In the order a region keeps its rectangles: by row, then column, with
    // neighbours in a row made one.
    std::sort(cells.begin(), cells.end(), [](const QRect &a, const QRect &b) {
        return a.top() != b.top() ? a.top() < b.top() : a.left() < b.left();
    });
    QVector<QRect> bands;
    for (const QRect &cell : std::as_const(cells)) {
        if (!bands.isEmpty() && bands.last().top() == cell.top() && bands.last().right() + 1 >= cell.left())
            bands.last().setRight(qMax(bands.last().right(), cell.right()));
        else
            bands.append(cell);
    }
    QRegion region;
    region.setRects(bands.constData(), int(bands.size()));
    return region;
}

void TGridImage::setOverlay(const QVector<QPoint> &outlined, const CellDraws &preview)
{
    const QRect before = overlayBounds();
    const QRegion dirty = overlayChange(outlined, preview);
    m_outlined = outlined;
    m_preview = preview;
    const QRect after = overlayBounds();
    if (!dirty.isEmpty())
        update(dirty);
    // A preview grows under the pointer: its newest part is kept in view.
    if (!m_preview.isEmpty() && after != before)
        followInView(cellRect(m_preview.back().col, m_preview.back().row));
}

void TGridImage::followInView(const QRect &shown)
{
    // What the pointer moves is where the pointer is: scrolling under it
    // would move it again, on and on to the edge.
    if (!m_pointerEvent)
        emit keepInView(shown);
}

void TGridImage::setCursorCell(QPoint cell)
{
    const QPoint at(qBound(1, cell.x(), GridColumns), qBound(1, cell.y(), GridRows));
    if (at == m_cursor)
        return;
    update(cursorRect(m_cursor));
    m_cursor = at;
    update(cursorRect(m_cursor));
    followInView(cursorRect(m_cursor));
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
    if (!cells.isNull())
        followInView(selectionRect(cells));
}

void TGridImage::setFloating(const CellDraws &cells, const QRect &area)
{
    const QRect dirty = selectionRect(m_floatingArea) | selectionRect(area);
    m_floatingCells = area.isNull() ? CellDraws() : cells;
    m_floatingArea = area;
    update(dirty);
    if (!area.isNull())
        followInView(selectionRect(area));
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
    const qreal ratio = devicePixelRatioF();
    if (m_zoom == ActualZoom && ratio == 1) {
        for (const QRect &area : event->region())
            painter.drawImage(area, m_picture, area);
    } else {
        // Drawn for the screen's device pixels, never a scaled bitmap.
        for (const QRect &area : event->region())
            painter.drawImage(area.topLeft(), zoomedGridArea(m_picture, m_zoom, ratio, area));
    }
    // A found cell keeps its look round a small black and white square, seen
    // on every look; the one the search stands on has a thick frame besides.
    for (const QPoint &cell : std::as_const(m_found)) {
        const QRect place = cellRect(cell.x(), cell.y());
        const int inset = qMax(2, (place.width() - 1) * 5 / 16);
        const QRect mark = place.adjusted(inset, inset, -inset, -inset);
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
        for (const CellDraw &draw : m_floatingCells) {
            const QRect place = cellRect(draw.col, draw.row);
            if (event->region().intersects(place))
                painter.drawImage(place.topLeft(), cellPicture(draw.look, {draw.col, draw.row}));
        }
        drawDashedFrame(painter, m_floatingArea);
    }
    if (hasFocus()) {
        // Thick, black between white, and wider than the pointer's outline:
        // seen on every look and told apart from it.
        const QRect place = cellRect(m_cursor.x(), m_cursor.y());
        const QPoint corner = place.topLeft();
        const QSize inner = place.size() - QSize(1, 1); // up to the far outlines
        const QRect whites[] = {QRect(corner - QPoint(2, 2), inner + QSize(4, 4)),
                                QRect(corner + QPoint(1, 1), inner - QSize(2, 2))};
        const QRect blacks[] = {QRect(corner - QPoint(1, 1), inner + QSize(2, 2)), QRect(corner, inner)};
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
            painter.drawImage(place.topLeft(), cellPicture(draw.look, {draw.col, draw.row}));
    }
    // A two-tone frame shows on every look.
    if (devicePixelRatioF() == 1) {
        for (const QPoint &cell : m_outlined) {
            const QRect place = cellRect(cell.x(), cell.y());
            if (event->region().intersects(place))
                painter.drawImage(place.topLeft(), framePicture(place.size()));
        }
        return;
    }
    QVector<QRect> frames;
    frames.reserve(m_outlined.size());
    for (const QPoint &cell : m_outlined)
        frames.append(cellRect(cell.x(), cell.y()));
    drawCellFrames(painter, frames);
}

void TGridImage::mousePressEvent(QMouseEvent *event)
{
    const QScopedValueRollback<bool> pointing(m_pointerEvent, true);
    emit mouseDown(event->buttons(), picturePoint(event->position()), event->modifiers());
}

void TGridImage::mouseMoveEvent(QMouseEvent *event)
{
    const QScopedValueRollback<bool> pointing(m_pointerEvent, true);
    emit mouseMove(event->buttons(), picturePoint(event->position()), event->modifiers());
}

void TGridImage::mouseReleaseEvent(QMouseEvent *event)
{
    const QScopedValueRollback<bool> pointing(m_pointerEvent, true);
    emit mouseUp(event->button(), picturePoint(event->position()), event->modifiers());
}

void TGridImage::wheelEvent(QWheelEvent *event)
{
    // Ctrl+wheel zooms; the wheel alone scrolls the place the grid sits in.
    if (!(event->modifiers() & Qt::ControlModifier)) {
        event->ignore();
        return;
    }
    m_wheel += event->angleDelta().y();
    const int steps = m_wheel / WheelStep;
    m_wheel -= steps * WheelStep;
    if (steps != 0)
        emit zoomAsked(steps, event->position().toPoint());
    event->accept();
}

bool TGridImage::event(QEvent *event)
{
    if (event->type() == QEvent::NativeGesture) {
        auto *gesture = static_cast<QNativeGestureEvent *>(event);
        if (gesture->gestureType() == Qt::ZoomNativeGesture) {
            m_pinch += gesture->value();
            const int steps = int(m_pinch / PinchStep);
            m_pinch -= steps * PinchStep;
            if (steps != 0)
                emit zoomAsked(steps, gesture->position().toPoint());
            event->accept();
            return true;
        }
        if (gesture->gestureType() == Qt::BeginNativeGesture || gesture->gestureType() == Qt::EndNativeGesture)
            m_pinch = 0;
    }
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
