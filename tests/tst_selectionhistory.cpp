// SPDX-License-Identifier: MIT
// The selection through the edit history and the status line: undo and redo
// select again what a step found and left, Alt+arrows merge into one step
// but never with a drag, a click moves the cell cursor, and the status line
// tells cuts and selections only while the grid is shown.
#include "cellsfixture.h"
#include "support/windowdriver.h"

#include <QAction>
#include <QLabel>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolButton>

// Checks what the edit history remembers of a selection and what the status line tells about it.
// The tests open the fixture's window, make edits with the mouse, keys or menu actions, then step
// through the history and compare the selected rectangle, the cells, the level and the page. An
// edit carries two rectangles, the one selected before it and the one it left; undo brings back
// the first and redo the second. The remaining tests follow the cell cursor after a click and the
// status line's words as pages change.
class TestSelectionHistory : public QObject {
    Q_OBJECT
private slots:
    void undoAndRedoSelectAgain_data();
    void undoAndRedoSelectAgain();
    void altArrowsMergeButNeverWithADrag();
    void aClickMovesTheCellCursor_data();
    void aClickMovesTheCellCursor();
    void theStatusLineTellsCutsAndSelections();
    void noGridWordsOnOtherTabs();

private:
    // Shared by the windows of all tests here, which are opened one after another.
    QTemporaryDir m_dir;
};

namespace {

// Triggers the action directly instead of sending the Esc key, so it does not depend on which
// widget has the focus.
void escape(TOvikMain &w) { w.findChild<QAction *>(QStringLiteral("CancelDrag"))->trigger(); }

} // namespace

void TestSelectionHistory::undoAndRedoSelectAgain_data()
{
    // The step picks the branch to run, before is what undo must select, after is what the step
    // and its redo must select.
    QTest::addColumn<QString>("step");
    QTest::addColumn<QRect>("before");
    QTest::addColumn<QRect>("after");
    QTest::addColumn<QString>("name");
    // The block is at columns 3..5, rows 2..3.
    QTest::newRow("move by drag") << "drag" << QRect(3, 2, 3, 2) << QRect(5, 6, 3, 2) << "Move cells in level 1";
    // One column right and one row down: (3, 2) becomes (4, 3).
    QTest::newRow("Alt+arrows") << "keys" << QRect(3, 2, 3, 2) << QRect(4, 3, 3, 2) << "Move cells in level 1";
    QTest::newRow("rotate") << "rotate" << QRect(3, 2, 3, 2) << QRect(3, 2, 2, 3) << "Rotate cells in level 1";
    QTest::newRow("flip") << "flip" << QRect(3, 2, 3, 2) << QRect(3, 2, 3, 2) << "Flip vertically in level 1";
    // The two rectangles differ in size: the target was 2 x 2, the pasted block is 3 x 2 and sets
    // the new selection.
    QTest::newRow("paste into a selection") << "paste" << QRect(20, 20, 2, 2) << QRect(20, 20, 3, 2) << "Paste cells in level 1";
    // A floating paste starts with nothing selected, so undo has to come back to an empty
    // rectangle.
    QTest::newRow("paste floating") << "float" << QRect() << QRect(12, 14, 3, 2) << "Paste cells in level 1";
    // Cut and delete empty the cells but keep them selected, hence the same rectangle twice.
    QTest::newRow("cut") << "cut" << QRect(3, 2, 3, 2) << QRect(3, 2, 3, 2) << "Cut cells in level 1";
    QTest::newRow("delete") << "delete" << QRect(3, 2, 3, 2) << QRect(3, 2, 3, 2) << "Delete cells in level 1";
}

void TestSelectionHistory::undoAndRedoSelectAgain()
{
    QFETCH(QString, step);
    QFETCH(QRect, before);
    QFETCH(QRect, after);
    QFETCH(QString, name);
    auto window = blockWindow(m_dir);
    TGridImage *grid = control<TGridImage>(window, "GridImage");
    grid->setFocus();
    dragSelect(*window, {3, 2}, {5, 3});
    if (step == QLatin1String("drag")) {
        // Held at (4, 2) and dropped at (6, 6), the block moves by +2, +4, so its corner goes from
        // (3, 2) to (5, 6).
        press(*window, cellCentre(4, 2));
        dragTo(*window, cellCentre(5, 4));
        dragTo(*window, cellCentre(6, 6));
        release(*window, cellCentre(6, 6));
    } else if (step == QLatin1String("keys")) {
        QTest::keyClick(grid, Qt::Key_Right, Qt::AltModifier);
        QTest::keyClick(grid, Qt::Key_Down, Qt::AltModifier);
    } else if (step == QLatin1String("rotate")) {
        QTest::keyClick(grid, Qt::Key_Z);
    } else if (step == QLatin1String("flip")) {
        QTest::keyClick(grid, Qt::Key_Y);
    } else if (step == QLatin1String("paste")) {
        action(window, "CopyCells1")->trigger();
        // The second selection replaces the one copied from, and so it is the one the paste step
        // remembers as before.
        dragSelect(*window, {20, 20}, {21, 21});
        QTest::keyClick(grid, Qt::Key_V, Qt::ControlModifier);
    } else if (step == QLatin1String("float")) {
        action(window, "CopyCells1")->trigger();
        // Without this the paste would go straight into the selection. With it gone, the block
        // floats at the cursor cell set next and is written on Return.
        escape(*window);
        grid->setCursorCell({12, 14});
        QTest::keyClick(grid, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(grid, Qt::Key_Return);
    } else if (step == QLatin1String("cut")) {
        action(window, "CutCells1")->trigger();
    } else {
        QTest::keyClick(grid, Qt::Key_Delete);
    }
    // Exactly one step, also for the two Alt+arrow presses, which merge, and for the pastes, whose
    // copy is not recorded.
    QCOMPARE(history(*window)->count(), 1);
    QCOMPARE(history(*window)->undoText(), name);
    QCOMPARE(selected(*window), after);
    const QByteArray done = recordBytes(window->adventure());

    // Undone from another level and another selection: the step's level
    // comes back with what it had selected.
    dragSelect(*window, {25, 25}, {26, 27});
    pickLevel(*window, 1);
    control<QTabWidget>(window, "PageControl")->setCurrentIndex(0);
    QVERIFY(selected(*window).isNull());
    history(*window)->undo();
    // Index 0 is the level that the step's text calls level 1.
    QCOMPARE(window->currentLevel(), quint8(0));
    QCOMPARE(control<QTabWidget>(window, "PageControl")->currentIndex(), 2);
    QCOMPARE(selected(*window), before);
    escape(*window);
    // Redo likewise starts from an unrelated selection, which it has to replace with the step's
    // own.
    dragSelect(*window, {25, 25}, {26, 27});
    history(*window)->redo();
    QCOMPARE(selected(*window), after);
    QVERIFY(recordBytes(window->adventure()) == done);
    // A second undo shows that the redo has not overwritten the rectangle remembered as before.
    history(*window)->undo();
    QCOMPARE(selected(*window), before);
}

void TestSelectionHistory::altArrowsMergeButNeverWithADrag()
{
    auto window = blockWindow(m_dir);
    TGridImage *grid = control<TGridImage>(window, "GridImage");
    grid->setFocus();
    dragSelect(*window, {3, 2}, {5, 3});
    // Takes two cells, not a distance. The first must lie inside the selection, otherwise the
    // press would start a new selection instead of a move.
    const auto dragBy = [&](QPoint from, QPoint to) {
        press(*window, cellCentre(from.x(), from.y()));
        dragTo(*window, cellCentre(to.x(), to.y()));
        release(*window, cellCentre(to.x(), to.y()));
    };
    // Two presses, one step: the corner goes from column 3 to column 5.
    QTest::keyClick(grid, Qt::Key_Right, Qt::AltModifier);
    QTest::keyClick(grid, Qt::Key_Right, Qt::AltModifier);
    QCOMPARE(history(*window)->count(), 1);
    QCOMPARE(selected(*window), QRect(5, 2, 3, 2));
    // The drag follows the keys on the same selection and still gets a step of its own.
    dragBy({5, 2}, {5, 5}); // three rows down
    QCOMPARE(history(*window)->count(), 2);
    QCOMPARE(selected(*window), QRect(5, 5, 3, 2));
    // Keys after a drag open a third step instead of joining the first one: left and up take (5,
    // 5) to (4, 4).
    QTest::keyClick(grid, Qt::Key_Left, Qt::AltModifier);
    QTest::keyClick(grid, Qt::Key_Up, Qt::AltModifier);
    QCOMPARE(history(*window)->count(), 3);
    QCOMPARE(selected(*window), QRect(4, 4, 3, 2));
    // Each undo takes back one of the three, the selection with it.
    history(*window)->undo();
    QCOMPARE(selected(*window), QRect(5, 5, 3, 2));
    history(*window)->undo();
    QCOMPARE(selected(*window), QRect(5, 2, 3, 2));
    QCOMPARE(row(*window, 2, 5, 7), (QStringList{"3/0", "2/5", "1/0"}));
    history(*window)->undo();
    QCOMPARE(selected(*window), QRect(3, 2, 3, 2));
    QCOMPARE(row(*window, 2, 3, 5), (QStringList{"3/0", "2/5", "1/0"}));
}

void TestSelectionHistory::aClickMovesTheCellCursor_data()
{
    QTest::addColumn<QString>("tool");
    // Kept as a plain int in the table and turned back into a mouse button at the click.
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("cellAfter"); // the clicked cell (12, 14)
    QTest::addColumn<QString>("spaceAfter"); // the cell right of it after Space
    // Item 0, Solid, is chosen; the cells round (12, 14) are Clear.
    QTest::newRow("pencil draws") << "pencil" << int(Qt::LeftButton) << "3/0" << "3/0";
    QTest::newRow("brush draws") << "brush" << int(Qt::LeftButton) << "3/0" << "3/0";
    QTest::newRow("select draws nothing") << "select" << int(Qt::LeftButton) << "4/0" << "4/0";
    // Picks Clear: the pencil then draws Clear over Clear.
    QTest::newRow("a right click picks, draws nothing") << "pencil" << int(Qt::RightButton) << "4/0" << "4/0";
}

void TestSelectionHistory::aClickMovesTheCellCursor()
{
    QFETCH(QString, tool);
    QFETCH(int, button);
    QFETCH(QString, cellAfter);
    QFETCH(QString, spaceAfter);
    auto window = blockWindow(m_dir);
    // The select row has no branch, as it uses the tool the fixture's window opens with.
    if (tool == QLatin1String("pencil"))
        control<QToolButton>(window, "BtnPencil")->click();
    else if (tool == QLatin1String("brush"))
        control<QToolButton>(window, "BtnBrush")->click();
    selectItem(*window, 0);
    // The cursor starts at (1, 1), far from the clicked cell, so the click must really have moved
    // it.
    QCOMPARE(control<TGridImage>(window, "GridImage")->cursorCell(), QPoint(1, 1));
    clickCell(*window, {12, 14}, Qt::MouseButton(button));
    QCOMPARE(control<TGridImage>(window, "GridImage")->cursorCell(), QPoint(12, 14));
    QCOMPARE(row(*window, 14, 12, 12), QStringList{cellAfter});
    // The keys go on from there: Space uses the tool at the cursor's new place.
    control<TGridImage>(window, "GridImage")->setFocus();
    // One step right of the clicked cell. Had the cursor stayed at (1, 1), this would lead to (2,
    // 1).
    QTest::keyClick(control<TGridImage>(window, "GridImage"), Qt::Key_Right);
    QCOMPARE(control<TGridImage>(window, "GridImage")->cursorCell(), QPoint(13, 14));
    QTest::keyClick(control<TGridImage>(window, "GridImage"), Qt::Key_Space);
    QCOMPARE(row(*window, 14, 13, 13), QStringList{spaceAfter});
}

void TestSelectionHistory::theStatusLineTellsCutsAndSelections()
{
    auto window = blockWindow(m_dir);
    TGridImage *grid = control<TGridImage>(window, "GridImage");
    grid->setFocus();
    // Columns 3 to 5 and rows 2 to 6 make the 3 x 5 of the messages.
    dragSelect(*window, {3, 2}, {5, 6});
    action(window, "CutCells1")->trigger();
    QCOMPARE(window->statusBar()->currentMessage(), QStringLiteral("Cut 3 x 5 cells."));
    // Copy still works because the cut left its cells selected; its message replaces that of the
    // cut.
    action(window, "CopyCells1")->trigger();
    QCOMPARE(window->statusBar()->currentMessage(), QStringLiteral("Copied 3 x 5 cells."));
    // Ctrl+A: the new selection is told at once, no older message over it.
    QTest::keyClick(grid, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(selected(*window), QRect(1, 1, 30, 30));
    // A temporary message hides the status bar's ordinary widgets, so it has to be cleared before
    // the label with the selection can be seen.
    QCOMPARE(window->statusBar()->currentMessage(), QString());
    QVERIFY2(control<QLabel>(window, "PointerStatus")->isVisible(), "hidden behind a message");
    QVERIFY2(control<QLabel>(window, "PointerStatus")->text().contains(QStringLiteral("selection 30 x 30, from column 1, row 1")),
             qPrintable(control<QLabel>(window, "PointerStatus")->text()));
}

void TestSelectionHistory::noGridWordsOnOtherTabs()
{
    auto window = blockWindow(m_dir);
    dragSelect(*window, {3, 2}, {5, 3});
    QVERIFY(control<QLabel>(window, "PointerStatus")->text().contains(QStringLiteral("selection 3 x 2, from column 3, row 2")));
    // The pointer's own cell is told too: the drag ended at column 5, row 3.
    QVERIFY(control<QLabel>(window, "PointerStatus")->text().contains(QStringLiteral("column 5, row 3")));
    // Page 2 is left out because it is the grid's own.
    for (int tab : {0, 1, 3, 4}) {
        control<QTabWidget>(window, "PageControl")->setCurrentIndex(tab);
        QVERIFY2(control<QLabel>(window, "PointerStatus")->text().isEmpty(), qPrintable(control<QLabel>(window, "PointerStatus")->text()));
    }
    // A selection that goes while another tab is shown says nothing either.
    control<QTabWidget>(window, "PageControl")->setCurrentIndex(1);
    // Changing the level drops the selection while page 1 is shown. That change must not write to
    // the label either.
    pickLevel(*window, 1);
    QVERIFY2(control<QLabel>(window, "PointerStatus")->text().isEmpty(), qPrintable(control<QLabel>(window, "PointerStatus")->text()));
    pickLevel(*window, 0);
    control<QTabWidget>(window, "PageControl")->setCurrentIndex(2);
    dragSelect(*window, {3, 2}, {5, 3});
    // Leaving the page and coming back must bring the words back without a mouse move, since the
    // selection itself was kept.
    control<QTabWidget>(window, "PageControl")->setCurrentIndex(0);
    control<QTabWidget>(window, "PageControl")->setCurrentIndex(2);
    QVERIFY(control<QLabel>(window, "PointerStatus")->text().contains(QStringLiteral("selection 3 x 2, from column 3, row 2")));
}

QTEST_MAIN(TestSelectionHistory)
#include "tst_selectionhistory.moc"
