// SPDX-License-Identifier: MIT
// ovik-tool run through real processes: the result, ovik.log on standard
// output, the error line, the time limit, nothing written on failure, and
// the example extensions on the sample adventure.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

namespace {

// The path is taken from the test program's own folder, so the tests work in the build tree
// whatever the current directory is. The application object must exist before the first call.
QString toolBinary() { return QCoreApplication::applicationDirPath() + QStringLiteral("/../src/tool/ovik-tool"); }

struct Outcome {
    int status = -1;
    QString out;
    QString err;
};

// Blocks until the tool ends, for at most 60 s. A crash becomes -1, which no exit code equals, so
// it fails each check of the status. Relative names in the arguments resolve against dir.
Outcome tool(const QStringList &arguments, const QString &dir)
{
    QProcess process;
    process.setWorkingDirectory(dir);
    process.start(toolBinary(), arguments);
    process.waitForFinished(60000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
}

// A file that cannot be opened gives an empty array, the same as an empty file.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// QVERIFY returns only from this helper: the failure is recorded, but the calling case goes on.
// The file is closed on return, so its bytes are in place before the tool starts.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Tells a file written again in place, which keeps its inode, from one replaced by another file
// under the same name. Gives 0 when stat fails.
ino_t inode(const QString &path)
{
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_ino : 0;
}

// Code and variant of a cell of a written adventure.
QPair<int, int> cell(const QByteArray &record, int level, int column, int row)
{
    // Level, column and row count from 1; the grid lies column by column, two bytes a cell. Cell
    // (5,1) of level 1 is at 116 + 56 + 4 * 30 * 2 = 412, and the same cell of level 2 is 1892
    // further on, at 2304.
    const int at = 116 + (level - 1) * 1892 + 56 + ((column - 1) * 30 + (row - 1)) * 2;
    return {quint8(record[at]), quint8(record[at + 1])};
}

} // namespace

class TestToolRun : public QObject {
    Q_OBJECT
private slots:
    void init();
    void writesTheResultAndLogs();
    void inPlaceOnlyWhenChanged();
    void errorNamesTheLineAndWritesNothing_data();
    void errorNamesTheLineAndWritesNothing();
    void stopsAtTheTimeout();
    void examplesOnTheSample();

private:
    // One folder serves all the cases, so files from an earlier case stay in it; init() makes only
    // the sample anew.
    QTemporaryDir m_dir;
    QString m_sample;
};

// Qt Test calls this before each case and each data row, so no case starts from a sample that
// another has edited.
void TestToolRun::init()
{
    QVERIFY(m_dir.isValid());
    m_sample = m_dir.filePath("sample.zdv");
    QFile::remove(m_sample);
    QCOMPARE(tool({"new", "--sample", "-o", m_sample}, m_dir.path()).status, 0);
}

void TestToolRun::writesTheResultAndLogs()
{
    writeFile(m_dir.filePath("edit.js"), "var l = ovik.adventure.level(2);\nl.setCell(3, 3, 'Genie');\n"
                                         "l.startSpeed = 7;\novik.log('done', l.number);\n");
    QFile::remove(m_dir.filePath("out.zdv"));
    const Outcome run = tool({"run", "edit.js", "sample.zdv", "-o", "out.zdv"}, m_dir.path());
    // Compared ahead of the status, so that a failing run shows its message and not just a number.
    QCOMPARE(run.err, QString());
    QCOMPARE(run.status, 0);
    QCOMPARE(run.out, QString("done 2\n"));
    const Outcome diff = tool({"diff", "sample.zdv", "out.zdv"}, m_dir.path());
    QCOMPARE(diff.status, 1);
    // The whole output is compared, so any third difference fails too. The speed comes first
    // although the script sets the cell first.
    QCOMPARE(diff.out, QString("level 2: start speed 6 -> 7\nlevel 2: cell (3,3) Clear -> Genie\n"));
}

void TestToolRun::inPlaceOnlyWhenChanged()
{
    writeFile(m_dir.filePath("read.js"), "ovik.log(ovik.adventure.level(1).cell(15, 2).item);\n");
    writeFile(m_dir.filePath("write.js"), "ovik.adventure.title = 'Renamed';\n");
    const QByteArray before = fileBytes(m_sample);
    const ino_t first = inode(m_sample);
    Outcome run = tool({"run", "read.js", "sample.zdv"}, m_dir.path());
    QCOMPARE(run.status, 0);
    QCOMPARE(run.out, QString("P1 source\n"));
    QCOMPARE(inode(m_sample), first); // not written again
    run = tool({"run", "write.js", "sample.zdv"}, m_dir.path());
    QCOMPARE(run.status, 0);
    QVERIFY(inode(m_sample) != first); // replaced through the safe writer
    const QByteArray after = fileBytes(m_sample);
    QCOMPARE(after.size(), 191480);
    // The title is a length byte and its letters: 7 and "Renamed" make 8 bytes. The escape ends
    // after 07 only because R is no hex digit; a title starting with A to F would need the literal
    // split.
    QCOMPARE(after.left(8), QByteArray("\x07Renamed"));
    // Bytes 8 to 30 are not compared; from 31 on, nothing may differ from the file before the run.
    QCOMPARE(after.mid(31), before.mid(31));
}

void TestToolRun::errorNamesTheLineAndWritesNothing_data()
{
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<QString>("error");
    QTest::newRow("refused item") << QByteArray("ovik.adventure.level(1).setCell(2, 2, 'Solid');\n\n"
                                                "ovik.adventure.level(1).setCell(2, 3, 'Lava');\n")
                                  << "bad.js:3: RangeError: there is no item \"Lava\"\n";
    QTest::newRow("levelCount 101") << QByteArray("ovik.adventure.levelCount = 101;\n")
                                    << "bad.js:1: RangeError: levelCount must be a whole number from 1 to 100, not 101\n";
    QTest::newRow("syntax") << QByteArray("var a = 1;\nvar = ;\n") << "bad.js:2: SyntaxError: Expected token `identifier'\n";
    QTest::newRow("in a function") << QByteArray("function f() {\n  return undefinedName;\n}\nf();\n")
                                   << "bad.js:2: ReferenceError: undefinedName is not defined\n";
}

void TestToolRun::errorNamesTheLineAndWritesNothing()
{
    QFETCH(QByteArray, script);
    QFETCH(QString, error);
    writeFile(m_dir.filePath("bad.js"), script);
    const QByteArray before = fileBytes(m_sample);
    QFile::remove(m_dir.filePath("never.zdv"));
    // The same script runs with a separate output and in place, since each could leave a file
    // behind in its own way.
    for (const QStringList &arguments : {QStringList{"run", "bad.js", "sample.zdv", "-o", "never.zdv"},
                                         QStringList{"run", "bad.js", "sample.zdv"}}) {
        const Outcome run = tool(arguments, m_dir.path());
        QCOMPARE(run.status, 2);
        QCOMPARE(run.err, error);
        QCOMPARE(run.out, QString());
        QVERIFY(!QFileInfo::exists(m_dir.filePath("never.zdv")));
        QCOMPARE(fileBytes(m_sample), before);
    }
}

void TestToolRun::stopsAtTheTimeout()
{
    // The title changes before the endless loop, so a stopped run has an edit that must be
    // dropped.
    writeFile(m_dir.filePath("loop.js"), "ovik.adventure.title = 'Looped';\nwhile (true) {}\n");
    const QByteArray before = fileBytes(m_sample);
    QElapsedTimer timer;
    timer.start();
    const Outcome run = tool({"run", "loop.js", "sample.zdv", "--timeout", "1"}, m_dir.path());
    // The limit is 1 s; the other 4 s are room for starting and ending the process on a slow
    // machine.
    QVERIFY2(timer.elapsed() < 5000, qPrintable(QString::number(timer.elapsed())));
    QCOMPARE(run.status, 2);
    QCOMPARE(run.err, QString("loop.js: stopped: the run took longer than its limit of 1 s\n"));
    QCOMPARE(fileBytes(m_sample), before);
    // Zero is refused as a value; it does not mean a run without limit.
    const Outcome refused = tool({"run", "loop.js", "sample.zdv", "--timeout", "0"}, m_dir.path());
    QCOMPARE(refused.status, 2);
    QVERIFY(refused.err.startsWith("--timeout"));
}

void TestToolRun::examplesOnTheSample()
{
    const QString examples = QStringLiteral(OVIK_SOURCE_DIR "/examples/extensions/");
    const QByteArray sample = fileBytes(m_sample);
    // The sample's level 1: Solid down columns 1 and 30 and along row 30,
    // Breakable along row 26 from column 6 to 25 (variant column % 18 + 1),
    // the P1 source at (15,2), every other cell Clear.
    QCOMPARE(cell(sample, 1, 5, 1), qMakePair(4, 0));

    Outcome run = tool({"run", examples + "frame.js", "sample.zdv", "-o", "frame.zdv"}, m_dir.path());
    QCOMPARE(run.status, 0);
    QCOMPARE(run.out, QString("Framed level 1.\n"));
    QByteArray out = fileBytes(m_dir.filePath("frame.zdv"));
    for (const auto &[column, row] : {qMakePair(1, 1), qMakePair(5, 1), qMakePair(15, 1), qMakePair(30, 1),
                                      qMakePair(30, 30), qMakePair(1, 17)})
        QCOMPARE(cell(out, 1, column, row).first, 3);
    QCOMPARE(cell(out, 1, 5, 5), qMakePair(4, 0));
    QCOMPARE(cell(out, 1, 15, 2), qMakePair(19, 0));
    QCOMPARE(cell(out, 2, 5, 1), cell(sample, 2, 5, 1)); // only the level on show

    run = tool({"run", examples + "mirror.js", "sample.zdv", "-o", "mirror.zdv"}, m_dir.path());
    QCOMPARE(run.status, 0);
    // The ten are columns 6 to 15 of row 26, each with another variant than its mirror cell.
    QCOMPARE(run.out, QString("Mirrored 10 cells.\n"));
    out = fileBytes(m_dir.filePath("mirror.zdv"));
    // Column c goes to 31 - c. Before the run (16,26) had variant 17 and (25,26) had 8, so 16 and
    // 7 can only come from the left half.
    QCOMPARE(cell(out, 1, 16, 26), qMakePair(2, 16)); // from (15,26)
    QCOMPARE(cell(out, 1, 25, 26), qMakePair(2, 7));  // from (6,26)
    QCOMPARE(cell(out, 1, 15, 26), qMakePair(2, 16));
    QCOMPARE(cell(out, 1, 16, 2), qMakePair(4, 0));   // the P1 source is not copied

    run = tool({"run", examples + "scatter.js", "sample.zdv", "-o", "scatter.zdv"}, m_dir.path());
    QCOMPARE(run.status, 0);
    QCOMPARE(run.out, QString("Scattered 79 Breakable cells.\n"));
    out = fileBytes(m_dir.filePath("scatter.zdv"));
    // Worked out apart from the script, with the same generator and seed.
    QCOMPARE(cell(out, 1, 2, 20), qMakePair(2, 17));
    // These cells depend on the script's generator, its seed and the order of its draws; a change
    // to any of them means working the values out again.
    QCOMPARE(cell(out, 1, 2, 24), qMakePair(2, 5));
    QCOMPARE(cell(out, 1, 3, 3), qMakePair(2, 6));
    QCOMPARE(cell(out, 1, 4, 1), qMakePair(2, 1));
    QCOMPARE(cell(out, 1, 2, 21), qMakePair(4, 0));
    int breakable = 0;
    for (int column = 1; column <= 30; ++column)
        for (int row = 1; row <= 30; ++row)
            breakable += cell(out, 1, column, row).first == 2;
    // Row 26 already had 20, in columns 6 to 25. The sum holds only if no scattered cell fell on
    // one of those.
    QCOMPARE(breakable, 20 + 79);
}

// Supplies main() and the application object that toolBinary() relies on. The moc output is
// included below because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestToolRun)
#include "tst_toolrun.moc"
