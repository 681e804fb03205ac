// SPDX-License-Identifier: MIT
#include "recordparts.h"

namespace {

// Half-open byte range [first, end), counted from the start of the level's own record; part is its
// TLevelPart bit.
struct LevelPartBounds {
    int first;
    int end;
    int part;
};

constexpr int CellsOffset = int(offsetof(TLevel, Grid));

// The parts follow one another without gap or overlap, each end being the next first, from 0 to
// LevelRecordSize, so one byte of a level belongs to exactly one part.
constexpr LevelPartBounds LevelParts[] = {
    {0, int(offsetof(TLevel, LevelType)), LevelTitle},
    {int(offsetof(TLevel, LevelType)), int(offsetof(TLevel, P1Source)), LevelSettings},
    {int(offsetof(TLevel, P1Source)), CellsOffset, LevelMarkers},
    {CellsOffset, int(offsetof(TLevel, Elements)), LevelCells},
    {int(offsetof(TLevel, Elements)), int(offsetof(TLevel, Letters)), LevelElements},
    {int(offsetof(TLevel, Letters)), int(offsetof(TLevel, LevelHighScore)), LevelLetters},
    {int(offsetof(TLevel, LevelHighScore)), LevelRecordSize, LevelScore},
};

constexpr int LevelsEnd = LevelsOffset + LevelCount * LevelRecordSize;
constexpr int EndOffset = HighScoreTableRange.offset + HighScoreTableRange.length;
constexpr ByteRange EndBytes{EndOffset, AdventureRecordSize - EndOffset};


void addRange(TRecordParts &parts, const ByteRange &range)
{
    if (range.length <= 0)
        return;
    parts.header = parts.header || range.overlaps(HeaderRange);
    parts.highScores = parts.highScores || range.overlaps(HighScoreTableRange);
    parts.end = parts.end || range.overlaps(EndBytes);
    // Clips the range to the levels, with last inclusive; a range wholly outside them gives first
    // > last and the loop does not run. Two bytes from LevelsOffset + LevelRecordSize - 1 straddle
    // levels 1 and 2, and set LevelScore in the one and LevelTitle in the other.
    const int first = qMax(range.offset, LevelsOffset);
    const int last = qMin(range.end(), LevelsEnd) - 1;
    for (int n = levelOfOffset(first); n >= 1 && first <= last && n <= levelOfOffset(last); ++n) {
        const ByteRange level = levelRange(n);
        for (const LevelPartBounds &part : LevelParts)
            if (range.overlaps({level.offset + part.first, part.end - part.first}))
                parts.levels[size_t(n)] |= quint8(part.part);
    }
}

} // namespace

int TRecordParts::firstLevel() const
{
    // Entry 0 belongs to no level, which leaves 0 free to mean none.
    for (int n = 1; n <= LevelCount; ++n)
        if (levels[size_t(n)])
            return n;
    return 0;
}

bool TRecordParts::isEmpty() const { return !header && !highScores && !end && firstLevel() == 0; }

TRecordParts recordPartsOf(const QVector<ByteRange> &ranges)
{
    TRecordParts parts;
    for (const ByteRange &range : ranges)
        addRange(parts, range);
    return parts;
}

TRecordParts recordPartsOf(const ByteSpans &spans)
{
    TRecordParts parts;
    for (const ByteSpan &span : spans)
        addRange(parts, span.range());
    return parts;
}

// A cell whose two bytes lie in separate spans is listed once for each span that changed it.
QVector<QPoint> changedCellsOf(const ByteSpans &spans, int levelNumber)
{
    QVector<QPoint> cells;
    const int cellsStart = levelRange(levelNumber).offset + CellsOffset;
    const int cellsEnd = cellsStart + int(sizeof(TCell)) * GridColumns * GridRows;
    for (const ByteSpan &span : spans) {
        const int first = qMax(span.offset, cellsStart);
        // The bound comes from before alone, so after must be at least as long.
        const int end = qMin(span.offset + int(span.before.size()), cellsEnd);
        // Cell by cell from the one holding the first byte: column-major,
        // two bytes each.
        for (int cell = (first - cellsStart) / int(sizeof(TCell)); first < end; ++cell) {
            const int at = cellsStart + cell * int(sizeof(TCell));
            if (at >= end)
                break;
            bool differs = false;
            // A span may begin inside a cell: from cellsStart + 3, cell is 1 and at is cellsStart
            // + 2, yet comparing starts at first, since at would give index -1.
            for (int b = qMax(at, first); b < qMin(at + int(sizeof(TCell)), end) && !differs; ++b)
                differs = span.before.at(b - span.offset) != span.after.at(b - span.offset);
            if (differs)
                cells.append({cell / GridRows + 1, cell % GridRows + 1});
        }
    }
    return cells;
}
