// SPDX-License-Identifier: MIT
#pragma once
// The zoomed grid scrolled by a pointer resting at the view's edge: while
// the pointer drags something or moves a floating block, and rests within
// EdgeBand pixels of the view's edge or beyond it, a timer scrolls the view
// one cell toward that edge at every tick, and the grid hears the pointer
// again where it now is over the grid. Moving the mouse never scrolls by
// itself: however fast or slow it moves, the view goes one cell a tick.
#include <QObject>
#include <QPoint>
#include <functional>

class QScrollArea;
class QTimer;
class TGridImage;

class TEdgeScroller : public QObject {
    Q_OBJECT
public:
    static constexpr int EdgeBand = 16; // shown pixels inside the view's edge
    static constexpr int TickInterval = 50; // milliseconds

    TEdgeScroller(QScrollArea *view, TGridImage *grid, QObject *parent);

    // Whether the pointer, with these buttons held, moves something that
    // follows it now (a drag, a floating block).
    void setFollowing(std::function<bool(Qt::MouseButtons)> following) { m_following = std::move(following); }
    // Runs while the view is to scroll.
    QTimer *timer() const { return m_timer; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Toward which edges the view is to scroll for the pointer where it is
    // (-1, 0 or 1 a side), as far as the view can still scroll that way.
    QPoint direction() const;
    void pointerMoved();
    void tick();

    QScrollArea *m_view;
    TGridImage *m_grid;
    QTimer *m_timer;
    std::function<bool(Qt::MouseButtons)> m_following;
    QPoint m_inView; // the pointer, in the view's pixels
    Qt::MouseButtons m_buttons;
    Qt::KeyboardModifiers m_modifiers;
};
