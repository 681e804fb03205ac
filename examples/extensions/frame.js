// SPDX-License-Identifier: MIT
// Frames the level on show with Solid cells. As an extension it is an action
// in the Scripts menu; run from ovik-tool it frames level 1 at once.
function frameLevel(level) {
    for (var i = 1; i <= 30; ++i) {
        level.setCell(i, 1, "Solid");
        level.setCell(i, 30, "Solid");
        level.setCell(1, i, "Solid");
        level.setCell(30, i, "Solid");
    }
}

ovik.registerAction({
    id: "FrameLevel",
    text: "Frame the level with Solid",
    shortcut: "Ctrl+Alt+F",
    run: function () { frameLevel(ovik.adventure.level(ovik.levelOnShow)); }
});

if (ovik.adventure && typeof ovik.selection !== "undefined" && ovik.selection === null) {
    frameLevel(ovik.adventure.level(ovik.levelOnShow));
    ovik.log("Framed level " + ovik.levelOnShow + ".");
}
