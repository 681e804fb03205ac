// SPDX-License-Identifier: MIT
// Edit > cells: what a selection on the grid can do, as menu items and keys.
// They work while the grid's tab is shown; those that need a selection wait
// for one.
#include "ovikmain.h"

#include "cellselection.h"
#include "editorsession.h"
#include "findreplacecontroller.h"
#include "levelscontroller.h"
#include "pages/gridpage.h"

#include <QAction>
#include <QMenu>
#include <QStatusBar>
#include <QTabWidget>

void TOvikMain::buildCellCommands(QMenu *menu)
{
    menu->addSeparator();
    const auto addItem = [this, menu](QAction *&action, const char *name, const QString &caption,
                                      const QKeySequence &shortcut, void (TCellSelection::*command)()) {
        action = menu->addAction(caption);
        action->setObjectName(QLatin1String(name));
        action->setShortcut(shortcut);
        action->setShortcutContext(Qt::WindowShortcut);
        action->setEnabled(false);
        addAction(action);
        connect(action, &QAction::triggered, this, [this, command] {
            if (TCellSelection *selection = cellSelection())
                (selection->*command)();
        });
    };
    //: Edit menu item; its &-letter must be unique in the Edit menu
    addItem(CutCells1, "CutCells1", tr("Cu&t cells"), QKeySequence(Qt::CTRL | Qt::Key_X), &TCellSelection::cut);
    // Its Ctrl+C is given to it while a selection shows (enableCellCommands).
    //: Edit menu item; its &-letter must be unique in the Edit menu
    addItem(CopyCells1, "CopyCells1", tr("&Copy cells"), QKeySequence(), &TCellSelection::copy);
    //: Edit menu item; its &-letter must be unique in the Edit menu
    addItem(PasteCells1, "PasteCells1", tr("&Paste cells"), QKeySequence(Qt::CTRL | Qt::Key_V), &TCellSelection::paste);
    //: Edit menu item; its &-letter must be unique in the Edit menu
    addItem(DeleteCells1, "DeleteCells1", tr("&Delete cells"), QKeySequence(Qt::Key_Delete), &TCellSelection::deleteCells);
    //: Edit menu item; its &-letter must be unique in the Edit menu
    addItem(SelectAllCells1, "SelectAllCells1", tr("Select a&ll cells"), QKeySequence(Qt::CTRL | Qt::Key_A),
            &TCellSelection::selectAll);
    // Esc does it too on the grid; this reaches it from anywhere, and shows the key.
    //: Edit menu item: no cells selected any more; its &-letter must be unique in the Edit menu
    addItem(SelectNoneCells1, "SelectNoneCells1", tr("Select &none"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A),
            &TCellSelection::clear);
    //: Edit menu item; its &-letter must be unique in the Edit menu
    addItem(FlipHorizontal1, "FlipHorizontal1", tr("Flip &horizontally"), QKeySequence(Qt::Key_X),
            &TCellSelection::flipHorizontally);
    //: Edit menu item; its &-letter must be unique in the Edit menu
    addItem(FlipVertical1, "FlipVertical1", tr("Flip &vertically"), QKeySequence(Qt::Key_Y),
            &TCellSelection::flipVertically);
    //: Edit menu item; its &-letter must be unique in the Edit menu
    addItem(RotateCells1, "RotateCells1", tr("R&otate clockwise"), QKeySequence(Qt::Key_Z), &TCellSelection::rotate);
    menu->addSeparator();
    //: Edit menu item; its &-letter must be unique in the Edit menu
    FindReplaceCells1 = menu->addAction(tr("&Find and replace cells..."));
    FindReplaceCells1->setObjectName(QStringLiteral("FindReplaceCells1"));
    FindReplaceCells1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
    FindReplaceCells1->setShortcutContext(Qt::WindowShortcut);
    FindReplaceCells1->setEnabled(false);
    addAction(FindReplaceCells1);
    connect(FindReplaceCells1, &QAction::triggered, this, &TOvikMain::FindReplaceCells1Click);
}

void TOvikMain::FindReplaceCells1Click()
{
    if (!m_editorSession->isOpen())
        return;
    if (!m_findReplace)
        m_findReplace = new TFindReplaceController(*m_editorSession, m_document, *m_gridPage, *m_levels, *this,
                                                   {Undo1, Redo1});
    m_findReplace->open();
}

TCellSelection *TOvikMain::cellSelection() const
{
    return m_gridPage && m_gridPage->Tools ? m_gridPage->Tools->selection() : nullptr;
}

void TOvikMain::enableCellCommands()
{
    TCellSelection *selection = cellSelection();
    const bool onGrid = selection && m_editorSession->isOpen() && m_editorSession->partOnShow() == TEditorPart::Grid;
    const bool selected = onGrid && selection->hasArea();
    // Across levels, whichever tab is on show.
    FindReplaceCells1->setEnabled(m_editorSession->isOpen());
    for (QAction *action : {PasteCells1, SelectAllCells1})
        action->setEnabled(onGrid);
    for (QAction *action : {CutCells1, CopyCells1, DeleteCells1, FlipHorizontal1, FlipVertical1, RotateCells1})
        action->setEnabled(selected);
    SelectNoneCells1->setEnabled(onGrid && (selection->hasArea() || selection->floating()));
    // A selection on show makes Ctrl+C copy it wherever the focus is (a text
    // box takes the key for its own text first); without one Ctrl+C closes.
    const QKeySequence copyKey(Qt::CTRL | Qt::Key_C);
    const QKeySequence closeKey(Qt::CTRL | Qt::Key_W);
    CopyCells1->setShortcut(selected ? copyKey : QKeySequence());
    Close1->setShortcuts(selected ? QList<QKeySequence>{closeKey} : QList<QKeySequence>{copyKey, closeKey});
}

void TOvikMain::connectCellCommands()
{
    TToolController *tools = m_gridPage->Tools;
    connect(tools, &TToolController::selectionChanged, this, &TOvikMain::enableCellCommands);
    // A new selection's words are not to wait behind an older message.
    connect(tools, &TToolController::selectionChanged, statusBar(), &QStatusBar::clearMessage);
    connect(tools, &TToolController::message, this, [this](const QString &text) { statusBar()->showMessage(text, 6000); });
    connect(PageControl, &QTabWidget::currentChanged, this, &TOvikMain::enableCellCommands);
}
