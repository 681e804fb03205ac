// SPDX-License-Identifier: MIT
#include "flatbutton.h"

#include <QPainter>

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
