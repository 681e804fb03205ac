// SPDX-License-Identifier: MIT
// Export then import gives the same bytes back; any text given to import or
// to Paste level goes through the same strict readers they use (size limit,
// syntax, keys given twice, the form) and is refused or accepted without harm.
#include "adventurejson.h"
#include "fuzzinput.h"

#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    auto adventure = std::make_unique<TAdventure>();
    recordFromInput(data, size, *adventure);
    const QByteArray text = adventureToJson(*adventure).toJson(QJsonDocument::Compact);
    auto back = std::make_unique<TAdventure>();
    std::memset(back.get(), 0x5A, sizeof(TAdventure));
    QString error;
    if (!adventureFromJsonText(text, *back, &error))
        __builtin_trap();
    if (std::memcmp(adventure.get(), back.get(), sizeof(TAdventure)) != 0)
        __builtin_trap();
    // One level, as Copy level puts it on the clipboard, comes back whole.
    const int number = size > 0 ? data[0] % LevelCount + 1 : 1;
    TLevel level{};
    if (!levelFromJsonText(levelToJsonDocument(levelAt(*adventure, number), number).toJson(), level, LevelValues::File,
                           &error)
        || std::memcmp(&level, &levelAt(*adventure, number), sizeof(TLevel)) != 0)
        __builtin_trap();

    // The raw input as text to import and to paste.
    const QByteArray raw(reinterpret_cast<const char *>(data), qsizetype(size));
    (void)adventureFromJsonText(raw, *back, &error);
    (void)levelFromJsonText(raw, level, LevelValues::Editor, &error);
    (void)levelFromJsonText(raw, level, LevelValues::File, &error);
    return 0;
}
