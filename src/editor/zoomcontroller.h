// SPDX-License-Identifier: MIT
#pragma once
// The grid's zoom: View > Zoom in, Zoom out, Actual size, Fit and Fit to
// window, Ctrl+wheel and pinches on the grid, the percentage in the status
// bar. Up to 100% the grid stands in its panel where it always stood; above,
// it moves into a scroll area over the same place (and any room the page has
// beyond its design size), which keeps what the user follows in view and
// scrolls under a pointer resting at its edge during a drag. Fit fits the
// grid in the part of its panel the page shows: on a window smaller than
// its design size, less than the panel.
#include <QObject>
#include <QPoint>
#include <functional>
#include <optional>

class QAction;
class QLabel;
class QMainWindow;
class QMenu;
class QScrollArea;
class QWidget;
class TEdgeScroller;
class TGridImage;

class TZoomController : public QObject {
    Q_OBJECT
public:
    TZoomController(QMainWindow &window, QMenu *view);

    // The grid, once its tab is built: shown at the zoom chosen so far.
    void attach(TGridImage *grid);
    // The items work, and the percentage shows, while an adventure is open.
    void showIfOpen(bool open);

    int zoom() const { return m_zoom; }
    // A zoom chosen (values beyond the first and last step go to them):
    // Fit to window is off. anchor, in the grid's shown pixels, stays where
    // it is on the screen.
    void setZoom(int zoom, std::optional<QPoint> anchor = std::nullopt);
    // The largest zoom at which the whole grid shows in its room.
    void fit();
    // Fit to window: fitting again whenever the room changes.
    bool fitsWindow() const;
    void setFitsWindow(bool fits);
    // Whether the pointer, with these buttons held, moves something that
    // follows it: the view scrolls under it at its edge.
    void setFollowsPointer(std::function<bool(Qt::MouseButtons)> follows);

    QAction *ZoomIn1 = nullptr;
    QAction *ZoomOut1 = nullptr;
    QAction *ZoomActual1 = nullptr;
    QAction *ZoomFit1 = nullptr;
    QAction *ZoomFitWindow1 = nullptr;
    QLabel *LblZoom = nullptr;
    QScrollArea *GridScroll = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showZoom(int zoom, std::optional<QPoint> anchor = std::nullopt);
    void placeScroll();
    void enableItems();
    // The room the grid may take in its panel, and in the part of it the
    // page shows.
    QSize gridRoom() const;
    QSize shownRoom() const;
    // The page's view the panel shows in, watched for its size.
    void watchPageView();
    void roomChanged();

    QMainWindow &m_window;
    TGridImage *m_grid = nullptr;
    QWidget *m_panel = nullptr;
    QWidget *m_pageView = nullptr;
    TEdgeScroller *m_edgeScroller = nullptr;
    std::function<bool(Qt::MouseButtons)> m_followsPointer;
    int m_zoom = 100;
    bool m_open = false;
};
