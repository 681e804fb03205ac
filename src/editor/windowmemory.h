// SPDX-License-Identifier: MIT
#pragma once
// The window's size, place, maximised state and panels (which show, where
// they are docked or float), the grid's zoom and whether it fits the window,
// kept in the editor's settings with the recent files, so that the next start
// looks as the last one ended.
#include <QList>
#include <QMainWindow>
#include <QPoint>
#include <QRect>

class QDockWidget;
class QWidget;
class TPanelRegistry;

// A main window as window memory sees it: its frame and docks, the panels
// whose showing is kept (wanted: shown whenever an adventure is open), the
// grid's zoom and whether it fits the window.
class TRememberedWindow : public QMainWindow {
    Q_OBJECT
public:
    using QMainWindow::QMainWindow;
    // Its panels, whose wish to be shown is kept.
    virtual TPanelRegistry &panels() const = 0;
    virtual int gridZoom() const = 0;
    virtual void setGridZoom(int zoom) = 0;
    virtual bool gridFitsWindow() const = 0;
    virtual void setGridFitsWindow(bool fits) = 0;
};

// Gives window what was kept, before it is shown; false when nothing was.
bool restoreWindow(TRememberedWindow &window);
void rememberWindow(const TRememberedWindow &window);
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
