// SPDX-License-Identifier: MIT
// The one writer behind every output: targets it must refuse, standard
// output, writes in place that fail or are killed half way, leftovers,
// long names, ACLs and names that are not text.
#include "adventurefile.h"
#include "filewriter.h"
#include "testadventures.h"
#include "toolrun.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <dirent.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

// Drives writeFileSafely and the tool built on it against real files, each test in a temporary
// folder that init makes afresh. Writes that are meant to fail or be killed run in a forked child,
// so that lowered limits and signals stay out of the test process, while the parent inspects what
// is left on disk. Hooks called at the writer's stages choose the moment of the failure. The
// checks then compare file contents byte for byte and list the folder, so that a leftover
// temporary or backup fails a test as surely as a wrong content does.
class TestSafeWriter : public QObject {
    Q_OBJECT
private slots:
    void init();
    void toolOutputsRefuseWhatIsNoFile_data();
    void toolOutputsRefuseWhatIsNoFile();
    void dashIsStandardOutput_data();
    void dashIsStandardOutput();
    void failedInPlaceWritePutsTheOldBytesBack_data();
    void failedInPlaceWritePutsTheOldBytesBack();
    void killedWriterLeavesNothingTorn_data();
    void killedWriterLeavesNothingTorn();
    void leftoversOfOtherWritersStayWhileTheyRun();
    void longNamesSave_data();
    void longNamesSave();
    void replacingKeepsTheAclAndAttributes();
    void toolKeepsNamesThatAreNotText();
    void changedJustBeforeTheRenameIsNotOverwritten();
    void theTemporaryIsOnDiskBeforeItIsRenamed_data();
    void theTemporaryIsOnDiskBeforeItIsRenamed();

private:
    // Paths come in two forms: text for Qt and the tool's arguments, and the encoded bytes for
    // system calls and the writer.
    QString path(const QString &name) const { return m_dir->filePath(name); }
    QByteArray native(const QString &name) const { return QFile::encodeName(path(name)); }
    std::unique_ptr<QTemporaryDir> m_dir;
};

namespace {

// By the name's own bytes: QFile would decode a name that is not text.
QByteArray bytesOf(const QByteArray &nativePath)
{
    const int fd = ::open(nativePath.constData(), O_RDONLY);
    // A file that cannot be opened gives a marker and not an empty array, so it cannot pass for an
    // empty file in a comparison.
    if (fd < 0)
        return QByteArray("<unreadable>");
    QByteArray bytes;
    char buffer[65536];
    ssize_t got;
    while ((got = ::read(fd, buffer, sizeof buffer)) > 0)
        bytes.append(buffer, got);
    ::close(fd);
    return bytes;
}

bool writeBytes(const QByteArray &nativePath, const QByteArray &bytes)
{
    // Truncates an existing file where it is, so its inode, and with it its other hard links, stay
    // the same. The mode 0644 counts only when the file is created.
    const int fd = ::open(nativePath.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // A short write counts as a failure too, since the number written must equal the whole size.
    const bool ok = fd >= 0 && ::write(fd, bytes.constData(), size_t(bytes.size())) == bytes.size();
    if (fd >= 0)
        ::close(fd);
    return ok;
}

// The names in a folder as the file system holds them, sorted.
QByteArrayList namesIn(const QString &folder)
{
    // A folder that does not exist gives an empty list, just as an empty one does. The checks on
    // the backups folder rely on this, as not every write creates it.
    QByteArrayList names;
    if (DIR *dir = ::opendir(QFile::encodeName(folder).constData())) {
        while (const dirent *entry = ::readdir(dir))
            if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
                names << QByteArray(entry->d_name);
        ::closedir(dir);
    }
    // readdir promises no order, so the names are sorted by their bytes to compare with a fixed
    // list.
    std::sort(names.begin(), names.end());
    return names;
}

mode_t kindOf(const QByteArray &nativePath)
{
    // lstat looks at a link itself and not at what it points to. The structure starts zeroed, so a
    // missing file answers 0, which is none of the kinds the tests expect.
    struct stat info {};
    ::lstat(nativePath.constData(), &info);
    return info.st_mode & S_IFMT;
}

QByteArray pattern(int size, char seed)
{
    QByteArray bytes(size, Qt::Uninitialized);
    // The bytes repeat after 251, a prime, so the pattern does not line up with blocks of a power
    // of two: byte 4096 equals byte 80, not byte 0. A block put back at the wrong place therefore
    // shows.
    for (int i = 0; i < size; ++i)
        bytes[i] = char(seed + i % 251);
    return bytes;
}

// Runs a function in a child process and answers its exit status, or the
// signal that ended it as 128 + the signal.
template <class Body> int inChild(Body body)
{
    // The child has its own copy of memory, limits and hooks, so what the body sets there does not
    // reach the parent. Results come back only through the exit status, which holds 0 to 255.
    const pid_t child = ::fork();
    // _exit skips the exit handlers and buffers inherited from the parent, which would otherwise
    // run or be flushed a second time.
    if (child == 0)
        ::_exit(body());
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child ended by SIGKILL, signal 9, answers 128 + 9 = 137, which the exit codes 0 and 1 of
    // the bodies cannot be mistaken for.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// The hook is a plain function that is given just the stage, so the stage to stop at travels in
// this global. It is set before the fork and the child inherits it.
WriteStage killAt;
// SIGKILL cannot be caught: no destructor or clean-up runs, and the disk stays as it was at that
// stage.
void killHere(WriteStage stage)
{
    if (stage == killAt)
        ::raise(SIGKILL);
}

rlim_t limitAtHalf;
// Lowers the file-size limit in the middle of a write in place, so the first half is on disk and
// the second cannot be finished.
void limitHere(WriteStage stage)
{
    if (stage == WriteStage::InPlaceHalfWritten) {
        rlimit limit{limitAtHalf, limitAtHalf};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
}

QString toolBinary() { return QCoreApplication::applicationDirPath() + QStringLiteral("/../src/tool/ovik-tool"); }

} // namespace

// Replacing the folder object removes the previous test's folder. SIGXFSZ is ignored because going
// past a file-size limit would otherwise end the process; ignored, the write fails with EFBIG
// instead. Forked children inherit this.
void TestSafeWriter::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    ::signal(SIGXFSZ, SIG_IGN);
}

void TestSafeWriter::toolOutputsRefuseWhatIsNoFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("said");
    // Five commands times five kinds of target make 25 rows, so each way to an output is tried
    // with each thing that is no ordinary file.
    const char *const commands[] = {"export", "render", "thumbnail", "import", "new"};
    for (const char *command : commands) {
        QTest::addRow("named pipe, %s", command) << "fifo" << command << "Not an ordinary file (a named pipe)";
        QTest::addRow("device node, %s", command) << "device" << command << "Not an ordinary file (a device)";
        QTest::addRow("link to a device, %s", command) << "device-link" << command << "Not an ordinary file (a device)";
        QTest::addRow("link loop, %s", command) << "loop" << command << "Too many symbolic links";
        QTest::addRow("folder, %s", command) << "folder" << command << "is a folder";
    }
}

void TestSafeWriter::toolOutputsRefuseWhatIsNoFile()
{
    QFETCH(QString, kind);
    QFETCH(QString, command);
    QFETCH(QString, said);
    const QString input = path("in.zdv");
    QVERIFY(SaveAdventureFile(QFile::encodeName(input), *validAdventure(3)).ok);
    // The import command reads JSON, so one is exported from the same adventure before the target
    // is put in place.
    QVERIFY(runToolCommand({"export", input, "-o", path("in.json")}).status == 0);
    const QByteArray out = native("out");
    mode_t expected = 0;
    if (kind == "fifo") {
        // Opening a pipe for writing waits until someone reads from it. Nobody does here, so a
        // tool that simply opened its output would hang.
        QCOMPARE(::mkfifo(out.constData(), 0644), 0);
        expected = S_IFIFO;
    } else if (kind == "device") {
        // A node of the null device, made here so that nothing real is at risk.
        if (::mknod(out.constData(), S_IFCHR | 0666, makedev(1, 3)) != 0)
            QSKIP("device nodes cannot be made here (not root)");
        expected = S_IFCHR;
    } else if (kind == "device-link") {
        // The device gets a name of its own and "out" is a link to it, which lets the end check
        // both the link and the device behind it.
        if (::mknod(native("null"), S_IFCHR | 0666, makedev(1, 3)) != 0)
            QSKIP("device nodes cannot be made here (not root)");
        QCOMPARE(::symlink(native("null").constData(), out.constData()), 0);
        expected = S_IFLNK;
    } else if (kind == "loop") {
        // The two links point at each other, so following either one has no end and the system
        // gives up.
        QCOMPARE(::symlink(native("loop2").constData(), out.constData()), 0);
        QCOMPARE(::symlink(out.constData(), native("loop2").constData()), 0);
        expected = S_IFLNK;
    } else {
        QVERIFY(QDir().mkdir(path("out")));
        expected = S_IFDIR;
    }
    QStringList arguments;
    // The commands take their output differently: the thumbnail as a plain argument before the
    // size, the others after -o.
    if (command == "export")
        arguments = {"export", input, "-o", path("out")};
    else if (command == "render")
        arguments = {"render", input, "--level", "1", "-o", path("out")};
    else if (command == "thumbnail")
        arguments = {"thumbnail", input, path("out"), "64"};
    else if (command == "import")
        arguments = {"import", path("in.json"), "-o", path("out")};
    else
        arguments = {"new", "-o", path("out")};
    const ToolRun run = runToolCommand(arguments);
    // The status and the whole error text are compared, so an extra line or a different path in
    // the message fails as well.
    QCOMPARE(run.status, 2);
    QCOMPARE(run.err, path("out") + ": " + said + "\n");
    // The target must still be what it was. A writer that renamed a temporary onto it would have
    // turned it into an ordinary file.
    QCOMPARE(kindOf(out), expected);
    if (kind == "device-link")
        QCOMPARE(kindOf(native("null")), mode_t(S_IFCHR));
    // Nothing of ours is left in the folder.
    for (const QByteArray &name : namesIn(m_dir->path()))
        QVERIFY2(!name.startsWith(".ovik"), name.constData());
}

void TestSafeWriter::dashIsStandardOutput_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("begins");
    // IN stands for the input path, which is not known until the test has its folder.
    QTest::newRow("export") << QStringList{"export", "IN", "-o", "-"} << QByteArray("\"format\": \"ovik-adventure\"");
    QTest::newRow("export --level") << QStringList{"export", "IN", "--level", "2", "-o", "-"}
                                    << QByteArray("\"format\": \"ovik-level\"");
    QTest::newRow("render") << QStringList{"render", "IN", "--level", "1", "-o", "-"} << QByteArray("\x89PNG\r\n\x1a\n");
    QTest::newRow("thumbnail") << QStringList{"thumbnail", "IN", "-", "32"} << QByteArray("\x89PNG\r\n\x1a\n");
}

void TestSafeWriter::dashIsStandardOutput()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, begins);
    QVERIFY(SaveAdventureFile(native("in.zdv"), *validAdventure(3)).ok);
    // The replacement heeds case, so the capital IN is found while lower-case words such as
    // "thumbnail" stay as they are.
    arguments.replaceInStrings(QStringLiteral("IN"), path("in.zdv"));
    // Run as a process of its own, so that what is read is the tool's real standard output and
    // error.
    QProcess tool;
    // The tool works in the test's folder, so a file wrongly created under the name "-" would turn
    // up in the listing at the end.
    tool.setWorkingDirectory(m_dir->path());
    tool.start(toolBinary(), arguments);
    QVERIFY(tool.waitForFinished(30000));
    QCOMPARE(tool.exitCode(), 0);
    const QByteArray out = tool.readAllStandardOutput();
    // A PNG has to begin with its signature at the first byte, so nothing may be printed before
    // it. JSON has to open with a brace and hold the format line somewhere after it.
    QVERIFY2(begins.startsWith("\x89PNG") ? out.startsWith(begins) : out.startsWith("{") && out.contains(begins),
             out.left(40).toHex().constData());
    QCOMPARE(tool.readAllStandardError(), QByteArray());
    QCOMPARE(namesIn(m_dir->path()), QByteArrayList{"in.zdv"});
}

void TestSafeWriter::failedInPlaceWritePutsTheOldBytesBack_data()
{
    QTest::addColumn<QString>("why");
    QTest::addColumn<int>("oldSize");
    QTest::addColumn<int>("limit"); // the file-size limit from the start, 0 for none
    QTest::addColumn<int>("limitAtHalf"); // the limit set once half is written, 0 for none
    // New bytes: 191,480. Checked before writing: nothing is touched.
    QTest::newRow("limit below the new size") << "limit" << 150000 << 150000 << 0;
    // With 191,479 bytes allowed and 191,480 to write, this is the boundary of the check made
    // beforehand.
    QTest::newRow("limit one byte short") << "limit" << 150000 << 191479 << 0;
    // A failure half way: the written half is taken back.
    QTest::newRow("failure half way") << "half" << 150000 << 0 << 150000;
}

// The child reports whether the write failed as expected, and the parent then checks that both
// names hold the old bytes and that no backup or temporary remains.
void TestSafeWriter::failedInPlaceWritePutsTheOldBytesBack()
{
    QFETCH(QString, why);
    QFETCH(int, oldSize);
    QFETCH(int, limit);
    // This local hides the global of the same name, which is why the global is set through "::"
    // further down. Inside the child's body the plain name means this row's value.
    QFETCH(int, limitAtHalf);
    const QByteArray old = pattern(oldSize, 'a');
    QVERIFY(writeBytes(native("one.zdv"), old));
    // Two names: the write must keep the file's identity, so it goes in place.
    QCOMPARE(::link(native("one.zdv").constData(), native("two.zdv").constData()), 0);
    // Makes sure the case tests what it means to: were the way Replace, the steps in place would
    // not run at all.
    QCOMPARE(saveWayFor(native("one.zdv")), SaveWay::InPlace);
    const QByteArray backups = native("backups");
    const QByteArray target = native("one.zdv");
    const QByteArray record = recordBytes(*validAdventure(4));
    ::limitAtHalf = rlim_t(limitAtHalf);
    // A lowered hard limit cannot be raised again without privilege, so it is set in a child that
    // ends with the write.
    const int status = inChild([&] {
        if (limit > 0) {
            rlimit fileSize{rlim_t(limit), rlim_t(limit)};
            ::setrlimit(RLIMIT_FSIZE, &fileSize);
        }
        // For the half-way row the limit of 150,000 is set after about 95,740 bytes. The rest runs
        // into it, yet the 150,000 old bytes still fit when they are put back. The other rows
        // clear the hook.
        filewritertesting::stageReached = limitAtHalf > 0 ? limitHere : nullptr;
        WriteOptions options;
        options.backupFolder = backups;
        const FileResult result = writeFileSafely(target, record, options);
        // Exit status 0 means the write failed, and failed with EFBIG; a success or another error
        // gives 1.
        return !result.ok && result.systemError == EFBIG ? 0 : 1;
    });
    QCOMPARE(status, 0);
    QCOMPARE(bytesOf(native("one.zdv")), old);
    QCOMPARE(bytesOf(native("two.zdv")), old);
    // Once the old bytes are back the backup has no more use and must be gone.
    QCOMPARE(namesIn(path("backups")), QByteArrayList());
    QByteArrayList left = namesIn(m_dir->path());
    // The backups folder itself may be there or not, depending on how far the write came, so it is
    // taken out before comparing.
    left.removeAll("backups");
    QCOMPARE(left, (QByteArrayList{"one.zdv", "two.zdv"}));
    Q_UNUSED(why);
}

void TestSafeWriter::killedWriterLeavesNothingTorn_data()
{
    QTest::addColumn<bool>("hardLinked");
    QTest::addColumn<int>("stage");
    QTest::addColumn<QString>("holds"); // what both names hold after the kill: old, new or torn
    QTest::addColumn<int>("backups"); // backups listed as interrupted
    // Replacing changes the target in a single rename, so a kill on either side of it shows wholly
    // old or wholly new bytes and needs no backup.
    QTest::newRow("replace, before the rename") << false << int(WriteStage::TemporaryWritten) << "old" << 0;
    QTest::newRow("replace, just after the rename") << false << int(WriteStage::Replaced) << "new" << 0;
    QTest::newRow("in place, backup made") << true << int(WriteStage::BackupWritten) << "old" << 0;
    // The one row where the target itself is damaged, and so the one that has to be listed with
    // its backup.
    QTest::newRow("in place, half written") << true << int(WriteStage::InPlaceHalfWritten) << "torn" << 1;
}

// Kills a writer at the row's stage, checks what the names hold, then does what a later start and
// a later save would do and checks that the folder is tidy again.
void TestSafeWriter::killedWriterLeavesNothingTorn()
{
    QFETCH(bool, hardLinked);
    QFETCH(int, stage);
    QFETCH(QString, holds);
    QFETCH(int, backups);
    // Records that differ in both halves, so that a torn file is neither.
    const QByteArray old = recordBytes(*randomAdventure(2));
    const QByteArray fresh = recordBytes(*randomAdventure(7));
    QVERIFY(writeBytes(native("a.zdv"), old));
    if (hardLinked)
        QCOMPARE(::link(native("a.zdv").constData(), native("b.zdv").constData()), 0);
    const QByteArray folder = native("backups");
    const QByteArray target = native("a.zdv");
    killAt = WriteStage(stage);
    // A child that never reached the stage would exit with 0 or 1, so this comparison also proves
    // that the kill took place.
    QCOMPARE(inChild([&] {
                 filewritertesting::stageReached = killHere;
                 WriteOptions options;
                 options.backupFolder = folder;
                 return writeFileSafely(target, fresh, options).ok ? 0 : 1;
             }),
             128 + SIGKILL);
    const QByteArray now = bytesOf(target);
    // Torn means equal to neither record. The random adventures make this certain to show, as a
    // half of one cannot complete the other.
    QCOMPARE(holds == "old" ? now == old : holds == "new" ? now == fresh : now != old && now != fresh, true);
    if (hardLinked)
        QCOMPARE(bytesOf(native("b.zdv")), now);

    // What the next start finds: a torn file is listed with its backup,
    // which puts the old bytes back under every name.
    const QList<InterruptedWrite> interrupted = interruptedWrites(folder);
    QCOMPARE(interrupted.size(), backups);
    if (backups) {
        // The listing names the target by its native bytes, the same path that was given to the
        // writer.
        QCOMPARE(interrupted[0].targetPath, target);
        QCOMPARE(interrupted[0].target, InterruptedWrite::Target::Torn);
        QVERIFY(restoreInterruptedWrite(interrupted[0]).ok);
        // Both names are read again after the restore, which shows that the bytes went into the
        // shared file and did not replace one of its names.
        QCOMPARE(bytesOf(native("a.zdv")), old);
        QCOMPARE(bytesOf(native("b.zdv")), old);
    }
    // Holds for all rows. With a backup made but the target untouched nothing is listed, and the
    // backup must be gone all the same.
    QCOMPARE(namesIn(path("backups")), QByteArrayList());
    // The next save in the folder removes what the killed writer left.
    QVERIFY(writeFileSafely(native("c.zdv"), fresh).ok);
    QByteArrayList left = namesIn(m_dir->path());
    left.removeAll("backups");
    const QByteArrayList expected = hardLinked ? QByteArrayList{"a.zdv", "b.zdv", "c.zdv"} : QByteArrayList{"a.zdv", "c.zdv"};
    QCOMPARE(left, expected);
}

void TestSafeWriter::leftoversOfOtherWritersStayWhileTheyRun()
{
    // Names like ours, but of a process still running (this one), or not
    // ours at all: none is removed.
    const QByteArray mine = ".ovik" + QByteArray::number(qint64(::getpid())) + ".Ab12Cd";
    // Most of these miss the form of .ovik, a process number, a dot and six characters in one
    // point: no number, seven characters at the end, a letter for the number, no prefix. The
    // fourth has the right form but belongs to this running process.
    const QByteArrayList kept{".ovik.zdv", ".ovik1.toolong", ".ovikx.Ab12Cd", mine, "b1.Ab12Cd", "notes.ovik"};
    for (const QByteArray &name : kept)
        QVERIFY(writeBytes(QFile::encodeName(m_dir->path()) + '/' + name, "keep"));
    // A name of a writer that has ended (a process number never used).
    QVERIFY(writeBytes(QFile::encodeName(m_dir->path()) + "/.ovik2147483646.Zz99Yy", "stray"));
    // The answer is the number of files removed: just the stray one.
    QCOMPARE(removeStrandedTemporaries(QFile::encodeName(m_dir->path())), 1);
    QByteArrayList expected = kept;
    std::sort(expected.begin(), expected.end());
    QCOMPARE(namesIn(m_dir->path()), expected);
}

void TestSafeWriter::longNamesSave_data()
{
    // 255 bytes is the usual longest file name on Linux. A temporary named after its target with
    // something added would not fit: 255 bytes and a seven-byte ending make 262.
    QTest::addColumn<int>("length");
    QTest::newRow("244 bytes") << 244;
    QTest::newRow("250 bytes") << 250;
    QTest::newRow("255 bytes") << 255;
}

void TestSafeWriter::longNamesSave()
{
    QFETCH(int, length);
    // The ending takes four bytes, so a length of 255 gives 251 letters and ".zdv".
    const QByteArray name = QFile::encodeName(m_dir->path()) + '/' + QByteArray(length - 4, 'n') + ".zdv";
    const QByteArray first = recordBytes(*validAdventure(1));
    const QByteArray second = recordBytes(*validAdventure(6));
    QVERIFY(writeFileSafely(name, first).ok);
    // The first write creates the file and the second replaces it, so both ways have to cope with
    // the long name.
    const FileResult again = writeFileSafely(name, second);
    QVERIFY2(again.ok, qPrintable(again.error));
    QCOMPARE(bytesOf(name), second);
    QCOMPARE(namesIn(m_dir->path()).size(), 1);
}

void TestSafeWriter::replacingKeepsTheAclAndAttributes()
{
    const QByteArray file = native("acl.zdv");
    QVERIFY(writeBytes(file, recordBytes(*validAdventure(1))));
    QCOMPARE(::chmod(file.constData(), 0640), 0);
    // A POSIX ACL as the kernel keeps it: version 2, then (tag, permissions,
    // id) entries: owner rw, user 1234 rw, group r, mask rw, others none.
    const unsigned char acl[] = {2, 0, 0, 0,                                   //
                                 0x01, 0, 6, 0, 0xff, 0xff, 0xff, 0xff,        // owner
                                 0x02, 0, 6, 0, 0xd2, 0x04, 0, 0,              // user 1234
                                 0x04, 0, 4, 0, 0xff, 0xff, 0xff, 0xff,        // group
                                 0x10, 0, 6, 0, 0xff, 0xff, 0xff, 0xff,        // mask
                                 0x20, 0, 0, 0, 0xff, 0xff, 0xff, 0xff};       // others
    // The numbers are little-endian: 0xd2, 0x04 is 0x04d2, which is 1234. Entries without an id
    // carry 0xffffffff. The whole takes 4 + 5 * 8 = 44 bytes.
    if (::setxattr(file.constData(), "system.posix_acl_access", acl, sizeof acl, 0) != 0)
        QSKIP("this file system keeps no ACLs");
    QCOMPARE(::setxattr(file.constData(), "user.ovik.note", "kept", 4, 0), 0);
    struct stat before {};
    ::stat(file.constData(), &before);
    // The file was made 0640, but the ACL's mask allows rw and shows as the group's bits, so the
    // mode now reads 0660 although the group's own entry is r.
    QCOMPARE(before.st_mode & 0777, mode_t(0660)); // the group bits show the mask

    // Replacing puts a new file under the name, and a new file starts without the old one's ACL
    // and attributes. They are there afterwards only if the writer carries them over.
    QCOMPARE(saveWayFor(file), SaveWay::Replace);
    const QByteArray fresh = recordBytes(*validAdventure(8));
    QVERIFY(writeFileSafely(file, fresh).ok);
    QCOMPARE(bytesOf(file), fresh);
    struct stat after {};
    ::stat(file.constData(), &after);
    QCOMPARE(after.st_mode & 07777, mode_t(0660));
    char value[64];
    const ssize_t length = ::getxattr(file.constData(), "system.posix_acl_access", value, sizeof value);
    // getxattr answers -1 when the attribute is missing. Raised to 0, this gives an empty array,
    // so the comparison fails plainly and no negative length is used.
    QCOMPARE(QByteArray(value, int(qMax<ssize_t>(length, 0))), QByteArray(reinterpret_cast<const char *>(acl), sizeof acl));
    const ssize_t note = ::getxattr(file.constData(), "user.ovik.note", value, sizeof value);
    QCOMPARE(QByteArray(value, int(qMax<ssize_t>(note, 0))), QByteArray("kept"));
}

void TestSafeWriter::toolKeepsNamesThatAreNotText()
{
    // "caf\xE9": Latin-1, not UTF-8. The tool is given the bytes themselves.
    const QByteArray folder = QFile::encodeName(m_dir->path());
    const QByteArray adventure = folder + "/caf\xE9.zdv";
    const QByteArray json = folder + "/caf\xE9.json";
    const QByteArray copy = folder + "/copie-\xE9t\xE9.zdv";
    QVERIFY(writeBytes(adventure, recordBytes(*validAdventure(3))));
    const QByteArray tool = QFile::encodeName(toolBinary());
    // Starts the tool through execv because QProcess takes its arguments as QString, which cannot
    // carry these bytes unchanged.
    const auto run = [&](QByteArrayList arguments) {
        arguments.prepend(tool);
        return inChild([&] {
            std::vector<char *> argv;
            for (QByteArray &argument : arguments)
                argv.push_back(argument.data());
            // execv finds the end of the arguments by this null pointer. The other pointers lead
            // into the byte arrays, which live until the child has become the tool.
            argv.push_back(nullptr);
            const int devnull = ::open("/dev/null", O_WRONLY);
            ::dup2(devnull, 1);
            ::execv(argv[0], argv.data());
            // Reached only if execv fails, since it does not return otherwise. 127 is what shells
            // answer for a command they cannot start.
            return 127;
        });
    };
    QCOMPARE(run({"check", adventure}), 0);
    QCOMPARE(run({"export", adventure, "-o", json}), 0);
    // Here the bytes stand inside a longer argument, after "--output=", so both forms of the
    // option are covered.
    QCOMPARE(run({"import", json, "--output=" + copy}), 0);
    // Export and import together must give back the very same record.
    QCOMPARE(bytesOf(copy), bytesOf(adventure));
    QCOMPARE(namesIn(m_dir->path()),
             (QByteArrayList{"caf\xE9.json", "caf\xE9.zdv", "copie-\xE9t\xE9.zdv"}));
}

void TestSafeWriter::changedJustBeforeTheRenameIsNotOverwritten()
{
    const QByteArray file = native("watched.zdv");
    QVERIFY(writeBytes(file, recordBytes(*validAdventure(1))));
    WriteOptions options;
    // The state is taken before the other program writes, so it no longer matches the file when
    // the save begins.
    options.expected = readDiskState(file);
    // Another program writes the file after the caller looked at it.
    const QByteArray theirs = recordBytes(*validAdventure(9));
    // Written into the same file, so its identity is unchanged and the writer has to notice the
    // change by other signs.
    QVERIFY(writeBytes(file, theirs));
    const FileResult result = writeFileSafely(file, recordBytes(*validAdventure(5)), options);
    QVERIFY(!result.ok);
    QVERIFY(result.changedElsewhere);
    QCOMPARE(bytesOf(file), theirs);
    QCOMPARE(namesIn(m_dir->path()), QByteArrayList{"watched.zdv"});
    // The state the caller saw last is what it may overwrite.
    options.expected = readDiskState(file);
    // With a fresh state the same save goes through, so the refusal came from the change and not
    // from the option itself.
    QVERIFY(writeFileSafely(file, recordBytes(*validAdventure(5)), options).ok);
}

void TestSafeWriter::theTemporaryIsOnDiskBeforeItIsRenamed_data()
{
    QTest::addColumn<bool>("exists");
    QTest::newRow("a new file") << false;
    QTest::newRow("a file replaced") << true;
}

void TestSafeWriter::theTemporaryIsOnDiskBeforeItIsRenamed()
{
    QFETCH(bool, exists);
    // The tool's flushes and renames, recorded in order by a library
    // loaded before the C library's.
    const QString logFolder = path("log");
    // The log has a folder apart from the one saved in, so it does not mix with the files the tool
    // handles.
    QVERIFY(QDir().mkpath(logFolder));
    const QString log = logFolder + QStringLiteral("/calls");
    const QByteArray folder = native("work");
    QVERIFY(QDir().mkpath(QFile::decodeName(folder)));
    const QByteArray target = folder + "/saved.zdv";
    if (exists)
        QVERIFY(writeBytes(target, "old bytes"));
    QProcess tool;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The library's path is fixed when the test is built. Both variables are set for the tool's
    // process alone.
    environment.insert("LD_PRELOAD", QStringLiteral(OVIK_SYSCALL_LOG_LIBRARY));
    environment.insert("OVIK_SYSCALL_LOG", log);
    // A sanitized build wants its own library first; this one only passes calls on.
    environment.insert("ASAN_OPTIONS", "verify_asan_link_order=0");
    tool.setProcessEnvironment(environment);
    tool.start(toolBinary(), {"new", "-o", QFile::decodeName(target)});
    QVERIFY(tool.waitForFinished(30000));
    QVERIFY2(tool.exitCode() == 0, tool.readAllStandardError().constData());
    // The tool must have written a complete record, whether it created the file or replaced the
    // few old bytes.
    QCOMPARE(bytesOf(target).size(), qsizetype(AdventureRecordSize));

    const QByteArrayList calls = bytesOf(QFile::encodeName(log)).split('\n');
    // The one rename onto the target, from one of our temporaries beside it.
    qsizetype renamed = -1;
    QByteArray temporary;
    for (qsizetype i = 0; i < calls.size(); ++i) {
        const QByteArrayList words = calls[i].split(' ');
        // A rename is logged as three words: the call, the old path and the new path. Renames onto
        // other names are passed over.
        if (words.size() == 3 && words[0] == "rename" && words[2] == target) {
            // A second rename onto the target fails here, as the first has already put its index
            // in place of -1.
            QCOMPARE(renamed, qsizetype(-1));
            renamed = i;
            temporary = words[1];
        }
    }
    QVERIFY2(renamed >= 0, calls.join('\n').constData());
    QVERIFY2(temporary.startsWith(folder + "/.ovik"), temporary.constData());
    // Its bytes were flushed to disk before, and the folder after.
    const qsizetype flushed = calls.indexOf("fsync " + temporary);
    // A flush that comes after the rename would leave a time in which a power cut could show the
    // new name with incomplete contents.
    QVERIFY2(flushed >= 0 && flushed < renamed, calls.join('\n').constData());
    // Flushing the folder is what makes the rename itself last. The search starts at the rename,
    // and a missing flush gives -1, which fails the comparison too.
    QVERIFY2(calls.indexOf("fsync " + folder, renamed) > renamed, calls.join('\n').constData());
}

// Runs with a QCoreApplication and no display, as nothing here opens a window.
QTEST_GUILESS_MAIN(TestSafeWriter)
#include "tst_safewriter.moc"
