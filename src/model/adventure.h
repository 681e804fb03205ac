// SPDX-License-Identifier: MIT
#pragma once
// The adventure record: exactly the bytes of an adventure file, which the
// game reads too. Every offset here is a contract with that program.

#include <QByteArray>
#include <QtGlobal>
#include <cstddef>
#include <cstring>

static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "the record is stored little-endian and read in place");

constexpr int GridColumns = 30;
constexpr int GridRows = 30;
constexpr int LevelCount = 100;
constexpr int HighScoreCount = 40;
constexpr int ElementCount = 18;
constexpr int LetterFlagCount = 14;
constexpr int LetterItemCount = 12; // letters 13 and 14 have no check box

#pragma pack(push, 1)

// Length byte followed by Capacity character bytes; bytes past the length are
// carried through untouched.
template <int Capacity>
struct TShortString {
    quint8 Length;
    char Chars[Capacity];
};

struct TGridPos {
    quint8 Col; // 0 = no cell marked
    quint8 Row;
};

struct TCell {
    quint8 Code;
    quint8 Variant;
};

struct TLevel {
    TShortString<30> Title;
    quint8 LevelType;
    quint8 Reserved;
    quint8 Speciality;
    quint8 LetterAppearance;
    quint8 StartSpeed;
    quint8 EndSpeed;
    quint8 NextElements;
    quint8 Padding[2];
    qint32 IncSpeedLines;
    qint32 LinesToFinish;
    qint32 TimeToFinish;
    TGridPos P1Source;
    TGridPos SecondMarker;
    TCell Grid[GridColumns][GridRows]; // column-major: Grid[col - 1][row - 1]
    quint8 Elements[ElementCount];
    quint8 Letters[LetterFlagCount];
    qint32 LevelHighScore;
};

struct THighScore {
    TShortString<31> Name;
    qint32 Score;
};

struct TAdventure {
    TShortString<30> Title;
    TShortString<30> Author;
    TShortString<50> AuthorMail;
    quint8 LastLevelIndex;
    quint8 Padding[2];
    TLevel Levels[LevelCount];
    THighScore HighScores[HighScoreCount];
    quint8 Reserved[724];
};

#pragma pack(pop)

constexpr int AdventureRecordSize = 191480;
constexpr int LevelRecordSize = 1892;

static_assert(sizeof(TGridPos) == 2 && sizeof(TCell) == 2);
static_assert(sizeof(THighScore) == 36 && offsetof(THighScore, Score) == 32);
static_assert(sizeof(TLevel) == LevelRecordSize);
static_assert(offsetof(TLevel, LevelType) == 31);
static_assert(offsetof(TLevel, Reserved) == 32);
static_assert(offsetof(TLevel, Speciality) == 33);
static_assert(offsetof(TLevel, LetterAppearance) == 34);
static_assert(offsetof(TLevel, StartSpeed) == 35);
static_assert(offsetof(TLevel, EndSpeed) == 36);
static_assert(offsetof(TLevel, NextElements) == 37);
static_assert(offsetof(TLevel, Padding) == 38);
static_assert(offsetof(TLevel, IncSpeedLines) == 40);
static_assert(offsetof(TLevel, LinesToFinish) == 44);
static_assert(offsetof(TLevel, TimeToFinish) == 48);
static_assert(offsetof(TLevel, P1Source) == 52);
static_assert(offsetof(TLevel, SecondMarker) == 54);
static_assert(offsetof(TLevel, Grid) == 56);
static_assert(offsetof(TLevel, Elements) == 1856);
static_assert(offsetof(TLevel, Letters) == 1874);
static_assert(offsetof(TLevel, LevelHighScore) == 1888);
static_assert(sizeof(TAdventure) == AdventureRecordSize);
static_assert(offsetof(TAdventure, Author) == 31);
static_assert(offsetof(TAdventure, AuthorMail) == 62);
static_assert(offsetof(TAdventure, LastLevelIndex) == 113);
static_assert(offsetof(TAdventure, Padding) == 114);
static_assert(offsetof(TAdventure, Levels) == 116);
static_assert(offsetof(TAdventure, HighScores) == 189316);
static_assert(offsetof(TAdventure, Reserved) == 190756);

// Levels and cells are numbered from 1, as the user sees them.
inline TLevel &levelAt(TAdventure &adventure, int levelNumber) { return adventure.Levels[levelNumber - 1]; }
inline const TLevel &levelAt(const TAdventure &adventure, int levelNumber) { return adventure.Levels[levelNumber - 1]; }
inline TCell &cellAt(TLevel &level, int col, int row) { return level.Grid[col - 1][row - 1]; }
inline const TCell &cellAt(const TLevel &level, int col, int row) { return level.Grid[col - 1][row - 1]; }
inline bool isGridCell(int col, int row) { return col >= 1 && col <= GridColumns && row >= 1 && row <= GridRows; }

inline bool flagSet(quint8 flag) { return flag != 0; }
inline quint8 flagByte(bool on) { return on ? 1 : 0; }

template <int Capacity>
inline QByteArray shortStringBytes(const TShortString<Capacity> &text)
{
    const int length = qMin<int>(text.Length, Capacity);
    return QByteArray(text.Chars, length);
}

// Stores at most Capacity bytes; the bytes after the new length keep their values.
template <int Capacity>
inline void setShortStringBytes(TShortString<Capacity> &text, const QByteArray &bytes)
{
    const int length = qMin<int>(int(bytes.size()), Capacity);
    text.Length = quint8(length);
    std::memcpy(text.Chars, bytes.constData(), size_t(length));
}

// The stored number of levels minus one, kept to its low byte as the file holds it.
inline quint8 lastLevelIndexFor(qint32 levelCount) { return quint8(quint32(levelCount) - 1u); }
