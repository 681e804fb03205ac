// SPDX-License-Identifier: MIT
#include "windowmemory.h"

#include "editorsettings.h"
#include "panelregistry.h"

#include <QDockWidget>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWindowStateChangeEvent>

namespace {

const QString WindowGroup = QStringLiteral("window");
const QString SizeKey = QStringLiteral("size");
const QString PositionKey = QStringLiteral("position");
const QString MaximizedKey = QStringLiteral("maximized");
const QString DocksKey = QStringLiteral("docks");
const QString ZoomKey = QStringLiteral("zoom");
const QString FitToWindowKey = QStringLiteral("fitToWindow");

// Fits a window once it is back from maximised or full screen. The window
// system hands back the size and place after the change of state (on X a
// moment later, in a configure event of its own), so the fit follows the
// first moves and resizes too, for a moment only: after that a move is the
// user's.
class TRestoredFit : public QObject {
public:
    explicit TRestoredFit(QWidget &window) : QObject(&window), m_window(&window) { window.installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_window)
            return false;
        constexpr Qt::WindowStates Large = Qt::WindowMaximized | Qt::WindowFullScreen;
        if (event->type() == QEvent::WindowStateChange) {
            const auto *change = static_cast<QWindowStateChangeEvent *>(event);
            if ((change->oldState() & Large) && !(m_window->windowState() & (Large | Qt::WindowMinimized))) {
                m_restored.start();
                fitSoon();
            }
        } else if ((event->type() == QEvent::Resize || event->type() == QEvent::Move) && m_restored.isValid()
                   && m_restored.elapsed() < SettleMs) {
            fitSoon();
        }
        return false;
    }

private:
    static constexpr int SettleMs = 1000;
    // Not inside the window's own resize or state change.
    void fitSoon()
    {
        QTimer::singleShot(0, this, [this] { fitOnScreen(*m_window); });
    }

    QWidget *m_window;
    QElapsedTimer m_restored;
};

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

bool restoreWindow(TRememberedWindow &window)
{
    QSettings settings = editorSettings();
    settings.beginGroup(WindowGroup);
    if (!settings.contains(SizeKey))
        return false;
    window.restoreState(settings.value(DocksKey).toByteArray());
    // Which panels show follows View and the open adventure, not the state.
    for (const TPanel *panel : window.panels().panels()) {
        QDockWidget *dock = panel->dock();
        dock->hide();
        if (settings.contains(panel->settingsKey()))
            window.panels().setWanted(dock, settings.value(panel->settingsKey()).toBool());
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

void rememberWindow(const TRememberedWindow &window)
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
    for (const TPanel *panel : window.panels().panels())
        settings.setValue(panel->settingsKey(), window.panels().isWanted(panel->dock()));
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

void fitOnScreenWhenRestored(QWidget &window) { new TRestoredFit(window); }
