// SPDX-License-Identifier: MIT
#include "posixfile.h"

#include <QCoreApplication>
#include <cerrno>
#include <csignal>
#include <fcntl.h>

namespace posixfile {

// Opens paths with raw POSIX calls, checks the kind of file on the open descriptor, and moves
// bytes in loops that carry on after short transfers and signals. The open functions hand the
// descriptor over through the caller's Descriptor; when the kind is refused it stays there, and
// that object closes it. A failed system call is reported by its errno, a wrong kind by the
// wording chosen here. The path helpers at the end serve writers that replace or remove files.
FileResult notOrdinaryFile(mode_t mode)
{
    if (S_ISDIR(mode))
        return FileResult::systemFailure(EISDIR);
    // The macro only marks the literals for translation; the lookup happens in translate() below,
    // which must use the same "FileErrors" context.
    const char *what = S_ISFIFO(mode)   ? QT_TRANSLATE_NOOP("FileErrors", "Not an ordinary file (a named pipe)")
                       : S_ISSOCK(mode) ? QT_TRANSLATE_NOOP("FileErrors", "Not an ordinary file (a socket)")
                       : S_ISCHR(mode) || S_ISBLK(mode)
                           ? QT_TRANSLATE_NOOP("FileErrors", "Not an ordinary file (a device)")
                           : QT_TRANSLATE_NOOP("FileErrors", "Not an ordinary file (not a file)");
    return FileResult::failure(QCoreApplication::translate("FileErrors", what));
}

FileResult openOrdinaryFile(const QByteArray &nativePath, Descriptor &fd, struct stat &info)
{
    if (nativePath.isEmpty())
        return FileResult::systemFailure(ENOENT);
    fd.reset(::open(nativePath.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (fd.get() < 0) {
        // Saved first, because the stat() below may overwrite errno.
        const int error = errno;
        // Some kinds (sockets) cannot even be opened: say what they are.
        struct stat what;
        // When stat() fails too, or finds an ordinary file, the error of open() is the one
        // reported.
        if (::stat(nativePath.constData(), &what) == 0 && !S_ISREG(what.st_mode))
            return notOrdinaryFile(what.st_mode);
        return FileResult::systemFailure(error);
    }
    // Asks the descriptor, not the path, so the answer holds for the opened file even if the path
    // is replaced meanwhile.
    if (::fstat(fd.get(), &info) != 0)
        return FileResult::systemFailure(errno);
    if (!S_ISREG(info.st_mode))
        return notOrdinaryFile(info.st_mode);
    return {};
}

bool isNamedPipe(const QByteArray &path)
{
    struct stat info;
    return !path.isEmpty() && ::stat(path.constData(), &info) == 0 && S_ISFIFO(info.st_mode);
}

FileResult openNamedPipe(const QByteArray &path, Descriptor &fd)
{
    fd.reset(::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    struct stat info;
    if (fd.get() < 0 || ::fstat(fd.get(), &info) != 0)
        return FileResult::systemFailure(errno);
    if (!S_ISFIFO(info.st_mode))
        return notOrdinaryFile(info.st_mode);
    // Only the open had to be non-blocking. Left set, a read from a pipe whose writer has sent
    // nothing yet would fail with EAGAIN, which readFully reports as an error.
    const int flags = ::fcntl(fd.get(), F_GETFL);
    if (flags < 0 || ::fcntl(fd.get(), F_SETFL, flags & ~O_NONBLOCK) != 0)
        return FileResult::systemFailure(errno);
    return {};
}

bool readFully(int fd, char *buffer, qint64 size, qint64 &total, int &error)
{
    total = 0;
    // One read() may return less than asked: for size 10, a first read of 4 leaves 6 to fetch at
    // buffer + 4.
    while (total < size) {
        const ssize_t got = ::read(fd, buffer + total, size_t(size - total));
        if (got < 0) {
            if (errno == EINTR)
                continue;
            error = errno;
            return false;
        }
        // The end of the file before size bytes still returns true, so callers must look at total
        // to notice a short read.
        if (got == 0)
            break;
        total += got;
    }
    return true;
}

bool writeFully(int fd, const char *bytes, qint64 size, int &error) { return writeFullyAt(fd, bytes, size, -1, error); }

bool writeFullyAt(int fd, const char *bytes, qint64 size, qint64 offset, int &error)
{
    qint64 done = 0;
    while (done < size) {
        const size_t left = size_t(size - done);
        // pwrite() leaves the file position alone, so the offset must advance by hand: 50 bytes at
        // offset 100, with 30 written first, go on with 20 at 130.
        const ssize_t wrote = offset < 0 ? ::write(fd, bytes + done, left)
                                         : ::pwrite(fd, bytes + done, left, off_t(offset + done));
        if (wrote < 0) {
            if (errno == EINTR)
                continue;
            error = errno;
            return false;
        }
        done += wrote;
    }
    return true;
}

FileResult openRegularFile(const QByteArray &path, int flags, Descriptor &fd, struct stat &info)
{
    // No mode is passed to open(), so flags must not include O_CREAT.
    fd.reset(::open(path.constData(), flags | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (fd.get() < 0)
        return FileResult::systemFailure(errno);
    if (::fstat(fd.get(), &info) != 0)
        return FileResult::systemFailure(errno);
    if (!S_ISREG(info.st_mode))
        return notOrdinaryFile(info.st_mode);
    return {};
}

QByteArray folderOf(const QByteArray &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return QByteArrayLiteral(".");
    // "/x" gives "/", since cutting at the slash would leave an empty path; "a/b" gives "a".
    return slash == 0 ? QByteArrayLiteral("/") : path.left(slash);
}

// Without a slash lastIndexOf gives -1, so mid(0) returns the whole path; a path ending in a slash
// gives an empty name.
QByteArray baseNameOf(const QByteArray &path) { return path.mid(path.lastIndexOf('/') + 1); }

void syncFolder(const QByteArray &folder)
{
    // Best effort: a failure to open or sync the folder is not reported.
    Descriptor fd(::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() >= 0)
        ::fsync(fd.get());
}

bool processHasEnded(qint64 pid)
{
    // Signal 0 sends nothing and only checks that the process exists. EPERM means it exists but
    // belongs to someone else, so only ESRCH counts as ended. Zero and negative numbers would
    // address process groups and give false.
    return pid > 0 && ::kill(pid_t(pid), 0) != 0 && errno == ESRCH;
}

} // namespace posixfile
