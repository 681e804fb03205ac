// SPDX-License-Identifier: MIT
#pragma once
// The window's size, place, maximised state and panels (which show, where
// they are docked or float), the grid's zoom and whether it fits the window,
// kept in the editor's settings with the recent files, so that the next start
// looks as the last one ended.
#include <QPoint>
#include <QRect>

class QWidget;
class TOvikMain;

// Gives window what was kept, before it is shown; false when nothing was.
bool restoreWindow(TOvikMain &window);
void rememberWindow(const TOvikMain &window);
void forgetWindow();

// Where a window frame goes so that it stays on the screen's available area:
// where it is when it fits, moved in as little as it takes when it does
// not, and its top left corner on the area when it is too big for it.
QPoint keptOnScreen(const QRect &frame, const QRect &available);

// A shown window whose frame no longer fits its screen (the window system
// added a title bar, a panel was docked) shrinks and moves onto it.
void fitOnScreen(QWidget &window);

// From now on, whenever window comes back from maximised or full screen, its
// frame is fitted onto the screen: the size it comes back to was kept (or
// restored) while it was maximised, when its frame was not known or not
// looked at.
void fitOnScreenWhenRestored(QWidget &window);
