#pragma once
#include "adventure.h"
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

// Reads the first AdventureRecordSize bytes of an existing file that can be
// opened for writing too. The record is replaced only when all of it was read.
FileResult LoadAdventureFile(const QString &path, TAdventure &adventure);

// Writes the record whole. The old file is replaced only once every byte of
// the new one is on disk, so a failed write never costs the user a file.
FileResult SaveAdventureFile(const QString &path, const TAdventure &adventure);

// Reads a whole regular file of at most limit bytes (text inputs such as
// JSON); anything else is refused with a reason.
bool readLimitedFile(const QString &path, qint64 limit, QByteArray &bytes, QString *error);
