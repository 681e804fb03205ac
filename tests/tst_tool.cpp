// SPDX-License-Identifier: MIT
#include "adventurejson.h"
#include "cellfixture.h"
#include "cellcodes.h"
#include "gridimage.h"
#include "sampleadventure.h"
#include "statsfixture.h"
#include "toolrun.h"
#include "windowfixture.h"
#include "support/windowdriver.h"

#include <QJsonArray>
#include <QJsonObject>

// Runs the command line tool on small adventures and checks its exit status, its two output
// streams and the files it leaves behind. The usual path is to build an adventure in memory, write
// it into the temporary folder, run a command, and compare the result with bytes or a record
// prepared by hand. Some tests drive the editor's window over the same file, so that tool and
// editor have to agree. Tables hand in functions that edit an adventure, either to spoil it or to
// describe the expected outcome. The folder is shared by the whole run, so a test that expects no
// output file first removes what earlier rows may have left.
class TestTool : public QObject {
    Q_OBJECT
private slots:
    void checkAgreesWithTheEditorsSave_data();
    void checkAgreesWithTheEditorsSave();
    void checkExitStatus();
    void exportImportKeepsEveryByte_data();
    void exportImportKeepsEveryByte();
    void importRefusesBrokenDocuments_data();
    void importRefusesBrokenDocuments();
    void importIsStrict_data();
    void importIsStrict();
    void oneLevelOutAndIn();
    void hostileShapesAreRefusedFirst_data();
    void hostileShapesAreRefusedFirst();
    void renderDrawsTheEditorsPicture();
    void renderSheetAndScale();
    void newMatchesTheEditorsNew();
    void samplePassesTheChecks();
    void usage_data();
    void usage();
    void commandHelpNamesTheCommand_data();
    void commandHelpNamesTheCommand();
    void fileNamesStayOnOneLine_data();
    void fileNamesStayOnOneLine();
    void infoShowsTheLevel();
    void infoAllNumbersTheGridRows();
    void replaceCommand_data();
    void replaceCommand();
    void replaceBreakableRandomly();
    void replaceRefusesBadInput_data();
    void replaceRefusesBadInput();
    void setCommand_data();
    void setCommand();
    void setRefusesBadInput_data();
    void setRefusesBadInput();
    void statsPrintsEveryLevel_data();
    void statsPrintsEveryLevel();
    void statsExitStatus_data();
    void statsExitStatus();
    void statsCsvKeepsFormulasAsText_data();
    void statsCsvKeepsFormulasAsText();
    void renderChart();

private:
    using Run = ToolRun;
    // Each call gives back the exit status and the texts of standard output and standard error,
    // which the tests compare separately.
    Run run(const QStringList &arguments) { return runToolCommand(arguments); }
    // Joins the name to the folder without touching the disk, so it serves equally for files that
    // are meant to be missing.
    QString path(const QString &name) const { return m_dir.filePath(name); }
    // Lives as long as the test object and is deleted with it. Files written by one row are still
    // there for the next one.
    QTemporaryDir m_dir;
};

namespace {
using Craft = std::function<void(TAdventure &)>;
}
// Lets a table column hold such a function. The macro has to stand outside any namespace, which is
// why the alias above is closed off first.
Q_DECLARE_METATYPE(Craft)

void TestTool::checkAgreesWithTheEditorsSave_data()
{
    // The function spoils a valid adventure of three levels before it is written. The expected
    // message is not in the table: it is taken from the editor.
    QTest::addColumn<Craft>("craft");
    QTest::newRow("valid") << Craft([](TAdventure &) {});
    QTest::newRow("no title") << Craft([](TAdventure &a) { a.Title.Length = 0; });
    QTest::newRow("255 levels index") << Craft([](TAdventure &a) { a.LastLevelIndex = 255; });
    // The index counts from 0, so 99 means 100 levels although the adventure was built with three.
    QTest::newRow("100 levels") << Craft([](TAdventure &a) { a.LastLevelIndex = 99; });
    // Two levels are wrong at once: level 1 starts faster than it ends (9 against 3) and level 2
    // has no title. Tool and editor must agree on which of them is reported.
    QTest::newRow("level 2 untitled") << Craft([](TAdventure &a) {
        levelAt(a, 2).Title.Length = 0;
        levelAt(a, 1).StartSpeed = 9;
        levelAt(a, 1).EndSpeed = 3;
    });
    QTest::newRow("speeds") << Craft([](TAdventure &a) { levelAt(a, 3).StartSpeed = 12; });
    QTest::newRow("no elements") << Craft([](TAdventure &a) { setElements(levelAt(a, 2), ElementSet::None); });
    QTest::newRow("no letters") << Craft([](TAdventure &a) { levelAt(a, 1).LetterAppearance = 3; });
    // Level 5 lies past the three levels in use, so the row shows whether both sides look beyond
    // the count.
    QTest::newRow("untitled beyond the count") << Craft([](TAdventure &a) { levelAt(a, 5).Title.Length = 0; });
}

void TestTool::checkAgreesWithTheEditorsSave()
{
    QFETCH(Craft, craft);
    auto adventure = validAdventure(3);
    craft(*adventure);
    // The row's name becomes part of the file name with blanks turned into hyphens: "no title"
    // gives check-no-title.zdv.
    const QString file = path(QStringLiteral("check-%1.zdv").arg(QTest::currentDataTag()).replace(' ', '-'));
    QVERIFY(writeAdventureFile(file, *adventure));
    // The tool reads the file before the editor does, since a successful save in the editor writes
    // to it.
    const Run tool = run({"check", file});

    auto window = shownWindow();
    openThroughDialog(*window, file);
    // Has to be ready before the save, which may stop at a message and wait for a button.
    DialogAnswerer answers;
    answers.button(1);
    const bool saved = window->BtnSaveClick();
    // What the answerer saw is split at "|", and the part after the first bar is the message text.
    // value(0) gives an empty string if no message came up, so a refused save without a message
    // fails in the comparison instead of reading past the list.
    const QString editor = saved ? QStringLiteral("OK") : answers.seen.value(0).section('|', 1);
    // OK on standard output, a failure on standard error.
    QCOMPARE(saved ? tool.out : tool.err, file + QStringLiteral(": ") + editor + '\n');
    QCOMPARE(saved ? tool.err : tool.out, QString());
    QCOMPARE(tool.status, saved ? 0 : 1);
}

// Pins down the three statuses: 0 when each file passes, 1 when a check fails, 2 when a file
// cannot be read.
void TestTool::checkExitStatus()
{
    const QString good = path("good.zdv"), bad = path("bad.zdv"), shortFile = path("short.zdv");
    QVERIFY(writeAdventureFile(good, *validAdventure(2)));
    auto broken = validAdventure(2);
    broken->Title.Length = 0;
    QVERIFY(writeAdventureFile(bad, *broken));
    QFile truncated(shortFile);
    QVERIFY(truncated.open(QIODevice::WriteOnly));
    // 100 bytes are far below the 191,480 of a whole record, so reading stops before any check can
    // run.
    truncated.write(QByteArray(100, 'x'));
    truncated.close();
    QCOMPARE(run({"check", good}).status, 0);
    QCOMPARE(run({"check", good, bad}).status, 1);
    // The unreadable files raise the status from 1 to 2, yet the good file and the failed check
    // are still reported. One bad argument does not end the run.
    const Run all = run({"check", good, bad, shortFile, path("missing.zdv")});
    QCOMPARE(all.status, 2);
    QCOMPARE(all.out, good + ": OK\n");
    // The messages come in the order of the arguments.
    QCOMPARE(all.err.split('\n', Qt::SkipEmptyParts),
             (QStringList{bad + ": Adventure title is missing!",
                          shortFile + ": Read beyond end of file: " + shortFile + " is 100 bytes; an adventure is 191,480",
                          path("missing.zdv") + ": File not found"}));
}

void TestTool::exportImportKeepsEveryByte_data()
{
    QTest::addColumn<quint32>("seed");
    // The seed picks the content, so a failing row can be repeated with the same bytes.
    for (quint32 seed : {1u, 2u, 3u, 99u, 12345u})
        QTest::addRow("random %u", seed) << seed;
    // Seed 0 stands for the ordinary fixture instead of a random one.
    QTest::newRow("valid") << 0u;
}

void TestTool::exportImportKeepsEveryByte()
{
    QFETCH(quint32, seed);
    auto adventure = seed ? randomAdventure(seed) : validAdventure(4);
    // One seed also gets values an ordinary adventure does not have: a title length of 200, where
    // the import refuses a title of 31 characters, and an element byte of 2 in place of 0 or 1.
    // The JSON form must carry them through unchanged.
    if (seed == 3) {
        adventure->Title.Length = 200; // a foreign length byte
        levelAt(*adventure, 1).Elements[0] = 2;
    }
    const QString file = path(QStringLiteral("random-%1.zdv").arg(seed));
    const QString json = path(QStringLiteral("random-%1.json").arg(seed));
    const QString back = path(QStringLiteral("random-%1-back.zdv").arg(seed));
    QVERIFY(writeAdventureFile(file, *adventure));
    // The way goes from the record to JSON and back into a second record, so a loss in either
    // direction shows up in the comparison at the end.
    QCOMPARE(run({"export", file, "-o", json}).status, 0);
    const Run imported = run({"import", json, "-o", back});
    QVERIFY2(imported.status == 0, qPrintable(imported.err));
    // Whole files are compared, so bytes that no caption or grid shows have to survive as well.
    QCOMPARE(fileBytes(back), fileBytes(file));
}

void TestTool::importRefusesBrokenDocuments_data()
{
    // The word selects a branch in the test below; it is not a path the tool would understand.
    QTest::addColumn<QString>("pointer"); // what to break
    QTest::addColumn<QString>("field");   // what the message names
    QTest::newRow("not an object") << "root" << "document";
    QTest::newRow("format") << "format" << "format";
    QTest::newRow("title too long") << "title" << "title";
    QTest::newRow("number of levels") << "numberOfLevels" << "numberOfLevels";
    // Positions in the messages count from 0: levels[4] is the fifth level and grid[2] its third
    // row.
    QTest::newRow("grid mark") << "grid" << "levels[4].grid[2]";
    QTest::newRow("grid row short") << "gridrow" << "levels[4].grid[7]";
    QTest::newRow("speed out of range") << "startSpeed" << "levels[4].startSpeed";
    QTest::newRow("element number") << "elements" << "levels[4].elements[0]";
    QTest::newRow("variants hex") << "variants" << "levels[4].variants[0]";
    QTest::newRow("missing level") << "levels" << "levels";
    QTest::newRow("score not a number") << "score" << "highScores[3].score";
    QTest::newRow("character outside the code page") << "author" << "author";
}

void TestTool::importRefusesBrokenDocuments()
{
    QFETCH(QString, pointer);
    QFETCH(QString, field);
    // Starts from a correct export and spoils one thing, so the refusal can be traced to that
    // change alone.
    QJsonObject root = adventureToJson(*validAdventure(5)).object();
    QJsonArray levels = root["levels"].toArray();
    // The Qt JSON classes hand out copies. A change to grid or level has no effect on the document
    // until it is put back into the parent, which the lines further down do from the inside out.
    QJsonObject level = levels[4].toObject();
    QJsonArray grid = level["grid"].toArray();
    QByteArray text;
    if (pointer == "root") {
        // Valid JSON, but with a list where an object is expected.
        text = "[1, 2]";
    } else {
        if (pointer == "format")
            root["format"] = "something else";
        else if (pointer == "title")
            root["title"] = QString(31, 'x');
        else if (pointer == "numberOfLevels")
            root["numberOfLevels"] = 0;
        else if (pointer == "author")
            root["author"] = QString::fromUtf8("日本");
        else if (pointer == "score") {
            QJsonArray scores = root["highScores"].toArray();
            QJsonObject entry = scores[3].toObject();
            entry["score"] = "lots";
            scores[3] = entry;
            root["highScores"] = scores;
        } else if (pointer == "levels") {
            // Makes the list of levels one shorter than the export wrote it.
            levels.removeLast();
        } else {
            // The row keeps its 30 marks and just the last one is unknown, so the mark is refused
            // and not the length. The next branch does the reverse with 12 good marks.
            if (pointer == "grid")
                grid[2] = QString(29, '.') + '?';
            else if (pointer == "gridrow")
                grid[7] = QString(12, '.');
            else if (pointer == "startSpeed")
                level["startSpeed"] = 256;
            else if (pointer == "elements")
                level["elements"] = QJsonArray{19};
            else if (pointer == "variants") {
                // 60 characters are the right length for 30 cells of two hex digits, so the
                // refusal must come from the letter z.
                QJsonArray variants = level["variants"].toArray();
                variants[0] = QString(60, 'z');
                level["variants"] = variants;
            }
            // Both go back whichever of the branches above ran; for an untouched grid this changes
            // nothing.
            level["grid"] = grid;
            levels[4] = level;
        }
        if (pointer != "root")
            root["levels"] = levels;
        text = QJsonDocument(root).toJson();
    }
    const QString json = path("broken.json");
    QFile file(json);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
    file.close();
    // The output file exists beforehand with other content, so the test can tell a refused import
    // from one that had already begun to write.
    const QString target = path("target.zdv");
    auto existing = validAdventure(2);
    QVERIFY(writeAdventureFile(target, *existing));
    const Run result = run({"import", json, "-o", target});
    QCOMPARE(result.status, 2);
    // The message must name the document and then the exact place in it.
    QVERIFY2(result.err.contains(json + ": " + field), qPrintable(result.err));
    // Compared with the record written before the run: a refused import leaves the old file as it
    // was.
    QCOMPARE(fileBytes(target), recordBytes(*existing));
}

void TestTool::importIsStrict_data()
{
    QTest::addColumn<QString>("from"); // replaced once in the exported text
    // The change is made in the text and not in a QJsonObject, which could not hold the same key
    // twice.
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("error");
    // The first match lies in the first level, hence levels[0] in the message. The misspelt key is
    // what gets reported, not the correct one that is now absent.
    QTest::newRow("unknown key") << "\"linesToFinish\"" << "\"lineToFinish\""
                                 << "levels[0].lineToFinish: unknown key";
    QTest::newRow("unknown key at the top") << "\"numberOfLevels\"" << "\"levelCount\"" << "levelCount: unknown key";
    // The second value is a valid one too, so the row fails for the repeated key and not for its
    // content.
    QTest::newRow("duplicate key") << "\"endSpeed\": 10," << "\"endSpeed\": 10, \"endSpeed\": 3,"
                                   << "levels[0].endSpeed: the key appears more than once";
    QTest::newRow("duplicate key after eight others") << "\"startSpeed\": 5," << "\"startSpeed\": 5, \"startSpeed\": 6,"
                                                    << "levels[0].startSpeed: the key appears more than once";
    QTest::newRow("duplicate key, escaped") << "\"author\": \"Tester\"," << "\"author\": \"Tester\", \"au\\u0074hor\": \"X\","
                                            << "author: the key appears more than once";
    // The entry at index 1 must carry number 2; the message gives both the number found and the
    // one its place demands.
    QTest::newRow("level number out of place") << "\"number\": 2," << "\"number\": 7,"
                                               << "levels[1].number: is 7 at the place of level 2";
    // A single level and a whole adventure differ in their format name, and the message says which
    // one was given.
    QTest::newRow("one level where an adventure is expected") << "\"format\": \"ovik-adventure\""
                                                              << "\"format\": \"ovik-level\""
                                                              << "format: this is one level, not a whole adventure";
}

void TestTool::importIsStrict()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, error);
    QString text = QString::fromUtf8(adventureToJson(*validAdventure(3)).toJson());
    const qsizetype at = text.indexOf(from);
    // If the export were worded differently, the replacement would change nothing and the row
    // would test a correct document.
    QVERIFY2(at >= 0, qPrintable(from));
    // Replaces just the match at this position, while replacing by text would also alter the same
    // key in the other levels.
    text.replace(at, from.size(), to);
    const QString json = path("strict.json");
    QFile file(json);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text.toUtf8());
    file.close();
    const QString target = path("strict.zdv");
    // An earlier row might have left this file, and its absence is checked at the end.
    QFile::remove(target);
    const Run result = run({"import", json, "-o", target});
    QCOMPARE(result.status, 2);
    // The whole of standard error is compared, so a second message or a different ending fails as
    // well.
    QCOMPARE(result.err, json + ": " + error + "\n");
    QVERIFY2(!QFile::exists(target), "nothing written");
}

namespace {
// nested(3) gives "[[[]]]".
QByteArray nested(int depth) { return QByteArray(depth, '[') + QByteArray(depth, ']'); }

// An array of count entries, each entry given.
QByteArray list(int count, const QByteArray &entry)
{
    QByteArray text = "[";
    // A comma goes before each entry but the first: list(3, "0") gives "[0,0,0]", and a count of 0
    // gives "[]".
    for (int i = 0; i < count; ++i)
        text += (i ? "," : "") + entry;
    return text + "]";
}

// 25 arrays of 4,000 numbers (99,999 commas), the last with extra more.
QByteArray manyValues(int extra)
{
    QByteArray text = "[";
    // Each list keeps about 4,000 entries, below the limit of 4,096, so that the limit on the
    // total is the one reached. With extra 1 the last list has 4,001 numbers and the text 100,000
    // commas; with extra 2 it is 100,001.
    for (int i = 0; i < 25; ++i)
        text += (i ? "," : "") + list(4000 + (i == 24 ? extra : 0), "1");
    return text + "]";
}
} // namespace

void TestTool::hostileShapesAreRefusedFirst_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("refusal"); // empty: left to the parser and the form
    // The rows come in pairs around each limit: the last size that is let through and the first
    // that is refused.
    QTest::newRow("16 deep") << nested(16) << QString();
    QTest::newRow("17 deep") << nested(17) << "nested more than 16 deep; an adventure's form nests 4 deep";
    // Brackets within quotes are text and must not count as nesting, although there are far more
    // than 16 of them.
    QTest::newRow("brackets inside a text") << "[\"" + QByteArray(40, '[') + "\"]" << QString();
    QTest::newRow("4,096 entries") << list(4096, "0") << QString();
    QTest::newRow("4,097 entries") << list(4097, "0")
                                   << "a list or object of more than 4096 entries; an adventure's largest holds 100";
    // 1 + 3 x (1 + 3,332) lists, then one more.
    const QByteArray third = list(3332, "[]");
    // Each third is one list holding 3,332 empty ones, so 3,333 lists. Three of them make 9,999
    // and the outer list completes the 10,000. A third stays under 4,096 entries, so that limit
    // does not interfere.
    QTest::newRow("10,000 lists") << "[" + third + "," + third + "," + third + "]" << QString();
    // One more empty list in the last third brings the total to 10,001.
    QTest::newRow("10,001 lists") << "[" + third + "," + third + "," + list(3333, "[]") + "]"
                                  << "more than 10000 lists and objects; an adventure's form has 743";
    QTest::newRow("100,000 values") << manyValues(1) << QString();
    QTest::newRow("100,001 values") << manyValues(2) << "more than 100000 values; an adventure's form holds about 8,500";
}

void TestTool::hostileShapesAreRefusedFirst()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, refusal);
    // The same text goes to the reader for a whole adventure and to the one for a single level,
    // which must refuse it with the same words.
    for (const bool wholeAdventure : {true, false}) {
        QString error;
        auto adventure = zeroAdventure();
        TLevel level{};
        const bool read = wholeAdventure ? adventureFromJsonText(text, *adventure, &error)
                                         : levelFromJsonText(text, level, LevelValues::Editor, &error);
        // Reading fails in each row, since none of these texts describes an adventure or a level.
        // The rows differ in who refuses.
        QVERIFY(!read);
        // Where the shape is within the limits, the error must come from a later stage, so it may
        // not begin like any of the three limit messages.
        if (refusal.isEmpty())
            QVERIFY2(!error.startsWith("nested") && !error.startsWith("a list") && !error.startsWith("more than"),
                     qPrintable(error));
        else
            QCOMPARE(error, refusal);
    }
}

void TestTool::oneLevelOutAndIn()
{
    auto source = randomAdventure(31);
    const QString sourceFile = path("source.zdv");
    QVERIFY(writeAdventureFile(sourceFile, *source));
    const QString json = path("level.json");
    // Levels on the command line count from 1.
    QCOMPARE(run({"export", sourceFile, "--level", "3", "-o", json}).status, 0);
    QVERIFY(fileBytes(json).contains("\"format\": \"ovik-level\""));
    auto target = validAdventure(6);
    const QString targetFile = path("target.zdv");
    QVERIFY(writeAdventureFile(targetFile, *target));
    const Run result = run({"import", json, "--level", "5", "-o", targetFile});
    QCOMPARE(result.status, 0);
    // Level 5 is the source's level 3 byte for byte; nothing else changed.
    QByteArray expected = recordBytes(*target);
    // The record has 116 bytes before the first level and 1892 bytes for each level. Level 5
    // therefore begins at 116 + 4 * 1892 = 7684, and level 3 of the source at 116 + 2 * 1892 =
    // 3900. The block is copied from one record into the other by hand.
    expected.replace(116 + 4 * 1892, 1892, recordBytes(*source).mid(116 + 2 * 1892, 1892));
    QVERIFY(fileBytes(targetFile) == expected);
    // A whole adventure is not one level.
    const QString whole = path("whole.json");
    QCOMPARE(run({"export", sourceFile, "-o", whole}).status, 0);
    // The document is correct in itself but of the other kind, so --level must not quietly take
    // one level out of it.
    const Run refused = run({"import", whole, "--level", "2", "-o", targetFile});
    QCOMPARE(refused.status, 2);
    QVERIFY2(refused.err.contains("this is a whole adventure, not one level"), qPrintable(refused.err));
    // The file still holds the result of the first import.
    QVERIFY(fileBytes(targetFile) == expected);
}

void TestTool::renderDrawsTheEditorsPicture()
{
    auto adventure = validAdventure(3);
    TLevel &level = levelAt(*adventure, 2);
    // Spreads the codes 0 to 23 over the grid so that each occurs: cell (1, 1) gets 7 + 3 = 10 and
    // cell (4, 7) gets 49 % 24 = 1. Stepping by 7 runs through all 24 values within a row, as 7
    // and 24 share no factor.
    for (int c = 1; c <= 30; ++c)
        for (int r = 1; r <= 30; ++r)
            cellAt(level, c, r).Code = quint8((c * 7 + r * 3) % 24);
    // The two markers are set to different cells, so exchanging them would change the picture.
    level.P1Source = {4, 7};
    level.SecondMarker = {9, 9};
    const QString file = path("render.zdv");
    QVERIFY(writeAdventureFile(file, *adventure));
    const QString png = path("render.png");
    QCOMPARE(run({"render", file, "--level", "2", "-o", png}).status, 0);
    auto window = shownWindow();
    openThroughDialog(*window, file);
    // The helper counts levels from 0, so 1 is the level that the tool calls 2.
    pickLevel(*window, 1);
    const QImage drawn(png);
    // The loaded PNG may have another pixel format than the editor's picture. Bringing it to RGB32
    // first makes the comparison one of colours.
    QCOMPARE(drawn.convertToFormat(QImage::Format_RGB32), control<TGridImage>(window, "GridImage")->picture());
}

void TestTool::renderSheetAndScale()
{
    const QString file = path("sheet.zdv");
    QVERIFY(writeAdventureFile(file, *validAdventure(7)));
    QCOMPARE(run({"render", file, "--level", "1", "--scale", "3", "-o", path("big.png")}).status, 0);
    const QImage big(path("big.png"));
    // A level's picture is 481 px on each side, so scale 3 gives 1443 by 1443.
    QCOMPARE(big.size(), QSize(481 * 3, 481 * 3));
    QCOMPARE(big.pixel(0, 0), qRgb(0, 0, 0));
    // The point (8, 8) of the unscaled picture lies at (24, 24) here; white there and black in the
    // corner show that the content is enlarged along with the size.
    QCOMPARE(big.pixel(3 * 8, 3 * 8), qRgb(255, 255, 255));
    QCOMPARE(run({"render", file, "--sheet", "-o", path("sheet.png")}).status, 0);
    const QImage sheet(path("sheet.png"));
    // Seven levels do not fit in one row of five, so the sheet must have room for at least two
    // rows.
    QVERIFY(sheet.width() >= 5 * 481 && sheet.height() >= 2 * 481);
    // Three bad requests: a level past 100, neither a level nor the sheet, and both of them
    // together.
    QCOMPARE(run({"render", file, "--level", "101", "-o", path("x.png")}).status, 2);
    QCOMPARE(run({"render", file, "-o", path("x.png")}).status, 2);
    QCOMPARE(run({"render", file, "--level", "1", "--sheet", "-o", path("x.png")}).status, 2);
}

void TestTool::newMatchesTheEditorsNew()
{
    QCOMPARE(run({"new", "-o", path("new.zdv")}).status, 0);
    auto window = shownWindow();
    click(window, "BtnNew");
    // The tool's file is compared with the record the editor holds in memory after its New button,
    // so no save in the editor is involved.
    QCOMPARE(fileBytes(path("new.zdv")), recordBytes(window->adventure()));
}

void TestTool::samplePassesTheChecks()
{
    QCOMPARE(run({"new", "--sample", "-o", path("sample.zdv")}).status, 0);
    const Run checked = run({"check", path("sample.zdv")});
    QCOMPARE(checked.out, path("sample.zdv") + ": OK\n");
    QCOMPARE(checked.status, 0);
    auto sample = zeroAdventure();
    makeSampleAdventure(*sample);
    // The index counts from 0, so 2 or more means at least three levels.
    QVERIFY(sample->LastLevelIndex >= 2);
    // The second level must make use of letters, so that the sample shows them.
    QVERIFY(levelAt(*sample, 2).LetterAppearance != 0);
}

void TestTool::usage_data()
{
    QTest::addColumn<QStringList>("arguments");
    // Help that was asked for is a success with status 0. Missing or unknown arguments give 2, the
    // same status as a file that cannot be opened.
    QTest::addColumn<int>("status");
    QTest::newRow("nothing") << QStringList{} << 2;
    QTest::newRow("help") << QStringList{"--help"} << 0;
    QTest::newRow("unknown") << QStringList{"frobnicate"} << 2;
    QTest::newRow("check help") << QStringList{"check", "--help"} << 0;
    QTest::newRow("check nothing") << QStringList{"check"} << 2;
    QTest::newRow("info bad option") << QStringList{"info", "--nope", "x"} << 2;
    QTest::newRow("import without output") << QStringList{"import", "x.json"} << 2;
    QTest::newRow("new without output") << QStringList{"new"} << 2;
    QTest::newRow("render help") << QStringList{"render", "--help"} << 0;
    QTest::newRow("replace help") << QStringList{"replace", "--help"} << 0;
    QTest::newRow("replace without a file") << QStringList{"replace", "--find", "Solid", "--with", "Net"} << 2;
    QTest::newRow("set help") << QStringList{"set", "--help"} << 0;
    // The arguments are complete here, so it is the file that causes the failure.
    QTest::newRow("set missing file") << QStringList{"set", "/nonexistent/x.zdv", "--levels", "1", "--end-speed", "3"}
                                      << 2;
}

void TestTool::usage()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QCOMPARE(run(arguments).status, status);
}

void TestTool::commandHelpNamesTheCommand_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("usage"); // the help's first line
    // The command's name serves as both the row's name and its first column.
    const auto row = [](const char *command, const char *usage) { QTest::newRow(command) << command << usage; };
    row("check", "Usage: ovik-tool check [options] FILE...");
    row("info", "Usage: ovik-tool info [options] FILE");
    row("export", "Usage: ovik-tool export [options] FILE");
    row("import", "Usage: ovik-tool import [options] IN.json");
    row("render", "Usage: ovik-tool render [options] FILE");
    row("new", "Usage: ovik-tool new [options]");
    row("thumbnail", "Usage: ovik-tool thumbnail [options] IN OUT.png SIZE");
    row("diff", "Usage: ovik-tool diff [options] A B");
    row("merge", "Usage: ovik-tool merge [options] BASE OURS THEIRS");
    row("git-setup", "Usage: ovik-tool git-setup [options]");
    row("replace", "Usage: ovik-tool replace [options] FILE");
    row("set", "Usage: ovik-tool set [options] FILE");
    row("stats", "Usage: ovik-tool stats [options] FILE");
}

void TestTool::commandHelpNamesTheCommand()
{
    QFETCH(QString, command);
    QFETCH(QString, usage);
    // --help: on standard output, status 0.
    const Run help = run({command, "--help"});
    QCOMPARE(help.status, 0);
    QCOMPARE(help.err, QString());
    // Just the first line is fixed; the text of the options may change without breaking this test.
    QCOMPARE(help.out.section('\n', 0, 0), usage);
    // The usage line must give the tool's plain name and not the full path of the program that
    // happens to run it.
    QVERIFY2(!help.out.contains(QCoreApplication::applicationFilePath()), qPrintable(help.out));
    // Bad usage: the error, then the same help, on standard error.
    const Run wrong = run({command, "--no-such-option"});
    QCOMPARE(wrong.status, 2);
    QCOMPARE(wrong.out, QString());
    // The error, an empty line and then the help, letter for letter as --help printed it.
    // Comparing with that output keeps the two from drifting apart.
    QCOMPARE(wrong.err, "Unknown option 'no-such-option'.\n\n" + help.out);
}

void TestTool::fileNamesStayOnOneLine_data()
{
    QTest::addColumn<QString>("name"); // in the temporary folder
    QTest::addColumn<QString>("shown"); // as the tool prints it, "DIR" the folder
    QTest::newRow("plain") << "plain.zdv" << "DIR/plain.zdv";
    // Quotes, blanks and backslashes alone do not cause quoting. The rows below show that a
    // control character does.
    QTest::newRow("space, quote, backslash: as they are") << "a \"b\" c\\d.zdv" << "DIR/a \"b\" c\\d.zdv";
    QTest::newRow("letters beyond ASCII") << QString::fromUtf8("caf\xC3\xA9.zdv") << QString::fromUtf8("DIR/caf\xC3\xA9.zdv");
    QTest::newRow("line feed") << "long\nname.zdv" << "\"DIR/long\\nname.zdv\"";
    QTest::newRow("carriage return") << "a\rb.zdv" << "\"DIR/a\\rb.zdv\"";
    QTest::newRow("tab") << "a\tb.zdv" << "\"DIR/a\\tb.zdv\"";
    // The escape character is 27, which is 033 in octal. Printed as it is, it would turn the
    // terminal's text red.
    QTest::newRow("escape") << "\x1b[31mred.zdv" << "\"DIR/\\033[31mred.zdv\"";
    // The literal is split after \x01 because the b would otherwise be read as another hex digit.
    // The two bytes are 001 and 037 in octal.
    QTest::newRow("0x01 and 0x1f") << "a\x01" "b\x1f.zdv" << "\"DIR/a\\001b\\037.zdv\"";
    QTest::newRow("DEL") << "a\x7f.zdv" << "\"DIR/a\\177.zdv\"";
    // U+009B takes two bytes in UTF-8, C2 and 9B, and they are written one by one as 302 and 233
    // in octal. The accented letter above also takes two bytes but stays as it is.
    QTest::newRow("C1 control U+009B") << QString::fromUtf8("a\xC2\x9B" "b.zdv") << "\"DIR/a\\302\\233b.zdv\"";
    // Once the name is in quotes, the quote and the backslash inside it need a backslash too, or
    // the printed name could not be read back.
    QTest::newRow("a line feed with a quote and a backslash")
        << "q\"\\\n.zdv" << "\"DIR/q\\\"\\\\\\n.zdv\"";
}

void TestTool::fileNamesStayOnOneLine()
{
    QFETCH(QString, name);
    QFETCH(QString, shown);
    const QString file = path(name);
    // The folder's name differs from run to run, so the table holds a placeholder. QFETCH gives a
    // local copy, which may be changed.
    shown.replace("DIR", m_dir.path());
    auto valid = validAdventure(2);
    QVERIFY(writeAdventureFile(file, *valid));
    // check's OK line and failure line, a file that cannot be read, and a
    // file that cannot be written: each names the file on one line.
    const Run ok = run({"check", file});
    QCOMPARE(ok.out, shown + ": OK\n");
    // The same file is written again without a title, so the name appears in the line for a failed
    // check.
    valid->Title.Length = 0;
    QVERIFY(writeAdventureFile(file, *valid));
    const Run failed = run({"check", file});
    QCOMPARE(failed.status, 1);
    QCOMPARE(failed.err, shown + ": Adventure title is missing!\n");
    QVERIFY(QFile::remove(file));
    const Run missing = run({"info", file});
    QCOMPARE(missing.status, 2);
    QCOMPARE(missing.err, shown + ": File not found\n");
    // A folder in the file's place makes the writing fail, whatever the rights of the user are.
    QVERIFY(QDir().mkdir(file));
    const Run folder = run({"new", "-o", file});
    QCOMPARE(folder.status, 2);
    // The reason after the name comes from elsewhere and is not fixed here. A single line feed
    // proves that the name did not break the line.
    QVERIFY2(folder.err.startsWith(shown + ": ") && folder.err.count('\n') == 1, qPrintable(folder.err));
    QVERIFY(QDir().rmdir(file));
}

void TestTool::infoShowsTheLevel()
{
    auto adventure = validAdventure(2);
    // cellAt takes the column first, so these are the first two marks of the top row: "#" for
    // Solid and "A" for Carrot, followed by 28 dots.
    cellAt(levelAt(*adventure, 2), 1, 1).Code = ccSolid;
    cellAt(levelAt(*adventure, 2), 2, 1).Code = ccCarrot;
    const QString file = path("info.zdv");
    QVERIFY(writeAdventureFile(file, *adventure));
    const Run info = run({"info", file, "--level", "2"});
    QCOMPARE(info.status, 0);
    QVERIFY(info.out.contains("Title: Test adventure"));
    QVERIFY(info.out.contains("Number of levels: 2"));
    QVERIFY(info.out.contains("Level 2: Level 2"));
    // The option limits the output to one level; the adventure's own lines above it are still
    // printed.
    QVERIFY(!info.out.contains("Level 1: Level 1"));
    QVERIFY(info.out.contains("    #A............................\n"));
    QVERIFY(info.out.contains("Elements: 1 2 3 4 5 6 7"));
    // Only --all numbers the rows.
    QVERIFY(!info.out.contains("row 01"));
}

void TestTool::infoAllNumbersTheGridRows()
{
    // Level 2: Solid at (1,1) with variant 0x1f, a Carrot at (30,30), and
    // Breakable variant 0xa5 at (2,10); every other row alike.
    auto adventure = validAdventure(2);
    TLevel &level = levelAt(*adventure, 2);
    // Clears the whole grid, so that the rows without a mark below are known to be plain dots and
    // zeros whatever the fixture had put there.
    for (int col = 1; col <= 30; ++col)
        for (int row = 1; row <= 30; ++row)
            cellAt(level, col, row) = TCell{ccClear, 0};
    cellAt(level, 1, 1) = TCell{ccSolid, 0x1f};
    cellAt(level, 30, 30) = TCell{ccCarrot, 0};
    cellAt(level, 2, 10) = TCell{ccBreakable, 0xa5};
    const QString file = path("rows.zdv");
    QVERIFY(writeAdventureFile(file, *adventure));
    const Run info = run({"info", file, "--all"});
    QCOMPARE(info.status, 0);
    QString grid = "  Grid:\n", variants = "  Variants:\n";
    for (int row = 1; row <= 30; ++row) {
        // Row numbers below 10 get a leading zero, so the rows line up: "row 09: " and "row 10: ".
        const QString number = (row < 10 ? "    row 0" : "    row ") + QString::number(row) + ": ";
        const QString dots(30, '.'), zeros(60, '0');
        // The position in the text is the column. In row 10 one dot precedes the b, which puts it
        // in column 2, and in row 30 the A follows 29 dots, in column 30.
        grid += number
                + (row == 1    ? "#" + dots.left(29)
                   : row == 10 ? ".b" + dots.left(28)
                   : row == 30 ? dots.left(29) + "A"
                               : dots)
                + "\n";
        // A variant takes two hex digits, so a row has 60. In row 10 the first cell is "00" and
        // the second "a5", with 56 zeros for the other 28 cells.
        variants += number + (row == 1 ? "1f" + zeros.left(58) : row == 10 ? "00a5" + zeros.left(56) : zeros) + "\n";
    }
    // The search for both blocks starts at this heading, so a matching block of level 1 cannot
    // satisfy the test.
    const qsizetype level2 = info.out.indexOf("\nLevel 2: Level 2\n");
    QVERIFY(level2 > 0);
    QVERIFY2(info.out.indexOf(grid, level2) > level2, qPrintable(info.out.mid(level2, 3000)));
    QVERIFY2(info.out.indexOf(variants, level2) > level2, qPrintable(info.out.mid(level2, 5000)));
    // The header and the lines around the rows stay as they were.
    QVERIFY(info.out.startsWith("Title: Test adventure  [0e 54 65 73 74 "));
    // The first byte is the length, 7, and the seven bytes after it spell "Level 2". In the
    // adventure's title 0e is 14, the length of "Test adventure".
    QVERIFY(info.out.contains("  Title bytes: 07 4c 65 76 65 6c 20 32 "));
}

namespace {
// Level, column and row count from 1, and the grid is stored by column: column 2, row 3 is
// Grid[1][2].
TCell &fixtureCell(TAdventure &a, int level, int col, int row) { return levelAt(a, level).Grid[col - 1][row - 1]; }
} // namespace

void TestTool::replaceCommand_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("out");
    // The function makes by hand, on a copy of the fixture, the change that the command is
    // expected to make.
    QTest::addColumn<Craft>("expected");
    // Item names are accepted in any case.
    QTest::newRow("all levels") << QStringList{"--find", "Breakable", "--with", "solid"}
                                << "Replaced 7 cells in 3 levels.\n" << Craft([](TAdventure &a) {
                                       // Each entry is level, column and row: four cells in level
                                       // 1, two in level 2 and one in level 4, which are the 7
                                       // cells in 3 levels of the message. Just the code is set,
                                       // so the variant byte of each cell is expected to stay.
                                       for (auto [l, c, r] : {std::tuple{1, 2, 3}, {1, 10, 3}, {1, 3, 20}, {1, 29, 30},
                                                              {2, 2, 3}, {2, 3, 3}, {4, 15, 15}})
                                           fixtureCell(a, l, c, r).Code = 3;
                                   });
    // Items can also be given by number or as "Code 3". Level 3 is in the range but has no such
    // cell, so one level is counted and the word is singular.
    QTest::newRow("a range") << QStringList{"--find", "2", "--with", "Code 3", "--levels", "2-3"}
                             << "Replaced 2 cells in 1 level.\n" << Craft([](TAdventure &a) {
                                    fixtureCell(a, 2, 2, 3).Code = 3;
                                    fixtureCell(a, 2, 3, 3).Code = 3;
                                });
    // The list may be out of order and a range may hold a single level. Level 1 gives four cells
    // and level 4 one.
    QTest::newRow("a list of levels") << QStringList{"--find", "breakable", "--with", "Net", "--levels", "4,1-1"}
                                      << "Replaced 5 cells in 2 levels.\n" << Craft([](TAdventure &a) {
                                             for (auto [l, c, r] : {std::tuple{1, 2, 3}, {1, 10, 3}, {1, 3, 20},
                                                                    {1, 29, 30}, {4, 15, 15}})
                                                 fixtureCell(a, l, c, r).Code = 7;
                                         });
    // A number after the colon narrows the search to cells with that variant; other Breakable
    // cells in the same levels stay.
    QTest::newRow("one variant, to a fixed one") << QStringList{"--find", "Breakable:5", "--with", "Breakable:18"}
                                                 << "Replaced 2 cells in 2 levels.\n" << Craft([](TAdventure &a) {
                                                        fixtureCell(a, 1, 2, 3).Variant = 18;
                                                        fixtureCell(a, 2, 2, 3).Variant = 18;
                                                    });
    // With "keep" the code changes to 2 and the variant byte remains what the cell had before.
    QTest::newRow("keep the variants") << QStringList{"--find", "genie", "--with", "Breakable:keep", "--levels", "3"}
                                       << "Replaced 2 cells in 1 level.\n" << Craft([](TAdventure &a) {
                                              fixtureCell(a, 3, 1, 30).Code = 2;
                                              fixtureCell(a, 3, 30, 1).Code = 2;
                                          });
    // A code without a name can still be found by its number and replaced.
    QTest::newRow("a foreign code") << QStringList{"--find", "200", "--with", "Clear"}
                                    << "Replaced 1 cell in 1 level.\n"
                                    << Craft([](TAdventure &a) { fixtureCell(a, 2, 30, 30).Code = 4; });
    QTest::newRow("the P1 source forgotten") << QStringList{"--find", "P1 source", "--with", "Wine"}
                                             << "Replaced 3 cells in 2 levels.\n" << Craft([](TAdventure &a) {
                                                    fixtureCell(a, 1, 4, 4).Code = 13;
                                                    fixtureCell(a, 2, 6, 6).Code = 13;
                                                    fixtureCell(a, 2, 7, 7).Code = 13;
                                                    // The level remembers where its P1 source is. When
                                                    // that cell becomes something else the position has
                                                    // to go back to 0, 0, or it would point at a cell of
                                                    // another kind.
                                                    levelAt(a, 1).P1Source = {0, 0};
                                                    levelAt(a, 2).P1Source = {0, 0};
                                                });
    QTest::newRow("into the P1 source, one per level")
        << QStringList{"--find", "Genie", "--with", "p1-source", "--levels", "1-2"} << "Replaced 1 cell in 1 level.\n"
        << Craft([](TAdventure &a) {
               fixtureCell(a, 1, 5, 5).Code = 19;
               // A level has one P1 source, so the former one at (4, 4) is turned into code 1
               // while (5, 5) takes its place. The message counts the one cell that matched, not
               // this second change.
               fixtureCell(a, 1, 4, 4).Code = 1;
               levelAt(a, 1).P1Source = {5, 5};
           });
    // Finding nothing is a success: the status is 0 and the record stays as it was.
    QTest::newRow("nothing found") << QStringList{"--find", "Wine", "--with", "Solid"}
                                   << "Replaced 0 cells in 0 levels.\n" << Craft([](TAdventure &) {});
}

void TestTool::replaceCommand()
{
    QFETCH(QStringList, options);
    QFETCH(QString, out);
    QFETCH(Craft, expected);
    auto want = cellFixture();
    expected(*want);
    // In place, and to another file with the input left alone.
    const QString file = path(QStringLiteral("replace-%1.zdv").arg(QTest::currentDataTag()).replace(' ', '-'));
    QVERIFY(writeAdventureFile(file, *cellFixture()));
    const QString copy = file + ".out.zdv";
    // The run with -o comes first, because the run in place changes the input that both start
    // from.
    const Run toCopy = run(QStringList{"replace", file} + options + QStringList{"-o", copy});
    QVERIFY2(toCopy.status == 0, qPrintable(toCopy.err));
    QCOMPARE(toCopy.out, out);
    // With -o the input file must not be touched.
    QCOMPARE(fileBytes(file), recordBytes(*cellFixture()));
    const Run inPlace = run(QStringList{"replace", file} + options);
    QCOMPARE(inPlace.status, 0);
    QCOMPARE(inPlace.out, out);
    QCOMPARE(inPlace.err, QString());
    for (const QString &written : {copy, file}) {
        auto got = zeroAdventure();
        const QByteArray bytes = fileBytes(written);
        // The size is checked before the copy, which reads exactly this many bytes.
        QCOMPARE(bytes.size(), qsizetype(AdventureRecordSize));
        std::memcpy(got.get(), bytes.constData(), AdventureRecordSize);
        // A negative result means that the two records are equal; otherwise the text tells where
        // they first differ.
        QVERIFY2(firstDifference(*got, *want) < 0, differenceText(*got, *want));
    }
}

void TestTool::replaceBreakableRandomly()
{
    // Every Clear cell of level 4 becomes Breakable with the pencil's
    // variants, 1 to 18; the rest of the record stays.
    const QString file = path("random.zdv");
    QVERIFY(writeAdventureFile(file, *cellFixture()));
    const Run result = run({"replace", file, "--find", "clear", "--with", "Breakable", "--levels", "4"});
    QCOMPARE(result.status, 0);
    // A level has 900 cells. One cell of level 4 in the fixture is Breakable already, at (15, 15),
    // which leaves 899 to be replaced.
    QCOMPARE(result.out, QStringLiteral("Replaced 899 cells in 1 level.\n"));
    auto got = zeroAdventure();
    std::memcpy(got.get(), fileBytes(file).constData(), AdventureRecordSize);
    auto want = cellFixture();
    QSet<int> variants;
    for (int col = 1; col <= 30; ++col)
        for (int row = 1; row <= 30; ++row) {
            const TCell c = fixtureCell(*got, 4, col, row);
            // The cell that was Breakable before the run has code 2 as well, so no exception is
            // needed for it.
            QCOMPARE(int(c.Code), 2);
            QVERIFY(c.Variant >= 1 && c.Variant <= 18);
            variants.insert(c.Variant);
            // The variants cannot be predicted, so the ones found are copied into the expected
            // record after their range was checked. The comparison at the end then covers
            // everything else.
            fixtureCell(*want, 4, col, row) = c;
        }
    QVERIFY2(variants.size() > 1, "random variants, not one for all");
    QVERIFY2(firstDifference(*got, *want) < 0, differenceText(*got, *want));
}

void TestTool::replaceRefusesBadInput_data()
{
    QTest::addColumn<QStringList>("options");
    // A part of the message is enough; the test looks for it anywhere in standard error.
    QTest::addColumn<QString>("error");
    QTest::newRow("unknown item") << QStringList{"--find", "Blob", "--with", "Solid"} << "'Blob' is neither";
    // A cell's code is one byte, so 255 is the largest number that could be meant.
    QTest::newRow("code 256") << QStringList{"--find", "256", "--with", "Solid"} << "'256' is neither";
    QTest::newRow("no --with") << QStringList{"--find", "Solid"} << "replace needs --find ITEM and --with ITEM.";
    QTest::newRow("variant of Solid") << QStringList{"--find", "Solid:3", "--with", "Net"}
                                      << "--find: only Breakable takes a variant";
    QTest::newRow("variant 256") << QStringList{"--find", "Breakable:256", "--with", "Net"}
                                 << "--find: only Breakable takes a variant";
    // A variant may be written from 1 to 18. This row and the next take the values just outside
    // that range.
    QTest::newRow("variant 0 written") << QStringList{"--find", "Net", "--with", "Breakable:0"}
                                       << "--with: only Breakable takes a variant";
    QTest::newRow("variant 19 written") << QStringList{"--find", "Net", "--with", "Breakable:19"}
                                        << "--with: only Breakable takes a variant";
    QTest::newRow("keep for Solid") << QStringList{"--find", "Net", "--with", "Solid:keep"}
                                    << "--with: only Breakable takes a variant";
    // The whole range is refused when one end lies outside, and no part of it is carried out.
    QTest::newRow("level 0") << QStringList{"--find", "Breakable", "--with", "Solid", "--levels", "0-2"}
                             << "--levels: Levels run from 1 to 4 in this adventure; 0-2 lies outside.";
    // The limit is the number of levels in this adventure, four, and not the 100 that a record has
    // room for.
    QTest::newRow("past the count") << QStringList{"--find", "Breakable", "--with", "Solid", "--levels", "5"}
                                    << "--levels: Levels run from 1 to 4 in this adventure; 5 lies outside.";
    QTest::newRow("backwards") << QStringList{"--find", "Breakable", "--with", "Solid", "--levels", "3-1"}
                               << "--levels: The range 3-1 runs backwards; write 1-3.";
    QTest::newRow("not a level") << QStringList{"--find", "Breakable", "--with", "Solid", "--levels", "x"}
                                 << "--levels: 'x' is not a level";
    // Level 3 of the fixture holds two Genie cells, at (1, 30) and (30, 1). Both cannot become the
    // one P1 source, so the command stops instead of choosing.
    QTest::newRow("two P1 sources in a level") << QStringList{"--find", "Genie", "--with", "P1 source"}
                                               << "Only one cell of a level can become the P1 source; level 3 has 2 "
                                                  "matching cells here.";
}

void TestTool::replaceRefusesBadInput()
{
    QFETCH(QStringList, options);
    QFETCH(QString, error);
    const QString file = path("refused.zdv"), copy = path("refused-out.zdv");
    // Left over from an earlier run it would hide that nothing was written.
    QFile::remove(copy);
    QVERIFY(writeAdventureFile(file, *cellFixture()));
    const Run result = run(QStringList{"replace", file} + options + QStringList{"-o", copy});
    QCOMPARE(result.status, 2);
    QVERIFY2(result.err.contains(error), qPrintable(result.err));
    QCOMPARE(result.out, QString());
    QVERIFY(!QFile::exists(copy));
    // The same request without -o would write into the input, so the file is checked afterwards as
    // well.
    QCOMPARE(run(QStringList{"replace", file} + options).status, 2);
    QCOMPARE(fileBytes(file), recordBytes(*cellFixture()));
}

void TestTool::setCommand_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("out");
    QTest::addColumn<Craft>("expected");
    // Levels 1 and 2 get three settings in one run; the message counts levels and not settings.
    QTest::newRow("speeds and preview") << QStringList{"--levels", "1-2", "--start-speed", "2", "--end-speed", "16",
                                                       "--next-elements", "3"}
                                        << "Changed 2 levels.\n" << Craft([](TAdventure &a) {
                                               for (int n : {1, 2}) {
                                                   levelAt(a, n).StartSpeed = 2;
                                                   levelAt(a, n).EndSpeed = 16;
                                                   levelAt(a, n).NextElements = 3;
                                               }
                                           });
    // "$10" is hexadecimal and gives 16. "-5" directly after its option is taken as the value, not
    // as another option.
    QTest::newRow("type and goal") << QStringList{"--levels", "4,2", "--type", "Bonus", "--seconds-to-finish", "$10",
                                                  "--lines-to-finish", "-5"}
                                   << "Changed 2 levels.\n" << Craft([](TAdventure &a) {
                                          for (int n : {2, 4}) {
                                              levelAt(a, n).LevelType = 1;
                                              levelAt(a, n).TimeToFinish = 16;
                                              levelAt(a, n).LinesToFinish = -5;
                                          }
                                      });
    // Settings can be given as words or numbers: "high" is stored as 3 and "normal" as 0. A letter
    // appearance of 0 is a value to be written, not a sign that nothing was given.
    QTest::newRow("managers and speed-up") << QStringList{"--levels", "3", "--speciality", "high", "--letter-appearance",
                                                          "0", "--speed-up-lines", "25", "--type", "normal"}
                                           << "Changed 1 level.\n" << Craft([](TAdventure &a) {
                                                  levelAt(a, 3).Speciality = 3;
                                                  levelAt(a, 3).LetterAppearance = 0;
                                                  levelAt(a, 3).IncSpeedLines = 25;
                                                  levelAt(a, 3).LevelType = 0;
                                              });
    QTest::newRow("elements and letters") << QStringList{"--levels", "1", "--elements", "classic", "--letters", "all"}
                                          << "Changed 1 level.\n" << Craft([](TAdventure &a) {
                                                 // The first seven elements are on; the values not
                                                 // listed are 0 by the rules of C++, so the copy also
                                                 // switches the other eleven off.
                                                 const quint8 classic[18] = {1, 1, 1, 1, 1, 1, 1};
                                                 std::memcpy(levelAt(a, 1).Elements, classic, 18);
                                                 // "all" fills the 14 bytes of the field, although
                                                 // single letters can be picked just by numbers from
                                                 // 1 to 12.
                                                 std::memset(levelAt(a, 1).Letters, 1, 14);
                                             });
    QTest::newRow("element numbers, no letters") << QStringList{"--levels", "2", "--elements", "18,1-2", "--letters",
                                                                "none"}
                                                 << "Changed 1 level.\n" << Craft([](TAdventure &a) {
                                                        // Numbers count from 1: "18,1-2" sets the entries 0,
                                                        // 1 and 17 and clears those between, so the list
                                                        // replaces the old choice instead of adding to it.
                                                        const quint8 some[18] = {1, 1, 0, 0, 0, 0, 0, 0, 0,
                                                                                 0, 0, 0, 0, 0, 0, 0, 0, 1};
                                                        std::memcpy(levelAt(a, 2).Elements, some, 18);
                                                        std::memset(levelAt(a, 2).Letters, 0, 14);
                                                    });
}

void TestTool::setCommand()
{
    QFETCH(QStringList, options);
    QFETCH(QString, out);
    QFETCH(Craft, expected);
    auto want = cellFixture();
    expected(*want);
    const QString file = path(QStringLiteral("set-%1.zdv").arg(QTest::currentDataTag()).replace(' ', '-'));
    QVERIFY(writeAdventureFile(file, *cellFixture()));
    // Without -o the command writes back into its input file.
    const Run result = run(QStringList{"set", file} + options);
    QVERIFY2(result.status == 0, qPrintable(result.err));
    QCOMPARE(result.out, out);
    auto got = zeroAdventure();
    std::memcpy(got.get(), fileBytes(file).constData(), AdventureRecordSize);
    // The whole record is compared, so a setting that spilled into a neighbouring field or level
    // would be found.
    QVERIFY2(firstDifference(*got, *want) < 0, differenceText(*got, *want));
}

void TestTool::setRefusesBadInput_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("error");
    QTest::newRow("no levels") << QStringList{"--start-speed", "2"} << "set needs --levels A-B.";
    QTest::newRow("nothing to set") << QStringList{"--levels", "1"} << "set needs at least one setting to change.";
    // The speeds run from 0 to 16. The message repeats the option, the range and the refused
    // value.
    QTest::newRow("start speed 17") << QStringList{"--levels", "1", "--start-speed", "17"}
                                    << "--start-speed: The start speed must be from 0 to 16, not 17.\n";
    QTest::newRow("end speed -1") << QStringList{"--levels", "1", "--end-speed", "-1"}
                                  << "--end-speed: The end speed must be from 0 to 16, not -1.\n";
    // The start speed here is fine. The run must still write nothing, since one bad setting
    // refuses the whole command.
    QTest::newRow("next elements 6") << QStringList{"--levels", "1-4", "--start-speed", "3", "--next-elements", "6"}
                                     << "--next-elements: Next elements must be from 0 to 5, not 6.\n";
    QTest::newRow("speciality 4") << QStringList{"--levels", "1", "--speciality", "4"}
                                  << "--speciality: The speciality must be from 0 to 3, not 4.\n";
    // Some settings take words, as "high" does for the speciality, but an unknown word is treated
    // as a badly written number.
    QTest::newRow("letter appearance huge") << QStringList{"--levels", "1", "--letter-appearance", "extreme"}
                                            << "--letter-appearance: 'extreme' is not a valid integer value\n";
    QTest::newRow("type 2") << QStringList{"--levels", "1", "--type", "2"}
                            << "--type: The level type must be from 0 to 1, not 2.\n";
    QTest::newRow("type a word") << QStringList{"--levels", "1", "--type", "fancy"}
                                 << "--type: 'fancy' is not a valid integer value\n";
    QTest::newRow("speed-up lines a word, after a good value")
        << QStringList{"--levels", "1", "--start-speed", "3", "--speed-up-lines", "fast"}
        << "--speed-up-lines: 'fast' is not a valid integer value\n";
    // This is 2 to the power of 31, one more than a signed 32-bit number can hold. It must be
    // refused and not wrap round to a negative value.
    QTest::newRow("seconds past a whole number") << QStringList{"--levels", "1", "--seconds-to-finish", "2147483648"}
                                                 << "--seconds-to-finish: '2147483648' is not a valid integer value\n";
    QTest::newRow("not a number") << QStringList{"--levels", "1", "--lines-to-finish", "12a"}
                                  << "--lines-to-finish: '12a' is not a valid integer value\n";
    // The range begins at a valid number and ends one past the last element, so both ends have to
    // be checked.
    QTest::newRow("element 19") << QStringList{"--levels", "1", "--elements", "1-19"}
                                << "--elements takes all, none, classic or numbers from 1 to 18";
    QTest::newRow("letter 13") << QStringList{"--levels", "1", "--letters", "13"}
                               << "--letters takes all, none or numbers from 1 to 12";
    // Levels 3 and 4 exist, but they are not changed either when the range runs past the end.
    QTest::newRow("level past the count") << QStringList{"--levels", "3-5", "--start-speed", "1"}
                                          << "--levels: Levels run from 1 to 4 in this adventure; 3-5 lies outside.";
}

void TestTool::setRefusesBadInput()
{
    QFETCH(QStringList, options);
    QFETCH(QString, error);
    const QString file = path("set-refused.zdv"), copy = path("set-refused-out.zdv");
    QFile::remove(copy);
    QVERIFY(writeAdventureFile(file, *cellFixture()));
    const Run result = run(QStringList{"set", file} + options + QStringList{"-o", copy});
    QCOMPARE(result.status, 2);
    QVERIFY2(result.err.contains(error), qPrintable(result.err));
    QCOMPARE(result.out, QString());
    QVERIFY(!QFile::exists(copy));
    // Run once more in place: a value refused halfway must not leave the input partly changed.
    QCOMPARE(run(QStringList{"set", file} + options).status, 2);
    QCOMPARE(fileBytes(file), recordBytes(*cellFixture()));
}

void TestTool::statsPrintsEveryLevel_data()
{
    QTest::addColumn<QString>("format");
    QTest::newRow("table") << QString();
    QTest::newRow("csv") << QStringLiteral("--csv");
    QTest::newRow("json") << QStringLiteral("--json");
}

void TestTool::statsPrintsEveryLevel()
{
    QFETCH(QString, format);
    const QString file = path("stats.zdv");
    QVERIFY(writeAdventureFile(file, *statsFixture()));
    // The table is what the command prints without an option, so its row passes no format at all.
    const Run stats = run(format.isEmpty() ? QStringList{"stats", file} : QStringList{"stats", file, format});
    QCOMPARE(stats.status, 0);
    QCOMPARE(stats.err, QString());
    if (format.isEmpty()) {
        QCOMPARE(stats.out, statsFixtureTable());
    } else if (format == QLatin1String("--csv")) {
        QCOMPARE(stats.out, statsFixtureCsv());
    } else {
        QJsonParseError error;
        // The JSON is parsed before it is compared, so line breaks and the order of keys play no
        // part, unlike in the other two formats, where each character counts.
        const QJsonDocument got = QJsonDocument::fromJson(stats.out.toUtf8(), &error);
        QVERIFY2(error.error == QJsonParseError::NoError, qPrintable(stats.out));
        QCOMPARE(got, QJsonDocument::fromJson(statsFixtureJson()));
    }
}

void TestTool::statsExitStatus_data()
{
    // "@" stands for the path of the fixture, which the test fills in.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");
    QTest::newRow("no file") << QStringList{"stats"} << 2 << "Wrong number of arguments.";
    QTest::newRow("two files") << QStringList{"stats", "@", "@"} << 2 << "Wrong number of arguments.";
    QTest::newRow("csv and json") << QStringList{"stats", "@", "--csv", "--json"} << 2 << "at most one of";
    QTest::newRow("missing file") << QStringList{"stats", "missing.zdv"} << 2 << "missing.zdv: File not found";
    QTest::newRow("bad option") << QStringList{"stats", "@", "--xml"} << 2 << "Unknown option 'xml'";
    QTest::newRow("help") << QStringList{"stats", "--help"} << 0 << "";
    QTest::newRow("chart: unknown column") << QStringList{"render", "@", "--chart", "speed", "-o", "c.png"} << 2
                                           << "--chart takes a numeric column: level, goal, startSpeed";
    QTest::newRow("chart: text column") << QStringList{"render", "@", "--chart", "title", "-o", "c.png"} << 2
                                        << "--chart takes a numeric column";
    QTest::newRow("chart: no output") << QStringList{"render", "@", "--chart", "solid"} << 2 << "needs -o OUT.png";
    QTest::newRow("chart: with sheet") << QStringList{"render", "@", "--chart", "solid", "--sheet", "-o", "c.png"} << 2
                                       << "no --sheet";
    // Level numbers from 1 to 100 are accepted, and these rows stand on both sides of the limits.
    // The fixture has five levels, so 100 is valid even where the chart has no such level to show.
    QTest::newRow("chart: level 0") << QStringList{"render", "@", "--chart", "solid", "--level", "0", "-o", "c.png"}
                                    << 2 << "--level takes a level number";
    QTest::newRow("chart: level 101") << QStringList{"render", "@", "--chart", "solid", "--level", "101", "-o", "c.png"}
                                      << 2 << "--level takes a level number";
    QTest::newRow("chart: level 100") << QStringList{"render", "@", "--chart", "solid", "--level", "100", "-o", "c.png"}
                                      << 0 << "";
    // The smallest chart is 200 by 120 and the widest is 8192. Each limit has a row that just
    // passes and one that just fails.
    QTest::newRow("chart: size 199 wide") << QStringList{"render", "@", "--chart", "solid", "--size", "199x300", "-o", "c.png"}
                                          << 2 << "--size takes WIDTHxHEIGHT";
    QTest::newRow("chart: size 200x120") << QStringList{"render", "@", "--chart", "solid", "--size", "200x120", "-o", "c.png"}
                                         << 0 << "";
    QTest::newRow("chart: size 119 high") << QStringList{"render", "@", "--chart", "solid", "--size", "200x119", "-o", "c.png"}
                                          << 2 << "--size takes WIDTHxHEIGHT";
    QTest::newRow("chart: size 8192") << QStringList{"render", "@", "--chart", "solid", "--size", "8192x120", "-o", "c.png"}
                                      << 0 << "";
    QTest::newRow("chart: size 8193") << QStringList{"render", "@", "--chart", "solid", "--size", "8193x120", "-o", "c.png"}
                                      << 2 << "--size takes WIDTHxHEIGHT";
    QTest::newRow("chart: size words") << QStringList{"render", "@", "--chart", "solid", "--size", "wide", "-o", "c.png"}
                                       << 2 << "--size takes WIDTHxHEIGHT";
    QTest::newRow("chart: missing file") << QStringList{"render", "missing.zdv", "--chart", "solid", "-o", "c.png"} << 2
                                         << "missing.zdv: File not found";
}

void TestTool::statsExitStatus()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, message);
    const QString file = path("stats-status.zdv");
    QVERIFY(writeAdventureFile(file, *statsFixture()));
    // The loop changes the fetched copy in place. Names of pictures and the missing adventure are
    // moved into the temporary folder, and anything else goes to the tool as written.
    for (QString &argument : arguments) {
        if (argument == QLatin1String("@"))
            argument = file;
        else if (argument.endsWith(QLatin1String(".png")) || argument == QLatin1String("missing.zdv"))
            argument = path(argument);
    }
    // The rows with status 0 write this file, so it has to go before a row that expects none.
    QFile::remove(path("c.png"));
    const Run tool = run(arguments);
    QVERIFY2(tool.status == status, qPrintable(QStringLiteral("status %1: %2").arg(tool.status).arg(tool.err)));
    QVERIFY2(tool.err.contains(message), qPrintable(tool.err));
    // A refused chart writes nothing.
    if (status != 0)
        QVERIFY(!QFile::exists(path("c.png")));
}

void TestTool::statsCsvKeepsFormulasAsText_data()
{
    QTest::addColumn<QByteArray>("title"); // level 1's title bytes
    QTest::addColumn<QString>("cell");     // its Title cell in the CSV
    // Spreadsheets take a cell that begins with "=" for a formula, and an apostrophe in front
    // makes it text. The title also holds commas and quotes, so the cell is put in quotes and each
    // quote inside is doubled.
    QTest::newRow("= a formula") << QByteArray("=HYPERLINK(\"http://x\",\"a\")")
                                 << "\"'=HYPERLINK(\"\"http://x\"\",\"\"a\"\")\"";
    QTest::newRow("+") << QByteArray("+1") << "'+1";
    QTest::newRow("-") << QByteArray("-x") << "'-x";
    QTest::newRow("@") << QByteArray("@a") << "'@a";
    // A tab at the front gets the apostrophe but needs no quotes around the cell.
    QTest::newRow("tab") << QByteArray("\tx") << "'\tx";
    // A carriage return could end the line for a CSV reader, so this cell gets the quotes as well
    // as the apostrophe.
    QTest::newRow("carriage return") << QByteArray("\rx") << "\"'\rx\"";
    // Just the first character matters. This row and the next two stay unchanged, including the
    // one that starts with an apostrophe already.
    QTest::newRow("= inside") << QByteArray("a=b") << "a=b";
    QTest::newRow("space before =") << QByteArray(" =x") << " =x";
    QTest::newRow("apostrophe first") << QByteArray("'=x") << "'=x";
    QTest::newRow("empty") << QByteArray() << "";
}

void TestTool::statsCsvKeepsFormulasAsText()
{
    QFETCH(QByteArray, title);
    QFETCH(QString, cell);
    auto adventure = validAdventure(2);
    // The bytes are put in directly, so control characters reach the title as they are.
    setShortStringBytes(levelAt(*adventure, 1).Title, title);
    levelAt(*adventure, 1).LinesToFinish = -5; // a number the tool writes: never touched
    const QString file = path("formula.zdv");
    QVERIFY(writeAdventureFile(file, *adventure));
    const Run stats = run({"stats", file, "--csv"});
    QCOMPARE(stats.status, 0);
    const QStringList lines = stats.out.split('\n');
    QCOMPARE(lines.size(), 4); // the header, two levels, the end
    // The fourth field is -5 without an apostrophe: the rule applies to titles and leaves numbers
    // as numbers, although "-" is one of the signs it looks for.
    QVERIFY2(lines[1].startsWith("1," + cell + ",Normal level,-5,5,10,10,1,None,None,7,"), qPrintable(lines[1]));
    QVERIFY2(lines[2].startsWith("2,Level 2,Normal level,50,"), qPrintable(lines[2]));
}

void TestTool::renderChart()
{
    const QString file = path("chart.zdv");
    QVERIFY(writeAdventureFile(file, *statsFixture()));
    // The column name is accepted in any case, "Breakable" here and "breakable" below. Without
    // --size the picture is 800 by 400.
    QCOMPARE(run({"render", file, "--chart", "Breakable", "-o", path("default.png")}).status, 0);
    QCOMPARE(QImage(path("default.png")).size(), QSize(800, 400));
    // The fixture's Breakable counts 10 90 0 0 450 at 500 x 300, level 3 on show.
    const Run drawn = run({"render", file, "--chart", "breakable", "--level", "3", "--size", "500x300", "-o", path("c.png")});
    QCOMPARE(drawn.status, 0);
    const QImage chart(path("c.png"));
    QCOMPARE(chart.size(), QSize(500, 300));
    // Sets the alpha byte to 255, as qRgb does, so that the comparison depends on the colour
    // alone, whether or not the PNG has transparency.
    const auto at = [&](int x, int y) { return chart.pixel(x, y) | 0xFF000000; };
    QCOMPARE(at(100, 253), qRgb(70, 130, 180));  // level 1's bar near its top
    QCOMPARE(at(441, 58), qRgb(200, 30, 30));    // level 5, far out: the top of its bar
    // Level 3 has a count of 0 and so no bar of its own here. The colour at this point is the band
    // that marks the level on show.
    QCOMPARE(at(271, 150), qRgb(255, 236, 170)); // level 3, on show
    QCOMPARE(at(490, 150), qRgb(255, 255, 255)); // the background
    // Without --level no level is on show.
    QCOMPARE(run({"render", file, "--chart", "breakable", "--size", "500x300", "-o", path("plain.png")}).status, 0);
    // The same point as above is now white, which shows that the band came from --level.
    QCOMPARE(QImage(path("plain.png")).pixel(271, 150) | 0xFF000000, qRgb(255, 255, 255));
}

// Supplies main with the application object that the window tests need, and runs the slots of one
// TestTool object in their order of declaration.
QTEST_MAIN(TestTool)
#include "tst_tool.moc"
