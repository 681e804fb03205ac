// SPDX-License-Identifier: MIT
// The counts, differing cells and take ranges a compare view is built on,
// and what a three-way merge tells of each conflict.
#include "adventurecompare.h"
#include "adventurediff.h"
#include "comparefixture.h"

#include <QTest>

using namespace comparefixture;

// The cases compare small hand-made adventures from comparefixture and check the answers against
// byte offsets written out as sums such as 116 + 36, so a shifted field shows up as a wrong
// number.
class TestAdventureCompare : public QObject {
    Q_OBJECT
private slots:
    void countsOfEveryPart();
    void alikeAdventuresCountNothing();
    void differingCellsInReadingOrder();
    void cellRanges_data();
    void cellRanges();
    void differencesNameTheirBytes();
    void conflictsTellTheBase();
};

void TestAdventureCompare::countsOfEveryPart()
{
    // Counting goes by field, not by byte: the new author name touches several bytes but counts
    // once. The sum is 1 for the header, 3 + 1 + 1 + 1 + 1 for the levels and 1 for the high
    // score, which makes 9.
    const TDifferenceCounts counts = differenceCounts(*ours(), *theirs());
    QCOMPARE(counts.header, 1); // author
    QCOMPARE(counts.levels[0], 3); // end speed, cells (1,1) and (2,1)
    QCOMPARE(counts.levels[1], 1);
    QCOMPARE(counts.levels[2], 1);
    QCOMPARE(counts.levels[3], 1);
    QCOMPARE(counts.levels[4], 1);
    // levels is indexed from 0, so level n is at n - 1.
    for (int n = 6; n <= 100; ++n)
        QCOMPARE(counts.levels[n - 1], 0);
    QCOMPARE(counts.highScores, 1);
    QCOMPARE(counts.end, 0);
    QCOMPARE(counts.total(), 9);
}

void TestAdventureCompare::alikeAdventuresCountNothing()
{
    auto a = base();
    auto b = base();
    QCOMPARE(differenceCounts(*a, *b).total(), 0);
    // One reserved byte at the end and one padding byte of level 100.
    poke(*b, 191479, 1);
    poke(*b, levelOffset(100) + 38, 1);
    // Bytes without a meaning still count, under the part they lie in: 191479 is past 190756,
    // where the reserved tail starts, so it goes to end, and the padding byte goes to levels[99],
    // which is level 100.
    const TDifferenceCounts counts = differenceCounts(*a, *b);
    QCOMPARE(counts.end, 1);
    QCOMPARE(counts.levels[99], 1);
    QCOMPARE(counts.total(), 2);
}

void TestAdventureCompare::differingCellsInReadingOrder()
{
    auto a = base();
    auto b = base();
    setCell(*b, 1, 30, 1, 3, 0);
    setCell(*b, 1, 1, 2, 3, 0);
    setCell(*b, 1, 30, 30, 2, 1); // the variant differs too
    setCell(*b, 1, 5, 1, 4, 7); // only the variant differs
    // Reading order runs along a row first. The grid is stored by column, where (1,2) would come
    // before (5,1) and (30,1), so a plain walk through the bytes would fail here.
    QCOMPARE(differingCells(levelAt(*a, 1), levelAt(*b, 1)),
             (QVector<QPoint>{{5, 1}, {30, 1}, {1, 2}, {30, 30}}));
    QCOMPARE(differingCells(levelAt(*a, 2), levelAt(*b, 2)), QVector<QPoint>());
}

// A rectangle holds column, row, width and height, counted from 1. The cells of one column lie
// next to each other, so each column of the rectangle gives one range of 2 bytes a cell.
void TestAdventureCompare::cellRanges_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QRect>("cells");
    QTest::addColumn<QVector<int>>("offsets");
    QTest::addColumn<QVector<int>>("lengths");
    // Level 1's grid starts at 116 + 56 = 172, a column is 60 bytes.
    QTest::newRow("one cell") << 1 << QRect(1, 1, 1, 1) << QVector<int>{172} << QVector<int>{2};
    // Columns 2 and 3, rows 4 to 6: row 4 is 3 cells or 6 bytes down its column, and three cells
    // make 6 bytes.
    QTest::newRow("two columns of three") << 1 << QRect(2, 4, 2, 3) << QVector<int>{172 + 60 + 6, 172 + 120 + 6}
                                          << QVector<int>{6, 6};
    QTest::newRow("the last cell of level 100") << 100 << QRect(30, 30, 1, 1)
                                                << QVector<int>{116 + 1892 * 99 + 56 + 1798} << QVector<int>{2};
    QTest::newRow("clipped at column 30") << 1 << QRect(30, 1, 2, 1) << QVector<int>{172 + 29 * 60} << QVector<int>{2};
    // Rows 29 to 31 are asked for and two remain, 4 bytes. Without the clipping, row 31 of column
    // 1 would run into cell (2,1).
    QTest::newRow("clipped at row 30") << 1 << QRect(1, 29, 1, 3) << QVector<int>{172 + 56} << QVector<int>{4};
    QTest::newRow("outside") << 1 << QRect(31, 1, 1, 1) << QVector<int>{} << QVector<int>{};
    QTest::newRow("none") << 1 << QRect() << QVector<int>{} << QVector<int>{};
}

void TestAdventureCompare::cellRanges()
{
    QFETCH(int, level);
    QFETCH(QRect, cells);
    QFETCH(QVector<int>, offsets);
    QFETCH(QVector<int>, lengths);
    const QVector<ByteRange> ranges = gridCellRanges(level, cells);
    QVector<int> gotOffsets;
    QVector<int> gotLengths;
    for (const ByteRange &range : ranges) {
        gotOffsets << range.offset;
        gotLengths << range.length;
    }
    QCOMPARE(gotOffsets, offsets);
    QCOMPARE(gotLengths, lengths);
}

void TestAdventureCompare::differencesNameTheirBytes()
{
    TDiffOptions options;
    options.level = 1;
    const QList<TDifference> level1 = adventureDifferences(*ours(), *theirs(), options);
    QCOMPARE(level1.size(), 3);
    QCOMPARE(level1[0].line(), QStringLiteral("level 1: end speed 10 -> 9"));
    QCOMPARE(level1[0].offset, 116 + 36);
    QCOMPARE(level1[0].size, 1);
    QCOMPARE(level1[2].line(), QStringLiteral("level 1: cell (2,1) Clear -> Solid"));
    QCOMPARE(level1[2].offset, 172 + 60);
    QCOMPARE(level1[2].size, 2);
    // Without options every part is compared, so the list starts with the header and ends with the
    // high score, as nothing differs in the reserved tail.
    const QList<TDifference> all = adventureDifferences(*ours(), *theirs());
    QCOMPARE(all.first().line(), QStringLiteral("header: author \"Bea\" -> \"Cid\""));
    QCOMPARE(all.first().offset, 31);
    QCOMPARE(all.first().size, 31);
    QCOMPARE(all.last().line(), QStringLiteral("high score 1: \"\" 0 -> \"Zed\" 100"));
    QCOMPARE(all.last().offset, 189316);
    QCOMPARE(all.last().size, 36);
    // 21 changed cells are one line, standing for the whole grid.
    auto many = base();
    for (int col = 1; col <= 21; ++col)
        setCell(*many, 2, col, 3, 3, 0);
    options.level = 2;
    const QList<TDifference> summary = adventureDifferences(*base(), *many, options);
    QCOMPARE(summary.size(), 1);
    QCOMPARE(summary[0].line(), QStringLiteral("level 2: 21 cells changed"));
    // Level 2's grid starts at 2064, and its 900 cells of 2 bytes make 1800.
    QCOMPARE(summary[0].offset, 116 + 1892 + 56);
    QCOMPARE(summary[0].size, 1800);
}

void TestAdventureCompare::conflictsTellTheBase()
{
    TAdventure merged;
    const TMergeResult result = mergeAdventures(*base(), *ours(), *theirs(), merged);
    QCOMPARE(result.conflicts.size(), 4);
    // Entry i of bases belongs to entry i of offsets. The conflicts are expected in the order of
    // the file: author, level 2's start speed, a cell of level 3, element 5 of level 4.
    const QStringList bases{"\"Ann\"", "5", "Breakable v5", "off"};
    const QVector<int> offsets{31, 116 + 1892 + 35, cellOffset(3, 12, 7), levelOffset(4) + 1856 + 4};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(result.conflicts[i].base, bases[i]);
        QCOMPARE(result.conflicts[i].offset, offsets[i]);
    }
}

QTEST_GUILESS_MAIN(TestAdventureCompare)
#include "tst_adventurecompare.moc"
