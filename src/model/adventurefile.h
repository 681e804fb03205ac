#pragma once
#include "adventure.h"
#include <QByteArray>
#include <QString>

// The outcome of a file operation: on failure, the platform's text for it
// ("File not found", "I/O error 5", ...), without a closing full stop.
struct FileResult {
    bool ok = true;
    QString error;
    static FileResult failure(const QString &text) { return {false, text}; }
};

// The text the platform gives for a system error number.
QString fileErrorText(int systemError);

// File names are kept as the bytes the file system holds (a name need not be
// UTF-8). A name shown as text maps to its bytes with QFile::encodeName; a
// name whose bytes were lost in decoding cannot be used and is refused.
QByteArray nativeFileName(const QString &path);
// Whether a name given as text still names the file it was read from.
bool fileNameIsExact(const QString &path);
extern const QString InexactFileNameError;

// Reads the first AdventureRecordSize bytes of an existing ordinary file that
// could be written back. Anything else (a folder, a pipe, a device, a
// socket) is refused at once, without waiting on it. The record is replaced
// only when all of it was read.
FileResult LoadAdventureFile(const QByteArray &nativePath, TAdventure &adventure);
FileResult LoadAdventureFile(const QString &path, TAdventure &adventure);

// Writes the record whole. A new file, or one this user may replace, is
// written beside the old one and renamed over it once every byte is on disk,
// keeping its mode, owner and group; a file with several names (hard links),
// one owned by another user that this user cannot give back, or one in a
// folder where no new file can be made, is written in place instead. The
// target, when it exists, must be an ordinary file (links are followed).
FileResult SaveAdventureFile(const QByteArray &nativePath, const TAdventure &adventure);
FileResult SaveAdventureFile(const QString &path, const TAdventure &adventure);

// Which of the two ways a save would take; for tests and notes.
enum class SaveWay { Replace, InPlace };
SaveWay saveWayFor(const QByteArray &nativePath);

// What a file on disk was when it was last read or written, to tell whether
// another program has changed it since.
struct DiskState {
    bool exists = false;
    qint64 size = 0;
    qint64 modifiedNs = 0;
    quint64 inode = 0;
    QByteArray hash; // of the whole file's bytes
    bool operator==(const DiskState &other) const
    {
        return exists == other.exists && size == other.size && hash == other.hash;
    }
    bool operator!=(const DiskState &other) const { return !(*this == other); }
};
// Reads the state; the bytes are hashed only when the file's size, time or
// inode differ from known (or always, when known is empty).
DiskState readDiskState(const QByteArray &nativePath, const DiskState &known = DiskState());

// A save or a write that goes past the process's file-size limit must fail
// with an error, not end the program: call once at start.
void ignoreFileSizeSignal();

// Reads a whole ordinary file of at most limit bytes (text inputs such as
// JSON); anything else is refused with a reason.
bool readLimitedFile(const QString &path, qint64 limit, QByteArray &bytes, QString *error);
