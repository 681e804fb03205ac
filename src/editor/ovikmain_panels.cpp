// SPDX-License-Identifier: MIT
// The panels beside the client area, registered: the levels panel, the
// overview and the edit history; and the room the window makes for them.
#include "ovikmain.h"

#include "clientarea.h"
#include "editorsession.h"
#include "historypanel.h"
#include "levelscontroller.h"
#include "overviewdock.h"
#include "panelregistry.h"
#include "windowmemory.h"
#include "zoomcontroller.h"

#include <QDockWidget>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>

// Creates the side panels, registers them, and resizes the window as docked panels appear and
// disappear. buildPanels() makes the controllers and docks, buildPanelMenu() then adds their View
// items and the zoom controller, and completePanels() fills in the overview and history. When a
// docked panel shows, makeRoomForPanels() grows the window and remembers the sizes before and
// after; giveBackRoomOfPanels() uses that pair to shrink it again.
void TOvikMain::buildPanels()
{
    m_panels = new TPanelRegistry(*this);
    connect(m_panels, &TPanelRegistry::dockVisibilityChanged, this, [this](QDockWidget *dock, bool visible) {
        if (dock->isFloating())
            return;
        if (visible)
            makeRoomForPanels();
        else
            giveBackRoomOfPanels();
    });
    m_levels = new TLevelsController(*m_editorSession, m_document, *this);
    m_levels->buildDock();
    LevelsDock = m_levels->LevelsDock;
    LevelsPanel = m_levels->LevelsPanel;
    m_overview = new TOverviewController(*m_editorSession, m_document, *this);
    m_overview->buildDock();
    m_history = new THistoryPanel(*this, m_document);
    HistoryDock = m_history->HistoryDock;
    connect(this, &TOvikMain::adventureSaved, m_history, &THistoryPanel::markSaved);

    m_panels->add(*m_levels);
    m_panels->add(*m_overview);
    m_panels->add(*m_history);
}

void TOvikMain::buildPanelMenu(QMenuBar *bar)
{
    // The items are placed before viewItem() fetches them below. The menu is found by its object
    // name, so View1 must already be in the bar.
    m_panels->placeViewItems(bar->findChild<QMenu *>(QStringLiteral("View1")));
    ViewLevels1 = TPanelRegistry::viewItem(*m_levels);
    ViewHistory1 = TPanelRegistry::viewItem(*m_history);
    m_zoom = new TZoomController(*this, bar->findChild<QMenu *>(QStringLiteral("View1")));
    ZoomIn1 = m_zoom->ZoomIn1;
    ZoomOut1 = m_zoom->ZoomOut1;
    ZoomActual1 = m_zoom->ZoomActual1;
    ZoomFit1 = m_zoom->ZoomFit1;
    ZoomFitWindow1 = m_zoom->ZoomFitWindow1;
    LblZoom = m_zoom->LblZoom;
}

void TOvikMain::completePanels()
{
    m_overview->buildContents();
    m_history->buildView();
    HistoryView = m_history->HistoryView;
}

void TOvikMain::showPanelsIfOpen(bool open)
{
    m_panels->showIfOpen(open);
    m_zoom->showIfOpen(open);
}

int TOvikMain::gridZoom() const { return m_zoom->zoom(); }

void TOvikMain::setGridZoom(int zoom) { m_zoom->setZoom(zoom); }

bool TOvikMain::gridFitsWindow() const { return m_zoom->fitsWindow(); }

void TOvikMain::setGridFitsWindow(bool fits) { m_zoom->setFitsWindow(fits); }

QDockWidget *TOvikMain::overviewDock() const { return m_overview->OverviewDock; }

bool TOvikMain::isPanelWanted(const QDockWidget *dock) const { return m_panels->isWanted(dock); }

void TOvikMain::setPanelWanted(QDockWidget *dock, bool wanted) { m_panels->setWanted(dock, wanted); }

void TOvikMain::makeRoomForPanels()
{
    if (isMaximized() || isFullScreen())
        return;
    // Lets the layout take in the dock that has just changed, so that sizeHint() counts it.
    layout()->activate();
    // Takes the larger of each dimension, so this step never shrinks the window: 900x600 with a
    // hint of 1100x560 gives 1100x600.
    const QSize wanted = sizeHint().expandedTo(size());
    if (wanted == size())
        return;
    // A second panel opened at the size made for the first keeps the original start: 800 wide
    // grown to 1000, then to 1200, still goes back to 800. After a resize by hand the current size
    // becomes the new start.
    if (size() != m_roomMadeTo)
        m_roomMadeFrom = size();
    resize(wanted);
    fitOnScreen(*this);
    panelsGiveWayToClient();
    // Read last, since fitting on the screen may have changed the size asked for; giving the room
    // back depends on an exact match.
    m_roomMadeTo = size();
}

void TOvikMain::panelsGiveWayToClient()
{
    // On a screen too narrow for both, the panels narrow first, down to their
    // least width: at its design width every control of the client stands
    // where it always stood. Only a screen narrower still narrows the client.
    layout()->activate();
    int shortfall = TClientArea::DesignWidth - centralWidget()->width();
    QList<QDockWidget *> docks;
    QList<int> widths;
    for (QDockWidget *dock : m_panels->docks()) {
        if (shortfall <= 0 || dock->isHidden() || dock->isFloating())
            continue;
        // The lower bound covers a dock already narrower than its hint, which gives nothing. With
        // 60 missing, a dock with 40 to spare gives 40 and the next at most 20.
        const int given = qBound(0, dock->width() - dock->minimumSizeHint().width(), shortfall);
        if (given == 0)
            continue;
        docks << dock;
        widths << dock->width() - given;
        shortfall -= given;
    }
    if (!docks.isEmpty()) {
        resizeDocks(docks, widths, Qt::Horizontal);
        layout()->activate();
    }
}

void TOvikMain::giveBackRoomOfPanels()
{
    // Only the room made for them, and only while nobody changed the size since.
    if (m_roomMadeTo.isEmpty() || size() != m_roomMadeTo || isMaximized() || isFullScreen() || m_ending)
        return;
    // The room stays until the last docked panel is hidden; floating ones don't count.
    for (const QDockWidget *dock : m_panels->docks())
        if (!dock->isHidden() && !dock->isFloating())
            return;
    // Cleared so that the same room is not given back twice.
    m_roomMadeTo = QSize();
    resize(m_roomMadeFrom);
}
