// SPDX-License-Identifier: MIT
#include "edgescroller.h"

#include "gridimage.h"
#include "gridzoom.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

TEdgeScroller::TEdgeScroller(QScrollArea *view, TGridImage *grid, QObject *parent)
    : QObject(parent), m_view(view), m_grid(grid), m_timer(new QTimer(this))
{
    m_timer->setObjectName(QStringLiteral("EdgeScrollTimer"));
    m_timer->setInterval(TickInterval);
    connect(m_timer, &QTimer::timeout, this, &TEdgeScroller::tick);
    grid->installEventFilter(this);
}

namespace {

// -1 toward the start, 1 toward the end, 0 for neither, as far as bar can
// still go that way.
int side(int at, int length, const QScrollBar *bar)
{
    const int toward = at < TEdgeScroller::EdgeBand ? -1 : at >= length - TEdgeScroller::EdgeBand ? 1 : 0;
    if ((toward < 0 && bar->value() <= bar->minimum()) || (toward > 0 && bar->value() >= bar->maximum()))
        return 0;
    return toward;
}

} // namespace

QPoint TEdgeScroller::direction() const
{
    // Only while the grid is the one scrolled here, and something follows the pointer.
    if (m_view->widget() != m_grid || !m_view->isVisible() || !m_following || !m_following(m_buttons))
        return {};
    const QSize view = m_view->viewport()->size();
    return {side(m_inView.x(), view.width(), m_view->horizontalScrollBar()),
            side(m_inView.y(), view.height(), m_view->verticalScrollBar())};
}

bool TEdgeScroller::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_grid)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (m_view->widget() != m_grid) {
            m_timer->stop(); // the grid stands in its panel: nothing scrolls
            break;
        }
        m_inView = m_grid->mapTo(m_view->viewport(), mouse->position().toPoint());
        m_buttons = mouse->buttons();
        m_modifiers = mouse->modifiers();
        pointerMoved();
        break;
    }
    case QEvent::MouseButtonRelease:
        m_buttons = static_cast<QMouseEvent *>(event)->buttons();
        if (!(m_buttons & Qt::LeftButton))
            m_timer->stop(); // the drag ends
        break;
    case QEvent::Leave:
        // Without a button held the pointer is seen no more once it is off
        // the grid; a drag keeps seeing it.
        if (!(m_buttons & Qt::LeftButton))
            m_timer->stop();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void TEdgeScroller::pointerMoved()
{
    // A move in the band leaves a running timer be: its ticks come at their
    // pace however the mouse moves.
    if (direction().isNull())
        m_timer->stop();
    else if (!m_timer->isActive())
        m_timer->start();
}

void TEdgeScroller::tick()
{
    const QPoint way = direction();
    if (way.isNull()) {
        m_timer->stop();
        return;
    }
    // One cell a tick.
    const int cell = zoomedPitch(m_grid->zoom());
    m_view->horizontalScrollBar()->setValue(m_view->horizontalScrollBar()->value() + way.x() * cell);
    m_view->verticalScrollBar()->setValue(m_view->verticalScrollBar()->value() + way.y() * cell);
    // The pointer rests over another part of the grid now: what follows it follows.
    const QPoint onGrid = m_grid->mapFrom(m_view->viewport(), m_inView);
    QMouseEvent move(QEvent::MouseMove, QPointF(onGrid), m_grid->mapToGlobal(QPointF(onGrid)), Qt::NoButton, m_buttons,
                     m_modifiers);
    QApplication::sendEvent(m_grid, &move);
}
