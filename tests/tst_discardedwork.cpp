// SPDX-License-Identifier: MIT
// Work thrown away is kept aside: the editor as a child process drops work
// by No, Reload and Exit, lists what was kept, opens it, deletes it and lets
// it expire, its clock set by the test; in the window, the copy a crash left
// of a file is offered as that file is opened, and File > Recover offers the
// copies put off with Later.
#include "adventurefile.h"
#include "dialoganswerer.h"
#include "discardedwork.h"
#include "editorstartup.h"
#include "labeledcontrol.h"
#include "ovikmain.h"
#include "recoverykeeper.h"
#include "testadventures.h"
#include "support/windowdriver.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Gives an empty array both for an empty file and for one that cannot be opened, so callers first
// compare the size with AdventureRecordSize and a missing record fails there.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Looks at the path itself and not at what a symbolic link points to, so a link put in place of a
// piece would not pass for a private file.
mode_t modeOf(const QString &path)
{
    // Zeroed first: if lstat fails, the mode returned is 0, which matches neither 0700 nor 0600,
    // and the comparison fails.
    struct stat info {};
    ::lstat(QFile::encodeName(path).constData(), &info);
    return info.st_mode;
}

// Sets a file's modification time, seconds since the epoch.
bool setModified(const QString &path, qint64 seconds)
{
    // The first entry is the access time, the second the modification time. Both are set to whole
    // seconds, so comparisons at the edge of a limit are not blurred by fractions.
    const struct timespec times[2] = {{time_t(seconds), 0}, {time_t(seconds), 0}};
    return ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, AT_SYMLINK_NOFOLLOW) == 0;
}

// The moment every child's clock starts from, and how C shows it in UTC.
const QString Dropped = QStringLiteral("2024-03-01T12:00:00Z");
// The same moment as the text above, 12:00:00 UTC on 1 March 2024. The rows the tests expect spell
// this time out, so changing it means changing them too.
constexpr qint64 DroppedSeconds = 1709294400;
constexpr qint64 Day = 24 * 60 * 60;
// Writes the moment in the form the child takes as its clock argument: at(DroppedSeconds + 60) is
// 2024-03-01T12:01:00Z.
QString at(qint64 seconds) { return QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC).toString(Qt::ISODate); }
} // namespace

// The tests up to theCommandLineFileOffersItsCopyOnce judge child processes by their printed
// lines, the record they write and the files they leave. The last two tests run a TOvikMain in
// this process, on a copy left by a killed child. A slot ending in _data supplies the rows for the
// slot of the same name.
class TestDiscardedWork : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    // Real processes.
    void droppedWorkIsKept_data();
    void droppedWorkIsKept();
    void theListTellsFileTimeAndChanges();
    void openedAsUnsavedWork_data();
    void openedAsUnsavedWork();
    void deletedAfterAQuestion_data();
    void deletedAfterAQuestion();
    void expiresAfterFourteenDays_data();
    void expiresAfterFourteenDays();
    void leftoversExpireByTheirFileTime();
    void discardingARecoveryCopyKeepsIt();
    void theCommandLineFileOffersItsCopyOnce();
    // The window.
    void openingAFileOffersItsWaitingCopy_data();
    void openingAFileOffersItsWaitingCopy();
    void recoverOffersWhatWasPutOff_data();
    void recoverOffersWhatWasPutOff();

private:
    // The child is looked for beside the test program, so both have to be built into the same
    // folder.
    QString childProgram() const { return QCoreApplication::applicationDirPath() + QStringLiteral("/ovik_recovery_child"); }
    // This folder and the recovery folder below lie under the data folder that run() and
    // editAndKill() hand to the child as XDG_DATA_HOME. That is how the test and its children come
    // to look at the same files.
    QString discardedFolder() const { return m_home->filePath(QStringLiteral("data/OVIK/discarded")); }
    QString recoveryFolder() const { return m_home->filePath(QStringLiteral("data/OVIK/recovery")); }
    // Read from disk at each call and sorted by name, which says nothing about age. A folder that
    // does not exist yet gives an empty list, the same as one with no pieces.
    QStringList pieces() const { return QDir(discardedFolder()).entryList({QStringLiteral("*.discarded")}, QDir::Files); }
    QStringList recoveryCopies() const
    {
        return QDir(recoveryFolder()).entryList({QStringLiteral("*.recovery")}, QDir::Files);
    }
    // Runs the child to its end; its output.
    QString run(const QStringList &arguments);
    // Drops work on file (or "-", a new adventure) by way at the clock's time
    // seconds; the record the work held.
    QByteArray drop(const QString &file, const QString &way, const QString &edits, qint64 seconds, QString *said = nullptr);
    // The child that lists the discarded work at seconds and does action.
    QString list(qint64 seconds, const QString &action, int row = 0, const QString &answers = QStringLiteral("1"),
                 QByteArray *record = nullptr, const QString &file = QString());
    // An editor that edits the file and is killed once its copy is written.
    QByteArray editAndKill(const QString &file);

    // Holds everything a test writes. Replacing or destroying it deletes the folder with its
    // contents.
    std::unique_ptr<QTemporaryDir> m_home;
    QString m_file;
};

// Qt Test calls this before each test and, for a test with data, before each row, so no row sees
// the pieces or copies of the one before.
void TestDiscardedWork::init()
{
    m_home = std::make_unique<QTemporaryDir>();
    QVERIFY(m_home->isValid());
    // The adventure most tests work on. As saved here it equals validAdventure(8), which later
    // checks use to show that the file on disk was not touched; a second file holds
    // validAdventure(2) where the two must be told apart.
    m_file = m_home->filePath(QStringLiteral("work.zdv"));
    QVERIFY(SaveAdventureFile(m_file, *validAdventure(8)).ok);
    // The window's own folders (locks, backups) too.
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_home->filePath(QStringLiteral("data"))));
}

void TestDiscardedWork::cleanup() { qunsetenv("XDG_DATA_HOME"); }

// Waits until the child has ended, so whatever it wrote to disk can be checked as soon as this
// returns. Only standard output comes back.
QString TestDiscardedWork::run(const QStringList &arguments)
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), m_home->filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Times are shown as C shows them, in UTC.
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    environment.insert(QStringLiteral("LANG"), QStringLiteral("C"));
    environment.insert(QStringLiteral("TZ"), QStringLiteral("UTC"));
    child.setProcessEnvironment(environment);
    child.start(childProgram(), arguments);
    // Also false when the program could not be started. The text returned then holds none of the
    // lines the tests look for, so they fail and print it.
    if (!child.waitForFinished(30000)) {
        child.kill();
        // Waits for the killed process to be gone before the QProcess is destroyed and the folder
        // is used again.
        child.waitForFinished();
        return QStringLiteral("(did not end)");
    }
    return QString::fromLocal8Bit(child.readAllStandardOutput());
}

// Returns what the child saved as the record of the work just before it was dropped, the measure
// for everything recovered later. It is empty if the child wrote none, which is why callers check
// the size.
QByteArray TestDiscardedWork::drop(const QString &file, const QString &way, const QString &edits, qint64 seconds,
                                   QString *said)
{
    const QString record = m_home->filePath(QStringLiteral("dropped"));
    // The path is the same for each drop, so an old record must go first or it could be taken for
    // this one's.
    QFile::remove(record);
    const QString printed = run({QStringLiteral("discard"), at(seconds), file, way, edits, record});
    if (said)
        *said = printed;
    return fileBytes(record);
}

// The row counts from 0 at the top of the list. The answers are for the dialogs the child meets,
// and the file, if given, is one it opens on its command line. The record, if asked for, is what
// the child's window held at the end.
QString TestDiscardedWork::list(qint64 seconds, const QString &action, int row, const QString &answers,
                                QByteArray *record, const QString &file)
{
    const QString result = m_home->filePath(QStringLiteral("result"));
    QFile::remove(result);
    QStringList arguments{QStringLiteral("discarded"), at(seconds), action, QString::number(row), answers, result};
    // The arguments go by position and the file comes last, so it can simply be left off when
    // there is none.
    if (!file.isEmpty())
        arguments << file;
    const QString said = run(arguments);
    if (record)
        *record = fileBytes(result);
    return said;
}

// Returns the edited record that the copy left behind should hold, or an empty array if the child
// did not report in time. SIGKILL cannot be caught, so the child has no chance to tidy up and its
// recovery copy stays as after a crash.
QByteArray TestDiscardedWork::editAndKill(const QString &file)
{
    const QString expected = m_home->filePath(QStringLiteral("expected"));
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), m_home->filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(environment);
    child.start(childProgram(), {QStringLiteral("edit"), file, expected});
    QDeadlineTimer deadline(30000);
    // Killing before READY could come too early, with no copy written yet. Waiting in steps of 200
    // ms lets the deadline of 30 seconds be looked at in between.
    while (!child.readAllStandardOutput().contains("READY") && !deadline.hasExpired())
        child.waitForReadyRead(200);
    ::kill(pid_t(child.processId()), SIGKILL);
    child.waitForFinished();
    // After a timeout the expected record is not trusted even if the file exists; the empty result
    // fails the caller's size check.
    return deadline.hasExpired() ? QByteArray() : fileBytes(expected);
}

void TestDiscardedWork::droppedWorkIsKept_data()
{
    QTest::addColumn<QString>("way");
    // What the child changes before dropping the work: h is the header, a number is that level, a
    // comma joins several, and - changes nothing.
    QTest::addColumn<QString>("edits");
    QTest::addColumn<QString>("question");
    QTest::addColumn<int>("kept");
    const QString unsaved = QStringLiteral("You have some unsaved work. Save now?");
    // The %1 is filled in with the file's path by the test. The unsaved question has no such place
    // and comes through as it is.
    const QString reload = QStringLiteral("The file %1 was changed by another program. Reload it from disk? Reloading "
                                          "throws away your unsaved work.");
    const QString reloadClean = QStringLiteral("The file %1 was changed by another program. Reload it?");
    // Only real work is kept: a file just opened carries the Modified mark
    // and the same questions, but nothing to keep.
    QTest::newRow("New, No, after a change") << "new" << "h,2" << unsaved << 1;
    QTest::newRow("New, No, nothing changed") << "new" << "-" << unsaved << 0;
    QTest::newRow("Close, No, after a change") << "close" << "3" << unsaved << 1;
    QTest::newRow("Close, No, nothing changed") << "close" << "-" << unsaved << 0;
    QTest::newRow("Exit, No, after a change") << "exit" << "h" << unsaved << 1;
    QTest::newRow("Exit, No, nothing changed") << "exit" << "-" << unsaved << 0;
    QTest::newRow("Reload after a change") << "reload" << "h" << reload << 1;
    // With nothing changed the reload question does not warn of lost work, so this row checks the
    // other wording as well as the empty folder.
    QTest::newRow("Reload, nothing changed") << "reload" << "-" << reloadClean << 0;
}

void TestDiscardedWork::droppedWorkIsKept()
{
    QFETCH(QString, way);
    QFETCH(QString, edits);
    QFETCH(QString, question);
    QFETCH(int, kept);
    QString said;
    const QByteArray dropped = drop(m_file, way, edits, DroppedSeconds, &said);
    // The child writes the record in the rows with no change too, so a wrong size means the child
    // failed, not that nothing was kept.
    QCOMPARE(dropped.size(), AdventureRecordSize);
    // The question is the one it always was.
    QVERIFY2(said.contains(QStringLiteral("DIALOG ") + question.arg(m_file)), qPrintable(said));
    QCOMPARE(pieces().size(), kept);
    if (!kept)
        return;
    // The user's alone, as crash recovery's copies are.
    QCOMPARE(modeOf(discardedFolder()) & 07777, mode_t(0700));
    // The mask 07777 drops the file type bits from the mode: a plain file of mode 0100600 compares
    // as 0600.
    QCOMPARE(modeOf(discardedFolder() + QLatin1Char('/') + pieces()[0]) & 07777, mode_t(0600));
    // The record itself is in the piece, byte for byte.
    QVERIFY(fileBytes(discardedFolder() + QLatin1Char('/') + pieces()[0]).contains(dropped));
}

void TestDiscardedWork::theListTellsFileTimeAndChanges()
{
    // First with nothing ever dropped: the command must be disabled and the list empty, even
    // before there is a folder.
    QString said = list(DroppedSeconds, QStringLiteral("close"));
    QVERIFY2(said.startsWith(QStringLiteral("ENABLED 0\n")), qPrintable(said));
    QVERIFY2(!said.contains(QStringLiteral("ROW")), qPrintable(said));

    const QString other = m_home->filePath(QStringLiteral("other.zdv"));
    QVERIFY(SaveAdventureFile(other, *validAdventure(8)).ok);
    // The three drops are made at 12:00, 13:00 and 12:01, out of order on purpose: a list in the
    // order of writing, either way round, would not match the one expected below.
    QCOMPARE(drop(m_file, QStringLiteral("new"), QStringLiteral("2,5,7"), DroppedSeconds).size(), AdventureRecordSize);
    QCOMPARE(drop(QStringLiteral("-"), QStringLiteral("new"), QStringLiteral("h"), DroppedSeconds + 3600).size(),
             AdventureRecordSize);
    QCOMPARE(drop(other, QStringLiteral("close"), QStringLiteral("h,1"), DroppedSeconds + 60).size(),
             AdventureRecordSize);
    // A day later is well inside the fourteen days, so looking at the list removes none of them.
    said = list(DroppedSeconds + Day, QStringLiteral("close"));
    // Newest first.
    const QString expected = QStringLiteral("ENABLED 1\n"
                                            "ROW (new adventure)|1 Mar 2024 13:00:00|header changed\n"
                                            "ROW %1|1 Mar 2024 12:01:00|header changed; level 1 changed\n"
                                            "ROW %2|1 Mar 2024 12:00:00|3 levels changed: 2, 5, 7\n")
                                 .arg(other, m_file);
    QVERIFY2(said.startsWith(expected), qPrintable(said));
    // The check above only fixes how the output starts; this one makes sure that there are three
    // pieces and no more.
    QCOMPARE(pieces().size(), 3);
}

void TestDiscardedWork::openedAsUnsavedWork_data()
{
    QTest::addColumn<bool>("fileOpen");
    QTest::addColumn<QString>("answers");
    QTest::addColumn<bool>("opens");
    // With nothing open no question is expected, so the answer 1 goes unused here.
    QTest::newRow("nothing open") << false << "1" << true;
    // The question Open asks, first: No drops the file just opened, which
    // holds no work, and Cancel opens nothing.
    QTest::newRow("a file open, No") << true << "2" << true;
    QTest::newRow("a file open, Cancel") << true << "3" << false;
}

void TestDiscardedWork::openedAsUnsavedWork()
{
    QFETCH(bool, fileOpen);
    QFETCH(QString, answers);
    QFETCH(bool, opens);
    // Header and level 3 are changed, so the record differs from the file on disk and opening the
    // file instead of the piece would be noticed.
    const QByteArray dropped = drop(m_file, QStringLiteral("new"), QStringLiteral("h,3"), DroppedSeconds);
    QCOMPARE(dropped.size(), AdventureRecordSize);
    const QString other = m_home->filePath(QStringLiteral("other.zdv"));
    QVERIFY(SaveAdventureFile(other, *validAdventure(2)).ok);
    QByteArray record;
    const QString said = list(DroppedSeconds + 60, QStringLiteral("open"), 0, answers, &record,
                              fileOpen ? other : QString());
    // The question must come when a file is open and must not come otherwise.
    QCOMPARE(said.contains(QStringLiteral("DIALOG You have some unsaved work. Save now?")), fileOpen);
    // After Cancel the window still holds the other file with its own record, and the piece is
    // still there to be opened another time.
    if (!opens) {
        QVERIFY2(said.contains(QStringLiteral("BOUND %1\n").arg(other)), qPrintable(said));
        QVERIFY(record == recordBytes(*validAdventure(2)));
        QCOMPARE(pieces().size(), 1);
        return;
    }
    QVERIFY2(record == dropped, "the work is back byte for byte");
    // The work goes back to the file it was done on, though New had closed it, and counts as
    // unsaved with real changes. ENABLED 0 follows because the only piece has been taken out of
    // the list.
    QVERIFY2(said.contains(QStringLiteral("BOUND %1\nMODIFIED 1\nREAL 1\nENABLED 0\n").arg(m_file)), qPrintable(said));
    // The file was not touched; the piece is the window's work now.
    QVERIFY(fileBytes(m_file) == recordBytes(*validAdventure(8)));
    QCOMPARE(pieces(), QStringList());
}

void TestDiscardedWork::deletedAfterAQuestion_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("deletes");
    QTest::newRow("Delete") << "1" << true;
    QTest::newRow("Cancel") << "2" << false;
    // Enter and Esc keep it: Cancel is the default.
    QTest::newRow("Enter") << "enter" << false;
    QTest::newRow("Esc") << "esc" << false;
}

// Two pieces on the same file, a minute apart, so that only their times tell them apart and
// deleting the wrong one shows.
void TestDiscardedWork::deletedAfterAQuestion()
{
    QFETCH(QString, answer);
    QFETCH(bool, deletes);
    QCOMPARE(drop(m_file, QStringLiteral("new"), QStringLiteral("h"), DroppedSeconds).size(), AdventureRecordSize);
    QCOMPARE(drop(m_file, QStringLiteral("new"), QStringLiteral("4"), DroppedSeconds + 60).size(), AdventureRecordSize);
    const QStringList before = pieces();
    QCOMPARE(before.size(), 2);
    // The second row: the older piece.
    const QString said = list(DroppedSeconds + 120, QStringLiteral("delete"), 1, answer);
    // Row 1 is the second in a list that starts with the newest, so the question must name
    // 12:00:00 and not 12:01:00.
    QVERIFY2(said.contains(QStringLiteral("DIALOG Delete the work on %1 discarded 1 Mar 2024 12:00:00? It cannot be "
                                          "recovered after that.")
                               .arg(m_file)),
             qPrintable(said));
    // The child's own count and the files on disk are checked separately: a row gone from the list
    // must be gone from the folder as well.
    QVERIFY2(said.contains(deletes ? QStringLiteral("LEFT 1") : QStringLiteral("LEFT 2")), qPrintable(said));
    QCOMPARE(pieces().size(), deletes ? 1 : 2);
    if (!deletes)
        return;
    // The newer one is left.
    QVERIFY2(list(DroppedSeconds + 120, QStringLiteral("close"))
                 .contains(QStringLiteral("ROW %1|1 Mar 2024 12:01:00|level 4 changed\n").arg(m_file)),
             "the other piece is left");
}

// The limit itself still counts as kept: 14 days are 1209600 seconds, a piece of exactly that age
// stays, and one of 1209601 seconds goes.
void TestDiscardedWork::expiresAfterFourteenDays_data()
{
    QTest::addColumn<qint64>("later");
    QTest::addColumn<bool>("kept");
    QTest::newRow("a day") << Day << true;
    QTest::newRow("14 days less a second") << 14 * Day - 1 << true;
    QTest::newRow("14 days") << 14 * Day << true;
    QTest::newRow("14 days and a second") << 14 * Day + 1 << false;
    QTest::newRow("a year") << 365 * Day << false;
}

// The file's modification time is set to the very moment the list is opened. Judged by that, the
// piece would have age 0 in each row and would never expire; the last two rows pass only if the
// time inside the piece is used.
void TestDiscardedWork::expiresAfterFourteenDays()
{
    QFETCH(qint64, later);
    QFETCH(bool, kept);
    QCOMPARE(drop(m_file, QStringLiteral("new"), QStringLiteral("h"), DroppedSeconds).size(), AdventureRecordSize);
    QCOMPARE(pieces().size(), 1);
    // The piece's own time counts, not its file's.
    QVERIFY(setModified(discardedFolder() + QLatin1Char('/') + pieces()[0], DroppedSeconds + later));
    const QString said = list(DroppedSeconds + later, QStringLiteral("close"));
    QVERIFY2(said.startsWith(kept ? QStringLiteral("ENABLED 1\n") : QStringLiteral("ENABLED 0\n")), qPrintable(said));
    // An expired piece is deleted from disk, not just left out of the list.
    QCOMPARE(pieces().size(), kept ? 1 : 0);
}

void TestDiscardedWork::leftoversExpireByTheirFileTime()
{
    // A piece that cannot be read and a temporary a writer left: their
    // file's time counts; a file not of ours stays.
    QVERIFY(QDir().mkpath(discardedFolder()));
    // Names and times go together by index, so an entry added to one needs its partner in the
    // other.
    const QStringList names{QStringLiteral("0123456789abcdef0123456789abcdef.discarded"),
                            QStringLiteral("0123456789abcdef0123456789abcdef.tAbC123"),
                            QStringLiteral("fedcba9876543210fedcba9876543210.discarded"), QStringLiteral("notes.txt")};
    // The first two are one second past fourteen days and go. The third is exactly fourteen days
    // old and stays, the same limit as for a readable piece. The text file is a year old and stays
    // because of its name.
    const QList<qint64> times{DroppedSeconds - 14 * Day - 1, DroppedSeconds - 14 * Day - 1,
                              DroppedSeconds - 14 * Day, DroppedSeconds - 365 * Day};
    for (int i = 0; i < names.size(); ++i) {
        QFile file(discardedFolder() + QLatin1Char('/') + names[i]);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("cut short");
        // Closed before the time is set, since the buffered bytes are written on closing and would
        // move the modification time to now.
        file.close();
        QVERIFY(setModified(file.fileName(), times[i]));
    }
    // The output does not matter here; starting the child and opening the list is what clears the
    // folder.
    list(DroppedSeconds, QStringLiteral("close"));
    // entryList sorts by name, so the expected names stand in that order.
    QCOMPARE(QDir(discardedFolder()).entryList(QDir::Files),
             (QStringList{QStringLiteral("fedcba9876543210fedcba9876543210.discarded"), QStringLiteral("notes.txt")}));
}

// Discarding at the offer moves the work from the recovery folder to the discarded one, so even a
// refused copy can still be opened.
void TestDiscardedWork::discardingARecoveryCopyKeepsIt()
{
    const QByteArray expected = editAndKill(m_file);
    QCOMPARE(expected.size(), AdventureRecordSize);
    QCOMPARE(recoveryCopies().size(), 1);
    // Discard at the start's offer, then the list: the copy is there, by
    // what it changed in the file as it is.
    const QString said = list(DroppedSeconds, QStringLiteral("open"), 0, QStringLiteral("2"));
    QVERIFY2(said.contains(QStringLiteral("DIALOG An editor that was not closed properly left unsaved work on the "
                                          "adventure %1")
                               .arg(m_file)),
             qPrintable(said));
    // The time is that of the discarding, from the clock given to this second child; the killed
    // one was given no clock. The changes named are those the edit child makes before it is
    // killed.
    QVERIFY2(said.contains(QStringLiteral("ROW %1|1 Mar 2024 12:00:00|header changed; level 1 changed\n").arg(m_file)),
             qPrintable(said));
    QCOMPARE(recoveryCopies(), QStringList());
    // The same run then opened row 0, so the window ends up holding the work as unsaved changes to
    // the file.
    QVERIFY2(said.contains(QStringLiteral("BOUND %1\nMODIFIED 1\nREAL 1\n").arg(m_file)), qPrintable(said));
}

// A file named on the command line could bring up the offer twice, once as it is opened and once
// at the start. Counting the dialogs shows that it comes once.
void TestDiscardedWork::theCommandLineFileOffersItsCopyOnce()
{
    const QByteArray expected = editAndKill(m_file);
    QCOMPARE(expected.size(), AdventureRecordSize);
    // Later at the offer on opening: the start does not ask again, and the
    // file is open as it is on disk.
    QByteArray record;
    const QString said = list(DroppedSeconds, QStringLiteral("close"), 0, QStringLiteral("3"), &record, m_file);
    QCOMPARE(said.count(QStringLiteral("DIALOG An editor that was not closed properly")), 1);
    QVERIFY2(said.contains(QStringLiteral("Recover that work, or open the file as it is on disk?")), qPrintable(said));
    QVERIFY(record == recordBytes(*validAdventure(8)));
    // Later leaves the copy where it is, which is what lets the second run below offer it again.
    QCOMPARE(recoveryCopies().size(), 1);
    // Recover, the next time: the work, not the file.
    const QString again = list(DroppedSeconds, QStringLiteral("close"), 0, QStringLiteral("1"), &record, m_file);
    QCOMPARE(again.count(QStringLiteral("DIALOG An editor that was not closed properly")), 1);
    // list() fills the record anew at each call, so this is the second run's window, now holding
    // the edited work.
    QVERIFY(record == expected);
    QVERIFY2(again.contains(QStringLiteral("BOUND %1\nMODIFIED 1\nREAL 1\n").arg(m_file)), qPrintable(again));
    QCOMPARE(recoveryCopies(), QStringList());
}

void TestDiscardedWork::openingAFileOffersItsWaitingCopy_data()
{
    QTest::addColumn<int>("answer"); // 1 Recover, 2 Open the file, 3 Later; 0 Esc, -1 the close box
    QTest::addColumn<bool>("recovers");
    QTest::addColumn<int>("waiting"); // recovery copies left
    QTest::addColumn<int>("kept"); // pieces of discarded work
    QTest::newRow("Recover") << 1 << true << 0 << 0;
    // The one answer that turns the copy into a piece: it leaves the recovery folder and appears
    // among the discarded work. The three rows after it leave the copy waiting.
    QTest::newRow("Open the file") << 2 << false << 0 << 1;
    QTest::newRow("Later") << 3 << false << 1 << 0;
    QTest::newRow("Esc") << 0 << false << 1 << 0;
    QTest::newRow("close box") << -1 << false << 1 << 0;
}

void TestDiscardedWork::openingAFileOffersItsWaitingCopy()
{
    QFETCH(int, answer);
    QFETCH(bool, recovers);
    QFETCH(int, waiting);
    QFETCH(int, kept);
    const QByteArray expected = editAndKill(m_file);
    QCOMPARE(expected.size(), AdventureRecordSize);
    TOvikMain window;
    window.show();
    // Both folders are set before the file is opened, because the offer made while opening looks
    // in one and the answer Open the file writes to the other.
    window.keepDiscardedWorkIn(discardedFolder());
    keepRecoveryFor(&window, recoveryFolder());
    DialogAnswerer answers;
    if (answer > 0)
        answers.button(answer);
    else if (answer == 0)
        answers.key(Qt::Key_Escape);
    else
        answers.closeBox();
    // Opening succeeds whatever the answer is; the answer only decides between the copy and the
    // file on disk.
    QVERIFY(window.openAdventureFile(m_file));
    QCOMPARE(answers.seen.size(), 1);
    QVERIFY2(answers.seen[0].startsWith(QStringLiteral("Question|An editor that was not closed properly left unsaved "
                                                       "work on the adventure %1 (last kept ")
                                            .arg(m_file)),
             qPrintable(answers.seen[0]));
    // Start and end are compared apart because the time between them is when the child really
    // wrote its copy, which the test cannot know beforehand.
    QVERIFY2(answers.seen[0].endsWith(QStringLiteral(". Recover that work, or open the file as it is on disk? Opening "
                                                     "the file keeps the work in File > Recover discarded work; Later "
                                                     "keeps it for File > Recover.")),
             qPrintable(answers.seen[0]));
    QCOMPARE(window.adventureFileName(), m_file);
    QVERIFY(recordBytes(window.adventure()) == (recovers ? expected : recordBytes(*validAdventure(8))));
    QCOMPARE(window.document()->hasRealChanges(), recovers);
    QCOMPARE(recoveryCopies().size(), waiting);
    QCOMPARE(pieces().size(), kept);
    // File > Recover is enabled just as long as a copy is waiting, so Later, Esc and the close box
    // must leave it usable.
    QCOMPARE(action(window, "RecoverNow1")->isEnabled(), waiting > 0);
    if (kept) {
        // The piece is read back into an empty adventure, so a match with the expected bytes can
        // only come from the piece.
        auto piece = zeroAdventure();
        QVERIFY(TDiscardedWork::read(discardedFolder() + QLatin1Char('/') + pieces()[0], *piece));
        QVERIFY(recordBytes(*piece) == expected);
    }
}

void TestDiscardedWork::recoverOffersWhatWasPutOff_data()
{
    QTest::addColumn<bool>("fileOpen");
    QTest::addColumn<int>("unsavedAnswer"); // to "Save now?": 2 No, 3 Cancel
    QTest::addColumn<bool>("recovers");
    // An unsavedAnswer of 0 means that no second answer is given, as no second question is
    // expected.
    QTest::newRow("nothing open") << false << 0 << true;
    QTest::newRow("a file open, No") << true << 2 << true;
    QTest::newRow("a file open, Cancel") << true << 3 << false;
}

void TestDiscardedWork::recoverOffersWhatWasPutOff()
{
    QFETCH(bool, fileOpen);
    QFETCH(int, unsavedAnswer);
    QFETCH(bool, recovers);
    const QString other = m_home->filePath(QStringLiteral("other.zdv"));
    QVERIFY(SaveAdventureFile(other, *validAdventure(2)).ok);
    const QByteArray expected = editAndKill(m_file);
    QCOMPARE(expected.size(), AdventureRecordSize);
    TOvikMain window;
    window.show();
    window.keepDiscardedWorkIn(discardedFolder());
    auto *keeper = keepRecoveryFor(&window, recoveryFolder());
    {
        // The start's offer, put off.
        DialogAnswerer answers;
        // This answerer lives only to the end of the block, so its dialog is not counted among
        // those of the one created further down.
        answers.button(3);
        keeper->offerRecovery();
        QCOMPARE(answers.seen.size(), 1);
    }
    QVERIFY(action(window, "RecoverNow1")->isEnabled());
    // The other file has no copy waiting, so opening it asks nothing and needs no answer prepared.
    if (fileOpen)
        QVERIFY(window.openAdventureFile(other));
    DialogAnswerer answers;
    answers.button(1);
    // Answers are used in the order given: first Recover, then the one to the question about the
    // file that is open.
    if (unsavedAnswer)
        answers.button(unsavedAnswer);
    action(window, "RecoverNow1")->trigger();
    QCOMPARE(answers.seen.size(), fileOpen ? 2 : 1);
    QVERIFY2(answers.seen[0].startsWith(QStringLiteral("Question|An editor that was not closed properly left unsaved "
                                                       "work on the adventure %1 (last kept ")
                                            .arg(m_file)),
             qPrintable(answers.seen[0]));
    if (fileOpen)
        QCOMPARE(answers.seen[1], QStringLiteral("Question|You have some unsaved work. Save now?"));
    // The other file is expected only in the Cancel row, where it was open before and must stay
    // so.
    QCOMPARE(window.adventureFileName(), recovers ? m_file : other);
    QVERIFY(recordBytes(window.adventure()) == (recovers ? expected : recordBytes(*validAdventure(2))));
    // Cancel at the second question must not use up the copy although Recover was already chosen:
    // it stays on disk and the command stays enabled.
    QCOMPARE(recoveryCopies().size(), recovers ? 0 : 1);
    QCOMPARE(action(window, "RecoverNow1")->isEnabled(), !recovers);
    // A file only opened holds no work to keep.
    QCOMPARE(pieces(), QStringList());
}

// Supplies main() with the application object that the windows need. The class is declared in a
// source file and not in a header, so its moc output has to be included after it.
QTEST_MAIN(TestDiscardedWork)
#include "tst_discardedwork.moc"
