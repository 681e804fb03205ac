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
    HistoryDock = new QDockWidget(QStringLiteral("History"), &window);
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
    HistoryView->setEmptyLabel(QStringLiteral("As opened"));
    HistoryView->setCleanIcon(editorPicture("save"));
    HistoryDock->setWidget(HistoryView);
}

void THistoryPanel::addMenuItem(QMenu *view)
{
    ViewHistory1 = HistoryDock->toggleViewAction();
    ViewHistory1->setObjectName(QStringLiteral("ViewHistory1"));
    ViewHistory1->setText(QStringLiteral("&History"));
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
