#include "adventurefile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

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
    default:
        return QStringLiteral("I/O error %1").arg(systemError);
    }
}

FileResult LoadAdventureFile(const QString &path, TAdventure &adventure)
{
    if (path.isEmpty())
        return FileResult::failure(fileErrorText(ENOENT));
    const QByteArray nativePath = QFile::encodeName(path);
    // Read-write on purpose: a file that cannot be written back is refused now,
    // not after the user has edited it.
    const int fd = ::open(nativePath.constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return FileResult::failure(fileErrorText(errno));

    QByteArray buffer(AdventureRecordSize, Qt::Uninitialized);
    qint64 total = 0;
    int readError = 0;
    while (total < AdventureRecordSize) {
        const ssize_t got = ::read(fd, buffer.data() + total, size_t(AdventureRecordSize - total));
        if (got < 0) {
            if (errno == EINTR)
                continue;
            readError = errno;
            break;
        }
        if (got == 0)
            break;
        total += got;
    }
    ::close(fd);
    if (readError != 0)
        return FileResult::failure(fileErrorText(readError));
    if (total < AdventureRecordSize)
        return FileResult::failure(QStringLiteral("Read beyond end of file"));
    std::memcpy(&adventure, buffer.constData(), AdventureRecordSize);
    return {};
}

FileResult SaveAdventureFile(const QString &path, const TAdventure &adventure)
{
    if (path.isEmpty())
        return FileResult::failure(fileErrorText(ENOENT));
    // QSaveFile refuses a folder without a system error of its own.
    if (QFileInfo(path).isDir())
        return FileResult::failure(fileErrorText(EISDIR));
    QSaveFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return FileResult::failure(fileErrorText(errno ? errno : EIO));
    const char *bytes = reinterpret_cast<const char *>(&adventure);
    errno = 0;
    if (file.write(bytes, AdventureRecordSize) != AdventureRecordSize) {
        const int error = errno ? errno : EIO;
        file.cancelWriting();
        return FileResult::failure(fileErrorText(error));
    }
    errno = 0;
    if (!file.commit())
        return FileResult::failure(fileErrorText(errno ? errno : EIO));
    return {};
}

bool readLimitedFile(const QString &path, qint64 limit, QByteArray &bytes, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    bytes = file.read(limit + 1);
    if (bytes.size() > limit) {
        if (error)
            *error = QStringLiteral("larger than %1 bytes; an adventure's JSON form is about half a megabyte").arg(limit);
        return false;
    }
    return true;
}
