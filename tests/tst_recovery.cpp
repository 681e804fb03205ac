// SPDX-License-Identifier: MIT
// Crash recovery with the editor as a child process: killed with SIGKILL,
// started again, and its work recovered, discarded or kept for later.
#include "adventurefile.h"
#include "editorstartup.h"
#include "recoverykeeper.h"
#include "labeledcontrol.h"
#include "ovikmain.h"
#include "privatefiles.h"
#include "testadventures.h"
#include "support/windowdriver.h"

#include <QCryptographicHash>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <QStatusBar>
#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include "filewriter.h"
#include "dialoganswerer.h"

#include <QLineEdit>
#include <QScopeGuard>

namespace {
// Tests what is left on disk when an editor dies and what the next editor does with it. Most tests
// run a helper program as a child process whose data folder lies in a temporary directory: one
// child edits a file and is killed, a second is told which buttons to press, and the test compares
// its printed lines, the record it wrote and the files that remain. Other tests open a window in
// this process, with a recovery keeper or beside a second editor that holds the same file. The
// steps depend on their order, since a killed child must have ended before the next one looks at
// its locks and copies.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Uses lstat, so a symbolic link reports its own type and not that of its target. If the path does
// not exist the zeroed struct gives mode 0, which fails both the S_ISREG check and the comparisons
// of permissions.
mode_t modeOf(const QString &path)
{
    struct stat info {};
    ::lstat(QFile::encodeName(path).constData(), &info);
    return info.st_mode;
}
} // namespace

// Each test function, and each row of its data, starts from a fresh temporary home made by init,
// so no lock or copy passes from one to the next. The helpers below share that home: whatever one
// child leaves in it is what the next child finds.
class TestRecovery : public QObject {
    Q_OBJECT
private slots:
    void init();
    void killedEditorsWorkComesBack();
    void discardDeletesTheCopy();
    void laterKeepsTheCopyForTheNextStart();
    void everyWayOutOfTheRecoveryOffer_data();
    void everyWayOutOfTheRecoveryOffer();
    void everyWayOutOfASecondOffer_data();
    void everyWayOutOfASecondOffer();
    void cleanExitLeavesNoCopy();
    void eachRunningEditorKeepsItsOwnCopy();
    void aCopyIsWrittenOnlyAfterADelay();
    void workBeforeTheKeeperIsKept();
    void recoveredWorkAsksBeforeOverwritingAnOutsideChange();
    void foldersAndCopiesArePrivate();
    void aLinkPlantedAtTheCopyIsNotFollowed();
    void readingAPrivateFileStopsAtItsLimit_data();
    void readingAPrivateFileStopsAtItsLimit();
    void locksThatAreNotFilesAreIgnored_data();
    void locksThatAreNotFilesAreIgnored();
    void staleLocksAreRemoved();
    void aCopyStrandedByAKillAtTheRenameIsOffered();
    void aDamagedCopyIsListedAndCanBeDiscarded();
    void recoveryThatCannotWriteSaysSo();
    void relativeNamesAreBoundAbsolute();
    void anInterruptedInPlaceSaveIsOffered_data();
    void anInterruptedInPlaceSaveIsOffered();
    void aFileOpenInAnotherEditorIsAskedAbout_data();
    void aFileOpenInAnotherEditorIsAskedAbout();
    void aFileOpenedReadOnlyIsNeverSavedOver_data();
    void aFileOpenedReadOnlyIsNeverSavedOver();

private:
    // The helper program has to lie in the same folder as this test's own executable.
    QString childProgram() const { return QCoreApplication::applicationDirPath() + QStringLiteral("/ovik_recovery_child"); }
    std::unique_ptr<QProcess> start(const QStringList &arguments, const QString &workingFolder = QString());
    // Starts an editor that edits the file and is killed once its copy is written.
    QByteArray editAndKill(const QString &file);
    QStringList copies() const;
    // Starts an editor that answers the questions at start with buttons
    // ("1,3": 1, then 3 for every later one; "close", "esc", "enter" or a
    // small letter close the dialog or press that key), saves if asked to,
    // and ends;
    // answers the file it was bound to; said gets all it printed.
    QString answer(int button, QByteArray *record) { return answer(QString::number(button), record); }
    QString answer(const QString &buttons, QByteArray *record, QString *said = nullptr, bool save = false,
                   const QString &workingFolder = QString());
    // Starts an editor that opens the file and keeps it open until killed;
    // lockPath gets the lock it holds.
    std::unique_ptr<QProcess> holdInAnotherEditor(const QString &file, QString *lockPath);

    // Owns the temporary folder; replacing or destroying it deletes everything the test put there.
    std::unique_ptr<QTemporaryDir> m_home;
    QString m_file;
};

// Qt Test calls this before every test function and every data row. Assigning a new directory
// deletes the previous one with its contents. The argument of validAdventure is the number of
// levels, so work.zdv has 3, which later tells it apart from a file with 2.
void TestRecovery::init()
{
    m_home = std::make_unique<QTemporaryDir>();
    QVERIFY(m_home->isValid());
    m_file = m_home->filePath(QStringLiteral("work.zdv"));
    QVERIFY(SaveAdventureFile(m_file, *validAdventure(3)).ok);
}

// Starts the helper with its user data folder moved into the temporary home, so that it shares
// locks and copies with the other children of this test and leaves the real user's folder alone.
// The caller owns the process; destroying a QProcess that is still running kills it.
std::unique_ptr<QProcess> TestRecovery::start(const QStringList &arguments, const QString &workingFolder)
{
    auto process = std::make_unique<QProcess>();
    if (!workingFolder.isEmpty())
        process->setWorkingDirectory(workingFolder);
    // Built on the system environment, as setProcessEnvironment replaces the whole of it and the
    // child still needs the rest.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), m_home->filePath(QStringLiteral("data")));
    // The offscreen platform lets the child show windows and dialogs without a display.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process->setProcessEnvironment(environment);
    // Standard output is searched for fixed words and line positions, so messages on standard
    // error must not mix with it.
    process->setProcessChannelMode(QProcess::SeparateChannels);
    process->start(childProgram(), arguments);
    process->waitForStarted();
    return process;
}

// Gives back the record the child had in memory, which the child writes to the expected file
// itself. SIGKILL cannot be caught, so no destructor or exit handler of the editor gets to tidy up
// its locks and copy. After a timeout the result is empty, and callers notice that by comparing
// its size with AdventureRecordSize.
QByteArray TestRecovery::editAndKill(const QString &file)
{
    // The time in the name keeps the files of two calls within one test apart.
    const QString expected = m_home->filePath(QStringLiteral("expected-%1").arg(QDateTime::currentMSecsSinceEpoch()));
    auto child = start({QStringLiteral("edit"), file, expected});
    QDeadlineTimer deadline(30000);
    // Waits in slices of 200 ms, so that the deadline is looked at even when the child prints
    // nothing.
    while (!child->readAllStandardOutput().contains("READY") && !deadline.hasExpired())
        child->waitForReadyRead(200);
    if (deadline.hasExpired())
        return QByteArray();
    ::kill(pid_t(child->processId()), SIGKILL);
    // The next editor judges a lock by whether its process still runs, so the killed one has to be
    // gone before this returns.
    child->waitForFinished();
    QFile out(expected);
    return out.open(QIODevice::ReadOnly) ? out.readAll() : QByteArray();
}

// Counts finished copies alone: locks and temporaries in the folder have other endings. A folder
// that does not exist yet gives an empty list.
QStringList TestRecovery::copies() const
{
    return QDir(m_home->filePath(QStringLiteral("data/OVIK/recovery"))).entryList({QStringLiteral("*.recovery")}, QDir::Files);
}

// Runs one editor from start to end with its answers given in advance, then works out the bound
// file from what it printed. The two texts in parentheses stand for a child that hung or printed
// no status line; they match no path, so a comparison with a file name or with an empty string
// fails and shows the reason.
QString TestRecovery::answer(const QString &buttons, QByteArray *record, QString *said, bool save,
                             const QString &workingFolder)
{
    const QString result = m_home->filePath(QStringLiteral("result"));
    // Several tests call this more than once. Without the removal, a child that writes no result
    // would seem to have produced the record of the previous run.
    QFile::remove(result);
    QStringList arguments{QStringLiteral("answer"), buttons, result};
    if (save)
        arguments << QStringLiteral("save");
    auto child = start(arguments, workingFolder);
    if (!child->waitForFinished(30000))
        return QStringLiteral("(did not end)");
    QFile out(result);
    // If no result was written, record keeps the value the caller passed in.
    if (record && out.open(QIODevice::ReadOnly))
        *record = out.readAll();
    const QString printed = QString::fromLocal8Bit(child->readAllStandardOutput());
    if (said)
        *said = printed;
    // The bound file's line: the one before the status bar's.
    const QStringList lines = printed.split(QLatin1Char('\n'));
    // Begins at 1 because the line before is read. For a path followed by a STATUS line the path
    // is returned; if a dialog's line or one ending in SAVED comes there instead, no file was
    // bound and the answer is empty. NOT SAVED has the same ending and is covered too.
    for (int i = 1; i < lines.size(); ++i)
        if (lines[i].startsWith(QLatin1String("STATUS")))
            return lines[i - 1].startsWith(QLatin1String("DIALOG")) || lines[i - 1].endsWith(QLatin1String("SAVED"))
                       ? QString()
                       : lines[i - 1];
    return QStringLiteral("(no status line)");
}

void TestRecovery::killedEditorsWorkComesBack()
{
    const QByteArray expected = editAndKill(m_file);
    QCOMPARE(expected.size(), AdventureRecordSize);
    QCOMPARE(copies().size(), 1);
    // The edits really are in it and not in the file.
    QVERIFY(expected.contains("Kept by recovery"));
    // The file on disk must still differ from the killed editor's record, otherwise a recovery
    // that merely reopened the file would pass.
    auto onDisk = zeroAdventure();
    QVERIFY(LoadAdventureFile(m_file, *onDisk).ok);
    QVERIFY(recordBytes(*onDisk) != expected);

    QByteArray recovered;
    // In the offer for an intact copy button 1 is Recover, 2 is Discard and 3 is Later.
    QCOMPARE(answer(1, &recovered), m_file);
    QVERIFY2(recovered == expected, "the recovered record is byte for byte the one the killed editor had");
    QCOMPARE(copies(), QStringList());
}

void TestRecovery::discardDeletesTheCopy()
{
    QCOMPARE(editAndKill(m_file).size(), AdventureRecordSize);
    QCOMPARE(copies().size(), 1);
    QByteArray record;
    QCOMPARE(answer(2, &record), QString());
    QCOMPARE(copies(), QStringList());
    // Looks at all files, not just copies, so the dead editor's lock must have gone as well.
    QCOMPARE(QDir(m_home->filePath(QStringLiteral("data/OVIK/recovery"))).entryList(QDir::Files), QStringList());
}

void TestRecovery::laterKeepsTheCopyForTheNextStart()
{
    const QByteArray expected = editAndKill(m_file);
    QCOMPARE(expected.size(), AdventureRecordSize);
    // The empty name shows that the editor started without binding the file whose copy was put
    // off.
    QCOMPARE(answer(3, nullptr), QString());
    QCOMPARE(copies().size(), 1);
    QByteArray recovered;
    QCOMPARE(answer(1, &recovered), m_file);
    QVERIFY(recovered == expected);
}

void TestRecovery::everyWayOutOfTheRecoveryOffer_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<bool>("recovers");
    // Recover, Discard, Later: the close box and Esc are Later, Enter Recover.
    QTest::newRow("close box") << "close" << false;
    QTest::newRow("Esc") << "esc" << false;
    QTest::newRow("Enter") << "enter" << true;
    QTest::newRow("L") << "l" << false;
}

void TestRecovery::everyWayOutOfTheRecoveryOffer()
{
    QFETCH(QString, way);
    QFETCH(bool, recovers);
    const QByteArray expected = editAndKill(m_file);
    QCOMPARE(expected.size(), AdventureRecordSize);
    // Taken before the offer is answered: recovering brings the work into the editor but must
    // leave the file on disk as it was.
    const QByteArray file = fileBytes(m_file);
    const QStringList left = copies();
    QCOMPARE(left.size(), 1);
    QByteArray record;
    QString said;
    QCOMPARE(answer(way, &record, &said), recovers ? m_file : QString());
    QVERIFY2(said.contains(QStringLiteral("DIALOG An editor that was not closed properly left unsaved work on the "
                                          "adventure %1")
                               .arg(m_file)),
             qPrintable(said));
    QVERIFY2(fileBytes(m_file) == file, "the file changed");
    QCOMPARE(record == expected, recovers);
    // Compares the names and not just the number, so a copy that is put off must also stay under
    // the same name.
    QCOMPARE(copies(), recovers ? QStringList() : left);
    if (recovers)
        return;
    // Kept whole for the next start.
    QCOMPARE(answer(1, &record), m_file);
    QVERIFY(record == expected);
}

void TestRecovery::everyWayOutOfASecondOffer_data()
{
    QTest::addColumn<QString>("way");
    // Once a copy is recovered the next is offered Discard or Later, and
    // every way out of it, Enter too, keeps the copy.
    QTest::newRow("close box") << "close";
    QTest::newRow("Esc") << "esc";
    QTest::newRow("Enter") << "enter";
}

void TestRecovery::everyWayOutOfASecondOffer()
{
    QFETCH(QString, way);
    const QString second = m_home->filePath(QStringLiteral("second.zdv"));
    QVERIFY(SaveAdventureFile(second, *validAdventure(2)).ok);
    QCOMPARE(editAndKill(m_file).size(), AdventureRecordSize);
    QCOMPARE(editAndKill(second).size(), AdventureRecordSize);
    QCOMPARE(copies().size(), 2);
    const QByteArray before = fileBytes(second);
    QString said;
    // The first answer recovers one copy, the second is meant for the other. The test expects
    // merely that some file was bound, here and in the next check.
    QVERIFY(!answer(QStringLiteral("1,") + way, nullptr, &said).isEmpty());
    QVERIFY2(said.contains(QStringLiteral("(Another copy was just recovered.)")), qPrintable(said));
    QCOMPARE(copies().size(), 1);
    QVERIFY(fileBytes(second) == before);
}

void TestRecovery::cleanExitLeavesNoCopy()
{
    auto child = start({QStringLiteral("exit"), m_file});
    QVERIFY(child->waitForFinished(30000));
    QCOMPARE(child->exitStatus(), QProcess::NormalExit);
    QCOMPARE(copies(), QStringList());
}

// Two live editors in one data folder each need a copy under its own name, and neither copy may be
// offered while its owner runs.
void TestRecovery::eachRunningEditorKeepsItsOwnCopy()
{
    const QString second = m_home->filePath(QStringLiteral("second.zdv"));
    QVERIFY(SaveAdventureFile(second, *validAdventure(2)).ok);
    auto first = start({QStringLiteral("edit"), m_file, m_home->filePath(QStringLiteral("e1"))});
    auto other = start({QStringLiteral("edit"), second, m_home->filePath(QStringLiteral("e2"))});
    // Both have to report READY before the copies are counted, as the two children start at the
    // same time and either may be the slower one.
    for (QProcess *child : {first.get(), other.get()}) {
        QDeadlineTimer deadline(30000);
        while (!child->readAllStandardOutput().contains("READY") && !deadline.hasExpired())
            child->waitForReadyRead(200);
        QVERIFY(!deadline.hasExpired());
    }
    QCOMPARE(copies().size(), 2);
    // While both run, a third editor offers neither.
    QCOMPARE(answer(1, nullptr), QString());
    QCOMPARE(copies().size(), 2);
    // Killed and waited for while the temporary home still exists.
    for (QProcess *child : {first.get(), other.get()}) {
        ::kill(pid_t(child->processId()), SIGKILL);
        child->waitForFinished();
    }
}

// Follows one keeper in this process through its whole cycle: no copy of unchanged content, none
// right after an edit, one after the delay, none after a save. As the second edit shows, calling
// flush does not cut the delay short.
void TestRecovery::aCopyIsWrittenOnlyAfterADelay()
{
    TOvikMain window;
    window.show();
    auto *keeper = keepRecoveryFor(&window, m_home->filePath(QStringLiteral("data/OVIK/recovery")));
    QVERIFY(window.openAdventureFile(m_file));
    // A file just opened counts as unsaved work, but holds nothing to recover.
    QVERIFY(window.isModified());
    // Longer than the delay, so a copy that was wrongly scheduled by the opening would have
    // appeared by now.
    QTest::qWait(2500);
    keeper->flush();
    QVERIFY2(!QFile::exists(keeper->copyPath()), "no copy of what the file already holds");
    QElapsedTimer clock;
    // Started just before the first edit, so the time measured below covers the whole delay. The
    // lower bound of 1900 ms proves that the copy waited, the upper one of 5000 ms leaves room for
    // a slow machine.
    clock.start();
    control<TLblEdit>(window, "EditAuthor")->setText(QStringLiteral("A"));
    keeper->flush();
    QVERIFY2(!QFile::exists(keeper->copyPath()), "not at every keystroke");
    control<TLblEdit>(window, "EditAuthor")->setText(QStringLiteral("AB"));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(keeper->copyPath()), 5000);
    QVERIFY(clock.elapsed() >= 1900);
    // The file's existence was seen by polling; flush lets the keeper finish before the copy is
    // read.
    keeper->flush();
    QByteArray name;
    auto record = zeroAdventure();
    QVERIFY(TRecoveryKeeper::readCopy(keeper->copyPath(), *record, name));
    // The copy carries the name of the file it belongs to in the file system's encoding, hence
    // decodeName.
    QCOMPARE(QFile::decodeName(name), m_file);
    QVERIFY(recordBytes(*record) == recordBytes(window.adventure()));
    // A clean save takes it away.
    QVERIFY(window.BtnSaveClick());
    keeper->flush();
    QVERIFY(!QFile::exists(keeper->copyPath()));
}

void TestRecovery::workBeforeTheKeeperIsKept()
{
    // The editor makes its keeper once the window is painted: an edit made
    // before that still gets its copy, with no further change.
    TOvikMain window;
    window.show();
    QVERIFY(window.openAdventureFile(m_file));
    control<TLblEdit>(window, "EditAuthor")->setText(QStringLiteral("Before the keeper"));
    QVERIFY(window.isModified());
    auto *keeper = keepRecoveryFor(&window, m_home->filePath(QStringLiteral("data/OVIK/recovery")));
    // No edit follows the keeper's creation, so a copy can appear here only if the keeper looks at
    // the window's state when it is made.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(keeper->copyPath()), 5000);
    keeper->flush();
    QByteArray name;
    auto record = zeroAdventure();
    QVERIFY(TRecoveryKeeper::readCopy(keeper->copyPath(), *record, name));
    QVERIFY(recordBytes(*record) == recordBytes(window.adventure()));
}

void TestRecovery::recoveredWorkAsksBeforeOverwritingAnOutsideChange()
{
    QCOMPARE(editAndKill(m_file).size(), AdventureRecordSize);
    // Another program rewrites the file after the crash.
    auto theirs = validAdventure(7);
    // Makes the other program's record recognisable and different from both the original file and
    // the recovered work.
    setShortStringBytes(theirs->Author, "Another program");
    QVERIFY(SaveAdventureFile(m_file, *theirs).ok);
    // Recover, then Save: the question comes, and Cancel writes nothing.
    QString said;
    // The first answer, 1, recovers the copy; the second, 3, is Cancel in the overwrite question
    // that the save brings up. The file stays bound even though nothing was written.
    QCOMPARE(answer(QStringLiteral("1,3"), nullptr, &said, true), m_file);
    QVERIFY2(said.contains(QStringLiteral("DIALOG The file %1 was changed by another program since it was opened or "
                                          "last saved here. Overwrite it?")
                               .arg(m_file)),
             qPrintable(said));
    QVERIFY2(said.contains(QStringLiteral("NOT SAVED")), qPrintable(said));
    // An adventure file holds exactly the bytes of its record, so the two can be compared
    // directly.
    QVERIFY(fileBytes(m_file) == recordBytes(*theirs));
}

void TestRecovery::foldersAndCopiesArePrivate()
{
    // A folder left wider by an earlier version is narrowed.
    const QString data = m_home->filePath(QStringLiteral("data/OVIK"));
    // The folders are made before the editor runs, and chmod sets their mode outright, because the
    // mode mkpath gives depends on the process's umask.
    QVERIFY(QDir().mkpath(data + QStringLiteral("/recovery")));
    QCOMPARE(::chmod(QFile::encodeName(data).constData(), 0755), 0);
    QCOMPARE(::chmod(QFile::encodeName(data + QStringLiteral("/recovery")).constData(), 0755), 0);
    QCOMPARE(editAndKill(m_file).size(), AdventureRecordSize);
    // The mask drops the file type and keeps the permission bits together with setuid, setgid and
    // sticky, so none of those may be set either.
    QCOMPARE(modeOf(data) & 07777, mode_t(0700));
    QCOMPARE(modeOf(data + QStringLiteral("/recovery")) & 07777, mode_t(0700));
    // This folder was not prepared above, so it shows the mode the editor gives to a folder it
    // makes itself.
    QCOMPARE(modeOf(data + QStringLiteral("/open")) & 07777, mode_t(0700));
    QCOMPARE(copies().size(), 1);
    QCOMPARE(modeOf(data + QStringLiteral("/recovery/") + copies()[0]) & 07777, mode_t(0600));
}

void TestRecovery::aLinkPlantedAtTheCopyIsNotFollowed()
{
    TOvikMain window;
    window.show();
    auto *keeper = keepRecoveryFor(&window, m_home->filePath(QStringLiteral("data/OVIK/recovery")));
    const QString victim = m_home->filePath(QStringLiteral("victim"));
    // Opening for writing creates an empty file; the temporary QFile closes it at the end of the
    // statement. Any byte written through the link would make its size differ from 0.
    QVERIFY(QFile(victim).open(QIODevice::WriteOnly));
    // The keeper knows the path of its copy before it has written one, which lets the link be put
    // there first.
    QCOMPARE(::symlink(QFile::encodeName(victim).constData(), QFile::encodeName(keeper->copyPath()).constData()), 0);
    QVERIFY(window.openAdventureFile(m_file));
    control<TLblEdit>(window, "EditAuthor")->setText(QStringLiteral("Planted"));
    // Called directly, so the test need not wait for the delay.
    keeper->writeCopy();
    keeper->flush();
    QCOMPARE(QFileInfo(victim).size(), 0);
    // As modeOf does not follow links, a regular file here means that the link itself was
    // replaced.
    QVERIFY(S_ISREG(modeOf(keeper->copyPath())));
    QCOMPARE(modeOf(keeper->copyPath()) & 07777, mode_t(0600));
}

void TestRecovery::readingAPrivateFileStopsAtItsLimit_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("read"); // bytes expected
    QTest::newRow("one byte under") << 99 << 100 << 99;
    QTest::newRow("at the limit") << 100 << 100 << 100;
    // A file that is longer than its limit is not an error: the read succeeds and gives the first
    // 100 bytes.
    QTest::newRow("one byte over") << 101 << 100 << 100;
    QTest::newRow("far over") << 5000 << 100 << 100;
    QTest::newRow("empty") << 0 << 100 << 0;
    // A recovery copy's and a discarded piece's limit, 1 MiB.
    QTest::newRow("1 MiB, one byte over") << 1048577 << 1048576 << 1048576;
}

void TestRecovery::readingAPrivateFileStopsAtItsLimit()
{
    QFETCH(int, size);
    QFETCH(int, limit);
    QFETCH(int, read);
    // No two neighbours alike, so that a shifted read shows.
    QByteArray content(size, Qt::Uninitialized);
    // The second term keeps blocks of 256 bytes from repeating: byte 0 is 0, while byte 256 is
    // (1792 + 1) % 256 = 1. A read that is off by a whole block would show as well.
    for (int i = 0; i < size; ++i)
        content[i] = char((i * 7 + i / 256) % 256);
    const QString path = m_home->filePath(QStringLiteral("private"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(content), qint64(size));
    file.close();
    // Filled beforehand so that a read which appends, or leaves the array alone for an empty file,
    // fails.
    QByteArray bytes("left over");
    QVERIFY(readPrivateFile(QFile::encodeName(path), limit, bytes).ok);
    QCOMPARE(bytes.size(), read);
    QVERIFY(bytes == content.left(read));
}

void TestRecovery::locksThatAreNotFilesAreIgnored_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("named pipe") << "fifo";
    QTest::newRow("folder") << "folder";
}

// Covers both kinds of lock, that of a recovery copy and that of an open file. Opening a named
// pipe can block until its other end is opened, so an editor that tried it would hang, and answer
// would report that it did not end.
void TestRecovery::locksThatAreNotFilesAreIgnored()
{
    QFETCH(QString, kind);
    QCOMPARE(editAndKill(m_file).size(), AdventureRecordSize);
    const QString folder = m_home->filePath(QStringLiteral("data/OVIK/recovery"));
    const QString copy = copies().value(0);
    // A copy and its lock share the part of the name before the first dot.
    const QByteArray lock = QFile::encodeName(folder + QLatin1Char('/') + copy.section(QLatin1Char('.'), 0, 0) + ".lock");
    // The killed editor left an ordinary lock under this name, and mkfifo and mkdir fail if the
    // name is taken.
    QFile::remove(QFile::decodeName(lock));
    QCOMPARE(kind == "fifo" ? ::mkfifo(lock.constData(), 0600) : ::mkdir(lock.constData(), 0700), 0);
    // The editor starts, says so, and offers nothing; it never waits on the pipe.
    QString said;
    QCOMPARE(answer(QStringLiteral("2"), nullptr, &said), QString());
    QVERIFY2(said.contains(QStringLiteral("is ignored: Not an ordinary file (a %1)")
                               .arg(kind == "fifo" ? QStringLiteral("named pipe") : QStringLiteral("folder"))),
             qPrintable(said));
    QVERIFY(!said.contains(QStringLiteral("DIALOG")));
    // With its lock unusable the copy cannot be judged, so it must be left in place although the
    // prepared answer was 2, Discard.
    QCOMPARE(copies().size(), 1);

    // The same for the lock of an open file.
    TOvikMain window;
    window.show();
    // The lock of an open file is named after the SHA-1 of the file's encoded path, in
    // hexadecimal. This has to match the editor's own naming, otherwise the pipe or folder would
    // lie where no one looks.
    const QByteArray open = QFile::encodeName(m_home->filePath(QStringLiteral("data/OVIK/open/")))
                            + QCryptographicHash::hash(QFile::encodeName(m_file), QCryptographicHash::Sha1).toHex()
                            + ".lock";
    QVERIFY(QDir().mkpath(m_home->filePath(QStringLiteral("data/OVIK/open"))));
    // This succeeds because the editor that just ran cleared the killed one's lock for the same
    // file.
    QCOMPARE(kind == "fifo" ? ::mkfifo(open.constData(), 0600) : ::mkdir(open.constData(), 0700), 0);
    // The window runs in this process, so the process's own environment has to point at the test's
    // data folder. It is unset before the checks, since a failing check returns from the function
    // at once.
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_home->filePath(QStringLiteral("data"))));
    const bool opened = window.openAdventureFile(m_file);
    qunsetenv("XDG_DATA_HOME");
    QVERIFY(opened);
    QVERIFY2(window.statusBar()->currentMessage().contains(QStringLiteral("is ignored")),
             qPrintable(window.statusBar()->currentMessage()));
}

void TestRecovery::staleLocksAreRemoved()
{
    // Locks of editors that ended without a copy to offer.
    QCOMPARE(editAndKill(m_file).size(), AdventureRecordSize);
    // Removing the copies by hand leaves the state of an editor that died with nothing to recover:
    // one lock in each of the two folders.
    const QString recovery = m_home->filePath(QStringLiteral("data/OVIK/recovery"));
    const QString open = m_home->filePath(QStringLiteral("data/OVIK/open"));
    QCOMPARE(QDir(open).entryList(QDir::Files).size(), 1);
    for (const QString &name : QDir(recovery).entryList({QStringLiteral("*.recovery")}, QDir::Files))
        QVERIFY(QFile::remove(recovery + QLatin1Char('/') + name));
    QCOMPARE(QDir(recovery).entryList(QDir::Files).size(), 1);
    // Discard is prepared, but with no copy there is nothing to offer; the start alone has to
    // clear both folders.
    QCOMPARE(answer(QStringLiteral("2"), nullptr), QString());
    QCOMPARE(QDir(recovery).entryList(QDir::Files), QStringList());
    QCOMPARE(QDir(open).entryList(QDir::Files), QStringList());
}

void TestRecovery::aCopyStrandedByAKillAtTheRenameIsOffered()
{
    const QByteArray expected = editAndKill(m_file);
    const QString folder = m_home->filePath(QStringLiteral("data/OVIK/recovery/"));
    const QString copy = copies().value(0);
    const QString id = copy.section(QLatin1Char('.'), 0, 0);
    // The newest copy never reached its name; a cut-short temporary beside it.
    QVERIFY(QFile::rename(folder + copy, folder + id + QStringLiteral(".tQ1w2E3")));
    QFile cut(folder + id + QStringLiteral(".tZ9x8Y7"));
    QVERIFY(cut.open(QIODevice::WriteOnly));
    // A second temporary with just the first 1000 bytes. Recovery has to pass over it and take the
    // complete one, whichever of the two it comes across first.
    cut.write(expected.left(1000));
    cut.close();
    QByteArray recovered;
    QCOMPARE(answer(1, &recovered), m_file);
    QVERIFY(recovered == expected);
    // Both temporaries and the lock must be gone once the work is recovered.
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList());
}

void TestRecovery::aDamagedCopyIsListedAndCanBeDiscarded()
{
    QCOMPARE(editAndKill(m_file).size(), AdventureRecordSize);
    const QString path = m_home->filePath(QStringLiteral("data/OVIK/recovery/")) + copies().value(0);
    QFile copy(path);
    QVERIFY(copy.open(QIODevice::ReadWrite));
    // Cutting off the last 7 bytes leaves a file that opens normally but is too short.
    QVERIFY(copy.resize(copy.size() - 7));
    copy.close();
    // Later (the second button, Keep) leaves it, and so do the close box
    // and Esc; Discard removes it.
    const QByteArray damagedBytes = fileBytes(path);
    QString said;
    for (const QString &way : {QStringLiteral("2"), QStringLiteral("close"), QStringLiteral("esc")}) {
        QCOMPARE(answer(way, nullptr, &said), QString());
        QVERIFY2(said.contains(QStringLiteral("cannot be read: %1: the copy is incomplete").arg(QFileInfo(path).fileName())),
                 qPrintable(said));
        QVERIFY2(fileBytes(path) == damagedBytes, qPrintable(way));
    }
    // In the offer for a damaged copy button 1 is Discard, while for an intact copy it is Recover.
    // The numbers cannot be carried over from one dialog to the other.
    QCOMPARE(answer(QStringLiteral("1"), nullptr, &said), QString());
    QVERIFY(said.contains(QStringLiteral("cannot be read")));
    QVERIFY(!QFile::exists(path));
}

void TestRecovery::recoveryThatCannotWriteSaysSo()
{
    // Something that is not a folder where the recovery folder should be.
    const QString data = m_home->filePath(QStringLiteral("blocked"));
    QVERIFY(QDir().mkpath(data));
    const QString folder = data + QStringLiteral("/recovery");
    // An empty ordinary file under the folder's name makes it impossible to create the folder.
    QVERIFY(QFile(folder).open(QIODevice::WriteOnly));
    TOvikMain window;
    window.show();
    auto *keeper = keepRecoveryFor(&window, folder);
    const QString off = QStringLiteral("Crash recovery is off: ");
    QVERIFY2(keeper->problem().startsWith(off), qPrintable(keeper->problem()));
    // Polled, as the notice may reach the status bar some time after the keeper is made.
    QTRY_VERIFY(window.statusBar()->currentMessage().startsWith(off));
    QVERIFY(window.openAdventureFile(m_file));
    // Cleared so that the notice checked after the next edit has to be a new one.
    window.statusBar()->clearMessage();
    // At the next change it says so again, and tries again.
    control<TLblEdit>(window, "EditAuthor")->setText(QStringLiteral("Again"));
    QVERIFY2(window.statusBar()->currentMessage().startsWith(off), qPrintable(window.statusBar()->currentMessage()));
    // A further attempt while the folder is still blocked must keep the problem text and not clear
    // it.
    keeper->writeCopy();
    keeper->flush();
    QVERIFY(keeper->problem().startsWith(off));
    // Once the folder can be made, copies are written and the notice goes.
    QVERIFY(QFile::remove(folder));
    // The keeper makes the folder as part of writing, so removing the obstacle is enough and no
    // new keeper is needed.
    keeper->writeCopy();
    keeper->flush();
    QCOMPARE(keeper->problem(), QString());
    QVERIFY(QFile::exists(keeper->copyPath()));
    QCOMPARE(window.statusBar()->currentMessage(), QStringLiteral("Crash recovery is on again"));
}

// The kill is spelled out here instead of calling editAndKill, which has no way to set the child's
// working folder. The relative name makes sense only in the first folder, so recovering from the
// second works only if the copy holds the full path.
void TestRecovery::relativeNamesAreBoundAbsolute()
{
    // Started in one folder with a relative name, recovered from another.
    const QString first = m_home->filePath(QStringLiteral("d1"));
    const QString second = m_home->filePath(QStringLiteral("d2"));
    QVERIFY(QDir().mkpath(first) && QDir().mkpath(second));
    QVERIFY(SaveAdventureFile(first + QStringLiteral("/r.zdv"), *validAdventure(2)).ok);
    const QString expectedFile = m_home->filePath(QStringLiteral("expected"));
    auto child = start({QStringLiteral("edit"), QStringLiteral("r.zdv"), expectedFile}, first);
    QDeadlineTimer deadline(30000);
    while (!child->readAllStandardOutput().contains("READY") && !deadline.hasExpired())
        child->waitForReadyRead(200);
    QVERIFY(!deadline.hasExpired());
    ::kill(pid_t(child->processId()), SIGKILL);
    child->waitForFinished();
    QString said;
    QCOMPARE(answer(QStringLiteral("1"), nullptr, &said, true, second), first + QStringLiteral("/r.zdv"));
    // The text NOT SAVED contains SAVED, so both checks are needed to tell success from refusal.
    QVERIFY2(said.contains(QStringLiteral("SAVED")) && !said.contains(QStringLiteral("NOT SAVED")), qPrintable(said));
    // Had the name been resolved again at recovery, the save would have made r.zdv in the second
    // folder.
    QCOMPARE(QDir(second).entryList(QDir::Files), QStringList());
    QVERIFY(fileBytes(first + QStringLiteral("/r.zdv")).contains("Kept by recovery"));
}

void TestRecovery::anInterruptedInPlaceSaveIsOffered_data()
{
    QTest::addColumn<QString>("buttons");
    QTest::addColumn<QString>("holds"); // old, torn
    // Whether the backup is still there after the answer; one that is put off has to remain for
    // the next start.
    QTest::addColumn<bool>("backupKept");
    QTest::newRow("Put back") << "1" << "old" << false;
    QTest::newRow("Discard") << "2" << "torn" << false;
    QTest::newRow("Later") << "3" << "torn" << true;
    // Every way out is Later; Enter puts back, the default.
    QTest::newRow("close box") << "close" << "torn" << true;
    QTest::newRow("Esc") << "esc" << "torn" << true;
    QTest::newRow("Enter") << "enter" << "old" << false;
}

namespace {
// Called at the stages of a write. It ends the process at the half-written stage and lets the
// other stages pass.
void killAtHalf(WriteStage stage)
{
    if (stage == WriteStage::InPlaceHalfWritten)
        ::raise(SIGKILL);
}
} // namespace

// Breaks a real save in a forked process and then lets an editor offer the backup that save made.
// The outcome is judged by the file's bytes, by its second name and by the number of backups left.
void TestRecovery::anInterruptedInPlaceSaveIsOffered()
{
    QFETCH(QString, buttons);
    QFETCH(QString, holds);
    QFETCH(bool, backupKept);
    // A file with two names is saved in place; the saver dies half way.
    const QByteArray old = recordBytes(*randomAdventure(11));
    QFile::remove(m_file);
    {
        QFile file(m_file);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(old);
    }
    const QString other = m_home->filePath(QStringLiteral("other-name.zdv"));
    // A hard link. Replacing the file by a rename would leave this name on the old content, which
    // is why such a file is written in place.
    QCOMPARE(::link(QFile::encodeName(m_file).constData(), QFile::encodeName(other).constData()), 0);
    const QByteArray backups = QFile::encodeName(m_home->filePath(QStringLiteral("data/OVIK/backups")));
    const QByteArray target = QFile::encodeName(m_file);
    // The contents and paths are prepared before the fork, which leaves the child little more to
    // do than the write.
    const QByteArray fresh = recordBytes(*randomAdventure(12));
    const pid_t child = ::fork();
    if (child == 0) {
        // Set in the child alone, so the hook cannot kill the test's own process.
        filewritertesting::stageReached = killAtHalf;
        WriteOptions options;
        options.backupFolder = backups;
        writeFileSafely(target, fresh, options);
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // If the hook was never reached, the child left through _exit with status 0, and the test
    // stops here instead of going on with a complete file.
    QVERIFY(WIFSIGNALED(status));
    const QByteArray torn = fileBytes(m_file);
    // Part new and part old: this proves that the write had begun and had not ended.
    QVERIFY(torn != old && torn != fresh);

    QString said;
    // Putting back or discarding a backup deals with the file alone; the editor does not open it,
    // so no name is bound.
    QCOMPARE(answer(buttons, nullptr, &said), QString());
    QVERIFY2(said.contains(QStringLiteral("DIALOG A save of %1 was interrupted before it ended").arg(m_file)),
             qPrintable(said));
    QVERIFY(fileBytes(m_file) == (holds == "old" ? old : torn));
    // Both names must still show the same content, so putting the old bytes back has to happen in
    // place as well.
    QCOMPARE(fileBytes(other), fileBytes(m_file));
    QCOMPARE(QDir(QFile::decodeName(backups)).entryList(QDir::Files).size(), backupKept ? 1 : 0);
}

// The child keeps running and is owned by the caller. The lock's path is set only if exactly one
// lock is found; after a timeout or with several locks it stays as it was, so callers pass an
// empty string and check it.
std::unique_ptr<QProcess> TestRecovery::holdInAnotherEditor(const QString &file, QString *lockPath)
{
    auto child = start({QStringLiteral("hold"), file});
    QDeadlineTimer deadline(30000);
    while (!child->readAllStandardOutput().contains("READY") && !deadline.hasExpired())
        child->waitForReadyRead(200);
    const QDir open(m_home->filePath(QStringLiteral("data/OVIK/open")));
    const QStringList locks = open.entryList({QStringLiteral("*.lock")}, QDir::Files);
    if (locks.size() == 1)
        *lockPath = open.filePath(locks.constFirst());
    return child;
}

namespace {

const QString ProgramTitle = QStringLiteral("Zindra Adventure Level Editor - made by the OVIK developers");

// The lock's line that tells when its editor started, replaced by line (or
// taken out when line is empty), in place, as the other editor holds it.
bool rewriteStartLine(const QString &lockPath, const QByteArray &line)
{
    // Opened for reading and writing and not replaced, so the other editor goes on holding the
    // very same file.
    QFile lock(lockPath);
    if (!lock.open(QIODevice::ReadWrite))
        return false;
    QByteArrayList lines = lock.readAll().split('\n');
    bool found = false;
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (lines[i].startsWith("started ")) {
            found = true;
            // Splitting and joining at the same character keeps the other lines and the final line
            // break. With the line taken out the seven pieces become six.
            if (line.isEmpty())
                lines.removeAt(i);
            else
                lines[i] = line;
            break;
        }
    // Reading moved the position to the end, so after emptying the file it has to go back to 0;
    // otherwise the text would be written behind a gap.
    lock.resize(0);
    lock.seek(0);
    return found && lock.write(lines.join('\n')) > 0;
}

// Kills the other editor, once: a process that has ended has no id (and
// kill(0) would reach this test's own process group).
void endOtherEditor(QProcess &editor)
{
    // The scope guards call this at the end of a test even if the test has already ended the
    // editor itself, so a second call must do nothing.
    if (editor.state() == QProcess::NotRunning)
        return;
    ::kill(pid_t(editor.processId()), SIGKILL);
    editor.waitForFinished();
}

// "+01:00": the offset from UTC of a local time.
QByteArray offsetText(const QDateTime &local)
{
    // The sign is taken from the total and the parts from its absolute value. For -12600 seconds
    // that is -210 minutes and gives "-03:30"; for -30 minutes the hours are 0 and could not carry
    // the sign.
    const int minutes = local.offsetFromUtc() / 60;
    return QByteArray(minutes < 0 ? "-" : "+") + QByteArray::number(qAbs(minutes) / 60).rightJustified(2, '0') + ':'
           + QByteArray::number(qAbs(minutes) % 60).rightJustified(2, '0');
}

} // namespace

void TestRecovery::aFileOpenInAnotherEditorIsAskedAbout_data()
{
    // What the other editor's lock says of its start: "written" as it wrote
    // it, "18 Dec 2025 09:14" put in its place, "nothing" as an editor that
    // did not write it; "ended": the other editor was killed before the Open.
    QTest::addColumn<QString>("lock");
    // The answer: a button's number, or a key, or the close box.
    QTest::addColumn<QString>("answer");
    // "read-only", "anyway" (as an Open always did), "unchanged".
    QTest::addColumn<QString>("outcome");
    QTest::newRow("open read-only") << "18 Dec 2025 09:14" << "1" << "read-only";
    QTest::newRow("open anyway") << "18 Dec 2025 09:14" << "2" << "anyway";
    QTest::newRow("cancel") << "18 Dec 2025 09:14" << "3" << "unchanged";
    QTest::newRow("Esc cancels") << "18 Dec 2025 09:14" << "esc" << "unchanged";
    QTest::newRow("the close box cancels") << "18 Dec 2025 09:14" << "close" << "unchanged";
    QTest::newRow("Enter opens read-only") << "18 Dec 2025 09:14" << "enter" << "read-only";
    QTest::newRow("the start as written") << "written" << "3" << "unchanged";
    QTest::newRow("a lock without the start") << "nothing" << "2" << "anyway";
    // No answer is prepared, because the lock of a dead process must not lead to a question.
    QTest::newRow("the other editor has ended") << "ended" << "" << "anyway";
}

// Runs in stages: another editor takes the file, its lock is checked and changed as the row asks,
// this window tries to open the file, and the title, the status bar and the loaded levels show
// which way it went. Save is tried only where the file was opened normally.
void TestRecovery::aFileOpenInAnotherEditorIsAskedAbout()
{
    QFETCH(QString, lock);
    QFETCH(QString, answer);
    QFETCH(QString, outcome);
    // This window's editor and the other share the user's OVIK folder.
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_home->filePath(QStringLiteral("data"))));
    const auto unset = qScopeGuard([] { qunsetenv("XDG_DATA_HOME"); });
    const QLocale usual;
    // The question holds a month name and is compared word for word, so the default locale is
    // fixed and the guard puts the earlier one back.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    const auto restoreLocale = qScopeGuard([usual] { QLocale::setDefault(usual); });

    // The times before and after the start enclose the moment the other editor writes into its
    // lock.
    const QDateTime beforeStart = QDateTime::currentDateTime();
    QString lockPath;
    auto other = holdInAnotherEditor(m_file, &lockPath);
    const QDateTime afterStart = QDateTime::currentDateTime();
    QVERIFY2(!lockPath.isEmpty(), qPrintable(other->readAllStandardError()));
    // Declared after the process it refers to, so it runs before that is destroyed, on an early
    // return from a failed check too.
    const auto kill = qScopeGuard([&other] { endOtherEditor(*other); });
    // The lock names the other editor's process first, as every lock did, and when it started after that.
    QFile lockFile(lockPath);
    QVERIFY(lockFile.open(QIODevice::ReadOnly));
    const QByteArrayList lines = lockFile.readAll().split('\n');
    lockFile.close();
    QCOMPARE(lines.value(0), QByteArray::number(other->processId()));
    QCOMPARE(lines.size(), 7); // QLockFile's five, the start, and the end of the last line
    QVERIFY2(lines.value(5).startsWith("started "), lines.value(5).constData());
    // The word "started" and its space take 8 characters; the rest is an ISO time with
    // milliseconds.
    const QDateTime written = QDateTime::fromString(QString::fromLatin1(lines.value(5).mid(8)), Qt::ISODateWithMs);
    // One millisecond of tolerance at the lower end, as the lock holds the time in whole
    // milliseconds.
    QVERIFY2(written >= beforeStart.addMSecs(-1) && written <= afterStart, lines.value(5).constData());

    // Stays empty when the lock has no start line, and the question is then expected without the
    // words about the start.
    QString started;
    if (lock == QLatin1String("written")) {
        started = written.toLocalTime().toString(QStringLiteral("d MMM yyyy HH:mm"));
    } else if (lock == QLatin1String("nothing")) {
        QVERIFY(rewriteStartLine(lockPath, QByteArray()));
    } else if (lock == QLatin1String("ended")) {
        endOtherEditor(*other);
    } else {
        // Written as local time with the offset valid on that December day and not today's, so
        // that the question shows 09:14 in every time zone and also while summer time is in force.
        const QDateTime chosen(QDate(2025, 12, 18), QTime(9, 14));
        QVERIFY(rewriteStartLine(lockPath, "started 2025-12-18T09:14:00.000" + offsetText(chosen)));
        started = lock;
    }
    const QString tail = QStringLiteral(" If it is opened here too, saving in either editor may overwrite the changes "
                                        "saved in the other.");
    const QString question = started.isEmpty()
                                 ? QStringLiteral("Question|work.zdv is open in another OVIK editor.") + tail
                                 : QStringLiteral("Question|work.zdv is open in another OVIK editor, started %1.").arg(started)
                                       + tail;

    // This editor has another adventure open, nothing unsaved.
    const QString before = m_home->filePath(QStringLiteral("before.zdv"));
    QVERIFY(SaveAdventureFile(before, *validAdventure(2)).ok);
    TOvikMain window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(window.openAdventureFile(before));
    // A file that was just opened counts as unsaved work. Clearing that leaves the question about
    // the other editor as the only one expected.
    window.setModified(false);
    // windowTitle returns the text as it was set, so the [*] placeholder for the modified mark is
    // part of it.
    QCOMPARE(window.windowTitle(), ProgramTitle + QStringLiteral(" - before.zdv[*]"));

    // The answers are queued before the click, since the dialogs come up while the click is being
    // handled.
    DialogAnswerer answers;
    answers.chooseFile(m_file);
    if (answer == QLatin1String("esc"))
        answers.key(Qt::Key_Escape);
    else if (answer == QLatin1String("enter"))
        answers.key(Qt::Key_Return);
    else if (answer == QLatin1String("close"))
        answers.closeBox();
    else if (!answer.isEmpty())
        answers.button(answer.toInt());
    click(window, "BtnOpen");
    QVERIFY(answers.allAnswered());
    QCOMPARE(answers.unexpected, 0);
    // The first entry is the file dialog, so what follows is either the one question or nothing.
    QCOMPARE(answers.seen.mid(1), lock == QLatin1String("ended") ? QStringList() : QStringList{question});

    const QByteArray onDisk = fileBytes(m_file);
    if (outcome == QLatin1String("unchanged")) {
        QCOMPARE(window.adventureFileName(), before);
        QCOMPARE(window.windowTitle(), ProgramTitle + QStringLiteral(" - before.zdv[*]"));
        // The two files differ in their number of levels: 2 means that the earlier adventure is
        // still loaded, 3 that work.zdv has replaced it.
        QCOMPARE(control<TLblEdit>(window, "EditNoOfLevels")->text(), QStringLiteral("2"));
        return;
    }
    QCOMPARE(window.adventureFileName(), m_file);
    QCOMPARE(control<TLblEdit>(window, "EditNoOfLevels")->text(), QStringLiteral("3"));
    if (outcome == QLatin1String("read-only")) {
        QCOMPARE(window.windowTitle(), ProgramTitle + QStringLiteral(" - work.zdv (read-only)[*]"));
        // Opened read-only, the editor cannot overwrite the other's changes, so the warning about
        // saving has no place here.
        QVERIFY2(!window.statusBar()->currentMessage().contains(QStringLiteral("also open")),
                 qPrintable(window.statusBar()->currentMessage()));
        return;
    }
    // Anyway: as an Open always was, the status bar's warning included, and Save writes the file.
    QCOMPARE(window.windowTitle(), ProgramTitle + QStringLiteral(" - work.zdv[*]"));
    if (lock == QLatin1String("ended"))
        QCOMPARE(window.statusBar()->currentMessage(), QString());
    else
        QCOMPARE(window.statusBar()->currentMessage(),
                 QStringLiteral("This adventure is also open in another editor (process %1); saving here may "
                                "overwrite changes made there.")
                     .arg(other->processId()));
    control<TLblEdit>(window, "EditAuthor")->setText(QStringLiteral("Saved anyway"));
    // Has no answers prepared and records what comes up, so an empty list proves that Save asked
    // nothing.
    DialogAnswerer none;
    QVERIFY(window.BtnSaveClick());
    QCOMPARE(none.seen, QStringList());
    QVERIFY(fileBytes(m_file) != onDisk);
}

void TestRecovery::aFileOpenedReadOnlyIsNeverSavedOver_data()
{
    QTest::addColumn<bool>("saveAs");
    // The name chosen: "cancel" (the dialog cancelled), "same" (the file
    // itself), "link" (a link to it), "other" (another file).
    QTest::addColumn<QString>("target");
    QTest::newRow("Save asks for a name: cancelled") << false << "cancel";
    QTest::newRow("Save to the same file") << false << "same";
    QTest::newRow("Save to a link to it") << false << "link";
    QTest::newRow("Save as to the same file") << true << "same";
    QTest::newRow("Save to another name") << false << "other";
    QTest::newRow("Save as to another name") << true << "other";
}

// Opens a file read-only beside another editor, changes it and tries to save under the name the
// row gives. The bytes of work.zdv must not change in any row; the rows differ in whether the save
// succeeds and which file the window is bound to afterwards.
void TestRecovery::aFileOpenedReadOnlyIsNeverSavedOver()
{
    QFETCH(bool, saveAs);
    QFETCH(QString, target);
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_home->filePath(QStringLiteral("data"))));
    const auto unset = qScopeGuard([] { qunsetenv("XDG_DATA_HOME"); });
    QString lockPath;
    auto other = holdInAnotherEditor(m_file, &lockPath);
    QVERIFY(!lockPath.isEmpty());
    const auto kill = qScopeGuard([&other] { endOtherEditor(*other); });
    TOvikMain window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    {
        // The block ends this answerer before the next one is made for the save. Button 1 opens
        // the file read-only.
        DialogAnswerer answers;
        answers.chooseFile(m_file).button(1);
        click(window, "BtnOpen");
        QVERIFY(answers.allAnswered());
    }
    QCOMPARE(window.windowTitle(), ProgramTitle + QStringLiteral(" - work.zdv (read-only)[*]"));
    const QByteArray onDisk = fileBytes(m_file);
    control<TLblEdit>(window, "EditAuthor")->setText(QStringLiteral("Read only"));
    // Read-only concerns the file and not the work: the adventure can still be edited and is
    // marked as changed.
    QVERIFY(window.isWindowModified());

    const QString link = m_home->filePath(QStringLiteral("link.zdv"));
    // The link has another name but leads to the same file, so a refusal that compared names alone
    // would let this row through.
    QCOMPARE(::symlink(QFile::encodeName(m_file).constData(), QFile::encodeName(link).constData()), 0);
    const QString elsewhere = m_home->filePath(QStringLiteral("elsewhere.zdv"));
    DialogAnswerer answers;
    if (target == QLatin1String("cancel"))
        answers.cancelFile();
    else if (target == QLatin1String("other"))
        answers.chooseFile(elsewhere);
    else // the file dialog asks whether to replace the file that is there, then the refusal
        answers.chooseFile(target == QLatin1String("same") ? m_file : link).button(1).button(1);
    const bool saved = saveAs ? window.SaveAs1Click() : window.BtnSaveClick();
    QVERIFY(answers.allAnswered());
    QCOMPARE(answers.unexpected, 0);
    // Save, like Save as, has to begin by asking for a name.
    QVERIFY2(answers.seen.value(0).startsWith(QStringLiteral("FileDialog|")), qPrintable(answers.seen.join('\n')));
    QCOMPARE(fileBytes(m_file), onDisk);
    if (target != QLatin1String("other")) {
        QVERIFY(!saved);
        if (target != QLatin1String("cancel"))
            QCOMPARE(answers.seen.constLast(),
                     QStringLiteral("Error|work.zdv is open read-only here, as it is open in another OVIK editor. "
                                    "Save it under another name."));
        // After a refusal or a cancelled dialog the window must stay as it was: bound to the same
        // file, still read-only and still modified, so the work is not taken for saved.
        QCOMPARE(window.adventureFileName(), m_file);
        QCOMPARE(window.windowTitle(), ProgramTitle + QStringLiteral(" - work.zdv (read-only)[*]"));
        QVERIFY(window.isModified());
        QVERIFY(window.isWindowModified());
        return;
    }
    // Saved elsewhere, the work is bound to that file, which this editor now holds.
    QVERIFY(saved);
    // Just the file dialog: elsewhere.zdv does not exist yet, so there is no question about
    // replacing it and no refusal.
    QCOMPARE(answers.seen.size(), 1);
    QCOMPARE(window.adventureFileName(), elsewhere);
    QCOMPARE(window.windowTitle(), ProgramTitle + QStringLiteral(" - elsewhere.zdv[*]"));
    auto record = std::make_unique<TAdventure>();
    QVERIFY(LoadAdventureFile(elsewhere, *record).ok);
    QCOMPARE(shortStringBytes(record->Author), QByteArray("Read only"));
    // One lock is the other editor's on work.zdv, the second is this editor's on elsewhere.zdv.
    QCOMPARE(QDir(m_home->filePath(QStringLiteral("data/OVIK/open"))).entryList({QStringLiteral("*.lock")}, QDir::Files).size(), 2);
    // Saved again: no name asked, the file written.
    control<TLblEdit>(window, "EditAuthor")->setText(QStringLiteral("Again"));
    DialogAnswerer none;
    QVERIFY(window.BtnSaveClick());
    QCOMPARE(none.seen, QStringList());
    QVERIFY(LoadAdventureFile(elsewhere, *record).ok);
    QCOMPARE(shortStringBytes(record->Author), QByteArray("Again"));
}

QTEST_MAIN(TestRecovery)
#include "tst_recovery.moc"
