#include "adventurefile.h"

#include <QCryptographicHash>
#include <QFile>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

const QString InexactFileNameError =
    QStringLiteral("The file name holds bytes that are not text and cannot be kept exactly; rename the file");

QString fileErrorText(int systemError)
{
    switch (systemError) {
    case ENOENT:
    case ENOTDIR:
        return QStringLiteral("File not found");
    case ENAMETOOLONG:
    case EINVAL:
        return QStringLiteral("Invalid filename");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("Too many open files");
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ETXTBSY:
        return QStringLiteral("File access denied");
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("Disk full");
    case ELOOP:
        return QStringLiteral("Too many symbolic links");
    default:
        return QStringLiteral("I/O error %1").arg(systemError);
    }
}

QByteArray nativeFileName(const QString &path) { return QFile::encodeName(path); }

bool fileNameIsExact(const QString &path)
{
    // Decoding replaces bytes that are not UTF-8 with U+FFFD; such a name
    // encodes to other bytes. A real U+FFFD in a name is fine if it exists.
    if (!path.contains(QChar::ReplacementCharacter))
        return true;
    struct stat info;
    return ::lstat(nativeFileName(path).constData(), &info) == 0;
}

namespace {

// Closes a descriptor when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : m_fd(fd) {}
    ~Descriptor() { reset(); }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int get() const { return m_fd; }
    void reset(int fd = -1)
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = fd;
    }

private:
    int m_fd;
};

QString notOrdinaryFile(mode_t mode)
{
    if (S_ISDIR(mode))
        return fileErrorText(EISDIR);
    const char *what = S_ISFIFO(mode)   ? "a named pipe"
                       : S_ISSOCK(mode) ? "a socket"
                       : S_ISCHR(mode) || S_ISBLK(mode) ? "a device"
                                                        : "not a file";
    return QStringLiteral("Not an ordinary file (%1)").arg(QLatin1String(what));
}

// Opens an existing path for reading without ever waiting on it (a pipe with
// no writer would otherwise hold the program) and makes sure it is an
// ordinary file.
FileResult openOrdinaryFile(const QByteArray &nativePath, Descriptor &fd, struct stat &info)
{
    if (nativePath.isEmpty())
        return FileResult::failure(fileErrorText(ENOENT));
    fd.reset(::open(nativePath.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (fd.get() < 0) {
        const int error = errno;
        // Some kinds (sockets) cannot even be opened: say what they are.
        struct stat what;
        if (::stat(nativePath.constData(), &what) == 0 && !S_ISREG(what.st_mode))
            return FileResult::failure(notOrdinaryFile(what.st_mode));
        return FileResult::failure(fileErrorText(error));
    }
    if (::fstat(fd.get(), &info) != 0)
        return FileResult::failure(fileErrorText(errno));
    if (!S_ISREG(info.st_mode))
        return FileResult::failure(notOrdinaryFile(info.st_mode));
    return {};
}

bool readFully(int fd, char *buffer, qint64 size, qint64 &total, int &error)
{
    total = 0;
    while (total < size) {
        const ssize_t got = ::read(fd, buffer + total, size_t(size - total));
        if (got < 0) {
            if (errno == EINTR)
                continue;
            error = errno;
            return false;
        }
        if (got == 0)
            break;
        total += got;
    }
    return true;
}

bool writeFully(int fd, const char *bytes, qint64 size, int &error)
{
    qint64 done = 0;
    while (done < size) {
        const ssize_t wrote = ::write(fd, bytes + done, size_t(size - done));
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

QByteArray folderOf(const QByteArray &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return QByteArrayLiteral(".");
    return slash == 0 ? QByteArrayLiteral("/") : path.left(slash);
}

// The file a save writes: links followed to the file itself.
struct SaveTarget {
    QByteArray path;
    bool exists = false;
    struct stat info {};
    int error = 0;
    QString refusal;
};

SaveTarget resolveSaveTarget(const QByteArray &nativePath)
{
    SaveTarget target;
    target.path = nativePath;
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
            target.path = pointed.startsWith('/') ? pointed : folderOf(nativePath) + '/' + pointed;
        }
    }
    return target;
}

bool canCreateIn(const QByteArray &folder) { return ::access(folder.constData(), W_OK | X_OK) == 0; }

SaveWay wayFor(const SaveTarget &target)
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

FileResult writeInPlace(const SaveTarget &target, const TAdventure &adventure)
{
    // The old content is at risk only while these bytes are written.
    Descriptor fd(::open(target.path.constData(), O_WRONLY | O_CLOEXEC | O_NOCTTY));
    if (fd.get() < 0)
        return FileResult::failure(fileErrorText(errno));
    int error = 0;
    if (!writeFully(fd.get(), reinterpret_cast<const char *>(&adventure), AdventureRecordSize, error))
        return FileResult::failure(fileErrorText(error));
    if (::ftruncate(fd.get(), AdventureRecordSize) != 0 || ::fsync(fd.get()) != 0)
        return FileResult::failure(fileErrorText(errno));
    return {};
}

FileResult writeAndReplace(const SaveTarget &target, const TAdventure &adventure)
{
    const QByteArray folder = folderOf(target.path);
    QByteArray temporary = target.path + ".ovik-XXXXXX";
    Descriptor fd(::mkstemp(temporary.data()));
    if (fd.get() < 0)
        return FileResult::failure(fileErrorText(errno));
    const auto fail = [&](int error) {
        ::unlink(temporary.constData());
        return FileResult::failure(fileErrorText(error));
    };
    ::fcntl(fd.get(), F_SETFD, FD_CLOEXEC);
    int error = 0;
    if (!writeFully(fd.get(), reinterpret_cast<const char *>(&adventure), AdventureRecordSize, error))
        return fail(error);
    if (target.exists) {
        // The file keeps its owner, group and mode, the setgid bit included.
        if (::fchown(fd.get(), target.info.st_uid, target.info.st_gid) != 0 && errno != EPERM)
            return fail(errno);
        if (::fchmod(fd.get(), target.info.st_mode & 07777) != 0)
            return fail(errno);
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        if (::fchmod(fd.get(), 0666 & ~mask) != 0)
            return fail(errno);
    }
    if (::fsync(fd.get()) != 0)
        return fail(errno);
    fd.reset();
    if (::rename(temporary.constData(), target.path.constData()) != 0)
        return fail(errno);
    // The rename itself reaches the disk with the folder.
    Descriptor folderFd(::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folderFd.get() >= 0)
        ::fsync(folderFd.get());
    return {};
}

} // namespace

FileResult LoadAdventureFile(const QByteArray &nativePath, TAdventure &adventure)
{
    Descriptor fd;
    struct stat info;
    const FileResult opened = openOrdinaryFile(nativePath, fd, info);
    if (!opened.ok)
        return opened;
    // A file that cannot be written back is refused now, not after the user
    // has edited it; the file opened for that must be the one being read.
    Descriptor writable(::open(nativePath.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (writable.get() < 0)
        return FileResult::failure(fileErrorText(errno));
    struct stat same;
    if (::fstat(writable.get(), &same) != 0 || same.st_dev != info.st_dev || same.st_ino != info.st_ino)
        return FileResult::failure(fileErrorText(EAGAIN));
    writable.reset();

    QByteArray buffer(AdventureRecordSize, Qt::Uninitialized);
    qint64 total = 0;
    int readError = 0;
    if (!readFully(fd.get(), buffer.data(), AdventureRecordSize, total, readError))
        return FileResult::failure(fileErrorText(readError));
    if (total < AdventureRecordSize)
        return FileResult::failure(QStringLiteral("Read beyond end of file"));
    std::memcpy(&adventure, buffer.constData(), AdventureRecordSize);
    return {};
}

FileResult LoadAdventureFile(const QString &path, TAdventure &adventure)
{
    if (!fileNameIsExact(path))
        return FileResult::failure(InexactFileNameError);
    return LoadAdventureFile(nativeFileName(path), adventure);
}

SaveWay saveWayFor(const QByteArray &nativePath) { return wayFor(resolveSaveTarget(nativePath)); }

FileResult SaveAdventureFile(const QByteArray &nativePath, const TAdventure &adventure)
{
    if (nativePath.isEmpty())
        return FileResult::failure(fileErrorText(ENOENT));
    const SaveTarget target = resolveSaveTarget(nativePath);
    if (!target.refusal.isEmpty())
        return FileResult::failure(target.refusal);
    if (target.error != 0)
        return FileResult::failure(fileErrorText(target.error));
    return wayFor(target) == SaveWay::InPlace ? writeInPlace(target, adventure) : writeAndReplace(target, adventure);
}

FileResult SaveAdventureFile(const QString &path, const TAdventure &adventure)
{
    if (!fileNameIsExact(path))
        return FileResult::failure(InexactFileNameError);
    return SaveAdventureFile(nativeFileName(path), adventure);
}

DiskState readDiskState(const QByteArray &nativePath, const DiskState &known)
{
    DiskState state;
    Descriptor fd;
    struct stat info;
    if (!openOrdinaryFile(nativePath, fd, info).ok)
        return state;
    state.exists = true;
    state.size = info.st_size;
    state.modifiedNs = qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    state.inode = info.st_ino;
    if (known.exists && known.size == state.size && known.modifiedNs == state.modifiedNs && known.inode == state.inode) {
        state.hash = known.hash;
        return state;
    }
    QCryptographicHash hash(QCryptographicHash::Sha256);
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd.get(), buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        hash.addData(QByteArrayView(buffer, got));
    }
    state.hash = hash.result();
    return state;
}

void ignoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }

bool readLimitedFile(const QString &path, qint64 limit, QByteArray &bytes, QString *error)
{
    const auto fail = [error](const QString &text) {
        if (error)
            *error = text;
        return false;
    };
    if (!fileNameIsExact(path))
        return fail(InexactFileNameError);
    Descriptor fd;
    struct stat info;
    const FileResult opened = openOrdinaryFile(nativeFileName(path), fd, info);
    if (!opened.ok)
        return fail(opened.error);
    if (info.st_size > limit)
        return fail(QStringLiteral("larger than %1 bytes; an adventure's JSON form is about half a megabyte").arg(limit));
    bytes.resize(qsizetype(limit + 1));
    qint64 total = 0;
    int readError = 0;
    if (!readFully(fd.get(), bytes.data(), limit + 1, total, readError))
        return fail(fileErrorText(readError));
    bytes.resize(qsizetype(total));
    if (total > limit)
        return fail(QStringLiteral("larger than %1 bytes; an adventure's JSON form is about half a megabyte").arg(limit));
    return true;
}
