// SPDX-License-Identifier: MIT
#pragma once
// Byte ranges of the record and the spans of bytes an edit changed, so an
// edit history can keep just what changed instead of whole records.
#include "adventure.h"
#include <QByteArray>
#include <QVector>
#include <optional>

struct ByteRange {
    int offset = 0;
    int length = 0;
    int end() const { return offset + length; }
    bool overlaps(const ByteRange &other) const { return offset < other.end() && other.offset < end(); }
};

constexpr int LevelsOffset = int(offsetof(TAdventure, Levels));
constexpr ByteRange HeaderRange{0, LevelsOffset};
constexpr ByteRange HighScoreTableRange{int(offsetof(TAdventure, HighScores)), int(sizeof(THighScore)) * HighScoreCount};

inline ByteRange levelRange(int levelNumber) { return {LevelsOffset + (levelNumber - 1) * LevelRecordSize, LevelRecordSize}; }
inline ByteRange levelsRange(int first, int last)
{
    return {LevelsOffset + (first - 1) * LevelRecordSize, (last - first + 1) * LevelRecordSize};
}
inline ByteRange levelFieldRange(int levelNumber, int fieldOffset, int fieldSize)
{
    return {levelRange(levelNumber).offset + fieldOffset, fieldSize};
}
// The level a byte of the record belongs to (1..100), or 0 outside the levels.
inline int levelOfOffset(int offset)
{
    if (offset < LevelsOffset || offset >= LevelsOffset + LevelCount * LevelRecordSize)
        return 0;
    return (offset - LevelsOffset) / LevelRecordSize + 1;
}

inline const char *recordData(const TAdventure &adventure) { return reinterpret_cast<const char *>(&adventure); }
inline char *recordData(TAdventure &adventure) { return reinterpret_cast<char *>(&adventure); }
inline QByteArray rangeBytes(const TAdventure &adventure, const ByteRange &range)
{
    return QByteArray(recordData(adventure) + range.offset, range.length);
}

// Bytes at offset as they were before an edit and as they are after it.
struct ByteSpan {
    int offset = 0;
    QByteArray before;
    QByteArray after;
    ByteRange range() const { return {offset, int(before.size())}; }
};
using ByteSpans = QVector<ByteSpan>;

// The smallest span holding every byte that differs between before (the
// range's old bytes) and the record's bytes now; nothing when none differ.
std::optional<ByteSpan> changedSpan(const TAdventure &adventure, const ByteRange &range, const QByteArray &before);

// One span covering both; the record holds the state after both edits, and
// older happened first.
ByteSpan mergedSpan(const TAdventure &adventure, const ByteSpan &older, const ByteSpan &newer);

// Writes the before (undo) or after (redo) bytes of each span into the record.
void applySpans(TAdventure &adventure, const ByteSpans &spans, bool before);
