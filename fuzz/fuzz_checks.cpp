// SPDX-License-Identifier: MIT
// The save checks on any record, with any number of levels.
#include "fuzzinput.h"
#include "savechecks.h"

#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    auto adventure = std::make_unique<TAdventure>();
    recordFromInput(data, size, *adventure);
    const qint64 counts[] = {adventure->LastLevelIndex + 1, adventure->Reserved[0], -1, 100, 101};
    for (qint64 count : counts) {
        const QString message = saveCheckFailure(*adventure, adventure->Title.Length == 0, count);
        if (message.isEmpty() && (count < 1 || count > 100 || adventure->Title.Length == 0))
            __builtin_trap();
    }
    return 0;
}
