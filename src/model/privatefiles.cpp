// SPDX-License-Identifier: MIT
#include "privatefiles.h"

#include "posixfile.h"

#include <QCoreApplication>
#include <QFile>
#include <QStandardPaths>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace posixfile;

// Creates the user's own data folders, replaces files in them in one step, reads them back up to a
// limit, and checks lock paths before use. Paths are in the native encoding, ready for system
// calls. writePrivateFile does not create its folder, so makePrivateFolder has to succeed first.
// Failures travel back as a FileResult, except that lockFileProblem returns plain text.
QByteArray ovikDataFolder()
{
    return QFile::encodeName(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
           + QByteArrayLiteral("/OVIK");
}

QByteArray defaultBackupFolder() { return ovikDataFolder() + QByteArrayLiteral("/backups"); }

FileResult makePrivateFolder(const QByteArray &folder)
{
    if (folder.isEmpty())
        return FileResult::systemFailure(ENOENT);
    struct stat info;
    // lstat() sees a link itself rather than its target, which the S_ISLNK check below depends on.
    if (::lstat(folder.constData(), &info) != 0) {
        if (errno != ENOENT)
            return FileResult::systemFailure(errno);
        const QByteArray parent = folderOf(folder);
        // Missing parents are made from the top down: for /a/b/c with only /a present, b comes
        // before c. The comparison ends the recursion at "/" and ".", which are their own parents.
        // A parent that already exists is accepted as it is, even a link.
        if (parent != folder && ::lstat(parent.constData(), &info) != 0) {
            // Parents are ordinary folders of the user's (such as ~/.local/share).
            const FileResult made = makePrivateFolder(parent);
            if (!made.ok)
                return made;
        }
        // EEXIST is accepted because another process may have made the folder in between; the
        // second lstat() then shows what is really there.
        if (::mkdir(folder.constData(), 0700) != 0 && errno != EEXIST)
            return FileResult::systemFailure(errno);
        if (::lstat(folder.constData(), &info) != 0)
            return FileResult::systemFailure(errno);
    }
    if (S_ISLNK(info.st_mode))
        return FileResult::failure(
            QCoreApplication::translate("FileErrors", "Not an ordinary folder (a symbolic link)"));
    if (!S_ISDIR(info.st_mode))
        return FileResult::systemFailure(ENOTDIR);
    // 0755 & 077 is 055, so such a folder is narrowed, while 0700 gives 0 and is left alone. A
    // folder owned by another user is not changed.
    if (info.st_uid == ::geteuid() && (info.st_mode & 077) != 0 && ::chmod(folder.constData(), 0700) != 0)
        return FileResult::systemFailure(errno);
    return {};
}

FileResult writePrivateFile(const QByteArray &folder, const QByteArray &name, const QByteArray &temporaryPrefix,
                            const QByteArray &bytes)
{
    // The temporary file lies in the target folder because rename() cannot cross file systems.
    // mkostemp() writes the real name over the X's in this buffer, so later uses of temporary name
    // the actual file.
    QByteArray temporary = folder + '/' + temporaryPrefix + QByteArrayLiteral("XXXXXX");
    // mkstemp makes a new file (0600, O_EXCL): a link at that name fails it.
    Descriptor fd(::mkostemp(temporary.data(), O_CLOEXEC));
    if (fd.get() < 0)
        return FileResult::systemFailure(errno);
    int error = 0;
    // The sync comes before the rename, so a crash cannot leave name pointing at bytes that never
    // reached the disk. The assignment inside the condition keeps errno before unlink() can change
    // it.
    if (!writeFully(fd.get(), bytes.constData(), bytes.size(), error) || (::fsync(fd.get()) != 0 && (error = errno))) {
        ::unlink(temporary.constData());
        return FileResult::systemFailure(error);
    }
    fd.reset();
    // rename() replaces whatever is at the name, a link included, itself.
    if (::rename(temporary.constData(), (folder + '/' + name).constData()) != 0) {
        error = errno;
        ::unlink(temporary.constData());
        return FileResult::systemFailure(error);
    }
    syncFolder(folder);
    return {};
}

FileResult readPrivateFile(const QByteArray &path, qint64 limit, QByteArray &bytes)
{
    Descriptor fd;
    struct stat info;
    // O_NOFOLLOW refuses a link only as the last part of the path; links among the folders above
    // are still followed.
    const FileResult opened = openRegularFile(path, O_RDONLY | O_NOFOLLOW, fd, info);
    if (!opened.ok)
        return opened;
    // A longer file is cut without an error: 5000 bytes with a limit of 4096 give 4096. If the
    // file shrinks before the read, the second resize drops the unread tail.
    bytes.resize(qsizetype(qMin<qint64>(info.st_size, limit)));
    qint64 total = 0;
    int error = 0;
    if (!readFully(fd.get(), bytes.data(), bytes.size(), total, error))
        return FileResult::systemFailure(error);
    bytes.resize(qsizetype(total));
    return {};
}

QString lockFileProblem(const QByteArray &path)
{
    struct stat info;
    if (::lstat(path.constData(), &info) != 0)
        return errno == ENOENT ? QString() : fileErrorText(errno);
    if (S_ISLNK(info.st_mode))
        return QCoreApplication::translate("FileErrors", "Not an ordinary file (a symbolic link)");
    // Folders are handled here because notOrdinaryFile would answer with the system's EISDIR error
    // instead of this wording.
    if (S_ISDIR(info.st_mode))
        return QCoreApplication::translate("FileErrors", "Not an ordinary file (a folder)");
    if (!S_ISREG(info.st_mode))
        return notOrdinaryFile(info.st_mode).error;
    return QString();
}
