// Export then import gives the same bytes back; any text fed to import is
// refused or accepted without harm.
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
    if (!adventureFromJson(QJsonDocument::fromJson(text), *back, &error))
        __builtin_trap();
    if (std::memcmp(adventure.get(), back.get(), sizeof(TAdventure)) != 0)
        __builtin_trap();

    // The raw input as a document to import.
    const QJsonDocument raw = QJsonDocument::fromJson(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    (void)adventureFromJson(raw, *back, &error);
    return 0;
}
