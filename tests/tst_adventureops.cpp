// SPDX-License-Identifier: MIT
#include "adventureops.h"
#include "savechecks.h"
#include "strokes.h"
#include "testadventures.h"

#include <QtTest>

// Checks the editing operations on a record in memory: the checks made before saving, resetting
// and copying levels and grids, and the pencil and brush strokes. Most tests build the same random
// record twice from one seed, change one and use the other as the reference, which shows both what
// changed and what had to stay. Levels, columns and rows count from 1, and a P1Source of {0, 0}
// means that the level has none. Strokes change the level and return the cells to redraw, so tests
// look at both. The leading :: on pencilStroke picks the free function over the test slot of the
// same name.
class TestAdventureOps : public QObject {
    Q_OBJECT
private slots:
    void saveChecks_data();
    void saveChecks();
    void newValuesKeepVariantsAndPadding();
    void copyLevelCopiesItsFieldsOnly();
    void copyLevelOntoItselfChangesNothing();
    void resetHighScoresEmptiesEveryEntry();
    void clearGridKeepsVariants();
    void copyGridKeepsVariantsAndSecondMarker();
    void elementAndLetterSets();

    void pencilStroke_data();
    void pencilStroke();
    void pencilMovesTheP1Source();
    void pencilOnTheP1SourceAgainChangesNothing();
    void pencilOverTheP1SourceForgetsIt();
    void dragWithP1SourceLeavesBackground();
    void breakableGetsVariants();
    void brushPaintsItsBlockInOrder();
    void brushAtTheEdgePaintsOnlyInsideCells();
    void brushOverTheP1SourceForgetsIt();
    void brushPlacesSingleCellItemsAsThePencil();
    void strokesOutsideTheGridChangeNothing_data();
    void strokesOutsideTheGridChangeNothing();
    void storedP1SourceOutsideTheGridIsIgnored();
};

namespace {
using Mutator = std::function<void(TAdventure &)>;
}
// The declaration lets a function be stored in a test data column. The macro specialises a Qt
// template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Mutator)

void TestAdventureOps::saveChecks_data()
{
    QTest::addColumn<bool>("titleEmpty");
    QTest::addColumn<qint64>("count");
    QTest::addColumn<Mutator>("change");
    QTest::addColumn<QString>("message");
    const Mutator none = [](TAdventure &) {};
    QTest::newRow("valid") << false << qint64(3) << none << QString();
    QTest::newRow("no title") << true << qint64(3) << none << "Adventure title is missing!";
    QTest::newRow("no title beats a bad count") << true << qint64(0) << none << "Adventure title is missing!";
    // The count comes in as a separate argument, not from the record, so values the record could
    // not sensibly hold can be tried: both sides of the range and a negative one.
    for (qint64 count : {0, 101, -3}) {
        QTest::addRow("count %lld", count) << false << count << none
                                           << "Adventure number of levels must be between 1 and 100!";
    }
    // The upper bound itself is allowed. The row also relies on levels 4 to 100 of
    // validAdventure(3) passing the checks, since all of them are within this count.
    QTest::newRow("count 100") << false << qint64(100) << none << QString();
    // Titles are checked for all levels before the speeds of any: the fault in level 2 is reported
    // although level 1 has one too. Checking level by level would give the other message.
    QTest::newRow("level 2 untitled before level 1 speeds")
        << false << qint64(3) << Mutator([](TAdventure &a) {
               levelAt(a, 2).Title.Length = 0;
               levelAt(a, 1).StartSpeed = 9;
               levelAt(a, 1).EndSpeed = 3;
           })
        << "Level 2 title is missing!";
    QTest::newRow("level 1 speeds")
        << false << qint64(3) << Mutator([](TAdventure &a) {
               levelAt(a, 1).StartSpeed = 9;
               levelAt(a, 1).EndSpeed = 3;
           })
        << "Level 1. Start speed greated than end speed.";
    // Read as signed bytes, 255 would be -1 and lie below 16, and the level would pass. Unsigned,
    // 255 is greater than 16 and the check fails as it must.
    QTest::newRow("speeds compared unsigned")
        << false << qint64(3) << Mutator([](TAdventure &a) {
               levelAt(a, 3).StartSpeed = 255;
               levelAt(a, 3).EndSpeed = 16;
           })
        << "Level 3. Start speed greated than end speed.";
    // The count is 3, so level 4 is not looked at and may stay unfinished.
    QTest::newRow("untitled level beyond the count") << false << qint64(3)
                                                     << Mutator([](TAdventure &a) { levelAt(a, 4).Title.Length = 0; })
                                                     << QString();
    QTest::newRow("no elements") << false << qint64(3)
                                 << Mutator([](TAdventure &a) { setElements(levelAt(a, 3), ElementSet::None); })
                                 << "Level 3. No elements selected!";
    // Any byte other than 0 counts as selected, not just 1. Index 17 is the last of the 18
    // elements, so the row also shows that the search reaches the end.
    QTest::newRow("element byte 2 counts") << false << qint64(3) << Mutator([](TAdventure &a) {
        setElements(levelAt(a, 3), ElementSet::None);
        levelAt(a, 3).Elements[17] = 2;
    }) << QString();
    // With 0 no letters appear, so an empty selection is fine. The next row sets 1 on the same
    // level and gets the message, which shows that the base record has no letters selected.
    QTest::newRow("letters none needs no letters")
        << false << qint64(3) << Mutator([](TAdventure &a) { levelAt(a, 2).LetterAppearance = 0; }) << QString();
    QTest::newRow("letters low needs a letter")
        << false << qint64(3) << Mutator([](TAdventure &a) { levelAt(a, 2).LetterAppearance = 1; })
        << "Level 2. No letters selected!";
    // Index 13 is the last of the 14 letters; a loop that stopped one early would report that none
    // is selected.
    QTest::newRow("letter 14 counts") << false << qint64(3) << Mutator([](TAdventure &a) {
        levelAt(a, 2).LetterAppearance = 3;
        levelAt(a, 2).Letters[13] = 1;
    }) << QString();
    // As with titles and speeds, one check runs over all levels before the next begins. Level 1
    // lacks letters, but level 3 lacking elements is reported first.
    QTest::newRow("elements checked before letters") << false << qint64(3) << Mutator([](TAdventure &a) {
        levelAt(a, 1).LetterAppearance = 2;
        setElements(levelAt(a, 3), ElementSet::None);
    }) << "Level 3. No elements selected!";
}

void TestAdventureOps::saveChecks()
{
    QFETCH(bool, titleEmpty);
    QFETCH(qint64, count);
    QFETCH(Mutator, change);
    QFETCH(QString, message);
    auto adventure = validAdventure(3);
    // The change is applied to a record that passes every check, so the message can only come from
    // what the row altered or passed in.
    change(*adventure);
    QCOMPARE(saveCheckFailure(*adventure, titleEmpty, count), message);
}

void TestAdventureOps::newValuesKeepVariantsAndPadding()
{
    auto adventure = randomAdventure(1);
    // The same seed gives the same bytes, so this second record stands for the state before the
    // reset.
    const auto before = randomAdventure(1);
    resetHeaderToNew(*adventure);
    for (TLevel &level : adventure->Levels)
        resetLevelToNew(level);
    const TLevel &level = levelAt(*adventure, 57);
    QCOMPARE(int(level.StartSpeed), 5);
    QCOMPARE(int(level.EndSpeed), 10);
    QCOMPARE(int(level.NextElements), 1);
    QCOMPARE(level.IncSpeedLines, 10);
    QCOMPARE(level.LinesToFinish, 50);
    QCOMPARE(level.TimeToFinish, 500);
    QCOMPARE(int(cellAt(level, 17, 3).Code), int(ccClear));
    // A reset writes only the code of a cell. Its variant, the reserved bytes and the characters
    // of old names stay, so code that assigned a fresh level or entry as a whole would break these
    // comparisons.
    QCOMPARE(cellAt(level, 17, 3).Variant, cellAt(levelAt(*before, 57), 17, 3).Variant);
    QCOMPARE(level.Reserved, levelAt(*before, 57).Reserved);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(adventure->Reserved), 724),
             QByteArray(reinterpret_cast<const char *>(before->Reserved), 724));
    QCOMPARE(int(adventure->HighScores[5].Name.Length), 0);
    QCOMPARE(adventure->HighScores[5].Score, 0);
    // The name is emptied through its length byte alone; the characters behind it are left in
    // place.
    QCOMPARE(adventure->HighScores[5].Name.Chars[3], before->HighScores[5].Name.Chars[3]);
    QCOMPARE(level.LevelHighScore, 0);
    // This holds the index of the last level, one less than the count, so 0 means an adventure of
    // one level.
    QCOMPARE(int(adventure->LastLevelIndex), 0);
}

void TestAdventureOps::copyLevelCopiesItsFieldsOnly()
{
    auto adventure = randomAdventure(2);
    const auto before = randomAdventure(2);
    copyLevel(*adventure, 3, 7);
    // The source is taken from the untouched record, so a copy that damaged level 3 on the way
    // could not hide it.
    const TLevel &source = levelAt(*before, 3);
    const TLevel &old = levelAt(*before, 7);
    const TLevel &copy = levelAt(*adventure, 7);
    QCOMPARE(shortStringBytes(copy.Title), shortStringBytes(source.Title));
    QCOMPARE(copy.LevelType, source.LevelType);
    QCOMPARE(copy.Speciality, source.Speciality);
    QCOMPARE(copy.LetterAppearance, source.LetterAppearance);
    QCOMPARE(copy.StartSpeed, source.StartSpeed);
    QCOMPARE(copy.EndSpeed, source.EndSpeed);
    QCOMPARE(copy.NextElements, source.NextElements);
    QCOMPARE(copy.IncSpeedLines, source.IncSpeedLines);
    QCOMPARE(copy.LinesToFinish, source.LinesToFinish);
    QCOMPARE(copy.TimeToFinish, source.TimeToFinish);
    QCOMPARE(copy.P1Source.Col, source.P1Source.Col);
    QCOMPARE(copy.P1Source.Row, source.P1Source.Row);
    for (int c = 1; c <= 30; ++c)
        for (int r = 1; r <= 30; ++r) {
            QCOMPARE(cellAt(copy, c, r).Code, cellAt(source, c, r).Code);
            // The variant stays with the target cell while the code comes from the source, so a
            // cell cannot be copied as a whole.
            QCOMPARE(cellAt(copy, c, r).Variant, cellAt(old, c, r).Variant);
        }
    // The comparison runs over 32 bytes from the start of Elements, more than the 18 entries that
    // setElements fills.
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(copy.Elements), 32),
             QByteArray(reinterpret_cast<const char *>(source.Elements), 32));
    // From here on come the fields a copy leaves alone. The target keeps its own second marker and
    // high score as well as its reserved and padding bytes.
    QCOMPARE(copy.Reserved, old.Reserved);
    QCOMPARE(copy.Padding[0], old.Padding[0]);
    QCOMPARE(copy.Padding[1], old.Padding[1]);
    QCOMPARE(copy.SecondMarker.Col, old.SecondMarker.Col);
    QCOMPARE(copy.LevelHighScore, old.LevelHighScore);
    // Nothing else in the record moved.
    QCOMPARE(recordBytes(*adventure).left(116 + 6 * LevelRecordSize), recordBytes(*before).left(116 + 6 * LevelRecordSize));
    // Level 7 takes the bytes from 116 + 6 * 1,892 = 11,468 up to 13,360. Everything before that
    // was compared above, and this covers the rest of the record.
    QCOMPARE(recordBytes(*adventure).mid(116 + 7 * LevelRecordSize), recordBytes(*before).mid(116 + 7 * LevelRecordSize));
}

// Source and target are the same memory here, so a copy that cleared the target first would lose
// the level.
void TestAdventureOps::copyLevelOntoItselfChangesNothing()
{
    auto adventure = randomAdventure(3);
    copyLevel(*adventure, 5, 5);
    QCOMPARE(recordBytes(*adventure), recordBytes(*randomAdventure(3)));
}

void TestAdventureOps::resetHighScoresEmptiesEveryEntry()
{
    auto adventure = randomAdventure(4);
    const auto before = randomAdventure(4);
    resetHighScores(*adventure);
    for (int k = 0; k < HighScoreCount; ++k) {
        QCOMPARE(int(adventure->HighScores[k].Name.Length), 0);
        QCOMPARE(adventure->HighScores[k].Score, 0);
        // Only the length goes to 0; the 31 characters keep their old bytes, as they do in a
        // header reset.
        QCOMPARE(QByteArray(adventure->HighScores[k].Name.Chars, 31), QByteArray(before->HighScores[k].Name.Chars, 31));
    }
    // The scores kept inside the levels are cleared too, and for all levels, not just those within
    // the count.
    for (const TLevel &level : adventure->Levels)
        QCOMPARE(level.LevelHighScore, 0);
}

void TestAdventureOps::clearGridKeepsVariants()
{
    auto adventure = randomAdventure(5);
    TLevel &level = levelAt(*adventure, 1);
    clearGrid(level);
    for (int c = 1; c <= 30; ++c)
        for (int r = 1; r <= 30; ++r) {
            QCOMPARE(int(cellAt(level, c, r).Code), int(ccClear));
            // The reference is built anew from seed 5 for every cell, because the record being
            // tested has already lost its old state.
            QCOMPARE(cellAt(level, c, r).Variant, cellAt(levelAt(*randomAdventure(5), 1), c, r).Variant);
        }
    QCOMPARE(int(level.P1Source.Col), 0);
    QCOMPARE(int(level.P1Source.Row), 0);
    // Clearing empties the second marker as well. Copying a grid leaves it alone, as the next test
    // shows.
    QCOMPARE(int(level.SecondMarker.Col), 0);
    QCOMPARE(int(level.SecondMarker.Row), 0);
}

void TestAdventureOps::copyGridKeepsVariantsAndSecondMarker()
{
    auto adventure = randomAdventure(6);
    const auto before = randomAdventure(6);
    // The source level comes first and the target second, the same order as the level numbers in
    // copyLevel.
    copyGrid(levelAt(*adventure, 3), levelAt(*adventure, 1));
    const TLevel &level = levelAt(*adventure, 1);
    for (int c = 1; c <= 30; ++c)
        for (int r = 1; r <= 30; ++r) {
            QCOMPARE(cellAt(level, c, r).Code, cellAt(levelAt(*before, 3), c, r).Code);
            QCOMPARE(cellAt(level, c, r).Variant, cellAt(levelAt(*before, 1), c, r).Variant);
        }
    QCOMPARE(level.P1Source.Col, levelAt(*before, 3).P1Source.Col);
    QCOMPARE(level.P1Source.Row, levelAt(*before, 3).P1Source.Row);
    QCOMPARE(level.SecondMarker.Col, levelAt(*before, 1).SecondMarker.Col);
    QCOMPARE(level.SecondMarker.Row, levelAt(*before, 1).SecondMarker.Row);
}

void TestAdventureOps::elementAndLetterSets()
{
    auto adventure = randomAdventure(7);
    TLevel &level = levelAt(*adventure, 1);
    setElements(level, ElementSet::Classic);
    // Classic selects the first 7 of the 18 elements. The record starts with random bytes, so the
    // 0 for the others proves that they are written and not just skipped.
    for (int i = 0; i < 18; ++i)
        QCOMPARE(int(level.Elements[i]), i < 7 ? 1 : 0);
    setElements(level, ElementSet::All);
    for (int i = 0; i < 18; ++i)
        QCOMPARE(int(level.Elements[i]), 1);
    setAllLetters(level, true);
    for (int i = 0; i < 14; ++i)
        QCOMPARE(int(level.Letters[i]), 1);
    setAllLetters(level, false);
    for (int i = 0; i < 14; ++i)
        QCOMPARE(int(level.Letters[i]), 0);
}

// The item is the position in the tool list, the code is what the grid stores, and the two differ:
// items 0 to 3 give 3, 2, 1 and 4, and from item 4 on the code is the item plus 1. Styles go by
// group: solid up to item 3, diagonal for 4 to 10 and cross for 11 to 15.
void TestAdventureOps::pencilStroke_data()
{
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("style");
    QTest::addColumn<quint32>("rgb");
    const int solid = int(FillStyle::Solid);
    const int diagonal = int(FillStyle::DiagonalCross);
    const int cross = int(FillStyle::Cross);
    QTest::newRow("Solid") << 0 << 3 << solid << 0xFF0000u;
    QTest::newRow("Breakable") << 1 << 2 << solid << 0xFFFF00u;
    QTest::newRow("Background") << 2 << 1 << solid << 0xC0C0C0u;
    QTest::newRow("Clear") << 3 << 4 << solid << 0xFFFFFFu;
    QTest::newRow("Carrot") << 4 << 5 << diagonal << 0x00FF00u;
    QTest::newRow("Tablet") << 5 << 6 << diagonal << 0xFF0000u;
    QTest::newRow("Net") << 6 << 7 << diagonal << 0xFF00FFu;
    QTest::newRow("Repair kit") << 7 << 8 << diagonal << 0x800080u;
    QTest::newRow("Antivirus") << 8 << 9 << diagonal << 0x0000FFu;
    QTest::newRow("Finish") << 9 << 10 << diagonal << 0xFFFF00u;
    QTest::newRow("Laser beam") << 10 << 11 << diagonal << 0x00FFFFu;
    QTest::newRow("Magnif. glass") << 11 << 12 << cross << 0x00FF00u;
    QTest::newRow("Wine") << 12 << 13 << cross << 0xFF0000u;
    QTest::newRow("Genie") << 13 << 14 << cross << 0xFF00FFu;
    QTest::newRow("Destroy kit") << 14 << 15 << cross << 0x800080u;
    QTest::newRow("Self-destr. virus") << 15 << 16 << cross << 0x0000FFu;
    // The last three rows repeat earlier ones with the named colours, so a changed constant in
    // CellColor fails here even if the drawn colour is still right.
    QTest::newRow("Solid is red") << 0 << 3 << int(FillStyle::Solid) << CellColor::Red;
    QTest::newRow("Carrot is lime diagonal") << 4 << 5 << int(FillStyle::DiagonalCross) << CellColor::Lime;
    QTest::newRow("Self-destr. virus is blue cross") << 15 << 16 << int(FillStyle::Cross) << CellColor::Blue;
}

void TestAdventureOps::pencilStroke()
{
    QFETCH(int, item);
    QFETCH(int, code);
    QFETCH(int, style);
    QFETCH(quint32, rgb);
    auto adventure = randomAdventure(8);
    TLevel &level = levelAt(*adventure, 1);
    // The source is placed away from the painted cell, so the last check can show that a stroke
    // elsewhere leaves it alone.
    level.P1Source = {1, 1};
    cellAt(level, 7, 3).Code = ccSolid;
    const quint8 variant = cellAt(level, 7, 3).Variant;
    // A press at (100, 37) falls in column 7, row 3.
    const CellDraws draws = ::pencilStroke(level, cellIndexAt(100), cellIndexAt(37), item, 1);
    QCOMPARE(int(cellAt(level, 7, 3).Code), code);
    // Breakable is the exception because it picks a new variant from the seed; other items must
    // keep the one already there.
    if (item != DrawItemBreakable)
        QCOMPARE(cellAt(level, 7, 3).Variant, variant);
    // One draw is expected even when the code does not change, as when Solid is drawn on the Solid
    // cell set up above.
    QCOMPARE(draws.size(), 1);
    QCOMPARE(draws[0].col, 7);
    QCOMPARE(draws[0].row, 3);
    // The look returned must fit the new code, since it is what gets drawn for the cell.
    QCOMPARE(int(draws[0].look.style), style);
    QCOMPARE(draws[0].look.rgb, rgb);
    QCOMPARE(int(level.P1Source.Col), 1);
}

void TestAdventureOps::pencilMovesTheP1Source()
{
    auto adventure = randomAdventure(9);
    TLevel &level = levelAt(*adventure, 1);
    level.P1Source = {2, 3};
    // The marker and the cell code describe the same source, so tests set both. A marker without
    // its code would be a state that strokes do not produce.
    cellAt(level, 2, 3).Code = ccP1Source;
    const CellDraws draws = ::pencilStroke(level, 5, 5, DrawItemP1Source, 0);
    QCOMPARE(int(cellAt(level, 2, 3).Code), int(ccBackground));
    QCOMPARE(int(cellAt(level, 5, 5).Code), int(ccP1Source));
    QCOMPARE(int(level.P1Source.Col), 5);
    QCOMPARE(int(level.P1Source.Row), 5);
    // The old cell comes first in the list, turned to Background and drawn silver, followed by the
    // new one in lime.
    QCOMPARE(draws.size(), 2);
    QCOMPARE(draws[0].col, 2);
    QVERIFY(draws[0].look == SolidSilver);
    QCOMPARE(draws[1].col, 5);
    QVERIFY(draws[1].look == SolidLime);

    // With no source yet no other cell changes.
    level.P1Source = {0, 0};
    const QByteArray before = recordBytes(*adventure);
    ::pencilStroke(level, 9, 9, DrawItemP1Source, 0);
    QCOMPARE(int(level.P1Source.Col), 9);
    QByteArray after = recordBytes(*adventure);
    // Works out where the code of cell (9, 9) of level 1 lies. The grid starts 56 bytes into the
    // level and runs column by column, with 30 rows of 2 bytes making 60 per column: 116 + 56 +
    // 480 + 16 = 668.
    const int cell = 116 + 56 + 8 * 60 + 8 * 2;
    // The marker is 52 bytes into the level, column first and row after it: bytes 168 and 169.
    const int source = 116 + 52;
    // Puts the three bytes that may change back to their old values. If the records then match,
    // nothing else was touched, least of all an old source cell that does not exist.
    after[cell] = before[cell];
    after[source] = before[source];
    after[source + 1] = before[source + 1];
    QCOMPARE(after, before);
}

// The old and the new cell are the same here. Turning the old one to Background after writing the
// new one would erase the source while the marker still pointed at it.
void TestAdventureOps::pencilOnTheP1SourceAgainChangesNothing()
{
    auto adventure = randomAdventure(10);
    TLevel &level = levelAt(*adventure, 1);
    level.P1Source = {4, 4};
    cellAt(level, 4, 4).Code = ccP1Source;
    const QByteArray before = recordBytes(*adventure);
    ::pencilStroke(level, 4, 4, DrawItemP1Source, 0);
    QCOMPARE(recordBytes(*adventure), before);
}

void TestAdventureOps::pencilOverTheP1SourceForgetsIt()
{
    auto adventure = randomAdventure(11);
    TLevel &level = levelAt(*adventure, 1);
    level.P1Source = {4, 4};
    cellAt(level, 4, 4).Code = ccP1Source;
    ::pencilStroke(level, 4, 4, 6 /* Net */, 0);
    QCOMPARE(int(cellAt(level, 4, 4).Code), int(ccNet));
    // Once another item covers the source, the marker must go back to {0, 0}, or a later move
    // would turn the Net cell into Background.
    QCOMPARE(int(level.P1Source.Col), 0);
    QCOMPARE(int(level.P1Source.Row), 0);
}

void TestAdventureOps::dragWithP1SourceLeavesBackground()
{
    auto adventure = randomAdventure(12);
    TLevel &level = levelAt(*adventure, 1);
    // An empty grid makes the trail visible: a cell that is still Clear at the end was never
    // painted.
    clearGrid(level);
    level.P1Source = {1, 10};
    cellAt(level, 1, 10).Code = ccP1Source;
    // Each stroke moves the source one column on and turns the cell it left into Background, so a
    // drag leaves a trail with a single source at its end.
    for (int col = 3; col <= 8; ++col)
        ::pencilStroke(level, col, 10, DrawItemP1Source, 0);
    QCOMPARE(int(cellAt(level, 1, 10).Code), int(ccBackground));
    for (int col = 3; col <= 7; ++col)
        QCOMPARE(int(cellAt(level, col, 10).Code), int(ccBackground));
    QCOMPARE(int(cellAt(level, 8, 10).Code), int(ccP1Source));
    // The first stroke jumps from column 1 to column 3. Cells in between are not filled in, so
    // column 2 stays Clear.
    QCOMPARE(int(cellAt(level, 2, 10).Code), int(ccClear));
}

void TestAdventureOps::breakableGetsVariants()
{
    auto adventure = randomAdventure(13);
    TLevel &level = levelAt(*adventure, 1);
    QSet<int> seen;
    // 200 different seeds on one cell are enough to produce all 18 variants, which the set size
    // below confirms. A range that was off by one at either end would fail the check inside the
    // loop or the count after it.
    for (quint32 seed = 0; seed < 200; ++seed) {
        ::pencilStroke(level, 1, 1, DrawItemBreakable, seed);
        const int variant = cellAt(level, 1, 1).Variant;
        QVERIFY2(variant >= 1 && variant <= 18, qPrintable(QString::number(variant)));
        seen.insert(variant);
    }
    QCOMPARE(seen.size(), 18);

    // The whole block is painted with one seed, yet its cells must not all get the same variant.
    brushStroke(level, 10, 10, DrawItemBreakable, 77);
    QSet<int> block;
    for (int c = 9; c <= 11; ++c)
        for (int r = 9; r <= 11; ++r) {
            const int variant = cellAt(level, c, r).Variant;
            QVERIFY(variant >= 1 && variant <= 18);
            QCOMPARE(int(cellAt(level, c, r).Code), int(ccBreakable));
            block.insert(variant);
        }
    QVERIFY2(block.size() > 1, "each cell of the block gets its own variant");
}

void TestAdventureOps::brushPaintsItsBlockInOrder()
{
    auto adventure = randomAdventure(14);
    TLevel &level = levelAt(*adventure, 1);
    // Without a source in the level, the stroke has only its own nine cells to report.
    level.P1Source = {0, 0};
    const CellDraws draws = brushStroke(level, cellIndexAt(100), cellIndexAt(37), 3 /* Clear */, 0);
    QCOMPARE(draws.size(), 9);
    // The block around column 7, row 3 spans columns 6 to 8 and rows 2 to 4. It is painted column
    // by column, from top to bottom, and the draws come in that same order.
    const int expected[9][2] = {{6, 2}, {6, 3}, {6, 4}, {7, 2}, {7, 3}, {7, 4}, {8, 2}, {8, 3}, {8, 4}};
    for (int i = 0; i < 9; ++i) {
        QCOMPARE(draws[i].col, expected[i][0]);
        QCOMPARE(draws[i].row, expected[i][1]);
        QVERIFY(draws[i].look == SolidWhite);
        QCOMPARE(int(cellAt(level, expected[i][0], expected[i][1]).Code), int(ccClear));
    }
}

void TestAdventureOps::brushAtTheEdgePaintsOnlyInsideCells()
{
    auto adventure = randomAdventure(15);
    TLevel &level = levelAt(*adventure, 1);
    const QByteArray before = recordBytes(*adventure);
    // Around column 30, row 1 the block would span columns 29 to 31 and rows 0 to 2. Only columns
    // 29 and 30 with rows 1 and 2 exist, which leaves 4 cells of 9.
    const CellDraws draws = brushStroke(level, 30, 1, 0 /* Solid */, 0);
    QCOMPARE(draws.size(), 4);
    for (const CellDraw &draw : draws)
        QVERIFY(isGridCell(draw.col, draw.row));
    QCOMPARE(int(cellAt(level, 29, 1).Code), int(ccSolid));
    QCOMPARE(int(cellAt(level, 30, 2).Code), int(ccSolid));
    // Level 2 and the rest of the file are untouched.
    QCOMPARE(recordBytes(*adventure).mid(116 + LevelRecordSize), before.mid(116 + LevelRecordSize));
}

void TestAdventureOps::brushOverTheP1SourceForgetsIt()
{
    auto adventure = randomAdventure(16);
    TLevel &level = levelAt(*adventure, 1);
    level.P1Source = {5, 5};
    cellAt(level, 5, 5).Code = ccP1Source;
    // The source sits in the corner of the block, not under its centre, so every painted cell has
    // to be compared with the marker.
    brushStroke(level, 6, 6, 2 /* Background */, 0);
    QCOMPARE(int(level.P1Source.Col), 0);
    QCOMPARE(int(cellAt(level, 5, 5).Code), int(ccBackground));
}

void TestAdventureOps::brushPlacesSingleCellItemsAsThePencil()
{
    auto adventure = randomAdventure(17);
    TLevel &level = levelAt(*adventure, 1);
    clearGrid(level);
    level.P1Source = {5, 5};
    cellAt(level, 5, 5).Code = ccP1Source;
    // The block covers the source, but the source only moves: no cell is left
    // with the source's code without the level knowing it.
    const CellDraws draws = brushStroke(level, 6, 6, DrawItemP1Source, 0);
    // Two draws, the old cell and the new one, show that the item was placed once and not nine
    // times.
    QCOMPARE(draws.size(), 2);
    QCOMPARE(int(cellAt(level, 5, 5).Code), int(ccBackground));
    QCOMPARE(int(cellAt(level, 6, 6).Code), int(ccP1Source));
    QCOMPARE(int(level.P1Source.Col), 6);
    brushStroke(level, 12, 12, 4 /* Carrot */, 0);
    QCOMPARE(int(cellAt(level, 12, 12).Code), int(ccCarrot));
    // The neighbour is still Clear from the clearGrid above, so Carrot also covers just the middle
    // cell. Solid, Breakable, Background and Clear do fill the block in the tests before.
    QCOMPARE(int(cellAt(level, 11, 12).Code), int(ccClear));
}

void TestAdventureOps::strokesOutsideTheGridChangeNothing_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    // These positions fit cells of 16 pixels: 480 / 16 + 1 = 31, one past the last column, while
    // 479 would still give 30.
    QTest::newRow("last pixel line is column 31") << 480 << 100;
    QTest::newRow("far right") << 5000 << 100;
    QTest::newRow("far up") << 100 << -500;
    QTest::newRow("row 31") << 10 << 481;
}

void TestAdventureOps::strokesOutsideTheGridChangeNothing()
{
    QFETCH(int, x);
    QFETCH(int, y);
    auto adventure = randomAdventure(18);
    const QByteArray before = recordBytes(*adventure);
    // Every item is tried, the source included, so a stroke outside must neither move nor forget a
    // source before finding that its own cell does not exist.
    for (int item = 0; item < DrawItemCount; ++item) {
        QVERIFY(::pencilStroke(levelAt(*adventure, 1), cellIndexAt(x), cellIndexAt(y), item, 0).isEmpty());
    }
    QCOMPARE(recordBytes(*adventure), before);
    QCOMPARE(cellIndexAt(-15), 1); // just left of the picture still gives column 1
}

// A marker read from a file may hold any byte. Column 255 would lie 254 * 60 = 15,240 bytes past
// the start of the grid, inside another level, so no old cell may be written. The single draw
// shows that only the new cell was painted, and the marker then holds a valid place again.
void TestAdventureOps::storedP1SourceOutsideTheGridIsIgnored()
{
    auto adventure = randomAdventure(19);
    TLevel &level = levelAt(*adventure, 1);
    level.P1Source = {255, 3};
    const CellDraws draws = ::pencilStroke(level, 2, 2, DrawItemP1Source, 0);
    QCOMPARE(draws.size(), 1);
    QCOMPARE(int(level.P1Source.Col), 2);
}

// The operations work on plain memory, so the tests run without an application object.
QTEST_APPLESS_MAIN(TestAdventureOps)
#include "tst_adventureops.moc"
