// SPDX-License-Identifier: MIT
// Files that are not what they seem, saves that keep a file's identity,
// file-size limits, names that are not text, writers killed mid-save, and
// changes made to the open file by other programs.
#include "adventurefile.h"
#include "filewriter.h"
#include "toolrun.h"
#include "windowfixture.h"
#include "support/windowdriver.h"

#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRandomGenerator>
#include <QStatusBar>
#include <csignal>
#include <dirent.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

// Drives real saves and loads in a temporary folder and checks both the reported outcome and what
// is left on disk. Work enters through the library calls LoadAdventureFile and SaveAdventureFile,
// through child processes, or through editor windows whose dialogs are answered by a
// DialogAnswerer queued beforehand. A function ending in _data supplies the rows that the test of
// the same name fetches. The tests share m_dir, which init replaces before a test or row runs, and
// one test also sets a global hook in the file writer that it must clear again.
class TestFileSafety : public QObject {
    Q_OBJECT
private slots:
    void init();
    void refusedInputs_data();
    void refusedInputs();
    void refusedSaveTargets_data();
    void refusedSaveTargets();
    void saveThroughASymlinkWritesItsTarget();
    void saveKeepsHardLinks();
    void saveKeepsModeOwnerAndGroup_data();
    void saveKeepsModeOwnerAndGroup();
    void aFolderWhereNothingCanBeMadeIsWrittenInPlace();
    void fileSizeLimitIsAnErrorNotAnEnd_data();
    void fileSizeLimitIsAnErrorNotAnEnd();
    void namesThatAreNotText();
    void killedWriterLeavesOldOrNewFile();
    void saveAsksWhenTheFileChangedElsewhere_data();
    void saveAsksWhenTheFileChangedElsewhere();
    void activationOffersToReload_data();
    void activationOffersToReload();
    void secondEditorIsToldTheFileIsOpen();
    void aChangeJustBeforeTheRenameIsAskedAbout();
    void theQuestionShowsWhatChanged();
    void theReloadOfferTellsWhoChangedWhat_data();
    void theReloadOfferTellsWhoChangedWhat();

private:
    // Usable once init has run, since m_dir is null until then.
    QString path(const QString &name) const { return m_dir->filePath(name); }
    // Assigning a new folder destroys the previous QTemporaryDir, which removes that folder with
    // its contents.
    std::unique_ptr<QTemporaryDir> m_dir;
};

namespace {

QString makeFifo(const QString &path)
{
    ::mkfifo(QFile::encodeName(path).constData(), 0644);
    // Handing the path back lets a caller create the pipe and name it as the target in one
    // expression.
    return path;
}

QString makeSocket(const QString &path)
{
    // Binding is what creates the name in the folder. Nothing listens on the socket, because the
    // tests need just the file type.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The address was zeroed above and the copy stops one byte short of the array, so sun_path
    // stays terminated however long the path is.
    std::strncpy(address.sun_path, QFile::encodeName(path).constData(), sizeof address.sun_path - 1);
    ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address);
    return path;
}

// The names in a folder as the file system holds them (QDir skips names that are not text).
int entriesIn(const QString &folder)
{
    // A folder that cannot be opened gives 0, the same as an empty one.
    int count = 0;
    if (DIR *dir = ::opendir(QFile::encodeName(folder).constData())) {
        // The condition adds 1 for a real name and 0 for "." and "..", which readdir returns as
        // well.
        while (dirent *entry = ::readdir(dir))
            count += std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0;
        ::closedir(dir);
    }
    return count;
}

// Follows symbolic links, so it describes the file a link leads to. When stat fails, as it does
// for a link loop, the result is the zeroed structure.
struct stat statOf(const QString &path)
{
    struct stat info {};
    ::stat(QFile::encodeName(path).constData(), &info);
    return info;
}

} // namespace

void TestFileSafety::init()
{
    // Qt Test calls init before each test function and again before each data row, so a pipe or
    // link made for one row is gone in the next.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestFileSafety::refusedInputs_data()
{
    // The kind picks what refusedInputs builds as its target. The error is the exact text expected
    // from LoadAdventureFile, and the window must show it with a full stop added.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("error");
    QTest::newRow("named pipe, no writer") << "fifo" << "Not an ordinary file (a named pipe)";
    QTest::newRow("named pipe with a writer") << "fifo-writer" << "Not an ordinary file (a named pipe)";
    QTest::newRow("device") << "device" << "Not an ordinary file (a device)";
    QTest::newRow("socket") << "socket" << "Not an ordinary file (a socket)";
    QTest::newRow("folder") << "folder" << "File access denied";
    QTest::newRow("symbolic link loop") << "loop" << "Too many symbolic links";
}

void TestFileSafety::refusedInputs()
{
    QFETCH(QString, kind);
    QFETCH(QString, error);
    QString target;
    // Stays -1 unless the row keeps a pipe open. The descriptor has to live until the end of the
    // test, or the pipe would lose its writer before the window tries it.
    int writer = -1;
    if (kind.startsWith("fifo")) {
        target = makeFifo(path("x.zdv"));
        if (kind == "fifo-writer") {
            // Opening a pipe for writing alone fails with O_NONBLOCK while nobody reads it.
            // Opening it for both directions succeeds on Linux and makes this process the writer.
            writer = ::open(QFile::encodeName(target).constData(), O_RDWR | O_NONBLOCK);
            // The three bytes wait in the pipe, so a loader that read it instead of refusing it
            // would find data.
            QVERIFY(::write(writer, "abc", 3) == 3);
        }
    } else if (kind == "device") {
        target = QStringLiteral("/dev/zero");
    } else if (kind == "socket") {
        target = makeSocket(path("x.zdv"));
    } else if (kind == "folder") {
        target = m_dir->path();
    } else {
        target = path("loop.zdv");
        // Two links that point at each other: loop.zdv leads to other.zdv, which leads back to
        // loop.zdv. The first one dangles until the second is made, which the file system allows.
        QVERIFY(QFile::link(path("other.zdv"), target));
        QVERIFY(QFile::link(target, path("other.zdv")));
    }
    // Starts from a filled record, so a load that cleared or partly overwrote it before failing
    // would show in the byte comparison below.
    auto adventure = validAdventure(2);
    const QByteArray before = recordBytes(*adventure);
    // The time measured covers the load and, except for "fifo-writer", two runs of the tool as
    // well. Waiting on a pipe or reading /dev/zero without end would break the limit of one
    // second.
    QElapsedTimer clock;
    clock.start();
    const FileResult loaded = LoadAdventureFile(target, *adventure);
    QCOMPARE(loaded.ok, false);
    QCOMPARE(loaded.error, error);
    QVERIFY(recordBytes(*adventure) == before);
    // The tool's inputs alike: check and import. A named pipe is an input
    // of the tool, read as its bytes come (tst_toolstreams): one nobody
    // writes to ends at once, empty; one with a writer is waited for.
    if (kind != "fifo-writer") {
        const ToolRun check = runToolCommand({"check", target});
        QCOMPARE(check.status, 2);
        // Used by the "fifo" row alone. There the tool's answer differs from the loader's: it
        // reads the pipe, gets 0 bytes and reports a short file, where LoadAdventureFile refuses
        // the type.
        const QString emptyPipe = "Read beyond end of file: " + target + " is 0 bytes; an adventure is 191,480";
        QCOMPARE(check.err, target + ": " + (kind == "fifo" ? emptyPipe : error) + "\n");
        QCOMPARE(check.out, QString());
        const ToolRun import = runToolCommand({"import", target, "-o", path("out.zdv")});
        QCOMPARE(import.status, 2);
        // For import just the leading file name is checked, not the wording after it.
        QVERIFY2(import.err.startsWith(target + ": "), qPrintable(import.err));
        // A failed import must not leave an output file behind, not even an empty one.
        QVERIFY(!QFile::exists(path("out.zdv")));
    }
    QVERIFY2(clock.elapsed() < 1000, "refused at once");
    // And the window says so as Open does.
    auto window = shownWindow();
    // The answer is queued before the call, because the error box opens and has to be closed
    // inside openAdventureFile.
    DialogAnswerer answers;
    answers.button(1);
    QVERIFY(!window->openAdventureFile(target));
    QCOMPARE(answers.seen, QStringList{"OVIK|" + error + "."});
    // The pages stay hidden, so the refused file did not leave the window half opened.
    QVERIFY(control<QTabWidget>(window, "PageControl")->isHidden());
    if (writer >= 0)
        ::close(writer);
}

void TestFileSafety::refusedSaveTargets_data()
{
    // The device is reached through a link here, so the row also shows that a save judges what the
    // link leads to and not the link itself.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("error");
    QTest::newRow("named pipe") << "fifo" << "Not an ordinary file (a named pipe)";
    QTest::newRow("socket") << "socket" << "Not an ordinary file (a socket)";
    QTest::newRow("link to a device") << "device" << "Not an ordinary file (a device)";
    QTest::newRow("symbolic link loop") << "loop" << "Too many symbolic links";
}

void TestFileSafety::refusedSaveTargets()
{
    QFETCH(QString, kind);
    QFETCH(QString, error);
    // The rows share this name; what differs is the kind of thing that sits there before the save.
    QString target = path("x.zdv");
    if (kind == "fifo")
        makeFifo(target);
    else if (kind == "socket")
        makeSocket(target);
    else if (kind == "device")
        QVERIFY(QFile::link(QStringLiteral("/dev/null"), target));
    else {
        QVERIFY(QFile::link(path("other.zdv"), target));
        QVERIFY(QFile::link(target, path("other.zdv")));
    }
    // Taken before the save for comparison afterwards. In the device row this describes /dev/null
    // itself; in the loop row stat fails both times and two zeroed structures are compared.
    const struct stat before = statOf(target);
    const FileResult saved = SaveAdventureFile(target, *validAdventure(1));
    QCOMPARE(saved.ok, false);
    QCOMPARE(saved.error, error);
    const struct stat after = statOf(target);
    // st_mode holds the file type as well as the permissions, so a pipe replaced by an ordinary
    // file would show here. The inode number would give away a replacement of the same type.
    QCOMPARE(after.st_mode, before.st_mode);
    QCOMPARE(after.st_ino, before.st_ino);
    // Nothing left beside it.
    const QStringList left = QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    // Names containing ".ovik-" are what counts as a leftover. The target itself stays in the
    // folder, and so does other.zdv in the loop row.
    QVERIFY2(left.filter(QStringLiteral(".ovik-")).isEmpty(), qPrintable(left.join(' ')));
}

void TestFileSafety::saveThroughASymlinkWritesItsTarget()
{
    const QString real = path("real.zdv");
    const QString link = path("link.zdv");
    QVERIFY(SaveAdventureFile(real, *validAdventure(1)).ok);
    QVERIFY(QFile::link(real, link));
    // Differs from the record saved first, so the comparison of real.zdv below proves that the
    // second save reached it.
    auto changed = validAdventure(4);
    QVERIFY(SaveAdventureFile(link, *changed).ok);
    // Renaming a new file onto the link's own name would turn the link into an ordinary file and
    // leave real.zdv with its old bytes.
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(fileBytes(real), recordBytes(*changed));
    // A link to a file not yet there makes that file.
    const QString dangling = path("dangling.zdv");
    QVERIFY(QFile::link(path("made.zdv"), dangling));
    QVERIFY(SaveAdventureFile(dangling, *changed).ok);
    QVERIFY(QFileInfo(dangling).isSymLink());
    QCOMPARE(fileBytes(path("made.zdv")), recordBytes(*changed));
}

void TestFileSafety::saveKeepsHardLinks()
{
    const QString first = path("first.zdv");
    const QString second = path("second.zdv");
    QVERIFY(SaveAdventureFile(first, *validAdventure(1)).ok);
    QCOMPARE(::link(QFile::encodeName(first).constData(), QFile::encodeName(second).constData()), 0);
    // A rename would give first.zdv a new inode and leave second.zdv on the old one with the old
    // bytes. With two names on one inode the writer therefore has to choose writing in place.
    QCOMPARE(saveWayFor(QFile::encodeName(first)), SaveWay::InPlace);
    const ino_t inode = statOf(first).st_ino;
    auto changed = validAdventure(7);
    QVERIFY(SaveAdventureFile(first, *changed).ok);
    QCOMPARE(statOf(first).st_ino, inode);
    // Read through the other name: the save went to first.zdv, and both names must show the new
    // record.
    QCOMPARE(fileBytes(second), recordBytes(*changed));
    // A longer file written in place ends where the record ends.
    QFile grow(second);
    // Appending through second.zdv lengthens the inode both names share to AdventureRecordSize +
    // 500 bytes. Without a cut at the end of the record, the next save would leave those 500 bytes
    // behind it.
    QVERIFY(grow.open(QIODevice::Append));
    grow.write(QByteArray(500, 'x'));
    // Closing flushes the appended bytes, so they are on disk before the next save starts.
    grow.close();
    QVERIFY(SaveAdventureFile(first, *changed).ok);
    QCOMPARE(fileBytes(second).size(), AdventureRecordSize);
}

void TestFileSafety::saveKeepsModeOwnerAndGroup_data()
{
    // Modes are octal. 02640 carries the setgid bit on top of 0640, a bit that a comparison of
    // plain permissions (0777) would miss.
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("otherOwner");
    QTest::newRow("0600") << 0600 << false;
    QTest::newRow("2640 (setgid)") << 02640 << false;
    QTest::newRow("0644, owned by another user") << 0644 << true;
}

void TestFileSafety::saveKeepsModeOwnerAndGroup()
{
    QFETCH(int, mode);
    QFETCH(bool, otherOwner);
    const QString file = path("kept.zdv");
    QVERIFY(SaveAdventureFile(file, *validAdventure(1)).ok);
    const QByteArray native = QFile::encodeName(file);
    if (otherOwner) {
        // Only root may give a file away, so without root this row is skipped rather than failed.
        if (::geteuid() != 0)
            QSKIP("giving a file to another user needs root");
        QCOMPARE(::chown(native.constData(), 65534, 65534), 0);
    }
    // The mode is set after the owner, because chown can clear the setuid and setgid bits.
    QCOMPARE(::chmod(native.constData(), mode_t(mode)), 0);
    const struct stat before = statOf(file);
    // Confirms that the mode really took before the save is judged by it; the system may drop
    // setgid from a chmod. The mask 07777 leaves out the file type and keeps the special bits.
    QCOMPARE(int(before.st_mode & 07777), mode);
    QVERIFY(SaveAdventureFile(file, *validAdventure(5)).ok);
    const struct stat after = statOf(file);
    QCOMPARE(int(after.st_mode & 07777), mode);
    QCOMPARE(after.st_uid, before.st_uid);
    QCOMPARE(after.st_gid, before.st_gid);
    QCOMPARE(fileBytes(file), recordBytes(*validAdventure(5)));
}

void TestFileSafety::aFolderWhereNothingCanBeMadeIsWrittenInPlace()
{
    // A user who may write the file but not its folder: run as such a user
    // in a child process (root may make files anywhere).
    const QString folder = path("locked");
    // The file has to exist before the folder is closed to writing, since afterwards an ordinary
    // user can no longer create it.
    QVERIFY(QDir().mkpath(folder));
    const QString file = folder + QStringLiteral("/in.zdv");
    QVERIFY(SaveAdventureFile(file, *validAdventure(1)).ok);
    const QByteArray native = QFile::encodeName(file);
    // The old bytes are kept in the user's own folder while the file is written.
    const QString backups = path("backups");
    QVERIFY(QDir().mkpath(backups));
    // As root the child will become user 65534, so that user needs to own the file and the backup
    // folder. Otherwise the tests already run as an ordinary user who owns both.
    if (::geteuid() == 0) {
        QCOMPARE(::chown(native.constData(), 65534, 65534), 0);
        QCOMPARE(::chown(QFile::encodeName(backups).constData(), 65534, 65534), 0);
        // QTemporaryDir makes its folder open to its owner alone. User 65534 needs search
        // permission on it to reach anything inside.
        QCOMPARE(::chmod(QFile::encodeName(m_dir->path()).constData(), 0755), 0);
    }
    // 0555 still lets the file be found and opened, but no name can be created, renamed or removed
    // in the folder, which rules out a temporary file beside the target.
    QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 0555), 0);
    const ino_t inode = statOf(file).st_ino;
    auto changed = validAdventure(9);
    // Giving up root cannot be undone, so it happens in a child and the test process keeps its
    // rights.
    const pid_t child = ::fork();
    if (child == 0) {
        // The group goes first: once the user has changed, the process may no longer change its
        // group. Exit status 3 tells this failure from a failed save, which is 1.
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
            ::_exit(3);
        // Asked inside the child, because the answer depends on which user asks; root could create
        // files in the locked folder. The child leaves through _exit, so destructors and exit
        // handlers copied from the parent do not run and the temporary folder stays.
        const bool inPlace = saveWayFor(native) == SaveWay::InPlace;
        WriteOptions options;
        options.backupFolder = QFile::encodeName(backups);
        ::_exit(inPlace && SaveAdventureFile(native, *changed, options).ok ? 0 : 1);
    }
    // The folder's permissions are restored before the checks below. A failing check returns at
    // once, and a folder left at 0555 could not be emptied when m_dir is removed by an ordinary
    // user.
    int status = 0;
    ::waitpid(child, &status, 0);
    ::chmod(QFile::encodeName(folder).constData(), 0755);
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 0);
    // The same inode shows that the file was written in place and not replaced.
    QCOMPARE(statOf(file).st_ino, inode);
    QCOMPARE(fileBytes(file), recordBytes(*changed));
    // The copy of the old bytes is removed once the save has succeeded.
    QCOMPARE(entriesIn(backups), 0);
}

void TestFileSafety::fileSizeLimitIsAnErrorNotAnEnd_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("message");
    // The tool names the cause; the editor's error box keeps the platform's text.
    QTest::newRow("ovik-tool") << "tool" << "limit.zdv: file size limit exceeded";
    // The number comes from the platform's EFBIG, so the expected text does not depend on its
    // value.
    QTest::newRow("editor") << "editor" << QStringLiteral("I/O error %1").arg(EFBIG);
}

void TestFileSafety::fileSizeLimitIsAnErrorNotAnEnd()
{
    QFETCH(QString, program);
    QFETCH(QString, message);
    const QString file = path("limit.zdv");
    // A good file is already there, so the test can show that the failed write did not damage it.
    QVERIFY(SaveAdventureFile(file, *validAdventure(2)).ok);
    const QByteArray before = fileBytes(file);
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The editor child needs no display this way, and XDG_DATA_HOME below keeps what it stores
    // inside the temporary folder.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), path("data"));
    child.setProcessEnvironment(environment);
    // Runs in the child between fork and exec, so the limit does not touch the test process. It is
    // 64 * 1024 = 65,536 bytes, well under the 191,480 of an adventure, so the write hits it
    // partway through.
    child.setChildProcessModifier([] {
        rlimit limit{64 * 1024, 64 * 1024};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    });
    const QString bin = QCoreApplication::applicationDirPath();
    if (program == "tool")
        child.start(bin + QStringLiteral("/../src/tool/ovik-tool"), {"new", "-o", file});
    else
        child.start(bin + QStringLiteral("/ovik_recovery_child"), {"save", file});
    QVERIFY(child.waitForFinished(30000));
    // Going past the limit raises SIGXFSZ, which ends a process by default. A normal exit shows
    // that the program outlived the signal and saw the failed write as an error.
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    // Both streams are joined, so the test does not depend on which one carries the message.
    const QString said = QString::fromLocal8Bit(child.readAllStandardOutput() + child.readAllStandardError());
    QVERIFY2(said.contains(message), qPrintable(said));
    if (program == "tool")
        QCOMPARE(child.exitCode(), 2);
    else
        QVERIFY2(said.contains("NOT SAVED"), qPrintable(said));
    QCOMPARE(fileBytes(file), before);
    // Folders are not listed, so the data folder a child may have made does not count. Hidden
    // files are, so a temporary file with a leading dot would be noticed.
    const QStringList left = QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden);
    QCOMPARE(left, QStringList{"limit.zdv"});
}

void TestFileSafety::namesThatAreNotText()
{
    // "caf\xE9.zdv": Latin-1, not UTF-8.
    const QByteArray name = QFile::encodeName(m_dir->path()) + "/caf\xE9.zdv";
    // Passing the QByteArray hands over the name's exact bytes. The calls with a QString at the
    // end of the test go through text instead.
    auto adventure = validAdventure(2);
    QVERIFY(SaveAdventureFile(name, *adventure).ok);
    struct stat info {};
    QCOMPARE(::stat(name.constData(), &info), 0);
    // Starts from zeros, so a match with the saved record has to come from the load.
    auto loaded = zeroAdventure();
    QVERIFY(LoadAdventureFile(name, *loaded).ok);
    QVERIFY(recordBytes(*loaded) == recordBytes(*adventure));
    // The window keeps the name's bytes: a save writes that same file.
    auto window = shownWindow();
    QVERIFY(window->openAdventureFile(name));
    typeText(control<TLblEdit>(window, "EditAuthor"), "Changed");
    QVERIFY(window->BtnSaveClick());
    QVERIFY(LoadAdventureFile(name, *loaded).ok);
    QCOMPARE(shortStringBytes(loaded->Author), QByteArray("Changed"));
    // Still one entry: the window wrote the same name and did not create a second file under a
    // decoded spelling. The count uses readdir because QDir would skip this name.
    QCOMPARE(entriesIn(m_dir->path()), 1);
    // The same name, decoded to text and so no longer exact, is refused clearly.
    const QString lossy = QFile::decodeName(name);
    // The byte E9 is not valid UTF-8 here, so decoding puts a replacement character in its place
    // and the original byte cannot be recovered from the text.
    QVERIFY(lossy.contains(QChar::ReplacementCharacter));
    QCOMPARE(LoadAdventureFile(lossy, *loaded).error, InexactFileNameError);
    QCOMPARE(SaveAdventureFile(lossy, *adventure).error, InexactFileNameError);
    // The refused save created nothing under the altered name.
    QCOMPARE(entriesIn(m_dir->path()), 1);
}

void TestFileSafety::killedWriterLeavesOldOrNewFile()
{
    const QString file = path("killed.zdv");
    const QByteArray native = QFile::encodeName(file);
    auto first = validAdventure(1);
    // Two different records, so a file holding parts of both equals neither.
    auto second = randomAdventure(77);
    QVERIFY(SaveAdventureFile(native, *first).ok);
    const QByteArray one = recordBytes(*first);
    const QByteArray two = recordBytes(*second);
    // The fixed seed gives the same series of delays in each run of the test. Where a kill lands
    // in a save still varies with the machine's speed.
    QRandomGenerator random(2026);
    int sawFirst = 0, sawSecond = 0;
    const int runs = 220;
    for (int run = 0; run < runs; ++run) {
        const pid_t writer = ::fork();
        if (writer == 0) {
            // Saves without end until killed, starting with the second record (i = 0) and then
            // alternating, so successive saves change the contents.
            for (int i = 0;; ++i)
                SaveAdventureFile(native, i % 2 ? *first : *second);
        }
        ::usleep(useconds_t(random.bounded(200, 6000)));
        ::kill(writer, SIGKILL);
        ::waitpid(writer, nullptr, 0);
        // The writer was killed after 200 to 5,999 microseconds and then waited for, so it no
        // longer runs and cannot change the file during this read.
        const QByteArray now = fileBytes(file);
        // One of the two complete records must be there, whichever moment the kill hit. A failure
        // reports the run and the size, which tells a short file from a mixed one.
        QVERIFY2(now == one || now == two, qPrintable(QStringLiteral("run %1: a mixed or short file (%2 bytes)").arg(run).arg(now.size())));
        (now == one ? sawFirst : sawSecond) += 1;
    }
    QCOMPARE(sawFirst + sawSecond, runs);
}

void TestFileSafety::saveAsksWhenTheFileChangedElsewhere_data()
{
    QTest::addColumn<int>("answer"); // 1 Overwrite, 2 Save as..., 3 Cancel; 0 Enter, -1 Esc
    QTest::newRow("Overwrite") << 1;
    QTest::newRow("Save as") << 2;
    QTest::newRow("Cancel") << 3;
    // The default writes nothing: three presses of Enter never overwrite.
    QTest::newRow("Enter") << 0;
    QTest::newRow("Esc") << -1;
}

void TestFileSafety::saveAsksWhenTheFileChangedElsewhere()
{
    QFETCH(int, answer);
    const QString file = path("shared.zdv");
    auto window = shownWindow();
    openCrafted(*window, file, *validAdventure(2));
    typeText(control<TLblEdit>(window, "EditAuthor"), "Mine");
    // Another program writes the file.
    auto theirs = validAdventure(3);
    // Saving through the library goes around the window, so the window has to discover this as a
    // change from outside.
    QVERIFY(SaveAdventureFile(file, *theirs).ok);
    DialogAnswerer answers;
    // Positive answers are button numbers; 0 and -1 stand for keys.
    if (answer > 0)
        answers.button(answer);
    else
        answers.key(answer == 0 ? Qt::Key_Return : Qt::Key_Escape);
    // Enter and Esc must both act as Cancel, so from here on those rows expect what button 3
    // gives.
    if (answer <= 0)
        answer = 3;
    const QString other = path("other.zdv");
    // Queued after the button, because the file choice comes up once "Save as" has been pressed.
    if (answer == 2)
        answers.chooseFile(other);
    const bool saved = window->BtnSaveClick();
    QCOMPARE(answers.seen.value(0),
             QStringLiteral("Question|The file %1 was changed by another program since it was opened or last saved "
                            "here. Overwrite it?")
                 .arg(file));
    // Overwrite and Save as both count as saved; Cancel reports false.
    QCOMPARE(saved, answer != 3);
    auto onDisk = zeroAdventure();
    QVERIFY(LoadAdventureFile(file, *onDisk).ok);
    if (answer == 1) {
        QCOMPARE(shortStringBytes(onDisk->Author), QByteArray("Mine"));
    } else {
        // For Save as and Cancel the other program's bytes must stay complete in the original
        // file.
        QVERIFY(recordBytes(*onDisk) == recordBytes(*theirs));
    }
    if (answer == 2) {
        // After Save as the window works on the new file, so the follow-up saves below go to
        // other.zdv in that row.
        QCOMPARE(window->adventureFileName(), other);
        QVERIFY(LoadAdventureFile(other, *onDisk).ok);
        QCOMPARE(shortStringBytes(onDisk->Author), QByteArray("Mine"));
    }
    // Once saved, the next save asks nothing.
    if (saved) {
        // Cleared so that the comparisons below see new questions alone. No further answers are
        // queued, as none should be needed.
        answers.seen.clear();
        QVERIFY(window->BtnSaveClick());
        QCOMPARE(answers.seen, QStringList());
        // Nor when the file has gone: there is nothing to overwrite.
        QVERIFY(QFile::remove(window->adventureFileName()));
        QVERIFY(window->BtnSaveClick());
        QCOMPARE(answers.seen, QStringList());
        // The save creates the file again after it was removed.
        QVERIFY(QFile::exists(window->adventureFileName()));
    }
}

void TestFileSafety::activationOffersToReload_data()
{
    QTest::addColumn<bool>("saved"); // saved once after opening, or only opened
    QTest::addColumn<bool>("unsaved");
    QTest::addColumn<int>("answer"); // 1 Reload, 2 Keep mine; 0: Enter, the default
    QTest::addColumn<bool>("reloads");
    // The reloads column follows from the default button: Enter reloads when no edit would be lost
    // and keeps the window's work when one would.
    QTest::newRow("nothing unsaved, Enter") << true << false << 0 << true;
    QTest::newRow("unsaved work, Enter keeps it") << true << true << 0 << false;
    // The buttons keep their places in both cases.
    QTest::newRow("unsaved work, Reload") << true << true << 1 << true;
    QTest::newRow("nothing unsaved, Keep") << true << false << 2 << false;
    // Opening marks the adventure as unsaved work, but no byte differs
    // from the file: nothing would be lost by reloading.
    QTest::newRow("only opened, Enter") << false << false << 0 << true;
    QTest::newRow("opened and edited, Enter keeps it") << false << true << 0 << false;
}

void TestFileSafety::activationOffersToReload()
{
    QFETCH(bool, saved);
    QFETCH(bool, unsaved);
    QFETCH(int, answer);
    QFETCH(bool, reloads);
    const QString file = path("outside.zdv");
    auto window = shownWindow();
    openCrafted(*window, file, *validAdventure(2));
    if (saved)
        QVERIFY(window->BtnSaveClick());
    // Opening alone leaves the window marked as modified, so the rows that skip the save expect
    // true here.
    QCOMPARE(window->isModified(), !saved);
    if (unsaved)
        typeText(control<TLblEdit>(window, "EditAuthor"), "Mine");
    auto theirs = validAdventure(5);
    // A distinct author makes it visible in the edit field whether the reload happened.
    setShortStringBytes(theirs->Author, "Theirs");
    QVERIFY(SaveAdventureFile(file, *theirs).ok);
    DialogAnswerer answers;
    if (answer)
        answers.button(answer);
    else
        answers.key(Qt::Key_Return);
    // Becoming the active window is what makes the editor look at the file again and ask.
    QApplication::setActiveWindow(window.get());
    // The question comes up through the event loop, so the test waits for it instead of checking
    // at once.
    QTRY_COMPARE(answers.seen.size(), 1);
    QCOMPARE(answers.seen[0],
             unsaved ? QStringLiteral("Question|The file %1 was changed by another program. Reload it from disk? "
                                      "Reloading throws away your unsaved work.")
                           .arg(file)
                     : QStringLiteral("Question|The file %1 was changed by another program. Reload it?")
                           .arg(file));
    QTRY_VERIFY(answers.allAnswered());
    // Gives a reload that follows the answer time to finish before the field is read.
    QTest::qWait(50);
    // Three outcomes: "Theirs" after a reload, "Mine" when typed work was kept, and "Tester", the
    // author the file was opened with, when nothing was typed and the reload was declined.
    QCOMPARE(control<TLblEdit>(window, "EditAuthor")->text(), reloads ? QStringLiteral("Theirs") : unsaved ? QStringLiteral("Mine") : QStringLiteral("Tester"));
    // The same outside change is offered once.
    QApplication::setActiveWindow(nullptr);
    // A second activation with no new change on disk. Having declined or accepted once is enough,
    // and the count must stay at 1.
    QApplication::setActiveWindow(window.get());
    QTest::qWait(50);
    QCOMPARE(answers.seen.size(), 1);
}

namespace {
// Another program writes the file once, after Save's question and just
// before its rename.
QString writtenByTheOther;
// Called by the writer at its stages. It acts at TemporaryWritten, when the new bytes are complete
// but the target has not been replaced, and takes the path from writtenByTheOther, since the hook
// receives nothing but the stage.
void otherProgramWritesNow(WriteStage stage)
{
    if (stage != WriteStage::TemporaryWritten || writtenByTheOther.isEmpty())
        return;
    auto theirs = validAdventure(6);
    setShortStringBytes(theirs->Author, "Just before");
    // A plain QFile write, so the hook does not call back into the writer that is calling it.
    QFile file(writtenByTheOther);
    if (file.open(QIODevice::WriteOnly))
        file.write(recordBytes(*theirs));
    // Emptying the path makes this happen once; later stages and saves find it empty and return.
    writtenByTheOther.clear();
}
} // namespace

void TestFileSafety::theQuestionShowsWhatChanged()
{
    const QString file = path("shown.zdv");
    auto window = shownWindow();
    openCrafted(*window, file, *validAdventure(2));
    typeText(control<TLblEdit>(window, "EditAuthor"), "Mine");
    // The same record as the one opened, so the two edits below are the whole difference on the
    // other side. They are made in the order level 2, level 1, while the list is expected in level
    // order.
    auto theirs = validAdventure(2);
    setShortStringBytes(levelAt(*theirs, 2).Title, "Theirs");
    levelAt(*theirs, 1).StartSpeed = 9;
    QVERIFY(SaveAdventureFile(file, *theirs).ok);
    // The callback fills these while the question is open, inside BtnSaveClick, so they are
    // declared ahead of the answerer that refers to them.
    QString listed;
    bool closedAtFirst = true;
    DialogAnswerer answers;
    answers.then([&](QWidget *dialog) {
        auto *toggle = dialog->findChild<QPushButton *>("ShowChanges");
        auto *box = dialog->findChild<QPlainTextEdit *>("Changes");
        if (!toggle || !box)
            return;
        // isVisibleTo asks whether the box would show along with its dialog. It must be hidden
        // until the button is clicked.
        closedAtFirst = !box->isVisibleTo(dialog);
        toggle->click();
        if (box->isVisibleTo(dialog))
            listed = box->toPlainText();
        // Button 3 is Cancel, which is why BtnSaveClick must return false below.
        dialog->findChild<QPushButton *>("Button3")->click();
    });
    QVERIFY(!window->BtnSaveClick());
    QVERIFY(answers.allAnswered());
    QVERIFY(closedAtFirst);
    // Each side from the file as it was opened, as ovik-tool diff says it.
    QCOMPARE(listed, QStringLiteral("Changed in the file by another program:\n"
                                    "level 1: start speed 5 -> 9\n"
                                    "level 2: title \"Level 2\" -> \"Theirs\"\n"
                                    "\n"
                                    "Your unsaved changes:\n"
                                    "header: author \"Tester\" -> \"Mine\""));
}

void TestFileSafety::theReloadOfferTellsWhoChangedWhat_data()
{
    // The columns describe the two sides of the conflict; the listed text is compared in full,
    // line breaks included.
    QTest::addColumn<QString>("here"); // the author typed here, empty for none
    QTest::addColumn<bool>("recovered"); // the work came back from a crash
    QTest::addColumn<int>("theirSize"); // bytes the other program left
    QTest::addColumn<QString>("listed");
    QTest::newRow("nothing unsaved") << QString() << false << AdventureRecordSize
                                     << QStringLiteral("Changed in the file by another program:\n"
                                                       "header: author \"Tester\" -> \"Theirs\"\n"
                                                       "level 3: title \"Level 3\" -> \"Theirs\"\n"
                                                       "\n"
                                                       "Your unsaved changes:\n"
                                                       "(none)");
    // The same field changed on both sides: each side from the file as read.
    QTest::newRow("both changed the author") << QStringLiteral("Mine") << false << AdventureRecordSize
                                             << QStringLiteral("Changed in the file by another program:\n"
                                                               "header: author \"Tester\" -> \"Theirs\"\n"
                                                               "level 3: title \"Level 3\" -> \"Theirs\"\n"
                                                               "\n"
                                                               "Your unsaved changes:\n"
                                                               "header: author \"Tester\" -> \"Mine\"");
    // The path differs from run to run, so the row holds $FILE and the test puts in the real name
    // before comparing.
    QTest::newRow("file cut short") << QStringLiteral("Mine") << false << 1000
                                    << QStringLiteral("Changed in the file by another program:\n"
                                                      "(the file cannot be read as an adventure: Read beyond end of "
                                                      "file: $FILE is 1,000 bytes; an adventure is 191,480)\n"
                                                      "\n"
                                                      "Your unsaved changes:\n"
                                                      "header: author \"Tester\" -> \"Mine\"");
    // Recovered work does not know the bytes its file had: one list, from
    // the file to the work.
    QTest::newRow("recovered work") << QStringLiteral("Mine") << true << AdventureRecordSize
                                    << QStringLiteral("The file against your work (which changes are whose is not "
                                                      "known here):\n"
                                                      "header: author \"Theirs\" -> \"Mine\"\n"
                                                      "level 3: title \"Theirs\" -> \"Level 3\"");
}

void TestFileSafety::theReloadOfferTellsWhoChangedWhat()
{
    QFETCH(QString, here);
    QFETCH(bool, recovered);
    QFETCH(int, theirSize);
    QFETCH(QString, listed);
    const QString file = path("whose.zdv");
    auto window = shownWindow();
    openCrafted(*window, file, *validAdventure(3));
    // Saving clears the modified mark left by opening, so the "nothing unsaved" row really starts
    // without unsaved work.
    QVERIFY(window->BtnSaveClick());
    // Recovered work is set straight into the record through craftRecord, not typed into the field
    // as in the other rows.
    if (recovered)
        craftRecord(*window, [&](TAdventure &record) { setShortStringBytes(record.Author, here.toLatin1()); });
    else if (!here.isEmpty())
        typeText(control<TLblEdit>(window, "EditAuthor"), here);
    // Built from the same record as the opened one, so the author and the title of level 3 are the
    // other program's only changes.
    auto theirs = validAdventure(3);
    setShortStringBytes(theirs->Author, "Theirs");
    setShortStringBytes(levelAt(*theirs, 3).Title, "Theirs");
    {
        // The inner scope closes the file, so the bytes are flushed before the window is activated
        // and reads them.
        QFile other(file);
        QVERIFY(other.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // Cuts the record to the row's size: 1,000 bytes for the short file, the whole record
        // otherwise.
        QCOMPARE(other.write(recordBytes(*theirs).left(theirSize)), qint64(theirSize));
    }
    QString shown;
    DialogAnswerer answers;
    answers.then([&](QWidget *dialog) {
        if (auto *toggle = dialog->findChild<QPushButton *>("ShowChanges"))
            toggle->click();
        // If the box is not found, shown stays empty and the final comparison fails. The dialog is
        // closed in either case.
        if (auto *box = dialog->findChild<QPlainTextEdit *>("Changes"))
            shown = box->toPlainText();
        // Button 2 is "Keep mine", so the window's work is not replaced.
        dialog->findChild<QPushButton *>("Button2")->click();
    });
    QApplication::setActiveWindow(window.get());
    QTRY_VERIFY(answers.allAnswered());
    // In rows without $FILE the replacement changes nothing.
    QCOMPARE(shown, listed.replace(QStringLiteral("$FILE"), file));
}

void TestFileSafety::aChangeJustBeforeTheRenameIsAskedAbout()
{
    const QString file = path("late.zdv");
    auto window = shownWindow();
    openCrafted(*window, file, *validAdventure(2));
    typeText(control<TLblEdit>(window, "EditAuthor"), "Mine");
    // Set after the file was opened, so the outside write falls within the save tested here.
    writtenByTheOther = file;
    filewritertesting::stageReached = otherProgramWritesNow;
    DialogAnswerer answers;
    answers.button(3);
    const bool saved = window->BtnSaveClick();
    // The hook is global, so it is cleared before the first check: a failing check returns at once
    // and would leave it set for the tests that follow.
    filewritertesting::stageReached = nullptr;
    QVERIFY(!saved);
    // One question in total. The file was unchanged when the save began, so this question comes
    // from a second look just before the rename.
    QCOMPARE(answers.seen.size(), 1);
    QVERIFY(answers.seen[0].contains("was changed by another program since it was opened or last saved here"));
    auto onDisk = zeroAdventure();
    QVERIFY(LoadAdventureFile(file, *onDisk).ok);
    // Cancel leaves the other program's late write in place.
    QCOMPARE(shortStringBytes(onDisk->Author), QByteArray("Just before"));
    // The finished temporary file has to be removed when the user cancels at this late point.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList{"late.zdv"});
    // The work typed here is still unsaved, so the window must go on saying so.
    QVERIFY(window->isModified());
}

void TestFileSafety::secondEditorIsToldTheFileIsOpen()
{
    const QString file = path("twice.zdv");
    auto first = shownWindow();
    openCrafted(*first, file, *validAdventure(2));
    QVERIFY(first->statusBar()->currentMessage().isEmpty());
    // Both windows live in this process, so the notice is expected to carry the test's own process
    // number.
    auto second = shownWindow();
    QVERIFY(second->openAdventureFile(file));
    QVERIFY2(second->statusBar()->currentMessage().contains(QStringLiteral("also open in another editor (process %1)")
                                                                .arg(QCoreApplication::applicationPid())),
             qPrintable(second->statusBar()->currentMessage()));
    QCOMPARE(second->adventureFileName(), file);
    // Once the first has closed it, nobody else has it open.
    DialogAnswerer answers;
    // Two answers, one for each BtnClose click below: an opened adventure counts as unsaved, so
    // closing asks first.
    answers.button(2).button(2);
    click(first, "BtnClose");
    auto third = shownWindow();
    // The second window has to let go of the file too, or the third would be told about that one.
    click(second, "BtnClose");
    QVERIFY(third->openAdventureFile(file));
    QVERIFY(third->statusBar()->currentMessage().isEmpty());
}

// The test class is declared in a .cpp file, so the moc output included below must be compiled
// along with it.
QTEST_MAIN(TestFileSafety)
#include "tst_filesafety.moc"
