// SPDX-License-Identifier: MIT
#include "historypanel.h"

#include "adventuredocument.h"
#include "flatbutton.h"

#include <QAction>
#include <QDockWidget>
#include <QMainWindow>
#include <QMenu>
#include <QUndoView>

THistoryPanel::THistoryPanel(QMainWindow &window, TAdventureDocument *document)
    : QObject(&window), m_window(window), m_document(document)
{
    //: Title of the panel listing the edit steps
    HistoryDock = new QDockWidget(tr("History"), &window);
    HistoryDock->setObjectName(QStringLiteral("HistoryDock"));
    HistoryDock->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable
                             | QDockWidget::DockWidgetFloatable);
    HistoryDock->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    window.addDockWidget(Qt::RightDockWidgetArea, HistoryDock);
    HistoryDock->hide();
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

void THistoryPanel::addMenuItem(QMenu *view)
{
    ViewHistory1 = HistoryDock->toggleViewAction();
    ViewHistory1->setObjectName(QStringLiteral("ViewHistory1"));
    //: View menu item; its &-letter must be unique in the View menu
    ViewHistory1->setText(tr("&History"));
    ViewHistory1->setEnabled(false);
    view->addAction(ViewHistory1);
    m_window.addAction(ViewHistory1);
    connect(ViewHistory1, &QAction::triggered, this, [this](bool shown) { m_wanted = shown; });
}

void THistoryPanel::showIfOpen(bool open)
{
    m_open = open;
    ViewHistory1->setEnabled(open);
    HistoryDock->setVisible(open && m_wanted);
}

void THistoryPanel::setWanted(bool wanted)
{
    m_wanted = wanted;
    HistoryDock->setVisible(m_open && m_wanted);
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
