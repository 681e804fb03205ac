// SPDX-License-Identifier: MIT
// Files planted under the names of our backups and temporaries, in a folder
// others may write to and in the backups folder: only our own leftovers are
// read, offered or removed; anything else is left as it is, and none makes a
// save or a start crash, wait, slow down or write anywhere.
#include "filewriter.h"
#include "testadventures.h"

#include <QCryptographicHash>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

class TestLeftovers : public QObject {
    Q_OBJECT
private slots:
    void init();
    void plantedFilesAreLeftAlone_data();
    void plantedFilesAreLeftAlone();
    void ownBackupOfAHugeFileIsTornNotRead();
    void staleBackupsAreFoundAmongOthersByName();

private:
    QByteArray shared() const { return QFile::encodeName(m_dir->filePath("shared")); }
    QByteArray backups() const { return QFile::encodeName(m_dir->filePath("data/OVIK/backups")); }
    std::unique_ptr<QTemporaryDir> m_dir;
};

namespace {

constexpr uid_t Nobody = 65534;
// A process number no process has: the writer of a leftover that has ended.
const QByteArray Ended = "2147483646";
constexpr off_t Terabyte = off_t(1) << 40;

QByteArray sha256(const QByteArray &bytes) { return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256); }

// A backup as an in-place write leaves it: magic, the target's name, a hash
// of the bytes being written, the old bytes, a hash of all of it.
QByteArray backupBytes(const QByteArray &target, const QByteArray &newBytes, const QByteArray &oldBytes)
{
    QByteArray bytes = "OVIK in-place backup 1\n";
    const quint32 length = qToLittleEndian(quint32(target.size()));
    bytes.append(reinterpret_cast<const char *>(&length), 4);
    bytes.append(target);
    bytes.append(sha256(newBytes));
    bytes.append(oldBytes);
    bytes.append(sha256(bytes));
    return bytes;
}

bool writeBytes(const QByteArray &path, const QByteArray &bytes, mode_t mode = 0600)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, mode);
    const bool ok = fd >= 0 && ::write(fd, bytes.constData(), size_t(bytes.size())) == bytes.size();
    if (fd >= 0)
        ::close(fd);
    return ok && ::chmod(path.constData(), mode) == 0;
}

QByteArray bytesOf(const QByteArray &path)
{
    QFile file(QFile::decodeName(path));
    return file.open(QIODevice::ReadOnly) ? file.read(1 << 24) : QByteArray("<unreadable>");
}

// What a planted name is: kind, owner, mode, node, size and bytes.
QString lookOf(const QByteArray &path)
{
    struct stat info {};
    if (::lstat(path.constData(), &info) != 0)
        return QStringLiteral("gone");
    const QByteArray bytes = S_ISREG(info.st_mode) ? sha256(bytesOf(path)).toHex() : QByteArray();
    return QStringLiteral("%1 %2 %3 %4 %5 %6")
        .arg(info.st_mode, 0, 8)
        .arg(info.st_uid)
        .arg(info.st_ino)
        .arg(info.st_size)
        .arg(info.st_nlink)
        .arg(QString::fromLatin1(bytes));
}

// Bytes this process has read so far, as the kernel counts them.
qint64 bytesRead()
{
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : io.readAll().split('\n'))
        if (line.startsWith("rchar: "))
            return line.mid(7).toLongLong();
    return -1;
}

QString toolBinary() { return QCoreApplication::applicationDirPath() + QStringLiteral("/../src/tool/ovik-tool"); }

} // namespace

void TestLeftovers::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QVERIFY(QDir().mkpath(QFile::decodeName(shared())));
    QVERIFY(QDir().mkpath(QFile::decodeName(backups())));
    // A folder every user may write to, as a group-writable project folder.
    QCOMPARE(::chmod(shared().constData(), 0777), 0);
    QCOMPARE(::chmod(QFile::encodeName(m_dir->path()).constData(), 0755), 0);
}

void TestLeftovers::plantedFilesAreLeftAlone_data()
{
    QTest::addColumn<QString>("plant");
    QTest::addColumn<bool>("inBackups"); // in the backups folder, else beside the files
    for (const bool inBackups : {false, true}) {
        const char *where = inBackups ? "backups folder" : "shared folder";
        for (const char *plant : {"another user's backup of a huge file", "another user's backup of the victim's file",
                                  "link to our own backup", "named pipe", "our backup with another mode",
                                  "our backup with two names"})
            QTest::addRow("%s, %s", plant, where) << QString::fromLatin1(plant) << inBackups;
    }
    for (const char *plant : {"another user's temporary", "temporary through a link", "temporary that is a pipe",
                              "temporary that runs", "temporary with two names"})
        QTest::addRow("%s, shared folder", plant) << QString::fromLatin1(plant) << false;
}

void TestLeftovers::plantedFilesAreLeftAlone()
{
    QFETCH(QString, plant);
    QFETCH(bool, inBackups);
    const bool foreign = plant.startsWith(QLatin1String("another user's"));
    if (foreign && ::geteuid() != 0)
        QSKIP("files of another user can be made only by root");
    const QByteArray folder = inBackups ? backups() : shared();
    const bool temporary = plant.contains(QLatin1String("temporary"));
    const QByteArray name =
        (temporary ? QByteArray(".ovik") : inBackups ? QByteArray("b") : QByteArray(".ovikb")) + Ended + ".Pl4nt0";
    const QByteArray planted = folder + '/' + name;

    // The victim's adventure, and another user's huge sparse file.
    const QByteArray victim = shared() + "/victim.zdv";
    const QByteArray victimBytes = recordBytes(*validAdventure(2));
    QVERIFY(writeBytes(victim, victimBytes, 0644));
    const QByteArray huge = shared() + "/huge.zdv";
    {
        const int fd = ::open(huge.constData(), O_WRONLY | O_CREAT, 0644);
        QVERIFY(fd >= 0 && ::ftruncate(fd, Terabyte) == 0);
        ::close(fd);
    }
    // A backup that, were it trusted, would be offered and would write its
    // old bytes over the victim's file.
    const QByteArray theirs = recordBytes(*validAdventure(7));
    const QByteArray ofVictim = backupBytes(victim, recordBytes(*validAdventure(5)), theirs);
    const QByteArray ofHuge = backupBytes(huge, "new", "old");
    const QByteArray elsewhere = QFile::encodeName(m_dir->filePath("elsewhere"));

    if (plant == "another user's backup of a huge file") {
        QVERIFY(writeBytes(planted, ofHuge));
        QCOMPARE(::chown(planted.constData(), Nobody, Nobody), 0);
        QCOMPARE(::chown(huge.constData(), Nobody, Nobody), 0);
    } else if (plant == "another user's backup of the victim's file") {
        QVERIFY(writeBytes(planted, ofVictim));
        QCOMPARE(::chown(planted.constData(), Nobody, Nobody), 0);
    } else if (plant == "link to our own backup") {
        QVERIFY(writeBytes(elsewhere, ofVictim));
        QCOMPARE(::symlink(elsewhere.constData(), planted.constData()), 0);
    } else if (plant == "named pipe" || plant == "temporary that is a pipe") {
        QCOMPARE(::mkfifo(planted.constData(), 0600), 0);
    } else if (plant == "our backup with another mode") {
        QVERIFY(writeBytes(planted, ofVictim, 0644));
    } else if (plant == "our backup with two names") {
        QVERIFY(writeBytes(elsewhere, ofVictim));
        QCOMPARE(::link(elsewhere.constData(), planted.constData()), 0);
    } else if (plant == "another user's temporary") {
        QVERIFY(writeBytes(planted, "theirs", 0644));
        QCOMPARE(::chown(planted.constData(), Nobody, Nobody), 0);
    } else if (plant == "temporary through a link") {
        QVERIFY(writeBytes(elsewhere, "ours"));
        QCOMPARE(::symlink(elsewhere.constData(), planted.constData()), 0);
    } else if (plant == "temporary that runs") {
        // Executable: no temporary of ours ever is.
        QVERIFY(writeBytes(planted, "#!/bin/sh\n", 0755));
    } else {
        QVERIFY(writeBytes(elsewhere, "ours"));
        QCOMPARE(::link(elsewhere.constData(), planted.constData()), 0);
    }
    const QString plantedBefore = lookOf(planted);
    const QString elsewhereBefore = lookOf(elsewhere);

    // A save of another file in the folder, by the tool (a crash would end it).
    QProcess tool;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_DATA_HOME", m_dir->filePath("data"));
    tool.setProcessEnvironment(environment);
    tool.start(toolBinary(), {"new", "-o", QFile::decodeName(shared() + "/other.zdv")});
    QVERIFY(tool.waitForFinished(30000));
    QCOMPARE(tool.exitStatus(), QProcess::NormalExit);
    QCOMPARE(tool.exitCode(), 0);

    // What a start finds and a save of the victim's own file passes over.
    const qint64 before = bytesRead();
    QCOMPARE(interruptedWrites(backups()).size(), 0);
    QCOMPARE(interruptedWrites(shared()).size(), 0);
    QCOMPARE(removeStrandedTemporaries(shared()), 0);
    QVERIFY2(bytesRead() - before < 4 * AdventureRecordSize, "nothing read beyond a record");
    const QByteArray saved = recordBytes(*validAdventure(3));
    WriteOptions options;
    options.backupFolder = backups();
    QVERIFY(writeFileSafely(victim, saved, options).ok);

    QCOMPARE(lookOf(planted), plantedBefore);
    QCOMPARE(lookOf(elsewhere), elsewhereBefore);
    QCOMPARE(bytesOf(victim), saved);
    struct stat info {};
    QCOMPARE(::stat(huge.constData(), &info), 0);
    QCOMPARE(info.st_size, Terabyte);
}

void TestLeftovers::ownBackupOfAHugeFileIsTornNotRead()
{
    // Our own backup, and its target has since grown to a terabyte: torn,
    // offered back, and read no further than the record.
    const QByteArray huge = shared() + "/grown.zdv";
    const QByteArray old = recordBytes(*validAdventure(1));
    QVERIFY(writeBytes(huge, old));
    QVERIFY(writeBytes(backups() + "/b" + Ended + ".0wn3d0", backupBytes(huge, "new", old)));
    const int fd = ::open(huge.constData(), O_WRONLY);
    QVERIFY(fd >= 0 && ::ftruncate(fd, Terabyte) == 0);
    ::close(fd);
    const qint64 before = bytesRead();
    const QList<InterruptedWrite> found = interruptedWrites(backups());
    QVERIFY2(bytesRead() - before < 4 * AdventureRecordSize, "nothing read beyond a record");
    QCOMPARE(found.size(), 1);
    QCOMPARE(found[0].targetPath, huge);
    QCOMPARE(found[0].target, InterruptedWrite::Target::Torn);
    QVERIFY(restoreInterruptedWrite(found[0]).ok);
    QCOMPARE(bytesOf(huge), old);
}

void TestLeftovers::staleBackupsAreFoundAmongOthersByName()
{
    // Backups of other files, cut short by writers that ended, in the old
    // name form and the new: a save of one file removes its own (both
    // forms) and leaves the others.
    const QByteArray mine = shared() + "/mine.zdv";
    const QByteArray other = shared() + "/other.zdv";
    const QByteArray torn = "torn bytes";
    QVERIFY(writeBytes(mine, torn));
    QVERIFY(writeBytes(other, torn));
    const auto tag = [](const QByteArray &path) { return sha256(path).left(8).toHex(); };
    const QByteArrayList names{
        "b" + Ended + ".01dMin", "b" + Ended + '.' + tag(mine) + ".n3wMin", // ours
        "b" + Ended + ".01dOth", "b" + Ended + '.' + tag(other) + ".n3wOth"}; // another file's
    for (int i = 0; i < names.size(); ++i)
        QVERIFY(writeBytes(backups() + '/' + names[i], backupBytes(i < 2 ? mine : other, "new", "old")));
    WriteOptions options;
    options.backupFolder = backups();
    QVERIFY(writeFileSafely(mine, recordBytes(*validAdventure(2)), options).ok);
    QStringList left = QDir(QFile::decodeName(backups())).entryList(QDir::Files);
    left.sort();
    // The tag comes from the temporary folder's name: either may sort first.
    QStringList others{QString::fromLatin1(names[2]), QString::fromLatin1(names[3])};
    others.sort();
    QCOMPARE(left, others);
}

QTEST_GUILESS_MAIN(TestLeftovers)
#include "tst_leftovers.moc"
