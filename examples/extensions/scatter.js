// SPDX-License-Identifier: MIT
// Scatters Breakable cells over the Clear (empty) cells of the level on show:
// each becomes Breakable with the given density, from a seed, so the same
// seed gives the same level every time.
var Density = 0.1;
var Seed = 2024;

// A small generator of its own (mulberry32), so the result does not depend
// on the engine's Math.random.
function generator(seed) {
    var state = seed >>> 0;
    return function () {
        state = (state + 0x6D2B79F5) >>> 0;
        var t = state;
        t = Math.imul(t ^ (t >>> 15), t | 1);
        t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
        return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
    };
}

function scatter(level, density, seed) {
    var next = generator(seed);
    var placed = 0;
    for (var column = 1; column <= 30; ++column) {
        for (var row = 1; row <= 30; ++row) {
            var draw = next() < density;
            var variant = 1 + Math.floor(next() * 18);
            if (draw && level.cell(column, row).item === "Clear") {
                level.setCell(column, row, "Breakable", variant);
                ++placed;
            }
        }
    }
    return placed;
}

ovik.registerAction({
    id: "ScatterBreakable",
    text: "Scatter Breakable cells",
    run: function () { scatter(ovik.adventure.level(ovik.levelOnShow), Density, Seed); }
});

if (ovik.adventure && ovik.selection === null)
    ovik.log("Scattered " + scatter(ovik.adventure.level(ovik.levelOnShow), Density, Seed) + " Breakable cells.");
