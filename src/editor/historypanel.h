// SPDX-License-Identifier: MIT
#pragma once
// The edit history as a panel: every step by its name, the state last saved
// marked, a click going back or forward to any state one step at a time,
// just as Edit > Undo and Redo do.
#include <QObject>

class QAction;
class QDockWidget;
class QMainWindow;
class QMenu;
class QUndoView;
class TAdventureDocument;

class THistoryPanel : public QObject {
    Q_OBJECT
public:
    THistoryPanel(QMainWindow &window, TAdventureDocument *document);

    // The list of steps, built once the window has shown (nobody sees it
    // before an adventure is open).
    void buildView();
    // The item of the View menu that shows and hides the panel.
    void addMenuItem(QMenu *view);
    // The panel shows, as View asks, only while an adventure is open.
    void showIfOpen(bool open);
    bool isWanted() const { return m_wanted; }
    void setWanted(bool wanted);
    // The state on show is the one in the file now.
    void markSaved();

    QDockWidget *HistoryDock = nullptr;
    QUndoView *HistoryView = nullptr;
    QAction *ViewHistory1 = nullptr;

private:
    // The undo stack's clean state is the state last read or written.
    void markSavedState();

    QMainWindow &m_window;
    TAdventureDocument *m_document;
    bool m_open = false;
    bool m_wanted = false;
};
