// SPDX-License-Identifier: MIT
#include "adventureops.h"
#include "cellcodes.h"

// Resets, copies and clears levels and the adventure's header by writing single fields, so
// whatever a function leaves out, such as a cell's variant, survives it. A text is emptied by
// setting its length to 0, and a marker is removed by setting it to column 0, row 0, since grid
// cells count from 1. The level reset does not touch LevelHighScore; the header reset clears it
// for each level through resetHighScores, so a full new start needs both.
void resetLevelToNew(TLevel &level)
{
    level.Title.Length = 0;
    level.LevelType = 0;
    level.Speciality = 0;
    level.LetterAppearance = 0;
    level.StartSpeed = 5;
    level.EndSpeed = 10;
    level.NextElements = 1;
    level.IncSpeedLines = 10;
    level.LinesToFinish = 50;
    level.TimeToFinish = 500;
    level.P1Source = {0, 0};
    level.SecondMarker = {0, 0};
    for (auto &column : level.Grid)
        for (TCell &cell : column)
            cell.Code = ccClear;
    std::fill(std::begin(level.Elements), std::end(level.Elements), quint8(0));
    std::fill(std::begin(level.Letters), std::end(level.Letters), quint8(0));
}

void resetHeaderToNew(TAdventure &adventure)
{
    adventure.Title.Length = 0;
    adventure.Author.Length = 0;
    adventure.AuthorMail.Length = 0;
    // Counts from 0, so 0 means one level, while levelAt and copyLevel number levels from 1.
    adventure.LastLevelIndex = 0;
    resetHighScores(adventure);
}

// The destination keeps its SecondMarker, cell variants and LevelHighScore, because neither this
// list nor copyGrid writes them.
void copyLevel(TAdventure &adventure, int source, int destination)
{
    if (source == destination)
        return;
    const TLevel &from = levelAt(adventure, source);
    TLevel &to = levelAt(adventure, destination);
    setShortStringBytes(to.Title, shortStringBytes(from.Title));
    to.LevelType = from.LevelType;
    to.Speciality = from.Speciality;
    to.LetterAppearance = from.LetterAppearance;
    to.StartSpeed = from.StartSpeed;
    to.EndSpeed = from.EndSpeed;
    to.NextElements = from.NextElements;
    to.IncSpeedLines = from.IncSpeedLines;
    to.LinesToFinish = from.LinesToFinish;
    to.TimeToFinish = from.TimeToFinish;
    copyGrid(from, to);
    std::copy(std::begin(from.Elements), std::end(from.Elements), std::begin(to.Elements));
    std::copy(std::begin(from.Letters), std::end(from.Letters), std::begin(to.Letters));
}

void resetHighScores(TAdventure &adventure)
{
    for (THighScore &entry : adventure.HighScores) {
        entry.Name.Length = 0;
        entry.Score = 0;
    }
    for (TLevel &level : adventure.Levels)
        level.LevelHighScore = 0;
}

void clearGrid(TLevel &level)
{
    for (auto &column : level.Grid)
        for (TCell &cell : column)
            cell.Code = ccClear;
    level.P1Source = {0, 0};
    level.SecondMarker = {0, 0};
}

void copyGrid(const TLevel &source, TLevel &destination)
{
    for (int c = 0; c < GridColumns; ++c)
        for (int r = 0; r < GridRows; ++r)
            destination.Grid[c][r].Code = source.Grid[c][r].Code;
    destination.P1Source = source.P1Source;
}

void setElements(TLevel &level, ElementSet set)
{
    for (int i = 0; i < ElementCount; ++i) {
        // None fails both tests and turns each flag off; Classic turns on indexes 0 to 6 and
        // switches the rest off.
        const bool on = set == ElementSet::All || (set == ElementSet::Classic && i < 7);
        level.Elements[i] = flagByte(on);
    }
}

void setAllLetters(TLevel &level, bool on)
{
    std::fill(std::begin(level.Letters), std::end(level.Letters), flagByte(on));
}
