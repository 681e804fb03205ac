// SPDX-License-Identifier: MIT
#include "adventurediff.h"

#include "codepage.h"
#include "gridshapes.h"
#include "recordspans.h"

#include <QCoreApplication>
#include <QJsonObject>
#include <cstddef>

namespace {

struct AdventureDiff {
    Q_DECLARE_TR_FUNCTIONS(AdventureDiff)
};

enum class Kind {
    Text30, // a short string of 30 characters
    Text50,
    Byte, // a number
    LevelType,
    Amount,
    Count, // the number of levels, stored less one
    Raw, // a reserved or padding byte
    Int32,
    Marker,
    Cell,
    Flag,
    Score, // a high score: name and points
};

struct Field {
    int offset = 0;
    int size = 0;
    Kind kind = Kind::Byte;
    TDifference::Scope scope = TDifference::Scope::Header;
    int number = 0;
    const char *name = ""; // also the key compared in code; shown translated
    int index = 0; // the element, letter, reserved byte; a cell's column * 100 + row
};

const char *const LetterNames[LetterFlagCount] = {
    QT_TRANSLATE_NOOP("AdventureDiff", "Carrot"),
    QT_TRANSLATE_NOOP("AdventureDiff", "Tablet"),
    QT_TRANSLATE_NOOP("AdventureDiff", "Net"),
    QT_TRANSLATE_NOOP("AdventureDiff", "Repair kit"),
    QT_TRANSLATE_NOOP("AdventureDiff", "Antivirus"),
    QT_TRANSLATE_NOOP("AdventureDiff", "Finish"),
    QT_TRANSLATE_NOOP("AdventureDiff", "Laser beam"),
    QT_TRANSLATE_NOOP("AdventureDiff", "Magnifying glass"),
    QT_TRANSLATE_NOOP("AdventureDiff", "Wine"),
    QT_TRANSLATE_NOOP("AdventureDiff", "Genie"),
    QT_TRANSLATE_NOOP("AdventureDiff", "Destroy kit"),
    QT_TRANSLATE_NOOP("AdventureDiff", "Self-destr. virus"),
    nullptr,
    nullptr,
};

template <class T> T read(const char *bytes)
{
    T value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

QString quoted(const QByteArray &text)
{
    QString shown = decodeText(text);
    shown.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('"'), QStringLiteral("\\\""));
    return QLatin1Char('"') + shown + QLatin1Char('"');
}

QString hexByte(quint8 value) { return QStringLiteral("0x%1").arg(value, 2, 16, QLatin1Char('0')); }

// A short string: its text, or all its bytes where only hidden bytes differ.
QString textValue(const char *bytes, int capacity, bool wholeBytes)
{
    if (wholeBytes)
        return QString::fromLatin1(QByteArray(bytes, capacity + 1).toHex(' '));
    const int length = qMin(int(quint8(bytes[0])), capacity);
    return quoted(QByteArray(bytes + 1, length));
}

QString cellName(quint8 code, quint8 variant)
{
    QString name;
    switch (code) {
    case ccYellowCross:
        name = AdventureDiff::tr("Yellow cross hatch");
        break;
    case ccAquaCross:
        name = AdventureDiff::tr("Aqua cross hatch");
        break;
    default: {
        const int item = drawItemForCode(code);
        //: %1 is a cell code number, 0 to 255
        name = item >= 0 ? drawItemText(item) : AdventureDiff::tr("code %1").arg(code);
    }
    }
    //: %1 is a cell's name, %2 its variant number ("Breakable v5")
    if (code == ccBreakable || variant != 0)
        return AdventureDiff::tr("%1 v%2").arg(name).arg(variant);
    return name;
}

QString amountName(quint8 value)
{
    //: how much of a speciality or of letters a level has
    static const char *const names[] = {
        QT_TRANSLATE_NOOP("AdventureDiff", "None"),
        QT_TRANSLATE_NOOP("AdventureDiff", "Low"),
        QT_TRANSLATE_NOOP("AdventureDiff", "Medium"),
        QT_TRANSLATE_NOOP("AdventureDiff", "High"),
    };
    return value < 4 ? QCoreApplication::translate("AdventureDiff", names[value]) : QString::number(value);
}

QString fieldName(const Field &field, bool wholeBytes)
{
    const QString name = QCoreApplication::translate("AdventureDiff", field.name);
    switch (field.kind) {
    case Kind::Text30:
    case Kind::Text50:
        //: %1 is a text field's name ("title"): its bytes are told, not its text
        return wholeBytes ? AdventureDiff::tr("%1 bytes").arg(name) : name;
    case Kind::Raw:
        //: %1 is "padding" or "reserved", %2 the byte's offset in the record
        return AdventureDiff::tr("%1 byte %2:").arg(name).arg(field.index);
    case Kind::Cell:
        //: %1 is the column, %2 the row
        return AdventureDiff::tr("cell (%1,%2)").arg(field.index / 100).arg(field.index % 100);
    case Kind::Flag:
        if (QLatin1String(field.name) == QLatin1String("letter")) {
            //: %1 is a letter's name ("Carrot")
            if (LetterNames[field.index - 1])
                return AdventureDiff::tr("letter %1")
                    .arg(QCoreApplication::translate("AdventureDiff", LetterNames[field.index - 1]));
            //: %1 is the number of a letter flag that has no name
            return AdventureDiff::tr("letter %1", "number").arg(field.index);
        }
        //: %1 is an element's number, 1 to 18
        return AdventureDiff::tr("element %1").arg(field.index);
    case Kind::Score:
        return QString();
    default:
        return name;
    }
}

QString valueText(const Field &field, const char *bytes, bool wholeBytes)
{
    switch (field.kind) {
    case Kind::Text30:
        return textValue(bytes, 30, wholeBytes);
    case Kind::Text50:
        return textValue(bytes, 50, wholeBytes);
    case Kind::Byte:
        return QString::number(quint8(bytes[0]));
    case Kind::LevelType:
        //: a level's type
        return quint8(bytes[0]) == 0 ? AdventureDiff::tr("normal")
               //: a level's type
               : quint8(bytes[0]) == 1 ? AdventureDiff::tr("bonus")
                                       : QString::number(quint8(bytes[0]));
    case Kind::Amount:
        return amountName(quint8(bytes[0]));
    case Kind::Count:
        return QString::number(int(quint8(bytes[0])) + 1);
    case Kind::Raw:
        return hexByte(quint8(bytes[0]));
    case Kind::Int32:
        return QString::number(read<qint32>(bytes));
    case Kind::Marker:
        return QStringLiteral("(%1,%2)").arg(quint8(bytes[0])).arg(quint8(bytes[1]));
    case Kind::Cell:
        return cellName(quint8(bytes[0]), quint8(bytes[1]));
    case Kind::Flag:
        //: an element or letter flag
        return bytes[0] == 0 ? AdventureDiff::tr("off")
               //: an element or letter flag
               : bytes[0] == 1 ? AdventureDiff::tr("on")
                               //: a flag set with an odd byte; %1 is the byte
                               : AdventureDiff::tr("on (byte %1)").arg(quint8(bytes[0]));
    case Kind::Score:
        if (wholeBytes)
            return QString::fromLatin1(QByteArray(bytes, sizeof(THighScore)).toHex(' '));
        return textValue(bytes, 31, false) + QLatin1Char(' ') + QString::number(read<qint32>(bytes + 32));
    }
    return QString();
}

// Whether two values of a text field read the same although their bytes
// differ: then the bytes themselves are told.
bool hiddenBytesDiffer(const Field &field, const char *a, const char *b)
{
    int capacity = 0;
    if (field.kind == Kind::Text30)
        capacity = 30;
    else if (field.kind == Kind::Text50)
        capacity = 50;
    else if (field.kind == Kind::Score)
        return valueText(field, a, false) == valueText(field, b, false);
    else
        return false;
    return textValue(a, capacity, false) == textValue(b, capacity, false);
}

TDifference difference(const Field &field, const char *a, const char *b)
{
    const bool whole = hiddenBytesDiffer(field, a, b);
    TDifference d;
    d.scope = field.scope;
    d.number = field.number;
    d.field = fieldName(field, whole);
    d.before = valueText(field, a, whole);
    d.after = valueText(field, b, whole);
    d.offset = field.offset;
    d.size = field.size;
    return d;
}

// Calls visit(field) for every field of part (the header, level n, the
// high scores or the end), in the order of their bytes.
template <class Visit> void walkHeader(Visit &&visit)
{
    using S = TDifference::Scope;
    visit(Field{int(offsetof(TAdventure, Title)), 31, Kind::Text30, S::Header, 0,
                QT_TRANSLATE_NOOP("AdventureDiff", "title")});
    visit(Field{int(offsetof(TAdventure, Author)), 31, Kind::Text30, S::Header, 0,
                QT_TRANSLATE_NOOP("AdventureDiff", "author")});
    visit(Field{int(offsetof(TAdventure, AuthorMail)), 51, Kind::Text50, S::Header, 0,
                QT_TRANSLATE_NOOP("AdventureDiff", "e-mail")});
    visit(Field{int(offsetof(TAdventure, LastLevelIndex)), 1, Kind::Count, S::Header, 0,
                QT_TRANSLATE_NOOP("AdventureDiff", "number of levels")});
    for (int i = 0; i < 2; ++i)
        visit(Field{int(offsetof(TAdventure, Padding)) + i, 1, Kind::Raw, S::Header, 0,
                    QT_TRANSLATE_NOOP("AdventureDiff", "padding"),
                    int(offsetof(TAdventure, Padding)) + i});
}

// Fields of a level whose bytes differ only matter; cells are visited in
// reading order (row by row).
template <class Visit> void walkLevel(int n, Visit &&visit)
{
    using S = TDifference::Scope;
    const int base = int(offsetof(TAdventure, Levels)) + (n - 1) * LevelRecordSize;
    const auto at = [base](size_t offset) { return base + int(offset); };
    visit(Field{at(offsetof(TLevel, Title)), 31, Kind::Text30, S::Level, n,
                QT_TRANSLATE_NOOP("AdventureDiff", "title")});
    visit(Field{at(offsetof(TLevel, LevelType)), 1, Kind::LevelType, S::Level, n,
                QT_TRANSLATE_NOOP("AdventureDiff", "type")});
    visit(Field{at(offsetof(TLevel, Reserved)), 1, Kind::Raw, S::Level, n,
                QT_TRANSLATE_NOOP("AdventureDiff", "reserved"), int(offsetof(TLevel, Reserved))});
    visit(Field{at(offsetof(TLevel, Speciality)), 1, Kind::Amount, S::Level, n,
                QT_TRANSLATE_NOOP("AdventureDiff", "speciality")});
    visit(Field{at(offsetof(TLevel, LetterAppearance)), 1, Kind::Amount, S::Level, n,
                QT_TRANSLATE_NOOP("AdventureDiff", "letter appearance")});
    visit(Field{at(offsetof(TLevel, StartSpeed)), 1, Kind::Byte, S::Level, n,
                QT_TRANSLATE_NOOP("AdventureDiff", "start speed")});
    visit(Field{at(offsetof(TLevel, EndSpeed)), 1, Kind::Byte, S::Level, n,
                QT_TRANSLATE_NOOP("AdventureDiff", "end speed")});
    visit(Field{at(offsetof(TLevel, NextElements)), 1, Kind::Byte, S::Level, n,
                QT_TRANSLATE_NOOP("AdventureDiff", "next elements")});
    for (int i = 0; i < 2; ++i)
        visit(Field{at(offsetof(TLevel, Padding)) + i, 1, Kind::Raw, S::Level, n,
                    QT_TRANSLATE_NOOP("AdventureDiff", "padding"),
                    int(offsetof(TLevel, Padding)) + i});
    visit(Field{at(offsetof(TLevel, IncSpeedLines)), 4, Kind::Int32, S::Level, n,
                QT_TRANSLATE_NOOP("AdventureDiff", "speed increase lines")});
    visit(Field{at(offsetof(TLevel, LinesToFinish)), 4, Kind::Int32, S::Level, n,
                QT_TRANSLATE_NOOP("AdventureDiff", "lines to finish")});
    visit(Field{at(offsetof(TLevel, TimeToFinish)), 4, Kind::Int32, S::Level, n,
                QT_TRANSLATE_NOOP("AdventureDiff", "seconds to finish")});
    visit(Field{at(offsetof(TLevel, P1Source)), 2, Kind::Marker, S::Level, n,
                QT_TRANSLATE_NOOP("AdventureDiff", "P1 source")});
    visit(Field{at(offsetof(TLevel, SecondMarker)), 2, Kind::Marker, S::Level, n,
                QT_TRANSLATE_NOOP("AdventureDiff", "second marker")});
    for (int row = 1; row <= GridRows; ++row)
        for (int col = 1; col <= GridColumns; ++col)
            visit(Field{at(offsetof(TLevel, Grid)) + ((col - 1) * GridRows + (row - 1)) * 2, 2, Kind::Cell, S::Level,
                        n, "cell", col * 100 + row});
    for (int i = 1; i <= ElementCount; ++i)
        visit(Field{at(offsetof(TLevel, Elements)) + i - 1, 1, Kind::Flag, S::Level, n, "element", i});
    for (int i = 1; i <= LetterFlagCount; ++i)
        visit(Field{at(offsetof(TLevel, Letters)) + i - 1, 1, Kind::Flag, S::Level, n, "letter", i});
    visit(Field{at(offsetof(TLevel, LevelHighScore)), 4, Kind::Int32, S::Level, n,
                QT_TRANSLATE_NOOP("AdventureDiff", "high score")});
}

template <class Visit> void walkScoresAndEnd(Visit &&visit)
{
    for (int k = 1; k <= HighScoreCount; ++k)
        visit(Field{int(offsetof(TAdventure, HighScores)) + (k - 1) * int(sizeof(THighScore)), int(sizeof(THighScore)),
                    Kind::Score, TDifference::Scope::HighScore, k, ""});
    for (int i = 0; i < int(sizeof(TAdventure::Reserved)); ++i)
        visit(Field{int(offsetof(TAdventure, Reserved)) + i, 1, Kind::Raw, TDifference::Scope::End, 0,
                    QT_TRANSLATE_NOOP("AdventureDiff", "reserved"),
                    int(offsetof(TAdventure, Reserved)) + i});
}

const char *bytesOf(const TAdventure &adventure) { return reinterpret_cast<const char *>(&adventure); }

bool sameBytes(const char *a, const char *b, int offset, int size)
{
    return std::memcmp(a + offset, b + offset, size_t(size)) == 0;
}

} // namespace

QString TDifference::place() const
{
    switch (scope) {
    case Scope::Header:
        //: the part of the record before the levels
        return AdventureDiff::tr("header");
    case Scope::Level:
        //: %1 is a level's number
        return AdventureDiff::tr("level %1").arg(number);
    case Scope::HighScore:
        //: %1 is the place in the high score table
        return AdventureDiff::tr("high score %1").arg(number);
    case Scope::End:
        //: the reserved bytes at the end of the record
        return AdventureDiff::tr("end");
    }
    return QString();
}

QString TDifference::line() const
{
    // Only a summary of a level's cells has a count.
    if (count > 0)
        //: %1 is the place ("level 3"); always more than 20 cells
        return AdventureDiff::tr("%1: %n cells changed", nullptr, count).arg(place());
    if (field.isEmpty())
        //: %1 is the place ("high score 2"), %2 the value before, %3 after
        return AdventureDiff::tr("%1: %2 -> %3").arg(place(), before, after);
    //: %1 is the place ("level 3"), %2 the field ("start speed"), %3 the value before, %4 after
    return AdventureDiff::tr("%1: %2 %3 -> %4").arg(place(), field, before, after);
}

QList<TDifference> adventureDifferences(const TAdventure &before, const TAdventure &after, const TDiffOptions &options)
{
    QList<TDifference> found;
    const char *a = bytesOf(before);
    const char *b = bytesOf(after);
    const auto compare = [&](const Field &field) {
        if (!sameBytes(a, b, field.offset, field.size))
            found.append(difference(field, a + field.offset, b + field.offset));
    };
    if (!options.level)
        walkHeader(compare);
    for (int n = 1; n <= LevelCount; ++n) {
        if (options.level && *options.level != n)
            continue;
        const int base = int(offsetof(TAdventure, Levels)) + (n - 1) * LevelRecordSize;
        if (sameBytes(a, b, base, LevelRecordSize))
            continue;
        // Cells are only described where there are few enough to list; many
        // read as one line, in the grid's place among the fields.
        int changedCells = 0;
        const int grid = base + int(offsetof(TLevel, Grid));
        for (int cell = 0; cell < GridColumns * GridRows; ++cell)
            changedCells += !sameBytes(a, b, grid + 2 * cell, 2);
        const bool summarise = !options.everyCell && changedCells > CellLinesLimit;
        walkLevel(n, [&](const Field &field) {
            if (!summarise || field.kind != Kind::Cell) {
                compare(field);
            } else if (field.index == 1 * 100 + 1) {
                TDifference summary;
                summary.scope = TDifference::Scope::Level;
                summary.number = n;
                //: the field of a line that sums up a level's changed cells
                summary.field = AdventureDiff::tr("cells");
                summary.count = changedCells;
                summary.offset = grid;
                summary.size = GridColumns * GridRows * int(sizeof(TCell));
                found.append(summary);
            }
        });
    }
    if (!options.level)
        walkScoresAndEnd(compare);
    return found;
}

int TDifferenceCounts::total() const
{
    int sum = header + highScores + end;
    for (int count : levels)
        sum += count;
    return sum;
}

TDifferenceCounts differenceCounts(const TAdventure &before, const TAdventure &after)
{
    TDifferenceCounts counts;
    const char *a = bytesOf(before);
    const char *b = bytesOf(after);
    int *counter = &counts.header;
    const auto count = [&](const Field &field) { *counter += !sameBytes(a, b, field.offset, field.size); };
    walkHeader(count);
    for (int n = 1; n <= LevelCount; ++n) {
        // Most levels are alike: one comparison each.
        if (sameBytes(a, b, levelRange(n).offset, LevelRecordSize))
            continue;
        counter = &counts.levels[n - 1];
        walkLevel(n, count);
    }
    const int scores = int(offsetof(TAdventure, HighScores));
    for (int k = 0; k < HighScoreCount; ++k)
        counts.highScores += !sameBytes(a, b, scores + k * int(sizeof(THighScore)), int(sizeof(THighScore)));
    const int end = int(offsetof(TAdventure, Reserved));
    for (int i = 0; i < int(sizeof(TAdventure::Reserved)); ++i)
        counts.end += a[end + i] != b[end + i];
    return counts;
}

QStringList differenceLines(const QList<TDifference> &differences)
{
    QStringList lines;
    lines.reserve(differences.size());
    for (const TDifference &d : differences)
        lines << d.line();
    return lines;
}

QStringList shortDifferenceLines(const QList<TDifference> &differences, int limit)
{
    QStringList lines = differenceLines(differences.mid(0, limit));
    if (differences.size() > limit)
        //: after a shortened list of differences
        lines << AdventureDiff::tr("and %n more", nullptr, int(differences.size() - limit));
    return lines;
}

QJsonArray differencesToJson(const QList<TDifference> &differences)
{
    static const char *const scopes[] = {"header", "level", "high score", "end"};
    QJsonArray array;
    for (const TDifference &d : differences) {
        QJsonObject object;
        object["scope"] = QLatin1String(scopes[int(d.scope)]);
        if (d.number > 0)
            object["number"] = d.number;
        object["field"] = d.field;
        if (d.count > 0) {
            object["count"] = d.count;
        } else {
            object["before"] = d.before;
            object["after"] = d.after;
        }
        object["line"] = d.line();
        array.append(object);
    }
    return array;
}

QStringList TMergeResult::conflictLines() const
{
    QStringList lines;
    for (const TDifference &c : conflicts) {
        if (c.field.isEmpty())
            //: %1 is the place ("high score 2"), %2 our value, %3 theirs
            lines << AdventureDiff::tr("conflict: %1: ours %2, theirs %3").arg(c.place(), c.before, c.after);
        else
            //: %1 is the place ("level 3"), %2 the field ("cell (12,7)"), %3 our value, %4 theirs
            lines << AdventureDiff::tr("conflict: %1: %2 ours %3, theirs %4")
                         .arg(c.place(), c.field, c.before, c.after);
    }
    return lines;
}

TMergeResult mergeAdventures(const TAdventure &base, const TAdventure &ours, const TAdventure &theirs,
                             TAdventure &merged)
{
    TMergeResult result;
    const char *o = bytesOf(base);
    const char *a = bytesOf(ours);
    const char *b = bytesOf(theirs);
    // Built aside, so that merged may be one of the sides.
    QByteArray out(a, AdventureRecordSize);
    const auto take = [&](const Field &field) {
        if (sameBytes(a, b, field.offset, field.size) || sameBytes(o, b, field.offset, field.size))
            return; // ours already
        if (sameBytes(o, a, field.offset, field.size)) {
            std::memcpy(out.data() + field.offset, b + field.offset, size_t(field.size));
            return;
        }
        TDifference conflict = difference(field, a + field.offset, b + field.offset);
        conflict.base = valueText(field, o + field.offset, hiddenBytesDiffer(field, a + field.offset, b + field.offset));
        result.conflicts.append(conflict);
    };
    walkHeader(take);
    for (int n = 1; n <= LevelCount; ++n) {
        const int levelBase = int(offsetof(TAdventure, Levels)) + (n - 1) * LevelRecordSize;
        // Nothing to take from a level theirs left alone.
        if (sameBytes(o, b, levelBase, LevelRecordSize) || sameBytes(a, b, levelBase, LevelRecordSize))
            continue;
        walkLevel(n, take);
    }
    walkScoresAndEnd(take);
    std::memcpy(&merged, out.constData(), AdventureRecordSize);
    return result;
}
