// SPDX-License-Identifier: MIT
// The script engine and its ovik API on a record written out byte by byte:
// every member read and written, every refusal an error with the script's
// line and no change, one step per run, runaway scripts stopped.
#include "adventuredocument.h"
#include "scriptdocument.h"
#include "scriptengine.h"

#include <QElapsedTimer>
#include <QTest>
#include <cstring>

namespace {

constexpr int Level2 = 116 + 1892; // where level 2 starts in the record

// Three levels; level 2 holds a value in every setting and two odd cells.
std::unique_ptr<TAdventure> fixture()
{
    auto a = std::make_unique<TAdventure>();
    std::memset(a.get(), 0, sizeof(TAdventure));
    char *bytes = reinterpret_cast<char *>(a.get());
    std::memcpy(bytes, "\x04Pack", 5);
    std::memcpy(bytes + 31, "\x03" "Ann", 4);
    std::memcpy(bytes + 62, "\x05" "a@b.c", 6);
    bytes[113] = 2; // three levels
    char *l2 = bytes + Level2;
    std::memcpy(l2, "\x03Two", 4);
    l2[31] = 1;  // bonus
    l2[33] = 2;  // speciality Medium
    l2[34] = 1;  // letter appearance Low
    l2[35] = 5;  // start speed
    l2[36] = 9;  // end speed
    l2[37] = 3;  // next elements
    l2[40] = 40; // speed-up lines
    l2[44] = 25; // lines to finish
    l2[48] = 90; // seconds
    for (int i = 0; i < 900; ++i)
        l2[56 + 2 * i] = 4; // Clear
    l2[56 + 2 * (2 * 30 + 3)] = 2; // (3,4) Breakable variant 7
    l2[56 + 2 * (2 * 30 + 3) + 1] = 7;
    l2[56 + 2 * (29 * 30 + 29)] = char(200); // (30,30) a code no item writes
    l2[1856] = l2[1856 + 4] = 1;             // elements 1 and 5
    l2[1874 + 2] = 1;                        // letter 3
    return a;
}

int cellOffset(int level, int column, int row) { return 116 + (level - 1) * 1892 + 56 + ((column - 1) * 30 + (row - 1)) * 2; }

} // namespace

class TestScriptApi : public QObject {
    Q_OBJECT
private slots:
    void readsEveryMember_data();
    void readsEveryMember();
    void writesEveryMember_data();
    void writesEveryMember();
    void refusesWithTheLineAndChangesNothing_data();
    void refusesWithTheLineAndChangesNothing();
    void oneStepPerRunAndNoneForAThrow();
    void stopsARunawayLoop();
    void hostIsUnreachable_data();
    void hostIsUnreachable();
    void registrationsAndClashes();
};

void TestScriptApi::readsEveryMember_data()
{
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("expected");
    QTest::newRow("title") << "ovik.adventure.title" << "Pack";
    QTest::newRow("author") << "ovik.adventure.author" << "Ann";
    QTest::newRow("authorMail") << "ovik.adventure.authorMail" << "a@b.c";
    QTest::newRow("levelCount") << "ovik.adventure.levelCount" << "3";
    QTest::newRow("levels") << "ovik.adventure.levels.map(function (l) { return l.number; })" << "[1,2,3]";
    QTest::newRow("number") << "ovik.adventure.level(2).number" << "2";
    QTest::newRow("level title") << "ovik.adventure.level(2).title" << "Two";
    QTest::newRow("type") << "ovik.adventure.level(2).type" << "bonus";
    QTest::newRow("type normal") << "ovik.adventure.level(1).type" << "normal";
    QTest::newRow("startSpeed") << "ovik.adventure.level(2).startSpeed" << "5";
    QTest::newRow("endSpeed") << "ovik.adventure.level(2).endSpeed" << "9";
    QTest::newRow("nextElements") << "ovik.adventure.level(2).nextElements" << "3";
    QTest::newRow("incSpeedLines") << "ovik.adventure.level(2).incSpeedLines" << "40";
    QTest::newRow("linesToFinish") << "ovik.adventure.level(2).linesToFinish" << "25";
    QTest::newRow("timeToFinish") << "ovik.adventure.level(2).timeToFinish" << "90";
    QTest::newRow("speciality") << "ovik.adventure.level(2).speciality" << "Medium";
    QTest::newRow("letterAppearance") << "ovik.adventure.level(2).letterAppearance" << "Low";
    QTest::newRow("elements") << "ovik.adventure.level(2).elements" << "[1,5]";
    QTest::newRow("letters") << "ovik.adventure.level(2).letters" << "[3]";
    QTest::newRow("cell") << "ovik.adventure.level(2).cell(3, 4)" << R"({"item":"Breakable","variant":7,"code":2})";
    QTest::newRow("cell clear") << "ovik.adventure.level(2).cell(1, 1)" << R"({"item":"Clear","variant":0,"code":4})";
    QTest::newRow("cell odd code") << "ovik.adventure.level(2).cell(30, 30).item" << "Code 200";
    QTest::newRow("levelOnShow") << "ovik.levelOnShow" << "2";
    QTest::newRow("selection") << "ovik.selection" << R"({"column":4,"row":5,"width":3,"height":2})";
    QTest::newRow("items") << "ovik.items.length + ' ' + ovik.items[0] + ' ' + ovik.items[1] + ' ' + ovik.items[16]"
                           << "17 Solid Breakable P1 source";
    QTest::newRow("log values") << "1, 'a', [2, 3], null" << "1 a [2,3] null";
}

void TestScriptApi::readsEveryMember()
{
    QFETCH(QString, expression);
    QFETCH(QString, expected);
    const auto record = fixture();
    TScriptEngine engine;
    QStringList lines;
    connect(&engine, &TScriptEngine::logged, this, [&](const QString &line) { lines << line; });
    TScriptContext context;
    context.levelOnShow = 2;
    context.selection = QRect(4, 5, 3, 2);
    const TScriptRun run = engine.runScript("ovik.log(" + expression + ");", "read.js", record.get(), context);
    QVERIFY2(run.ok, qPrintable(run.error));
    QCOMPARE(lines, QStringList{expected});
    QVERIFY(!run.changedAnything());
}

void TestScriptApi::writesEveryMember_data()
{
    QTest::addColumn<QString>("statement");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("title") << "ovik.adventure.title = 'Cave'" << 0 << QByteArray("\x04" "Cave");
    QTest::newRow("title of 30") << "ovik.adventure.title = 'abcdefghijabcdefghijabcdefghij'" << 0
                                 << QByteArray("\x1e" "abcdefghijabcdefghijabcdefghij");
    QTest::newRow("author") << "ovik.adventure.author = 'Bo'" << 31 << QByteArray("\x02" "Bo");
    QTest::newRow("authorMail") << "ovik.adventure.authorMail = 'x@y.z'" << 62 << QByteArray("\x05" "x@y.z");
    QTest::newRow("levelCount 100") << "ovik.adventure.levelCount = 100" << 113 << QByteArray("\x63");
    QTest::newRow("levelCount 1") << "ovik.adventure.levelCount = 1" << 113 << QByteArray("\x00", 1);
    QTest::newRow("level title") << "ovik.adventure.level(2).title = 'Deep'" << Level2 << QByteArray("\x04" "Deep");
    QTest::newRow("type") << "ovik.adventure.level(2).type = 'normal'" << Level2 + 31 << QByteArray("\x00", 1);
    QTest::newRow("speciality") << "ovik.adventure.level(2).speciality = 'high'" << Level2 + 33 << QByteArray("\x03");
    QTest::newRow("letterAppearance") << "ovik.adventure.level(2).letterAppearance = 0" << Level2 + 34
                                      << QByteArray("\x00", 1);
    QTest::newRow("startSpeed 16") << "ovik.adventure.level(2).startSpeed = 16" << Level2 + 35 << QByteArray("\x10");
    QTest::newRow("startSpeed 0") << "ovik.adventure.level(2).startSpeed = 0" << Level2 + 35 << QByteArray("\x00", 1);
    QTest::newRow("endSpeed") << "ovik.adventure.level(2).endSpeed = 12" << Level2 + 36 << QByteArray("\x0c");
    QTest::newRow("nextElements 5") << "ovik.adventure.level(2).nextElements = 5" << Level2 + 37 << QByteArray("\x05");
    QTest::newRow("incSpeedLines") << "ovik.adventure.level(2).incSpeedLines = 300" << Level2 + 40
                                   << QByteArray("\x2c\x01\x00\x00", 4);
    QTest::newRow("linesToFinish") << "ovik.adventure.level(2).linesToFinish = 7" << Level2 + 44
                                   << QByteArray("\x07\x00\x00\x00", 4);
    QTest::newRow("timeToFinish") << "ovik.adventure.level(2).timeToFinish = 61" << Level2 + 48
                                  << QByteArray("\x3d\x00\x00\x00", 4);
    QTest::newRow("elements") << "ovik.adventure.level(2).elements = [2, 18]" << Level2 + 1856
                              << QByteArray("\x00\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x01", 18);
    QTest::newRow("letters") << "ovik.adventure.level(2).letters = [1, 12]" << Level2 + 1874
                             << QByteArray("\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x01", 12);
    QTest::newRow("setCell Solid 30,30") << "ovik.adventure.level(2).setCell(30, 30, 'Solid')" << cellOffset(2, 30, 30)
                                         << QByteArray("\x03\x00", 2);
    QTest::newRow("setCell Breakable variant") << "ovik.adventure.level(2).setCell(1, 1, 'Breakable', 18)"
                                               << cellOffset(2, 1, 1) << QByteArray("\x02\x12", 2);
    QTest::newRow("setCell by code") << "ovik.adventure.level(2).setCell(2, 1, 9)" << cellOffset(2, 2, 1)
                                     << QByteArray("\x09\x00", 2);
    QTest::newRow("setCell loose name") << "ovik.adventure.level(2).setCell(2, 1, 'repair-kit')" << cellOffset(2, 2, 1)
                                        << QByteArray("\x08\x00", 2);
    QTest::newRow("setCell Code 77") << "ovik.adventure.level(2).setCell(2, 1, 'Code 77')" << cellOffset(2, 2, 1)
                                     << QByteArray("\x4d\x00", 2);
    // The pencil's rule: the one P1 source moves.
    QTest::newRow("P1 source") << "var l = ovik.adventure.level(2); l.setCell(5, 5, 'P1 source'); "
                                  "l.setCell(6, 6, 'P1 source')"
                               << cellOffset(2, 5, 5) << QByteArray("\x01\x00", 2);
    QTest::newRow("P1 source place") << "var l = ovik.adventure.level(2); l.setCell(5, 5, 'P1 source'); "
                                        "l.setCell(6, 6, 'P1 source')"
                                     << Level2 + 52 << QByteArray("\x06\x06", 2);
    QTest::newRow("read after write") << "var l = ovik.adventure.level(2); l.setCell(7, 7, 'Wine'); "
                                         "l.setCell(7, 8, l.cell(7, 7).item)"
                                      << cellOffset(2, 7, 8) << QByteArray("\x0d\x00", 2);
}

void TestScriptApi::writesEveryMember()
{
    QFETCH(QString, statement);
    QFETCH(int, offset);
    QFETCH(QByteArray, bytes);
    const auto record = fixture();
    const QByteArray before(recordData(*record), AdventureRecordSize);
    TScriptEngine engine;
    const TScriptRun run = engine.runScript(statement + ";", "write.js", record.get());
    QVERIFY2(run.ok, qPrintable(run.error));
    QVERIFY(run.record);
    QCOMPARE(QByteArray(recordData(*run.record) + offset, bytes.size()), bytes);
    // The record given is the caller's and stays as it was.
    QCOMPARE(QByteArray(recordData(*record), AdventureRecordSize), before);
}

void TestScriptApi::refusesWithTheLineAndChangesNothing_data()
{
    QTest::addColumn<QString>("statement");
    QTest::addColumn<QString>("error");
    QTest::newRow("unknown item") << "level.setCell(2, 2, 'Lava')" << "RangeError: there is no item \"Lava\"";
    QTest::newRow("code 256") << "level.setCell(2, 2, 256)" << "RangeError: there is no item 256";
    QTest::newRow("column 31") << "level.setCell(31, 2, 'Solid')" << "RangeError: column must be from 1 to 30, not 31";
    QTest::newRow("column 0") << "level.setCell(0, 2, 'Solid')" << "RangeError: column must be from 1 to 30, not 0";
    QTest::newRow("row 31") << "level.setCell(2, 31, 'Solid')" << "RangeError: row must be from 1 to 30, not 31";
    QTest::newRow("read column 31") << "level.cell(31, 1)" << "RangeError: column must be from 1 to 30, not 31";
    QTest::newRow("start speed 17") << "level.startSpeed = 17"
                                    << "RangeError: The start speed must be from 0 to 16, not 17.";
    QTest::newRow("start speed -1") << "level.startSpeed = -1"
                                    << "RangeError: The start speed must be from 0 to 16, not -1.";
    QTest::newRow("next elements 6") << "level.nextElements = 6"
                                     << "RangeError: Next elements must be from 0 to 5, not 6.";
    QTest::newRow("type 2") << "level.type = 'hard'" << "RangeError: type takes normal, bonus or a number, not \"hard\"";
    QTest::newRow("levelCount 101") << "ovik.adventure.levelCount = 101"
                                    << "RangeError: levelCount must be a whole number from 1 to 100, not 101";
    QTest::newRow("levelCount 0") << "ovik.adventure.levelCount = 0"
                                  << "RangeError: levelCount must be a whole number from 1 to 100, not 0";
    QTest::newRow("title of 31") << "ovik.adventure.title = 'abcdefghijabcdefghijabcdefghijk'"
                                 << "RangeError: title: at most 30 characters fit, not 31";
    QTest::newRow("title not in code page") << "level.title = 'Ω'"
                                            << "RangeError: title: \"Ω\" has characters an adventure file cannot hold";
    QTest::newRow("variant on Solid") << "level.setCell(2, 2, 'Solid', 3)" << "RangeError: only Breakable takes a variant";
    QTest::newRow("variant 19") << "level.setCell(2, 2, 'Breakable', 19)"
                                << "RangeError: a Breakable variant must be from 1 to 18, not 19";
    QTest::newRow("element 19") << "level.elements = [19]"
                                << "RangeError: elements takes an array of numbers from 1 to 18, not 19";
    QTest::newRow("letter 13") << "level.letters = [13]"
                               << "RangeError: letters takes an array of numbers from 1 to 12, not 13";
    QTest::newRow("level 101") << "ovik.adventure.level(101)" << "RangeError: level must be from 1 to 100, not 101";
    QTest::newRow("thrown") << "throw new Error('no')" << "Error: no";
    QTest::newRow("type error") << "null.x" << "TypeError: Cannot read property 'x' of null";
}

void TestScriptApi::refusesWithTheLineAndChangesNothing()
{
    QFETCH(QString, statement);
    QFETCH(QString, error);
    const auto record = fixture();
    const QByteArray before(recordData(*record), AdventureRecordSize);
    TScriptEngine engine;
    // Changes come first, so a refusal must undo them too; the refusal is on line 3.
    const TScriptRun run = engine.runScript("var level = ovik.adventure.level(2);\nlevel.setCell(1, 1, 'Solid'); "
                                            "ovik.adventure.title = 'X';\n"
                                                + statement + ";\n",
                                            "refused.js", record.get());
    QVERIFY(!run.ok);
    QCOMPARE(run.error, "refused.js:3: " + error);
    QVERIFY(!run.record);
    QVERIFY(run.changed.isEmpty());
    QCOMPARE(QByteArray(recordData(*record), AdventureRecordSize), before);
}

void TestScriptApi::oneStepPerRunAndNoneForAThrow()
{
    TAdventureDocument document;
    const auto record = fixture();
    document.edit({ByteRange{0, AdventureRecordSize}}, TStep{}, [&](TAdventure &to) { to = *record; });
    const QByteArray before(recordData(document.record()), AdventureRecordSize);
    const int steps = document.undoStack()->count();
    TScriptEngine engine;
    TScriptRun run = engine.runScript("var a = ovik.adventure;\na.level(1).setCell(1, 1, 'Solid');\n"
                                      "a.level(3).setCell(2, 2, 'Net');\na.level(3).startSpeed = 4;\n",
                                      "two.js", &document.record());
    QVERIFY2(run.ok, qPrintable(run.error));
    QCOMPARE(run.changed.size(), 2);
    QCOMPARE(run.changed[0].offset, 116);
    QCOMPARE(run.changed[1].offset, 116 + 2 * 1892);
    QVERIFY(applyScriptRun(document, run, "Two levels"));
    QCOMPARE(document.undoStack()->count(), steps + 1);
    QCOMPARE(document.undoStack()->undoText(), QString("Two levels"));
    QCOMPARE(quint8(recordData(document.record())[cellOffset(3, 2, 2)]), quint8(7));
    QCOMPARE(quint8(recordData(document.record())[Level2 + 1892 + 35]), quint8(4));
    document.undoStack()->undo();
    QCOMPARE(QByteArray(recordData(document.record()), AdventureRecordSize), before);
    document.undoStack()->redo();

    // Half way through, then a throw: no step, the document as it was.
    const QByteArray afterFirst(recordData(document.record()), AdventureRecordSize);
    run = engine.runScript("ovik.adventure.level(2).setCell(4, 4, 'Wine');\nthrow new TypeError('half way');\n",
                           "half.js", &document.record());
    QVERIFY(!run.ok);
    QCOMPARE(run.error, QString("half.js:2: TypeError: half way"));
    QVERIFY(!applyScriptRun(document, run, "Half"));
    QCOMPARE(document.undoStack()->count(), steps + 1);
    QCOMPARE(QByteArray(recordData(document.record()), AdventureRecordSize), afterFirst);

    // A run that writes back what was there is no step.
    run = engine.runScript("ovik.adventure.level(3).startSpeed = 4;", "same.js", &document.record());
    QVERIFY(run.ok);
    QVERIFY(!applyScriptRun(document, run, "Same"));
    QCOMPARE(document.undoStack()->count(), steps + 1);
}

void TestScriptApi::stopsARunawayLoop()
{
    const auto record = fixture();
    const QByteArray before(recordData(*record), AdventureRecordSize);
    TScriptEngine engine;
    engine.setTimeLimit(300);
    QElapsedTimer timer;
    timer.start();
    // A catch cannot keep it going.
    const TScriptRun run = engine.runScript("ovik.adventure.level(1).setCell(1, 1, 'Solid');\n"
                                            "for (;;) { try { while (true) {} } catch (e) {} }\n",
                                            "loop.js", record.get());
    const qint64 took = timer.elapsed();
    QVERIFY(!run.ok);
    QCOMPARE(run.error, QString("loop.js: stopped: the run took longer than its limit of 300 ms"));
    QVERIFY2(took >= 290 && took < 1500, qPrintable(QString::number(took)));
    QVERIFY(!run.record);
    QCOMPARE(QByteArray(recordData(*record), AdventureRecordSize), before);
    // The engine works again afterwards, within the limit.
    const TScriptRun next = engine.runScript("ovik.adventure.title = 'Y';", "next.js", record.get());
    QVERIFY2(next.ok, qPrintable(next.error));
}

void TestScriptApi::hostIsUnreachable_data()
{
    QTest::addColumn<QString>("name");
    for (const char *name : {"require", "XMLHttpRequest", "Qt", "process", "importScripts", "print", "console", "gc",
                             "host", "TScriptHost"})
        QTest::newRow(name) << name;
}

void TestScriptApi::hostIsUnreachable()
{
    QFETCH(QString, name);
    TScriptEngine engine;
    QStringList lines;
    connect(&engine, &TScriptEngine::logged, this, [&](const QString &line) { lines << line; });
    // Nor through the API's objects: none holds a property beyond the API's own.
    const TScriptRun run =
        engine.runScript("ovik.log(typeof " + name + ", Object.getOwnPropertyNames(ovik).sort().join());", "sandbox.js",
                         nullptr);
    QVERIFY2(run.ok, qPrintable(run.error));
    QCOMPARE(lines, QStringList{"undefined adventure,items,levelOnShow,log,registerAction,registerCheck,selection"});
}

void TestScriptApi::registrationsAndClashes()
{
    const auto record = fixture();
    TScriptEngine engine;
    int changes = 0;
    connect(&engine, &TScriptEngine::actionsChanged, this, [&] { ++changes; });
    TScriptRun run = engine.runScript(
        "ovik.registerAction({id: 'Fill', text: 'Fill it', shortcut: 'ctrl+alt+f', run: function () {\n"
        "    ovik.adventure.level(ovik.levelOnShow).setCell(2, 2, 'Genie'); }});\n"
        "ovik.registerCheck({id: 'Empty', text: 'No Genie', run: function (a, report) {\n"
        "    if (a.level(1).cell(2, 2).item === 'Genie') report(1, 'a Genie', 2, 2); }});\n",
        "a.js", nullptr);
    QVERIFY2(run.ok, qPrintable(run.error));
    QCOMPARE(engine.actions().size(), 1);
    QCOMPARE(engine.actions()[0].text, QString("Fill it"));
    QCOMPARE(engine.actions()[0].shortcut, QString("Ctrl+Alt+F"));
    QCOMPARE(engine.actions()[0].file, QString("a.js"));
    QCOMPARE(changes, 1);

    run = engine.runScript("var x = 1;\novik.registerAction({id: 'Fill', text: 'Again', run: function () {}});\n",
                           "b.js", nullptr);
    QVERIFY(!run.ok);
    QCOMPARE(run.error, QString("b.js:2: Error: an action \"Fill\" is already registered by a.js"));
    run = engine.runScript("ovik.registerAction({id: 'Other', text: 'O', run: function () {}});\n"
                           "ovik.registerAction({id: 'Keys', text: 'K', shortcut: 'Ctrl+Alt+F', run: function () {}});\n",
                           "c.js", nullptr);
    QCOMPARE(run.error, QString("c.js:2: Error: the shortcut Ctrl+Alt+F is already taken by \"Fill\" of a.js"));
    // A failed load keeps none of its actions.
    QCOMPARE(engine.actions().size(), 1);

    TScriptContext context;
    context.levelOnShow = 1;
    run = engine.runAction("Fill", record.get(), context);
    QVERIFY2(run.ok, qPrintable(run.error));
    QCOMPARE(quint8(recordData(*run.record)[cellOffset(1, 2, 2)]), quint8(14));
    const QList<TScriptFinding> findings = engine.runChecks(*run.record);
    QCOMPARE(findings.size(), 1);
    QCOMPARE(findings[0].check, QString("Empty"));
    QCOMPARE(findings[0].message, QString("a Genie"));
    QCOMPARE(findings[0].column, 2);
    QVERIFY(engine.runChecks(*record).isEmpty());

    engine.clearRegistrations();
    QVERIFY(engine.actions().isEmpty() && engine.checks().isEmpty());
    QVERIFY(!engine.runAction("Fill", record.get()).ok);
}

QTEST_MAIN(TestScriptApi)
#include "tst_scriptapi.moc"
