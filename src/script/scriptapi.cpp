// SPDX-License-Identifier: MIT
#include "scriptapi.h"

#include "scripthost.h"

#include <QJSEngine>

// Builds the ovik object that scripts see and hangs it on the engine's global object. The
// JavaScript below is one function; installScriptApi calls it once with the host, and its
// accessors turn property reads and assignments into host calls. Header fields and settings are
// fetched anew at each read, while grids are kept per level until a setCell on that level or a
// reset. Cells lie column by column, two bytes each: column 2, row 1 gives (2 * 30 + 1 - 31) * 2 =
// 60, so its code is byte 60 and its variant byte 61.
const QString ScriptApiFileName = QStringLiteral("(ovik api)");

namespace {

// Cells are read from a copy of the level's grid kept on this side, so a
// read costs no call into the host; a write drops the copy.
const char ApiSource[] = R"JS(
(function (host) {
    "use strict";
    var cellNames = host.cellNames();
    var items = Object.freeze(host.itemNames());
    var grids = [];
    var levels = [];

    function whole(value, first, last, what) {
        if (typeof value !== "number" || value !== Math.floor(value) || value < first || value > last)
            throw new RangeError(what + " must be from " + first + " to " + last + ", not " + String(value));
        return value;
    }
    function gridOf(n) {
        var grid = grids[n];
        if (grid === undefined) {
            grid = new Uint8Array(host.grid(n));
            grids[n] = grid;
        }
        return grid;
    }
    function accessor(target, name, get, set) {
        Object.defineProperty(target, name, { enumerable: true, get: get, set: set });
    }
    function makeLevel(n) {
        var level = {};
        Object.defineProperty(level, "number", { enumerable: true, value: n });
        ["title", "type", "startSpeed", "endSpeed", "incSpeedLines", "linesToFinish", "timeToFinish",
         "nextElements", "speciality", "letterAppearance", "elements", "letters"].forEach(function (name) {
            accessor(level, name, function () { return host.setting(n, name); },
                     function (value) { host.setSetting(n, name, value); });
        });
        level.cell = function (column, row) {
            // The common case checked inline: this is the hot path of most scripts.
            if (!(column >= 1 && column <= 30 && (column | 0) === column))
                whole(column, 1, 30, "column");
            if (!(row >= 1 && row <= 30 && (row | 0) === row))
                whole(row, 1, 30, "row");
            var grid = grids[n] || gridOf(n);
            var at = (column * 30 + row - 31) * 2;
            var code = grid[at];
            return { item: cellNames[code], variant: grid[at + 1], code: code };
        };
        level.setCell = function (column, row, item, variant) {
            grids[n] = undefined;
            host.setCell(n, column, row, item, variant === undefined ? null : variant);
        };
        return Object.freeze(level);
    }
    function level(n) {
        whole(n, 1, 100, "level");
        return levels[n] || (levels[n] = makeLevel(n));
    }

    var adventure = {};
    ["title", "author", "authorMail", "levelCount"].forEach(function (name) {
        accessor(adventure, name, function () { return host.header(name); },
                 function (value) { host.setHeader(name, value); });
    });
    adventure.level = level;
    accessor(adventure, "levels", function () {
        var list = [];
        for (var n = 1, count = Math.min(host.header("levelCount"), 100); n <= count; ++n)
            list.push(level(n));
        return list;
    });
    Object.freeze(adventure);

    function text(value) {
        if (typeof value === "string")
            return value;
        if (value !== null && typeof value === "object" && !(value instanceof Error)) {
            try { return JSON.stringify(value); } catch (e) { }
        }
        return String(value);
    }

    var ovik = {};
    accessor(ovik, "adventure", function () { return host.hasAdventure() ? adventure : null; });
    accessor(ovik, "levelOnShow", function () { return host.levelOnShow(); },
             function (value) { host.showLevel(value); });
    accessor(ovik, "selection", function () { return host.selection(); });
    Object.defineProperty(ovik, "items", { enumerable: true, value: items });
    ovik.registerAction = function (declared) { host.registerAction(declared); };
    ovik.registerCheck = function (declared) { host.registerCheck(declared); };
    ovik.log = function () {
        host.log(Array.prototype.map.call(arguments, text).join(" "));
    };
    Object.freeze(ovik);
    return { ovik: ovik, reset: function () { grids = []; } };
})
)JS";

} // namespace

// Needs to run once per engine, before the first script. The host must already be able to answer
// cellNames and itemNames, which the outer function asks for as soon as it is called, with no
// record set.
QJSValue installScriptApi(QJSEngine &engine, TScriptHost *host)
{
    // The wrapper made by newQObject must not give the garbage collector a claim on the host,
    // which C++ code owns and goes on using through its own pointer.
    QJSEngine::setObjectOwnership(host, QJSEngine::CppOwnership);
    // The file name marks the API's frames in error stacks. TScriptEngine::errorText finds no
    // script under it and so goes on to the frame of the script that called the API.
    const QJSValue make = engine.evaluate(QString::fromUtf8(ApiSource), ScriptApiFileName);
    Q_ASSERT(make.isCallable());
    // The host is passed as an argument and never becomes a global property, so what the returned
    // functions close over is the one way to it.
    const QJSValue api = make.call({engine.newQObject(host)});
    if (api.isError())
        qWarning("The script API did not start: %s", qPrintable(api.toString()));
    // The global object gets ovik alone; reset goes back to the C++ caller and stays out of reach
    // of scripts.
    engine.globalObject().setProperty(QStringLiteral("ovik"), api.property(QStringLiteral("ovik")));
    // Reset empties the kept grids but not the level objects. Those hold just their number and ask
    // the host for the rest, so they serve the next record as well.
    return api.property(QStringLiteral("reset"));
}
