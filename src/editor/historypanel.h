// SPDX-License-Identifier: MIT
#pragma once
// The edit history as a panel: every step by its name, the state last saved
// marked, a click going back or forward to any state one step at a time,
// just as Edit > Undo and Redo do.
#include "panelregistry.h"

#include <QObject>

class QDockWidget;
class QMainWindow;
class QUndoView;
class TAdventureDocument;

class THistoryPanel : public QObject, public TPanel {
    Q_OBJECT
public:
    THistoryPanel(QMainWindow &window, TAdventureDocument *document);

    // The list of steps, built once the window has shown (nobody sees it
    // before an adventure is open).
    void buildView();
    // The state on show is the one in the file now.
    void markSaved();

    // View > History, after the items that step through the levels.
    QDockWidget *dock() const override { return HistoryDock; }
    QString viewItemName() const override { return QStringLiteral("ViewHistory1"); }
    QString viewItemText() const override;
    QString viewItemAfter() const override { return QStringLiteral("NextLevel1"); }
    QString settingsKey() const override { return QStringLiteral("historyPanel"); }

    QDockWidget *HistoryDock = nullptr;
    QUndoView *HistoryView = nullptr;

private:
    // The undo stack's clean state is the state last read or written.
    void markSavedState();

    TAdventureDocument *m_document;
};
