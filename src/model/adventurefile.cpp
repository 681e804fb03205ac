// SPDX-License-Identifier: MIT
#include "adventurefile.h"

#include "filewriter.h"
#include "posixfile.h"
#include "recordsize.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace posixfile;

namespace {

// Reads and writes adventure files as one raw record, and words system error numbers for the user.
// The QString overloads check that the name encodes exactly, then pass its bytes to the QByteArray
// overloads. Loading fills the caller's record only after a complete read, and saving goes through
// writeFileSafely. Separately, readDiskState captures a file's identity and hash for comparison
// with an earlier state, and readLimitedFile reads a file or pipe up to a given size.
const char *const InexactFileNameText = QT_TRANSLATE_NOOP(
    "FileErrors", "The file name holds bytes that are not text and cannot be kept exactly; rename the file");

// Gives tr() the same "FileErrors" context that the constant above is marked with, without needing
// a QObject.
struct FileErrors {
    Q_DECLARE_TR_FUNCTIONS(FileErrors)
};

} // namespace

// The English text, for comparison; inexactFileNameError() is what is shown.
const QString InexactFileNameError = QLatin1String(InexactFileNameText);

QString inexactFileNameError() { return QCoreApplication::translate("FileErrors", InexactFileNameText); }

// Keeps the error number beside its text, so that describeFailure can word the same failure more
// precisely later.
FileResult FileResult::systemFailure(int error) { return {false, fileErrorText(error), error, false}; }

// Folds related errors into a few broad messages, where systemErrorDescription tells them apart:
// EDQUOT is "Disk full" here but "Disk quota exceeded" there.
QString fileErrorText(int systemError)
{
    switch (systemError) {
    case ENOENT:
    case ENOTDIR:
        return FileErrors::tr("File not found");
    case ENAMETOOLONG:
    case EINVAL:
        return FileErrors::tr("Invalid filename");
    case EMFILE:
    case ENFILE:
        return FileErrors::tr("Too many open files");
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ETXTBSY:
        return FileErrors::tr("File access denied");
    case ENOSPC:
    case EDQUOT:
        return FileErrors::tr("Disk full");
    case ELOOP:
        return FileErrors::tr("Too many symbolic links");
    default:
        //: %1 is the system's error number
        return FileErrors::tr("I/O error %1").arg(systemError);
    }
}

QString systemErrorDescription(int systemError)
{
    switch (systemError) {
    case ENOSPC:
        return FileErrors::tr("No space left on device");
    case EDQUOT:
        return FileErrors::tr("Disk quota exceeded");
    case EISDIR:
        //: follows a file's name: "FILE is a folder"
        return FileErrors::tr("is a folder");
    case EFBIG:
        return FileErrors::tr("file size limit exceeded");
    case ENOENT:
        return FileErrors::tr("No such file or folder");
    case ELOOP:
        return FileErrors::tr("Too many symbolic links");
    default:
        return QString::fromLocal8Bit(std::strerror(systemError));
    }
}

QString describeFailure(const FileResult &result)
{
    // Zero means no system error number was recorded, as with a file that is too short, so the
    // result's own text is used.
    return result.systemError != 0 ? systemErrorDescription(result.systemError) : result.error;
}

QByteArray nativeFileName(const QString &path) { return QFile::encodeName(path); }

bool fileNameIsExact(const QString &path)
{
    // Decoding replaces bytes that are not UTF-8 with U+FFFD; such a name
    // encodes to other bytes. A real U+FFFD in a name is fine if it exists.
    if (!path.contains(QChar::ReplacementCharacter))
        return true;
    struct stat info;
    // lstat looks at the name itself, so a symbolic link counts even if its target is gone. A name
    // holding U+FFFD that does not exist yet is refused.
    return ::lstat(nativeFileName(path).constData(), &info) == 0;
}

QByteArray absoluteFileName(const QByteArray &nativePath)
{
    if (nativePath.isEmpty() || nativePath.startsWith('/'))
        return nativePath;
    QByteArray folder(4096, '\0');
    // getcwd fails with ERANGE while the buffer is too small, so it doubles from 4096 until the
    // path fits; on another error the relative name is returned unchanged.
    while (::getcwd(folder.data(), size_t(folder.size())) == nullptr) {
        if (errno != ERANGE)
            return nativePath;
        folder.resize(folder.size() * 2);
    }
    folder.truncate(qsizetype(std::strlen(folder.constData())));
    QByteArray relative = nativePath;
    while (relative.startsWith("./"))
        relative.remove(0, 2);
    // In the root folder the prefix is dropped, giving "/a" rather than "//a".
    return (folder == "/" ? QByteArray() : folder) + '/' + relative;
}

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
        return FileResult::systemFailure(errno);
    struct stat same;
    // Differing device or inode numbers mean the name led to another file between the two opens;
    // this is reported as EAGAIN.
    if (::fstat(writable.get(), &same) != 0 || same.st_dev != info.st_dev || same.st_ino != info.st_ino)
        return FileResult::systemFailure(EAGAIN);
    writable.reset();

    // Read aside, so a failed or short read leaves the caller's adventure as it was.
    QByteArray buffer(AdventureRecordSize, Qt::Uninitialized);
    qint64 total = 0;
    int readError = 0;
    if (!readFully(fd.get(), buffer.data(), AdventureRecordSize, total, readError))
        return FileResult::systemFailure(readError);
    // A file of 191479 bytes is refused with its size reported, while a longer one loads and only
    // its first 191480 bytes are used.
    if (total < AdventureRecordSize) {
        FileResult cut = FileResult::failure(recordSizeText(QFile::decodeName(nativePath), total));
        cut.fileSize = total;
        return cut;
    }
    std::memcpy(&adventure, buffer.constData(), AdventureRecordSize);
    // The size as it is now the record is read: what is after it is not kept.
    FileResult read;
    // The size is never reported below what was read, even if the file shrank meanwhile; if fstat
    // fails, the count read stands in.
    read.fileSize = ::fstat(fd.get(), &info) == 0 ? qMax(qint64(info.st_size), total) : total;
    return read;
}

FileResult LoadAdventureFile(const QString &path, TAdventure &adventure)
{
    if (!fileNameIsExact(path))
        return FileResult::failure(inexactFileNameError());
    return LoadAdventureFile(nativeFileName(path), adventure);
}

FileResult SaveAdventureFile(const QByteArray &nativePath, const TAdventure &adventure, const WriteOptions &options)
{
    // The packed record is already the file's layout, so its memory is written without conversion.
    return writeFileSafely(nativePath, QByteArray(reinterpret_cast<const char *>(&adventure), AdventureRecordSize),
                           options);
}

FileResult SaveAdventureFile(const QByteArray &nativePath, const TAdventure &adventure)
{
    return SaveAdventureFile(nativePath, adventure, WriteOptions());
}

FileResult SaveAdventureFile(const QString &path, const TAdventure &adventure)
{
    if (!fileNameIsExact(path))
        return FileResult::failure(inexactFileNameError());
    return SaveAdventureFile(nativeFileName(path), adventure);
}

DiskState readDiskState(const QByteArray &nativePath, const DiskState &known)
{
    DiskState state;
    Descriptor fd;
    struct stat info;
    // Any failure to open, not just a missing file, returns the default state.
    if (!openOrdinaryFile(nativePath, fd, info).ok)
        return state;
    state.exists = true;
    state.size = info.st_size;
    state.modifiedNs = qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    state.inode = info.st_ino;
    // When size, modification time and inode all match the known state, its hash is reused and the
    // contents are not read.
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

// By default SIGXFSZ ends the process when a write passes the file size limit; ignored, the write
// fails with EFBIG instead, which systemErrorDescription can word.
void ignoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }

// Callers must go by the return value: after a failure, bytes may already have been resized and
// partly filled.
bool readLimitedFile(const QByteArray &nativePath, qint64 limit, QByteArray &bytes, QString *error, NamedPipes pipes)
{
    // Returns false so that each failing path can set the text and leave in one statement; error
    // may be null.
    const auto fail = [error](const QString &text) {
        if (error)
            *error = text;
        return false;
    };
    //: follows a file's name; %1 is the largest size read, in bytes
    const QString tooLarge =
        FileErrors::tr("larger than %1 bytes; an adventure's JSON form is about half a megabyte").arg(limit);
    Descriptor fd;
    if (pipes == NamedPipes::Read && isNamedPipe(nativePath)) {
        const FileResult opened = openNamedPipe(nativePath, fd);
        if (!opened.ok)
            return fail(opened.error);
    } else {
        struct stat info;
        const FileResult opened = openOrdinaryFile(nativePath, fd, info);
        if (!opened.ok)
            return fail(opened.error);
        // Refuses a large ordinary file before the buffer is allocated; a pipe has no such check
        // and relies on the one after reading.
        if (info.st_size > limit)
            return fail(tooLarge);
    }
    // One byte more than allowed is requested to detect excess: with a limit of 100, a total of
    // 100 fits and 101 is too large. This also catches a file that grew after its size was
    // checked.
    bytes.resize(qsizetype(limit + 1));
    qint64 total = 0;
    int readError = 0;
    if (!readFully(fd.get(), bytes.data(), limit + 1, total, readError))
        return fail(fileErrorText(readError));
    bytes.resize(qsizetype(total));
    if (total > limit)
        return fail(tooLarge);
    return true;
}
