// SPDX-License-Identifier: MIT
// Parts of a level in the real window: the Select tool, moving the selected
// cells, the clipboard, delete, flips and the quarter turn, the keys, and
// the menu items' states.
#include "cellsfixture.h"
#include "support/windowdriver.h"

#include <QAction>
#include <QClipboard>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMimeData>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolButton>
#include <QUndoStack>

// Drives the real main window with mouse, key and action events and checks what a selection of
// grid cells does. Tests open a fresh window through selectWindow(), select with dragSelect() and
// read back the cells as code/variant strings, the selected rectangle and the undo history.
// Expected values rest on the fixture's block at columns 3 to 5, rows 2 and 3: 3/0, 2/5, 1/0 over
// 5/0, 13/0, 7/0, with 4/0 for Clear. Columns and rows run from 1 to 30. The clipboard is shared
// between tests, so those that read it fill it first.
class TestSelection : public QObject {
    Q_OBJECT
private slots:
    void selectingIsViewState();
    void aClickOutsideAndEscLetTheSelectionGo();
    void draggingMovesTheCells();
    void altArrowsMoveInOneStepPerSelection();
    void copyAndPasteThroughTheClipboard();
    // Qt Test calls the _data slot first and then runs the slot of the same name without the
    // suffix once per row. Renaming one of the pair without the other breaks the link.
    void pasteRefusals_data();
    void pasteRefusals();
    void cutAndDelete();
    void flipsAndTheQuarterTurn();
    void aTurnThatDoesNotFitChangesNothing();
    void ctrlCCopiesOnlyFromTheGridWithASelection();
    void itemsAndKeysFollowTheTabAndTheSelection();
    void theP1SourceTravelsWithItsCell();
    void anotherLevelLetsTheSelectionGo();
    void escAndSelectNoneFromTheKeyboard_data();
    void escAndSelectNoneFromTheKeyboard();

private:
    std::unique_ptr<TOvikMain> selectWindow();
    // One temporary directory for the whole run, handed to the fixture by each window opened;
    // QTemporaryDir deletes it with the test object.
    QTemporaryDir m_dir;
};

// The caller owns the window, so it closes at the end of the test and no selection or undo step
// reaches the next one.
std::unique_ptr<TOvikMain> TestSelection::selectWindow() { return blockWindow(m_dir); }

void TestSelection::selectingIsViewState()
{
    auto window = selectWindow();
    QCOMPARE(control<QToolButton>(window, "BtnSelect")->toolTip(), QStringLiteral("Select (S)"));
    // The record bytes and the picture are taken before the selection is made, so that both can be
    // compared with their state after it.
    const QByteArray bytes = recordBytes(window->adventure());
    const QImage picture = control<TGridImage>(window, "GridImage")->picture();
    dragSelect(*window, {8, 4}, {4, 2}); // from bottom right to top left
    // The rectangle is normalised whichever way the drag went: columns 4 to 8 give width 5, rows 2
    // to 4 give height 3.
    QCOMPARE(selected(*window), QRect(4, 2, 5, 3));
    QVERIFY(control<QLabel>(window, "PointerStatus")->text().contains(QStringLiteral("selection 5 x 3, from column 4, row 2")));
    // Equal bytes and an empty history together show that selecting neither edits the level nor
    // adds a step to undo.
    QVERIFY(recordBytes(window->adventure()) == bytes);
    QCOMPARE(history(*window)->count(), 0);
    // Drawn over the picture, never in it.
    QCOMPARE(control<TGridImage>(window, "GridImage")->picture(), picture);
    // grab() renders the widget as it appears on screen, so the selection's drawing shows up here
    // though picture() stays the same.
    QVERIFY(control<TGridImage>(window, "GridImage")->grab().toImage() != picture);
    // Clamped to the grid: a drag past its edge ends at the last cell.
    press(*window, cellCentre(28, 29));
    // The point is at pixel 520 both ways, while 30 cells of 16 pixels end at about 480. The
    // selection then runs from (28, 29) to (30, 30), which is 3 x 2.
    dragTo(*window, QPoint(30 * 16 + 40, 30 * 16 + 40));
    release(*window, QPoint(30 * 16 + 40, 30 * 16 + 40));
    QCOMPARE(selected(*window), QRect(28, 29, 3, 2));
}

void TestSelection::escAndSelectNoneFromTheKeyboard_data()
{
    // Two ways of selecting times two ways of letting go, so a key that works after a drag but not
    // after Ctrl+A shows up as its own failed row.
    QTest::addColumn<QString>("made"); // how the selection was made
    QTest::addColumn<bool>("selectNone"); // Ctrl+Shift+A instead of Esc
    QTest::newRow("dragged, Esc") << "drag" << false;
    QTest::newRow("dragged, Select none") << "drag" << true;
    QTest::newRow("select all, Esc") << "all" << false;
    QTest::newRow("select all, Select none") << "all" << true;
}

void TestSelection::escAndSelectNoneFromTheKeyboard()
{
    QFETCH(QString, made);
    QFETCH(bool, selectNone);
    auto window = selectWindow();
    auto *none = window->findChild<QAction *>(QStringLiteral("SelectNoneCells1"));
    QVERIFY(none);
    QCOMPARE(none->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A));
    // Nothing is selected in a new window, so the item has to start out disabled; the later checks
    // follow it on and off again.
    QVERIFY(!none->isEnabled());
    TGridImage *grid = control<TGridImage>(window, "GridImage");
    if (made == "drag")
        dragSelect(*window, {3, 2}, {5, 3});
    // The grid needs the focus before a key is sent, as the keys' meaning depends on where the
    // focus is.
    grid->setFocus();
    if (made == "all")
        QTest::keyClick(grid, Qt::Key_A, Qt::ControlModifier);
    // Checked before the key under test, otherwise a selection that was not made at all would pass
    // as one that was let go.
    QVERIFY(!selected(*window).isNull());
    QVERIFY(none->isEnabled());
    if (selectNone)
        QTest::keyClick(grid, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
    else
        QTest::keyClick(grid, Qt::Key_Escape);
    QVERIFY(selected(*window).isNull());
    QVERIFY(!none->isEnabled());
    QCOMPARE(history(*window)->count(), 0);
}

void TestSelection::aClickOutsideAndEscLetTheSelectionGo()
{
    auto window = selectWindow();
    dragSelect(*window, {3, 2}, {5, 3});
    QCOMPARE(selected(*window), QRect(3, 2, 3, 2));
    // Cell (20, 20) lies outside columns 3 to 5, rows 2 to 3. Press and release on the same cell
    // make a click, which selects nothing new.
    press(*window, cellCentre(20, 20));
    release(*window, cellCentre(20, 20));
    QVERIFY(selected(*window).isNull());
    dragSelect(*window, {3, 2}, {5, 3});
    // In spite of its name this action also drops a finished selection, and it is enabled while
    // there is one to drop.
    auto *escape = window->findChild<QAction *>(QStringLiteral("CancelDrag"));
    QVERIFY(escape && escape->isEnabled());
    escape->trigger();
    QVERIFY(selected(*window).isNull());
    QVERIFY(!escape->isEnabled());
    QCOMPARE(history(*window)->count(), 0);
}

void TestSelection::draggingMovesTheCells()
{
    auto window = selectWindow();
    const QByteArray opened = recordBytes(window->adventure());
    // Colours sampled at the cell centres before the move. They must differ, or the comparisons of
    // the picture after the move would prove nothing.
    const QRgb solid = centreOf(*window, 3, 2);
    const QRgb clear = centreOf(*window, 20, 20);
    QVERIFY(solid != clear);
    dragSelect(*window, {3, 2}, {5, 3});
    // The press is inside the selection, so the drag moves the cells instead of selecting new
    // ones. It holds the block by its middle column: from (4, 2) to (6, 6) is +2, +4, which takes
    // the corner from (3, 2) to (5, 6).
    press(*window, cellCentre(4, 2));
    dragTo(*window, cellCentre(5, 4));
    dragTo(*window, cellCentre(6, 6));
    release(*window, cellCentre(6, 6));
    // Moved two columns right and four rows down; the cells left are Clear.
    QCOMPARE(row(*window, 6, 5, 7), (QStringList{"3/0", "2/5", "1/0"}));
    QCOMPARE(row(*window, 7, 5, 7), (QStringList{"5/0", "13/0", "7/0"}));
    QCOMPARE(row(*window, 2, 3, 5), (QStringList{"4/0", "4/0", "4/0"}));
    QCOMPARE(row(*window, 3, 3, 4), (QStringList{"4/0", "4/0"}));
    QCOMPARE(selected(*window), QRect(5, 6, 3, 2));
    // The drag passed through an intermediate cell, yet the whole gesture has to be a single step.
    QCOMPARE(history(*window)->count(), 1);
    QCOMPARE(history(*window)->undoText(), QStringLiteral("Move cells in level 1"));
    // The picture follows.
    QCOMPARE(centreOf(*window, 5, 6), solid);
    QCOMPARE(centreOf(*window, 3, 2), clear);
    // Dragged far past the edge, the block stops at it, whole.
    press(*window, cellCentre(5, 6));
    // Unclamped, +25, +24 would put the corner at (30, 30). A block 3 wide and 2 high has its last
    // possible corner at (28, 29), and that is where it stops.
    dragTo(*window, cellCentre(30, 30));
    release(*window, cellCentre(30, 30));
    QCOMPARE(selected(*window), QRect(28, 29, 3, 2));
    QCOMPARE(row(*window, 30, 28, 30), (QStringList{"5/0", "13/0", "7/0"}));
    // Two drags, two steps. Comparing the whole record also catches cells that were overwritten on
    // the way and not put back.
    history(*window)->undo();
    history(*window)->undo();
    QVERIFY(recordBytes(window->adventure()) == opened);
}

void TestSelection::altArrowsMoveInOneStepPerSelection()
{
    auto window = selectWindow();
    dragSelect(*window, {3, 2}, {5, 3});
    control<TGridImage>(window, "GridImage")->setFocus();
    // One column right and one row down take the corner from (3, 2) to (4, 3). Both presses belong
    // to the same selection and so share one step.
    QTest::keyClick(control<TGridImage>(window, "GridImage"), Qt::Key_Right, Qt::AltModifier);
    QTest::keyClick(control<TGridImage>(window, "GridImage"), Qt::Key_Down, Qt::AltModifier);
    QCOMPARE(selected(*window), QRect(4, 3, 3, 2));
    QCOMPARE(row(*window, 3, 4, 6), (QStringList{"3/0", "2/5", "1/0"}));
    QCOMPARE(history(*window)->count(), 1);
    // Another selection, another step.
    window->findChild<QAction *>(QStringLiteral("CancelDrag"))->trigger();
    // The same cells are selected again where they now lie. Letting go in between is what ends the
    // earlier step, so the next key counts as step 2.
    dragSelect(*window, {4, 3}, {6, 4});
    QTest::keyClick(control<TGridImage>(window, "GridImage"), Qt::Key_Left, Qt::AltModifier);
    QCOMPARE(history(*window)->count(), 2);
    QCOMPARE(row(*window, 3, 3, 5), (QStringList{"3/0", "2/5", "1/0"}));
    // Off the grid: nothing changes, and the status bar says why.
    dragSelect(*window, {1, 1}, {2, 2});
    const QByteArray bytes = recordBytes(window->adventure());
    // The selection starts at column 1, so a move left would need column 0. The move is refused as
    // a whole instead of cutting cells off.
    QTest::keyClick(control<TGridImage>(window, "GridImage"), Qt::Key_Left, Qt::AltModifier);
    QVERIFY(recordBytes(window->adventure()) == bytes);
    QCOMPARE(window->statusBar()->currentMessage(), QStringLiteral("The cells cannot move off the grid."));
    // Plain arrows move no cells.
    QTest::keyClick(control<TGridImage>(window, "GridImage"), Qt::Key_Right);
    QVERIFY(recordBytes(window->adventure()) == bytes);
}

void TestSelection::copyAndPasteThroughTheClipboard()
{
    auto window = selectWindow();
    // Takes the right two columns of the block: 2/5, 1/0 over 13/0, 7/0.
    dragSelect(*window, {4, 2}, {5, 3});
    action(window, "CopyCells1")->trigger();
    // The clipboard owns this object and replaces it with the next copy, so it is read here before
    // anything else is put there.
    const QMimeData *data = QApplication::clipboard()->mimeData();
    QVERIFY(data->hasFormat(QStringLiteral("application/x-ovik-cells+json")));
    // The JSON is read from the plain text, which has to be offered beside the application's own
    // format.
    const QJsonObject json = QJsonDocument::fromJson(data->text().toUtf8()).object();
    QCOMPARE(json.value("format").toString(), QStringLiteral("ovik-cells"));
    QCOMPARE(json.value("version").toInt(), 1);
    QCOMPARE(json.value("width").toInt(), 2);
    QCOMPARE(json.value("height").toInt(), 2);
    // The cells are stored as rows of columns, counted from 0 within the block: [0][0] is grid
    // cell (4, 2) and [1][1] is grid cell (5, 3).
    const QJsonArray top = json.value("cells").toArray().at(0).toArray();
    QCOMPARE(top.at(0).toObject().value("code").toInt(), int(ccBreakable));
    QCOMPARE(top.at(0).toObject().value("variant").toInt(), 5);
    QCOMPARE(top.at(1).toObject().value("code").toInt(), int(ccBackground));
    QCOMPARE(json.value("cells").toArray().at(1).toArray().at(1).toObject().value("code").toInt(), int(ccNet));
    QVERIFY(data->hasImage());
    // An image is offered too, 16 pixels per cell plus one: 2 * 16 + 1 = 33 each way.
    QCOMPARE(qvariant_cast<QImage>(data->imageData()).size(), QSize(2 * 16 + 1, 2 * 16 + 1));
    QCOMPARE(history(*window)->count(), 0);

    dragSelect(*window, {20, 21}, {22, 22});
    // The selection is 3 x 2 but the block 2 x 2. It goes to the top left corner at its own size,
    // column 22 stays Clear, and the selection shrinks to what was pasted.
    action(window, "PasteCells1")->trigger();
    QCOMPARE(row(*window, 21, 20, 22), (QStringList{"2/5", "1/0", "4/0"}));
    QCOMPARE(row(*window, 22, 20, 21), (QStringList{"13/0", "7/0"}));
    QCOMPARE(selected(*window), QRect(20, 21, 2, 2));
    QCOMPARE(history(*window)->undoText(), QStringLiteral("Paste cells in level 1"));
    // With no selection the block floats where the last click was; nothing
    // is written until it is placed.
    clickCell(*window, {15, 16});
    QVERIFY(selected(*window).isNull());
    const QByteArray beforeFloating = recordBytes(window->adventure());
    action(window, "PasteCells1")->trigger();
    QCOMPARE(control<TGridImage>(window, "GridImage")->floatingArea(), QRect(15, 16, 2, 2));
    QVERIFY(recordBytes(window->adventure()) == beforeFloating);
    // Return places the floating block. The history reaches 2 here, one step for each paste;
    // floating alone added none.
    QTest::keyClick(control<TGridImage>(window, "GridImage"), Qt::Key_Return);
    QCOMPARE(row(*window, 16, 15, 16), (QStringList{"2/5", "1/0"}));
    QCOMPARE(history(*window)->count(), 2);
    // A drag that starts and ends on one cell is a click, so Select all does not start from the
    // area just pasted.
    dragSelect(*window, {30, 30}, {30, 30});
    action(window, "SelectAllCells1")->trigger();
    press(*window, cellCentre(15, 15)); // inside: no new selection
    release(*window, cellCentre(15, 15));
    QCOMPARE(selected(*window), QRect(1, 1, 30, 30));
}

void TestSelection::pasteRefusals_data()
{
    // The text is what lies on the clipboard; the message is compared as a beginning, so rows may
    // leave out the rest of a longer one.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message"); // empty: pasted
    // Builds a well-formed 1 x 1 block in which only the code and the variant change, so a refusal
    // can come from nothing but these two values.
    const auto block = [](int code, int variant) {
        return QStringLiteral("{\"format\": \"ovik-cells\", \"version\": 1, \"width\": 1, \"height\": 1, "
                              "\"cells\": [[{\"code\": %1, \"variant\": %2}]]}")
            .arg(code)
            .arg(variant);
    };
    // The full stop matters: it keeps this message from matching the longer one that begins with
    // the same words.
    QTest::newRow("plain text") << "hello" << "The clipboard holds no cells.";
    QTest::newRow("a level, not cells") << "{\"format\": \"ovik-level\"}" << "The clipboard holds no cells that can be pasted";
    // The limits of the code: 255 is still pasted, 256 and -1 are not. Narrowed to a byte without
    // a check, they would become 0 and 255 and slip through.
    QTest::newRow("code 255") << block(255, 0) << "";
    QTest::newRow("code 256") << block(256, 0) << "The clipboard holds no cells that can be pasted";
    QTest::newRow("code -1") << block(-1, 0) << "The clipboard holds no cells that can be pasted";
    // Variants have a limit of their own for this code: 18 is the last one taken, 19 the first one
    // refused.
    QTest::newRow("Breakable variant 18") << block(ccBreakable, 18) << "";
    QTest::newRow("Breakable variant 19") << block(ccBreakable, 19) << "The clipboard holds no cells that can be pasted";
}

void TestSelection::pasteRefusals()
{
    QFETCH(QString, text);
    QFETCH(QString, message);
    auto window = selectWindow();
    // With a selection in place a paste writes at once instead of floating, so the outcome can be
    // checked without placing the block.
    dragSelect(*window, {12, 12}, {13, 13});
    putOnClipboard(text);
    const QByteArray bytes = recordBytes(window->adventure());
    action(window, "PasteCells1")->trigger();
    // An accepted paste is one step, and the 2 x 2 selection becomes the 1 x 1 cell that was
    // written. The checks for a refusal below do not apply.
    if (message.isEmpty()) {
        QCOMPARE(history(*window)->count(), 1);
        QCOMPARE(selected(*window), QRect(12, 12, 1, 1));
        return;
    }
    // On failure the text actually shown is printed, which tells a wrong refusal from a missing
    // one.
    QVERIFY2(window->statusBar()->currentMessage().startsWith(message), qPrintable(window->statusBar()->currentMessage()));
    QVERIFY(recordBytes(window->adventure()) == bytes);
    QCOMPARE(history(*window)->count(), 0);
}

void TestSelection::cutAndDelete()
{
    auto window = selectWindow();
    dragSelect(*window, {3, 2}, {4, 2});
    // Cuts two of the row's three cells; 1/0 at column 5 lies outside the selection and has to
    // stay.
    action(window, "CutCells1")->trigger();
    QCOMPARE(row(*window, 2, 3, 5), (QStringList{"4/0", "4/0", "1/0"}));
    QCOMPARE(history(*window)->undoText(), QStringLiteral("Cut cells in level 1"));
    QVERIFY(QApplication::clipboard()->text().contains(QStringLiteral("ovik-cells")));
    dragSelect(*window, {5, 3}, {5, 3}); // a click: no selection
    QVERIFY(!action(window, "DeleteCells1")->isEnabled());
    dragSelect(*window, {3, 3}, {4, 3});
    // Deletes 5/0 and 13/0 and leaves 7/0. The count of 2 below covers the cut and this delete;
    // the click in between added no step.
    action(window, "DeleteCells1")->trigger();
    QCOMPARE(row(*window, 3, 3, 5), (QStringList{"4/0", "4/0", "7/0"}));
    QCOMPARE(history(*window)->count(), 2);
    QCOMPARE(history(*window)->undoText(), QStringLiteral("Delete cells in level 1"));
}

void TestSelection::flipsAndTheQuarterTurn()
{
    auto window = selectWindow();
    const QByteArray opened = recordBytes(window->adventure());
    dragSelect(*window, {3, 2}, {5, 3});
    // A horizontal flip reverses the order within each row, so 3/0, 2/5, 1/0 becomes 1/0, 2/5,
    // 3/0. The variant travels with its code.
    action(window, "FlipHorizontal1")->trigger();
    QCOMPARE(row(*window, 2, 3, 5), (QStringList{"1/0", "2/5", "3/0"}));
    QCOMPARE(row(*window, 3, 3, 5), (QStringList{"7/0", "13/0", "5/0"}));
    // A vertical flip swaps the two rows and keeps the order within them, so the reversed lower
    // row now comes first.
    action(window, "FlipVertical1")->trigger();
    QCOMPARE(row(*window, 2, 3, 5), (QStringList{"7/0", "13/0", "5/0"}));
    QCOMPARE(row(*window, 3, 3, 5), (QStringList{"1/0", "2/5", "3/0"}));
    // A flip undoes itself when repeated, so the record matches the opened one again, yet the four
    // flips remain four separate steps.
    action(window, "FlipVertical1")->trigger();
    action(window, "FlipHorizontal1")->trigger();
    QVERIFY(recordBytes(window->adventure()) == opened);
    QCOMPARE(history(*window)->count(), 4);

    // A quarter turn clockwise: the 3 x 2 block becomes 2 x 3, the left
    // column's bottom cell at the top left.
    action(window, "RotateCells1")->trigger();
    QCOMPARE(selected(*window), QRect(3, 2, 2, 3));
    QCOMPARE(row(*window, 2, 3, 5), (QStringList{"5/0", "3/0", "4/0"}));
    QCOMPARE(row(*window, 3, 3, 5), (QStringList{"13/0", "2/5", "4/0"}));
    QCOMPARE(row(*window, 4, 3, 4), (QStringList{"7/0", "1/0"}));
    QCOMPARE(history(*window)->undoText(), QStringLiteral("Rotate cells in level 1"));
    // Three more turns make a full circle, which must restore both the cells and the 3 x 2 shape.
    for (int turn = 2; turn <= 4; ++turn)
        action(window, "RotateCells1")->trigger();
    QVERIFY(recordBytes(window->adventure()) == opened);
    QCOMPARE(selected(*window), QRect(3, 2, 3, 2));
}

void TestSelection::aTurnThatDoesNotFitChangesNothing()
{
    auto window = selectWindow();
    // 5 wide, 1 high at row 30: turned it would need rows 30 to 34.
    dragSelect(*window, {3, 30}, {7, 30});
    const QByteArray bytes = recordBytes(window->adventure());
    // The turn is refused before anything is written: cells and selection stay as they were, and
    // the status bar gives the reason.
    action(window, "RotateCells1")->trigger();
    QVERIFY(recordBytes(window->adventure()) == bytes);
    QCOMPARE(selected(*window), QRect(3, 30, 5, 1));
    QVERIFY(window->statusBar()->currentMessage().startsWith(QStringLiteral("The turned block does not fit in the grid")));
    // 1 x 2 at row 29 turns into 2 x 1: it fits.
    dragSelect(*window, {29, 29}, {29, 30});
    // The corner stays at (29, 29), so the turned block covers columns 29 and 30, the last one
    // there is.
    action(window, "RotateCells1")->trigger();
    QCOMPARE(selected(*window), QRect(29, 29, 2, 1));
}

void TestSelection::ctrlCCopiesOnlyFromTheGridWithASelection()
{
    auto window = selectWindow();
    // A known text replaces whatever an earlier test left, so finding cells there later can come
    // only from this Ctrl+C.
    putOnClipboard(QStringLiteral("before"));
    dragSelect(*window, {3, 2}, {3, 2});
    control<TGridImage>(window, "GridImage")->setFocus();
    dragSelect(*window, {3, 2}, {4, 2});
    QTest::keyClick(control<TGridImage>(window, "GridImage"), Qt::Key_C, Qt::ControlModifier);
    QVERIFY(QApplication::clipboard()->text().contains(QStringLiteral("ovik-cells")));
    // The pages are still shown, so the key copied and did not also close.
    QVERIFY(!control<QTabWidget>(window, "PageControl")->isHidden());
    // Without a selection Ctrl+C is Close, as always.
    window->findChild<QAction *>(QStringLiteral("CancelDrag"))->trigger();
    // The answer is set up before the key goes out, because the question appears while keyClick is
    // still running.
    DialogAnswerer answers;
    answers.button(2); // unsaved work: No
    QTest::keyClick(control<TGridImage>(window, "GridImage"), Qt::Key_C, Qt::ControlModifier);
    QVERIFY(control<QTabWidget>(window, "PageControl")->isHidden());
}

void TestSelection::itemsAndKeysFollowTheTabAndTheSelection()
{
    auto window = selectWindow();
    // These act on selected cells and have to be disabled without any. Paste can float and Select
    // all makes a selection, so those two are available from the start.
    const QList<QAction *> needSelection = {action(window, "CutCells1"), action(window, "CopyCells1"), action(window, "DeleteCells1"),
                                            action(window, "FlipHorizontal1"), action(window, "FlipVertical1"), action(window, "RotateCells1")};
    for (QAction *action : needSelection)
        QVERIFY2(!action->isEnabled(), qPrintable(action->objectName()));
    QVERIFY(action(window, "PasteCells1")->isEnabled());
    QVERIFY(action(window, "SelectAllCells1")->isEnabled());
    dragSelect(*window, {3, 2}, {5, 3});
    for (QAction *action : needSelection)
        QVERIFY2(action->isEnabled(), qPrintable(action->objectName()));
    // On another tab nothing of the grid's acts.
    control<QTabWidget>(window, "PageControl")->setCurrentIndex(0);
    // The list is evaluated before the loop variable comes into scope, so action(...) here is
    // still the helper function and not the pointer of the same name.
    for (QAction *action : needSelection + QList<QAction *>{action(window, "PasteCells1"), action(window, "SelectAllCells1")})
        QVERIFY2(!action->isEnabled(), qPrintable(action->objectName()));
    // Page 2 holds the grid. The selection has outlived the change of page, since X flips the same
    // cells below.
    control<QTabWidget>(window, "PageControl")->setCurrentIndex(2);
    // X flips; typed into a text box it is a letter.
    control<TGridImage>(window, "GridImage")->setFocus();
    QTest::keyClick(control<TGridImage>(window, "GridImage"), Qt::Key_X);
    QCOMPARE(row(*window, 2, 3, 5), (QStringList{"1/0", "2/5", "3/0"}));
    control<QLineEdit>(window, "EditCopyGrid")->setFocus();
    // The same key with the focus in the text box: the row must stay as it was and the letter must
    // arrive in the text.
    QTest::keyClick(control<QLineEdit>(window, "EditCopyGrid"), Qt::Key_X);
    QCOMPARE(row(*window, 2, 3, 5), (QStringList{"1/0", "2/5", "3/0"}));
    QCOMPARE(control<QLineEdit>(window, "EditCopyGrid")->text(), QStringLiteral("x"));
    // S chooses the tool.
    control<QToolButton>(window, "BtnPencil")->click();
    control<TGridImage>(window, "GridImage")->setFocus();
    QTest::keyClick(control<TGridImage>(window, "GridImage"), Qt::Key_S);
    QVERIFY(control<QToolButton>(window, "BtnSelect")->isChecked());
}

void TestSelection::theP1SourceTravelsWithItsCell()
{
    auto window = selectWindow();
    // The source is at (10, 10), the right one of the two cells. Held at (9, 10) and dropped at
    // (12, 14), the block moves by +3, +4 and the source ends at (13, 14).
    dragSelect(*window, {9, 10}, {10, 10});
    press(*window, cellCentre(9, 10));
    dragTo(*window, cellCentre(12, 14));
    release(*window, cellCentre(12, 14));
    const TLevel &level = window->currentLevelRecord();
    // The level records the source twice, as a position in P1Source and as a code in the cell; a
    // move has to update both.
    QCOMPARE(int(level.P1Source.Col), 13);
    QCOMPARE(int(level.P1Source.Row), 14);
    QCOMPARE(int(cellAt(level, 13, 14).Code), int(ccP1Source));
    QCOMPARE(int(cellAt(level, 10, 10).Code), int(ccClear));
    // Deleting it takes the marker away, as the pencil does.
    action(window, "DeleteCells1")->trigger();
    // Columns count from 1, so 0 stands for no source. The moved cells were still selected, which
    // is why Delete reached the marker.
    QCOMPARE(int(level.P1Source.Col), 0);
}

void TestSelection::anotherLevelLetsTheSelectionGo()
{
    auto window = selectWindow();
    dragSelect(*window, {3, 2}, {5, 3});
    // Levels are counted from 0 here, so this is the second one. The rectangle belongs to the
    // level it was made in and must not apply to another level's cells.
    pickLevel(*window, 1);
    QVERIFY(selected(*window).isNull());
    QVERIFY(!action(window, "CutCells1")->isEnabled());
}

// Supplies main() with an application object and runs the slots. The include below is needed
// because a class with Q_OBJECT is declared in a .cpp file.
QTEST_MAIN(TestSelection)
#include "tst_selection.moc"
