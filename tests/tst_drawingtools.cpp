// SPDX-License-Identifier: MIT
// Line, rectangle, fill and the picker: the shapes as plain functions, then
// the tools driven with the mouse in the real window.
#include "cellcodes.h"
#include "gridmouse.h"
#include "gridshapes.h"
#include "windowfixture.h"
#include "support/windowdriver.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QUndoStack>

using Cells = QList<QPoint>;
// Lets a list of cells travel in a QVariant, which is how addColumn<Cells> and QFETCH hand the
// expected cells from a _data slot to its test.
Q_DECLARE_METATYPE(Cells)

class TestDrawingTools : public QObject {
    Q_OBJECT
private slots:
    // QtTest pairs slots by name: it calls the _data slot once to build the table, then the slot
    // without the suffix once per row, so the two names must be changed together.
    void lines_data();
    void lines();
    void rectangles_data();
    void rectangles();
    void fillRegions_data();
    void fillRegions();
    void itemForEveryCode_data();
    void itemForEveryCode();

    // The tests from here on open a window of their own, one per test or per data row, so an undo
    // count of 1 or 2 counts only the strokes of that test.
    void lineThroughTheWindow();
    void linePreviewRepaintsOnlyItsCells();
    void lineEndsOutsideTheGridAreClamped();
    void rectangleOutlineAndFilled();
    void escCancelsADrag();
    void fillThroughTheWindow();
    void fillWithTheCodeAlreadyThereDoesNothing();
    void p1SourceActsAsThePencil_data();
    void p1SourceActsAsThePencil();
    void pickerSelectsTheItem_data();
    void pickerSelectsTheItem();
    void toolButtonsAndKeys();
    void footprintAndStatusLine();
    void newButtonsCoverNothing();

private:
    // Declared outside the slots section, so QtTest does not take it for a test.
    std::unique_ptr<TOvikMain> gridWindow();
    // Lives as long as the test object and is deleted with it; every gridWindow() call writes
    // room.zdv into it again.
    QTemporaryDir m_dir;
};

namespace {

// Orders by column, then by row, and works on its own copy. The expected lists compared with its
// result must be written in the same order, for example (2, 2), (2, 3), (2, 4), (3, 2).
Cells sorted(Cells cells)
{
    std::sort(cells.begin(), cells.end(), [](QPoint a, QPoint b) { return a.x() != b.x() ? a.x() < b.x() : a.y() < b.y(); });
    return cells;
}

// The modifiers have no default value, so a release without them still resolves to the other
// overload. The held buttons are given as none because Qt reports the state after the button went
// up.
void release(TOvikMain &w, QPoint pos, Qt::KeyboardModifiers modifiers)
{
    sendMouse(control<TGridImage>(w, "GridImage"), QEvent::MouseButtonRelease, pos, Qt::LeftButton, Qt::NoButton, modifiers);
}

// A level whose left half holds a walled room: Solid walls around columns 2..6,
// rows 2..6, and one Breakable cell touching the room only at a corner.
// A 7 x 7 Solid wall round Clear cells; two Breakable cells, (8, 8) and
// (9, 9), that touch only at a corner, as (7, 7) and (8, 8) do.
std::unique_ptr<TAdventure> roomAdventure()
{
    // The counts in fillRegions_data and the cells checked in fillThroughTheWindow rest on this
    // layout; moving a wall or a Breakable cell changes both.
    auto adventure = validAdventure(2);
    TLevel &level = levelAt(*adventure, 1);
    // One pass draws all four sides: row 1, row 7, column 1 and column 7. The corners are written
    // twice with the same code, which leaves 24 different wall cells.
    for (int i = 1; i <= 7; ++i) {
        cellAt(level, i, 1).Code = ccSolid;
        cellAt(level, i, 7).Code = ccSolid;
        cellAt(level, 1, i).Code = ccSolid;
        cellAt(level, 7, i).Code = ccSolid;
    }
    cellAt(level, 8, 8).Code = ccBreakable;
    cellAt(level, 9, 9).Code = ccBreakable;
    return adventure;
}

} // namespace

// The rows cover one cell, the eight directions, a shallow and a steep slope and the longest
// diagonal. A line drawn backwards is expected to list its cells backwards too.
void TestDrawingTools::lines_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<Cells>("cells"); // in drawing order
    QTest::newRow("single cell") << QPoint(5, 5) << QPoint(5, 5) << Cells{{5, 5}};
    QTest::newRow("east") << QPoint(2, 3) << QPoint(5, 3) << Cells{{2, 3}, {3, 3}, {4, 3}, {5, 3}};
    QTest::newRow("west") << QPoint(5, 3) << QPoint(2, 3) << Cells{{5, 3}, {4, 3}, {3, 3}, {2, 3}};
    QTest::newRow("south") << QPoint(4, 1) << QPoint(4, 3) << Cells{{4, 1}, {4, 2}, {4, 3}};
    QTest::newRow("north") << QPoint(4, 3) << QPoint(4, 1) << Cells{{4, 3}, {4, 2}, {4, 1}};
    QTest::newRow("south-east") << QPoint(1, 1) << QPoint(3, 3) << Cells{{1, 1}, {2, 2}, {3, 3}};
    QTest::newRow("north-west") << QPoint(3, 3) << QPoint(1, 1) << Cells{{3, 3}, {2, 2}, {1, 1}};
    QTest::newRow("north-east") << QPoint(1, 3) << QPoint(3, 1) << Cells{{1, 3}, {2, 2}, {3, 1}};
    QTest::newRow("south-west") << QPoint(3, 1) << QPoint(1, 3) << Cells{{3, 1}, {2, 2}, {1, 3}};
    // Here the column moves 6 and the row 2, so each column gets one cell and the row is rounded:
    // 1, 1.33, 1.67, 2, 2.33, 2.67, 3 gives rows 1, 1, 2, 2, 2, 3, 3.
    QTest::newRow("shallow") << QPoint(1, 1) << QPoint(7, 3)
                             << Cells{{1, 1}, {2, 1}, {3, 2}, {4, 2}, {5, 2}, {6, 3}, {7, 3}};
    // The same slope with columns and rows exchanged: now each row gets one cell, so the line has
    // 7 cells and no gaps although it spans only 3 columns.
    QTest::newRow("steep") << QPoint(1, 1) << QPoint(3, 7)
                           << Cells{{1, 1}, {1, 2}, {2, 3}, {2, 4}, {2, 5}, {3, 6}, {3, 7}};
    // Corner to corner, 30 cells from (30, 1) to (1, 30). The lambda is called on the spot to
    // build the list.
    QTest::newRow("whole diagonal") << QPoint(30, 1) << QPoint(1, 30) << [] {
        Cells cells;
        for (int i = 0; i < 30; ++i)
            cells.append({30 - i, 1 + i});
        return cells;
    }();
}

void TestDrawingTools::lines()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(Cells, cells);
    // Compared without sorting, so the drawing order is part of what is tested: the first cell
    // must be from and the last must be to.
    QCOMPARE(Cells(lineCells(from, to)), cells);
}

void TestDrawingTools::rectangles_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<bool>("filled");
    QTest::addColumn<Cells>("cells");
    // The ring of a 3 x 3 square, 8 cells without the centre (3, 3). The four outline rows start
    // from each corner in turn and must all give this same list.
    const Cells outline{{2, 2}, {2, 3}, {2, 4}, {3, 2}, {3, 4}, {4, 2}, {4, 3}, {4, 4}};
    QTest::newRow("outline from top left") << QPoint(2, 2) << QPoint(4, 4) << false << outline;
    QTest::newRow("outline from bottom right") << QPoint(4, 4) << QPoint(2, 2) << false << outline;
    QTest::newRow("outline from top right") << QPoint(4, 2) << QPoint(2, 4) << false << outline;
    QTest::newRow("outline from bottom left") << QPoint(2, 4) << QPoint(4, 2) << false << outline;
    QTest::newRow("filled") << QPoint(4, 4) << QPoint(2, 2) << true
                            << Cells{{2, 2}, {2, 3}, {2, 4}, {3, 2}, {3, 3}, {3, 4}, {4, 2}, {4, 3}, {4, 4}};
    // A rectangle one cell high or wide has no inside, so the outline and the filled form are the
    // same cells and no cell may be listed twice.
    QTest::newRow("one row") << QPoint(5, 9) << QPoint(2, 9) << false << Cells{{2, 9}, {3, 9}, {4, 9}, {5, 9}};
    QTest::newRow("one column, filled") << QPoint(7, 3) << QPoint(7, 1) << true << Cells{{7, 1}, {7, 2}, {7, 3}};
    QTest::newRow("one cell") << QPoint(7, 3) << QPoint(7, 3) << false << Cells{{7, 3}};
}

void TestDrawingTools::rectangles()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(bool, filled);
    QFETCH(Cells, cells);
    // Sorted first, so only the set of cells counts here and not the order in which they are
    // produced; a cell listed twice would still fail.
    QCOMPARE(sorted(rectangleCells(from, to, filled)), cells);
}

void TestDrawingTools::fillRegions_data()
{
    QTest::addColumn<QPoint>("start");
    QTest::addColumn<int>("count");
    QTest::addColumn<Cells>("samples"); // cells that must be in the region
    QTest::addColumn<Cells>("outside"); // cells that must not
    // The inside is columns and rows 2 to 6, 5 x 5 = 25 cells. The wall is the remaining 49 - 25 =
    // 24 cells of the 7 x 7 square.
    QTest::newRow("inside the room") << QPoint(4, 4) << 25 << Cells{{2, 2}, {6, 6}} << Cells{{1, 1}, {8, 8}, {9, 9}};
    QTest::newRow("the wall") << QPoint(1, 1) << 24 << Cells{{7, 7}, {1, 7}} << Cells{{2, 2}, {8, 8}};
    // All 900 cells less the 49 of the walled square and the 2 Breakable ones leave 849. The
    // samples (8, 1) and (1, 8) lie just past the wall, so the region must reach round it on both
    // sides.
    QTest::newRow("outside the room") << QPoint(20, 20) << 900 - 49 - 2 << Cells{{8, 1}, {1, 8}, {30, 30}, {9, 8}}
                                      << Cells{{8, 8}, {9, 9}, {4, 4}};
    // Regions grow through shared sides only. Cells (8, 8) and (9, 9) hold the same code but meet
    // at a corner, so each is a region of 1.
    QTest::newRow("one cell touching only at a corner") << QPoint(8, 8) << 1 << Cells{{8, 8}}
                                                        << Cells{{7, 7}, {9, 9}};
    QTest::newRow("the same code at a corner is another region") << QPoint(9, 9) << 1 << Cells{{9, 9}}
                                                                  << Cells{{8, 8}, {10, 10}};
    // Column 31 is one past the last column; a start outside the grid gives an empty region.
    QTest::newRow("outside the grid") << QPoint(31, 5) << 0 << Cells{} << Cells{};
}

void TestDrawingTools::fillRegions()
{
    QFETCH(QPoint, start);
    QFETCH(int, count);
    QFETCH(Cells, samples);
    QFETCH(Cells, outside);
    auto adventure = roomAdventure();
    // Variants do not split a Breakable region.
    TLevel &level = levelAt(*adventure, 1);
    const GridCells region = fillRegion(level, start);
    // The exact size catches cells the two lists below do not name; the lists then show that it is
    // the right region and not another of the same size.
    QCOMPARE(int(region.size()), count);
    for (const QPoint &cell : samples)
        QVERIFY2(region.contains(cell), qPrintable(QStringLiteral("(%1, %2) in").arg(cell.x()).arg(cell.y())));
    for (const QPoint &cell : outside)
        QVERIFY2(!region.contains(cell), qPrintable(QStringLiteral("(%1, %2) out").arg(cell.x()).arg(cell.y())));
}

void TestDrawingTools::itemForEveryCode_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("item");
    // Indexed by cell code, with -1 for a code that has no entry in the item list. The order is
    // not the same on both sides: code 1 gives item 2, code 3 gives item 0 and code 19 gives item
    // 16.
    const int items[] = {-1, 2, 1, 0, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, -1, -1, 16, -1};
    for (int code = 0; code <= 20; ++code)
        QTest::addRow("code %d", code) << code << items[code];
    // The largest value a cell byte can hold, far past the table, must give -1 as well.
    QTest::newRow("code 255") << 255 << -1;
}

void TestDrawingTools::itemForEveryCode()
{
    QFETCH(int, code);
    QFETCH(int, item);
    QCOMPARE(drawItemForCode(quint8(code)), item);
}

// Opens the room level from a real file and turns to the page with the grid, so that the tools and
// the picture are visible before the mouse is used. The caller owns the window.
std::unique_ptr<TOvikMain> TestDrawingTools::gridWindow()
{
    auto window = shownWindow();
    openCrafted(*window, m_dir.filePath("room.zdv"), *roomAdventure());
    control<QTabWidget>(window, "PageControl")->setCurrentIndex(2);
    return window;
}

void TestDrawingTools::lineThroughTheWindow()
{
    auto window = gridWindow();
    control<QToolButton>(window, "BtnLine")->click();
    selectItem(*window, 1); // Breakable
    // Both copies are taken after the tool and the item are chosen and before the press, so any
    // later difference comes from the drag alone.
    const QImage before = control<TGridImage>(window, "GridImage")->picture();
    const QByteArray bytes = recordBytes(window->adventure());
    press(*window, cellCentre(10, 10));
    dragTo(*window, cellCentre(13, 11));
    dragTo(*window, cellCentre(16, 12));
    // Previewed, not written.
    QCOMPARE(control<TGridImage>(window, "GridImage")->previewCells().size(), 7);
    QVERIFY(recordBytes(window->adventure()) == bytes);
    QCOMPARE(control<TGridImage>(window, "GridImage")->picture(), before);
    // Only the end is compared, because the label starts with the level and the cell under the
    // pointer.
    QVERIFY(control<QLabel>(window, "PointerStatus")->text().endsWith(QStringLiteral("line of 7 cells")));
    release(*window, cellCentre(16, 12));
    const Cells expected{{10, 10}, {11, 10}, {12, 11}, {13, 11}, {14, 11}, {15, 12}, {16, 12}};
    for (const QPoint &cell : expected) {
        QCOMPARE(int(cellAt(window->currentLevelRecord(), cell.x(), cell.y()).Code), int(ccBreakable));
        // A Breakable cell needs a variant of at least 1, so the tool has to set it along with the
        // code.
        QVERIFY(cellAt(window->currentLevelRecord(), cell.x(), cell.y()).Variant >= 1);
        QCOMPARE(centreOf(*window, cell.x(), cell.y()), qRgb(255, 255, 0));
    }
    // Cell (11, 11) touches the line but is not on it, since the row there rounds to 10.
    QCOMPARE(int(cellAt(window->currentLevelRecord(), 11, 11).Code), int(ccClear));
    // The seven cells are one undo step, and undoing it must bring back the exact bytes, the
    // variants included, as well as the picture.
    QCOMPARE(window->document()->undoStack()->count(), 1);
    QCOMPARE(action(window, "Undo1")->text(), QStringLiteral("&Undo Line in level 1"));
    action(window, "Undo1")->trigger();
    QVERIFY(recordBytes(window->adventure()) == bytes);
    QCOMPARE(control<TGridImage>(window, "GridImage")->picture(), before);
}

namespace {
// What a widget is asked to repaint.
class PaintedRegion : public QObject {
public:
    QRegion region;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            region += static_cast<QPaintEvent *>(event)->region();
        // False lets the paint event go on to the widget; the filter only listens.
        return false;
    }
};
} // namespace

// A long line moved by one cell repaints the cells of the old and the new
// line, not the whole rectangle they span.
void TestDrawingTools::linePreviewRepaintsOnlyItsCells()
{
    auto window = gridWindow();
    control<QToolButton>(window, "BtnLine")->click();
    selectItem(*window, 1);
    press(*window, cellCentre(1, 1));
    dragTo(*window, cellCentre(30, 30));
    // Draws what the first drag asked for before the filter is installed; otherwise those paints
    // would be counted with the ones of the next move.
    QApplication::processEvents();
    PaintedRegion painted;
    control<TGridImage>(window, "GridImage")->installEventFilter(&painted);
    // Moves the end up by one row. Near the end the two lines part, (29, 29) becoming (29, 28),
    // while near (1, 1) they share cells.
    dragTo(*window, cellCentre(30, 29));
    // Repaints are queued in the event loop, so the first one has to be waited for; the call after
    // it collects those still pending before the region is examined.
    QTRY_VERIFY(!painted.region.isEmpty());
    QApplication::processEvents();
    // The old line's cells, where the preview leaves, and the new line's.
    for (const QPoint &cell : {QPoint(30, 30), QPoint(29, 29), QPoint(28, 28), QPoint(30, 29), QPoint(29, 28)})
        QVERIFY2(painted.region.contains(cellCentre(cell.x(), cell.y())),
                 qPrintable(QStringLiteral("cell (%1,%2) not repainted").arg(cell.x()).arg(cell.y())));
    // Cells on neither line, inside the rectangle the two lines span.
    for (const QPoint &cell : {QPoint(1, 30), QPoint(25, 5), QPoint(5, 25)})
        QVERIFY2(!painted.region.contains(cellCentre(cell.x(), cell.y())),
                 qPrintable(QStringLiteral("cell (%1,%2) repainted").arg(cell.x()).arg(cell.y())));
    release(*window, cellCentre(30, 29));
}

void TestDrawingTools::lineEndsOutsideTheGridAreClamped()
{
    auto window = gridWindow();
    control<QToolButton>(window, "BtnLine")->click();
    selectItem(*window, 0);
    press(*window, {479, 250}); // column 30
    dragTo(*window, {5000, 250});
    // The release position decides the end, not the last drag. Pixel 250 is row 250 / 16 + 1 = 16,
    // and -3000 is held at column 1, so the line covers row 16 from column 30 back to 1.
    release(*window, {-3000, 250});
    for (int col = 1; col <= 30; ++col)
        QCOMPARE(int(cellAt(window->currentLevelRecord(), col, 16).Code), int(ccSolid));
}

void TestDrawingTools::rectangleOutlineAndFilled()
{
    auto window = gridWindow();
    control<QToolButton>(window, "BtnRect")->click();
    selectItem(*window, 2); // Background
    // Drawn from top right to bottom left: columns 12 to 20 are 9, rows 12 to 15 are 4, which is
    // the size shown in the status text.
    press(*window, cellCentre(20, 12));
    dragTo(*window, cellCentre(12, 15));
    QVERIFY(control<QLabel>(window, "PointerStatus")->text().endsWith(QStringLiteral("rectangle 9 x 4")));
    release(*window, cellCentre(12, 15));
    // A reference into the window's own record, so the checks after the second rectangle see its
    // cells too.
    const TLevel &level = window->currentLevelRecord();
    QCOMPARE(int(cellAt(level, 12, 12).Code), int(ccBackground));
    QCOMPARE(int(cellAt(level, 20, 15).Code), int(ccBackground));
    // Inside the outline, so it keeps the Clear code it had.
    QCOMPARE(int(cellAt(level, 16, 13).Code), int(ccClear));
    QCOMPARE(centreOf(*window, 16, 12), qRgb(192, 192, 192));
    // Shift held at release fills it.
    selectItem(*window, 0);
    press(*window, cellCentre(12, 20));
    // No drag comes in between: the release position alone gives the second corner, and Shift
    // counts although it was not held at the press.
    release(*window, cellCentre(20, 23), Qt::ShiftModifier);
    for (int col = 12; col <= 20; ++col)
        for (int row = 20; row <= 23; ++row)
            QCOMPARE(int(cellAt(level, col, row).Code), int(ccSolid));
    QCOMPARE(window->document()->undoStack()->count(), 2);
    QCOMPARE(action(window, "Undo1")->text(), QStringLiteral("&Undo Rectangle in level 1"));
}

void TestDrawingTools::escCancelsADrag()
{
    auto window = gridWindow();
    QApplication::setActiveWindow(window.get());
    // Esc is sent as a key, so the window must be active first; if it does not become active the
    // test stops here and not at a later check.
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    // Both tools run in the same window, so the second pass also shows that the first one left
    // neither cells nor an undo step.
    for (QToolButton *tool : {control<QToolButton>(window, "BtnLine"), control<QToolButton>(window, "BtnRect")}) {
        tool->click();
        const QByteArray bytes = recordBytes(window->adventure());
        press(*window, cellCentre(3, 20));
        dragTo(*window, cellCentre(9, 25));
        QTest::keyClick(window.get(), Qt::Key_Escape);
        QVERIFY(control<TGridImage>(window, "GridImage")->previewCells().isEmpty());
        // The button is still down after Esc. Neither this move nor the release may bring the
        // cancelled shape back.
        dragTo(*window, cellCentre(10, 25));
        release(*window, cellCentre(10, 25));
        QVERIFY2(recordBytes(window->adventure()) == bytes, qPrintable(tool->objectName()));
        QCOMPARE(window->document()->undoStack()->count(), 0);
    }
}

void TestDrawingTools::fillThroughTheWindow()
{
    auto window = gridWindow();
    control<QToolButton>(window, "BtnFill")->click();
    selectItem(*window, 4); // Carrot
    press(*window, cellCentre(4, 4));
    release(*window, cellCentre(4, 4));
    const TLevel &level = window->currentLevelRecord();
    // All 25 cells of the room change. The checks after the loop cover what must stay: the wall,
    // both Breakable cells and the Clear area beyond.
    for (int col = 2; col <= 6; ++col)
        for (int row = 2; row <= 6; ++row)
            QCOMPARE(int(cellAt(level, col, row).Code), int(ccCarrot));
    QCOMPARE(int(cellAt(level, 1, 1).Code), int(ccSolid));
    QCOMPARE(int(cellAt(level, 8, 8).Code), int(ccBreakable));
    QCOMPARE(int(cellAt(level, 9, 9).Code), int(ccBreakable));
    QCOMPARE(int(cellAt(level, 10, 10).Code), int(ccClear));
    QCOMPARE(window->document()->undoStack()->count(), 1);
    QCOMPARE(action(window, "Undo1")->text(), QStringLiteral("&Undo Fill in level 1"));
    // A click outside the grid is ignored.
    press(*window, {480, 480});
    // Pixel 479 is the last of column 30 and row 30, so 480 is the first one outside in both
    // directions.
    QCOMPARE(window->document()->undoStack()->count(), 1);
}

void TestDrawingTools::fillWithTheCodeAlreadyThereDoesNothing()
{
    auto window = gridWindow();
    control<QToolButton>(window, "BtnFill")->click();
    selectItem(*window, 1);
    const QByteArray bytes = recordBytes(window->adventure());
    press(*window, cellCentre(8, 8)); // Breakable over Breakable: not even new variants
    release(*window, cellCentre(8, 8));
    QVERIFY(recordBytes(window->adventure()) == bytes);
    QCOMPARE(window->document()->undoStack()->count(), 0);
}

void TestDrawingTools::p1SourceActsAsThePencil_data()
{
    QTest::addColumn<QString>("tool");
    QTest::newRow("line") << "BtnLine";
    QTest::newRow("rectangle") << "BtnRect";
    QTest::newRow("fill") << "BtnFill";
}

void TestDrawingTools::p1SourceActsAsThePencil()
{
    QFETCH(QString, tool);
    auto window = gridWindow();
    selectItem(*window, 16);
    // Gives the level a P1 source to begin with, so the next stroke has an old one to move.
    press(*window, cellCentre(20, 20)); // the pencil places it first
    release(*window, cellCentre(20, 20));
    window->findChild<QToolButton *>(tool)->click();
    press(*window, cellCentre(10, 10));
    dragTo(*window, cellCentre(15, 15));
    release(*window, cellCentre(15, 15));
    const TLevel &level = window->currentLevelRecord();
    // The source stands where the button was pressed, (10, 10); the drag to (15, 15) neither moves
    // it nor draws a shape.
    QCOMPARE(int(level.P1Source.Col), 10);
    QCOMPARE(int(level.P1Source.Row), 10);
    QCOMPARE(int(cellAt(level, 10, 10).Code), int(ccP1Source));
    // The cell the source left becomes Background, not Clear.
    QCOMPARE(int(cellAt(level, 20, 20).Code), int(ccBackground));
    QCOMPARE(int(cellAt(level, 15, 15).Code), int(ccClear));
    QCOMPARE(centreOf(*window, 10, 10), qRgb(0, 255, 0));
    QCOMPARE(window->document()->undoStack()->count(), 2);
    // Drawing a shape over the P1 source forgets it, as the pencil does.
    selectItem(*window, 0);
    press(*window, cellCentre(10, 10));
    release(*window, cellCentre(10, 10));
    // Column 0 means the level has no P1 source. A click on one cell is a one-cell line, rectangle
    // or fill region, so the same check serves all three tools.
    QCOMPARE(int(level.P1Source.Col), 0);
}

void TestDrawingTools::pickerSelectsTheItem_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("item"); // -1: the choice stays
    const int items[] = {-1, 2, 1, 0, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, -1, -1, 16, -1};
    for (int code = 0; code <= 20; ++code)
        QTest::addRow("code %d", code) << code << items[code];
}

void TestDrawingTools::pickerSelectsTheItem()
{
    QFETCH(int, code);
    QFETCH(int, item);
    auto window = gridWindow();
    craftLevelOnShow(*window, [code](TLevel &level) { level.Grid[4][6].Code = quint8(code); }); // cell (5, 7)
    // Item 3 is chosen beforehand, so for a code without an item the check below can tell that the
    // choice stayed as it was.
    selectItem(*window, 3);
    const QByteArray bytes = recordBytes(window->adventure());
    press(*window, cellCentre(5, 7), Qt::RightButton);
    release(*window, cellCentre(5, 7), Qt::RightButton);
    QCOMPARE(control<TRadioGroup>(window, "RGDrawCube")->itemIndex(), item >= 0 ? item : 3);
    // Picking only reads: neither the record nor the undo stack may change.
    QVERIFY(recordBytes(window->adventure()) == bytes);
    QCOMPARE(window->document()->undoStack()->count(), 0);
}

void TestDrawingTools::toolButtonsAndKeys()
{
    auto window = gridWindow();
    QApplication::setActiveWindow(window.get());
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QVERIFY(control<QToolButton>(window, "BtnPencil")->isChecked());
    // The pencil must stay the last entry: the checks after the loop take it as the chosen tool
    // when they show that a key was ignored.
    const struct {
        Qt::Key key;
        QToolButton *button;
        const char *tip;
    } keys[] = {{Qt::Key_L, control<QToolButton>(window, "BtnLine"), "Line (L)"}, {Qt::Key_R, control<QToolButton>(window, "BtnRect"), "Rectangle (R)"},
                {Qt::Key_F, control<QToolButton>(window, "BtnFill"), "Fill (F)"},   {Qt::Key_B, control<QToolButton>(window, "BtnBrush"), "Paint"},
                {Qt::Key_P, control<QToolButton>(window, "BtnPencil"), "Draw"}};
    // Puts the focus on a control that is no text box, so the letters act as tool keys.
    control<TRadioGroup>(window, "RGDrawCube")->setFocus();
    for (const auto &entry : keys) {
        QTest::keyClick(window.get(), entry.key);
        QVERIFY2(entry.button->isChecked(), qPrintable(entry.button->objectName()));
        QCOMPARE(entry.button->toolTip(), QString::fromLatin1(entry.tip));
        // Looks at all five buttons after each key, since choosing one tool has to release the
        // others.
        for (QToolButton *other : {control<QToolButton>(window, "BtnPencil"), control<QToolButton>(window, "BtnBrush"), control<QToolButton>(window, "BtnLine"), control<QToolButton>(window, "BtnRect"), control<QToolButton>(window, "BtnFill")})
            QCOMPARE(other->isChecked(), other == entry.button);
    }
    // Not while a text box has the focus, nor on another tab.
    control<QLineEdit>(window, "EditCopyGrid")->setFocus();
    // Sent to the text box itself, where the letter L is input and not the line tool.
    QTest::keyClick(control<QLineEdit>(window, "EditCopyGrid"), Qt::Key_L);
    QVERIFY(control<QToolButton>(window, "BtnPencil")->isChecked());
    control<QTabWidget>(window, "PageControl")->setCurrentIndex(4);
    QVERIFY(!control<QToolButton>(window, "BtnLine")->isVisible());
    letterBox(window, 0)->setFocus();
    // The line button is hidden on this page, and the key must not change the tool behind it.
    QTest::keyClick(window.get(), Qt::Key_F);
    QVERIFY(control<QToolButton>(window, "BtnPencil")->isChecked());
    control<QTabWidget>(window, "PageControl")->setCurrentIndex(2);
    QVERIFY(control<QToolButton>(window, "BtnLine")->isVisible());
}

void TestDrawingTools::footprintAndStatusLine()
{
    auto window = gridWindow();
    craftLevelOnShow(*window, [](TLevel &level) { cellAt(level, 12, 7) = {ccBreakable, 5}; });
    // A move with no button held, as when the pointer only hovers over the grid.
    dragTo(*window, cellCentre(12, 7), Qt::NoButton);
    QCOMPARE(control<QLabel>(window, "PointerStatus")->text(),
             QString::fromUtf8("Level 1 \u00B7 column 12, row 7 \u00B7 Breakable, variant 5"));
    QCOMPARE(Cells(control<TGridImage>(window, "GridImage")->outlinedCells()), (Cells{{12, 7}}));
    control<QToolButton>(window, "BtnBrush")->click();
    const QImage before = control<TGridImage>(window, "GridImage")->picture();
    dragTo(*window, cellCentre(1, 30), Qt::NoButton);
    // The 3 x 3 brush around (1, 30) would cover columns 0 to 2 and rows 29 to 31; cut off at the
    // grid, 2 x 2 cells are left.
    QCOMPARE(sorted(control<TGridImage>(window, "GridImage")->outlinedCells()), (Cells{{1, 29}, {1, 30}, {2, 29}, {2, 30}}));
    QCOMPARE(control<QLabel>(window, "PointerStatus")->text(), QString::fromUtf8("Level 1 \u00B7 column 1, row 30 \u00B7 Clear"));
    // The outline is drawn over the picture, never into it, but it is on screen.
    QCOMPARE(control<TGridImage>(window, "GridImage")->picture(), before);
    // 29 * 16 = 464 is the top pixel row of grid row 30. The outline is black on the cell's edge
    // and white one pixel further in.
    QCOMPARE(control<TGridImage>(window, "GridImage")->grab().toImage().pixel(0, 29 * 16), qRgb(0, 0, 0));
    QCOMPARE(control<TGridImage>(window, "GridImage")->grab().toImage().pixel(1, 29 * 16 + 1), qRgb(255, 255, 255));
    // Letters are placed as the pencil places them: one cell.
    selectItem(*window, 5);
    dragTo(*window, cellCentre(1, 30), Qt::NoButton);
    // The brush is still the chosen tool, so it is the item that cuts the outline down to one
    // cell.
    QCOMPARE(Cells(control<TGridImage>(window, "GridImage")->outlinedCells()), (Cells{{1, 30}}));
    // Sent by hand because the test does not move the real pointer off the picture.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(control<TGridImage>(window, "GridImage"), &leave);
    QVERIFY(control<TGridImage>(window, "GridImage")->outlinedCells().isEmpty());
    QVERIFY(control<QLabel>(window, "PointerStatus")->text().isEmpty());
    // The status bar lies below the client area, which keeps its height
    // (its width it shares with the levels panel on a narrow screen).
    QCOMPARE(window->centralWidget()->height(), 552);
    QVERIFY(window->statusBar()->geometry().top() >= window->centralWidget()->geometry().bottom());
}

void TestDrawingTools::newButtonsCoverNothing()
{
    auto window = gridWindow();
    QWidget *client = window->centralWidget();
    // Includes nested children. The three buttons must not be among them, as each would then be
    // found to cover itself.
    const QList<QWidget *> controls = control<QTabWidget>(window, "PageControl")->widget(2)->findChildren<QWidget *>();
    for (QToolButton *button : {control<QToolButton>(window, "BtnLine"), control<QToolButton>(window, "BtnRect"), control<QToolButton>(window, "BtnFill")}) {
        QVERIFY(button->isVisible());
        // Button, controls and tab captions have different parents, so all are mapped to the
        // client area before they are compared.
        const QRect place(button->mapTo(client, QPoint(0, 0)), button->size());
        QVERIFY2(client->rect().contains(place), qPrintable(button->objectName() + QStringLiteral(" at %1,%2 %3x%4").arg(place.x()).arg(place.y()).arg(place.width()).arg(place.height())));
        // Inside this loop control is the widget and hides the helper template of that name.
        for (QWidget *control : controls) {
            if (!control->isVisible())
                continue;
            const QRect other(control->mapTo(client, QPoint(0, 0)), control->size());
            QVERIFY2(!place.intersects(other), qPrintable(button->objectName() + " covers " + control->objectName()));
        }
        // Nor any tab caption.
        for (int tab = 0; tab < control<QTabWidget>(window, "PageControl")->count(); ++tab) {
            QTabBar *bar = control<QTabWidget>(window, "PageControl")->tabBar();
            // tabRect() counts from the tab bar, so its corner is mapped to the client area as
            // well.
            const QRect caption(bar->mapTo(client, bar->tabRect(tab).topLeft()), bar->tabRect(tab).size());
            QVERIFY(!place.intersects(caption));
        }
    }
}

// Supplies main() with a QApplication. The .moc include after it is needed because the Q_OBJECT
// class is defined in this source file.
QTEST_MAIN(TestDrawingTools)
#include "tst_drawingtools.moc"
