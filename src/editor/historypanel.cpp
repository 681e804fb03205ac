// SPDX-License-Identifier: MIT
#include "historypanel.h"

#include "adventuredocument.h"
#include "flatbutton.h"

#include <QDockWidget>
#include <QMainWindow>
#include <QUndoView>

THistoryPanel::THistoryPanel(QMainWindow &window, TAdventureDocument *document)
    : QObject(&window), m_document(document)
{
    //: Title of the panel listing the edit steps
    HistoryDock = new QDockWidget(tr("History"), &window);
    HistoryDock->setObjectName(QStringLiteral("HistoryDock"));
    HistoryDock->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable
                             | QDockWidget::DockWidgetFloatable);
    HistoryDock->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    connect(document, &TAdventureDocument::recordReplacedWhole, this, &THistoryPanel::markSavedState);
}

void THistoryPanel::buildView()
{
    if (HistoryView)
        return;
    HistoryView = new QUndoView(m_document->undoStack(), HistoryDock);
    HistoryView->setObjectName(QStringLiteral("HistoryView"));
    // The state before the first step: as the adventure was opened or made.
    //: First entry of the History panel: the adventure as it was opened or made
    HistoryView->setEmptyLabel(tr("As opened"));
    HistoryView->setCleanIcon(editorPicture("save"));
    HistoryDock->setWidget(HistoryView);
}

QString THistoryPanel::viewItemText() const
{
    //: View menu item; its &-letter must be unique in the View menu
    return tr("&History");
}

void THistoryPanel::markSavedState()
{
    QUndoStack *history = m_document->undoStack();
    // A record put back by crash recovery is unsaved work: no state is saved.
    if (m_document->hasRealChanges())
        history->resetClean();
    else
        history->setClean();
}

void THistoryPanel::markSaved() { m_document->undoStack()->setClean(); }
