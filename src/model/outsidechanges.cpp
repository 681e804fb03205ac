// SPDX-License-Identifier: MIT
#include "outsidechanges.h"

#include "adventurediff.h"

namespace {

QStringList section(const QString &heading, const TAdventure &before, const TAdventure &after, int limit)
{
    QStringList lines = shortDifferenceLines(adventureDifferences(before, after), limit);
    if (lines.isEmpty())
        lines << QStringLiteral("(none)");
    lines.prepend(heading);
    return lines;
}

} // namespace

QStringList outsideChangeLines(const TOutsideChange &change, int limit)
{
    if (!change.onDisk) {
        QStringList lines{QStringLiteral("Changed in the file by another program:"),
                          QStringLiteral("(the file cannot be read as an adventure: %1)").arg(change.unreadable)};
        if (change.lastReadOrWritten)
            lines << QString() << section(QStringLiteral("Your unsaved changes:"), *change.lastReadOrWritten,
                                          *change.record, limit);
        return lines;
    }
    // Without the bytes last read or written, whose change is whose cannot
    // be told apart.
    if (!change.lastReadOrWritten)
        return section(QStringLiteral("The file against your work (which changes are whose is not known here):"),
                       *change.onDisk, *change.record, limit);
    return section(QStringLiteral("Changed in the file by another program:"), *change.lastReadOrWritten,
                   *change.onDisk, limit)
           << QString()
           << section(QStringLiteral("Your unsaved changes:"), *change.lastReadOrWritten, *change.record, limit);
}
