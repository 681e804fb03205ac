/*
 * Repaints exposed parts from a stored picture and passes mouse presses and moves on as signals.
 */
#include "gridimage.h"
#include "gridpicture.h"

#include <QMouseEvent>
#include <QPainter>

TGridImage::TGridImage(QWidget *parent) : QWidget(parent), m_picture(emptyGridPicture())
{
    setFixedSize(GridPictureSize, GridPictureSize);
    setCursor(Qt::CrossCursor);
    // Qt then skips clearing the background, so the picture must cover the whole widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TGridImage::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.drawImage(event->rect(), m_picture, event->rect());
}

void TGridImage::mousePressEvent(QMouseEvent *event)
{
    // buttons() gives every button held, not just the one newly pressed.
    emit mouseDown(event->buttons(), event->position().toPoint());
}

void TGridImage::mouseMoveEvent(QMouseEvent *event)
{
    emit mouseMove(event->buttons(), event->position().toPoint());
}
