// SPDX-License-Identifier: MIT
// Mirrors the left half of the level on show onto its right half: column c
// (1 to 15) is copied to column 31 - c, variants and all. A P1 source is not
// copied, as a level holds only one.
function mirrorLevel(level) {
    var changed = 0;
    for (var column = 1; column <= 15; ++column) {
        for (var row = 1; row <= 30; ++row) {
            var from = level.cell(column, row);
            var to = level.cell(31 - column, row);
            if (from.item === "P1 source" || to.item === "P1 source")
                continue;
            if (from.code === to.code && from.variant === to.variant)
                continue;
            if (from.item === "Breakable")
                level.setCell(31 - column, row, from.code, from.variant);
            else
                level.setCell(31 - column, row, from.code);
            ++changed;
        }
    }
    return changed;
}

ovik.registerAction({
    id: "MirrorLevel",
    text: "Mirror the left half onto the right",
    run: function () { mirrorLevel(ovik.adventure.level(ovik.levelOnShow)); }
});

if (ovik.adventure && ovik.selection === null)
    ovik.log("Mirrored " + mirrorLevel(ovik.adventure.level(ovik.levelOnShow)) + " cells.");
