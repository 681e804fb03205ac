// SPDX-License-Identifier: MIT
// Loading bytes from a file, then the save checks on what was loaded. Most
// inputs become a whole record (a sample adventure patched by the input),
// so that loads succeed and what they read is checked; some are written as
// they are, so that short and long files are tried too.
#include "adventurefile.h"
#include "fuzzinput.h"
#include "savechecks.h"

#include <QTemporaryDir>
#include <cstdio>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QTemporaryDir dir;
    static const QByteArray nativePath = QFile::encodeName(dir.filePath(QStringLiteral("input.zdv")));
    QByteArray file;
    if (size > 0 && data[0] % 4 == 0) {
        file = QByteArray(reinterpret_cast<const char *>(data) + 1, qsizetype(size - 1));
    } else {
        auto record = std::make_unique<TAdventure>();
        recordFromInput(data, size, *record);
        file = QByteArray(reinterpret_cast<const char *>(record.get()), AdventureRecordSize);
        // Bytes past the record are never read.
        if (size > 0 && data[0] % 4 == 1)
            file += QByteArray(int(data[size - 1]), 'x');
    }
    FILE *out = std::fopen(nativePath.constData(), "wb");
    if (!out)
        return 0;
    std::fwrite(file.constData(), 1, size_t(file.size()), out);
    std::fclose(out);
    auto adventure = std::make_unique<TAdventure>();
    std::memset(adventure.get(), 0xAB, sizeof(TAdventure));
    const FileResult result = LoadAdventureFile(nativePath, *adventure);
    if (result.ok != (file.size() >= AdventureRecordSize))
        __builtin_trap();
    if (!result.ok) {
        // A failed load leaves the record as it was.
        for (size_t i = 0; i < sizeof(TAdventure); ++i)
            if (reinterpret_cast<const uint8_t *>(adventure.get())[i] != 0xAB)
                __builtin_trap();
        return 0;
    }
    if (std::memcmp(adventure.get(), file.constData(), size_t(AdventureRecordSize)) != 0)
        __builtin_trap();
    for (qint64 count : {qint64(adventure->LastLevelIndex) + 1, qint64(100), qint64(0)})
        (void)saveCheckFailure(*adventure, adventure->Title.Length == 0, count);
    return 0;
}
