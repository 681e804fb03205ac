// SPDX-License-Identifier: MIT
#include "sampleadventure.h"
#include "adventureops.h"
#include "cellcodes.h"
#include "codepage.h"

// Builds whole adventure records in memory, either a blank one or a small three-level example. The
// example starts from the blank record, then fills its levels one after another through a local
// reference to each. A shared helper draws a border of one cell code, and another records the
// starting source both in the grid and in the level's own field.
void makeNewAdventure(TAdventure &adventure)
{
    std::memset(&adventure, 0, sizeof(TAdventure));
    resetHeaderToNew(adventure);
    for (TLevel &level : adventure.Levels)
        resetLevelToNew(level);
}

namespace {

// Covers the bottom row and both side columns; the top row stays open between its corners.
void frame(TLevel &level, quint8 code)
{
    for (int i = 1; i <= GridColumns; ++i)
        for (TCell *cell : {&cellAt(level, i, 30), &cellAt(level, 1, i), &cellAt(level, 30, i)}) {
            cell->Code = code;
            // Only Breakable cells get a variant, kept within 1..18: i = 17 gives 18 and i = 18
            // gives 1. The corner (1, 30) is written twice, so the value from i = 30, which is 13,
            // stays.
            if (code == ccBreakable)
                cell->Variant = quint8(i % 18 + 1);
        }
}

// Cell and field must name the same place, because later strokes find the old source through the
// field.
void placeSource(TLevel &level, int col, int row)
{
    cellAt(level, col, row).Code = ccP1Source;
    level.P1Source = {quint8(col), quint8(row)};
}

} // namespace

void makeSampleAdventure(TAdventure &adventure)
{
    makeNewAdventure(adventure);
    setShortStringBytes(adventure.Title, encodeText(QStringLiteral("Sample adventure")));
    setShortStringBytes(adventure.Author, encodeText(QStringLiteral("OVIK")));
    setShortStringBytes(adventure.AuthorMail, encodeText(QStringLiteral("ovik@example.org")));
    // Counts from zero, so 2 makes level 3 the last.
    adventure.LastLevelIndex = 2;

    TLevel &first = levelAt(adventure, 1);
    setShortStringBytes(first.Title, encodeText(QStringLiteral("First steps")));
    setElements(first, ElementSet::Classic);
    frame(first, ccSolid);
    for (int col = 6; col <= 25; ++col) {
        cellAt(first, col, 26).Code = ccBreakable;
        cellAt(first, col, 26).Variant = quint8(col % 18 + 1);
    }
    placeSource(first, 15, 2);

    TLevel &second = levelAt(adventure, 2);
    setShortStringBytes(second.Title, encodeText(QStringLiteral("Letters to find")));
    second.StartSpeed = 6;
    second.EndSpeed = 12;
    second.LetterAppearance = 2;
    setElements(second, ElementSet::All);
    frame(second, ccSolid);
    const quint8 letters[] = {ccCarrot, ccMagnifGlass, ccTablet, ccWine, ccFinish};
    // The five cells land in columns 5, 10, 15, 20 and 25.
    for (int i = 0; i < 5; ++i)
        cellAt(second, 5 + i * 5, 20).Code = letters[i];
    // The list counts from 1 and the flags from 0. Since LetterAppearance is not 0, at least one
    // flag must be set for the level to pass the save checks.
    for (int i : {1, 8, 2, 9, 6})
        second.Letters[i - 1] = 1;
    for (int col = 2; col <= 29; ++col)
        cellAt(second, col, 29).Code = ccBackground;
    placeSource(second, 15, 2);

    TLevel &third = levelAt(adventure, 3);
    setShortStringBytes(third.Title, encodeText(QStringLiteral("Against the clock")));
    third.LevelType = 1;
    third.TimeToFinish = 120;
    third.StartSpeed = 8;
    third.EndSpeed = 16;
    third.NextElements = 3;
    setElements(third, ElementSet::Classic);
    third.Elements[7] = 1;
    third.Elements[10] = 1;
    frame(third, ccBreakable);
    // Rows 12 to 28 and columns 4 to 25 give 5 by 8 single cells.
    for (int row = 12; row <= 28; row += 4)
        for (int col = 4; col <= 27; col += 3)
            cellAt(third, col, row).Code = ccSolid;
    placeSource(third, 15, 2);
}
