// SPDX-License-Identifier: MIT
// Files one record long, shorter and longer, through every door: ovik-tool's
// commands run as programs, and the editor's Open (its dialog, the command
// line, a drop, Open Recent), Save and Save as with their questions. A
// shorter file is refused naming both sizes; a longer one is never cut
// without a word.
#include "windowfixture.h"
#include "support/windowdriver.h"

#include <QAction>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

// Checks how an adventure file that is not exactly one record long is handled, once by running the
// command line tool as a process of its own and once by driving a real editor window. The tests
// write files of a chosen size into a temporary folder, act on them, then compare exit status,
// messages, window title and the bytes on disk. The folder is the state the helpers share, and
// init() makes a new one for each test row. In the window tests the answers to dialogs are queued
// before the action that raises them, and the list of dialogs seen is compared with the questions
// expected.
class TestFileSizes : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void toolCommands_data();
    void toolCommands();
    void toolDiffsTwoLongerFiles_data();
    void toolDiffsTwoLongerFiles();
    void toolDiffAsJsonNamesTheSizes();
    void openingALongerFileAsks_data();
    void openingALongerFileAsks();
    void aShorterFileIsRefusedNamingBothSizes_data();
    void aShorterFileIsRefusedNamingBothSizes();
    void savingOverALongerFileAsksOnce_data();
    void savingOverALongerFileAsksOnce();
    void saveAsToAnotherFileAsksNothing();
    void saveAsOntoTheLongerFileItselfAsks();

private:
    // Gives the full path of a bare file name in the current folder, so it can be called only
    // after init() has filled m_dir. The window tests use these full paths, while the tool is
    // given bare names.
    QString path(const QString &name) const { return m_dir->filePath(name); }
    // The fixture's record with tail bytes after it, or its first size bytes.
    void writeSized(const QString &name, int size, char tail = 't');
    // Owned here and replaced by init(). Destroying a QTemporaryDir removes the folder with its
    // files, so names such as long.zdv can be used again in the next row.
    std::unique_ptr<QTemporaryDir> m_dir;
};

namespace {

// A literal rather than a sizeof, so a change in the record's layout makes these tests fail
// instead of moving the expected size along with it.
constexpr int Record = 191480; // written out: the size under test

// Built anew on each call, so the byte comparisons rely on validAdventure(2) giving the same bytes
// each time.
QByteArray record() { return recordBytes(*validAdventure(2)); }

// The fixture after "set --levels 1 --next-elements 3", built field by field.
QByteArray recordWithThreeNextElements()
{
    auto changed = validAdventure(2);
    // Level 1 is the one the set rows name with --levels 1. Only this field differs from record(),
    // so an exact match with the tool's file also shows that no other byte was touched.
    levelAt(*changed, 1).NextElements = 3;
    return recordBytes(*changed);
}

// The result of one run of the tool. A status of -1 means that there was no normal exit; no data
// row expects -1, so such a run fails at the status comparison.
struct Ran {
    int status = -1;
    QString out;
    QString err;
};

// Runs the tool to its end and gathers both output streams separately, since the rows expect
// results on one and refusals or warnings on the other. Blocks the test for up to 60 seconds.
Ran runTool(const QStringList &arguments, const QString &folder)
{
    QProcess process;
    // With the folder as working directory the arguments can be bare names, and the messages
    // expected from the tool then hold the bare name too, as in "long.zdv is 191,481 bytes".
    process.setWorkingDirectory(folder);
    // The program is looked up from the test's own location, so the result does not depend on
    // where the test is started. The build must keep the tool at this relative place.
    process.start(QCoreApplication::applicationDirPath() + QStringLiteral("/../src/tool/ovik-tool"), arguments);
    Ran ran;
    // waitForFinished is false both when the program could not start and when the time ran out. In
    // these cases, and after a crash, the untouched Ran with status -1 goes back.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return ran;
    ran.status = process.exitCode();
    ran.out = QString::fromUtf8(process.readAllStandardOutput());
    ran.err = QString::fromUtf8(process.readAllStandardError());
    return ran;
}

// What the window title starts with. Qt's windowTitle() returns the text with its [*] placeholder
// still in it, so the expected titles end in [*] whether or not the work is modified.
const QString Title = QStringLiteral("Zindra Adventure Level Editor - made by the OVIK developers - ");

} // namespace

// Qt Test calls this once, ahead of the first test, so the switch is made before any window
// exists.
void TestFileSizes::initTestCase()
{
    // Open Recent's list goes to a test place, not the user's.
    QStandardPaths::setTestModeEnabled(true);
}

// Qt Test calls this before each test function and before each row of a data-driven one, so no row
// sees files left by another.
void TestFileSizes::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    // A failure here makes Qt Test skip the test function that would follow, so no test runs with
    // a folder that could not be made.
    QVERIFY(m_dir->isValid());
}

// Writes the file a test works on. A failed check returns from this helper only: the test is
// marked as failed, but its caller runs on.
void TestFileSizes::writeSized(const QString &name, int size, char tail)
{
    const QByteArray whole = record();
    // For example 191479 gives the record without its last byte, 0 gives an empty file, 191480 the
    // record as it is, and 191481 the record with one tail byte after it.
    const QByteArray bytes = size <= Record ? whole.left(size) : whole + QByteArray(size - Record, tail);
    QFile file(path(name));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // This also pins the record's length: were record() longer or shorter than Record, a longer
    // file would come out at another size than asked. The QFile closes as the function returns, so
    // the tool finds the bytes complete.
    QCOMPARE(file.write(bytes), qint64(size));
}

// Crosses five file sizes with five forms of command, which makes 25 rows, then adds six rows for
// cases the grid leaves out.
void TestFileSizes::toolCommands_data()
{
    QTest::addColumn<QStringList>("arguments"); // FILE stands for the file under test
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out");
    QTest::addColumn<bool>("outWhole"); // else what the output starts with
    QTest::addColumn<QString>("err");
    // What the command wrote: "" nothing (FILE keeps its bytes), "out.zdv",
    // or "FILE" (written over, one record long).
    QTest::addColumn<QString>("written");

    // At most one of the two messages is set. shortError marks a file that must be refused, longer
    // marks one accepted with a warning, and both null means exactly one record.
    struct Size {
        const char *row;
        const char *name;
        int size;
        const char *shortError; // standard error of a command that refuses it
        const char *longer; // the sentence a longer file gets
    };
    // The texts are written out by hand, with thousands separators and with "1 byte" against
    // "1,000 bytes", so that the wording itself is tested and not computed by the same rules as
    // the tool's.
    const Size sizes[] = {
        {"empty", "empty.zdv", 0,
         "empty.zdv: Read beyond end of file: empty.zdv is 0 bytes; an adventure is 191,480\n", nullptr},
        {"one byte short", "short.zdv", 191479,
         "short.zdv: Read beyond end of file: short.zdv is 191,479 bytes; an adventure is 191,480\n", nullptr},
        {"one record", "exact.zdv", 191480, nullptr, nullptr},
        {"one byte long", "long.zdv", 191481, nullptr,
         "long.zdv is 191,481 bytes; an adventure is 191,480: the 1 byte after it will not be kept"},
        {"1,000 bytes long", "longer.zdv", 192480, nullptr,
         "longer.zdv is 192,480 bytes; an adventure is 191,480: the 1,000 bytes after it will not be kept"},
    };
    for (const Size &s : sizes) {
        const QString name = QLatin1String(s.name);
        // A null shortError becomes an empty string here; the rows read it only when refused is
        // true.
        const QString shortError = QLatin1String(s.shortError);
        const QString longer = s.longer ? QLatin1String(s.longer) : QString();
        // The sentence as a whole line, or an empty string for a file of exactly one record. Rows
        // can therefore expect "refused ? shortError : longerLine" without a third case.
        const QString longerLine = s.longer ? longer + '\n' : QString();
        const bool refused = s.shortError != nullptr;

        // check says OK on its output, and a longer file as a failure on its errors.
        QTest::addRow("check, %s", s.row)
            << QStringList{"check", "FILE"} << name << s.size << (refused ? 2 : s.longer ? 1 : 0)
            << (refused || s.longer ? QString() : name + ": OK\n") << true
            << (refused ? shortError : s.longer ? name + ": " + longerLine : QString()) << QString();
        // info takes a longer file with status 0 where check gives 1, and puts a size line first.
        // Passing refused as outWhole means that a refusal must print nothing at all, while an
        // accepted file is compared only by its opening lines.
        QTest::addRow("info, %s", s.row)
            << QStringList{"info", "FILE"} << name << s.size << (refused ? 2 : 0)
            << (refused ? QString()
                : s.longer ? QStringLiteral("File size: %1 bytes\nTitle: Test adventure\nAuthor: Tester\n")
                                 .arg(s.size == 191481 ? "191,481" : "192,480")
                           : QStringLiteral("Title: Test adventure\nAuthor: Tester\n"))
            << refused << (refused ? shortError : longerLine) << QString();
        // Status 1 means that a difference was found. The records are equal here, so for a longer
        // file the size line is the only difference, such as "size: 191,481 -> 191,480 bytes"; at
        // 191480 the output is empty and the status 0.
        QTest::addRow("diff, %s", s.row)
            << QStringList{"diff", "FILE", "same.zdv"} << name << s.size << (refused ? 2 : s.longer ? 1 : 0)
            << (s.longer ? QStringLiteral("size: %1 -> 191,480 bytes\n").arg(s.size == 191481 ? "191,481" : "192,480")
                         : QString())
            << true << (refused ? shortError : longerLine) << QString();
        // The dropped tail is no failure for set: status 0, the warning on standard error, and a
        // new out.zdv one record long. FILE itself must keep its bytes, tail included.
        QTest::addRow("set -o, %s", s.row)
            << QStringList{"set", "FILE", "--levels", "1", "--next-elements", "3", "-o", "out.zdv"} << name << s.size
            << (refused ? 2 : 0) << (refused ? QString() : QStringLiteral("Changed 1 level.\n")) << true
            << (refused ? shortError : longerLine) << (refused ? QString() : QStringLiteral("out.zdv"));
        // The same command without -o writes over FILE, so a file of 191,481 bytes ends at
        // 191,480. A refused file must stay as it was.
        QTest::addRow("set in place, %s", s.row)
            << QStringList{"set", "FILE", "--levels", "1", "--next-elements", "3"} << name << s.size
            << (refused ? 2 : 0) << (refused ? QString() : QStringLiteral("Changed 1 level.\n")) << true
            << (refused ? shortError : longerLine) << (refused ? QString() : QStringLiteral("FILE"));
    }
    // The other way round, and a longer file as the second side.
    QTest::newRow("diff, one record against one byte long")
        << QStringList{"diff", "same.zdv", "FILE"} << "long.zdv" << 191481 << 1
        << "size: 191,480 -> 191,481 bytes\n" << true
        << "long.zdv is 191,481 bytes; an adventure is 191,480: the 1 byte after it will not be kept\n" << QString();
    // A short file is refused with the same message and status 2 on either side of the diff.
    QTest::newRow("diff, one byte short as the second side")
        << QStringList{"diff", "same.zdv", "FILE"} << "short.zdv" << 191479 << 2 << "" << true
        << "short.zdv: Read beyond end of file: short.zdv is 191,479 bytes; an adventure is 191,480\n" << QString();
    // One level asked for: that level only, equal here.
    QTest::newRow("diff --level, one byte long")
        << QStringList{"diff", "FILE", "same.zdv", "--level", "1"} << "long.zdv" << 191481 << 0 << "" << true
        << "long.zdv is 191,481 bytes; an adventure is 191,480: the 1 byte after it will not be kept\n" << QString();
    // Each file has its own line.
    QTest::newRow("check, one record beside a longer one")
        << QStringList{"check", "same.zdv", "FILE"} << "long.zdv" << 191481 << 1
        << "same.zdv: OK\n" << true
        << "long.zdv: long.zdv is 191,481 bytes; an adventure is 191,480: the 1 byte after it will not be kept\n"
        << QString();
    // The empty last column says that FILE is unchanged and that no out.zdv appeared; out.json is
    // not looked at.
    QTest::newRow("export, one byte long")
        << QStringList{"export", "FILE", "-o", "out.json"} << "long.zdv" << 191481 << 0 << "" << true
        << "long.zdv is 191,481 bytes; an adventure is 191,480: the 1 byte after it will not be kept\n" << QString();
    // A reading command outside the grid: it must refuse a file one byte short with the same
    // sentence and status as the others.
    QTest::newRow("stats, one byte short")
        << QStringList{"stats", "FILE"} << "short.zdv" << 191479 << 2 << "" << true
        << "short.zdv: Read beyond end of file: short.zdv is 191,479 bytes; an adventure is 191,480\n" << QString();
}

void TestFileSizes::toolCommands()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, name);
    QFETCH(int, size);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(bool, outWhole);
    QFETCH(QString, err);
    QFETCH(QString, written);
    // The file under test and a plain one-record same.zdv are written for each row, though only
    // some commands name the second.
    writeSized(name, size);
    writeSized(QStringLiteral("same.zdv"), Record);
    const QByteArray before = fileBytes(path(name));
    // The anchors make sure that only an argument that is FILE as a whole is replaced: "FILE"
    // becomes "long.zdv", while "out.zdv" or "--levels" stay.
    arguments.replaceInStrings(QRegularExpression("^FILE$"), name);

    const Ran ran = runTool(arguments, m_dir->path());
    QCOMPARE(ran.status, status);
    if (outWhole)
        QCOMPARE(ran.out, out);
    else
        QVERIFY2(ran.out.startsWith(out), qPrintable(ran.out.left(200)));
    // Unlike the output, standard error is compared in full in each row, so an extra warning fails
    // the test.
    QCOMPARE(ran.err, err);

    // Checked in both directions: the file must exist when the row says so, and must not exist
    // after a refusal or a command that writes elsewhere.
    QCOMPARE(QFile::exists(path("out.zdv")), written == "out.zdv");
    if (written == "out.zdv")
        QVERIFY2(fileBytes(path("out.zdv")) == recordWithThreeNextElements(), "out.zdv is not the changed record");
    if (written == "FILE") {
        QCOMPARE(QFileInfo(path(name)).size(), qint64(Record));
        // Comparing with == inside QVERIFY2 makes a failure print this sentence instead of the
        // bytes. The match proves both that the tail is gone and that level 1 was changed.
        QVERIFY2(fileBytes(path(name)) == recordWithThreeNextElements(), "the file is not the changed record");
    } else {
        QVERIFY2(fileBytes(path(name)) == before, "the file read was changed");
    }
}

// Files that are both longer than a record can differ in size or only in the bytes after it. The
// tail character sets what those bytes are, since the records are the same in each row.
void TestFileSizes::toolDiffsTwoLongerFiles_data()
{
    QTest::addColumn<int>("sizeA");
    QTest::addColumn<char>("tailA");
    QTest::addColumn<int>("sizeB");
    QTest::addColumn<char>("tailB");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out");
    QTest::newRow("same size, same bytes after") << 191481 << 't' << 191481 << 't' << 0 << "";
    // Equal sizes and equal records, so only the comparison of the tails can give status 1.
    QTest::newRow("same size, other bytes after") << 191481 << 't' << 191481 << 'u' << 1
                                                  << "size: 191,481 bytes each; the bytes after the record differ\n";
    QTest::newRow("1,000 bytes after, other") << 192480 << 't' << 192480 << 'u' << 1
                                              << "size: 192,480 bytes each; the bytes after the record differ\n";
    // With different sizes the size line alone is expected, without the sentence about the bytes
    // after the record.
    QTest::newRow("one byte more") << 191481 << 't' << 191482 << 't' << 1 << "size: 191,481 -> 191,482 bytes\n";
}

void TestFileSizes::toolDiffsTwoLongerFiles()
{
    QFETCH(int, sizeA);
    QFETCH(char, tailA);
    QFETCH(int, sizeB);
    QFETCH(char, tailB);
    QFETCH(int, status);
    QFETCH(QString, out);
    writeSized(QStringLiteral("a.zdv"), sizeA, tailA);
    writeSized(QStringLiteral("b.zdv"), sizeB, tailB);
    const Ran ran = runTool({"diff", "a.zdv", "b.zdv"}, m_dir->path());
    QCOMPARE(ran.status, status);
    QCOMPARE(ran.out, out);
    // Only the start of the errors is compared, for the first file. The two texts cover the sizes
    // 191481 and 192480; a row with another sizeA needs its own text here.
    QVERIFY2(ran.err.startsWith(QStringLiteral("a.zdv is %1 bytes; ").arg(sizeA == 191481 ? "191,481" : "192,480")),
             qPrintable(ran.err));
}

void TestFileSizes::toolDiffAsJsonNamesTheSizes()
{
    writeSized(QStringLiteral("long.zdv"), 191481);
    writeSized(QStringLiteral("same.zdv"), Record);
    const Ran ran = runTool({"diff", "--json", "long.zdv", "same.zdv"}, m_dir->path());
    QCOMPARE(ran.status, 1);
    const QJsonArray array = QJsonDocument::fromJson(ran.out.toUtf8()).array();
    // Output that is not JSON parses to an empty array and stops here, before the first element is
    // read.
    QCOMPARE(array.size(), 1);
    // Compares the whole object, so an additional key would fail too. The sizes are strings
    // without separators, while the line meant for reading has them.
    QCOMPARE(array.at(0).toObject(), (QJsonObject{{"scope", "size"},
                                                  {"before", "191481"},
                                                  {"after", "191480"},
                                                  {"line", "size: 191,481 -> 191,480 bytes"}}));
}

// Four doors with three rows each, and four more rows for other answers and a longer tail, given
// to the dialog only.
void TestFileSizes::openingALongerFileAsks_data()
{
    QTest::addColumn<QString>("door"); // dialog, command line, drop, recent
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("answer"); // Open, Cancel, esc, close, enter; none for no question
    QTest::addColumn<bool>("opened");
    for (const char *door : {"dialog", "command line", "drop", "recent"}) {
        QTest::addRow("%s: Open", door) << door << 191481 << "Open" << true;
        QTest::addRow("%s: Cancel", door) << door << 191481 << "Cancel" << false;
        // One record long: no question.
        QTest::addRow("%s: one record", door) << door << 191480 << "none" << true;
    }
    // Esc and the close box must count as Cancel.
    QTest::newRow("dialog: Esc") << "dialog" << 191481 << "esc" << false;
    QTest::newRow("dialog: close box") << "dialog" << 191481 << "close" << false;
    // Opening loses nothing yet: Enter opens.
    QTest::newRow("dialog: Enter") << "dialog" << 191481 << "enter" << true;
    QTest::newRow("dialog: 1,000 bytes long, Open") << "dialog" << 192480 << "Open" << true;
}

void TestFileSizes::openingALongerFileAsks()
{
    QFETCH(QString, door);
    QFETCH(int, size);
    QFETCH(QString, answer);
    QFETCH(bool, opened);
    // The adventure opened last before the test, built with another argument and another title, so
    // its bytes differ from long.zdv's and the checks can tell which of the two is in the window.
    const QString previous = path("previous.zdv"), file = path("long.zdv");
    auto shownBefore = validAdventure(3);
    setShortStringBytes(shownBefore->Title, "Previous");
    QVERIFY(writeAdventureFile(previous, *shownBefore));
    writeSized(QStringLiteral("long.zdv"), size);
    const QByteArray fileBefore = fileBytes(file);

    auto window = shownWindow();
    if (door == "recent") {
        // On the list once opened; then another file is open.
        DialogAnswerer first;
        // Answers the question with its first button, Open. The answerer ends with this block, so
        // it cannot take a dialog meant for the one made below.
        first.button(1);
        QVERIFY(window->openAdventureFile(file));
    }
    QVERIFY(window->openAdventureFile(previous));
    window->setModified(false); // no question about unsaved work first
    const QByteArray recordBefore = recordBytes(window->adventure());

    DialogAnswerer answers;
    // The file dialog comes before the question, so its answer has to be queued first.
    if (door == "dialog")
        answers.chooseFile(file);
    // Button 1 is Open and button 2 Cancel. For "none" nothing is queued, and a question asked all
    // the same would show in the list compared below.
    if (answer == "Open")
        answers.button(1);
    else if (answer == "Cancel")
        answers.button(2);
    else if (answer == "esc")
        answers.key(Qt::Key_Escape);
    else if (answer == "close")
        answers.closeBox();
    else if (answer == "enter")
        answers.key(Qt::Key_Return);

    if (door == "dialog") {
        click(window, "BtnOpen");
    } else if (door == "command line") {
        // The command line is stood in for by the call itself; no second process is started.
        window->openAdventureFile(file);
    } else if (door == "drop") {
        // Both events hold only a pointer to this data, so it must live until the drop has been
        // sent.
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(file)});
        const QPoint point(window->width() / 2, window->height() / 2);
        QDragEnterEvent enter(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        // The enter event goes ahead of the drop, in the order a real drag brings them. sendEvent
        // returns only after the window has handled it.
        QApplication::sendEvent(window.get(), &enter);
        QDropEvent drop(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window.get(), &drop);
    } else {
        // The menu is not popped up, so its signal is sent by hand before its entries are read.
        // The entry is found by the full path in its status tip, because previous.zdv was opened
        // later and the position is no guide.
        emit control<QMenu>(window, "OpenRecent1")->aboutToShow();
        QAction *entry = nullptr;
        for (QAction *action : control<QMenu>(window, "OpenRecent1")->actions())
            if (action->statusTip() == file)
                entry = action;
        QVERIFY(entry);
        entry->trigger();
    }
    // The QTRY checks keep the event loop running until they hold or time out, so a door that
    // finishes its work after the event has returned is waited for.
    QTRY_VERIFY(answers.allAnswered());
    QTRY_COMPARE(window->adventureFileName(), opened ? file : previous);
    QCOMPARE(answers.unexpected, 0);

    // Builds the exact list of dialogs in order: the file dialog for that door only, then the
    // question unless the row expects none. The question holds the full path, unlike the tool's
    // messages.
    QStringList asked;
    if (door == "dialog")
        asked << QStringLiteral("FileDialog|Open Zindra Adventure");
    if (answer != "none")
        asked << (size == 191481
                      ? QStringLiteral("Question|%1 is 191,481 bytes; an adventure is 191,480: the 1 byte after it will "
                                       "not be kept. Open the adventure in its first 191,480 bytes?")
                      : QStringLiteral("Question|%1 is 192,480 bytes; an adventure is 191,480: the 1,000 bytes after "
                                       "it will not be kept. Open the adventure in its first 191,480 bytes?"))
                         .arg(file);
    QCOMPARE(answers.seen, asked);

    QVERIFY2(fileBytes(file) == fileBefore, "the file was changed by opening it");
    if (opened) {
        QVERIFY2(recordBytes(window->adventure()) == fileBefore.left(Record), "the record is not the file's first bytes");
        // The size on disk is named in the title only while the file is longer than a record.
        QCOMPARE(window->windowTitle(), Title + (size == 191480   ? QStringLiteral("long.zdv[*]")
                                                 : size == 191481 ? QStringLiteral("long.zdv [191,481 bytes on disk][*]")
                                                                  : QStringLiteral("long.zdv [192,480 bytes on disk][*]")));
    } else {
        // After a refusal the window must still hold the earlier adventure, byte for byte, under
        // its earlier name and with its pages on show.
        QVERIFY2(recordBytes(window->adventure()) == recordBefore, "the previous adventure changed");
        QCOMPARE(window->windowTitle(), Title + QStringLiteral("previous.zdv[*]"));
        QVERIFY(control<QTabWidget>(window, "PageControl")->isVisible());
    }
}

void TestFileSizes::aShorterFileIsRefusedNamingBothSizes_data()
{
    QTest::addColumn<QString>("door");
    QTest::addColumn<int>("size");
    // Starts after the file name, because the test puts the full path in front. One byte must read
    // "1 byte" and an empty file "0 bytes".
    QTest::addColumn<QString>("sizes"); // as the box says them
    QTest::newRow("dialog, one byte short") << "dialog" << 191479 << "is 191,479 bytes; an adventure is 191,480";
    QTest::newRow("dialog, one byte") << "dialog" << 1 << "is 1 byte; an adventure is 191,480";
    QTest::newRow("command line, empty") << "command line" << 0 << "is 0 bytes; an adventure is 191,480";
    QTest::newRow("command line, one byte short")
        << "command line" << 191479 << "is 191,479 bytes; an adventure is 191,480";
}

void TestFileSizes::aShorterFileIsRefusedNamingBothSizes()
{
    QFETCH(QString, door);
    QFETCH(int, size);
    QFETCH(QString, sizes);
    const QString previous = path("previous.zdv"), file = path("short.zdv");
    QVERIFY(writeAdventureFile(previous, *validAdventure(3)));
    writeSized(QStringLiteral("short.zdv"), size);
    auto window = shownWindow();
    QVERIFY(window->openAdventureFile(previous));
    window->setModified(false);
    const QByteArray recordBefore = recordBytes(window->adventure());

    DialogAnswerer answers;
    if (door == "dialog") {
        // Two dialogs follow each other: the file dialog, then the box with the refusal, closed by
        // its first button.
        answers.chooseFile(file).button(1);
        click(window, "BtnOpen");
    } else {
        answers.button(1);
        QVERIFY(!window->openAdventureFile(file));
    }
    QVERIFY(answers.allAnswered());
    // Only the last dialog is compared, since the dialog door has the file dialog before it. The
    // two-argument arg() fills both places in one pass, so a percent sign in the path does no
    // harm.
    QCOMPARE(answers.seen.constLast(), QStringLiteral("OVIK|Read beyond end of file: %1 %2.").arg(file, sizes));
    QCOMPARE(window->adventureFileName(), previous);
    QVERIFY2(recordBytes(window->adventure()) == recordBefore, "the previous adventure changed");
    // A refused file must be neither padded nor cut.
    QCOMPARE(QFileInfo(file).size(), qint64(size));
}

void TestFileSizes::savingOverALongerFileAsksOnce_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("answer"); // Save, Cancel, esc, close, enter
    QTest::addColumn<bool>("saved");
    QTest::newRow("Save") << 191481 << "Save" << true;
    QTest::newRow("Cancel") << 191481 << "Cancel" << false;
    QTest::newRow("Esc") << 191481 << "esc" << false;
    QTest::newRow("close box") << 191481 << "close" << false;
    // The answer that writes nothing is the default.
    QTest::newRow("Enter") << 191481 << "enter" << false;
    QTest::newRow("1,000 bytes long, Save") << 192480 << "Save" << true;
}

void TestFileSizes::savingOverALongerFileAsksOnce()
{
    QFETCH(int, size);
    QFETCH(QString, answer);
    QFETCH(bool, saved);
    const QString file = path("long.zdv");
    writeSized(QStringLiteral("long.zdv"), size);
    const QByteArray fileBefore = fileBytes(file);
    auto window = shownWindow();
    {
        // In a block of its own, so that the question on opening is answered and its answerer gone
        // before saving begins.
        DialogAnswerer open;
        open.button(1);
        QVERIFY(window->openAdventureFile(file));
    }
    typeText(control<TLblEdit>(window, "EditAuthor"), QStringLiteral("Mine"));
    const QByteArray work = recordBytes(window->adventure());
    // Makes sure that the typing changed the record. Without this, finding the work in the file
    // later would not prove that anything was saved.
    QVERIFY(work != fileBefore.left(Record));

    DialogAnswerer answers;
    if (answer == "Save")
        answers.button(1);
    else if (answer == "Cancel")
        answers.button(2);
    else if (answer == "esc")
        answers.key(Qt::Key_Escape);
    else if (answer == "close")
        answers.closeBox();
    else
        answers.key(Qt::Key_Return);
    // The row's saved flag is also the expected return value, so an answer that writes nothing
    // must be reported as not saved.
    QCOMPARE(window->BtnSaveClick(), saved);
    QVERIFY(answers.allAnswered());
    QCOMPARE(answers.unexpected, 0);
    // The whole list is compared, which is what holds the save to exactly one question.
    QCOMPARE(answers.seen,
             QStringList{(size == 191481 ? QStringLiteral("Question|Saving writes 191,480 bytes: the 1 byte after the "
                                                          "record in %1 will be lost.")
                                         : QStringLiteral("Question|Saving writes 191,480 bytes: the 1,000 bytes after "
                                                          "the record in %1 will be lost."))
                             .arg(file)});
    if (!saved) {
        QVERIFY2(fileBytes(file) == fileBefore, "the file was written");
        // Nothing was written, so the file is still longer and the title must go on naming its
        // size. The rest of the test is for a save that took place.
        QCOMPARE(window->windowTitle(), Title + QStringLiteral("long.zdv [%1 bytes on disk][*]")
                                                    .arg(size == 191481 ? "191,481" : "192,480"));
        return;
    }
    QCOMPARE(QFileInfo(file).size(), qint64(Record));
    QVERIFY2(fileBytes(file) == work, "the file is not the work");
    QCOMPARE(window->windowTitle(), Title + QStringLiteral("long.zdv[*]"));
    // Once one record long, a save asks nothing more.
    typeText(control<TLblEdit>(window, "EditAuthor"), QStringLiteral("Again"));
    // No answer is queued for the second save: the file is one record long by now, and the list of
    // dialogs must stay empty.
    DialogAnswerer again;
    QVERIFY(window->BtnSaveClick());
    QCOMPARE(again.seen, QStringList());
    QCOMPARE(fileBytes(file), recordBytes(window->adventure()));
}

void TestFileSizes::saveAsToAnotherFileAsksNothing()
{
    const QString file = path("long.zdv"), other = path("other.zdv");
    writeSized(QStringLiteral("long.zdv"), 191481);
    const QByteArray fileBefore = fileBytes(file);
    auto window = shownWindow();
    {
        DialogAnswerer open;
        open.button(1);
        QVERIFY(window->openAdventureFile(file));
    }
    DialogAnswerer answers;
    answers.chooseFile(other);
    QVERIFY(window->SaveAs1Click());
    // Only the file dialog may appear. The record goes to a new file, so the tail in long.zdv is
    // not lost and there is nothing to ask.
    QCOMPARE(answers.seen, QStringList{"FileDialog|Save Zindra Adventure"});
    // The new file gets the first 191,480 bytes, without the tail.
    QVERIFY2(fileBytes(other) == fileBefore.left(Record), "the other file is not the record");
    QVERIFY2(fileBytes(file) == fileBefore, "the longer file was changed");
    QCOMPARE(window->windowTitle(), Title + QStringLiteral("other.zdv[*]"));
}

void TestFileSizes::saveAsOntoTheLongerFileItselfAsks()
{
    const QString file = path("long.zdv");
    writeSized(QStringLiteral("long.zdv"), 191481);
    const QByteArray fileBefore = fileBytes(file);
    auto window = shownWindow();
    {
        DialogAnswerer open;
        open.button(1);
        QVERIFY(window->openAdventureFile(file));
    }
    DialogAnswerer answers;
    // The file dialog's own question about replacing the file, then ours.
    answers.chooseFile(file)
        .then([](QWidget *w) { qobject_cast<QMessageBox *>(w)->button(QMessageBox::Yes)->click(); })
        .button(2);
    // Yes to the file dialog's question does not settle the second one: its second button cancels,
    // the call returns false and the file keeps its 191,481 bytes.
    QVERIFY(!window->SaveAs1Click());
    QVERIFY(answers.allAnswered());
    QCOMPARE(answers.seen.constLast(), QStringLiteral("Question|Saving writes 191,480 bytes: the 1 byte after the "
                                                      "record in %1 will be lost.")
                                           .arg(file));
    QVERIFY2(fileBytes(file) == fileBefore, "the file was written");
}

// Makes main() with an application object. The moc output is included after it because the
// Q_OBJECT class is defined in this .cpp and not in a header.
QTEST_MAIN(TestFileSizes)
#include "tst_filesizes.moc"
