// SPDX-License-Identifier: MIT
#pragma once
// The mouse on the grid picture, and what the picture shows, for window tests.
#include "gridimage.h"
#include "ovikmain.h"
#include "radiogroup.h"
#include "support/windowdriver.h"

#include <QApplication>
#include <QMouseEvent>
#include <QRadioButton>

// Feeds made-up mouse events straight to the window's GridImage, and reads back the colour drawn
// in a cell. press, dragTo and release pass through sendMouse, and a test calls them in that order
// to imitate a stroke. Positions are picture pixels, which cellCentre works out from a column and
// row counted from 1.
inline void sendMouse(QWidget *widget, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons,
                      Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QMouseEvent event(type, QPointF(pos), widget->mapToGlobal(QPointF(pos)), button, buttons, modifiers);
    QApplication::sendEvent(widget, &event);
}

inline void press(TOvikMain &w, QPoint pos, Qt::MouseButton button = Qt::LeftButton)
{
    sendMouse(control<TGridImage>(w, "GridImage"), QEvent::MouseButtonPress, pos, button, button);
}

inline void dragTo(TOvikMain &w, QPoint pos, Qt::MouseButtons buttons = Qt::LeftButton)
{
    // A move has no button of its own; the held ones go in the buttons mask.
    sendMouse(control<TGridImage>(w, "GridImage"), QEvent::MouseMove, pos, Qt::NoButton, buttons);
}

inline void release(TOvikMain &w, QPoint pos, Qt::MouseButton button = Qt::LeftButton)
{
    sendMouse(control<TGridImage>(w, "GridImage"), QEvent::MouseButtonRelease, pos, button, Qt::NoButton);
}

// The picture position of the middle of a cell.
inline QPoint cellCentre(int col, int row) { return {(col - 1) * 16 + 8, (row - 1) * 16 + 8}; }

// Cell (3, 2), for example, is read at pixel (40, 24).
inline QRgb centreOf(TOvikMain &w, int col, int row) { return control<TGridImage>(w, "GridImage")->picture().pixel(cellCentre(col, row)); }

inline void selectItem(TOvikMain &w, int item) { control<TRadioGroup>(w, "RGDrawCube")->button(item)->click(); }
