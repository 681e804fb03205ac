// SPDX-License-Identifier: MIT
// Finding and replacing cells across levels, and settings of many levels at
// once, on the record alone.
#include "cellfixture.h"

#include "cellitems.h"
#include "cellsearch.h"
#include "levelsettingsbatch.h"
#include "strokes.h"

#include <QSet>
#include <QTest>

using Cells = QList<TCellMatch>;
// Declared as metatypes so that these types can be columns of the data tables below:
// QTest::addColumn stores them by type and QFETCH takes them out again.
Q_DECLARE_METATYPE(TCellScope)
Q_DECLARE_METATYPE(TCellPattern)
Q_DECLARE_METATYPE(TCellReplacement)

namespace {

// Code 2 with any variant: the empty optional leaves the variant out of the match, while a number
// there asks for exactly that variant.
TCellPattern anyBreakable() { return {2, std::nullopt}; }

// Writes matches as (level,col,row) groups in list order, so that a failed search shows which cell
// is extra, lacking or out of place.
QByteArray matchesText(const Cells &cells)
{
    QByteArray text;
    for (const TCellMatch &m : cells)
        text += "(" + QByteArray::number(m.level) + "," + QByteArray::number(m.col) + "," + QByteArray::number(m.row)
                + ") ";
    return text;
}

// Columns and rows count from 1 and Grid counts from 0, column first: cell (30, 1) is Grid[29][0].
// It returns a reference, which is how the tests build an expected record by assignment. Nothing
// here checks the range.
TCell &cell(TAdventure &adventure, int level, int col, int row) { return levelAt(adventure, level).Grid[col - 1][row - 1]; }

} // namespace

// Tests that change a record take a fresh cellFixture(), run one operation on it, and compare it
// with a second fixture edited by hand to the expected state. firstDifference gives a negative
// number when two records agree, so cells and fields that should have stayed alone are checked
// along with the changed ones. A slot ending in _data fills the rows for the test of the same
// name, which Qt Test then runs once per row.
class TestCellSearch : public QObject {
    Q_OBJECT
private slots:
    void itemNames();
    void namesTyped_data();
    void namesTyped();
    void findInEachScope_data();
    void findInEachScope();
    void replaceInEachScope_data();
    void replaceInEachScope();
    void breakableVariantsByRule();
    void randomVariantsAreThePencils();
    void replacingTheP1SourceForgetsIt();
    void replacingIntoP1Source();
    void refusals_data();
    void refusals();
    void settingsSetAndUnset();
    void lettersWithoutABox();
    void settingsLimits_data();
    void settingsLimits();
};

void TestCellSearch::itemNames()
{
    const QStringList names = cellItemNames();
    // One entry for each value a byte can hold, so every stored code has a place in the list.
    QCOMPARE(names.size(), 256);
    QCOMPARE(names.mid(0, 17),
             (QStringList{"Solid", "Breakable", "Background", "Clear", "Carrot", "Tablet", "Net", "Repair kit",
                          "Antivirus", "Finish", "Laser beam", "Magnif. glass", "Wine", "Genie", "Destroy kit",
                          "Self-destr. virus", "P1 source"}));
    // After the 17 captions come the codes that have none, in rising order. 19 is missing between
    // 18 and 20 because it already stands at index 16 as "P1 source".
    QCOMPARE(names.mid(17, 4), (QStringList{"Code 0", "Code 17", "Code 18", "Code 20"}));
    QCOMPARE(names.last(), QStringLiteral("Code 255"));
    // Names must be unique, or a name picked or typed could not lead back to a single code.
    QCOMPARE(int(QSet<QString>(names.begin(), names.end()).size()), 256);
    // The code found at each list index, which is not the index itself: index 0 is code 3, index
    // 16 is code 19 and index 17 is code 0. The loop checks the mapping in both directions, so the
    // two functions must stay inverses of each other.
    const int codes[] = {3, 2, 1, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 19, 0, 17, 18, 20};
    for (int index = 0; index < int(std::size(codes)); ++index) {
        QCOMPARE(int(cellItemCode(index)), codes[index]);
        QCOMPARE(cellItemIndex(quint8(codes[index])), index);
    }
    // Index and code agree again at 20, the last entry of the table above, and here at 255, the
    // end of the list.
    QCOMPARE(int(cellItemCode(255)), 255);
    QCOMPARE(cellItemIndex(255), 255);
}

// Typed names are matched without regard to case, spaces, hyphens, underscores or the dot, so
// "self_destr_virus" finds "Self-destr. virus". A code is also accepted as a bare number or after
// the word "Code".
void TestCellSearch::namesTyped_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("code"); // -1: not a name
    QTest::newRow("caption") << "Genie" << 14;
    QTest::newRow("any case") << "gEnIe" << 14;
    QTest::newRow("with a space") << "P1 source" << 19;
    QTest::newRow("hyphen") << "p1-source" << 19;
    QTest::newRow("run together") << "P1SOURCE" << 19;
    QTest::newRow("without the dot") << "magnif glass" << 12;
    QTest::newRow("self-destr") << "self_destr_virus" << 16;
    QTest::newRow("code name") << "Code 42" << 42;
    QTest::newRow("code 0") << "code0" << 0;
    QTest::newRow("number 0") << "0" << 0;
    QTest::newRow("number 255") << "255" << 255;
    // 256 is one more than a byte holds. It has to be turned down, not wrapped round to code 0.
    QTest::newRow("number 256") << "256" << -1;
    QTest::newRow("code 256") << "Code 256" << -1;
    QTest::newRow("negative") << "-5" << -1;
    QTest::newRow("unknown") << "Blob" << -1;
    QTest::newRow("empty") << "" << -1;
    // The list shows code 3 as "Solid" and has no entry "Code 3", yet the numbered form is still
    // understood.
    QTest::newRow("a drawn code by number") << "Code 3" << 3;
    QTest::newRow("code without a number") << "Code" << -1;
    // Hyphens are ignored in "p1-source", but here the hyphen is a sign: dropping it would turn
    // "code -3" into code 3.
    QTest::newRow("code, a sign") << "code -3" << -1;
}

void TestCellSearch::namesTyped()
{
    QFETCH(QString, text);
    QFETCH(int, code);
    const auto found = cellCodeFromName(text);
    // -1 stands for an empty result. It cannot be mistaken for a code, since codes run from 0 to
    // 255.
    QCOMPARE(found ? int(*found) : -1, code);
}

// Expected matches are listed by level, then row, then column, and the test compares the order
// too. In level 1, (10, 3) therefore comes before (3, 20).
void TestCellSearch::findInEachScope_data()
{
    QTest::addColumn<TCellScope>("scope");
    QTest::addColumn<TCellPattern>("pattern");
    QTest::addColumn<Cells>("expected");
    // QRect takes left, top, width and height, here in cells counted from 1. This one covers
    // columns 1 to 10 and rows 1 to 5, so the match in column 10 lies just inside.
    QTest::newRow("selection") << selectionScope(1, QRect(1, 1, 10, 5)) << anyBreakable()
                               << Cells{{1, 2, 3}, {1, 10, 3}};
    // Columns 3 to 9 over all 30 rows: the matches in columns 2, 10 and 29 fall outside, and the
    // one in the first column of the area counts.
    QTest::newRow("selection edge excluded") << selectionScope(1, QRect(3, 1, 7, 30)) << anyBreakable()
                                             << Cells{{1, 3, 20}};
    QTest::newRow("level on show") << levelScope(2) << anyBreakable() << Cells{{2, 2, 3}, {2, 3, 3}};
    // Levels given out of order and twice are searched once each, in rising order.
    QTest::newRow("selected levels, reading order") << levelsScope({4, 1, 4}) << anyBreakable()
                                                    << Cells{{1, 2, 3}, {1, 10, 3}, {1, 3, 20}, {1, 29, 30}, {4, 15, 15}};
    QTest::newRow("range") << levelRangeScope(2, 3) << anyBreakable() << Cells{{2, 2, 3}, {2, 3, 3}};
    // Level 5 has a Breakable cell as well, found by the next row of this table. A count of 4
    // keeps the search from reaching it.
    QTest::newRow("all levels stop at the count")
        << allLevelsScope(4) << anyBreakable()
        << Cells{{1, 2, 3}, {1, 10, 3}, {1, 3, 20}, {1, 29, 30}, {2, 2, 3}, {2, 3, 3}, {4, 15, 15}};
    QTest::newRow("all of five levels") << allLevelsScope(5) << TCellPattern{2, quint8(3)} << Cells{{5, 1, 1}};
    QTest::newRow("one variant") << allLevelsScope(4) << TCellPattern{2, quint8(5)} << Cells{{1, 2, 3}, {2, 2, 3}};
    // A code without a caption of its own can be searched for like any other.
    QTest::newRow("foreign code") << allLevelsScope(4) << TCellPattern{200, std::nullopt} << Cells{{2, 30, 30}};
    // In level 3 the cell in column 30 of row 1 comes before the one in column 1 of row 30,
    // because rows are read from the top.
    QTest::newRow("genie") << allLevelsScope(4) << TCellPattern{14, std::nullopt}
                           << Cells{{1, 5, 5}, {3, 30, 1}, {3, 1, 30}};
    QTest::newRow("nothing") << allLevelsScope(4) << TCellPattern{13, std::nullopt} << Cells{};
}

void TestCellSearch::findInEachScope()
{
    QFETCH(TCellScope, scope);
    QFETCH(TCellPattern, pattern);
    QFETCH(Cells, expected);
    auto adventure = cellFixture();
    const TCellFindResult found = findCells(*adventure, scope, pattern);
    QVERIFY2(found.matches == expected, matchesText(found.matches) + " expected " + matchesText(expected));
    // Works out the totals per level from the expected matches by starting a new entry whenever
    // the level changes, which relies on matches of one level standing together. The row for all
    // levels gives 4, 2 and 1 cells for levels 1, 2 and 4; level 3 has no match and so no entry.
    QList<TLevelMatchCount> perLevel;
    for (const TCellMatch &m : expected) {
        if (perLevel.isEmpty() || perLevel.last().level != m.level)
            perLevel.append({m.level, 0});
        ++perLevel.last().cells;
    }
    QVERIFY(found.perLevel == perLevel);
    QCOMPARE(found.cellCount(), int(expected.size()));
    QCOMPARE(found.levelCount(), int(perLevel.size()));
}

// The levels column names just the levels where a cell changed, in rising order. Level 3 is
// searched in the row for all levels but holds no Breakable cell, so it is left out.
void TestCellSearch::replaceInEachScope_data()
{
    QTest::addColumn<TCellScope>("scope");
    QTest::addColumn<Cells>("changed");
    QTest::addColumn<QList<int>>("levels");
    QTest::newRow("selection") << selectionScope(1, QRect(1, 1, 10, 5)) << Cells{{1, 2, 3}, {1, 10, 3}}
                               << QList<int>{1};
    QTest::newRow("level on show") << levelScope(2) << Cells{{2, 2, 3}, {2, 3, 3}} << QList<int>{2};
    QTest::newRow("selected levels") << levelsScope({4, 2}) << Cells{{2, 2, 3}, {2, 3, 3}, {4, 15, 15}}
                                     << QList<int>{2, 4};
    QTest::newRow("range") << levelRangeScope(3, 4) << Cells{{4, 15, 15}} << QList<int>{4};
    QTest::newRow("all levels")
        << allLevelsScope(4) << Cells{{1, 2, 3}, {1, 10, 3}, {1, 3, 20}, {1, 29, 30}, {2, 2, 3}, {2, 3, 3}, {4, 15, 15}}
        << QList<int>{1, 2, 4};
    // Level 3 is a valid scope without a match, so the replacement succeeds and changes nothing. A
    // range that contains no level at all is refused instead, as refusals_data shows.
    QTest::newRow("empty range") << levelRangeScope(3, 3) << Cells{} << QList<int>{};
}

void TestCellSearch::replaceInEachScope()
{
    QFETCH(TCellScope, scope);
    QFETCH(Cells, changed);
    QFETCH(QList<int>, levels);
    auto adventure = cellFixture();
    auto expected = cellFixture();
    // Solid keeps each cell's variant.
    for (const TCellMatch &m : changed)
        cell(*expected, m.level, m.col, m.row).Code = 3;
    // With Keep, neither the variant 1 nor the seed 7 may leave a trace: in the expected record
    // only Code differs.
    const TCellReplaceResult result = replaceCells(*adventure, scope, anyBreakable(), {3, TVariantRule::Keep, 1}, 7);
    QVERIFY2(result.ok(), qPrintable(result.refusal));
    QCOMPARE(result.cellCount, int(changed.size()));
    QCOMPARE(result.levels, levels);
    // Comparing whole records also catches a cell altered outside the scope, which the counts
    // above would not show.
    QVERIFY2(firstDifference(*adventure, *expected) < 0, differenceText(*adventure, *expected));
}

void TestCellSearch::breakableVariantsByRule()
{
    // The two Genie cells of level 3 become Breakable.
    const TCellPattern genie{14, std::nullopt};
    {
        auto adventure = cellFixture();
        auto expected = cellFixture();
        // Only Code is set here, so each cell must keep the variant byte it had as a Genie.
        cell(*expected, 3, 1, 30).Code = 2;
        cell(*expected, 3, 30, 1).Code = 2;
        QVERIFY(replaceCells(*adventure, levelScope(3), genie, {2, TVariantRule::Keep, 1}, 1).ok());
        QVERIFY2(firstDifference(*adventure, *expected) < 0, "keep: " + differenceText(*adventure, *expected));
    }
    // The two ends of the range a fixed variant may have; refusals_data covers 0 and 19 just
    // beyond them.
    for (int variant : {1, 18}) {
        auto adventure = cellFixture();
        auto expected = cellFixture();
        cell(*expected, 3, 1, 30) = {2, quint8(variant)};
        cell(*expected, 3, 30, 1) = {2, quint8(variant)};
        QVERIFY(replaceCells(*adventure, levelScope(3), genie, {2, TVariantRule::Fixed, quint8(variant)}, 1).ok());
        QVERIFY2(firstDifference(*adventure, *expected) < 0, "fixed: " + differenceText(*adventure, *expected));
    }
    {
        // Every Clear cell of level 3 (898) becomes Breakable with a random
        // variant: all in 1..18, and every one of the 18 turns up.
        auto adventure = cellFixture();
        const TCellReplaceResult result =
            replaceCells(*adventure, levelScope(3), {4, std::nullopt}, {2, TVariantRule::Random, 1}, 12345);
        // A level has 30 x 30 = 900 cells, and the two Genies are the only ones in level 3 that
        // are not Clear.
        QCOMPARE(result.cellCount, 898);
        QSet<int> seen;
        for (int col = 1; col <= 30; ++col)
            for (int row = 1; row <= 30; ++row) {
                const TCell &c = cell(*adventure, 3, col, row);
                // The Genies did not match the pattern, so they are still there and have no new
                // variant to check.
                if (c.Code == 14)
                    continue;
                QCOMPARE(int(c.Code), 2);
                QVERIFY2(c.Variant >= 1 && c.Variant <= 18, qPrintable(QString::number(c.Variant)));
                seen.insert(c.Variant);
            }
        // 898 draws over 18 variants come to about 50 each, so a missing one would point to a
        // fault in the range. The fixed seed makes the outcome the same on every run.
        QCOMPARE(int(seen.size()), 18);
        // The same seed gives the same variants.
        auto again = cellFixture();
        replaceCells(*again, levelScope(3), {4, std::nullopt}, {2, TVariantRule::Random, 1}, 12345);
        QVERIFY(firstDifference(*adventure, *again) < 0);
    }
}

void TestCellSearch::randomVariantsAreThePencils()
{
    // 4000000000 is more than a signed 32-bit int can hold, so the seed has to be carried as
    // unsigned all the way.
    for (quint32 seed : {1u, 77u, 4000000000u}) {
        // A copy of the level, so that the pencil draws on it apart from the adventure used for
        // the replacement.
        TLevel drawn = levelAt(*cellFixture(), 4);
        pencilStroke(drawn, 9, 9, 1, seed);
        auto adventure = cellFixture();
        // The scope is a single cell, so one replaced cell is set against one pencil stroke from
        // the same seed. Cell (9, 9) of level 4 must be Clear in the fixture, or the pattern would
        // not match it.
        replaceCells(*adventure, selectionScope(4, QRect(9, 9, 1, 1)), {4, std::nullopt},
                     {2, TVariantRule::Random, 1}, seed);
        QCOMPARE(int(cell(*adventure, 4, 9, 9).Variant), int(cellAt(drawn, 9, 9).Variant));
    }
}

void TestCellSearch::replacingTheP1SourceForgetsIt()
{
    const TCellPattern p1{19, std::nullopt};
    {
        // Level 1's marked cell and both of level 2's code 19 cells become Net.
        auto adventure = cellFixture();
        auto expected = cellFixture();
        cell(*expected, 1, 4, 4).Code = 7;
        cell(*expected, 2, 6, 6).Code = 7;
        cell(*expected, 2, 7, 7).Code = 7;
        // Columns and rows count from 1, so {0, 0} names no cell and means that the level has no
        // P1 source marked.
        levelAt(*expected, 1).P1Source = {0, 0};
        levelAt(*expected, 2).P1Source = {0, 0};
        const TCellReplaceResult result = replaceCells(*adventure, allLevelsScope(4), p1, {7, TVariantRule::Keep, 1}, 1);
        // One cell in level 1 and two in level 2. The cleared markers are not counted.
        QCOMPARE(result.cellCount, 3);
        QVERIFY2(firstDifference(*adventure, *expected) < 0, differenceText(*adventure, *expected));
    }
    {
        // A code 19 cell the marker does not name: the pencil forgets the
        // marker all the same, and so does replacing.
        auto adventure = cellFixture();
        auto expected = cellFixture();
        cell(*expected, 2, 7, 7).Code = 3;
        levelAt(*expected, 2).P1Source = {0, 0};
        // The area is one cell wide and high, so the level's other code 19 cell, at (6, 6), stays
        // as it is and only the marker goes.
        QVERIFY(replaceCells(*adventure, selectionScope(2, QRect(7, 7, 1, 1)), p1, {3, TVariantRule::Keep, 1}, 1).ok());
        QVERIFY2(firstDifference(*adventure, *expected) < 0, differenceText(*adventure, *expected));
        // ... as the pencil does.
        TLevel drawn = levelAt(*cellFixture(), 2);
        pencilStroke(drawn, 7, 7, 0, 1);
        QCOMPARE(int(drawn.P1Source.Col), 0);
    }
}

void TestCellSearch::replacingIntoP1Source()
{
    // Code 19 is unlike other targets: a level can mark only one cell as the source, so replacing
    // into it also moves the marker and may have to clear the previous cell.
    const TCellReplacement intoP1{19, TVariantRule::Keep, 1};
    {
        // One Genie in level 1: it takes the marker, the old cell becomes Background.
        auto adventure = cellFixture();
        auto expected = cellFixture();
        cell(*expected, 1, 5, 5).Code = 19;
        cell(*expected, 1, 4, 4).Code = 1;
        levelAt(*expected, 1).P1Source = {5, 5};
        const TCellReplaceResult result = replaceCells(*adventure, levelScope(1), {14, std::nullopt}, intoP1, 1);
        QVERIFY2(result.ok(), qPrintable(result.refusal));
        // Only the matching cell counts; the old source that turned into Background at (4, 4) does
        // not.
        QCOMPARE(result.cellCount, 1);
        QVERIFY2(firstDifference(*adventure, *expected) < 0, differenceText(*adventure, *expected));
    }
    {
        // One Genie of level 3 in the selection: a level without a marker gets one.
        auto adventure = cellFixture();
        auto expected = cellFixture();
        cell(*expected, 3, 30, 1).Code = 19;
        levelAt(*expected, 3).P1Source = {30, 1};
        // The area covers columns 20 to 30 and rows 1 to 11. It takes in the Genie at (30, 1) and
        // leaves out the one at (1, 30), so the limit of one match applies to the scope, not to
        // the whole level.
        QVERIFY(replaceCells(*adventure, selectionScope(3, QRect(20, 1, 11, 11)), {14, std::nullopt}, intoP1, 1).ok());
        QVERIFY2(firstDifference(*adventure, *expected) < 0, differenceText(*adventure, *expected));
    }
    {
        // Level 3 holds two Genies: refused, nothing changes, level 1 included.
        auto adventure = cellFixture();
        // Level 1 comes first and has a single Genie, which would be fine alone. It would already
        // be altered if levels were checked and written one after another, so the check has to
        // cover the whole scope before the first write.
        const TCellReplaceResult result = replaceCells(*adventure, allLevelsScope(4), {14, std::nullopt}, intoP1, 1);
        QVERIFY(!result.ok());
        QCOMPARE(result.refusal, QStringLiteral("Only one cell of a level can become the P1 source; level 3 has 2 "
                                                "matching cells here."));
        QCOMPARE(result.cellCount, 0);
        QVERIFY2(firstDifference(*adventure, *cellFixture()) < 0, differenceText(*adventure, *cellFixture()));
    }
    {
        // Nothing matches: nothing to refuse, nothing changes.
        auto adventure = cellFixture();
        const TCellReplaceResult result = replaceCells(*adventure, allLevelsScope(4), {13, std::nullopt}, intoP1, 1);
        QVERIFY(result.ok());
        QCOMPARE(result.cellCount, 0);
        QVERIFY(firstDifference(*adventure, *cellFixture()) < 0);
    }
    {
        // The P1 source replaced by itself stays where it is.
        auto adventure = cellFixture();
        // Here the match and the old source are the same cell. Clearing the old source without
        // regard to that would turn the cell just written into Background.
        QVERIFY(replaceCells(*adventure, levelScope(1), {19, std::nullopt}, intoP1, 1).ok());
        QVERIFY2(firstDifference(*adventure, *cellFixture()) < 0, differenceText(*adventure, *cellFixture()));
    }
}

// Most rows come as neighbours on either side of a limit, with the exact message for the refused
// side. An empty message means that the replacement goes ahead.
void TestCellSearch::refusals_data()
{
    QTest::addColumn<TCellScope>("scope");
    QTest::addColumn<TCellPattern>("pattern");
    QTest::addColumn<TCellReplacement>("replacement");
    QTest::addColumn<QString>("refusal"); // empty: allowed
    const TCellReplacement solid{3, TVariantRule::Keep, 1};
    QTest::newRow("level 0") << levelScope(0) << anyBreakable() << solid
                             << "There is no level 0: levels are numbered 1 to 100.";
    QTest::newRow("level 1") << levelScope(1) << anyBreakable() << solid << "";
    // Level numbers are checked against the fixed range of 1 to 100, whose last number is still
    // accepted.
    QTest::newRow("level 100") << levelScope(100) << anyBreakable() << solid << "";
    // One bad number refuses the whole request, the valid level 2 included.
    QTest::newRow("level 101") << levelsScope({2, 101}) << anyBreakable() << solid
                               << "There is no level 101: levels are numbered 1 to 100.";
    // A range that runs from 5 to 4 contains no level.
    QTest::newRow("no levels") << levelRangeScope(5, 4) << anyBreakable() << solid << "There are no levels to look in.";
    // Seven columns from 25 end at 31, one past the grid. The row after this has six, ending at
    // 30, and is allowed.
    QTest::newRow("area past the grid") << selectionScope(1, QRect(25, 1, 7, 2)) << anyBreakable() << solid
                                        << "The cells to look in lie outside the grid.";
    QTest::newRow("area to the edge") << selectionScope(1, QRect(25, 1, 6, 30)) << anyBreakable() << solid << "";
    QTest::newRow("variant of Solid") << levelScope(1) << TCellPattern{3, quint8(1)} << solid
                                      << "Only Breakable cells have a variant to look for.";
    // Variant 0 can be looked for although it cannot be written: the same number as a fixed
    // replacement is refused below.
    QTest::newRow("variant 0 of Breakable") << levelScope(1) << TCellPattern{2, quint8(0)} << solid << "";
    QTest::newRow("random Solid") << levelScope(1) << anyBreakable() << TCellReplacement{3, TVariantRule::Random, 1}
                                  << "Only Breakable cells take a variant.";
    QTest::newRow("fixed 0") << levelScope(1) << anyBreakable() << TCellReplacement{2, TVariantRule::Fixed, 0}
                             << "A Breakable variant is from 1 to 18.";
    QTest::newRow("fixed 1") << levelScope(1) << anyBreakable() << TCellReplacement{2, TVariantRule::Fixed, 1} << "";
    QTest::newRow("fixed 18") << levelScope(1) << anyBreakable() << TCellReplacement{2, TVariantRule::Fixed, 18} << "";
    QTest::newRow("fixed 19") << levelScope(1) << anyBreakable() << TCellReplacement{2, TVariantRule::Fixed, 19}
                              << "A Breakable variant is from 1 to 18.";
}

void TestCellSearch::refusals()
{
    QFETCH(TCellScope, scope);
    QFETCH(TCellPattern, pattern);
    QFETCH(TCellReplacement, replacement);
    QFETCH(QString, refusal);
    auto adventure = cellFixture();
    const TCellReplaceResult result = replaceCells(*adventure, scope, pattern, replacement, 1);
    QCOMPARE(result.refusal, refusal);
    // An allowed row may well change cells, so only refused rows are compared with an untouched
    // fixture.
    if (!refusal.isEmpty())
        QVERIFY2(firstDifference(*adventure, *cellFixture()) < 0, differenceText(*adventure, *cellFixture()));
}

void TestCellSearch::settingsSetAndUnset()
{
    auto adventure = cellFixture();
    // Any value but 0 and 1 will do. It shows below that setting a flag writes a plain 1 even
    // where the byte was already non-zero.
    levelAt(*adventure, 2).Elements[3] = 2; // a foreign flag byte
    auto expected = cellFixture();
    for (int n : {2, 4}) {
        TLevel &level = levelAt(*expected, n);
        level.LevelType = 1;
        // A negative time is stored as given; there is no lower limit on this field.
        level.TimeToFinish = -5;
        level.StartSpeed = 0;
        level.EndSpeed = 16;
        level.NextElements = 5;
        level.LetterAppearance = 3;
        // One byte per flag. Index 3 is the byte set to 2 above in level 2, and it must end as 1.
        const quint8 elements[18] = {1, 1, 1, 1, 1, 1, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1};
        std::memcpy(level.Elements, elements, 18);
    }
    // Each field is optional, and one left unset must not touch the level. The expected record
    // therefore differs only in the fields assigned here.
    TLevelSettingsChange change;
    change.levelType = 1;
    change.secondsToFinish = -5;
    change.startSpeed = 0;
    change.endSpeed = 16;
    change.nextElements = 5;
    change.letterAppearance = 3;
    change.elements = std::array<bool, 18>{true, true, true, true, true, true, true, false, false,
                                           true, false, false, false, false, false, false, false, true};
    QVERIFY(!change.isEmpty());
    // An empty string reports success; otherwise it would be the reason for refusing.
    QCOMPARE(applyLevelSettings(*adventure, {2, 4}, change), QString());
    QVERIFY2(firstDifference(*adventure, *expected) < 0, differenceText(*adventure, *expected));

    // The other fields, on their own.
    TLevelSettingsChange rest;
    QVERIFY(rest.isEmpty());
    // The ends of the 32-bit range, stored without a limit. The lowest is written as a subtraction
    // because 2147483648 does not fit an int, so putting a minus before it would not give an int
    // constant.
    rest.linesToFinish = 2147483647;
    rest.incSpeedLines = -2147483647 - 1;
    rest.speciality = 0;
    // The same two records go on from the first change, so this also checks that levels 2 and 4
    // keep what they were given.
    for (int n : {1, 3}) {
        levelAt(*expected, n).LinesToFinish = 2147483647;
        levelAt(*expected, n).IncSpeedLines = -2147483647 - 1;
        levelAt(*expected, n).Speciality = 0;
    }
    QCOMPARE(applyLevelSettings(*adventure, {3, 1}, rest), QString());
    QVERIFY2(firstDifference(*adventure, *expected) < 0, differenceText(*adventure, *expected));
}

// The record has 14 letter flags and a change only 12, so the last two follow the others: all 12
// on sets them, all 12 off clears them, and a mixture leaves them as they were.
void TestCellSearch::lettersWithoutABox()
{
    auto adventure = cellFixture();
    auto expected = cellFixture();
    // Read before the first change, to show that a mixed choice keeps these two bytes whatever the
    // fixture put there.
    const quint8 before13 = levelAt(*adventure, 1).Letters[12], before14 = levelAt(*adventure, 1).Letters[13];
    TLevelSettingsChange change;
    change.letters = std::array<bool, 12>{true, false, false, false, false, false, false, false, false, false, false, true};
    QCOMPARE(applyLevelSettings(*adventure, {1}, change), QString());
    const quint8 some[14] = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, before13, before14};
    std::memcpy(levelAt(*expected, 1).Letters, some, 14);
    QVERIFY2(firstDifference(*adventure, *expected) < 0, "some: " + differenceText(*adventure, *expected));

    change.letters->fill(true);
    QCOMPARE(applyLevelSettings(*adventure, {1}, change), QString());
    std::memset(levelAt(*expected, 1).Letters, 1, 14);
    QVERIFY2(firstDifference(*adventure, *expected) < 0, "all: " + differenceText(*adventure, *expected));

    // All 14 bytes are 1 after the step before, so the last two have something to lose here.
    change.letters->fill(false);
    QCOMPARE(applyLevelSettings(*adventure, {1}, change), QString());
    std::memset(levelAt(*expected, 1).Letters, 0, 14);
    QVERIFY2(firstDifference(*adventure, *expected) < 0, "none: " + differenceText(*adventure, *expected));
}

using Change = std::function<void(TLevelSettingsChange &)>;
// Lets a table row carry a function that fills in the change, so each row can set whichever fields
// it needs.
Q_DECLARE_METATYPE(Change)

void TestCellSearch::settingsLimits_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<QList<int>>("levels");
    QTest::addColumn<QString>("refusal");
    // Adds one row. The values must be streamed in the order of the addColumn calls, change,
    // levels, refusal, which is not the order of the parameters: levels come last so that most
    // rows can leave them at level 1.
    const auto row = [&](const char *name, Change c, const QString &refusal, QList<int> levels = {1}) {
        QTest::newRow(name) << c << levels << refusal;
    };
    row("type 1", [](auto &c) { c.levelType = 1; }, "");
    row("type 2", [](auto &c) { c.levelType = 2; }, "The level type must be from 0 to 1, not 2.");
    row("type -1", [](auto &c) { c.levelType = -1; }, "The level type must be from 0 to 1, not -1.");
    row("start 0", [](auto &c) { c.startSpeed = 0; }, "");
    row("start -1", [](auto &c) { c.startSpeed = -1; }, "The start speed must be from 0 to 16, not -1.");
    row("start 16", [](auto &c) { c.startSpeed = 16; }, "");
    row("start 17", [](auto &c) { c.startSpeed = 17; }, "The start speed must be from 0 to 16, not 17.");
    row("end 16", [](auto &c) { c.endSpeed = 16; }, "");
    row("end 17", [](auto &c) { c.endSpeed = 17; }, "The end speed must be from 0 to 16, not 17.");
    row("end -1", [](auto &c) { c.endSpeed = -1; }, "The end speed must be from 0 to 16, not -1.");
    // Each speed is checked against its own range only; the two are not compared with each other.
    row("start above end is stored", [](auto &c) { c.startSpeed = 9; c.endSpeed = 3; }, "");
    row("next 5", [](auto &c) { c.nextElements = 5; }, "");
    row("next 6", [](auto &c) { c.nextElements = 6; }, "Next elements must be from 0 to 5, not 6.");
    row("next -1", [](auto &c) { c.nextElements = -1; }, "Next elements must be from 0 to 5, not -1.");
    row("speciality 3", [](auto &c) { c.speciality = 3; }, "");
    row("speciality 4", [](auto &c) { c.speciality = 4; }, "The speciality must be from 0 to 3, not 4.");
    row("appearance 3", [](auto &c) { c.letterAppearance = 3; }, "");
    row("appearance 4", [](auto &c) { c.letterAppearance = 4; },
        "The letter appearance must be from 0 to 3, not 4.");
    // The two speeds are valid, but the one bad value refuses the whole change for all three
    // levels.
    row("a bad value among good ones", [](auto &c) { c.startSpeed = 2; c.endSpeed = 2; c.nextElements = 6; },
        "Next elements must be from 0 to 5, not 6.", {1, 2, 3});
    row("level 100", [](auto &c) { c.startSpeed = 1; }, "", {100});
    row("level 101", [](auto &c) { c.startSpeed = 1; }, "There is no level 101: levels are numbered 1 to 100.",
        {1, 101});
    row("level 0", [](auto &c) { c.startSpeed = 1; }, "There is no level 0: levels are numbered 1 to 100.", {0});
    // The empty braces pass an empty list, which is not the same as leaving the argument out and
    // getting level 1.
    row("no levels", [](auto &c) { c.startSpeed = 1; }, "There are no levels to change.", {});
}

void TestCellSearch::settingsLimits()
{
    QFETCH(Change, change);
    QFETCH(QList<int>, levels);
    QFETCH(QString, refusal);
    TLevelSettingsChange values;
    change(values);
    auto adventure = cellFixture();
    // The check on its own and the call that applies the change must give the same message, so a
    // caller can ask first and show the reason.
    QCOMPARE(levelSettingsProblem(values, levels), refusal);
    QCOMPARE(applyLevelSettings(*adventure, levels, values), refusal);
    const bool unchanged = firstDifference(*adventure, *cellFixture()) < 0;
    // Works both ways: a refused change leaves the record alone and an accepted one must alter it.
    // A new accepted row therefore needs a value that differs from the fixture's, or it fails
    // here.
    QCOMPARE(unchanged, !refusal.isEmpty());
}

// Runs with a QCoreApplication and no GUI, so no display is needed.
QTEST_GUILESS_MAIN(TestCellSearch)
#include "tst_cellsearch.moc"
