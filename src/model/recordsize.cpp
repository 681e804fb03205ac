// SPDX-License-Identifier: MIT
#include "recordsize.h"

#include "adventure.h"

#include <QCoreApplication>
#include <climits>

namespace {

struct RecordSize {
    Q_DECLARE_TR_FUNCTIONS(RecordSize)
};

// Plural forms follow the last digits of a number; a count past int keeps them.
int pluralCount(qint64 count) { return count <= INT_MAX ? int(count) : int(count % 1000000 + 1000000); }

} // namespace

QString byteCountText(qint64 bytes)
{
    //: Groups the digits of a byte count in threes ("191,480"): the separator only
    const QString separator = RecordSize::tr(",", "thousands separator");
    QString digits = QString::number(bytes < 0 ? -bytes : bytes);
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, separator);
    return bytes < 0 ? QLatin1Char('-') + digits : digits;
}

QString bytesText(qint64 bytes)
{
    if (bytes == 1)
        return RecordSize::tr("1 byte");
    //: %1 is a byte count other than 1, its digits grouped ("191,480")
    return RecordSize::tr("%1 bytes", nullptr, pluralCount(bytes)).arg(byteCountText(bytes));
}

QString recordSizeText(const QString &fileName, qint64 fileSize)
{
    if (fileSize > AdventureRecordSize)
        //: %1 is a file's name, %2 its size ("191,481 bytes"), %3 the size of an adventure ("191,480"),
        //: %4 what is beyond it ("1 byte")
        return RecordSize::tr("%1 is %2; an adventure is %3: the %4 after it will not be kept")
            .arg(fileName, bytesText(fileSize), byteCountText(AdventureRecordSize),
                 bytesText(fileSize - AdventureRecordSize));
    if (fileSize >= 0 && fileSize < AdventureRecordSize)
        //: Keep the start as "Read beyond end of file" is translated. %1 is a file's name, %2 its size
        //: ("191,479 bytes"), %3 the size of an adventure ("191,480")
        return RecordSize::tr("Read beyond end of file: %1 is %2; an adventure is %3")
            .arg(fileName, bytesText(fileSize), byteCountText(AdventureRecordSize));
    return QString();
}
