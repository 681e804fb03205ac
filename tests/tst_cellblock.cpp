// SPDX-License-Identifier: MIT
// Parts of a level: copy, clear, paste, move, flip and turn a block of cells,
// with the P1 source marker travelling with its cell, and the block's JSON
// form with its refusals.
#include "cellblock.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QtTest>
#include <cstring>

// Runs the block operations on one small, lopsided pattern in an otherwise Clear level and
// compares the outcome with cell lists written out by hand. Each test builds its own level from
// the fixture, applies an operation, then reads back the cells that are not Clear and the marker,
// or the raw bytes where nothing at all may change. Grid positions are 1-based (column, row),
// while a position inside a block counts from 0. The last tests take a block through JSON and
// check the exact refusal text for bad documents.
class TestCellBlock : public QObject {
    Q_OBJECT
private slots:
    void copyTakesCellsRowByRow();
    void clearLeavesClearCellsAndTakesTheMarker();
    void moveCarriesCellsAndMarker();
    void moveOffTheGridChangesNothing();
    void pasteIsCutToTheGrid();
    void pastedMarkerMovesTheLevelsMarker();
    void flips_data();
    void flips();
    void rotateTurnsAboutTheTopLeft();
    void rotateThatDoesNotFitChangesNothing();
    void fourTurnsAndTwoFlipsGiveBackTheBytes();
    void jsonRoundTrip();
    void jsonRefusals_data();
    void jsonRefusals();
};

namespace {

// Codes written out: 1 Background, 2 Breakable, 3 Solid, 4 Clear, 7 Net,
// 13 Wine, 19 P1 source.
struct Cell {
    // The field order matters: the lists below are filled by position, and nonClear returns its
    // four numbers in the same order.
    int col, row, code, variant;
};

// Every cell Clear (4, variant 0); then, in columns 3 to 5 of rows 2 and 3:
//   Solid      Breakable 5  Net
//   Wine       P1 source    Breakable 9
// with the level's P1 source marker on (4, 3).
TLevel fixture()
{
    TLevel level;
    // Zeroes every byte, also those no test names, because bytesOf compares the whole record and
    // stray values would make equal levels differ.
    std::memset(&level, 0, sizeof level);
    for (int col = 1; col <= 30; ++col)
        for (int row = 1; row <= 30; ++row)
            level.Grid[col - 1][row - 1] = TCell{4, 0};
    const Cell cells[] = {{3, 2, 3, 0}, {4, 2, 2, 5}, {5, 2, 7, 0}, {3, 3, 13, 0}, {4, 3, 19, 0}, {5, 3, 2, 9}};
    for (const Cell &c : cells)
        level.Grid[c.col - 1][c.row - 1] = TCell{quint8(c.code), quint8(c.variant)};
    level.P1Source = {4, 3};
    return level;
}

// Every cell that differs from Clear variant 0, in reading order.
QList<QList<int>> nonClear(const TLevel &level)
{
    // Rows form the outer loop although the grid is indexed by column first, so results come out
    // row by row. Expected lists must be written in that order, as nothing sorts them.
    QList<QList<int>> cells;
    for (int row = 1; row <= 30; ++row)
        for (int col = 1; col <= 30; ++col) {
            const TCell &cell = level.Grid[col - 1][row - 1];
            if (cell.Code != 4 || cell.Variant != 0)
                cells.append({col, row, cell.Code, cell.Variant});
        }
    return cells;
}

// Gives hand-written cells the same shape as the result of nonClear, so that QCOMPARE can take
// both; the order is kept as given.
QList<QList<int>> cellsOf(std::initializer_list<Cell> list)
{
    QList<QList<int>> cells;
    for (const Cell &c : list)
        cells.append({c.col, c.row, c.code, c.variant});
    return cells;
}

// The marker as 1-based column and row; the tests expect (0, 0) once a level has lost it.
QPoint markerOf(const TLevel &level) { return QPoint(level.P1Source.Col, level.P1Source.Row); }

// A copy of the whole record, so a snapshot taken before an operation stays as it was while the
// level changes.
QByteArray bytesOf(const TLevel &level) { return QByteArray(reinterpret_cast<const char *>(&level), sizeof level); }

} // namespace

void TestCellBlock::copyTakesCellsRowByRow()
{
    const TLevel level = fixture();
    // The rectangle is left column, top row, width, height: columns 3 to 5 of rows 2 and 3, the
    // whole pattern.
    const TCellBlock block = copyCells(level, QRect(3, 2, 3, 2));
    QCOMPARE(block.width, 3);
    QCOMPARE(block.height, 2);
    const int expected[6][2] = {{3, 0}, {2, 5}, {7, 0}, {13, 0}, {19, 0}, {2, 9}};
    for (int i = 0; i < 6; ++i) {
        QCOMPARE(int(block.cells[i].Code), expected[i][0]);
        QCOMPARE(int(block.cells[i].Variant), expected[i][1]);
    }
    // Counted from 0 within the block: the marker at (4, 3) less the corner (3, 2) gives (1, 1).
    QCOMPARE(block.p1Source, QPoint(1, 1));
    // An area reaching past the grid is cut down to it; no marker inside.
    const TCellBlock edge = copyCells(level, QRect(29, 29, 5, 5));
    QCOMPARE(edge.width, 2);
    QCOMPARE(edge.height, 2);
    QVERIFY(!edge.holdsP1Source());
}

void TestCellBlock::clearLeavesClearCellsAndTakesTheMarker()
{
    TLevel level = fixture();
    clearCells(level, QRect(4, 2, 2, 2));
    // Columns 4 and 5 are cleared in both rows, so only the column 3 cells remain. The marker's
    // cell (4, 3) was among the cleared ones, hence the (0, 0) below.
    QCOMPARE(nonClear(level), cellsOf({{3, 2, 3, 0}, {3, 3, 13, 0}}));
    QCOMPARE(markerOf(level), QPoint(0, 0));
    // Without the marker's cell, the marker stays.
    TLevel other = fixture();
    clearCells(other, QRect(5, 2, 1, 2));
    QCOMPARE(markerOf(other), QPoint(4, 3));
}

void TestCellBlock::moveCarriesCellsAndMarker()
{
    TLevel level = fixture();
    // The second argument is a shift, not a target: corner (3, 2) plus (2, 1) gives (5, 3). Old
    // and new areas share the cell (5, 3), which must end up with the moved Solid and not be wiped
    // as part of the area left behind.
    const std::optional<QRect> moved = moveCells(level, QRect(3, 2, 3, 2), QPoint(2, 1));
    QCOMPARE(moved, std::optional<QRect>(QRect(5, 3, 3, 2)));
    // The block from (5, 3); everything it left is Clear.
    QCOMPARE(nonClear(level), cellsOf({{5, 3, 3, 0}, {6, 3, 2, 5}, {7, 3, 7, 0}, {5, 4, 13, 0}, {6, 4, 19, 0},
                                       {7, 4, 2, 9}}));
    QCOMPARE(markerOf(level), QPoint(6, 4));
    // One cell left: the block overlaps where it was.
    TLevel left = fixture();
    // Here the areas share columns 3 and 4, so a cell-by-cell move in the wrong order would
    // overwrite cells still to be read, or clear ones already placed.
    QVERIFY(moveCells(left, QRect(3, 2, 3, 2), QPoint(-1, 0)));
    QCOMPARE(nonClear(left), cellsOf({{2, 2, 3, 0}, {3, 2, 2, 5}, {4, 2, 7, 0}, {2, 3, 13, 0}, {3, 3, 19, 0},
                                      {4, 3, 2, 9}}));
    QCOMPARE(markerOf(left), QPoint(3, 3));
}

void TestCellBlock::moveOffTheGridChangesNothing()
{
    TLevel level = fixture();
    const QByteArray before = bytesOf(level);
    // Each refused shift is the smallest that pushes the block over one edge. A move is all or
    // nothing, unlike a paste, which is cut to the grid.
    QVERIFY(!moveCells(level, QRect(3, 2, 3, 2), QPoint(-3, 0))); // column 0
    QVERIFY(!moveCells(level, QRect(3, 2, 3, 2), QPoint(0, -2))); // row 0
    QVERIFY(!moveCells(level, QRect(3, 2, 3, 2), QPoint(26, 0))); // column 31
    QVERIFY(bytesOf(level) == before);
    // The largest shift that fits: columns 28 to 30 and rows 29 to 30. It comes after the byte
    // comparison because it does change the level.
    QVERIFY(moveCells(level, QRect(3, 2, 3, 2), QPoint(25, 27))); // to the corner exactly
    QCOMPARE(markerOf(level), QPoint(29, 30));
}

void TestCellBlock::pasteIsCutToTheGrid()
{
    TLevel level = fixture();
    const TCellBlock block = copyCells(fixture(), QRect(3, 2, 3, 2));
    // Only the first row's first two cells fit at (29, 30); the marker's
    // cell does not, so the level's marker stays.
    QCOMPARE(pasteCells(level, block, QPoint(29, 30)), QRect(29, 30, 2, 1));
    // The six fixture cells lie in rows 2 and 3 and so come first in reading order; mid(6) skips
    // them and leaves just the pasted ones.
    QCOMPARE(nonClear(level).mid(6), cellsOf({{29, 30, 3, 0}, {30, 30, 2, 5}}));
    QCOMPARE(markerOf(level), QPoint(4, 3));
    QCOMPARE(int(level.Grid[3][2].Code), 19);
}

void TestCellBlock::pastedMarkerMovesTheLevelsMarker()
{
    TLevel level = fixture();
    const TCellBlock block = copyCells(level, QRect(4, 3, 1, 1)); // the P1 source alone
    // A level has one marker, so pasting a block that holds it moves it to the new cell, even
    // though the block was copied and not cut.
    QCOMPARE(pasteCells(level, block, QPoint(10, 12)), QRect(10, 12, 1, 1));
    QCOMPARE(markerOf(level), QPoint(10, 12));
    QCOMPARE(int(level.Grid[9][11].Code), 19);
    QCOMPARE(int(level.Grid[3][2].Code), 1); // the old cell becomes Background
    // A block without the marker pasted over the marker's cell takes it.
    const TCellBlock solid = copyCells(fixture(), QRect(3, 2, 1, 1));
    pasteCells(level, solid, QPoint(10, 12));
    QCOMPARE(markerOf(level), QPoint(0, 0));
    QCOMPARE(int(level.Grid[9][11].Code), 3);
}

void TestCellBlock::flips_data()
{
    QTest::addColumn<int>("axis");
    QTest::addColumn<QList<QList<int>>>("cells");
    QTest::addColumn<QPoint>("marker");
    // Columns 3 to 5 mirror as 8 - column, so 3 and 5 change places while the marker in the middle
    // column 4 stays.
    QTest::newRow("horizontally") << int(Qt::Horizontal)
                                  << cellsOf({{3, 2, 7, 0}, {4, 2, 2, 5}, {5, 2, 3, 0}, {3, 3, 2, 9}, {4, 3, 19, 0},
                                              {5, 3, 13, 0}})
                                  << QPoint(4, 3);
    // Rows 2 and 3 mirror as 5 - row, which takes the marker from row 3 to row 2 in the same
    // column.
    QTest::newRow("vertically") << int(Qt::Vertical)
                                << cellsOf({{3, 2, 13, 0}, {4, 2, 19, 0}, {5, 2, 2, 9}, {3, 3, 3, 0}, {4, 3, 2, 5},
                                            {5, 3, 7, 0}})
                                << QPoint(4, 2);
}

void TestCellBlock::flips()
{
    QFETCH(int, axis);
    QFETCH(QList<QList<int>>, cells);
    QFETCH(QPoint, marker);
    TLevel level = fixture();
    QCOMPARE(flipCells(level, QRect(3, 2, 3, 2), Qt::Orientation(axis)), QRect(3, 2, 3, 2));
    QCOMPARE(nonClear(level), cells);
    QCOMPARE(markerOf(level), marker);
}

void TestCellBlock::rotateTurnsAboutTheTopLeft()
{
    TLevel level = fixture();
    // A quarter turn clockwise: the cell at offset (x, y) in a block of height h goes to (h - 1 -
    // y, x). With h = 2 the marker's offset (1, 1) becomes (0, 1), which is cell (3, 3).
    const std::optional<QRect> turned = rotateCells(level, QRect(3, 2, 3, 2));
    QCOMPARE(turned, std::optional<QRect>(QRect(3, 2, 2, 3)));
    // 3 x 2 becomes 2 x 3; the column it left (5) is Clear.
    QCOMPARE(nonClear(level), cellsOf({{3, 2, 13, 0}, {4, 2, 3, 0}, {3, 3, 19, 0}, {4, 3, 2, 5}, {3, 4, 2, 9},
                                       {4, 4, 7, 0}}));
    QCOMPARE(markerOf(level), QPoint(3, 3));
}

void TestCellBlock::rotateThatDoesNotFitChangesNothing()
{
    TLevel level = fixture();
    QVERIFY(moveCells(level, QRect(3, 2, 3, 2), QPoint(25, 26))); // to columns 28-30, rows 28-29
    const QByteArray before = bytesOf(level);
    // Turned, it would need rows 28 to 30 and columns 28 and 29: it fits.
    // One row lower it would need row 31.
    QVERIFY(moveCells(level, QRect(28, 28, 3, 2), QPoint(0, 1)));
    const QByteArray lower = bytesOf(level);
    // The area is now columns 28 to 30 of rows 29 and 30. Turned, it is three rows high from row
    // 29, so the turn is refused and returns no rectangle.
    QVERIFY(!rotateCells(level, QRect(28, 29, 3, 2)));
    QVERIFY(bytesOf(level) == lower);
    QVERIFY(moveCells(level, QRect(28, 29, 3, 2), QPoint(0, -1)));
    // Moving down and back restores the exact bytes because the cells around the block are Clear,
    // which is also what a move leaves behind.
    QVERIFY(bytesOf(level) == before);
    QVERIFY(rotateCells(level, QRect(28, 28, 3, 2)));
}

void TestCellBlock::fourTurnsAndTwoFlipsGiveBackTheBytes()
{
    const TLevel original = fixture();
    TLevel level = original;
    QRect area(3, 2, 3, 2);
    for (int turn = 0; turn < 4; ++turn) {
        const std::optional<QRect> turned = rotateCells(level, area);
        // QVERIFY returns from the test on failure, so the dereference below runs only when there
        // is a rectangle.
        QVERIFY(turned);
        // The shape alternates between 3 x 2 and 2 x 3, so each turn needs the area the last one
        // returned; the old rectangle would take in the wrong cells.
        area = *turned;
    }
    QVERIFY(bytesOf(level) == bytesOf(original));
    for (Qt::Orientation axis : {Qt::Horizontal, Qt::Vertical}) {
        flipCells(level, area, axis);
        // Without this check a flip that does nothing would pass, since two of them also give back
        // the original bytes.
        QVERIFY(bytesOf(level) != bytesOf(original));
        flipCells(level, area, axis);
        QVERIFY(bytesOf(level) == bytesOf(original));
    }
}

void TestCellBlock::jsonRoundTrip()
{
    const TCellBlock block = copyCells(fixture(), QRect(3, 2, 3, 2));
    const QJsonObject root = cellBlockToJson(block).object();
    QCOMPARE(root.value("format").toString(), QStringLiteral("ovik-cells"));
    QCOMPARE(root.value("version").toInt(), 1);
    QCOMPARE(root.value("width").toInt(), 3);
    QCOMPARE(root.value("height").toInt(), 2);
    // JSON counts from 1, the block from 0: (1, 1) in memory is written as [2, 2], and reading it
    // back must subtract again.
    QCOMPARE(root.value("p1Source").toArray(), (QJsonArray{2, 2}));
    // The JSON cells are an array of rows, so index 1 is the second row and its index 2 the third
    // cell, Breakable 9.
    const QJsonArray second = root.value("cells").toArray()[1].toArray();
    QCOMPARE(second[2].toObject(), (QJsonObject{{"code", 2}, {"variant", 9}}));
    TCellBlock back;
    QString error;
    QVERIFY2(cellBlockFromJsonText(cellBlockToJson(block).toJson(), back, &error), qPrintable(error));
    QCOMPARE(back.width, 3);
    QCOMPARE(back.height, 2);
    QCOMPARE(back.p1Source, QPoint(1, 1));
    QVERIFY(std::memcmp(back.cells.constData(), block.cells.constData(), 6 * sizeof(TCell)) == 0);
}

void TestCellBlock::jsonRefusals_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("refusal"); // empty: accepted
    // Builds a 1 x 1 document around one cell, valid apart from what the row puts in. The extra
    // text lands after the cells array, so it must start with its own comma.
    const auto one = [](const QByteArray &cell, const QByteArray &extra = QByteArray()) {
        return "{\"format\": \"ovik-cells\", \"version\": 1, \"width\": 1, \"height\": 1, \"cells\": [[" + cell + "]]"
               + extra + "}";
    };
    // Codes are limited by the byte and not by the named kinds: 255 is accepted, while 256 and -1
    // do not fit.
    QTest::newRow("code 255") << one("{\"code\": 255, \"variant\": 0}") << QString();
    QTest::newRow("code 256") << one("{\"code\": 256, \"variant\": 0}")
                              << "cells[0][0]: code: a whole number from 0 to 255";
    QTest::newRow("code -1") << one("{\"code\": -1, \"variant\": 0}") << "cells[0][0]: code: a whole number from 0 to 255";
    // The variant's limit depends on the code: Breakable stops at 18, while Solid may use the full
    // byte up to 255.
    QTest::newRow("Breakable variant 18") << one("{\"code\": 2, \"variant\": 18}") << QString();
    QTest::newRow("Breakable variant 19") << one("{\"code\": 2, \"variant\": 19}")
                                          << "cells[0][0]: variant: a whole number from 0 to 18";
    QTest::newRow("Solid variant 255") << one("{\"code\": 3, \"variant\": 255}") << QString();
    QTest::newRow("Solid variant 256") << one("{\"code\": 3, \"variant\": 256}")
                                       << "cells[0][0]: variant: a whole number from 0 to 255";
    QTest::newRow("a cell without its variant") << one("{\"code\": 3}")
                                                << "cells[0][0]: expected {\"code\": C, \"variant\": V}";
    QTest::newRow("marker in the block") << one("{\"code\": 19, \"variant\": 0}", ", \"p1Source\": [1, 1]") << QString();
    // The position is 1-based, so [2, 1] means column 2 of a block one column wide.
    QTest::newRow("marker outside the block") << one("{\"code\": 19, \"variant\": 0}", ", \"p1Source\": [2, 1]")
                                              << "p1Source: not a cell of the block";
    QTest::newRow("unknown key") << one("{\"code\": 3, \"variant\": 0}", ", \"colour\": 1") << "colour: unknown key";
    // The width, height and cells are absent too, yet the refusal expected is the one about the
    // format.
    QTest::newRow("a level, not cells") << QByteArray("{\"format\": \"ovik-level\", \"version\": 1}")
                                        << "format: not \"ovik-cells\"";
    QTest::newRow("rows shorter than the width")
        << QByteArray("{\"format\": \"ovik-cells\", \"version\": 1, \"width\": 2, \"height\": 1, "
                      "\"cells\": [[{\"code\": 3, \"variant\": 0}]]}")
        << "cells[0]: expected 2 cells";
    QByteArray wide = "{\"format\": \"ovik-cells\", \"version\": 1, \"width\": 31, \"height\": 1, \"cells\": [[";
    // Writes as many cells as the stated width, so that the width limit is the sole reason to
    // refuse; the 30-cell twin below is accepted.
    for (int i = 0; i < 31; ++i)
        wide += (i ? "," : "") + QByteArray("{\"code\": 4, \"variant\": 0}");
    QTest::newRow("31 wide") << wide + "]]}" << "width: a whole number from 1 to 30";
    QByteArray thirty = "{\"format\": \"ovik-cells\", \"version\": 1, \"width\": 30, \"height\": 1, \"cells\": [[";
    for (int i = 0; i < 30; ++i)
        thirty += (i ? "," : "") + QByteArray("{\"code\": 4, \"variant\": 0}");
    QTest::newRow("30 wide") << thirty + "]]}" << QString();
    // The text is 11 bytes long, so offset 11 is its very end, where a value was still due.
    QTest::newRow("broken JSON") << QByteArray("{\"format\": ") << "not JSON at offset 11: unterminated object";
    // Both codes would be valid alone; the repeated key itself is refused, so neither value
    // silently wins.
    QTest::newRow("a key twice") << one("{\"code\": 3, \"variant\": 0, \"code\": 4}") << "cells[0][0].code: the key appears more than once";
}

void TestCellBlock::jsonRefusals()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, refusal);
    TCellBlock block;
    // A width that no row's document uses, so any write to the block during a refused read would
    // show.
    block.width = 7;
    QString error;
    const bool read = cellBlockFromJsonText(text, block, &error);
    // Compared before the result, so a mismatch prints the message itself. For accepted rows this
    // also demands that the error stays empty.
    QCOMPARE(error, refusal);
    QCOMPARE(read, refusal.isEmpty());
    if (!read)
        QCOMPARE(block.width, 7); // a refused document leaves the block as it was
}

QTEST_APPLESS_MAIN(TestCellBlock)
#include "tst_cellblock.moc"
