// SPDX-License-Identifier: MIT
#include "scriptdocument.h"

#include "adventuredocument.h"
#include "wholenumber.h"

#include <algorithm>
#include <cstring>

bool applyScriptRun(TAdventureDocument &document, const TScriptRun &run, const QString &stepName)
{
    if (!run.ok || !run.record || run.changed.isEmpty())
        return false;
    TStep step;
    step.name = stepName;
    // A run on one level is a step on that level; on more, on the adventure.
    int level = levelOfOffset(run.changed.constFirst().offset);
    for (const ByteRange &range : run.changed)
        if (levelOfOffset(range.offset) != level)
            level = 0;
    step.place = {level, level > 0 ? TRecordPart::Grid : TRecordPart::Header};
    step.namesItsLevel = level == 0;
    const TAdventure &result = *run.record;
    const bool taken = document.edit(run.changed, step, [&](TAdventure &record) {
        for (const ByteRange &range : run.changed)
            std::memcpy(recordData(record) + range.offset, recordData(result) + range.offset, size_t(range.length));
    });
    if (taken && std::any_of(run.changed.cbegin(), run.changed.cend(),
                             [](const ByteRange &range) { return range.overlaps(HeaderRange); }))
        document.setTypedLevelCount(wholeNumberText(document.record().LastLevelIndex + 1));
    return taken;
}
