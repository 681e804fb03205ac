// SPDX-License-Identifier: MIT
// Differences by meaning, three-way merges, the tool's diff and merge, and
// git using them as its textconv and merge driver.
#include "adventurediff.h"
#include "adventurefile.h"
#include "testadventures.h"
#include "toolrun.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

using Change = std::function<void(TAdventure &)>;
// QVariant has to know the type before a test table can have a Change column and QFETCH can read
// it back.
Q_DECLARE_METATYPE(Change)

class TestAdventureDiff : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function and each data row, so no case sees files that
    // another one wrote.
    void init();
    void linesByMeaning_data();
    void linesByMeaning();
    void onlyOneLevelAndEveryCell();
    void jsonHoldsTheSame();
    void merge_data();
    void merge();
    void toolDiffAndExitStatus();
    void toolMergeWritesOurSideOnConflicts();
    void toolMergeTakesTheSameChangeOnce();
    void gitDiffsAndMergesAdventures();

private:
    // Needs the folder that init() makes, so it can be used only inside a test.
    QString path(const QString &name) const { return m_dir->filePath(name); }
    // Assigning a new folder in init() destroys the old one, which removes it from disk with its
    // files.
    std::unique_ptr<QTemporaryDir> m_dir;
};

namespace {

// Byte offsets written out: level n starts at 116 + 1,892 (n - 1); the
// high scores at 189,316, 36 bytes each; the reserved bytes at 190,756.
constexpr int levelOffset(int n) { return 116 + 1892 * (n - 1); }
// Going by raw offset reaches padding and reserved bytes as well as fields. The offset is not
// checked, so it must stay below sizeof(TAdventure).
void poke(TAdventure &adventure, int offset, quint8 value) { reinterpret_cast<quint8 *>(&adventure)[offset] = value; }

// Columns and rows run from 1 to 30 and are not checked; row 31 would land in the next column.
// Cell (12,7) of level 3 is at 3900 + 56 + 2 * (11 * 30 + 6) = 4628, with its variant at 4629.
void setCell(TAdventure &adventure, int level, int col, int row, quint8 code, quint8 variant)
{
    // Column-major: cell (col, row) is at 56 + 2 ((col - 1) 30 + row - 1).
    const int at = levelOffset(level) + 56 + 2 * ((col - 1) * 30 + (row - 1));
    poke(adventure, at, code);
    poke(adventure, at + 1, variant);
}

// Writes a length byte and then the characters, leaving the rest of the field as it was: "Bo" over
// "Ann" keeps the last n behind the new end. The caller must keep the text within the field, 30
// characters for a title.
void setText(TAdventure &adventure, int offset, const QByteArray &text)
{
    poke(adventure, offset, quint8(text.size()));
    for (int i = 0; i < text.size(); ++i)
        poke(adventure, offset + 1 + i, quint8(text[i]));
}

// Every byte written here: 5 levels, each with speeds 5 to 10, one next
// element, 50 lines to finish, elements 1 to 4 on, every cell Clear.
std::unique_ptr<TAdventure> base()
{
    // Starting from zeros gives the bytes that are not set below, padding included, a known value,
    // which the expected lines such as "0x00 -> 0x41" rely on.
    auto adventure = zeroAdventure();
    TAdventure &a = *adventure;
    setText(a, 0, "Test adventure");
    setText(a, 31, "Ann"); // author
    // The byte holds the index of the last level counted from 0, so 4 means five levels.
    poke(a, 113, 4);
    // All 100 level records are filled, not just the five in use, because differences are reported
    // for level 100 too.
    for (int n = 1; n <= 100; ++n) {
        poke(a, levelOffset(n) + 35, 5);
        poke(a, levelOffset(n) + 36, 10);
        poke(a, levelOffset(n) + 37, 1);
        // This is the low byte of a two-byte number; the high byte at 45 stays 0.
        poke(a, levelOffset(n) + 44, 50);
        for (int element = 0; element < 4; ++element)
            poke(a, levelOffset(n) + 1856 + element, 1);
        for (int col = 1; col <= 30; ++col)
            for (int row = 1; row <= 30; ++row)
                setCell(a, n, col, row, 4, 0);
    }
    // Level 3 gets a title and one odd cell so that the cases have a text and a variant to change
    // from. Several expected lines quote "Caves" and "Breakable v5".
    setText(a, levelOffset(3), "Caves");
    // Level 3: cell (12,7) Breakable variant 5.
    setCell(a, 3, 12, 7, 2, 5);
    return adventure;
}

// Each call builds its own base, so changes do not add up between calls; to combine two, apply
// both in one Change.
std::unique_ptr<TAdventure> changed(const Change &change)
{
    auto adventure = base();
    change(*adventure);
    return adventure;
}

// Searches the PATH, so the git test can be skipped instead of failing where git is absent.
bool hasGit() { return !QStandardPaths::findExecutable(QStringLiteral("git")).isEmpty(); }

} // namespace

void TestAdventureDiff::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

// Each row is one edit of base() and the exact lines it must give. The texts are the tool's output
// word for word, so a change of wording there has to be made here as well.
void TestAdventureDiff::linesByMeaning_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("nothing") << Change([](TAdventure &) {}) << QStringList();
    // The leftover n of "Ann" after the shorter name is not reported by itself: where the visible
    // texts differ, the line shows only them.
    QTest::newRow("author") << Change([](TAdventure &a) { setText(a, 31, "Bo"); })
                            << QStringList{"header: author \"Ann\" -> \"Bo\""};
    QTest::newRow("number of levels") << Change([](TAdventure &a) { poke(a, 113, 6); })
                                      << QStringList{"header: number of levels 5 -> 7"};
    QTest::newRow("header padding") << Change([](TAdventure &a) { poke(a, 115, 0x41); })
                                    << QStringList{"header: padding byte 115: 0x00 -> 0x41"};
    // Byte 30 lies behind the five characters of "Caves", so both titles read the same. The line
    // then falls back to all 31 bytes, as quoting the text would show no difference.
    QTest::newRow("hidden byte of a title") << Change([](TAdventure &a) { poke(a, levelOffset(3) + 30, 0x7a); })
                                            << QStringList{"level 3: title bytes 05 43 61 76 65 73 00 00 00 00 00 00 "
                                                           "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
                                                           "-> 05 43 61 76 65 73 00 00 00 00 00 00 00 00 00 00 00 00 "
                                                           "00 00 00 00 00 00 00 00 00 00 00 00 7a"};
    QTest::newRow("level title") << Change([](TAdventure &a) { setText(a, levelOffset(3), "Deep caves"); })
                                 << QStringList{"level 3: title \"Caves\" -> \"Deep caves\""};
    QTest::newRow("start speed") << Change([](TAdventure &a) { poke(a, levelOffset(3) + 35, 7); })
                                 << QStringList{"level 3: start speed 5 -> 7"};
    QTest::newRow("type and speciality") << Change([](TAdventure &a) {
        poke(a, levelOffset(2) + 31, 1);
        poke(a, levelOffset(2) + 33, 3);
    }) << QStringList{"level 2: type normal -> bonus", "level 2: speciality None -> High"};
    QTest::newRow("reserved byte") << Change([](TAdventure &a) { poke(a, levelOffset(3) + 32, 7); })
                                   << QStringList{"level 3: reserved byte 32: 0x00 -> 0x07"};
    // Setting the high byte to 1 adds 256, and 50 + 256 = 306.
    QTest::newRow("lines to finish") << Change([](TAdventure &a) { poke(a, levelOffset(1) + 45, 1); })
                                     << QStringList{"level 1: lines to finish 50 -> 306"};
    // A variant of 0 is left out of the text, hence "Solid" without a v.
    QTest::newRow("a cell") << Change([](TAdventure &a) { setCell(a, 3, 12, 7, 3, 0); })
                            << QStringList{"level 3: cell (12,7) Breakable v5 -> Solid"};
    QTest::newRow("a variant only") << Change([](TAdventure &a) { setCell(a, 3, 12, 7, 2, 6); })
                                    << QStringList{"level 3: cell (12,7) Breakable v5 -> Breakable v6"};
    // (30,1) comes before (1,2) although it is stored far behind it. A code without a name is
    // shown as its number, as with 200.
    QTest::newRow("cells in reading order") << Change([](TAdventure &a) {
        setCell(a, 4, 2, 1, 7, 0); // Net
        setCell(a, 4, 1, 2, 17, 0); // code 17
        setCell(a, 4, 30, 1, 200, 9);
    }) << QStringList{"level 4: cell (2,1) Clear -> Net", "level 4: cell (30,1) Clear -> code 200 v9",
                      "level 4: cell (1,2) Clear -> Yellow cross hatch"};
    QTest::newRow("element") << Change([](TAdventure &a) { poke(a, levelOffset(3) + 1856 + 3, 0); })
                             << QStringList{"level 3: element 4 on -> off"};
    // A byte other than 0 counts as on, but one other than 1 is spelled out; otherwise this line
    // would read "on -> on".
    QTest::newRow("element byte 2") << Change([](TAdventure &a) { poke(a, levelOffset(3) + 1856 + 3, 2); })
                                    << QStringList{"level 3: element 4 on -> on (byte 2)"};
    QTest::newRow("letter Wine") << Change([](TAdventure &a) { poke(a, levelOffset(3) + 1874 + 8, 1); })
                                 << QStringList{"level 3: letter Wine off -> on"};
    // The letter bytes start at 1874. Index 13 has no name to show, so the line gives its number
    // counted from 1, which is 14.
    QTest::newRow("letter without a box") << Change([](TAdventure &a) { poke(a, levelOffset(3) + 1874 + 13, 1); })
                                          << QStringList{"level 3: letter 14 off -> on"};
    QTest::newRow("P1 source") << Change([](TAdventure &a) {
        poke(a, levelOffset(3) + 52, 4);
        poke(a, levelOffset(3) + 53, 9);
    }) << QStringList{"level 3: P1 source (0,0) -> (4,9)"};
    // The second entry starts 36 bytes after the first, and its score starts at byte 32 of the
    // entry. Name and score changed together still make one line.
    QTest::newRow("high score") << Change([](TAdventure &a) {
        setText(a, 189316 + 36, "AAA");
        poke(a, 189316 + 36 + 32, 10);
    }) << QStringList{"high score 2: \"\" 0 -> \"AAA\" 10"};
    // 190756 + 723 = 191479 is the last byte of the record, so this catches a comparison that
    // stops short.
    QTest::newRow("reserved byte at the end") << Change([](TAdventure &a) { poke(a, 190756 + 723, 1); })
                                              << QStringList{"end: reserved byte 191479: 0x00 -> 0x01"};
    // The bytes are written in a different order from the one in the expected lines, which follow
    // the place in the file.
    QTest::newRow("in order: header, levels, scores") << Change([](TAdventure &a) {
        poke(a, 190756, 1);
        poke(a, levelOffset(100) + 36, 9);
        setText(a, 0, "New");
        poke(a, levelOffset(1) + 37, 2);
    }) << QStringList{"header: title \"Test adventure\" -> \"New\"", "level 1: next elements 1 -> 2",
                      "level 100: end speed 10 -> 9", "end: reserved byte 190756: 0x00 -> 0x01"};
    // Changes the first count cells row by row: i = 19 is (20,1) and i = 20 is (21,1). count is
    // captured by value because the Change outlives this call.
    const auto cells = [](int count) {
        return Change([count](TAdventure &a) {
            for (int i = 0; i < count; ++i)
                setCell(a, 5, i % 30 + 1, i / 30 + 1, 3, 0);
        });
    };
    QStringList twenty;
    for (int i = 1; i <= 20; ++i)
        twenty << QStringLiteral("level 5: cell (%1,1) Clear -> Solid").arg(i);
    // Together with the next row this fixes the limit: up to 20 changed cells of a level get a
    // line each, and 21 give one summary line.
    QTest::newRow("20 cells are listed") << cells(20) << twenty;
    QTest::newRow("21 cells are summarised") << cells(21) << QStringList{"level 5: 21 cells changed"};
}

void TestAdventureDiff::linesByMeaning()
{
    QFETCH(Change, change);
    QFETCH(QStringList, lines);
    auto a = base();
    // b starts as a copy of a, so only what the row's change writes can differ.
    auto b = std::make_unique<TAdventure>(*a);
    change(*b);
    QCOMPARE(differenceLines(adventureDifferences(*a, *b)), lines);
    // Read the other way, every line turns around.
    QCOMPARE(adventureDifferences(*b, *a).size(), lines.isEmpty() ? 0 : adventureDifferences(*a, *b).size());
}

void TestAdventureDiff::onlyOneLevelAndEveryCell()
{
    auto a = base();
    // Three parts differ: the author, level 2's start speed and 25 cells in the bottom row of
    // level 3.
    auto b = changed([](TAdventure &x) {
        setText(x, 31, "Bo");
        poke(x, levelOffset(2) + 35, 9);
        for (int col = 1; col <= 25; ++col)
            setCell(x, 3, col, 30, 1, 0);
    });
    TDiffOptions options;
    options.level = 3;
    // With a level chosen, the header and level 2 drop out; 25 cells are over the limit of 20, so
    // one line is left.
    QCOMPARE(differenceLines(adventureDifferences(*a, *b, options)), QStringList{"level 3: 25 cells changed"});
    // everyCell lifts that limit, and the cells come back one by one.
    options.everyCell = true;
    const QStringList every = differenceLines(adventureDifferences(*a, *b, options));
    QCOMPARE(every.size(), 25);
    QCOMPARE(every.first(), QStringLiteral("level 3: cell (1,30) Clear -> Background"));
    QCOMPARE(every.last(), QStringLiteral("level 3: cell (25,30) Clear -> Background"));
    options.level = 4;
    QCOMPARE(adventureDifferences(*a, *b, options).size(), 0);
    // At most 50 lines in the editor's question.
    options = TDiffOptions();
    options.everyCell = true;
    // The header, level 2 and the 25 cells make 27 lines. The first 20 stay and a last one counts
    // the other 7, which gives 21 entries.
    const QStringList shortened = shortDifferenceLines(adventureDifferences(*a, *b, options), 20);
    QCOMPARE(shortened.size(), 21);
    QCOMPARE(shortened.last(), QStringLiteral("and 7 more"));
}

void TestAdventureDiff::jsonHoldsTheSame()
{
    auto a = base();
    auto b = changed([](TAdventure &x) {
        poke(x, levelOffset(3) + 35, 7);
        for (int col = 1; col <= 21; ++col)
            setCell(x, 1, col, 1, 3, 0);
    });
    // Level 1 comes first although level 3 was changed first. The summary of its 21 cells is a
    // single object with a count.
    const QJsonArray array = differencesToJson(adventureDifferences(*a, *b));
    QCOMPARE(array.size(), 2);
    const QJsonObject cells = array[0].toObject();
    QCOMPARE(cells.value("scope").toString(), QStringLiteral("level"));
    QCOMPARE(cells.value("number").toInt(), 1);
    QCOMPARE(cells.value("count").toInt(), 21);
    QCOMPARE(cells.value("line").toString(), QStringLiteral("level 1: 21 cells changed"));
    const QJsonObject speed = array[1].toObject();
    QCOMPARE(speed.value("field").toString(), QStringLiteral("start speed"));
    // Values are strings in the JSON even where the field is a number, while the level number is a
    // real number.
    QCOMPARE(speed.value("before").toString(), QStringLiteral("5"));
    QCOMPARE(speed.value("after").toString(), QStringLiteral("7"));
    QCOMPARE(speed.value("number").toInt(), 3);
}

// Each row gives the edits of the two sides and the result wanted. expected is built from the same
// small changes applied to the base, not by the merge code, so the two can be checked against each
// other.
void TestAdventureDiff::merge_data()
{
    QTest::addColumn<Change>("ours");
    QTest::addColumn<Change>("theirs");
    QTest::addColumn<Change>("expected"); // applied to the base by hand
    QTest::addColumn<QStringList>("conflicts");
    const Change author([](TAdventure &a) { setText(a, 31, "Bo"); });
    const Change speed([](TAdventure &a) { poke(a, levelOffset(2) + 35, 9); });
    const Change cellSolid([](TAdventure &a) { setCell(a, 3, 12, 7, 3, 0); });
    const Change cellNet([](TAdventure &a) { setCell(a, 3, 12, 7, 7, 0); });
    const Change otherCell([](TAdventure &a) { setCell(a, 3, 13, 7, 1, 0); });
    const Change letter([](TAdventure &a) { poke(a, levelOffset(3) + 1874, 1); });
    const Change none([](TAdventure &) {});
    // Applies x and then y. Where both write the same byte, y wins, so the order matters in a row
    // whose changes overlap.
    const auto both = [](Change x, Change y) { return Change([x, y](TAdventure &a) { x(a); y(a); }); };
    QTest::newRow("disjoint: header and settings") << author << speed << both(author, speed) << QStringList();
    // Both sides changed level 3, yet in different cells. The merge goes by cell and not by level,
    // so both edits survive.
    QTest::newRow("disjoint: two cells of one level") << cellSolid << otherCell << both(cellSolid, otherCell)
                                                      << QStringList();
    QTest::newRow("disjoint: a cell and a letter") << letter << cellNet << both(letter, cellNet) << QStringList();
    QTest::newRow("the same change on both sides") << cellSolid << cellSolid << cellSolid << QStringList();
    // The same value on both sides is no conflict, even where the sides
    // differ around it: in the header, and in a level both changed elsewhere.
    const Change sameTitle([](TAdventure &a) { setText(a, 0, "Both agree"); });
    const Change sameStart([](TAdventure &a) { poke(a, levelOffset(3) + 35, 7); });
    QTest::newRow("the same header field on both sides") << both(sameTitle, author) << both(sameTitle, speed)
                                                         << both(both(sameTitle, author), speed) << QStringList();
    QTest::newRow("the same level field, the level differing elsewhere")
        << both(sameStart, cellSolid) << both(sameStart, otherCell) << both(both(sameStart, cellSolid), otherCell)
        << QStringList();
    // Where one side equals the base, the other side's value is taken, so no conflict can arise in
    // this row or the next.
    QTest::newRow("base equal to ours") << none << both(author, cellNet) << both(author, cellNet) << QStringList();
    QTest::newRow("base equal to theirs") << both(speed, letter) << none << both(speed, letter) << QStringList();
    // A conflict keeps our value for that cell only. The author from ours and the speed from
    // theirs are still merged.
    QTest::newRow("different cells conflict") << both(cellSolid, author) << both(cellNet, speed)
                                              << both(both(cellSolid, author), speed)
                                              << QStringList{"conflict: level 3: cell (12,7) ours Solid, theirs Net"};
    // A title is merged as a whole. Byte by byte, the fourth letter would come from theirs, since
    // "Mine" and "Caves" share an e there, and the result would read "Minr".
    QTest::newRow("different titles conflict")
        << Change([](TAdventure &a) { setText(a, levelOffset(3), "Mine"); })
        << Change([](TAdventure &a) { setText(a, levelOffset(3), "Yours"); })
        << Change([](TAdventure &a) { setText(a, levelOffset(3), "Mine"); })
        << QStringList{"conflict: level 3: title ours \"Mine\", theirs \"Yours\""};
    // The score byte alone differs, but the conflict names the entire entry, its empty name
    // included.
    QTest::newRow("a high score conflicts")
        << Change([](TAdventure &a) { poke(a, 189316 + 32, 5); }) << Change([](TAdventure &a) { poke(a, 189316 + 32, 6); })
        << Change([](TAdventure &a) { poke(a, 189316 + 32, 5); })
        << QStringList{"conflict: high score 1: ours \"\" 5, theirs \"\" 6"};
}

void TestAdventureDiff::merge()
{
    QFETCH(Change, ours);
    QFETCH(Change, theirs);
    QFETCH(Change, expected);
    QFETCH(QStringList, conflicts);
    auto o = base();
    // Both sides start as copies of o, so a byte that neither change writes is equal in all three.
    auto a = std::make_unique<TAdventure>(*o);
    ours(*a);
    auto b = std::make_unique<TAdventure>(*o);
    theirs(*b);
    auto want = std::make_unique<TAdventure>(*o);
    expected(*want);
    auto merged = zeroAdventure();
    const TMergeResult result = mergeAdventures(*o, *a, *b, *merged);
    QCOMPARE(result.conflictLines(), conflicts);
    // The whole records are compared, so padding and reserved bytes must be merged too. On failure
    // the message lists the differences by meaning.
    QVERIFY2(recordBytes(*merged) == recordBytes(*want),
             qPrintable(differenceLines(adventureDifferences(*want, *merged)).join('\n')));
    // Into ours itself, as git's driver asks.
    mergeAdventures(*o, *a, *b, *a);
    // The result is the same when the output is also the input for ours, so the merge must not
    // read back a value of ours that it has already overwritten.
    QVERIFY(recordBytes(*a) == recordBytes(*want));
}

// The exit status is 0 for no difference, 1 for differences and 2 for an error, so a script can
// tell "different" from "failed".
void TestAdventureDiff::toolDiffAndExitStatus()
{
    QVERIFY(SaveAdventureFile(path("a.zdv"), *base()).ok);
    QVERIFY(SaveAdventureFile(path("b.zdv"), *changed([](TAdventure &a) { poke(a, levelOffset(3) + 35, 7); })).ok);
    ToolRun run = runToolCommand({"diff", path("a.zdv"), path("a.zdv")});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.out, QString());
    run = runToolCommand({"diff", path("a.zdv"), path("b.zdv")});
    QCOMPARE(run.status, 1);
    QCOMPARE(run.out, QStringLiteral("level 3: start speed 5 -> 7\n"));
    // The files differ in level 3 only, so limited to level 2 they count as alike.
    run = runToolCommand({"diff", path("a.zdv"), path("b.zdv"), "--level", "2"});
    QCOMPARE(run.status, 0);
    run = runToolCommand({"diff", path("a.zdv"), path("missing.zdv")});
    QCOMPARE(run.status, 2);
    QCOMPARE(run.err, path("missing.zdv") + ": File not found\n");
    // Levels run from 1 to 100; 101 is an error, not an empty answer.
    run = runToolCommand({"diff", path("a.zdv"), path("b.zdv"), "--level", "101"});
    QCOMPARE(run.status, 2);
    // Standard input can be read only once, so it cannot stand for both sides.
    run = runToolCommand({"diff", "-", "-"});
    QCOMPARE(run.status, 2);
    // Standard input as either side.
    QProcess tool;
    // Runs the built program, since runToolCommand() works inside the test process and has no
    // input of its own to feed. The path assumes the build tree's layout, relative to the test's
    // own folder.
    tool.start(QCoreApplication::applicationDirPath() + "/../src/tool/ovik-tool", {"diff", "-", path("b.zdv"), "--json"});
    QFile a(path("a.zdv"));
    QVERIFY(a.open(QIODevice::ReadOnly));
    tool.write(a.readAll());
    // Closing the channel gives the tool its end of input; without it, a tool that reads to the
    // end would wait until the time runs out.
    tool.closeWriteChannel();
    QVERIFY(tool.waitForFinished(30000));
    QCOMPARE(tool.exitCode(), 1);
    const QJsonArray array = QJsonDocument::fromJson(tool.readAllStandardOutput()).array();
    QCOMPARE(array.size(), 1);
    QCOMPARE(array[0].toObject().value("line").toString(), QStringLiteral("level 3: start speed 5 -> 7"));
}

void TestAdventureDiff::toolMergeWritesOurSideOnConflicts()
{
    QVERIFY(SaveAdventureFile(path("base.zdv"), *base()).ok);
    QVERIFY(SaveAdventureFile(path("ours.zdv"), *changed([](TAdventure &a) { setCell(a, 3, 12, 7, 3, 0); })).ok);
    QVERIFY(SaveAdventureFile(path("theirs.zdv"), *changed([](TAdventure &a) {
                                  setCell(a, 3, 12, 7, 7, 0);
                                  poke(a, levelOffset(1) + 36, 3);
                              })).ok);
    // The output is the file ours was read from, so ours must be fully read before it is written.
    const ToolRun run = runToolCommand({"merge", path("base.zdv"), path("ours.zdv"), path("theirs.zdv"), "-o", path("ours.zdv")});
    QCOMPARE(run.status, 1);
    QCOMPARE(run.out, QStringLiteral("conflict: level 3: cell (12,7) ours Solid, theirs Net\n"));
    auto merged = zeroAdventure();
    QVERIFY(LoadAdventureFile(path("ours.zdv"), *merged).ok);
    // Despite status 1 the file is written: our Solid stays in the conflicting cell, and the end
    // speed changed only by theirs is taken over.
    auto want = changed([](TAdventure &a) {
        setCell(a, 3, 12, 7, 3, 0);
        poke(a, levelOffset(1) + 36, 3);
    });
    QVERIFY(recordBytes(*merged) == recordBytes(*want));
    // An unreadable side: nothing written.
    const ToolRun broken = runToolCommand({"merge", path("base.zdv"), path("gone.zdv"), path("theirs.zdv"), "-o", path("out.zdv")});
    QCOMPARE(broken.status, 2);
    QVERIFY(!QFile::exists(path("out.zdv")));
}

void TestAdventureDiff::toolMergeTakesTheSameChangeOnce()
{
    // Both sides give the title and level 3's start speed the same new
    // value; ours also draws a cell of level 3, theirs another one.
    const auto same = [](TAdventure &a) {
        setText(a, 0, "Both agree");
        poke(a, levelOffset(3) + 35, 7);
    };
    auto ours = changed([&](TAdventure &a) { same(a); setCell(a, 3, 12, 7, 3, 0); });
    auto theirs = changed([&](TAdventure &a) { same(a); setCell(a, 3, 13, 7, 1, 0); });
    QVERIFY(SaveAdventureFile(path("base.zdv"), *base()).ok);
    QVERIFY(SaveAdventureFile(path("ours.zdv"), *ours).ok);
    QVERIFY(SaveAdventureFile(path("theirs.zdv"), *theirs).ok);
    const ToolRun run = runToolCommand({"merge", path("base.zdv"), path("ours.zdv"), path("theirs.zdv"), "-o", path("ours.zdv")});
    // Status 0 and no output at all: equal new values are agreement, even though level 3 differs
    // between the sides in two cells.
    QCOMPARE(run.status, 0);
    QCOMPARE(run.out, QString());
    QCOMPARE(run.err, QString());
    auto want = changed([&](TAdventure &a) {
        same(a);
        setCell(a, 3, 12, 7, 3, 0);
        setCell(a, 3, 13, 7, 1, 0);
    });
    auto merged = zeroAdventure();
    QVERIFY(LoadAdventureFile(path("ours.zdv"), *merged).ok);
    QVERIFY(recordBytes(*merged) == recordBytes(*want));
}

void TestAdventureDiff::gitDiffsAndMergesAdventures()
{
    if (!hasGit())
        QSKIP("git is not installed");
    const QString repo = path("repo");
    QVERIFY(QDir().mkpath(repo));
    const QString tool = QCoreApplication::applicationDirPath() + "/../src/tool/ovik-tool";
    // Runs a program inside the repository and returns its exit code. out, if given, is replaced
    // by the standard output followed by the error output, so a check can find text from either.
    const auto run = [&](const QString &program, const QStringList &arguments, QString *out = nullptr) {
        QProcess process;
        process.setWorkingDirectory(repo);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Commits need a name and an address. Giving them here, with HOME in the temporary folder
        // and the system settings off, keeps the result from depending on the user's own git
        // settings.
        environment.insert("GIT_AUTHOR_NAME", "Tester");
        environment.insert("GIT_AUTHOR_EMAIL", "tester@example.org");
        environment.insert("GIT_COMMITTER_NAME", "Tester");
        environment.insert("GIT_COMMITTER_EMAIL", "tester@example.org");
        environment.insert("GIT_CONFIG_NOSYSTEM", "1");
        environment.insert("HOME", m_dir->path());
        process.setProcessEnvironment(environment);
        process.start(program, arguments);
        process.waitForFinished(60000);
        if (out)
            *out = QString::fromLocal8Bit(process.readAllStandardOutput() + process.readAllStandardError());
        return process.exitCode();
    };
    const QString adventure = repo + "/pack.zdv";
    // The branch is named because a later checkout asks for main, whatever default name git is set
    // to use.
    QCOMPARE(run("git", {"init", "-q", "-b", "main"}), 0);
    QString said;
    // The setup has to come before the diff and the merges below, which rely on git calling the
    // tool for .zdv files.
    QCOMPARE(run(tool, {"git-setup"}, &said), 0);
    QVERIFY2(said.contains("git now shows"), qPrintable(said));
    QVERIFY(SaveAdventureFile(adventure, *base()).ok);
    QCOMPARE(run("git", {"add", "."}), 0);
    QCOMPARE(run("git", {"commit", "-q", "-m", "base"}), 0);

    // A readable diff through the textconv.
    QVERIFY(SaveAdventureFile(adventure, *changed([](TAdventure &a) { setText(a, levelOffset(2), "Renamed"); })).ok);
    // git diff exits with 0 even when it shows changes, so the text has to be checked as well.
    QCOMPARE(run("git", {"diff"}, &said), 0);
    QVERIFY2(said.contains("+Level 2: Renamed"), qPrintable(said));
    // Brings back the committed file, so the renamed title does not get into the commits that
    // follow.
    QCOMPARE(run("git", {"checkout", "-q", "--", "pack.zdv"}), 0);

    // Level 2 changed on one branch, level 5 on the other: git merges them.
    const Change two([](TAdventure &a) { poke(a, levelOffset(2) + 35, 9); });
    const Change five([](TAdventure &a) { setCell(a, 5, 1, 1, 3, 0); });
    QCOMPARE(run("git", {"checkout", "-q", "-b", "other"}), 0);
    QVERIFY(SaveAdventureFile(adventure, *changed(five)).ok);
    QCOMPARE(run("git", {"commit", "-q", "-am", "level 5"}), 0);
    // Back on main the file is the base again. Committing level 2 here makes the branches diverge,
    // so git has to merge the contents and cannot just move main forward.
    QCOMPARE(run("git", {"checkout", "-q", "main"}), 0);
    QVERIFY(SaveAdventureFile(adventure, *changed(two)).ok);
    QCOMPARE(run("git", {"commit", "-q", "-am", "level 2"}), 0);
    QCOMPARE(run("git", {"merge", "-q", "--no-edit", "other"}, &said), 0);
    auto merged = zeroAdventure();
    QVERIFY(LoadAdventureFile(adventure, *merged).ok);
    // The file git left behind must hold both edits, byte for byte.
    auto want = changed([&](TAdventure &a) {
        two(a);
        five(a);
    });
    QVERIFY2(recordBytes(*merged) == recordBytes(*want), qPrintable(said));

    // The same cell changed on both: git reports the conflict.
    QCOMPARE(run("git", {"checkout", "-q", "-b", "third"}), 0);
    // The branch starts from the merged main, and the file is rebuilt from base() each time. two
    // and five have to be applied again, or this commit would undo them and differ in more than
    // the one cell.
    QVERIFY(SaveAdventureFile(adventure, *changed([&](TAdventure &a) {
                                  two(a);
                                  five(a);
                                  setCell(a, 3, 12, 7, 7, 0);
                              })).ok);
    QCOMPARE(run("git", {"commit", "-q", "-am", "net"}), 0);
    QCOMPARE(run("git", {"checkout", "-q", "main"}), 0);
    QVERIFY(SaveAdventureFile(adventure, *changed([&](TAdventure &a) {
                                  two(a);
                                  five(a);
                                  setCell(a, 3, 12, 7, 3, 0);
                              })).ok);
    QCOMPARE(run("git", {"commit", "-q", "-am", "solid"}), 0);
    // Both commits changed the cell from Breakable v5, one to Net and one to Solid. The driver's
    // non-zero status makes git stop with a conflict.
    QVERIFY(run("git", {"merge", "--no-edit", "third"}, &said) != 0);
    QVERIFY2(said.contains("CONFLICT"), qPrintable(said));
    // main is checked out, so its Solid is ours and the merged branch's Net is theirs. The tool's
    // own line reaches the user through git's output.
    QVERIFY2(said.contains("conflict: level 3: cell (12,7) ours Solid, theirs Net"), qPrintable(said));
}

// No window is needed, but the application object is: applicationDirPath() finds the tool through
// it.
QTEST_GUILESS_MAIN(TestAdventureDiff)
#include "tst_adventurediff.moc"
