// SPDX-License-Identifier: MIT
#pragma once
// The global ovik, written in JavaScript around the host so that scripts
// reach the adventure and nothing else: the host object stays in a closure.
#include <QJSValue>
#include <QString>

class QJSEngine;
class TScriptHost;

// The file name the API's own frames carry in error stacks.
extern const QString ScriptApiFileName;

// Defines ovik on the engine's global object. Answers the function to call
// before each run, which forgets what the API keeps of the last run's record.
QJSValue installScriptApi(QJSEngine &engine, TScriptHost *host);
