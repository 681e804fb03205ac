// SPDX-License-Identifier: MIT
#pragma once
#include "adventure.h"
#include <QByteArray>
#include <QString>

// The outcome of a file operation: on failure, the platform's text for it
// ("File not found", "I/O error 5", ...), without a closing full stop.
struct FileResult {
    bool ok = true;
    QString error;
    // The system's error number behind the failure, 0 for a refusal of ours.
    int systemError = 0;
    // The target no longer held what the writer was told it holds: another
    // program changed it, and nothing was written.
    bool changedElsewhere = false;
    // A read's file size in bytes, -1 when not known: a longer file reads
    // its record and says how many bytes it leaves (recordsize.h).
    qint64 fileSize = -1;
    static FileResult failure(const QString &text) { return {false, text, 0, false}; }
    static FileResult systemFailure(int error);
};

// The text the platform gives for a system error number.
QString fileErrorText(int systemError);
// The same failure as a person reads it on a terminal or in the status bar:
// the cause in words ("No space left on device", "is a folder", "file size
// limit exceeded"), for messages that are not the editor's error box.
QString systemErrorDescription(int systemError);
QString describeFailure(const FileResult &result);

// File names are kept as the bytes the file system holds (a name need not be
// UTF-8). A name shown as text maps to its bytes with QFile::encodeName; a
// name whose bytes were lost in decoding cannot be used and is refused.
QByteArray nativeFileName(const QString &path);
// Whether a name given as text still names the file it was read from.
bool fileNameIsExact(const QString &path);
extern const QString InexactFileNameError;
QString inexactFileNameError(); // in the user's language

// Reads the first AdventureRecordSize bytes of an existing ordinary file that
// could be written back. Anything else (a folder, a pipe, a device, a
// socket) is refused at once, without waiting on it. The record is replaced
// only when all of it was read; a shorter file's error names it and both
// sizes. Either way fileSize tells the file's size.
FileResult LoadAdventureFile(const QByteArray &nativePath, TAdventure &adventure);
FileResult LoadAdventureFile(const QString &path, TAdventure &adventure);

struct WriteOptions;
// Writes the record whole through writeFileSafely (filewriter.h).
FileResult SaveAdventureFile(const QByteArray &nativePath, const TAdventure &adventure);
FileResult SaveAdventureFile(const QByteArray &nativePath, const TAdventure &adventure, const WriteOptions &options);
FileResult SaveAdventureFile(const QString &path, const TAdventure &adventure);

// What a file on disk was when it was last read or written, to tell whether
// another program has changed it since.
struct DiskState {
    bool exists = false;
    qint64 size = 0;
    qint64 modifiedNs = 0;
    quint64 inode = 0;
    QByteArray hash; // of the whole file's bytes
    // What a state read long ago and kept elsewhere is compared by: a file
    // whose state is unknown equals nothing.
    static DiskState unknown()
    {
        DiskState state;
        state.exists = true;
        state.size = -1;
        return state;
    }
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
// JSON); anything else is refused with a reason. With NamedPipes::Read a
// named pipe is read too, never more than limit and one byte of it.
enum class NamedPipes { Refuse, Read };
bool readLimitedFile(const QByteArray &nativePath, qint64 limit, QByteArray &bytes, QString *error,
                     NamedPipes pipes = NamedPipes::Refuse);

// A name given relative to the working folder, made absolute by its bytes, so
// that it names the same file whatever the working folder is later.
QByteArray absoluteFileName(const QByteArray &nativePath);
