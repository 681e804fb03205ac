// SPDX-License-Identifier: MIT
#pragma once
// Which parts of the record a change touched, from the byte spans it wrote:
// what each view shows again after a change, however it was made.
#include "recordspans.h"

#include <QPoint>
#include <QVector>
#include <array>

// The parts of one level, as bits.
enum TLevelPart : int {
    LevelTitle = 1,
    LevelSettings = 2, // type, speciality, letter appearance, speeds, goals
    LevelMarkers = 4, // the P1 source and the second marker
    LevelCells = 8, // the 900 cells
    LevelGrid = LevelMarkers | LevelCells,
    LevelElements = 16,
    LevelLetters = 32,
    LevelScore = 64, // the level's high score, which no tab shows
};

// Made after every stroke event: no allocation.
struct TRecordParts {
    bool header = false; // titles, author, number of levels
    bool highScores = false;
    bool end = false; // the reserved bytes after the high scores
    // The TLevelPart bits touched of each level (1..100); 0 for none.
    std::array<quint8, LevelCount + 1> levels{};

    int levelParts(int levelNumber) const
    {
        return levelNumber >= 1 && levelNumber <= LevelCount ? levels[size_t(levelNumber)] : 0;
    }
    // The first level touched, or 0.
    int firstLevel() const;
    bool isEmpty() const;
};

TRecordParts recordPartsOf(const QVector<ByteRange> &ranges);
TRecordParts recordPartsOf(const ByteSpans &spans);

// The cells (column, row) of the level whose bytes differ between the spans'
// before and after.
QVector<QPoint> changedCellsOf(const ByteSpans &spans, int levelNumber);
