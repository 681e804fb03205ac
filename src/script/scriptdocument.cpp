// SPDX-License-Identifier: MIT
#include "scriptdocument.h"

#include "adventuredocument.h"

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
    // The bytes it changed come over as a take from another record does.
    return document.take(*run.record, run.changed, step);
}
