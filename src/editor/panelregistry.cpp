// SPDX-License-Identifier: MIT
#include "panelregistry.h"

#include "docktitle.h"

#include <QAction>
#include <QDockWidget>
#include <QMainWindow>
#include <QMenu>

// Keeps one entry per panel, pairing it with a wanted flag, and works out each dock's visibility
// from that flag and whether an adventure is open. Adding a panel docks it hidden and prepares its
// View item; the items enter the menu once one is given. Triggering an item or calling setWanted
// changes the flag, while opening or closing leaves it alone, so a wanted panel comes back with
// the next adventure.
TPanelRegistry::TPanelRegistry(QMainWindow &window) : QObject(&window), m_window(window)
{
    setObjectName(QStringLiteral("PanelRegistry"));
}

void TPanelRegistry::add(TPanel &panel)
{
    QDockWidget *dock = panel.dock();
    m_window.addDockWidget(panel.dockArea(), dock);
    dock->hide();
    keepTitleWhole(dock);
    m_entries.append({&panel, panel.wantedAtFirst()});

    QAction *item = viewItem(panel);
    item->setObjectName(panel.viewItemName());
    item->setText(panel.viewItemText());
    if (const QKeySequence key = panel.viewItemShortcut(); !key.isEmpty()) {
        item->setShortcut(key);
        item->setShortcutContext(Qt::WindowShortcut);
    }
    item->setEnabled(!panel.showsOnlyWhileOpen());
    // The window holds the action too, so its shortcut does not depend on the menu being there.
    m_window.addAction(item);
    // The entry is looked up at each trigger, since a pointer kept from here could dangle once
    // m_entries grows.
    connect(item, &QAction::triggered, this, [this, dock](bool shown) { entryOf(dock)->wanted = shown; });
    connect(dock, &QDockWidget::visibilityChanged, this,
            [this, dock](bool visible) { emit dockVisibilityChanged(dock, visible); });
    if (m_view)
        placeViewItem(int(m_entries.size()) - 1);
}

void TPanelRegistry::placeViewItems(QMenu *view)
{
    m_view = view;
    for (int index = 0; index < m_entries.size(); ++index)
        placeViewItem(index);
}

// Panels must be placed in order of index, as a panel naming no predecessor looks for the previous
// panel's item in the menu.
void TPanelRegistry::placeViewItem(int index)
{
    const TPanel &panel = *m_entries[index].panel;
    const QList<QAction *> items = m_view->actions();
    QAction *after = nullptr;
    if (const QString name = panel.viewItemAfter(); !name.isEmpty()) {
        for (QAction *item : items)
            if (item->objectName() == name)
                after = item;
    } else if (index > 0) {
        after = viewItem(*m_entries[index - 1].panel);
    }
    // With three items and the predecessor at 1, the new one goes before items[2]; after the last
    // it is appended. No predecessor found gives -1, so it goes first.
    const qsizetype at = after ? items.indexOf(after) : -1;
    m_view->insertAction(at + 1 < items.size() ? items[at + 1] : nullptr, viewItem(panel));
}

QList<TPanel *> TPanelRegistry::panels() const
{
    QList<TPanel *> panels;
    for (const TEntry &entry : m_entries)
        panels << entry.panel;
    return panels;
}

QList<QDockWidget *> TPanelRegistry::docks() const
{
    QList<QDockWidget *> docks;
    for (const TEntry &entry : m_entries)
        docks << entry.panel->dock();
    return docks;
}

QAction *TPanelRegistry::viewItem(const TPanel &panel) { return panel.dock()->toggleViewAction(); }

void TPanelRegistry::show(const TEntry &entry)
{
    // A wanted panel that needs an adventure stays hidden while m_open is false.
    entry.panel->dock()->setVisible(entry.wanted && (m_open || !entry.panel->showsOnlyWhileOpen()));
}

void TPanelRegistry::showIfOpen(bool open)
{
    m_open = open;
    for (const TEntry &entry : m_entries) {
        if (entry.panel->showsOnlyWhileOpen())
            viewItem(*entry.panel)->setEnabled(open);
        show(entry);
        entry.panel->openChanged(open);
    }
}

TPanelRegistry::TEntry *TPanelRegistry::entryOf(const QDockWidget *dock)
{
    for (TEntry &entry : m_entries)
        if (entry.panel->dock() == dock)
            return &entry;
    return nullptr;
}

const TPanelRegistry::TEntry *TPanelRegistry::entryOf(const QDockWidget *dock) const
{
    return const_cast<TPanelRegistry *>(this)->entryOf(dock);
}

bool TPanelRegistry::isWanted(const QDockWidget *dock) const
{
    const TEntry *entry = entryOf(dock);
    return entry && entry->wanted;
}

void TPanelRegistry::setWanted(QDockWidget *dock, bool wanted)
{
    // A dock that was never added is ignored.
    if (TEntry *entry = entryOf(dock)) {
        entry->wanted = wanted;
        show(*entry);
    }
}
