// SPDX-License-Identifier: MIT
#include "flatbutton.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

bool TFlatButton::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip && !m_shownTip.isEmpty()) {
        QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), m_shownTip, this);
        return true;
    }
    return QToolButton::event(event);
}

void TFlatButton::paintEvent(QPaintEvent *event)
{
    QToolButton::paintEvent(event);
    if (!hasFocus())
        return;
    // A dotted frame inside the edge, as classic flat buttons show the focus:
    // the style's own focus frame would tint the picture.
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
    painter.drawRect(rect().adjusted(1, 1, -2, -2));
}
