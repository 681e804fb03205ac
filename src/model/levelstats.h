// SPDX-License-Identifier: MIT
#pragma once
// The adventure at a glance: one row of figures per level (its settings, how
// many elements and letters take part, how many cells of each kind its grid
// holds, what would stop a Save), the columns that describe those rows, and
// the levels whose figures stand far out of their neighbours'.
//
// Each row depends on its own level's bytes and number only, so a view that
// follows edits recomputes just the levels whose bytes changed.
#include "adventure.h"

#include <QJsonArray>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

enum class StatColumn : int {
    Level,
    Title,
    Type,
    Goal, // lines for a normal level, seconds for any other type
    StartSpeed,
    EndSpeed,
    SpeedRiseLines,
    NextElements,
    Speciality,
    LetterAppearance,
    Elements, // how many of the 18 element flags are set
    Letters,  // how many of the 14 letter flags are set (the two without a box too, as Save counts them)
    Solid,
    Breakable,
    Background,
    Clear,
    LetterCells, // codes 5 to 16
    P1SourceCells, // code 19, wherever the level's P1 source position points
    OtherCells, // codes no drawing item writes: 0, 17, 18 and 20 to 255
    Problems,
};
constexpr int StatColumnCount = int(StatColumn::Problems) + 1;

enum class StatKind : quint8 {
    Number, // a whole number, shown as its digits
    Named,  // a whole number shown by name ("Medium"); charts by its number
    Text,
    List, // several texts (the problems)
};

struct TStatColumnInfo {
    StatColumn column;
    const char *key;     // stable: JSON keys, chart choices on the command line
    const char *heading; // the column's name, also a chart's caption; untranslated
    StatKind kind;
    const char *description; // one line, for tool tips and help; untranslated
};

// All columns, in the order they are shown.
const std::array<TStatColumnInfo, StatColumnCount> &statColumns();
const TStatColumnInfo &statColumn(StatColumn column);
// The heading and description in the user's language, as shown.
QString statColumnHeading(StatColumn column);
QString statColumnDescription(StatColumn column);
// Whether a column has a value to chart and to sort by number.
bool statColumnNumeric(StatColumn column);
// The column a user named: its key or its heading, ignoring case, spaces,
// hyphens and underscores ("start-speed", "Start speed", "startSpeed").
std::optional<StatColumn> statColumnNamed(const QString &name);

struct TLevelStats {
    int level = 0;
    QString title;
    quint8 levelType = 0;
    qint32 goal = 0;
    quint8 startSpeed = 0;
    quint8 endSpeed = 0;
    qint32 speedRiseLines = 0;
    quint8 nextElements = 0;
    quint8 speciality = 0;
    quint8 letterAppearance = 0;
    int elements = 0;
    int letters = 0;
    int solid = 0;
    int breakable = 0;
    int background = 0;
    int clear = 0;
    int letterCells = 0;
    int p1SourceCells = 0;
    int otherCells = 0;
    QStringList problems; // Save's messages for this level, all of them, in Save's order

    bool operator==(const TLevelStats &other) const;
    bool operator!=(const TLevelStats &other) const { return !(*this == other); }
};

// The figures of one level, numbered levelNumber (1 to 100).
TLevelStats levelStats(const TLevel &level, int levelNumber);
// How many rows an adventure has: its number of levels, at most 100.
int statsLevelCount(const TAdventure &adventure);
// One row per level, 1 to statsLevelCount.
QList<TLevelStats> adventureStats(const TAdventure &adventure);

// A numeric column's value (0 for the others).
qint64 statValue(const TLevelStats &row, StatColumn column);
// A cell as the table shows it; a list is joined with "; ".
QString statText(const TLevelStats &row, StatColumn column);
// A cell in JSON: numbers as numbers, names and texts as strings, the
// problems as an array of strings.
QJsonValue statJson(const TLevelStats &row, StatColumn column);

// The three outputs of `ovik-tool stats`: a text table with aligned columns
// (numbers to the right), CSV with a header row (a text cell starting with
// =, +, -, @, a tab or a carriage return gets a leading ', so that no
// spreadsheet runs it as a formula), a JSON array of objects.
QString statsTextTable(const QList<TLevelStats> &rows);
QString statsCsv(const QList<TLevelStats> &rows);
QJsonArray statsJson(const QList<TLevelStats> &rows);

// Which values stand far out of their neighbours. The neighbourhood of value
// i is values i-2 to i+2 (fewer at the ends: three for the first and last,
// four for the second and last but one). Value i is far out when its
// distance from the neighbourhood's median is more than twice the median
// absolute deviation of the neighbourhood from that median. Medians of an
// even count are the mean of the two middle values. When the deviation is
// 0 (most neighbours equal), any value that differs from the median is far
// out: one level out of line among equal ones is what an author looks for.
QList<bool> farOutValues(const QList<qint64> &values);

// One numeric column across the levels, ready to chart.
struct TStatSeries {
    QString caption;
    QList<qint64> values; // values[i] belongs to level i + 1
    QList<bool> farOut;
    int shownLevel = 0; // the level on show, 0 for none
};
TStatSeries statSeries(const QList<TLevelStats> &rows, StatColumn column, int shownLevel = 0);
