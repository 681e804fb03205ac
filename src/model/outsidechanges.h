// SPDX-License-Identifier: MIT
#pragma once
// What the questions about a file changed by another program show under
// "Show changes": who changed what, each side in ovik-tool diff's words,
// old -> new.
#include "adventure.h"

#include <QString>
#include <QStringList>

struct TOutsideChange {
    // The file as last read or written here; null when not known (work
    // recovered after a crash keeps only the file's hash).
    const TAdventure *lastReadOrWritten = nullptr;
    // The file now; null when it cannot be read as an adventure, for the
    // reason given.
    const TAdventure *onDisk = nullptr;
    QString unreadable;
    const TAdventure *record = nullptr; // the work in the editor
};

// "Changed in the file by another program:" then what was read or written
// here -> the file now, a blank line, "Your unsaved changes:" then what was
// read or written here -> the record; "(none)" under a heading with nothing
// to show. At most limit lines a section, then "and N more". Without what
// was read or written, one section compares the file with the record.
QStringList outsideChangeLines(const TOutsideChange &change, int limit);
