// SPDX-License-Identifier: MIT
#include "zoomcontroller.h"

#include "edgescroller.h"
#include "gridimage.h"
#include "gridzoom.h"

#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>

namespace {

// The grid's place in its panel, and the margins the panel keeps right of
// and below it at the design size.
const QPoint GridPlace(143, 4);
constexpr int RightMargin = 11;
constexpr int BottomMargin = 8;
constexpr int ViewMargin = 8; // shown pixels kept round what is scrolled into view

} // namespace

TZoomController::TZoomController(QMainWindow &window, QMenu *view) : QObject(&window), m_window(window)
{
    view->addSeparator();
    auto addItem = [this, view](const char *name, const char *caption, const QList<QKeySequence> &keys) {
        auto *action = view->addAction(tr(caption));
        action->setObjectName(QLatin1String(name));
        action->setShortcuts(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        action->setEnabled(false);
        m_window.addAction(action);
        return action;
    };
    //: View menu item; mnemonics unique within the View menu.
    ZoomIn1 = addItem("ZoomIn1", QT_TR_NOOP("Zoom &in"),
                      {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    //: View menu item
    ZoomOut1 = addItem("ZoomOut1", QT_TR_NOOP("Zoom o&ut"), {QKeySequence(Qt::CTRL | Qt::Key_Minus)});
    //: View menu item: zoom back to 100%.
    ZoomActual1 = addItem("ZoomActual1", QT_TR_NOOP("&Actual size"), {QKeySequence(Qt::CTRL | Qt::Key_0)});
    //: View menu item: the zoom that shows the whole grid.
    ZoomFit1 = addItem("ZoomFit1", QT_TR_NOOP("&Fit"), {});
    //: View menu item, ticked: the grid fits again whenever the window's size changes.
    ZoomFitWindow1 = addItem("ZoomFitWindow1", QT_TR_NOOP("Fit to &window"), {});
    ZoomFitWindow1->setCheckable(true);
    connect(ZoomFitWindow1, &QAction::toggled, this, [this](bool fits) {
        if (fits)
            fit();
    });
    connect(ZoomIn1, &QAction::triggered, this, [this] { setZoom(zoomStepIn(m_zoom)); });
    connect(ZoomOut1, &QAction::triggered, this, [this] { setZoom(zoomStepOut(m_zoom)); });
    connect(ZoomActual1, &QAction::triggered, this, [this] { setZoom(ActualZoom); });
    connect(ZoomFit1, &QAction::triggered, this, &TZoomController::fit);

    // At the right end of the status bar, apart from the messages.
    //: The zoom in the status bar; %1 is the percentage.
    LblZoom = new QLabel(tr("%1%").arg(100));
    LblZoom->setObjectName(QStringLiteral("LblZoom"));
    //: Accessible name of the zoom shown in the status bar.
    LblZoom->setAccessibleName(tr("Zoom"));
    LblZoom->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LblZoom->hide();
    window.statusBar()->addPermanentWidget(LblZoom);
    // Measured in the status bar's font, once the label is in it.
    LblZoom->setMinimumWidth(LblZoom->fontMetrics().horizontalAdvance(tr("%1%").arg(LargestZoom)) + 8);
}

void TZoomController::attach(TGridImage *grid)
{
    m_grid = grid;
    m_panel = grid->parentWidget();
    GridScroll = new QScrollArea(m_panel);
    GridScroll->setObjectName(QStringLiteral("GridScroll"));
    GridScroll->setFrameShape(QFrame::NoFrame);
    GridScroll->setFocusPolicy(Qt::NoFocus);
    GridScroll->setWidgetResizable(false);
    GridScroll->hide();
    m_panel->installEventFilter(this);
    watchPageView();
    placeScroll();
    m_edgeScroller = new TEdgeScroller(GridScroll, grid, this);
    m_edgeScroller->setFollowing(m_followsPointer);
    connect(grid, &TGridImage::zoomAsked, this, [this](int steps, const QPoint &anchor) {
        int zoom = m_zoom;
        for (int i = 0; i < qAbs(steps); ++i)
            zoom = steps > 0 ? zoomStepIn(zoom) : zoomStepOut(zoom);
        setZoom(zoom, anchor);
    });
    connect(grid, &TGridImage::keepInView, this, [this](const QRect &shown) {
        if (!GridScroll->isVisible() || GridScroll->widget() != m_grid)
            return;
        const QPoint middle = shown.center();
        GridScroll->ensureVisible(middle.x(), middle.y(), shown.width() / 2 + ViewMargin, shown.height() / 2 + ViewMargin);
    });
    const int wanted = m_zoom;
    m_zoom = ActualZoom;
    showZoom(wanted);
    if (fitsWindow())
        fit();
}

void TZoomController::setFollowsPointer(std::function<bool(Qt::MouseButtons)> follows)
{
    m_followsPointer = std::move(follows);
    if (m_edgeScroller)
        m_edgeScroller->setFollowing(m_followsPointer);
}

bool TZoomController::fitsWindow() const { return ZoomFitWindow1->isChecked(); }

void TZoomController::setFitsWindow(bool fits) { ZoomFitWindow1->setChecked(fits); }

void TZoomController::showIfOpen(bool open)
{
    m_open = open;
    LblZoom->setVisible(open);
    enableItems();
}

void TZoomController::enableItems()
{
    const bool on = m_open && m_grid;
    ZoomIn1->setEnabled(on && m_zoom < ZoomSteps.back());
    ZoomOut1->setEnabled(on && m_zoom > ZoomSteps.front());
    ZoomActual1->setEnabled(on);
    ZoomFit1->setEnabled(on);
    ZoomFitWindow1->setEnabled(on);
}

void TZoomController::watchPageView()
{
    QWidget *view = m_panel->parentWidget();
    if (view == m_pageView)
        return;
    if (m_pageView)
        m_pageView->removeEventFilter(this);
    m_pageView = view;
    if (m_pageView)
        m_pageView->installEventFilter(this);
}

QSize TZoomController::gridRoom() const
{
    return m_panel->size() - QSize(GridPlace.x() + RightMargin, GridPlace.y() + BottomMargin);
}

QSize TZoomController::shownRoom() const
{
    // The page scrolls the panel when the window is smaller than its design
    // size: what does not show is no room to fit in.
    const QSize shown = m_pageView ? m_pageView->size() : m_panel->size();
    return gridRoom().boundedTo(shown - QSize(GridPlace.x() + RightMargin, GridPlace.y() + BottomMargin));
}

void TZoomController::placeScroll() { GridScroll->setGeometry(QRect(GridPlace, gridRoom())); }

void TZoomController::fit()
{
    if (!m_grid)
        return; // attach() fits it
    showZoom(fitZoom(shownRoom()));
    // The page may have been scrolled away from the grid: its room in sight.
    if (auto *page = m_pageView ? qobject_cast<QScrollArea *>(m_pageView->parentWidget()) : nullptr) {
        const QSize margins(GridPlace.x() + RightMargin, GridPlace.y() + BottomMargin);
        const QRect room(QPoint(0, 0), margins + m_grid->size());
        page->ensureVisible(room.center().x(), room.center().y(), room.width() / 2, room.height() / 2);
    }
}

void TZoomController::roomChanged()
{
    placeScroll();
    if (fitsWindow())
        fit();
}

void TZoomController::setZoom(int zoom, std::optional<QPoint> anchor)
{
    setFitsWindow(false);
    showZoom(zoom, anchor);
}

void TZoomController::showZoom(int zoom, std::optional<QPoint> anchor)
{
    zoom = boundedZoom(zoom);
    LblZoom->setText(tr("%1%").arg(zoom));
    if (!m_grid) {
        m_zoom = zoom;
        return;
    }
    const int before = m_zoom;
    // Where the anchor is on the screen, and which picture point it shows.
    const QPoint anchorOnScreen = anchor ? m_grid->mapToGlobal(*anchor) : QPoint();
    const QPointF anchorInPicture = anchor ? QPointF(*anchor) * ActualZoom / before : QPointF();
    m_zoom = zoom;
    const bool hadFocus = m_grid->hasFocus();
    const bool scrolled = zoom > ActualZoom;
    if (scrolled && GridScroll->widget() != m_grid) {
        GridScroll->setWidget(m_grid);
        GridScroll->show();
    } else if (!scrolled && GridScroll->widget() == m_grid) {
        // Back in the panel, where it always stood.
        GridScroll->takeWidget();
        m_grid->setParent(m_panel);
        m_grid->move(GridPlace);
        m_grid->show();
        GridScroll->hide();
    }
    m_grid->setZoom(zoom);
    if (hadFocus)
        m_grid->setFocus();
    if (anchor && scrolled) {
        const QPoint shownAnchor = (anchorInPicture * zoom / ActualZoom).toPoint();
        const QPoint drift = m_grid->mapToGlobal(shownAnchor) - anchorOnScreen;
        GridScroll->horizontalScrollBar()->setValue(GridScroll->horizontalScrollBar()->value() + drift.x());
        GridScroll->verticalScrollBar()->setValue(GridScroll->verticalScrollBar()->value() + drift.y());
    } else if (scrolled && before != zoom) {
        // What the cell cursor marks stays in sight.
        const QRect cursor = m_grid->shownCell(m_grid->cursorCell());
        GridScroll->ensureVisible(cursor.center().x(), cursor.center().y(), cursor.width() / 2 + ViewMargin,
                                  cursor.height() / 2 + ViewMargin);
    }
    enableItems();
}

bool TZoomController::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_panel && event->type() == QEvent::ParentChange)
        watchPageView();
    if ((watched == m_panel || watched == m_pageView) && event->type() == QEvent::Resize)
        roomChanged();
    return QObject::eventFilter(watched, event);
}
