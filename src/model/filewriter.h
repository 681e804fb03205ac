// SPDX-License-Identifier: MIT
#pragma once
// One safe writer for every file the editor and ovik-tool write.
//
// The target, when it exists, must be an ordinary file (links are followed
// to it). A new file, or one this user may replace, is written to a short
// temporary name beside it and renamed over it once every byte is on disk,
// keeping its owner, group, mode, ACL and extended attributes. A file with
// several names (hard links), one owned by another user that this user
// cannot give back, one whose attributes cannot be copied, or one in a
// folder where no new file can be made is written in place instead: the old
// bytes are first kept in a backup, free space and the file-size limit are
// checked, and any failure puts the old bytes back. A writer killed at any
// moment leaves the old or the new bytes under every name, or a backup that
// interruptedWrites() finds.
#include "adventurefile.h"

#include <QList>
#include <optional>

struct WriteOptions {
    // Where an in-place write keeps the old bytes; empty: the user's OVIK
    // folder (defaultBackupFolder()). When that cannot hold them, the
    // target's own folder is tried.
    QByteArray backupFolder;
    // When set, the target must still be in this state just before it is
    // replaced (a file that has gone is simply written); otherwise nothing
    // is written and the result says changedElsewhere.
    std::optional<DiskState> expected;
};

FileResult writeFileSafely(const QByteArray &nativePath, const QByteArray &bytes,
                           const WriteOptions &options = WriteOptions());

// Which of the two ways a write would take; for tests and notes.
enum class SaveWay { Replace, InPlace };
SaveWay saveWayFor(const QByteArray &nativePath);

// Removes the temporary files of writers in folder whose process has ended,
// and the backups there of in-place writes that ended whole or never began.
// Only names this writer makes are touched, and only on ordinary files of
// this user with the mode the writer gives them: in a folder others may
// write to, anything else is left alone. Returns how many temporaries were
// removed.
int removeStrandedTemporaries(const QByteArray &folder);

// A backup left by an in-place write whose process ended before it did.
struct InterruptedWrite {
    enum class Target { HoldsNew, HoldsOld, Torn, Gone };
    QByteArray backupPath;
    QByteArray targetPath;
    qint64 pid = 0;
    Target target = Target::Torn;
};
// The backups in folder whose writer has ended; those whose write ended
// whole or never began are removed and not listed. Only this user's own
// backups are read, and the file each names no further than the larger of
// a record and its old bytes (a larger file is torn).
QList<InterruptedWrite> interruptedWrites(const QByteArray &folder);
// Writes the bytes from before the interrupted write back, then removes the
// backup.
FileResult restoreInterruptedWrite(const InterruptedWrite &write);
void discardInterruptedWrite(const InterruptedWrite &write);

// Where a writer is; a test may end the process there.
enum class WriteStage { TemporaryWritten, Replaced, BackupWritten, InPlaceHalfWritten };
namespace filewritertesting {
extern void (*stageReached)(WriteStage stage);
}
