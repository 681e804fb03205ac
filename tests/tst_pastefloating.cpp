// SPDX-License-Identifier: MIT
// Paste cells where the author points: with no selection the block floats
// over the grid, at the cell cursor or under the pointer, moves with the
// arrows or the pointer, lands with Enter or a click and goes with Esc; it
// always stays whole on the grid. Pasted into a selection near the edge, it
// moves inside. Zoomed, it looks as it will once placed, and the view
// scrolls under it only as time passes while the pointer rests at the edge.
#include "cellsfixture.h"
#include "support/windowdriver.h"

#include <QAction>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolButton>

// Opens a window on the block fixture, puts a block on the clipboard as JSON, triggers the paste
// and then steers it by keys, pointer or timer. While the block floats, the record, the undo
// history and the grid's picture must stay as they were; landing writes the cells as one undo step
// and selects them. The expected record is built apart from the window, from a copy taken before
// the paste, and compared byte for byte, so a stray write elsewhere fails too. Cells are points of
// column and row counted from 1 on a grid of 30 x 30, and the tests with a _data partner run once
// for each of its rows.
class TestPasteFloating : public QObject {
    Q_OBJECT
private slots:
    void floatsAtTheCursorOrUnderThePointer_data();
    void floatsAtTheCursorOrUnderThePointer();
    void arrowsMoveItAndEnterPlacesIt_data();
    void arrowsMoveItAndEnterPlacesIt();
    void thePointerMovesItAndAClickPlacesIt_data();
    void thePointerMovesItAndAClickPlacesIt();
    void droppedByEscAnotherToolTabOrLevel_data();
    void droppedByEscAnotherToolTabOrLevel();
    void theP1SourceTravelsWithTheFloatingBlock();
    void intoASelectionNearTheEdgeItMovesInside_data();
    void intoASelectionNearTheEdgeItMovesInside();
    void looksAsPlacedBetweenTheZoomSteps();
    void nearTheViewsEdgeItScrollsOnlyAsTimePasses_data();
    void nearTheViewsEdgeItScrollsOnlyAsTimePasses();

private:
    QTemporaryDir m_dir;
};

namespace {

// One cell as the clipboard's JSON names it. Plain ints here, narrowed to quint8 when written into
// a record.
struct Cell {
    int code;
    int variant;
};
using Block = QVector<QVector<Cell>>; // rows, top to bottom

// 3 x 2, every cell different, a Breakable variant among them.
const Block SmallBlock = {{{ccSolid, 0}, {ccBreakable, 5}, {ccBackground, 0}},
                          {{ccCarrot, 0}, {ccWine, 0}, {ccNet, 0}}};

// 5 x 5, no Clear (the level's ground) among them.
const Block LargeBlock = {{{3, 0}, {2, 1}, {1, 0}, {5, 0}, {6, 0}},
                          {{7, 0}, {8, 0}, {9, 0}, {10, 0}, {11, 0}},
                          {{12, 0}, {13, 0}, {14, 0}, {15, 0}, {16, 0}},
                          {{17, 0}, {18, 0}, {0, 0}, {2, 17}, {3, 0}},
                          {{1, 0}, {5, 0}, {6, 0}, {7, 0}, {8, 0}}};

// Width is taken from the first row, so a block needs at least one row and rows of equal length.
// SmallBlock gives width 3 and height 2. What extra holds goes in right after the cells array and
// has to bring its own leading comma.
QString blockJson(const Block &block, const QString &extra = QString())
{
    QStringList rows;
    for (const auto &cells : block) {
        QStringList row;
        for (const Cell &cell : cells)
            row << QStringLiteral("{\"code\": %1, \"variant\": %2}").arg(cell.code).arg(cell.variant);
        rows << QLatin1Char('[') + row.join(QLatin1String(", ")) + QLatin1Char(']');
    }
    // The last arg() fills %3 and %4 in one go, so a percent sign within the rows would not be
    // taken for a place to fill.
    return QStringLiteral("{\"format\": \"ovik-cells\", \"version\": 1, \"width\": %1, \"height\": %2, \"cells\": [%3]%4}")
        .arg(block.first().size())
        .arg(block.size())
        .arg(rows.join(QLatin1String(", ")), extra);
}

// The record as it was with the block written at topLeft, cell by cell.
QByteArray withBlock(const TAdventure &before, const Block &block, QPoint topLeft)
{
    // A copy, so that the caller's record stays as the state before the paste and can be compared
    // again after an undo.
    auto expected = std::make_unique<TAdventure>(before);
    // topLeft is where the block's own first cell goes: SmallBlock at (12, 12) puts its last cell,
    // x = 2 and y = 1, at (14, 13). The block must fit, since nothing here moves it inside the
    // grid.
    for (int y = 0; y < block.size(); ++y)
        for (int x = 0; x < block[y].size(); ++x)
            cellAt(levelAt(*expected, 1), topLeft.x() + x, topLeft.y() + y) = {quint8(block[y][x].code),
                                                                               quint8(block[y][x].variant)};
    return recordBytes(*expected);
}

// A null rectangle when no block floats, which is how the tests tell that it has landed or been
// dropped.
QRect floating(TOvikMain &w) { return control<TGridImage>(w, "GridImage")->floatingArea(); }

// Grabs the widget as drawn, the floating block included, while picture() is the grid without it.
// cellCentre() takes no zoom, so this is used at the window's starting zoom.
QRgb shownAt(TOvikMain &w, QPoint cell) { return control<TGridImage>(w, "GridImage")->grab().toImage().pixel(cellCentre(cell.x(), cell.y())); }

void leaveGrid(TOvikMain &w)
{
    QEvent leave(QEvent::Leave);
    // sendEvent() delivers at once and doesn't take the event over, so one on the stack will do.
    QApplication::sendEvent(control<TGridImage>(w, "GridImage"), &leave);
}

} // namespace

void TestPasteFloating::floatsAtTheCursorOrUnderThePointer_data()
{
    QTest::addColumn<bool>("gridHasFocus");
    QTest::addColumn<bool>("pointerOnGrid");
    QTest::addColumn<QPoint>("topLeft");
    // The cursor is at (7, 20), the pointer over (12, 14).
    QTest::newRow("keys on the grid: the cursor") << true << true << QPoint(7, 20);
    QTest::newRow("keys on the grid, pointer away: the cursor") << true << false << QPoint(7, 20);
    // The one case where the pointer decides: the keys are elsewhere and the pointer is over the
    // grid. Otherwise the cursor does.
    QTest::newRow("keys elsewhere: under the pointer") << false << true << QPoint(12, 14);
    QTest::newRow("keys elsewhere, pointer away: the cursor") << false << false << QPoint(7, 20);
}

void TestPasteFloating::floatsAtTheCursorOrUnderThePointer()
{
    QFETCH(bool, gridHasFocus);
    QFETCH(bool, pointerOnGrid);
    QFETCH(QPoint, topLeft);
    auto window = blockWindow(m_dir);
    putOnClipboard(blockJson(SmallBlock));
    control<TGridImage>(window, "GridImage")->setCursorCell({7, 20});
    // The pointer is put on the grid in every case and then taken off again where asked, so "away"
    // means it was there and left.
    pointAt(*window, {12, 14});
    if (!pointerOnGrid)
        leaveGrid(*window);
    if (gridHasFocus)
        control<TGridImage>(window, "GridImage")->setFocus();
    else
        control<QLineEdit>(window, "EditCopyGrid")->setFocus();
    // Makes sure the focus really went where the row wants it, or the position below would test
    // another case.
    QCOMPARE(control<TGridImage>(window, "GridImage")->hasFocus(), gridHasFocus);
    action(window, "PasteCells1")->trigger();
    QCOMPARE(floating(*window), QRect(topLeft, QSize(3, 2)));
    QVERIFY(selected(*window).isNull());
    // A floating block is no edit yet, so there is no step to undo.
    QCOMPARE(history(*window)->count(), 0);
}

void TestPasteFloating::arrowsMoveItAndEnterPlacesIt_data()
{
    QTest::addColumn<QPoint>("cursor");
    QTest::addColumn<QString>("keys"); // L R U D, H Home, E End
    // Where the block must end up, after any move inside. The limits come from its size: 30 - 3 +
    // 1 = 28 for the column and 30 - 2 + 1 = 29 for the row.
    QTest::addColumn<QPoint>("topLeft");
    // The 3 x 2 block fits with its top left up to column 28, row 29.
    QTest::newRow("where the cursor is") << QPoint(12, 12) << "" << QPoint(12, 12);
    QTest::newRow("right, to end at column 30") << QPoint(26, 12) << "RR" << QPoint(28, 12);
    // The third press finds the block at column 28, covering 28 to 30, and has to leave it there.
    QTest::newRow("right, one past column 30") << QPoint(26, 12) << "RRR" << QPoint(28, 12);
    QTest::newRow("down, to end at row 30") << QPoint(12, 27) << "DD" << QPoint(12, 29);
    QTest::newRow("down, one past row 30") << QPoint(12, 27) << "DDD" << QPoint(12, 29);
    QTest::newRow("left, to column 1") << QPoint(3, 12) << "LL" << QPoint(1, 12);
    QTest::newRow("left, one past column 1") << QPoint(3, 12) << "LLL" << QPoint(1, 12);
    QTest::newRow("up, to row 1") << QPoint(12, 3) << "UU" << QPoint(12, 1);
    QTest::newRow("up, one past row 1") << QPoint(12, 3) << "UUU" << QPoint(12, 1);
    QTest::newRow("cursor at the last cell that fits") << QPoint(28, 29) << "" << QPoint(28, 29);
    QTest::newRow("cursor in the corner: moved in") << QPoint(30, 30) << "" << QPoint(28, 29);
    // The block is moved in to column 28 before the key, so one step left gives 27. Were the
    // cursor's column 30 kept underneath, the result would be 28.
    QTest::newRow("from the edge, one back") << QPoint(30, 12) << "L" << QPoint(27, 12);
    // Both keys act along the row: End takes the block to column 28, Home to column 1, and row 12
    // stays.
    QTest::newRow("End, then Home") << QPoint(12, 12) << "EH" << QPoint(1, 12);
    QTest::newRow("End") << QPoint(12, 12) << "E" << QPoint(28, 12);
}

void TestPasteFloating::arrowsMoveItAndEnterPlacesIt()
{
    QFETCH(QPoint, cursor);
    QFETCH(QString, keys);
    QFETCH(QPoint, topLeft);
    auto window = blockWindow(m_dir);
    TGridImage *grid = control<TGridImage>(window, "GridImage");
    putOnClipboard(blockJson(SmallBlock));
    const auto original = std::make_unique<TAdventure>(window->adventure());
    const QByteArray before = recordBytes(*original);
    // Taken before the paste, to show later that the floating block is drawn over the picture and
    // not into it.
    const QImage picture = grid->picture();
    grid->setFocus();
    grid->setCursorCell(cursor);
    // The grid has the focus, so the block appears at the cursor and the keys that follow move it.
    QTest::keyClick(grid, Qt::Key_V, Qt::ControlModifier);
    const QHash<QChar, Qt::Key> named = {{'L', Qt::Key_Left}, {'R', Qt::Key_Right}, {'U', Qt::Key_Up},
                                         {'D', Qt::Key_Down}, {'H', Qt::Key_Home},  {'E', Qt::Key_End}};
    for (QChar key : keys)
        QTest::keyClick(grid, named.value(key));
    QCOMPARE(floating(*window), QRect(topLeft, QSize(3, 2)));
    // Shown over the picture, never in it, and nothing written yet.
    QCOMPARE(grid->picture(), picture);
    QVERIFY(recordBytes(window->adventure()) == before);
    QCOMPARE(history(*window)->count(), 0);
    // The fixture has a Solid cell at (3, 2). Its colour stands for the block's first cell, which
    // is Solid too.
    const QRgb solid = picture.pixel(cellCentre(3, 2));
    // The target must not look Solid already, or finding that colour there next would prove
    // nothing.
    QVERIFY(picture.pixel(cellCentre(topLeft.x(), topLeft.y())) != solid);
    QCOMPARE(shownAt(*window, topLeft), solid);
    QVERIFY(control<QLabel>(window, "PointerStatus")->text().contains(
        QStringLiteral("pasting 3 x 2 cells at column %1, row %2").arg(topLeft.x()).arg(topLeft.y())));

    QTest::keyClick(grid, Qt::Key_Return);
    QVERIFY(floating(*window).isNull());
    QVERIFY(recordBytes(window->adventure()) == withBlock(*original, SmallBlock, topLeft));
    QCOMPARE(history(*window)->count(), 1);
    QCOMPARE(history(*window)->undoText(), QStringLiteral("Paste cells in level 1"));
    // The placed block becomes the selection, at its final place and with its own size.
    QCOMPARE(selected(*window), QRect(topLeft, QSize(3, 2)));
    // The colour that had been drawn over the grid is now found there after landing as well.
    QCOMPARE(centreOf(*window, topLeft.x(), topLeft.y()), solid);
    history(*window)->undo();
    QVERIFY(recordBytes(window->adventure()) == before);
}

void TestPasteFloating::thePointerMovesItAndAClickPlacesIt_data()
{
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QPoint>("clickAt");
    QTest::addColumn<QPoint>("topLeft");
    QTest::newRow("where clicked") << "select" << QPoint(14, 15) << QPoint(14, 15);
    QTest::newRow("click to end at column 30") << "select" << QPoint(28, 12) << QPoint(28, 12);
    // At column 29 the block would reach column 31, so it stays at 28: it is kept whole and no
    // longer starts under the pointer.
    QTest::newRow("click one past column 30") << "select" << QPoint(29, 12) << QPoint(28, 12);
    QTest::newRow("click to end at row 30") << "select" << QPoint(12, 29) << QPoint(12, 29);
    QTest::newRow("click one past row 30") << "select" << QPoint(12, 30) << QPoint(12, 29);
    QTest::newRow("click in the corner") << "select" << QPoint(30, 30) << QPoint(28, 29);
    QTest::newRow("click at the first cell") << "select" << QPoint(1, 1) << QPoint(1, 1);
    // With a drawing tool chosen, the click still belongs to the floating block. A cell drawn
    // besides would show up in the comparison of the record.
    QTest::newRow("pencil: the click places, draws nothing") << "pencil" << QPoint(14, 15) << QPoint(14, 15);
    QTest::newRow("line: the click places, begins no line") << "line" << QPoint(14, 15) << QPoint(14, 15);
}

void TestPasteFloating::thePointerMovesItAndAClickPlacesIt()
{
    QFETCH(QString, tool);
    QFETCH(QPoint, clickAt);
    QFETCH(QPoint, topLeft);
    auto window = blockWindow(m_dir);
    if (tool == QLatin1String("pencil"))
        control<QToolButton>(window, "BtnPencil")->click();
    else if (tool == QLatin1String("line"))
        control<QToolButton>(window, "BtnLine")->click();
    putOnClipboard(blockJson(SmallBlock));
    const auto original = std::make_unique<TAdventure>(window->adventure());
    const QImage picture = control<TGridImage>(window, "GridImage")->picture();
    // With the keys off the grid, the pointer and not the cell cursor says where the block
    // appears.
    control<QLineEdit>(window, "EditCopyGrid")->setFocus();
    pointAt(*window, {12, 12});
    action(window, "PasteCells1")->trigger();
    QCOMPARE(floating(*window), QRect(12, 12, 3, 2));
    pointAt(*window, {20, 20});
    QCOMPARE(floating(*window), QRect(20, 20, 3, 2));
    pointAt(*window, clickAt);
    // Pointing is enough to move the block inside. It doesn't wait for the click.
    QCOMPARE(floating(*window), QRect(topLeft, QSize(3, 2)));
    QCOMPARE(control<TGridImage>(window, "GridImage")->picture(), picture);
    QVERIFY(recordBytes(window->adventure()) == recordBytes(*original));
    // The press, the moves of the held button and the release: one paste.
    press(*window, cellCentre(clickAt.x(), clickAt.y()));
    // The block lands on the press. The held button then travels to (5, 25), and must neither
    // carry the block along nor draw or select on the way.
    dragTo(*window, cellCentre(5, 25));
    release(*window, cellCentre(5, 25));
    QVERIFY(floating(*window).isNull());
    QVERIFY(recordBytes(window->adventure()) == withBlock(*original, SmallBlock, topLeft));
    QCOMPARE(history(*window)->count(), 1);
    QCOMPARE(history(*window)->undoText(), QStringLiteral("Paste cells in level 1"));
    QCOMPARE(selected(*window), QRect(topLeft, QSize(3, 2)));
    // The cursor goes to the block's top left and not to the cell clicked: for a click at (30, 30)
    // that is (28, 29).
    QCOMPARE(control<TGridImage>(window, "GridImage")->cursorCell(), topLeft);
}

void TestPasteFloating::droppedByEscAnotherToolTabOrLevel_data()
{
    QTest::addColumn<QString>("way");
    // Each name is both the label of the row and the value the test compares. Undo is its last,
    // plain else, so a new name needs a branch of its own there.
    for (const char *way : {"Esc", "another tool", "another tab", "another level", "select all", "undo"})
        QTest::newRow(way) << QString::fromLatin1(way);
}

void TestPasteFloating::droppedByEscAnotherToolTabOrLevel()
{
    QFETCH(QString, way);
    auto window = blockWindow(m_dir);
    TGridImage *grid = control<TGridImage>(window, "GridImage");
    if (way == QLatin1String("undo")) {
        // A step to undo: a flip of the block.
        dragSelect(*window, {3, 2}, {5, 3});
        action(window, "FlipHorizontal1")->trigger();
        // The flip leaves the block selected. With a selection the paste would go into it at once
        // and not float, so it is cleared first.
        window->findChild<QAction *>(QStringLiteral("CancelDrag"))->trigger();
        QVERIFY(selected(*window).isNull());
    }
    // Taken after the preparation, so that it includes the flip in the undo case.
    const int steps = history(*window)->count();
    putOnClipboard(blockJson(SmallBlock));
    const auto original = std::make_unique<TAdventure>(window->adventure());
    grid->setFocus();
    grid->setCursorCell({12, 12});
    action(window, "PasteCells1")->trigger();
    QCOMPARE(floating(*window), QRect(12, 12, 3, 2));
    if (way == QLatin1String("Esc")) {
        QTest::keyClick(grid, Qt::Key_Escape);
    } else if (way == QLatin1String("another tool")) {
        control<QToolButton>(window, "BtnPencil")->click();
    } else if (way == QLatin1String("another tab")) {
        control<QTabWidget>(window, "PageControl")->setCurrentIndex(1);
        // Coming back matters: the block must be gone for good and not just hidden along with the
        // page.
        control<QTabWidget>(window, "PageControl")->setCurrentIndex(2);
    } else if (way == QLatin1String("another level")) {
        pickLevel(*window, 1);
        pickLevel(*window, 0);
    } else if (way == QLatin1String("select all")) {
        // Select all does its own work too: it drops the block and selects the whole grid.
        QTest::keyClick(grid, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(selected(*window), QRect(1, 1, 30, 30));
    } else {
        QTest::keyClick(grid, Qt::Key_Z, Qt::ControlModifier);
    }
    QVERIFY(floating(*window).isNull());
    QVERIFY(!control<QLabel>(window, "PointerStatus")->text().contains(QStringLiteral("pasting")));
    // Nothing lands later either: neither Enter nor a click places a block.
    control<QToolButton>(window, "BtnSelect")->click();
    // Taken after the way out, since undo may have changed the record by taking back the flip. The
    // other ways must leave it equal to the copy from before the paste.
    const QByteArray after = recordBytes(window->adventure());
    if (way != QLatin1String("undo"))
        QVERIFY(after == recordBytes(*original));
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_Return);
    // With the select tool chosen above, a click alone writes nothing. With the pencil still
    // chosen it would draw a cell and hide what is being tested.
    clickCell(*window, {20, 20});
    QVERIFY(recordBytes(window->adventure()) == after);
    QCOMPARE(history(*window)->count(), steps);
    // (13, 13) lay under the floating block, which covered columns 12 to 14 and rows 12 and 13.
    // The widget must show the plain picture there again.
    QCOMPARE(shownAt(*window, {13, 13}), grid->picture().pixel(cellCentre(13, 13)));
}

void TestPasteFloating::theP1SourceTravelsWithTheFloatingBlock()
{
    auto window = blockWindow(m_dir);
    // The fixture's P1 source is at (10, 10). Its look is kept to recognise the marker at the new
    // place.
    const QRgb marker = centreOf(*window, 10, 10);
    // The marker's cell, then a Solid cell.
    putOnClipboard(blockJson({{{ccP1Source, 0}, {ccSolid, 0}}}, QStringLiteral(", \"p1Source\": [1, 1]")));
    control<TGridImage>(window, "GridImage")->setFocus();
    control<TGridImage>(window, "GridImage")->setCursorCell({20, 5});
    action(window, "PasteCells1")->trigger();
    QCOMPARE(shownAt(*window, {20, 5}), marker);
    // The marker is already drawn at column 20, but the level still has its source at column 10:
    // nothing moves until Enter.
    QCOMPARE(int(window->currentLevelRecord().P1Source.Col), 10);
    QTest::keyClick(control<TGridImage>(window, "GridImage"), Qt::Key_Return);
    const TLevel &level = window->currentLevelRecord();
    QCOMPARE(int(level.P1Source.Col), 20);
    QCOMPARE(int(level.P1Source.Row), 5);
    // Row 5, columns 20 to 21, as code/variant: the marker's 19/0 and then the Solid cell's 3/0.
    QCOMPARE(row(*window, 5, 20, 21), (QStringList{"19/0", "3/0"}));
    // Its old cell is left as the pencil leaves it: Background.
    QCOMPARE(row(*window, 10, 10, 10), QStringList{"1/0"});
    QCOMPARE(centreOf(*window, 20, 5), marker);
}

void TestPasteFloating::intoASelectionNearTheEdgeItMovesInside_data()
{
    QTest::addColumn<QPoint>("corner"); // the selection's top left
    QTest::addColumn<QPoint>("topLeft");
    QTest::addColumn<QString>("message");
    // One text serves the three moved cases, since each ends at the last place a 5 x 5 block fits:
    // 30 - 5 + 1 = 26 both ways.
    const QString moved = QStringLiteral("The block is 5 x 5 cells: moved inside the grid, it lands at column 26, row 26.");
    // Covers columns and rows 26 to 30 exactly, so nothing is moved and the status bar stays
    // empty.
    QTest::newRow("ends at column and row 30") << QPoint(26, 26) << QPoint(26, 26) << QString();
    QTest::newRow("one column too far") << QPoint(27, 26) << QPoint(26, 26) << moved;
    QTest::newRow("one row too far") << QPoint(26, 27) << QPoint(26, 26) << moved;
    QTest::newRow("at (28, 28)") << QPoint(28, 28) << QPoint(26, 26) << moved;
    QTest::newRow("far from the edge") << QPoint(8, 12) << QPoint(8, 12) << QString();
}

void TestPasteFloating::intoASelectionNearTheEdgeItMovesInside()
{
    QFETCH(QPoint, corner);
    QFETCH(QPoint, topLeft);
    QFETCH(QString, message);
    auto window = blockWindow(m_dir);
    putOnClipboard(blockJson(LargeBlock));
    const auto original = std::make_unique<TAdventure>(window->adventure());
    // The selection is 2 x 2, smaller than the block. Just its top left counts: the block is
    // neither cut nor repeated to fit.
    dragSelect(*window, corner, corner + QPoint(1, 1));
    action(window, "PasteCells1")->trigger();
    // With a selection there is no floating stage, and the block is written straight away.
    QVERIFY(floating(*window).isNull());
    QVERIFY(recordBytes(window->adventure()) == withBlock(*original, LargeBlock, topLeft));
    // The selection grows from 2 x 2 to the 5 x 5 cells really written, at the place they were
    // moved to.
    QCOMPARE(selected(*window), QRect(topLeft, QSize(5, 5)));
    QCOMPARE(history(*window)->count(), 1);
    QCOMPARE(window->statusBar()->currentMessage(), message);
}

void TestPasteFloating::looksAsPlacedBetweenTheZoomSteps()
{
    // At 173% cells are 27 or 28 pixels: each floating cell is drawn as the
    // grid draws that cell once the block is placed, hatches and lines alike.
    auto window = blockWindow(m_dir);
    TGridImage *grid = control<TGridImage>(window, "GridImage");
    window->setGridZoom(173);
    putOnClipboard(blockJson(SmallBlock));
    control<QLineEdit>(window, "EditCopyGrid")->setFocus(); // no cell cursor; the block under the pointer
    // shownCell() gives the cell's place at the present zoom, where the sizes are uneven and
    // cellCentre() would not do.
    const QPoint at = grid->shownCell({12, 7}).center();
    dragTo(*window, at, Qt::NoButton);
    action(window, "PasteCells1")->trigger();
    QCOMPARE(floating(*window), QRect(12, 7, 3, 2));
    const QImage floatingShown = grid->grab().toImage();
    // Pressed at the very point where the pointer rests, so the block lands where it floats and
    // the two pictures can be compared.
    press(*window, at);
    release(*window, at);
    QVERIFY(floating(*window).isNull());
    QCOMPARE(selected(*window), QRect(12, 7, 3, 2));
    // Shows that the click did write the block. Otherwise two equal pictures could just mean that
    // nothing happened.
    QVERIFY(recordBytes(window->adventure()) != recordBytes(*blockAdventure()));
    const QImage placedShown = grid->grab().toImage();
    QCOMPARE(floatingShown.size(), placedShown.size());
    // The whole widget is compared, so the frame around the floating block must also match the one
    // around the selection after landing.
    QCOMPARE(floatingShown, placedShown);
}

void TestPasteFloating::nearTheViewsEdgeItScrollsOnlyAsTimePasses_data()
{
    QTest::addColumn<QPoint>("pointer"); // in the view; x from its right edge, y from its bottom edge where asked
    QTest::addColumn<bool>("fromRight");
    QTest::addColumn<bool>("fromBottom");
    QTest::addColumn<QPoint>("tick"); // what one tick scrolls: a cell, 64 pixels at 400%
    // The band: the 16 pixels inside each edge.
    QTest::newRow("right edge, 16 in") << QPoint(-16, 150) << true << false << QPoint(64, 0);
    // The band takes in the last 16 pixels, from width - 16 to width - 1. One pixel further in
    // there is no scrolling, and the null point also stands for a timer that isn't running.
    QTest::newRow("right edge, 17 in") << QPoint(-17, 150) << true << false << QPoint(0, 0);
    QTest::newRow("bottom edge, 16 in") << QPoint(150, -16) << false << true << QPoint(0, 64);
    QTest::newRow("bottom edge, 17 in") << QPoint(150, -17) << false << true << QPoint(0, 0);
    // The last pixel both ways is in two bands at once, so one tick scrolls a cell along each
    // axis.
    QTest::newRow("bottom right corner") << QPoint(-1, -1) << true << true << QPoint(64, 64);
}

void TestPasteFloating::nearTheViewsEdgeItScrollsOnlyAsTimePasses()
{
    // The pointer moving a floating block near the edge at 400% scrolls
    // nothing, however it moves: the block stays under it. The timer's
    // ticks scroll, a cell each, and the block follows the pointer onto
    // the cell now under it. Leaving the band or the grid stops them.
    QFETCH(QPoint, pointer);
    QFETCH(bool, fromRight);
    QFETCH(bool, fromBottom);
    QFETCH(QPoint, tick);
    auto window = blockWindow(m_dir);
    TGridImage *grid = control<TGridImage>(window, "GridImage");
    window->setGridZoom(400);
    QScrollArea *scroll = control<QScrollArea>(window, "GridScroll");
    QWidget *view = scroll->viewport();
    const auto scrolled = [scroll] {
        return QPoint(scroll->horizontalScrollBar()->value(), scroll->verticalScrollBar()->value());
    };
    auto *timer = window->findChild<QTimer *>(QStringLiteral("EdgeScrollTimer"));
    QVERIFY(timer);
    putOnClipboard(blockJson(SmallBlock));
    control<QLineEdit>(window, "EditCopyGrid")->setFocus();
    // Mapped anew on each call, because the grid slides under the view as it scrolls: the same
    // point of the view means another cell after a tick.
    const auto onGrid = [&](QPoint inView) { return grid->mapFrom(view, inView); };
    // The cell under a point of the view, 64 pixels a cell, the block kept whole on the grid.
    const auto blockAt = [&](QPoint inView) {
        const QPoint shown = onGrid(inView);
        // Before any scrolling (100, 100) gives 100 / 64 + 1 = 2 both ways, so the block starts at
        // cell (2, 2). The limits 28 and 29 keep its 3 x 2 cells on the grid.
        return QRect(qMin(shown.x() / 64 + 1, 28), qMin(shown.y() / 64 + 1, 29), 3, 2);
    };
    dragTo(*window, onGrid({100, 100}), Qt::NoButton);
    action(window, "PasteCells1")->trigger();
    QCOMPARE(floating(*window), blockAt({100, 100}));
    // The offsets counted from the right or bottom edge are negative: -16 in a view 500 wide is x
    // = 484.
    const QPoint inView(fromRight ? view->width() + pointer.x() : pointer.x(),
                        fromBottom ? view->height() + pointer.y() : pointer.y());
    // The y changes by one pixel each time, so these are real moves and not repeats of one point.
    // None of them may scroll, however many there are.
    for (int i = 0; i < 8; ++i)
        dragTo(*window, onGrid(inView - QPoint(0, i % 2)), Qt::NoButton);
    dragTo(*window, onGrid(inView), Qt::NoButton);
    QCOMPARE(scrolled(), QPoint(0, 0));
    QCOMPARE(floating(*window), blockAt(inView));
    QCOMPARE(timer->isActive(), !tick.isNull());
    // Fires the timer's signal by hand, so a tick comes exactly when wanted and the test doesn't
    // wait for real time.
    QMetaObject::invokeMethod(timer, "timeout");
    QCOMPARE(scrolled(), tick);
    // The pointer hasn't moved in the view, but the grid has moved 64 pixels under it, so the
    // block is now one cell further along.
    QCOMPARE(floating(*window), blockAt(inView));
    if (tick.isNull())
        return;
    QMetaObject::invokeMethod(timer, "timeout");
    QCOMPARE(scrolled(), 2 * tick);
    QCOMPARE(floating(*window), blockAt(inView));
    // Out of the band: stopped.
    dragTo(*window, onGrid({150, 150}), Qt::NoButton);
    QVERIFY(!timer->isActive());
    // A tick that still arrives after the stop must do nothing, as the pointer is out of the band.
    QMetaObject::invokeMethod(timer, "timeout");
    QCOMPARE(scrolled(), 2 * tick);
    // Off the grid, where the pointer is seen no more: stopped too.
    dragTo(*window, onGrid(inView), Qt::NoButton);
    // Going back into the band starts the timer again, so the stop below is due to leaving the
    // grid.
    QVERIFY(timer->isActive());
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(grid, &leave);
    QVERIFY(!timer->isActive());
    // The arrows still bring the block they move into view.
    grid->setFocus();
    // Thirty steps reach column 28 from any start. Those beyond it leave the block in place.
    for (int i = 0; i < 30; ++i)
        QTest::keyClick(grid, Qt::Key_Right);
    QCOMPARE(floating(*window).left(), 28);
    // Taken from the grid's coordinates to the view's, so the scrolling done so far is included.
    const QPoint corner = grid->mapTo(view, grid->shownCell(floating(*window).topLeft()).topLeft());
    const QRect block(corner, QSize(3 * 64, 2 * 64));
    // All 192 x 128 pixels of the block must be in sight, not just its top left corner.
    QVERIFY2(view->rect().contains(block), qPrintable(QStringLiteral("%1, %2").arg(block.x()).arg(block.y())));
}

QTEST_MAIN(TestPasteFloating)
#include "tst_pastefloating.moc"
