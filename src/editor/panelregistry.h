// SPDX-License-Identifier: MIT
#pragma once
// The panels docked beside the client area, each added by one line: the
// registry docks it, makes its View item, shows it as View asks (only while
// an adventure is open, for most), and tells the window memory which are
// wanted. Found in the window as its child "PanelRegistry".
#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QString>

class QAction;
class QDockWidget;
class QMainWindow;
class QMenu;

// A panel: its dock and what the registry needs to know of it.
class TPanel {
public:
    virtual ~TPanel() = default;
    virtual QDockWidget *dock() const = 0;
    // Where it docks first (the user may move it).
    virtual Qt::DockWidgetArea dockArea() const { return Qt::RightDockWidgetArea; }
    // Its item in the View menu, which shows and hides it: the item's
    // objectName, caption and shortcut, and the objectName of the item it
    // follows; by default it follows the panel added before it (the first
    // panel's item comes first).
    virtual QString viewItemName() const = 0;
    virtual QString viewItemText() const = 0;
    virtual QKeySequence viewItemShortcut() const { return {}; }
    virtual QString viewItemAfter() const { return {}; }
    // Whether it is wanted, in the window's settings.
    virtual QString settingsKey() const = 0;
    // Shown, when wanted, only while an adventure is open (its View item
    // working only then too); otherwise whenever wanted.
    virtual bool showsOnlyWhileOpen() const { return true; }
    // Wanted before View or the settings say.
    virtual bool wantedAtFirst() const { return false; }
    // An adventure was opened or closed; the dock is already shown or hidden.
    virtual void openChanged(bool) {}
};

class TPanelRegistry : public QObject {
    Q_OBJECT
public:
    explicit TPanelRegistry(QMainWindow &window);

    // Docks panel, hidden for now, and makes its View item (put in the View
    // menu once there is one). The panel lives as long as the window.
    void add(TPanel &panel);
    // The View menu the items go in, at once for the panels added so far.
    void placeViewItems(QMenu *view);

    QList<TPanel *> panels() const;
    QList<QDockWidget *> docks() const;
    // Its View item: objectName, caption, shortcut as it declares.
    static QAction *viewItem(const TPanel &panel);

    // Every panel follows whether an adventure is open.
    void showIfOpen(bool open);
    bool isWanted(const QDockWidget *dock) const;
    void setWanted(QDockWidget *dock, bool wanted);

signals:
    // A dock shown or hidden, docked or floating.
    void dockVisibilityChanged(QDockWidget *dock, bool visible);

private:
    struct TEntry {
        TPanel *panel;
        bool wanted;
    };
    TEntry *entryOf(const QDockWidget *dock);
    const TEntry *entryOf(const QDockWidget *dock) const;
    void show(const TEntry &entry);
    void placeViewItem(int index);

    QMainWindow &m_window;
    QMenu *m_view = nullptr;
    QList<TEntry> m_entries;
    bool m_open = false;
};
