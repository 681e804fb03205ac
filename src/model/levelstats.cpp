// SPDX-License-Identifier: MIT
#include "levelstats.h"

#include "cellcodes.h"
#include "codepage.h"
#include "savechecks.h"

#include <QCoreApplication>
#include <QJsonObject>
#include <algorithm>
#include <cmath>

namespace {

using K = StatKind;
using C = StatColumn;

// Turns levels into rows of figures and writes those rows as a text table, CSV, JSON or a chart
// series. This table of columns drives the output: the writers walk it in order and let a column's
// kind decide alignment, escaping and JSON type, while statValue and statText fetch the cell. Rows
// are computed once from the adventure and the writers work from the rows alone. A new column
// needs an entry here and a case in statValue, or in statText when it shows words.
const std::array<TStatColumnInfo, StatColumnCount> Columns = {{
    {C::Level, "level", QT_TRANSLATE_NOOP("LevelStats", "Level"), K::Number,
     QT_TRANSLATE_NOOP("LevelStats", "The level's number.")},
    {C::Title, "title", QT_TRANSLATE_NOOP("LevelStats", "Title"), K::Text,
     QT_TRANSLATE_NOOP("LevelStats", "The level's title.")},
    {C::Type, "type", QT_TRANSLATE_NOOP("LevelStats", "Type"), K::Text,
     QT_TRANSLATE_NOOP("LevelStats", "Normal level (goal in lines) or bonus level (goal in seconds).")},
    {C::Goal, "goal", QT_TRANSLATE_NOOP("LevelStats", "Goal"), K::Number,
     QT_TRANSLATE_NOOP("LevelStats", "Lines to finish a normal level, seconds to finish a bonus level.")},
    {C::StartSpeed, "startSpeed", QT_TRANSLATE_NOOP("LevelStats", "Start speed"), K::Number,
     QT_TRANSLATE_NOOP("LevelStats", "Game speed at the start, 0 to 16.")},
    {C::EndSpeed, "endSpeed", QT_TRANSLATE_NOOP("LevelStats", "End speed"), K::Number,
     QT_TRANSLATE_NOOP("LevelStats", "Game speed at the end, 0 to 16.")},
    {C::SpeedRiseLines, "speedRiseLines", QT_TRANSLATE_NOOP("LevelStats", "Speed rise lines"), K::Number,
     QT_TRANSLATE_NOOP("LevelStats", "The game speeds up every this many lines.")},
    {C::NextElements, "nextElements", QT_TRANSLATE_NOOP("LevelStats", "Next elements"), K::Number,
     QT_TRANSLATE_NOOP("LevelStats", "How many coming elements are previewed.")},
    {C::Speciality, "speciality", QT_TRANSLATE_NOOP("LevelStats", "Speciality"), K::Named,
     QT_TRANSLATE_NOOP("LevelStats", "Theme speciality: None, Low, Medium or High.")},
    {C::LetterAppearance, "letterAppearance", QT_TRANSLATE_NOOP("LevelStats", "Letter appearance"), K::Named,
     QT_TRANSLATE_NOOP("LevelStats", "How often letters appear: None, Low, Medium or High.")},
    {C::Elements, "elements", QT_TRANSLATE_NOOP("LevelStats", "Elements"), K::Number,
     QT_TRANSLATE_NOOP("LevelStats", "How many of the 18 elements take part.")},
    {C::Letters, "letters", QT_TRANSLATE_NOOP("LevelStats", "Letters"), K::Number,
     QT_TRANSLATE_NOOP("LevelStats", "How many of the 14 letter flags are set (the 12 letters of the Letters tab "
                                     "and two without a box).")},
    {C::Solid, "solid", QT_TRANSLATE_NOOP("LevelStats", "Solid"), K::Number,
     QT_TRANSLATE_NOOP("LevelStats", "Solid cells in the grid.")},
    {C::Breakable, "breakable", QT_TRANSLATE_NOOP("LevelStats", "Breakable"), K::Number,
     QT_TRANSLATE_NOOP("LevelStats", "Breakable cells in the grid.")},
    {C::Background, "background", QT_TRANSLATE_NOOP("LevelStats", "Background"), K::Number,
     QT_TRANSLATE_NOOP("LevelStats", "Background cells in the grid.")},
    {C::Clear, "clear", QT_TRANSLATE_NOOP("LevelStats", "Clear"), K::Number,
     QT_TRANSLATE_NOOP("LevelStats", "Clear cells in the grid.")},
    {C::LetterCells, "letterCells", QT_TRANSLATE_NOOP("LevelStats", "Letter cells"), K::Number,
     QT_TRANSLATE_NOOP("LevelStats", "Cells holding one of the twelve letters.")},
    {C::P1SourceCells, "p1Source", QT_TRANSLATE_NOOP("LevelStats", "P1 source"), K::Number,
     QT_TRANSLATE_NOOP("LevelStats", "Cells holding the P1 source.")},
    {C::OtherCells, "otherCells", QT_TRANSLATE_NOOP("LevelStats", "Other cells"), K::Number,
     QT_TRANSLATE_NOOP("LevelStats", "Cells with a code no drawing item writes (0, 17, 18, 20 to 255).")},
    {C::Problems, "problems", QT_TRANSLATE_NOOP("LevelStats", "Problems"), K::List,
     QT_TRANSLATE_NOOP("LevelStats", "What would stop a Save of this level.")},
}};

// Holds no data; it gives tr() the same translation context that the marked strings in the tables
// use.
struct LevelStats {
    Q_DECLARE_TR_FUNCTIONS(LevelStats)
};

//: how much of a speciality or of letters a level has
const char *const Amounts[] = {QT_TRANSLATE_NOOP("LevelStats", "None"), QT_TRANSLATE_NOOP("LevelStats", "Low"),
                               QT_TRANSLATE_NOOP("LevelStats", "Medium"), QT_TRANSLATE_NOOP("LevelStats", "High")};

// The stored byte can be past the named range: 3 gives "High", 4 gives "4 (unknown)". The test
// also keeps the index inside Amounts.
QString amountName(quint8 value)
{
    //: %1 is a stored value that has no name
    return value < 4 ? QCoreApplication::translate("LevelStats", Amounts[value])
                     : LevelStats::tr("%1 (unknown)").arg(value);
}

// Any type past 1 is shown by number, though levelStats gives it a goal in seconds like a bonus
// level.
QString typeName(quint8 type)
{
    return type == 0   ? LevelStats::tr("Normal level")
           : type == 1 ? LevelStats::tr("Bonus level")
                       //: %1 is a stored value that has no name
                       : LevelStats::tr("%1 (unknown)").arg(type);
}

// Counts the set flags instead of adding the bytes, since a stored flag can hold a value other
// than 0 or 1.
int flagCount(const quint8 *flags, int count)
{
    return int(std::count_if(flags, flags + count, [](quint8 flag) { return flagSet(flag); }));
}

// Makes spellings of a column name comparable: "startSpeed", "Start speed" and "start-speed" all
// become "startspeed".
QString folded(QString name)
{
    name.remove(QLatin1Char(' ')).remove(QLatin1Char('-')).remove(QLatin1Char('_'));
    return name.toCaseFolded();
}

// Twice the median of a sorted list: exact in whole numbers for odd and even counts.
qint64 twiceMedian(const QList<qint64> &sorted)
{
    // Needs a sorted list with at least one value. With 5 values both indexes are 2, so the middle
    // one is added to itself; with 4 they are 1 and 2, the two middle ones.
    const qsizetype n = sorted.size();
    return sorted[(n - 1) / 2] + sorted[n / 2];
}

} // namespace

const std::array<TStatColumnInfo, StatColumnCount> &statColumns() { return Columns; }

// Indexes by the enum's value, so the entries of Columns must stand in the order of StatColumn.
const TStatColumnInfo &statColumn(StatColumn column) { return Columns[size_t(column)]; }

// Named columns count as numeric because statValue returns their stored number, even though
// statText shows a word.
bool statColumnNumeric(StatColumn column)
{
    const StatKind kind = statColumn(column).kind;
    return kind == K::Number || kind == K::Named;
}

// Accepts the key or the untranslated heading, so the names that work do not depend on the
// interface language. The first match in column order wins.
std::optional<StatColumn> statColumnNamed(const QString &name)
{
    const QString wanted = folded(name);
    for (const TStatColumnInfo &info : Columns)
        if (wanted == folded(QLatin1String(info.key)) || wanted == folded(QLatin1String(info.heading)))
            return info.column;
    return std::nullopt;
}

// A field added to the row must be compared here too, or rows that differ only in it would count
// as equal.
bool TLevelStats::operator==(const TLevelStats &o) const
{
    return level == o.level && title == o.title && levelType == o.levelType && goal == o.goal
           && startSpeed == o.startSpeed && endSpeed == o.endSpeed && speedRiseLines == o.speedRiseLines
           && nextElements == o.nextElements && speciality == o.speciality && letterAppearance == o.letterAppearance
           && elements == o.elements && letters == o.letters && solid == o.solid && breakable == o.breakable
           && background == o.background && clear == o.clear && letterCells == o.letterCells
           && p1SourceCells == o.p1SourceCells && otherCells == o.otherCells && problems == o.problems;
}

TLevelStats levelStats(const TLevel &level, int levelNumber)
{
    TLevelStats row;
    row.level = levelNumber;
    row.title = decodeText(shortStringBytes(level.Title));
    row.levelType = level.LevelType;
    // The Level settings tab shows the seconds for every type but 0.
    row.goal = level.LevelType == 0 ? level.LinesToFinish : level.TimeToFinish;
    row.startSpeed = level.StartSpeed;
    row.endSpeed = level.EndSpeed;
    row.speedRiseLines = level.IncSpeedLines;
    row.nextElements = level.NextElements;
    row.speciality = level.Speciality;
    row.letterAppearance = level.LetterAppearance;
    row.elements = flagCount(level.Elements, ElementCount);
    row.letters = flagCount(level.Letters, LetterFlagCount);
    // One pass over the 900 codes, counted by code, then grouped.
    std::array<int, 256> byCode{};
    // The grid is read as one flat run of cells; the order does not matter for counting.
    const auto *cells = &level.Grid[0][0];
    for (int i = 0; i < GridColumns * GridRows; ++i)
        ++byCode[cells[i].Code];
    row.solid = byCode[ccSolid];
    row.breakable = byCode[ccBreakable];
    row.background = byCode[ccBackground];
    row.clear = byCode[ccClear];
    // Relies on the twelve letter codes being consecutive from the first to the last named here.
    for (int code = ccCarrot; code <= ccSelfDestrVirus; ++code)
        row.letterCells += byCode[size_t(code)];
    row.p1SourceCells = byCode[ccP1Source];
    // Found by subtraction, so the seven cell counts add up to 900 and code 0 falls in here. With
    // 100 solid, 50 breakable, 700 background, 40 clear, 5 letters and 1 P1 source, 4 are left.
    row.otherCells = GridColumns * GridRows - row.solid - row.breakable - row.background - row.clear
                     - row.letterCells - row.p1SourceCells;
    row.problems = levelCheckFailures(level, levelNumber);
    return row;
}

// The index counts from 0 and may be stored past the last slot: 9 gives 10 levels, 120 gives 100.
// An index of -1 gives none.
int statsLevelCount(const TAdventure &adventure) { return qMin(adventure.LastLevelIndex + 1, LevelCount); }

QList<TLevelStats> adventureStats(const TAdventure &adventure)
{
    QList<TLevelStats> rows;
    const int count = statsLevelCount(adventure);
    rows.reserve(count);
    for (int n = 1; n <= count; ++n)
        rows << levelStats(levelAt(adventure, n), n);
    return rows;
}

// The sortable and chartable number of a cell. Text and list columns answer 0, which cannot be
// told from a real 0, so ask statColumnNumeric first.
qint64 statValue(const TLevelStats &row, StatColumn column)
{
    switch (column) {
    case C::Level: return row.level;
    case C::Goal: return row.goal;
    case C::StartSpeed: return row.startSpeed;
    case C::EndSpeed: return row.endSpeed;
    case C::SpeedRiseLines: return row.speedRiseLines;
    case C::NextElements: return row.nextElements;
    case C::Speciality: return row.speciality;
    case C::LetterAppearance: return row.letterAppearance;
    case C::Elements: return row.elements;
    case C::Letters: return row.letters;
    case C::Solid: return row.solid;
    case C::Breakable: return row.breakable;
    case C::Background: return row.background;
    case C::Clear: return row.clear;
    case C::LetterCells: return row.letterCells;
    case C::P1SourceCells: return row.p1SourceCells;
    case C::OtherCells: return row.otherCells;
    case C::Title:
    case C::Type:
    case C::Problems: return 0;
    }
    // Reached only by a value outside the enumeration.
    return 0;
}

// Translated on each call, because the table holds only the source texts; a change of language
// needs no rebuilding of it.
QString statColumnHeading(StatColumn column)
{
    return QCoreApplication::translate("LevelStats", statColumn(column).heading);
}

QString statColumnDescription(StatColumn column)
{
    return QCoreApplication::translate("LevelStats", statColumn(column).description);
}

// Words for the columns that have them, plain digits for the rest. QString::number adds no group
// separators, so 1200 stays "1200" and the text can go into a CSV field.
QString statText(const TLevelStats &row, StatColumn column)
{
    switch (column) {
    case C::Title: return row.title;
    case C::Type: return typeName(row.levelType);
    case C::Speciality: return amountName(row.speciality);
    case C::LetterAppearance: return amountName(row.letterAppearance);
    case C::Problems: return row.problems.join(QStringLiteral("; "));
    default: return QString::number(statValue(row, column));
    }
}

QJsonValue statJson(const TLevelStats &row, StatColumn column)
{
    // Numbers stay JSON numbers and the problems become an array of strings. Named columns go out
    // as the displayed word, so a speciality of 2 is "Medium" in the current language, not 2.
    switch (statColumn(column).kind) {
    case K::Number: return QJsonValue(statValue(row, column));
    case K::List: return QJsonArray::fromStringList(row.problems);
    case K::Named:
    case K::Text: break;
    }
    return statText(row, column);
}

// Works in two passes: the widest text of each column is found first, over the heading and the
// rows, and then the lines are laid out with those widths.
QString statsTextTable(const QList<TLevelStats> &rows)
{
    // Indexed by the column's enum value, as in statColumn, not by a separate position.
    std::array<qsizetype, StatColumnCount> widths{};
    for (const TStatColumnInfo &info : Columns)
        widths[size_t(info.column)] = statColumnHeading(info.column).size();
    for (const TLevelStats &row : rows)
        for (const TStatColumnInfo &info : Columns)
            widths[size_t(info.column)] = qMax(widths[size_t(info.column)], statText(row, info.column).size());
    // Lays out one line, for the heading and the rows alike; the caller's function supplies the
    // text of each cell. Columns are set apart by two spaces.
    const auto line = [&](const auto &cellText) {
        QString text;
        for (const TStatColumnInfo &info : Columns) {
            const QString cell = cellText(info);
            const int width = int(widths[size_t(info.column)]);
            if (!text.isEmpty())
                text += QLatin1String("  ");
            // Numbers go to the right so that their digits line up. Justifying does not cut a
            // longer text, and the widths already cover the longest.
            text += info.kind == K::Number ? cell.rightJustified(width) : cell.leftJustified(width);
        }
        // The last column is text: no padding after it.
        while (text.endsWith(QLatin1Char(' ')))
            text.chop(1);
        return text + QLatin1Char('\n');
    };
    QString table = line([](const TStatColumnInfo &info) { return statColumnHeading(info.column); });
    for (const TLevelStats &row : rows)
        table += line([&](const TStatColumnInfo &info) { return statText(row, info.column); });
    return table;
}

namespace {

// A text cell a spreadsheet would take for a formula ("=HYPERLINK(...)",
// "+1", "@a", or one that starts with a tab or a carriage return) gets a
// leading apostrophe, so that a title opens as the words it is. Numbers the
// tool writes itself ("-5") are never touched.
QString spreadsheetText(const QString &text)
{
    static const QString formulaStarts = QStringLiteral("=+-@\t\r");
    if (!text.isEmpty() && formulaStarts.contains(text.front()))
        return QLatin1Char('\'') + text;
    return text;
}

// A field quoted only when it must be: a comma, a quote or a line break in it.
QString csvField(const QString &text)
{
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\n'))
        && !text.contains(QLatin1Char('\r')))
        return text;
    QString quoted = text;
    // Quotes inside are doubled before the outer pair is added, or that pair would be doubled as
    // well. The text a "b" becomes "a ""b""" with its quotes.
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

} // namespace

// Writes a heading line and then one line for each row, in column order, each ended by a line
// feed.
QString statsCsv(const QList<TLevelStats> &rows)
{
    QStringList header;
    for (const TStatColumnInfo &info : Columns)
        header << csvField(statColumnHeading(info.column));
    QString csv = header.join(QLatin1Char(',')) + QLatin1Char('\n');
    for (const TLevelStats &row : rows) {
        QStringList fields;
        // The apostrophe is added before quoting so that it ends up inside the quotes: =A1,B1
        // becomes "'=A1,B1". Number columns skip it, so a negative goal remains a number.
        for (const TStatColumnInfo &info : Columns)
            fields << csvField(info.kind == K::Number ? statText(row, info.column)
                                                      : spreadsheetText(statText(row, info.column)));
        csv += fields.join(QLatin1Char(',')) + QLatin1Char('\n');
    }
    return csv;
}

// One object for each row, in the order of the rows. The names come from the fixed keys, not the
// translated headings, so readers can rely on them in any language. QJsonObject sorts its keys, so
// the column order is not kept.
QJsonArray statsJson(const QList<TLevelStats> &rows)
{
    QJsonArray array;
    for (const TLevelStats &row : rows) {
        QJsonObject object;
        for (const TStatColumnInfo &info : Columns)
            object.insert(QLatin1String(info.key), statJson(row, info.column));
        array.append(object);
    }
    return array;
}

// Marks values that stand out from their neighbours, by comparing each with the median of its
// window and the median absolute deviation (MAD) there. For 10, 12, 50, 11, 13 the middle value
// has median 12, doubled 24; the doubled deviations sort to 0, 2, 2, 4, 76, and twice their median
// is 4. Since 76 is more than 4, the 50 is marked.
QList<bool> farOutValues(const QList<qint64> &values)
{
    const qsizetype count = values.size();
    QList<bool> farOut(count, false);
    QList<qint64> window, deviations;
    for (qsizetype i = 0; i < count; ++i) {
        // Up to two neighbours on either side, cut off at the ends: the first value of a long list
        // has a window of 3, the second of 4. The value itself is always included, so the window
        // is never empty, as twiceMedian requires.
        const qsizetype first = qMax<qsizetype>(0, i - 2), last = qMin(count - 1, i + 2);
        window = values.mid(first, last - first + 1);
        std::sort(window.begin(), window.end());
        // In whole numbers, even for the half-way medians of even counts:
        // |v - m| > 2 MAD is |2v - 2m| > 4 MAD, and with the deviations taken
        // doubled (|2v - 2m|), 4 MAD is twice their median.
        const qint64 median2 = twiceMedian(window);
        deviations.clear();
        for (qint64 value : window)
            deviations << std::abs(2 * value - median2);
        // Sorted again because twiceMedian picks by position; the window's order says nothing
        // about the order of the deviations.
        std::sort(deviations.begin(), deviations.end());
        // Strictly greater, so a run of equal values marks nothing. Among 5, 5, 6, 5, 5 the MAD is
        // 0 and the 6 is marked, however small the step.
        farOut[i] = std::abs(2 * values[i] - median2) > twiceMedian(deviations);
    }
    return farOut;
}

// Gathers one column for a chart. Entry i of values and of farOut both belong to row i, so the two
// lists must keep the same length and order. A text column gives a flat line of zeros with nothing
// marked.
TStatSeries statSeries(const QList<TLevelStats> &rows, StatColumn column, int shownLevel)
{
    TStatSeries series;
    series.caption = statColumnHeading(column);
    series.values.reserve(rows.size());
    for (const TLevelStats &row : rows)
        series.values << statValue(row, column);
    series.farOut = farOutValues(series.values);
    series.shownLevel = shownLevel;
    return series;
}
