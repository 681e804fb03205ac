// SPDX-License-Identifier: MIT
#include "outsidechanges.h"

#include "adventurediff.h"

#include <QCoreApplication>

namespace {

struct OutsideChanges {
    Q_DECLARE_TR_FUNCTIONS(OutsideChanges)
};

QStringList section(const QString &heading, const TAdventure &before, const TAdventure &after, int limit)
{
    QStringList lines = shortDifferenceLines(adventureDifferences(before, after), limit);
    if (lines.isEmpty())
        //: under a heading of changes: there are none
        lines << OutsideChanges::tr("(none)");
    lines.prepend(heading);
    return lines;
}

} // namespace

QStringList outsideChangeLines(const TOutsideChange &change, int limit)
{
    if (!change.onDisk) {
        QStringList lines{OutsideChanges::tr("Changed in the file by another program:"),
                          //: %1 is why the file cannot be read
                          OutsideChanges::tr("(the file cannot be read as an adventure: %1)").arg(change.unreadable)};
        if (change.lastReadOrWritten)
            lines << QString() << section(OutsideChanges::tr("Your unsaved changes:"), *change.lastReadOrWritten,
                                          *change.record, limit);
        return lines;
    }
    // Without the bytes last read or written, whose change is whose cannot
    // be told apart.
    if (!change.lastReadOrWritten)
        return section(OutsideChanges::tr("The file against your work (which changes are whose is not known here):"),
                       *change.onDisk, *change.record, limit);
    return section(OutsideChanges::tr("Changed in the file by another program:"), *change.lastReadOrWritten,
                   *change.onDisk, limit)
           << QString()
           << section(OutsideChanges::tr("Your unsaved changes:"), *change.lastReadOrWritten, *change.record, limit);
}
