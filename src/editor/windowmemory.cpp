// SPDX-License-Identifier: MIT
#include "windowmemory.h"

#include "editorsettings.h"
#include "ovikmain.h"

#include <QDockWidget>
#include <QGuiApplication>
#include <QScreen>

namespace {

const QString WindowGroup = QStringLiteral("window");
const QString SizeKey = QStringLiteral("size");
const QString PositionKey = QStringLiteral("position");
const QString MaximizedKey = QStringLiteral("maximized");
const QString DocksKey = QStringLiteral("docks");
const QString LevelsPanelKey = QStringLiteral("levelsPanel");
const QString HistoryPanelKey = QStringLiteral("historyPanel");
const QString OverviewPanelKey = QStringLiteral("overviewPanel");
const QString ZoomKey = QStringLiteral("zoom");
const QString FitToWindowKey = QStringLiteral("fitToWindow");

} // namespace

QPoint keptOnScreen(const QRect &frame, const QRect &available)
{
    QPoint place = frame.topLeft();
    place.setX(qMin(place.x(), available.right() + 1 - frame.width()));
    place.setY(qMin(place.y(), available.bottom() + 1 - frame.height()));
    place.setX(qMax(place.x(), available.left()));
    place.setY(qMax(place.y(), available.top()));
    return place;
}

bool restoreWindow(TOvikMain &window)
{
    QSettings settings = editorSettings();
    settings.beginGroup(WindowGroup);
    if (!settings.contains(SizeKey))
        return false;
    window.restoreState(settings.value(DocksKey).toByteArray());
    // Which panels show follows View and the open adventure, not the state.
    for (QDockWidget *dock : {window.LevelsDock, window.HistoryDock, window.overviewDock()}) {
        dock->hide();
        const QString key = dock == window.LevelsDock    ? LevelsPanelKey
                            : dock == window.HistoryDock ? HistoryPanelKey
                                                         : OverviewPanelKey;
        if (settings.contains(key))
            window.setPanelWanted(dock, settings.value(key).toBool());
    }
    if (settings.contains(ZoomKey))
        window.setGridZoom(settings.value(ZoomKey).toInt());
    // After the zoom, which would untick it.
    window.setGridFitsWindow(settings.value(FitToWindowKey, false).toBool());
    const QPoint position = settings.value(PositionKey).toPoint();
    const QScreen *screen = QGuiApplication::screenAt(position);
    if (!screen)
        screen = window.screen();
    const QRect available = screen ? screen->availableGeometry() : QRect(position, settings.value(SizeKey).toSize());
    const QSize size =
        settings.value(SizeKey).toSize().expandedTo(window.minimumSizeHint()).boundedTo(available.size());
    window.resize(size);
    window.move(keptOnScreen(QRect(position, size), available));
    if (settings.value(MaximizedKey).toBool())
        window.setWindowState(window.windowState() | Qt::WindowMaximized);
    return true;
}

void rememberWindow(const TOvikMain &window)
{
    QSettings settings = editorSettings();
    settings.beginGroup(WindowGroup);
    const bool maximized = window.isMaximized() || window.isFullScreen();
    settings.setValue(MaximizedKey, maximized);
    // A maximised window keeps the size and place it comes back to.
    if (!maximized || !settings.contains(SizeKey)) {
        const QRect normal = maximized ? window.normalGeometry() : QRect(window.pos(), window.size());
        settings.setValue(SizeKey, normal.size());
        settings.setValue(PositionKey, normal.topLeft());
    }
    settings.setValue(DocksKey, window.saveState());
    settings.setValue(LevelsPanelKey, window.isPanelWanted(window.LevelsDock));
    settings.setValue(HistoryPanelKey, window.isPanelWanted(window.HistoryDock));
    settings.setValue(OverviewPanelKey, window.isPanelWanted(window.overviewDock()));
    settings.setValue(ZoomKey, window.gridZoom());
    settings.setValue(FitToWindowKey, window.gridFitsWindow());
}

void forgetWindow()
{
    QSettings settings = editorSettings();
    settings.remove(WindowGroup);
}

void fitOnScreen(QWidget &window)
{
    const QScreen *screen = window.screen();
    if (!screen || window.isMaximized() || window.isFullScreen())
        return;
    const QRect available = screen->availableGeometry();
    const QSize frame = window.frameGeometry().size() - window.size();
    const QSize size = window.size().boundedTo(available.size() - frame).expandedTo(window.minimumSizeHint());
    if (size != window.size())
        window.resize(size);
    const QPoint place = keptOnScreen(QRect(window.pos(), size + frame), available);
    if (place != window.pos())
        window.move(place);
}
