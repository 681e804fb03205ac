// SPDX-License-Identifier: MIT
#include "filewriter.h"

#include "posixfile.h"
#include "privatefiles.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QtEndian>
#include <algorithm>
#include <optional>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/xattr.h>
#include <unistd.h>

using namespace posixfile;

namespace filewritertesting {
void (*stageReached)(WriteStage stage) = nullptr;
}

namespace {

void reach(WriteStage stage)
{
    if (filewritertesting::stageReached)
        filewritertesting::stageReached(stage);
}

// Our names: short, so that a target of any length the file system allows
// can still be saved, and carrying the writer's process number, so that
// leftovers are removed only once their writer has gone.
const QByteArray TemporaryPrefix = QByteArrayLiteral(".ovik");
const QByteArray FolderBackupPrefix = QByteArrayLiteral(".ovikb");
const QByteArray BackupPrefix = QByteArrayLiteral("b");
const QByteArray BackupMagic = QByteArrayLiteral("OVIK in-place backup 1\n");
constexpr int HashSize = 32;
// The longest target name a backup holds, and the largest backup read.
constexpr qint64 PathLimit = 4096;
constexpr qint64 BackupLimit = qint64(1) << 31;

QByteArray sha256(QByteArrayView bytes) { return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256); }

// One of our names: PREFIX<pid>.XXXXXX, and for backups since they carry
// it PREFIX<pid>.<tag>.XXXXXX, the tag naming the target, so that a save
// finds its own backups among any number of others by their names alone.
struct OurName {
    qint64 pid = 0;
    QByteArray tag; // empty in temporaries and in backups of earlier versions
};
constexpr int TagSize = 16;

bool allDigits(const QByteArray &text)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::optional<OurName> parseOurName(const QByteArray &name, const QByteArray &prefix)
{
    if (!name.startsWith(prefix))
        return std::nullopt;
    const QByteArrayList parts = name.mid(prefix.size()).split('.');
    if (parts.size() < 2 || parts.size() > 3 || !allDigits(parts[0]) || parts.last().size() != 6)
        return std::nullopt;
    OurName parsed;
    bool ok = false;
    parsed.pid = parts[0].toLongLong(&ok);
    if (!ok || parsed.pid <= 0)
        return std::nullopt;
    if (parts.size() == 3) {
        if (parts[1].size() != TagSize)
            return std::nullopt;
        parsed.tag = parts[1];
    }
    return parsed;
}

QByteArray tagOf(const QByteArray &targetPath) { return sha256(targetPath).left(TagSize / 2).toHex(); }

QList<InterruptedWrite> interruptedWritesIn(const QByteArray &folder, const QByteArray &prefix,
                                            const QByteArray *onlyTarget = nullptr);

QByteArray ourName(const QByteArray &prefix) { return prefix + QByteArray::number(qint64(::getpid())) + ".XXXXXX"; }

QByteArray backupName(const QByteArray &prefix, const QByteArray &targetPath)
{
    return prefix + QByteArray::number(qint64(::getpid())) + '.' + tagOf(targetPath) + ".XXXXXX";
}

// Whether a leftover in a folder others may write to is ours to read or act
// on: an ordinary file with one name, of this user, with the mode mkstemp
// gives. Whatever else somebody put there under a name like ours is theirs.
bool isOwnFile(const struct stat &info, mode_t mode)
{
    return S_ISREG(info.st_mode) && info.st_uid == ::geteuid() && info.st_nlink == 1
           && (info.st_mode & 07777) == mode;
}

// Opens one of our backups: never through a link, never waiting on a pipe,
// and only when the open file itself is ours.
bool openOwnBackup(const QByteArray &path, Descriptor &fd, struct stat &info)
{
    fd.reset(::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    return fd.get() >= 0 && ::fstat(fd.get(), &info) == 0 && isOwnFile(info, 0600);
}

// The file a write goes to: links followed to the file itself.
struct Target {
    QByteArray path;
    bool exists = false;
    struct stat info {};
    int error = 0;
    FileResult refusal;
};

Target resolveTarget(const QByteArray &nativePath)
{
    Target target;
    target.path = absoluteFileName(nativePath);
    if (::stat(nativePath.constData(), &target.info) == 0) {
        target.exists = true;
        if (!S_ISREG(target.info.st_mode)) {
            target.refusal = notOrdinaryFile(target.info.st_mode);
            return target;
        }
        if (char *real = ::realpath(nativePath.constData(), nullptr)) {
            target.path = QByteArray(real);
            std::free(real);
        }
        return target;
    }
    if (errno != ENOENT) {
        target.error = errno;
        return target;
    }
    // A link to a file not there yet: the new file goes where it points.
    struct stat link;
    if (::lstat(nativePath.constData(), &link) == 0 && S_ISLNK(link.st_mode)) {
        char buffer[4096];
        const ssize_t length = ::readlink(nativePath.constData(), buffer, sizeof buffer - 1);
        if (length > 0) {
            const QByteArray pointed(buffer, int(length));
            target.path = pointed.startsWith('/') ? pointed : folderOf(target.path) + '/' + pointed;
        }
    }
    return target;
}

bool canCreateIn(const QByteArray &folder) { return ::access(folder.constData(), W_OK | X_OK) == 0; }

SaveWay wayFor(const Target &target)
{
    if (!target.exists)
        return SaveWay::Replace;
    const bool severalNames = target.info.st_nlink > 1;
    // Only root may give a file back to another owner.
    const bool ownerKept = target.info.st_uid == ::geteuid() || ::geteuid() == 0;
    if (severalNames || !ownerKept || !canCreateIn(folderOf(target.path)))
        return SaveWay::InPlace;
    return SaveWay::Replace;
}

bool stillAsExpected(const Target &target, const WriteOptions &options)
{
    if (!options.expected)
        return true;
    const DiskState now = readDiskState(target.path, *options.expected);
    // A file that has gone holds nothing to overwrite.
    return !now.exists || now == *options.expected;
}

FileResult changedElsewhere()
{
    FileResult result = FileResult::failure(
        QCoreApplication::translate("FileErrors", "The file was changed by another program"));
    result.changedElsewhere = true;
    return result;
}

// Copies every extended attribute (POSIX ACLs are kept as such attributes)
// from the old file to the new one; false when any cannot be copied.
bool copyExtendedAttributes(const QByteArray &from, int to)
{
    Descriptor source(::open(from.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (source.get() < 0)
        return false;
    const ssize_t listed = ::flistxattr(source.get(), nullptr, 0);
    if (listed < 0)
        return errno == ENOTSUP;
    QByteArray names(listed, '\0');
    const ssize_t got = ::flistxattr(source.get(), names.data(), size_t(names.size()));
    if (got < 0)
        return false;
    names.truncate(got);
    for (const QByteArray &name : names.split('\0')) {
        // The security label is the folder's to give (and only an
        // administrator may copy it); it widens no permission.
        if (name.isEmpty() || name == "security.selinux")
            continue;
        const ssize_t size = ::fgetxattr(source.get(), name.constData(), nullptr, 0);
        if (size < 0)
            return false;
        QByteArray value(size, '\0');
        const ssize_t read = ::fgetxattr(source.get(), name.constData(), value.data(), size_t(value.size()));
        if (read < 0 || ::fsetxattr(to, name.constData(), value.constData(), size_t(read), 0) != 0)
            return false;
    }
    return true;
}

struct Replaced {
    FileResult result;
    bool fallBackInPlace = false;
};

Replaced writeAndReplace(const Target &target, const QByteArray &bytes, const WriteOptions &options)
{
    const QByteArray folder = folderOf(target.path);
    QByteArray temporary = folder + '/' + ourName(TemporaryPrefix);
    Descriptor fd(::mkostemp(temporary.data(), O_CLOEXEC));
    if (fd.get() < 0)
        return {FileResult::systemFailure(errno), false};
    const auto fail = [&](int error) {
        ::unlink(temporary.constData());
        return Replaced{FileResult::systemFailure(error), false};
    };
    int error = 0;
    if (!writeFully(fd.get(), bytes.constData(), bytes.size(), error))
        return fail(error);
    if (target.exists) {
        // The file keeps its owner, group and mode (setgid included), then
        // its ACL, which also narrows the group bits back to what they were.
        if (::fchown(fd.get(), target.info.st_uid, target.info.st_gid) != 0 && errno != EPERM)
            return fail(errno);
        if (::fchmod(fd.get(), target.info.st_mode & 07777) != 0)
            return fail(errno);
        if (!copyExtendedAttributes(target.path, fd.get())) {
            // Never a copy with less protection or fewer attributes: the
            // old file is written in place instead.
            ::unlink(temporary.constData());
            return {{}, true};
        }
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        if (::fchmod(fd.get(), 0666 & ~mask) != 0)
            return fail(errno);
    }
    if (::fsync(fd.get()) != 0)
        return fail(errno);
    fd.reset();
    reach(WriteStage::TemporaryWritten);
    // The last look before the rename: what another program wrote since the
    // caller's look is not overwritten.
    if (!stillAsExpected(target, options)) {
        ::unlink(temporary.constData());
        return {changedElsewhere(), false};
    }
    if (::rename(temporary.constData(), target.path.constData()) != 0)
        return fail(errno);
    reach(WriteStage::Replaced);
    syncFolder(folder);
    return {};
}

// The backup an in-place write makes first: the target's name, a hash of
// the bytes about to be written, the old bytes, and a hash of all of it.
QByteArray backupBytes(const QByteArray &targetPath, const QByteArray &newBytes, const QByteArray &oldBytes)
{
    QByteArray bytes = BackupMagic;
    const quint32 length = qToLittleEndian(quint32(targetPath.size()));
    bytes.append(reinterpret_cast<const char *>(&length), sizeof length);
    bytes.append(targetPath);
    bytes.append(sha256(newBytes));
    bytes.append(oldBytes);
    bytes.append(sha256(bytes));
    return bytes;
}

struct Backup {
    QByteArray targetPath;
    QByteArray newHash;
    QByteArray oldBytes;
};

bool parseBackup(const QByteArray &bytes, Backup &backup)
{
    const qsizetype header = BackupMagic.size() + 4;
    if (!bytes.startsWith(BackupMagic) || bytes.size() < header + 2 * HashSize)
        return false;
    if (sha256(QByteArrayView(bytes).first(bytes.size() - HashSize)) != bytes.right(HashSize))
        return false;
    quint32 length = 0;
    std::memcpy(&length, bytes.constData() + BackupMagic.size(), sizeof length);
    length = qFromLittleEndian(length);
    if (qsizetype(length) > bytes.size() - header - 2 * HashSize)
        return false;
    backup.targetPath = bytes.mid(header, length);
    backup.newHash = bytes.mid(header + length, HashSize);
    backup.oldBytes = bytes.mid(header + length + HashSize, bytes.size() - header - length - 2 * HashSize);
    return true;
}

// Writes the backup into folder under a new name; answers its path.
FileResult writeBackup(const QByteArray &folder, const QByteArray &prefix, const QByteArray &targetPath,
                       const QByteArray &content, QByteArray &path)
{
    path = folder + '/' + backupName(prefix, targetPath);
    Descriptor fd(::mkostemp(path.data(), O_CLOEXEC));
    if (fd.get() < 0)
        return FileResult::systemFailure(errno);
    int error = 0;
    // 0600 whatever the umask: only a backup with that mode is taken for ours.
    if (::fchmod(fd.get(), 0600) != 0 || !writeFully(fd.get(), content.constData(), content.size(), error)
        || (::fsync(fd.get()) != 0 && (error = errno))) {
        ::unlink(path.constData());
        return FileResult::systemFailure(error);
    }
    syncFolder(folder);
    return {};
}

// Whether the file system and the file-size limit leave room for size bytes
// where fd is, a file now holding already bytes.
int roomFor(int fd, qint64 size, qint64 already)
{
    struct rlimit limit;
    if (::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY && rlim_t(size) > limit.rlim_cur)
        return EFBIG;
    struct statvfs space;
    if (size > already && ::fstatvfs(fd, &space) == 0) {
        const quint64 free = quint64(::geteuid() == 0 ? space.f_bfree : space.f_bavail) * space.f_frsize;
        if (quint64(size - already) > free)
            return ENOSPC;
    }
    return 0;
}

FileResult writeInPlace(const Target &target, const QByteArray &bytes, const WriteOptions &options)
{
    Descriptor fd;
    struct stat info;
    const FileResult opened = openRegularFile(target.path, O_RDWR, fd, info);
    if (!opened.ok)
        return opened;
    QByteArray old(qsizetype(info.st_size), Qt::Uninitialized);
    qint64 total = 0;
    int error = 0;
    if (!readFully(fd.get(), old.data(), old.size(), total, error))
        return FileResult::systemFailure(error);
    old.truncate(qsizetype(total));
    if (const int room = roomFor(fd.get(), bytes.size(), old.size()))
        return FileResult::systemFailure(room);

    // The old bytes are kept before a single one is overwritten.
    const QByteArray content = backupBytes(target.path, bytes, old);
    QByteArray backup;
    const QByteArray folder = options.backupFolder.isEmpty() ? defaultBackupFolder() : options.backupFolder;
    FileResult kept = makePrivateFolder(folder);
    if (kept.ok)
        kept = writeBackup(folder, BackupPrefix, target.path, content, backup);
    if (!kept.ok && !writeBackup(folderOf(target.path), FolderBackupPrefix, target.path, content, backup).ok)
        return kept;
    reach(WriteStage::BackupWritten);
    if (!stillAsExpected(target, options)) {
        ::unlink(backup.constData());
        return changedElsewhere();
    }

    const qsizetype half = bytes.size() / 2;
    bool written = writeFullyAt(fd.get(), bytes.constData(), half, 0, error);
    if (written) {
        reach(WriteStage::InPlaceHalfWritten);
        written = writeFullyAt(fd.get(), bytes.constData() + half, bytes.size() - half, half, error)
                  && ((::ftruncate(fd.get(), bytes.size()) == 0 && ::fsync(fd.get()) == 0) || (error = errno, false));
    }
    if (!written) {
        // Put the old bytes back; the backup stays only if that fails too.
        int ignored = 0;
        if (writeFullyAt(fd.get(), old.constData(), old.size(), 0, ignored) && ::ftruncate(fd.get(), old.size()) == 0
            && ::fsync(fd.get()) == 0) {
            ::unlink(backup.constData());
            return FileResult::systemFailure(error);
        }
        FileResult failed = FileResult::systemFailure(error);
        //: %1 is the reason the write failed, %2 the backup file's path
        failed.error = QCoreApplication::translate("FileErrors", "%1; the file's earlier content is kept in %2")
                           .arg(failed.error, QFile::decodeName(backup));
        return failed;
    }
    ::unlink(backup.constData());
    return {};
}

void removeStaleBackupsOf(const QByteArray &targetPath, const QByteArray &folder, const QByteArray &prefix)
{
    for (const InterruptedWrite &write : interruptedWritesIn(folder, prefix, &targetPath))
        discardInterruptedWrite(write);
}

// Removes our temporaries in folder whose writer has ended.
int removeOwnTemporaries(const QByteArray &folder)
{
    int removed = 0;
    DIR *dir = ::opendir(folder.constData());
    if (!dir)
        return 0;
    QByteArrayList names;
    while (const dirent *entry = ::readdir(dir))
        names.append(QByteArray(entry->d_name));
    ::closedir(dir);
    for (const QByteArray &name : names) {
        const std::optional<OurName> ours = parseOurName(name, TemporaryPrefix);
        if (!ours || !ours->tag.isEmpty() || !processHasEnded(ours->pid))
            continue;
        // A temporary starts as mkstemp's 0600 and takes its target's mode
        // just before the rename: one of this user's with read and write
        // bits only is ours; anything else is left alone.
        struct stat info;
        const QByteArray path = folder + '/' + name;
        if (::lstat(path.constData(), &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid()
            && info.st_nlink == 1 && (info.st_mode & 07777 & ~mode_t(0666)) == 0 && ::unlink(path.constData()) == 0)
            ++removed;
    }
    return removed;
}

} // namespace

SaveWay saveWayFor(const QByteArray &nativePath) { return wayFor(resolveTarget(nativePath)); }

FileResult writeFileSafely(const QByteArray &nativePath, const QByteArray &bytes, const WriteOptions &options)
{
    if (nativePath.isEmpty())
        return FileResult::systemFailure(ENOENT);
    const Target target = resolveTarget(nativePath);
    if (!target.refusal.ok)
        return target.refusal;
    if (target.error != 0)
        return FileResult::systemFailure(target.error);
    const QByteArray folder = folderOf(target.path);
    removeOwnTemporaries(folder);
    FileResult result;
    bool inPlace = wayFor(target) == SaveWay::InPlace;
    if (!inPlace) {
        const Replaced replaced = writeAndReplace(target, bytes, options);
        result = replaced.result;
        inPlace = replaced.fallBackInPlace;
    }
    if (inPlace)
        result = writeInPlace(target, bytes, options);
    if (result.ok) {
        // The file is whole again: backups of earlier writes that were
        // interrupted have nothing left to put back.
        removeStaleBackupsOf(target.path, options.backupFolder.isEmpty() ? defaultBackupFolder() : options.backupFolder,
                             BackupPrefix);
        removeStaleBackupsOf(target.path, folder, FolderBackupPrefix);
    }
    return result;
}

int removeStrandedTemporaries(const QByteArray &folder)
{
    const int removed = removeOwnTemporaries(folder);
    // Backups beside the file, of writes that ended whole or never began.
    interruptedWritesIn(folder, FolderBackupPrefix);
    return removed;
}

QList<InterruptedWrite> interruptedWrites(const QByteArray &folder)
{
    return interruptedWritesIn(folder, BackupPrefix) + interruptedWritesIn(folder, FolderBackupPrefix);
}

namespace {

// A backup's whole bytes, when it is ours and no larger than any backup we
// write.
bool readOwnBackup(const QByteArray &path, QByteArray &bytes)
{
    Descriptor fd;
    struct stat info;
    if (!openOwnBackup(path, fd, info) || info.st_size > BackupLimit)
        return false;
    bytes.resize(qsizetype(info.st_size));
    qint64 total = 0;
    int error = 0;
    if (!readFully(fd.get(), bytes.data(), bytes.size(), total, error))
        return false;
    bytes.truncate(qsizetype(total));
    return true;
}

// The target a backup names, from its first bytes alone; empty when they
// are not a backup's.
QByteArray backupTarget(const QByteArray &path)
{
    Descriptor fd;
    struct stat info;
    if (!openOwnBackup(path, fd, info))
        return QByteArray();
    QByteArray head(BackupMagic.size() + 4 + PathLimit, Qt::Uninitialized);
    qint64 total = 0;
    int error = 0;
    if (!readFully(fd.get(), head.data(), head.size(), total, error) || total < BackupMagic.size() + 4
        || !head.startsWith(BackupMagic))
        return QByteArray();
    quint32 length = 0;
    std::memcpy(&length, head.constData() + BackupMagic.size(), sizeof length);
    length = qFromLittleEndian(length);
    if (length > quint32(total) - quint32(BackupMagic.size() + 4))
        return QByteArray();
    return head.mid(BackupMagic.size() + 4, length);
}

// What the file a backup names holds now. It is read only up to the larger
// of a record and the old bytes: a larger file is torn, never read whole, so
// a backup naming a huge file costs nothing.
InterruptedWrite::Target targetNow(const Backup &backup)
{
    Descriptor fd;
    struct stat info;
    if (!openOrdinaryFile(backup.targetPath, fd, info).ok)
        return InterruptedWrite::Target::Gone;
    const qint64 limit = qMax<qint64>(AdventureRecordSize, backup.oldBytes.size());
    if (info.st_size > limit)
        return InterruptedWrite::Target::Torn;
    QByteArray now(qsizetype(limit + 1), Qt::Uninitialized);
    qint64 total = 0;
    int error = 0;
    if (!readFully(fd.get(), now.data(), now.size(), total, error) || total > limit)
        return InterruptedWrite::Target::Torn;
    now.truncate(qsizetype(total));
    return now == backup.oldBytes           ? InterruptedWrite::Target::HoldsOld
           : sha256(now) == backup.newHash ? InterruptedWrite::Target::HoldsNew
                                           : InterruptedWrite::Target::Torn;
}

QList<InterruptedWrite> interruptedWritesIn(const QByteArray &folder, const QByteArray &prefix,
                                            const QByteArray *onlyTarget)
{
    QList<InterruptedWrite> writes;
    DIR *dir = ::opendir(folder.constData());
    if (!dir)
        return writes;
    QByteArrayList names;
    while (const dirent *entry = ::readdir(dir))
        names.append(QByteArray(entry->d_name));
    ::closedir(dir);
    const QByteArray tag = onlyTarget ? tagOf(*onlyTarget) : QByteArray();
    for (const QByteArray &name : names) {
        if (prefix == BackupPrefix && name.startsWith(FolderBackupPrefix))
            continue;
        const std::optional<OurName> ours = parseOurName(name, prefix);
        // Backups of other files are passed over by their names.
        if (!ours || (onlyTarget && !ours->tag.isEmpty() && ours->tag != tag) || !processHasEnded(ours->pid))
            continue;
        const QByteArray path = folder + '/' + name;
        // A backup of an earlier version names its target only inside.
        if (onlyTarget && ours->tag.isEmpty() && backupTarget(path) != *onlyTarget)
            continue;
        QByteArray bytes;
        Backup backup;
        if (!readOwnBackup(path, bytes))
            continue;
        if (!parseBackup(bytes, backup)) {
            // A backup cut short: the write it was made for never began.
            if (bytes.startsWith(BackupMagic) || BackupMagic.startsWith(bytes))
                ::unlink(path.constData());
            continue;
        }
        if (onlyTarget && backup.targetPath != *onlyTarget)
            continue;
        InterruptedWrite write;
        write.backupPath = path;
        write.targetPath = backup.targetPath;
        write.pid = ours->pid;
        write.target = targetNow(backup);
        if (write.target == InterruptedWrite::Target::HoldsOld || write.target == InterruptedWrite::Target::HoldsNew) {
            ::unlink(path.constData());
            continue;
        }
        writes.append(write);
    }
    return writes;
}

} // namespace

FileResult restoreInterruptedWrite(const InterruptedWrite &write)
{
    QByteArray bytes;
    Backup backup;
    if (!readOwnBackup(write.backupPath, bytes))
        return FileResult::failure(QCoreApplication::translate("FileErrors", "The backup cannot be read"));
    if (!parseBackup(bytes, backup))
        return FileResult::failure(QCoreApplication::translate("FileErrors", "The backup is damaged"));
    const FileResult written = writeFileSafely(backup.targetPath, backup.oldBytes);
    if (written.ok)
        ::unlink(write.backupPath.constData());
    return written;
}

void discardInterruptedWrite(const InterruptedWrite &write) { ::unlink(write.backupPath.constData()); }
