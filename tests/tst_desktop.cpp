// SPDX-License-Identifier: MIT
// At home on a desktop: the command line, Open Recent, the user's adventures
// folder, the thumbnailer, the desktop files, and a quiet ovik-tool.
#include "editorstartup.h"
#include "recoverykeeper.h"
#include "windowfixture.h"

#include "cellcodes.h"
#include "support/windowdriver.h"

#include <QAction>
#include <QDir>
#include <QFontMetrics>
#include <QUndoStack>
#include <sys/stat.h>
#include <QFileDialog>
#include <QImageReader>
#include <QMenu>
#include <QProcess>
#include <QStandardPaths>
#include <QXmlStreamReader>

// Checks the editor's dealings with the desktop in two ways: by driving windows inside the test
// process, and by starting the built programs and reading their exit status and output. Before a
// test function or data row runs, init() gives it an empty folder, which path() names files in.
// Window tests queue replies in a DialogAnswerer before the step that raises a dialog, then
// compare the texts it saw. The stored list of recent files outlasts a window, so tests that look
// at its contents clear it first.
class TestDesktop : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void helpAndVersionNeedNoDisplay();
    void commandLineKeepsTheFileNamesBytes();
    void theFileOnTheCommandLineOpens();
    void aMissingFileOnTheCommandLineIsReportedAsOpenDoes();
    void openRecentKeepsTheLastEight();
    void aRecentFileThatHasGoneIsDropped();
    void usersAdventuresFolderWhenInstalled();
    void thumbnailFitsItsSize_data();
    void thumbnailFitsItsSize();
    void toolSaysNothingButItsOwn_data();
    void toolSaysNothingButItsOwn();
    void desktopFilesAreValid();
    void recentEntriesAreNumberedAndShortened();
    void saveAsBindsWritesAndRefusesAsSaveDoes();
    void theTitleTellsTheFileAndChanges();
    void windowPlace_data();
    void windowPlace();
    void theProgramPlacesItsWindowOnASmallScaledScreen();
    void metainfoIsValid();

private:
    // The argument starts with a slash and is taken from the folder of the test program, so the
    // started programs come from the same build tree whatever the working folder is.
    QString bin(const QString &relative) const { return QCoreApplication::applicationDirPath() + relative; }
    QString path(const QString &name) const { return m_dir->filePath(name); }
    // Owns the folder of the current test. Replacing or destroying it removes the folder and the
    // files in it, so a path from one test must not be kept for another.
    std::unique_ptr<QTemporaryDir> m_dir;
};

namespace {

// What a finished program left behind. The two output channels are kept apart so that a test can
// demand silence on one of them; status is the exit code, or -1 after a crash.
struct Ran {
    int status;
    QString out;
    QString err;
};

// Runs a program to its end and collects what it wrote, waiting at most 30 seconds. The arguments
// go as a list with no shell between, so spaces and special characters in a path need no quoting.
Ran runProgram(const QString &program, const QStringList &arguments, const QProcessEnvironment &environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    process.waitForFinished(30000);
    // A crashed process has no meaningful exit code, so it is given -1, which matches neither of
    // the statuses expected here, 0 and 2.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromLocal8Bit(process.readAllStandardOutput()), QString::fromLocal8Bit(process.readAllStandardError())};
}

// No display, no platform chosen, no runtime folder: a bare terminal.
QProcessEnvironment bareEnvironment()
{
    // Starts from the real environment and takes names away, so that the search paths for programs
    // and libraries still work in the child.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_RUNTIME_DIR"})
        environment.remove(QLatin1String(name));
    return environment;
}

// The files listed, whole, as their status tips tell them.
QStringList recentEntries(TOvikMain &window)
{
    // The signal is sent by hand because the menu is never popped up here. Code that fills the
    // menu on opening thus runs before the actions are read, so each call sees the present list.
    control<QMenu>(window, "OpenRecent1")->aboutToShow();
    QStringList entries;
    // The separator and the clearing action share the menu with the files and are left out. The
    // status tip is read because the visible text is numbered and may be shortened.
    for (QAction *action : control<QMenu>(window, "OpenRecent1")->actions())
        if (!action->isSeparator() && action->objectName() != QLatin1String("ClearRecent1"))
            entries << action->statusTip();
    return entries;
}

} // namespace

// Runs once, before the first test. The switch holds for this process only: a program started with
// runProgram() does not get it, which is why the small-screen test sets XDG folders of its own.
void TestDesktop::initTestCase()
{
    // Settings and the user's folders go to a test place.
    QStandardPaths::setTestModeEnabled(true);
}

// Runs before each test function, and again for each data row, so rows that use the same file name
// do not meet each other's files.
void TestDesktop::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

// A Qt program that builds its GUI application object with no display to reach aborts, which would
// show here as -1. The expected 0 and 2 therefore also prove that the command line is dealt with
// before that point.
void TestDesktop::helpAndVersionNeedNoDisplay()
{
    const QString ovik = bin(QStringLiteral("/../src/app/ovik"));
    const Ran version = runProgram(ovik, {"--version"}, bareEnvironment());
    QCOMPARE(version.status, 0);
    QCOMPARE(version.out, QStringLiteral("OVIK 1.0\n"));
    const Ran help = runProgram(ovik, {"--help"}, bareEnvironment());
    QCOMPARE(help.status, 0);
    QVERIFY2(help.out.contains(QStringLiteral("[FILE]")) && help.out.contains(QStringLiteral("--version")), qPrintable(help.out));
    // Neither file exists, so the refusal has to come from counting the arguments, not from trying
    // to open them.
    const Ran two = runProgram(ovik, {"a.zdv", "b.zdv"}, bareEnvironment());
    QCOMPARE(two.status, 2);
    QVERIFY(two.err.contains(QStringLiteral("one file at a time")));
    const Ran unknown = runProgram(ovik, {"--frobnicate"}, bareEnvironment());
    QCOMPARE(unknown.status, 2);
}

void TestDesktop::commandLineKeepsTheFileNamesBytes()
{
    // The byte E9 followed by a space is not valid UTF-8, so a round trip through QString would
    // lose it. The space also ends the hex escape; a hex digit there would be taken into it.
    const QByteArray name = "/tmp/caf\xE9 au lait.zdv"; // not UTF-8
    const TEditorCommandLine line = readEditorCommandLine({"ovik", name});
    QVERIFY(!line.exitStatus);
    // Compared as bytes, without decoding, since a changed name would point to another file or to
    // none.
    QCOMPARE(line.file, name);
    QVERIFY(readEditorCommandLine({"ovik"}).file.isEmpty());
}

void TestDesktop::theFileOnTheCommandLineOpens()
{
    const QString file = path("given.zdv");
    QVERIFY(writeAdventureFile(file, *validAdventure(3)));
    TEditorStartup session;
    // encodeName() turns the path into the bytes a real command line would carry, which is the
    // form startEditor() takes.
    startEditor(session, QFile::encodeName(file));
    // Retries while events are processed, so the test does not depend on the file being open by
    // the time startEditor() returns.
    QTRY_COMPARE(session.window->adventureFileName(), file);
    QVERIFY(control<QTabWidget>(session.window, "PageControl")->isVisible());
    QCOMPARE(control<TLblEdit>(session.window, "EditNoOfLevels")->text(), QStringLiteral("3"));
}

void TestDesktop::aMissingFileOnTheCommandLineIsReportedAsOpenDoes()
{
    // Must exist before startEditor(), or nothing would be ready to answer the message and the
    // test would wait on it.
    DialogAnswerer answers;
    answers.button(1);
    TEditorStartup session;
    startEditor(session, QFile::encodeName(path("missing.zdv")));
    // Seen texts have the form title|message. Comparing the whole list also proves that no second
    // dialog followed.
    QTRY_COMPARE(answers.seen, QStringList{"OVIK|File not found."});
    QVERIFY(control<QTabWidget>(session.window, "PageControl")->isHidden());
    QVERIFY(session.window->adventureFileName().isEmpty());
}

void TestDesktop::openRecentKeepsTheLastEight()
{
    auto window = shownWindow();
    recentEntries(*window); // a fresh list: clear what an earlier run left
    window->findChild<QAction *>(QStringLiteral("ClearRecent1"))->trigger();
    QCOMPARE(recentEntries(*window), QStringList());
    QStringList files;
    // Nine files are one more than the list holds. Each is prepended, so files runs from newest to
    // oldest: files[0] is recent-9 and files[8] is recent-1.
    for (int i = 1; i <= 9; ++i) {
        files.prepend(path(QStringLiteral("recent-%1.zdv").arg(i)));
        QVERIFY(writeAdventureFile(files.first(), *validAdventure(1)));
        // Opening a file itself marks unsaved work, so the flag is cleared before the next one;
        // otherwise the question about saving could come up with nobody to answer it.
        window->setModified(false);
        QVERIFY(window->openAdventureFile(files.first()));
    }
    // The first eight are recent-9 down to recent-2; recent-1, the oldest, has been pushed out.
    QCOMPARE(recentEntries(*window), files.mid(0, 8));
    // Opened again, a file moves to the top; a save adds its file too.
    window->setModified(false);
    // files[5] is recent-4. After this the list runs 4, 9, 8, 7, 6, 5, 3, 2: the file has moved,
    // not been added a second time.
    QVERIFY(window->openAdventureFile(files[5]));
    QCOMPARE(recentEntries(*window).first(), files[5]);
    // Choosing one opens it, after the question about unsaved work.
    typeText(control<TLblEdit>(window, "EditAuthor"), "Unsaved");
    DialogAnswerer answers;
    answers.button(2);
    // Index 3 is the fourth entry, recent-7. The menu was last refilled by the recentEntries()
    // call above, so its order is the new one.
    control<QMenu>(window, "OpenRecent1")->actions().at(3)->trigger();
    QCOMPARE(answers.seen, QStringList{"Question|You have some unsaved work. Save now?"});
    // The list is read again after the choice, so this holds only if the chosen file was opened
    // and also moved to the top.
    QCOMPARE(window->adventureFileName(), recentEntries(*window).first());
    // The list outlives the window.
    auto later = shownWindow();
    // Still eight: choosing an entry that was already listed neither adds a line nor loses one.
    QCOMPARE(recentEntries(*later).size(), 8);
    later->findChild<QAction *>(QStringLiteral("ClearRecent1"))->trigger();
    QCOMPARE(recentEntries(*later), QStringList());
    QVERIFY(!later->findChild<QAction *>(QStringLiteral("ClearRecent1"))->isEnabled());
}

void TestDesktop::aRecentFileThatHasGoneIsDropped()
{
    auto window = shownWindow();
    recentEntries(*window);
    window->findChild<QAction *>(QStringLiteral("ClearRecent1"))->trigger();
    const QString kept = path("kept.zdv");
    const QString gone = path("gone.zdv");
    // The order matters: gone is opened last, so it is the first entry in the menu and the file
    // still open when it is removed from the disk.
    for (const QString &file : {kept, gone}) {
        QVERIFY(writeAdventureFile(file, *validAdventure(1)));
        window->setModified(false);
        QVERIFY(window->openAdventureFile(file));
    }
    QVERIFY(QFile::remove(gone));
    window->setModified(false);
    DialogAnswerer answers;
    answers.button(1);
    // Refills the menu after the file was removed. The entry must still be there at index 0, since
    // it is dropped when chosen and not when the menu opens.
    recentEntries(*window);
    control<QMenu>(window, "OpenRecent1")->actions().at(0)->trigger();
    QCOMPARE(answers.seen, QStringList{QStringLiteral("Error|The file %1 is no longer there; it was taken off the list.").arg(gone)});
    QCOMPARE(recentEntries(*window), QStringList{kept});
    QCOMPARE(window->adventureFileName(), gone); // what was open stays open
}

void TestDesktop::usersAdventuresFolderWhenInstalled()
{
    // The test program has no Adventures folder beside it, as an installed editor.
    const QString beside = QCoreApplication::applicationDirPath() + QStringLiteral("/Adventures");
    // A folder left beside the test program would change which place is picked and make the rest
    // of the test meaningless, so its absence is checked first.
    QVERIFY(!QFileInfo::exists(beside));
    const QString mine = editorDataFolder() + QStringLiteral("/Adventures");
    // Removed first so that the next call has to create the folder; the second call then shows
    // that an existing one is accepted and gives the same path.
    QDir(mine).removeRecursively();
    QCOMPARE(prepareAdventuresFolder(), mine);
    QVERIFY(QFileInfo(mine).isDir());
    QCOMPARE(prepareAdventuresFolder(), mine);
    // The editor's dialogs open there.
    TEditorStartup session;
    startEditor(session, QByteArray());
    // Declared before the answerer, whose handler holds a reference to it, so the list outlives
    // the handler.
    QStringList folders;
    DialogAnswerer answers;
    // The handler notes where the file dialog opened and then rejects it. Without the reject the
    // modal dialog would stay up and the click below would not return.
    answers.then([&](QWidget *w) {
        folders << qobject_cast<QFileDialog *>(w)->directory().absolutePath();
        qobject_cast<QFileDialog *>(w)->reject();
    });
    click(session.window, "BtnOpen");
    QCOMPARE(folders, QStringList{mine});
    // Beside a program with its own folder nothing changes.
    QVERIFY(QDir().mkpath(beside));
    // The result is kept and the folder removed before the comparison. A failed QCOMPARE leaves
    // the function at once, and a folder left behind would make the check at the top fail on the
    // next run.
    const QString none = prepareAdventuresFolder();
    QDir(beside).removeRecursively();
    QCOMPARE(none, QString());
}

void TestDesktop::thumbnailFitsItsSize_data()
{
    // The sizes run from a tiny icon to one far larger than a usual thumbnail; the picture must be
    // an exact square of the size asked for in each case.
    QTest::addColumn<int>("size");
    QTest::newRow("16") << 16;
    QTest::newRow("128") << 128;
    QTest::newRow("256") << 256;
    QTest::newRow("1000") << 1000;
}

void TestDesktop::thumbnailFitsItsSize()
{
    QFETCH(int, size);
    const QString file = path("thumb.zdv");
    // Solid cells are put into columns 1 to 30 of rows 1 to 10 on level 1, which gives the picture
    // a colour that can be looked for whatever its scale.
    auto adventure = validAdventure(5);
    for (int c = 1; c <= 30; ++c)
        for (int r = 1; r <= 10; ++r)
            cellAt(levelAt(*adventure, 1), c, r).Code = ccSolid;
    QVERIFY(writeAdventureFile(file, *adventure));
    const QString png = path("thumb.png");
    const Ran ran = runProgram(bin(QStringLiteral("/../src/tool/ovik-tool")), {"thumbnail", file, png, QString::number(size)},
                               bareEnvironment());
    QCOMPARE(ran.status, 0);
    QCOMPARE(ran.err, QString());
    QImageReader reader(png);
    QCOMPARE(QString::fromLatin1(reader.format()), QStringLiteral("png"));
    const QImage picture = reader.read();
    QCOMPARE(picture.size(), QSize(size, size));
    // The first level's top rows of Solid bricks show red.
    bool red = false;
    // Looks only at the upper half, where the filled rows lie, and stops at the first hit. At size
    // 16 that is 16 by 8 pixels, and one pixel of exactly pure red is enough.
    for (int x = 0; x < size && !red; ++x)
        for (int y = 0; y < size / 2 && !red; ++y)
            red = picture.pixel(x, y) == qRgb(255, 0, 0);
    QVERIFY(red);
}

void TestDesktop::toolSaysNothingButItsOwn_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("out");
    // FILE and OUT are placeholders. The rows are built before init() makes the folder for the
    // test, so the real paths are not known yet.
    QTest::newRow("check") << QStringList{"check", "FILE"} << "FILE: OK\n";
    QTest::newRow("render") << QStringList{"render", "FILE", "--level", "1", "-o", "OUT"} << "";
    QTest::newRow("thumbnail") << QStringList{"thumbnail", "FILE", "OUT", "64"} << "";
}

void TestDesktop::toolSaysNothingButItsOwn()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, out);
    const QString file = path("quiet.zdv");
    QVERIFY(writeAdventureFile(file, *validAdventure(2)));
    // Replaces the text within the arguments, so a row may put a placeholder in any position.
    arguments.replaceInStrings(QStringLiteral("FILE"), file);
    arguments.replaceInStrings(QStringLiteral("OUT"), path("quiet.png"));
    const Ran ran = runProgram(bin(QStringLiteral("/../src/tool/ovik-tool")), arguments, bareEnvironment());
    QCOMPARE(ran.status, 0);
    // The expected text names the file too: "FILE: OK" becomes the full path of quiet.zdv followed
    // by ": OK". A copy is changed because replace() works in place.
    QCOMPARE(ran.out, QString(out).replace(QStringLiteral("FILE"), file));
    QCOMPARE(ran.err, QString());
}

void TestDesktop::desktopFilesAreValid()
{
    const QString desktop = QFINDTESTDATA("../src/app/desktop/ovik.desktop");
    const QString mime = QFINDTESTDATA("../src/app/desktop/ovik-mime.xml");
    QVERIFY(!desktop.isEmpty() && !mime.isEmpty());
    QFile entry(desktop);
    QVERIFY(entry.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(entry.readAll());
    // The line breaks on both sides pin the entire line, so a longer command or an extra argument
    // would not pass.
    QVERIFY(text.contains(QStringLiteral("\nExec=ovik %f\n")));
    QVERIFY(text.contains(QStringLiteral("\nMimeType=application/x-ovik-adventure;\n")));
    // The MIME type names the .zdv files.
    QFile xml(mime);
    QVERIFY(xml.open(QIODevice::ReadOnly));
    QXmlStreamReader reader(&xml);
    QString type, glob;
    // atEnd() also becomes true on a parse error, so the loop ends on broken XML and hasError()
    // must be asked afterwards. If an element came more than once, the last one would count.
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == QLatin1String("mime-type"))
            type = reader.attributes().value(QLatin1String("type")).toString();
        if (reader.isStartElement() && reader.name() == QLatin1String("glob"))
            glob = reader.attributes().value(QLatin1String("pattern")).toString();
    }
    QVERIFY2(!reader.hasError(), qPrintable(reader.errorString()));
    QCOMPARE(type, QStringLiteral("application/x-ovik-adventure"));
    QCOMPARE(glob, QStringLiteral("*.zdv"));
    // The outside validator is optional and comes last: where it is not installed, the checks
    // above have already run before the test is skipped.
    const QString validator = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    if (validator.isEmpty())
        QSKIP("desktop-file-validate is not installed (scripts/setup.sh --ci installs it)");
    const Ran ran = runProgram(validator, {desktop}, QProcessEnvironment::systemEnvironment());
    QCOMPARE(ran.status, 0);
    // Both channels must be empty, so a warning or hint fails the test even when the exit status
    // is 0.
    QCOMPARE(ran.out + ran.err, QString());
}


void TestDesktop::recentEntriesAreNumberedAndShortened()
{
    auto window = shownWindow();
    recentEntries(*window);
    window->findChild<QAction *>(QStringLiteral("ClearRecent1"))->trigger();
    // Two nested folders with names of 60 letters make a path far too long for a menu, while each
    // name stays within the usual limit for one file name.
    const QString deep = path(QString(60, QLatin1Char('d')) + QLatin1Char('/') + QString(60, QLatin1Char('e')));
    QVERIFY(QDir().mkpath(deep));
    const QString longName = deep + QStringLiteral("/a rather long adventure name & more.zdv");
    const QString shortName = path(QStringLiteral("short.zdv"));
    // The long name is opened first and the short one second, so the short one is entry 1 and the
    // long one entry 2.
    for (const QString &file : {longName, shortName}) {
        QVERIFY(writeAdventureFile(file, *validAdventure(2)));
        QVERIFY(window->openAdventureFile(file));
    }
    control<QMenu>(window, "OpenRecent1")->aboutToShow();
    const QList<QAction *> actions = control<QMenu>(window, "OpenRecent1")->actions();
    QCOMPARE(actions[0]->text(), QStringLiteral("&1 ") + shortName);
    QCOMPARE(actions[0]->statusTip(), shortName);
    // The shortened text must keep three things: the number with its shortcut mark, an ellipsis
    // (U+2026) for what was cut, and the end of the file name, which tells similar files apart.
    QVERIFY2(actions[1]->text().startsWith(QStringLiteral("&2 ")), qPrintable(actions[1]->text()));
    QVERIFY2(actions[1]->text().contains(QChar(0x2026)), qPrintable(actions[1]->text()));
    QVERIFY2(actions[1]->text().endsWith(QStringLiteral("more.zdv")), qPrintable(actions[1]->text()));
    QCOMPARE(actions[1]->statusTip(), longName);
    // As the menu shows it: without the number, "&&" as "&"; about a third
    // of the 1,100 pixels the whole path took.
    const QString shown = actions[1]->text().mid(3).replace(QStringLiteral("&&"), QStringLiteral("&"));
    QVERIFY2(QFontMetrics(control<QMenu>(window, "OpenRecent1")->font()).horizontalAdvance(shown) <= 420, qPrintable(shown));
}

void TestDesktop::saveAsBindsWritesAndRefusesAsSaveDoes()
{
    auto window = shownWindow();
    recentEntries(*window);
    window->findChild<QAction *>(QStringLiteral("ClearRecent1"))->trigger();
    const QString first = path(QStringLiteral("first.zdv"));
    openCrafted(*window, first, *validAdventure(2));
    // The bytes on disk are kept before the edit, to prove later that saving under a new name left
    // the first file alone.
    const QByteArray firstBytes = fileBytes(first);
    typeText(control<TLblEdit>(window, "EditAuthor"), QStringLiteral("Copied"));
    QVERIFY(action(window, "SaveAs1")->isEnabled());

    // Cancelled: nothing written, still bound to the first file.
    {
        // The answerers live in blocks of their own, so that one is gone, with its remaining
        // answers, before the next takes over.
        DialogAnswerer answers;
        answers.cancelFile();
        QVERIFY(!window->SaveAs1Click());
        QCOMPARE(window->adventureFileName(), first);
    }
    // A name that is no file is refused as Save refuses it.
    const QString pipe = path(QStringLiteral("pipe.zdv"));
    // A named pipe exists under its name but is no regular file. Opening one for writing normally
    // blocks until a reader comes, so a save that went ahead could hang.
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0644), 0);
    {
        DialogAnswerer answers;
        answers.chooseFile(pipe).button(1).button(1);
        QVERIFY(!window->SaveAs1Click());
        QVERIFY2(answers.seen.join('\n').contains(QStringLiteral("Not an ordinary file (a named pipe)")),
                 qPrintable(answers.seen.join('\n')));
        QCOMPARE(window->adventureFileName(), first);
    }
    // A new name: written, bound, remembered; the first file is as it was.
    const QString second = path(QStringLiteral("second.zdv"));
    {
        DialogAnswerer answers;
        answers.chooseFile(second);
        QVERIFY(window->SaveAs1Click());
    }
    QCOMPARE(window->adventureFileName(), second);
    QCOMPARE(fileBytes(first), firstBytes);
    // Reads the new file back from the disk into an empty adventure, so the check rests on what
    // was written and not on what the window shows.
    auto saved = zeroAdventure();
    QVERIFY(LoadAdventureFile(second, *saved).ok);
    QCOMPARE(shortStringBytes(saved->Author), QByteArray("Copied"));
    // value(0) gives an empty string for an empty list, so a missing entry fails the comparison
    // instead of reading past the end.
    QCOMPARE(recentEntries(*window).value(0), second);
    QVERIFY(!window->isModified());
    // The outside-change state follows the new file: a later Save asks nothing.
    typeText(control<TLblEdit>(window, "EditAuthor"), QStringLiteral("Again"));
    // No answer is queued: the empty list of seen texts shows that the save went through without a
    // dialog.
    DialogAnswerer none;
    QVERIFY(window->BtnSaveClick());
    QCOMPARE(none.seen, QStringList());
    // A check that fails stops Save as before any dialog, as it stops Save.
    control<TLblEdit>(window, "EditAdventureTitle")->setText(QString());
    DialogAnswerer check;
    // Only one button is queued and no file is chosen, so the error must come before the file
    // dialog is reached.
    check.button(1);
    QVERIFY(!window->SaveAs1Click());
    QCOMPARE(check.seen, QStringList{"Error|Adventure title is missing!"});
}

void TestDesktop::theTitleTellsTheFileAndChanges()
{
    const QString program = QStringLiteral("Zindra Adventure Level Editor - made by the OVIK developers");
    auto window = shownWindow();
    QCOMPARE(window->windowTitle(), program);
    QVERIFY(!window->isWindowModified());
    click(window, "BtnNew");
    // The [*] is Qt's placeholder for the changed mark. windowTitle() returns it as set, so the
    // state of the mark is read through isWindowModified().
    QCOMPARE(window->windowTitle(), program + QStringLiteral(" - new adventure[*]"));
    QVERIFY(!window->isWindowModified());
    typeText(control<TLblEdit>(window, "EditAuthor"), QStringLiteral("Someone"));
    QVERIFY(window->isWindowModified());

    DialogAnswerer answers;
    // Queued for the openAdventureFile() call below, which meets the author name typed just before
    // and has to ask about it.
    answers.button(2); // the unsaved-work question: No
    const QString file = path(QStringLiteral("titled.zdv"));
    QVERIFY(writeAdventureFile(file, *validAdventure(3)));
    QVERIFY(window->openAdventureFile(file));
    QCOMPARE(window->windowTitle(), program + QStringLiteral(" - titled.zdv[*]"));
    // Opening and showing a level mark unsaved work, but change no byte.
    QVERIFY(window->isModified());
    QVERIFY(!window->isWindowModified());
    pickLevel(*window, 2);
    QVERIFY(!window->isWindowModified());
    typeText(control<TLblEdit>(window, "EditLevelTitle"), QStringLiteral("Changed"));
    QVERIFY(window->isWindowModified());
    // Undoing the only edit brings the content back to what the file holds, so the mark must go
    // out, and come back with redo; a flag that was merely set on typing would fail here.
    window->document()->undoStack()->undo();
    QVERIFY(!window->isWindowModified());
    window->document()->undoStack()->redo();
    QVERIFY(window->isWindowModified());
    QVERIFY(window->BtnSaveClick());
    QVERIFY(!window->isWindowModified());
    click(window, "BtnClose");
    QCOMPARE(window->windowTitle(), program);
}

void TestDesktop::windowPlace_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QPoint>("place");
    // Centring is the start of the free area plus half the room left: (1600 - 600) / 2 = 500
    // across and (1000 - 400) / 2 = 300 down.
    QTest::newRow("fits: centred") << QSize(600, 400) << QRect(0, 0, 1600, 1000) << QPoint(500, 300);
    // The free area starts at 30, which is added to half of the rest: 30 + (970 - 400) / 2 = 315.
    QTest::newRow("below a top panel") << QSize(600, 400) << QRect(0, 30, 1600, 970) << QPoint(500, 315);
    QTest::newRow("exactly as tall") << QSize(600, 970) << QRect(0, 30, 1600, 970) << QPoint(500, 30);
    QTest::newRow("one pixel too tall") << QSize(600, 971) << QRect(0, 30, 1600, 970) << QPoint(500, 30);
    // Each direction is judged alone: (800 - 643) / 2 gives 78 across, rounded down, while 594
    // does not fit into 500, so the top edge stays at 0 instead of going to -47.
    QTest::newRow("much too tall") << QSize(643, 594) << QRect(0, 0, 800, 500) << QPoint(78, 0);
    QTest::newRow("too wide and tall") << QSize(900, 700) << QRect(0, 0, 800, 500) << QPoint(0, 0);
    // The left edge of the free area counts too: 1600 + (1280 - 600) / 2 = 1940, so the window
    // stays on its own screen.
    QTest::newRow("second screen") << QSize(600, 400) << QRect(1600, 0, 1280, 1024) << QPoint(1940, 312);
}

void TestDesktop::windowPlace()
{
    QFETCH(QSize, size);
    QFETCH(QRect, available);
    QFETCH(QPoint, place);
    // The leading :: picks the free function; inside the class the plain name would find this test
    // slot.
    QCOMPARE(::windowPlace(size, available), place);
}

void TestDesktop::theProgramPlacesItsWindowOnASmallScaledScreen()
{
    // A 1,600 x 1,000 screen at twice the scale: 800 x 500 to place in.
    const QString screens = path(QStringLiteral("screen.json"));
    QFile config(screens);
    QVERIFY(config.open(QIODevice::WriteOnly));
    config.write(R"({"screens": [{"name": "small", "x": 0, "y": 0, "width": 1600, "height": 1000,
                  "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    // Closing writes out the buffered text, which must be on disk before the program reads its
    // screen from it.
    config.close();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + screens);
    environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("2"));
    // With this set the program is expected to print eight numbers and end by itself; otherwise it
    // would stay open until the wait runs out.
    environment.insert(QStringLiteral("OVIK_STARTUP_PROBE"), QStringLiteral("geometry"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), path(QStringLiteral("data")));
    // No window kept from the user's own runs.
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), path(QStringLiteral("config")));
    const Ran ran = runProgram(bin(QStringLiteral("/../src/app/ovik")), {}, environment);
    QCOMPARE(ran.status, 0);
    // The first four numbers are the window frame as x, y, width and height, and the last four the
    // free area in the same order. toInt() ignores white space, so a line break after the last
    // does no harm.
    const QStringList numbers = ran.out.split(QLatin1Char(' '));
    QCOMPARE(numbers.size(), 8);
    const QRect frame(numbers[0].toInt(), numbers[1].toInt(), numbers[2].toInt(), numbers[3].toInt());
    const QRect available(numbers[4].toInt(), numbers[5].toInt(), numbers[6].toInt(), numbers[7].toInt());
    // Proves that the screen file and the scale took effect. On an unscaled or larger screen the
    // checks below could pass without testing anything.
    QCOMPARE(available, QRect(0, 0, 800, 500));
    // The top left corner, with the title bar and menus, is on the screen.
    QVERIFY2(available.contains(frame.topLeft()), qPrintable(ran.out));
    // Both right edges are the last column inside, here 799 for the free area, so equality still
    // fits. Checked apart from the full test below, it tells a window that is too wide from one
    // that is too tall.
    QVERIFY2(frame.right() <= available.right(), qPrintable(ran.out));
    // Resizable, the whole window fits: the status bar too.
    QVERIFY2(available.contains(frame), qPrintable(ran.out));
}

void TestDesktop::metainfoIsValid()
{
    const QString metainfo = QFINDTESTDATA("../src/app/desktop/org.example.ovik.metainfo.xml");
    QVERIFY(!metainfo.isEmpty());
    QFile file(metainfo);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Read as raw bytes and searched as text, so the parts must appear exactly as written, with
    // the same spacing and quotes.
    const QByteArray text = file.readAll();
    // What the software centre and the package need from it.
    for (const char *part : {"<id>org.example.ovik</id>", "<launchable type=\"desktop-id\">ovik.desktop</launchable>",
                             "<mediatype>application/x-ovik-adventure</mediatype>", "<binary>ovik</binary>",
                             "<binary>ovik-tool</binary>", "<content_rating type=\"oars-1.1\"/>", "<release version=\"1.0\""})
        QVERIFY2(text.contains(part), part);
    const QString validator = QStandardPaths::findExecutable(QStringLiteral("appstreamcli"));
    if (validator.isEmpty())
        QSKIP("appstreamcli is not installed (scripts/setup.sh --package installs it)");
    // The validator is kept off the network, so the result does not depend on a connection or on a
    // remote server.
    const Ran ran = runProgram(validator, {"validate", "--no-net", "--pedantic", metainfo}, QProcessEnvironment::systemEnvironment());
    QVERIFY2(ran.status == 0, qPrintable(ran.out + ran.err));
    // The message is asked for as well as the status, so a run that ends with 0 but did not report
    // success does not count.
    QVERIFY2(ran.out.contains(QStringLiteral("Validation was successful.")), qPrintable(ran.out));
}

// Supplies main() with an application object and runs the slots. The moc file is included below
// because the Q_OBJECT class is declared in a source file, not in a header.
QTEST_MAIN(TestDesktop)
#include "tst_desktop.moc"
