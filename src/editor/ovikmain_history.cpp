// SPDX-License-Identifier: MIT
// The edit history in the frame: the Edit menu, and going to a step's place
// again (its record part's tab, its level, the text typed) when it is undone
// or redone.
#include "ovikmain.h"

#include "editorsession.h"
#include "labeledcontrol.h"

#include <QAction>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QSignalBlocker>
#include <QTabWidget>
#include <algorithm>

QLineEdit *TOvikMain::fieldBox(TRecordField field) const
{
    switch (field) {
    case TRecordField::None:
        return nullptr;
    case TRecordField::AdventureTitle:
        return EditAdventureTitle;
    case TRecordField::Author:
        return EditAuthor;
    case TRecordField::AuthorMail:
        return EditAuthorMail;
    case TRecordField::LevelCount:
        return EditNoOfLevels;
    case TRecordField::LevelTitle:
        return EditLevelTitle;
    case TRecordField::IncSpeed:
        return EditIncSpeed;
    case TRecordField::LinesToFinish:
        return EditLinesToFinish;
    case TRecordField::TimeToFinish:
        return EditTimeToFinish;
    }
    return nullptr;
}

int TOvikMain::tabOf(TRecordPart part) const
{
    // Whole levels are shown on whichever tab is open.
    switch (part) {
    case TRecordPart::Header:
    case TRecordPart::HighScores:
        return TEditorSession::tabOf(TEditorPart::Adventure);
    case TRecordPart::Settings:
        return TEditorSession::tabOf(TEditorPart::LevelSettings);
    case TRecordPart::Grid:
        return TEditorSession::tabOf(TEditorPart::Grid);
    case TRecordPart::Elements:
        return TEditorSession::tabOf(TEditorPart::Elements);
    case TRecordPart::Letters:
        return TEditorSession::tabOf(TEditorPart::Letters);
    case TRecordPart::Level:
        break;
    }
    return PageControl->currentIndex();
}

void TOvikMain::replayStep(const TStep &step, const ByteSpans &, bool undone)
{
    // The pages have shown the record already; this goes to the step's place.
    PageControl->setCurrentIndex(tabOf(step.place.part));
    // The document has shown the step's level when it is one of those counted.
    const int level = levelOnShow();
    if (level != m_displayedLevel) {
        CBLevel->setItemIndex(level - 1);
        displayLevel(level, AllLevelParts);
    }
    // What was typed, which the record's bytes may not spell ("010", "$10").
    if (QLineEdit *field = fieldBox(step.text.field)) {
        const QSignalBlocker quietly(field);
        field->setText(undone ? step.text.before : step.text.after);
        rememberShownText(field);
    }
}

void TOvikMain::buildEditMenu(QMenu *menu)
{
    QUndoStack *history = m_document->undoStack();
    //: Edit menu item, followed by the name of the step it undoes; its &-letter must be unique in the Edit menu
    Undo1 = history->createUndoAction(menu, tr("&Undo"));
    Undo1->setObjectName(QStringLiteral("Undo1"));
    Undo1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    //: Edit menu item, followed by the name of the step it redoes; its &-letter must be unique in the Edit menu
    Redo1 = history->createRedoAction(menu, tr("&Redo"));
    Redo1->setObjectName(QStringLiteral("Redo1"));
    Redo1->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    for (QAction *action : {Undo1, Redo1}) {
        action->setShortcutContext(Qt::WindowShortcut);
        menu->addAction(action);
        addAction(action);
    }
    menu->addSeparator();
    //: Edit menu item: copies the level on show to the clipboard
    LevelCopy1 = menu->addAction(tr("Copy level"));
    LevelCopy1->setObjectName(QStringLiteral("LevelCopy1"));
    LevelCopy1->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    //: Edit menu item: pastes a copied level over the level on show
    LevelPaste1 = menu->addAction(tr("Paste level"));
    LevelPaste1->setObjectName(QStringLiteral("LevelPaste1"));
    LevelPaste1->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V));
    for (QAction *action : {LevelCopy1, LevelPaste1}) {
        action->setShortcutContext(Qt::WindowShortcut);
        action->setEnabled(false);
        addAction(action);
    }
    buildCellCommands(menu);
    connect(LevelCopy1, &QAction::triggered, this, &TOvikMain::LevelCopy1Click);
    connect(LevelPaste1, &QAction::triggered, this, &TOvikMain::LevelPaste1Click);
    connect(m_document, &TAdventureDocument::stepReplayed, this, &TOvikMain::replayStep);
    connect(m_document, &TAdventureDocument::recordReplacedWhole, this, &TOvikMain::showOpenedAdventure);
}

bool TOvikMain::eventFilter(QObject *watched, QEvent *event)
{
    // A file dragged onto a text box is for the window to open, never text
    // to insert.
    if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove || event->type() == QEvent::Drop)
        if (qobject_cast<QLineEdit *>(watched)) {
            auto *drop = static_cast<QDropEvent *>(event);
            if (drop->mimeData() && drop->mimeData()->hasUrls()) {
                if (event->type() == QEvent::Drop)
                    dropEvent(drop);
                else if (event->type() == QEvent::DragEnter)
                    dragEnterEvent(static_cast<QDragEnterEvent *>(event));
                else
                    dragMoveEvent(static_cast<QDragMoveEvent *>(event));
                return true;
            }
        }
    // A text box undoes its own typing first; once it has nothing left to
    // undo, the keys reach the adventure's history.
    if (event->type() == QEvent::ShortcutOverride)
        if (auto *edit = qobject_cast<QLineEdit *>(watched)) {
            auto *key = static_cast<QKeyEvent *>(event);
            if ((key->matches(QKeySequence::Undo) && !edit->isUndoAvailable())
                || (key->matches(QKeySequence::Redo) && !edit->isRedoAvailable()))
                return true;
        }
    return QMainWindow::eventFilter(watched, event);
}
