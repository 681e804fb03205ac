// SPDX-License-Identifier: MIT
// The map from the bytes a change wrote to the parts of the record views
// show: every boundary of the record's layout from both sides. Offsets are
// written out from the layout: header 0-115, level n at 116 + (n - 1) * 1892
// (title 0-30, settings 31-51, markers 52-55, cells 56-1855 column by
// column two bytes each, elements 1856-1873, letters 1874-1887, high score
// 1888-1891), the high-score table 189316-190755, reserved bytes to 191479.
#include "recordparts.h"

#include <QtTest>

namespace {

// What a test row expects: header, high scores, end, then (level, parts).
struct Expected {
    // All flags start false, so Expected{} stands for a range that touches no part.
    bool header = false;
    bool highScores = false;
    bool end = false;
    // Level numbers count from 1 and the parts are flags joined by OR. The lowest level must come
    // first, because the test compares firstLevel() with the first entry.
    QList<QPair<int, int>> levels;
};

// Takes ints so that rows can be written as plain numbers; each is narrowed to one byte, so {97,
// 98} becomes "ab".
QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray made;
    for (int value : values)
        made.append(char(value));
    return made;
}

// The two lists are the bytes at offset before and after the change; the rows here give both the
// same length.
ByteSpan spanAt(int offset, std::initializer_list<int> before, std::initializer_list<int> after)
{
    return {offset, bytes(before), bytes(after)};
}

} // namespace

Q_DECLARE_METATYPE(Expected)
Q_DECLARE_METATYPE(ByteSpan)

class TestRecordParts : public QObject {
    Q_OBJECT
private slots:
    void partsOfARange_data();
    void partsOfARange();
    void spansAddUp();
    void changedCells_data();
    void changedCells();
};

// Each row is an offset, a length and the parts it should touch. To find a place, add its offset
// within the level to the level's start: level 1's first cell is 116 + 56 = 172.
void TestRecordParts::partsOfARange_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("length");
    QTest::addColumn<Expected>("expected");

    // Expects parts in level n alone, with header, high scores and end untouched.
    const auto level = [](int n, int parts) { return Expected{false, false, false, {{n, parts}}}; };
    QTest::newRow("first header byte") << 0 << 1 << Expected{true, false, false, {}};
    QTest::newRow("last header byte 115") << 115 << 1 << Expected{true, false, false, {}};
    QTest::newRow("116 opens level 1's title") << 116 << 1 << level(1, LevelTitle);
    QTest::newRow("115-116 header and title") << 115 << 2 << Expected{true, false, false, {{1, LevelTitle}}};
    QTest::newRow("146 last title byte") << 146 << 1 << level(1, LevelTitle);
    QTest::newRow("147 level type") << 147 << 1 << level(1, LevelSettings);
    QTest::newRow("167 last of the seconds to finish") << 167 << 1 << level(1, LevelSettings);
    QTest::newRow("168 P1 source") << 168 << 1 << level(1, LevelMarkers);
    QTest::newRow("171 second marker's row") << 171 << 1 << level(1, LevelMarkers);
    QTest::newRow("172 first cell") << 172 << 1 << level(1, LevelCells);
    QTest::newRow("171-172 marker and cell") << 171 << 2 << level(1, LevelMarkers | LevelCells);
    // The grid is 30 by 30 cells of two bytes, 1800 in all, so it runs from 172 to 1971.
    QTest::newRow("1971 last cell's variant") << 1971 << 1 << level(1, LevelCells);
    QTest::newRow("1972 first element") << 1972 << 1 << level(1, LevelElements);
    QTest::newRow("1989 last element") << 1989 << 1 << level(1, LevelElements);
    QTest::newRow("1990 first letter") << 1990 << 1 << level(1, LevelLetters);
    QTest::newRow("2003 last letter") << 2003 << 1 << level(1, LevelLetters);
    QTest::newRow("2004 level high score") << 2004 << 1 << level(1, LevelScore);
    QTest::newRow("2007 last byte of level 1") << 2007 << 1 << level(1, LevelScore);
    QTest::newRow("2008 level 2's title") << 2008 << 1 << level(2, LevelTitle);
    // Bytes 2000-2003 are the last letters, 2004-2007 the high score, and 2008-2019 lie in the
    // next title.
    QTest::newRow("2000-2019 across two levels") << 2000 << 20
                                                 << Expected{false, false, false,
                                                             {{1, LevelLetters | LevelScore}, {2, LevelTitle}}};
    QTest::newRow("187423 last byte of level 99") << 187423 << 1 << level(99, LevelScore);
    QTest::newRow("187424 level 100's title") << 187424 << 1 << level(100, LevelTitle);
    QTest::newRow("189315 last byte of level 100") << 189315 << 1 << level(100, LevelScore);
    // 116 + 100 * 1892 = 189316, so the byte after level 100 must not be taken for a level 101.
    QTest::newRow("189316 first high score") << 189316 << 1 << Expected{false, true, false, {}};
    QTest::newRow("190755 last high-score byte") << 190755 << 1 << Expected{false, true, false, {}};
    QTest::newRow("190756 first reserved byte") << 190756 << 1 << Expected{false, false, true, {}};
    QTest::newRow("191479 last byte") << 191479 << 1 << Expected{false, false, true, {}};
    // A range beyond the end gives no parts at all, not even the end flag.
    QTest::newRow("191480 past the record") << 191480 << 1 << Expected{};
    // Offset 500 lies among level 1's cells, but a length of zero must touch nothing.
    QTest::newRow("nothing written") << 500 << 0 << Expected{};
    // 2008 + 1892 = 3900 is where level 3 starts, so an end taken as inclusive would wrongly touch
    // level 3. LevelGrid stands here where the layout has markers and cells.
    QTest::newRow("a whole level") << 2008 << 1892
                                   << level(2, LevelTitle | LevelSettings | LevelGrid | LevelElements | LevelLetters
                                                   | LevelScore);
}

void TestRecordParts::partsOfARange()
{
    QFETCH(int, offset);
    QFETCH(int, length);
    QFETCH(Expected, expected);

    const TRecordParts parts = recordPartsOf(QVector<ByteRange>{{offset, length}});
    QCOMPARE(parts.header, expected.header);
    QCOMPARE(parts.highScores, expected.highScores);
    QCOMPARE(parts.end, expected.end);
    // Counting over all levels catches a level marked by mistake, which the loop over the expected
    // ones would miss.
    int touchedLevels = 0;
    for (int n = 1; n <= 100; ++n)
        touchedLevels += parts.levelParts(n) != 0 ? 1 : 0;
    QCOMPARE(touchedLevels, int(expected.levels.size()));
    for (const auto &level : expected.levels)
        QCOMPARE(parts.levelParts(level.first), level.second);
    // firstLevel() is 0 when no level is touched.
    QCOMPARE(parts.firstLevel(), expected.levels.isEmpty() ? 0 : expected.levels.first().first);
    QCOMPARE(parts.isEmpty(), !expected.header && !expected.highScores && !expected.end && expected.levels.isEmpty());
}

// Parts from separate spans must be joined in one result. Level 3 starts at 116 + 2 * 1892 = 3900,
// and 1880 within it falls among the letters at 1874-1887; levels 2 and 4 are checked to stay
// clear.
void TestRecordParts::spansAddUp()
{
    // Spans of one change, their bytes as written: the header and level 3's letters.
    const ByteSpans spans{spanAt(20, {97, 98}, {99, 100}), spanAt(116 + 2 * 1892 + 1880, {0}, {1})};
    const TRecordParts parts = recordPartsOf(spans);
    QVERIFY(parts.header);
    // The cast gives both sides the same type, which QCOMPARE needs.
    QCOMPARE(parts.levelParts(3), int(LevelLetters));
    QCOMPARE(parts.levelParts(2), 0);
    QCOMPARE(parts.levelParts(4), 0);
    QCOMPARE(parts.firstLevel(), 3);
    QVERIFY(!parts.highScores);
}

// Points are column, then row, from 1. A cell's code is at the level's start + 56 + ((column - 1)
// * 30 + row - 1) * 2, its variant one byte later; cell 2,1 of level 1 is at 172 + 60 = 232. In
// the 62-byte row the new bytes differ from the old only at 232, so one of the 31 cells covered is
// reported.
void TestRecordParts::changedCells_data()
{
    QTest::addColumn<ByteSpans>("spans");
    QTest::addColumn<int>("level");
    QTest::addColumn<QList<QPoint>>("cells");

    QTest::newRow("cell 1,1's code") << ByteSpans{spanAt(172, {4}, {1})} << 1 << QList<QPoint>{{1, 1}};
    QTest::newRow("cell 1,1's variant") << ByteSpans{spanAt(173, {0}, {5})} << 1 << QList<QPoint>{{1, 1}};
    QTest::newRow("171 is the marker, not a cell") << ByteSpans{spanAt(171, {0}, {2})} << 1 << QList<QPoint>{};
    QTest::newRow("174 is cell 1,2") << ByteSpans{spanAt(174, {4}, {1})} << 1 << QList<QPoint>{{1, 2}};
    QTest::newRow("231 is cell 1,30's variant") << ByteSpans{spanAt(231, {0}, {1})} << 1 << QList<QPoint>{{1, 30}};
    QTest::newRow("232 is cell 2,1") << ByteSpans{spanAt(232, {4}, {1})} << 1 << QList<QPoint>{{2, 1}};
    // A span over many cells: only those whose bytes differ.
    QTest::newRow("only the cells that differ")
        << ByteSpans{ByteSpan{172, QByteArray(62, 4), QByteArray(60, 4) + bytes({1, 4})}} << 1
        << QList<QPoint>{{2, 1}};
    QTest::newRow("1970 is cell 30,30") << ByteSpans{spanAt(1970, {4}, {1})} << 1 << QList<QPoint>{{30, 30}};
    // The span runs on into the elements; only its first byte belongs to a cell.
    QTest::newRow("1971-1972 last cell and first element")
        << ByteSpans{spanAt(1971, {0, 0}, {1, 1})} << 1 << QList<QPoint>{{30, 30}};
    QTest::newRow("1972 is an element") << ByteSpans{spanAt(1972, {0}, {1})} << 1 << QList<QPoint>{};
    // 2064 is 2008 + 56. A change in another level must give an empty list, not a cell of the
    // level asked about.
    QTest::newRow("level 2's first cell, asked of level 1") << ByteSpans{spanAt(2064, {4}, {1})} << 1
                                                            << QList<QPoint>{};
    QTest::newRow("level 2's first cell") << ByteSpans{spanAt(2064, {4}, {1})} << 2 << QList<QPoint>{{1, 1}};
}

void TestRecordParts::changedCells()
{
    QFETCH(ByteSpans, spans);
    QFETCH(int, level);
    QFETCH(QList<QPoint>, cells);

    // The conversion gives both sides one type. Lists are compared in order, so a row with several
    // cells would have to name them in the order returned.
    QCOMPARE(QList<QPoint>(changedCellsOf(spans, level)), cells);
}

// These tests work on bytes and offsets alone, so no application object is created.
QTEST_APPLESS_MAIN(TestRecordParts)
#include "tst_recordparts.moc"
