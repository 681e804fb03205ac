// SPDX-License-Identifier: MIT
#pragma once
// A finished run applied to the open adventure: everything it changed is one
// step, named after the action, that undo takes back whole.
#include "scriptengine.h"

class TAdventureDocument;

// Answers false, pushing nothing, when the run failed or changed no byte.
bool applyScriptRun(TAdventureDocument &document, const TScriptRun &run, const QString &stepName);
