// SPDX-License-Identifier: MIT
// ovik-tool as a program among others: standard output that cannot be
// written, inputs that are pipes (bash's <(...)), and git driving it from
// folders whose names need quoting.
#include "adventureops.h"
#include "testadventures.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

// Runs ovik-tool as a child process under the conditions a shell or git gives it, and checks exit
// status, both output streams and the files left behind. Before each case init() fills a fresh
// folder with three small adventures and a JSON export, which the cases pass as arguments, feed
// through bash pipes or commit to a git repository. The processes go through runProgram(),
// directly or by way of bash(). Expected files are built in memory with the test helpers and
// compared byte for byte with what the tool wrote.
class TestToolStreams : public QObject {
    Q_OBJECT
private slots:
    void init();
    void fullStandardOutputIsAnError_data();
    void fullStandardOutputIsAnError();
    void pipesAreInputs_data();
    void pipesAreInputs();
    void aPipeWithNoWriterEndsAtOnce();
    void gitDiffsAndMergesFromFoldersThatNeedQuoting();
    void gitDiffNamesTheChangedGridRow();
    void helpNamesTheCommandNotThePath();

private:
    QString path(const QString &name) const { return m_dir->filePath(name); }
    // Held by pointer so that init() can put a new folder in its place; the old one is deleted
    // with all it holds. Cases may therefore take a file's absence as proof that the tool did not
    // write it.
    std::unique_ptr<QTemporaryDir> m_dir;
};

namespace {

QString toolBinary() { return QCoreApplication::applicationDirPath() + QStringLiteral("/../src/tool/ovik-tool"); }

// Returns the result instead of using QVERIFY here, so that the caller's own QVERIFY ends the
// case. A short write counts as a failure.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The marker keeps a missing file from passing as an empty one, and it equals no adventure record.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

struct Ran {
    int status = -1;
    QByteArray out;
    QByteArray err;
};

// Status stays -1, with both streams empty, when the program cannot start, crashes or runs for
// more than 60 s. Callers can so treat any status of 0 or more as a real exit code. When
// standardOutput names a file, the output goes there and out is empty.
Ran runProgram(const QString &program, const QStringList &arguments, const QString &folder = QString(),
               const QString &standardOutput = QString(),
               const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    if (!folder.isEmpty())
        process.setWorkingDirectory(folder);
    // Must be set before start(). The child then has the file itself as its standard output, not a
    // pipe to this test, so it meets the write errors of that file directly.
    if (!standardOutput.isEmpty())
        process.setStandardOutputFile(standardOutput);
    process.start(program, arguments);
    Ran ran;
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return ran;
    ran.status = process.exitCode();
    ran.out = process.readAllStandardOutput();
    ran.err = process.readAllStandardError();
    return ran;
}

// Runs a bash command line with the tool as $0 and the arguments as $1...
Ran bash(const QString &script, const QStringList &arguments, const QString &folder = QString(),
         const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment())
{
    // bash is named because <(...) is not part of plain sh. Paths travel as arguments and not
    // inside the script text, so a script only has to write "$1" in quotes, whatever the path
    // contains.
    return runProgram(QStringLiteral("bash"), QStringList{"-c", script, toolBinary()} + arguments, folder, QString(),
                      environment);
}

// git with nothing of the user's: its own HOME, no system config, a fixed
// author, no pager.
QProcessEnvironment gitEnvironment(const QString &home)
{
    // Starts from the real environment so that PATH still finds git and the shell; only what would
    // let the user's settings in is replaced.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", home);
    environment.insert("GIT_CONFIG_NOSYSTEM", "1");
    // git refuses to commit when it can find no identity, and with an empty HOME there is none to
    // find.
    environment.insert("GIT_AUTHOR_NAME", "Tester");
    environment.insert("GIT_AUTHOR_EMAIL", "tester@example.org");
    environment.insert("GIT_COMMITTER_NAME", "Tester");
    environment.insert("GIT_COMMITTER_EMAIL", "tester@example.org");
    environment.insert("GIT_PAGER", "cat");
    return environment;
}

// The files every case works on: A (two valid levels), B (A with another
// title), C (A with another author), and A as JSON.
struct Fixture {
    QString a, b, c, json;
};

} // namespace

void TestToolStreams::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    auto adventure = validAdventure(2);
    QVERIFY(writeFile(path("a.zdv"), recordBytes(*adventure)));
    // The same object is changed after A was written, so B differs from A in the title alone.
    setShortStringBytes(adventure->Title, "Other title");
    QVERIFY(writeFile(path("b.zdv"), recordBytes(*adventure)));
    // Built anew, since the object now has B's title; C must still have A's, or the merges would
    // not have one change on each side.
    adventure = validAdventure(2);
    setShortStringBytes(adventure->Author, "Somebody");
    QVERIFY(writeFile(path("c.zdv"), recordBytes(*adventure)));
    // The JSON comes from the tool itself, so a broken export fails each case here, before its own
    // checks.
    QCOMPARE(runProgram(toolBinary(), {"export", path("a.zdv"), "-o", path("a.json")}).status, 0);
}

// Qt Test calls this once, before init() has made the folder for the first row, so no real path
// can be given yet. The capital words stand for files, and the case swaps them for paths.
void TestToolStreams::fullStandardOutputIsAnError_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    // The parameter types turn the braced words into a QStringList and keep the status an int, as
    // the columns demand.
    const auto row = [](const char *name, const QStringList &arguments, int status) {
        QTest::newRow(name) << arguments << status;
    };
    // Every command that prints: exit 2, whatever it would end with otherwise.
    row("help", {"--help"}, 2);
    row("command help", {"new", "--help"}, 2);
    row("check", {"check", "A"}, 2);
    row("info", {"info", "A"}, 2);
    row("info --level", {"info", "A", "--level", "2"}, 2);
    row("info --all", {"info", "A", "--all"}, 2);
    row("export", {"export", "A"}, 2);
    row("export -o -", {"export", "A", "-o", "-"}, 2);
    row("export --level -o -", {"export", "A", "--level", "1", "-o", "-"}, 2);
    row("render -o -", {"render", "A", "--level", "1", "-o", "-"}, 2);
    row("render --sheet -o -", {"render", "A", "--sheet", "-o", "-"}, 2);
    row("thumbnail to -", {"thumbnail", "A", "-", "64"}, 2);
    // With a working output this diff ends with 1, for differing files; the failed write must win
    // over that.
    row("diff", {"diff", "A", "B"}, 2);
    row("diff --json", {"diff", "A", "B", "--json"}, 2);
    row("diff --cells", {"diff", "A", "B", "--cells"}, 2);
    // A is the common base, and B and OTHER each give it a different title, so there is a conflict
    // to report.
    row("merge with a conflict", {"merge", "A", "B", "OTHER", "-o", "OUT"}, 2);
    // Commands that print nothing are not disturbed.
    row("new", {"new", "-o", "OUT"}, 0);
    row("import", {"import", "JSON", "-o", "OUT"}, 0);
    row("diff of equal files", {"diff", "A", "A"}, 0);
    row("clean merge", {"merge", "A", "B", "C", "-o", "OUT"}, 0);
}

void TestToolStreams::fullStandardOutputIsAnError()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    // On Linux each write to /dev/full fails for lack of space, which gives a full disk without
    // filling one. Other systems may not have the device.
    if (!QFile::exists(QStringLiteral("/dev/full")))
        QSKIP("no /dev/full here");
    // A side that changed the title otherwise: a conflict to print.
    auto other = validAdventure(2);
    setShortStringBytes(other->Title, "Third title");
    QVERIFY(writeFile(path("other.zdv"), recordBytes(*other)));
    // The anchors make only whole arguments match. Without them a later pattern could hit a
    // capital letter in a path already put in, since temporary folders have random letters in
    // their names.
    arguments.replaceInStrings(QRegularExpression("^A$"), path("a.zdv"));
    arguments.replaceInStrings(QRegularExpression("^B$"), path("b.zdv"));
    arguments.replaceInStrings(QRegularExpression("^C$"), path("c.zdv"));
    arguments.replaceInStrings(QRegularExpression("^OTHER$"), path("other.zdv"));
    arguments.replaceInStrings(QRegularExpression("^JSON$"), path("a.json"));
    arguments.replaceInStrings(QRegularExpression("^OUT$"), path("out.zdv"));
    const Ran ran = runProgram(toolBinary(), arguments, m_dir->path(), QStringLiteral("/dev/full"));
    QCOMPARE(ran.status, status);
    // For the commands that print nothing, the error stream must be empty as well: an output they
    // never use is no reason to complain.
    QCOMPARE(ran.err, status == 2 ? QByteArray("ovik-tool: cannot write to standard output: No space left on device\n")
                                  : QByteArray());
}

void TestToolStreams::pipesAreInputs_data()
{
    // The scripts are raw strings, so their quotes reach bash unchanged.
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out"); // a pattern for the whole output
    // What out.zdv holds after: A, BC (B's title, C's author), S (A with
    // level 1 previewing 3 elements), or nothing.
    QTest::addColumn<QString>("written");
    // $1 A, $2 B, $3 C, $4 A as JSON, $5 out.zdv
    QTest::newRow("info") << R"("$0" info <(cat "$1"))" << 0 << "Title: Test adventure\n.*Number of levels: 2\n.*"
                          << "";
    QTest::newRow("info --all, as git's textconv") << R"("$0" info --all <(cat "$2"))" << 0
                                                    << "Title: Other title  \\[.*" << "";
    QTest::newRow("diff, first side") << R"("$0" diff <(cat "$1") "$2")" << 1
                                      << "header: title \"Test adventure\" -> \"Other title\"\n" << "";
    QTest::newRow("diff, both sides") << R"("$0" diff <(cat "$1") <(cat "$3"))" << 1
                                      << "header: author \"Tester\" -> \"Somebody\"\n" << "";
    // bash hands the tool a /dev/fd name whose number can vary, hence the pattern.
    QTest::newRow("check") << R"("$0" check <(cat "$1"))" << 0 << "/dev/fd/[0-9]+: OK\n" << "";
    QTest::newRow("merge") << R"("$0" merge <(cat "$1") <(cat "$2") <(cat "$3") -o "$5")" << 0 << "" << "BC";
    QTest::newRow("import") << R"("$0" import <(cat "$4") -o "$5")" << 0 << "" << "A";
    // The status of a bash pipeline is that of its last command, here the import; the comparison
    // of out.zdv with A also covers the export.
    QTest::newRow("export, then import from standard input's pipe")
        << R"("$0" export <(cat "$1") -o - | "$0" import /dev/stdin -o "$5")" << 0 << "" << "A";
    QTest::newRow("stats") << R"("$0" stats --csv <(cat "$1"))" << 0 << "Level,Title,.*\n1,.*\n2,.*\n" << "";
    // Putting Clear in place of Clear changes no byte, so the result must equal A although cells
    // are counted as replaced.
    QTest::newRow("replace") << R"("$0" replace <(cat "$1") --find Clear --with Clear -o "$5")" << 0
                             << "Replaced [0-9]+ cells in [0-9]+ levels.\n" << "A";
    QTest::newRow("set") << R"("$0" set <(cat "$1") --levels 1 --next-elements 3 -o "$5")" << 0
                         << "Changed 1 level.\n" << "S";
    // The pipe carries two records, 382,960 bytes. Only the first 191,480 are taken, and as they
    // are A, the diff finds nothing and ends with 0.
    QTest::newRow("a record and more: one record is read") << R"("$0" diff <(cat "$1" "$2") "$1")" << 0 << "" << "";
    // Never more than what the record needs, and a short one is refused.
    QTest::newRow("short") << R"("$0" info <(head -c 191479 "$1"))" << 2 << "" << "";
    // The command true prints nothing, so this pipe ends after 0 bytes.
    QTest::newRow("empty") << R"("$0" diff <(true) "$1")" << 2 << "" << "";
}

void TestToolStreams::pipesAreInputs()
{
    QFETCH(QString, script);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, written);
    // The order here fixes what $1 to $5 mean in the scripts of the data rows.
    const Ran ran = bash(script, {path("a.zdv"), path("b.zdv"), path("c.zdv"), path("a.json"), path("out.zdv")});
    QCOMPARE(ran.status, status);
    const QString printed = QString::fromUtf8(ran.out);
    // The pattern has to cover the whole output, so an empty one demands that nothing was printed.
    // The dot also matches line breaks, which lets .* run over several lines.
    QVERIFY2(QRegularExpression(QRegularExpression::anchoredPattern(out), QRegularExpression::DotMatchesEverythingOption).match(printed).hasMatch(),
             qPrintable(printed.left(300)));
    // In the pattern, \1 demands the same pipe name a second time. The two sizes belong to the
    // short row, one byte under a record, and to the empty one.
    if (status == 2) {
        // The pipe is named, with what it held.
        QVERIFY2(QRegularExpression("^(/dev/fd/[0-9]+): Read beyond end of file: \\1 is (191,479|0) bytes; an "
                                    "adventure is 191,480\n$")
                     .match(ran.err)
                     .hasMatch(),
                 ran.err.constData());
    } else {
        QCOMPARE(ran.err, QByteArray());
    }
    // The expected adventure is built from the helpers and not from the input files, with the same
    // edits the row asked the tool for.
    auto expected = validAdventure(2);
    if (written == "BC") {
        setShortStringBytes(expected->Title, "Other title");
        setShortStringBytes(expected->Author, "Somebody");
    } else if (written == "S") {
        levelAt(*expected, 1).NextElements = 3;
    }
    // Works in both directions: a row that names no result must leave no out.zdv, and a refused
    // input must not leave a partial one.
    QCOMPARE(QFile::exists(path("out.zdv")), !written.isEmpty());
    if (!written.isEmpty())
        QVERIFY(readFile(path("out.zdv")) == recordBytes(*expected));
}

void TestToolStreams::aPipeWithNoWriterEndsAtOnce()
{
    // A named pipe nobody writes to holds nothing: it ends at once, as an
    // empty file would, instead of waiting for ever.
    const QString pipe = path("pipe.zdv");
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    QElapsedTimer clock;
    // One clock covers both runs that read the pipe. runProgram() alone would let each of them
    // wait for 60 s before giving up.
    clock.start();
    const Ran info = runProgram(toolBinary(), {"info", pipe});
    QCOMPARE(info.status, 2);
    QCOMPARE(info.err, QFile::encodeName(pipe) + ": Read beyond end of file: " + QFile::encodeName(pipe)
                           + " is 0 bytes; an adventure is 191,480\n");
    // The JSON reader has to end on an empty pipe too, and leave no output file.
    const Ran import = runProgram(toolBinary(), {"import", pipe, "-o", path("out.zdv")});
    QCOMPARE(import.status, 2);
    QVERIFY(!QFile::exists(path("out.zdv")));
    QVERIFY2(clock.elapsed() < 20000, "ended at once");
    // A pipe stays refused as an output.
    const Ran written = runProgram(toolBinary(), {"new", "-o", pipe});
    QCOMPARE(written.status, 2);
    QCOMPARE(written.err, QFile::encodeName(pipe) + ": Not an ordinary file (a named pipe)\n");
}

void TestToolStreams::gitDiffsAndMergesFromFoldersThatNeedQuoting()
{
    // A git that cannot be started gives -1, so this skips the case where there is none.
    if (runProgram(QStringLiteral("git"), {"--version"}).status != 0)
        QSKIP("git is not installed");
    // The tool installed under a folder with a space, both quotes and
    // letters that are not ASCII; the repository in another such folder.
    const QString root = path(QStringLiteral("it's a \"folder\" \u00e9t\u00e9 $HOME"));
    const QString bin = root + QStringLiteral("/bin dir");
    const QString repo = root + QStringLiteral("/my 'repo'");
    QVERIFY(QDir().mkpath(bin));
    QVERIFY(QDir().mkpath(repo));
    const QString tool = bin + QStringLiteral("/ovik-tool");
    // This copy does the setup and the diffs below, so the path it is started by has the space and
    // both kinds of quotes in it.
    QVERIFY(QFile::copy(toolBinary(), tool));
    QVERIFY(QFile::setPermissions(tool, QFile::permissions(tool) | QFileDevice::ExeOwner));

    const QProcessEnvironment environment = gitEnvironment(m_dir->path());
    const auto git = [&](const QStringList &arguments) {
        return runProgram(QStringLiteral("git"), arguments, repo, QString(), environment);
    };
    // The branch is named here because the merge below asks for main, while git's default name
    // depends on its configuration.
    QCOMPARE(git({"init", "-q", "-b", "main"}).status, 0);
    // Has to come before the first add, which also takes the .gitattributes file that the setup
    // leaves in the repository.
    const Ran setup = runProgram(tool, {"git-setup"}, repo, QString(), environment);
    QVERIFY2(setup.status == 0, setup.err.constData());

    const QString file = repo + QStringLiteral("/a.zdv");
    QVERIFY(QFile::copy(path("a.zdv"), file));
    QCOMPARE(git({"add", "a.zdv", ".gitattributes"}).status, 0);
    QCOMPARE(git({"commit", "-q", "-m", "first"}).status, 0);
    // QFile::copy does not overwrite, so the old file must go first.
    QVERIFY(QFile::remove(file));
    QVERIFY(QFile::copy(path("b.zdv"), file));

    // git diff runs the textconv through sh.
    const Ran diff = git({"diff", "--no-color", "a.zdv"});
    // git diff ends with 0 even when files differ, so another status means that something failed,
    // such as the conversion to text.
    QVERIFY2(diff.status == 0, diff.err.constData());
    QVERIFY2(diff.out.contains("\n-Title: Test adventure  [") && diff.out.contains("\n+Title: Other title  ["),
             (diff.out + diff.err).constData());
    // A diff against what git holds, through a pipe.
    const Ran piped = runProgram(QStringLiteral("bash"), {"-c", R"("$0" diff <(git show HEAD:a.zdv) a.zdv)", tool},
                                 repo, QString(), environment);
    QCOMPARE(piped.status, 1);
    QCOMPARE(piped.out, QByteArray("header: title \"Test adventure\" -> \"Other title\"\n"));

    // git merge runs the merge driver through sh: the title from one
    // branch, the author from the other, no conflict.
    QCOMPARE(git({"commit", "-q", "-am", "title"}).status, 0);
    // The side branch starts at the first commit, which holds A. Both branches then have a commit
    // of their own on top of it, so git cannot fast-forward and has to merge the contents of
    // a.zdv.
    QCOMPARE(git({"checkout", "-q", "-b", "side", "HEAD~1"}).status, 0);
    QVERIFY(QFile::remove(file));
    QVERIFY(QFile::copy(path("c.zdv"), file));
    QCOMPARE(git({"commit", "-q", "-am", "author"}).status, 0);
    // Without --no-edit git could open an editor for the merge message and wait there.
    const Ran merged = git({"merge", "-q", "--no-edit", "main"});
    QVERIFY2(merged.status == 0, (merged.out + merged.err).constData());
    auto expected = validAdventure(2);
    setShortStringBytes(expected->Title, "Other title");
    setShortStringBytes(expected->Author, "Somebody");
    // Compares the whole record, so a merge that took just one branch's file would fail.
    QVERIFY(readFile(file) == recordBytes(*expected));
}

void TestToolStreams::gitDiffNamesTheChangedGridRow()
{
    if (runProgram(QStringLiteral("git"), {"--version"}).status != 0)
        QSKIP("git is not installed");
    // Level 1's grid is 30 rows alike; one cell of row 12 changes. The
    // lines git takes out and puts in name row 12, in the grid and in the
    // variants, and nothing else changes.
    const QString repo = path("repo");
    QVERIFY(QDir().mkpath(repo));
    const QProcessEnvironment environment = gitEnvironment(m_dir->path());
    const auto git = [&](const QStringList &arguments) {
        return runProgram(QStringLiteral("git"), arguments, repo, QString(), environment);
    };
    QCOMPARE(git({"init", "-q", "-b", "main"}).status, 0);
    QVERIFY(runProgram(toolBinary(), {"git-setup"}, repo, QString(), environment).status == 0);
    auto adventure = validAdventure(2);
    // A reference into the adventure, used again after the first commit; it stays valid because
    // the adventure is not replaced in between.
    TLevel &level = levelAt(*adventure, 1);
    for (int col = 1; col <= GridColumns; ++col)
        for (int row = 1; row <= GridRows; ++row)
            cellAt(level, col, row) = TCell{4, 0}; // Clear
    const QString file = repo + QStringLiteral("/a.zdv");
    QVERIFY(writeFile(file, recordBytes(*adventure)));
    QCOMPARE(git({"add", "a.zdv", ".gitattributes"}).status, 0);
    QCOMPARE(git({"commit", "-q", "-m", "first"}).status, 0);
    cellAt(level, 7, 12) = TCell{2, 0x0b}; // Breakable, variant 11
    QVERIFY(writeFile(file, recordBytes(*adventure)));
    // No context lines are asked for, so the output has the changed lines and git's own headers,
    // and the loop below drops the --- and +++ ones.
    const Ran diff = git({"diff", "--no-color", "-U0", "a.zdv"});
    QVERIFY2(diff.status == 0, diff.err.constData());
    QStringList changed;
    for (const QByteArray &line : diff.out.split('\n'))
        if ((line.startsWith('-') || line.startsWith('+')) && !line.startsWith("---") && !line.startsWith("+++"))
            changed << QString::fromLatin1(line);
    // The grid has one character a cell, 30 to a row; the variants have two hex digits a cell, 60
    // to a row.
    const QString dots(30, '.'), zeros(60, '0');
    // Column 7 has six cells before it: 6 dots, b and 23 dots make 30. In the variants, 12 zeros
    // come first, then 0b for 11, then 46 zeros, which makes 60.
    QCOMPARE(changed, (QStringList{"-    row 12: " + dots, "+    row 12: ......b" + dots.left(23),
                                   "-    row 12: " + zeros, "+    row 12: 0000000000000b" + zeros.left(46)}));
}

void TestToolStreams::helpNamesTheCommandNotThePath()
{
    // Started by its full path, as a build tree or a script starts it.
    const Ran help = runProgram(toolBinary(), {"stats", "--help"});
    QCOMPARE(help.status, 0);
    // Only the first line is compared, so options can be added to the help without touching this
    // test.
    QCOMPARE(help.out.left(help.out.indexOf('\n')), QByteArray("Usage: ovik-tool stats [options] FILE"));
    const Ran wrong = runProgram(toolBinary(), {"stats"});
    // A missing FILE ends with 2, the reason comes first on the error stream, and the usage line
    // after it again has the bare command name.
    QCOMPARE(wrong.status, 2);
    QVERIFY2(wrong.err.startsWith("Wrong number of arguments.\n\nUsage: ovik-tool stats [options] FILE\n"),
             wrong.err.constData());
}

// Each test program has its own main() from this macro, so the two test sources must be built as
// separate programs.
QTEST_MAIN(TestToolStreams)
#include "tst_toolstreams.moc"
