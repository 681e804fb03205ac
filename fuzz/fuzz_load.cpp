// Loading any bytes from a file, then the save checks on what was loaded.
#include "adventurefile.h"
#include "savechecks.h"

#include <QTemporaryDir>
#include <cstdio>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QTemporaryDir dir;
    static const QString path = dir.filePath(QStringLiteral("input.zdv"));
    static const QByteArray nativePath = QFile::encodeName(path);
    FILE *file = std::fopen(nativePath.constData(), "wb");
    if (!file)
        return 0;
    std::fwrite(data, 1, size, file);
    std::fclose(file);
    auto adventure = std::make_unique<TAdventure>();
    std::memset(adventure.get(), 0xAB, sizeof(TAdventure));
    const FileResult result = LoadAdventureFile(path, *adventure);
    if (result.ok != (size >= size_t(AdventureRecordSize)))
        __builtin_trap();
    if (!result.ok) {
        // A failed load leaves the record as it was.
        for (size_t i = 0; i < sizeof(TAdventure); ++i)
            if (reinterpret_cast<const uint8_t *>(adventure.get())[i] != 0xAB)
                __builtin_trap();
        return 0;
    }
    if (std::memcmp(adventure.get(), data, size_t(AdventureRecordSize)) != 0)
        __builtin_trap();
    for (qint64 count : {qint64(adventure->LastLevelIndex) + 1, qint64(100), qint64(0)})
        (void)saveCheckFailure(*adventure, adventure->Title.Length == 0, count);
    return 0;
}
