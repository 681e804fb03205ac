// SPDX-License-Identifier: MIT
#include "adventurejson.h"
#include "codepage.h"
#include "gridtext.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QSet>
#include <algorithm>
#include <QVarLengthArray>
#include <QVector>
#include <optional>

namespace {

// Errors name the JSON's own keys and paths untranslated: they point into
// the text a person reads.
struct AdventureJson {
    // Gives the struct a static tr() under the context "AdventureJson", so the free functions,
    // lambdas and Reader methods here share one group of translations without being QObjects.
    Q_DECLARE_TR_FUNCTIONS(AdventureJson)
};

// The position of a name is the byte value it stands for: "Medium" is 2. namedByte writes by this
// order and byteOrName reads by it, so reordering the list changes the meaning of existing files.
const QStringList Amounts = {"None", "Low", "Medium", "High"};
// Must hold each key levelToJson can write, including the ones it writes only for unusual bytes.
// Reader::level refuses a key missing from this list, so a new field has to be added here, in the
// writer and in the reader together.
const QStringList LevelKeys = {"number", "title", "titleTail", "titleLength", "type", "speciality", "letterAppearance",
                               "startSpeed", "endSpeed", "nextElements", "incSpeedLines", "linesToFinish",
                               "timeToFinish", "p1Source", "secondMarker", "elements", "elementBytes", "letters",
                               "letterBytes", "grid", "variants", "levelHighScore", "reserved", "padding"};
// The keys of the top object only. Those of a level or a high score are checked against their own
// lists when the reader gets to them.
const QStringList AdventureKeys = {"format", "version", "title", "titleTail", "titleLength", "author", "authorTail",
                                   "authorLength", "authorMail", "authorMailTail", "authorMailLength", "numberOfLevels",
                                   "padding", "levels", "highScores", "reserved"};
const QStringList ScoreKeys = {"name", "nameTail", "nameLength", "score"};
const QStringList LevelDocumentKeys = {"format", "version", "level"};
// The three format names tell a whole adventure, one level and a list of levels apart. rootOfForm
// compares them exactly, so changing one makes existing documents unreadable.
const QString AdventureFormat = QStringLiteral("ovik-adventure");
const QString LevelFormat = QStringLiteral("ovik-level");
const QString LevelsFormat = QStringLiteral("ovik-levels");
const QStringList LevelsDocumentKeys = {"format", "version", "levels"};
const QStringList LevelTypes = {"normal", "bonus"};
// Written to each form and required on reading as both the lowest and the highest version, so a
// document with any other number is refused.
constexpr int FormatVersion = 1;

// Two lower-case digits a byte, in memory order. Reader::hexBytes is the inverse and expects
// exactly 2 * size digits.
QString hex(const void *bytes, int size) { return QString::fromLatin1(QByteArray(static_cast<const char *>(bytes), size).toHex()); }

// With size 0 the answer is true, which is how putShortString writes no tail for a text that fills
// its array.
bool allZero(const void *bytes, int size)
{
    const auto *b = static_cast<const quint8 *>(bytes);
    return std::all_of(b, b + size, [](quint8 v) { return v == 0; });
}

// A byte with names for its usual values; other values stay numbers.
QJsonValue namedByte(quint8 value, const QStringList &names)
{
    // With Amounts, 2 becomes "Medium" and 7 stays the number 7, so a value without a name
    // survives a round trip. byteOrName takes both forms back.
    return value < names.size() ? QJsonValue(names[value]) : QJsonValue(int(value));
}

// Stores a length-prefixed string so that its bytes can be rebuilt exactly: the text under key,
// leftover bytes behind it under key + "Tail", and a length byte beyond the capacity under key +
// "Length". The last two appear only when they carry something, and Reader::shortString takes
// their absence as zeros and the text's own length.
template <int N>
void putShortString(QJsonObject &object, const QString &key, const TShortString<N> &text)
{
    object[key] = decodeText(shortStringBytes(text));
    // The length byte can exceed the N characters there is room for, so it is capped before it
    // serves as an offset. With N = 10, a length of 4 leaves a tail of 6 bytes; a length of 200
    // gives used = 10 and an empty tail.
    const int used = qMin<int>(text.Length, N);
    if (!allZero(text.Chars + used, N - used))
        object[key + QStringLiteral("Tail")] = hex(text.Chars + used, N - used);
    // The text alone would be read back with length N, so the larger number is kept beside it.
    if (text.Length > N)
        object[key + QStringLiteral("Length")] = int(text.Length);
}

// Lists the 1-based positions of flags that are exactly 1 and puts other non-zero bytes in odd
// under their position. The bytes 1, 0, 5 give the list [1] and odd {"3": 5}. Zeros are left out
// of both, since Reader::flags clears the array before filling it.
QJsonArray flagList(const quint8 *flags, int count, QJsonObject &odd)
{
    QJsonArray list;
    for (int i = 0; i < count; ++i) {
        if (flags[i] == 1)
            list.append(i + 1);
        else if (flags[i] != 0)
            odd[QString::number(i + 1)] = int(flags[i]);
    }
    return list;
}

// Column first, then row, the order Reader::pos reads them in.
QJsonArray gridPos(const TGridPos &pos) { return {int(pos.Col), int(pos.Row)}; }

// Turns one level into the object Reader::level reads. Fields with usual values are always
// written; the byte maps, reserved and padding are added only when they differ from the value the
// reader assumes for a missing key. The number comes from the caller, as the record itself is not
// asked for it.
QJsonObject levelToJson(const TLevel &level, int number)
{
    QJsonObject o;
    o["number"] = number;
    putShortString(o, "title", level.Title);
    o["type"] = namedByte(level.LevelType, LevelTypes);
    o["speciality"] = namedByte(level.Speciality, Amounts);
    o["letterAppearance"] = namedByte(level.LetterAppearance, Amounts);
    o["startSpeed"] = int(level.StartSpeed);
    o["endSpeed"] = int(level.EndSpeed);
    o["nextElements"] = int(level.NextElements);
    o["incSpeedLines"] = level.IncSpeedLines;
    o["linesToFinish"] = level.LinesToFinish;
    o["timeToFinish"] = level.TimeToFinish;
    o["p1Source"] = gridPos(level.P1Source);
    o["secondMarker"] = gridPos(level.SecondMarker);
    QJsonObject oddElements, oddLetters;
    o["elements"] = flagList(level.Elements, ElementCount, oddElements);
    if (!oddElements.isEmpty())
        o["elementBytes"] = oddElements;
    o["letters"] = flagList(level.Letters, LetterFlagCount, oddLetters);
    if (!oddLetters.isEmpty())
        o["letterBytes"] = oddLetters;
    // Each grid cell is split over two parallel lists with one string per row: a mark for the code
    // and two hex digits for the variant. Column c, counted from 0, is character c in grid and
    // characters 2c and 2c + 1 in variants.
    QJsonArray grid, variants;
    for (int row = 1; row <= GridRows; ++row) {
        QString marks(GridColumns, Qt::Uninitialized);
        QByteArray values(GridColumns, Qt::Uninitialized);
        for (int col = 1; col <= GridColumns; ++col) {
            // cellAt counts columns and rows from 1, the string from 0.
            marks[col - 1] = cellCodeChar(cellAt(level, col, row).Code);
            values[col - 1] = char(cellAt(level, col, row).Variant);
        }
        grid.append(marks);
        variants.append(QString::fromLatin1(values.toHex()));
    }
    o["grid"] = grid;
    o["variants"] = variants;
    o["levelHighScore"] = level.LevelHighScore;
    if (level.Reserved != 0)
        o["reserved"] = int(level.Reserved);
    if (!allZero(level.Padding, 2))
        o["padding"] = hex(level.Padding, 2);
    return o;
}

// The top object has the empty path, so its keys are named alone ("title") and not with a leading
// dot (".title").
QString join(const QString &path, const QString &key) { return path.isEmpty() ? key : path + QLatin1Char('.') + key; }

// Reading, with the path of the field in every error.
class Reader {
public:
    // Empty until the first failure. Use a new Reader for each document, because fail does not
    // replace a text already here.
    QString error;

    // Returns false always, so that a check can end with "return fail(...)" and the chains of ||
    // and && in the callers stop there. The first problem is the one reported.
    bool fail(const QString &path, const QString &what)
    {
        if (error.isEmpty())
            //: %1 is where in the JSON the problem is ("levels[3].title"), %2 the problem
            error = AdventureJson::tr("%1: %2").arg(path, what);
        return false;
    }

    // The document's top object, when it holds the wanted form; the other
    // form is named as what it is.
    bool rootOfForm(const QJsonDocument &document, const QString &wanted, const QString &other, const QString &otherIs,
                    QJsonObject &root)
    {
        if (!document.isObject())
            return fail("document", AdventureJson::tr("expected an object"));
        root = document.object();
        const QString format = root.value("format").toString();
        // The other form is tested before the general mismatch, so that a person who opened the
        // wrong kind of file is told what it is rather than only which format was expected.
        if (format == other)
            return fail("format", otherIs);
        if (format != wanted)
            return fail("format", AdventureJson::tr("expected \"%1\"").arg(wanted));
        return true;
    }

    // A key the form does not know is refused: a mistyped key would
    // otherwise leave its field at 0 without a word.
    bool onlyKnownKeys(const QJsonObject &o, const QString &path, const QStringList &known)
    {
        for (auto it = o.begin(); it != o.end(); ++it)
            if (!known.contains(it.key()))
                return fail(join(path, it.key()), AdventureJson::tr("unknown key"));
        return true;
    }

    // Reads a whole number from low to high. A missing key yields fallback only if optional is
    // set; otherwise the undefined value goes on to integerValue, which refuses it as not a
    // number. A key that is present is checked in full even when optional.
    bool integer(const QJsonObject &o, const QString &path, const QString &key, qint64 low, qint64 high, qint64 &out,
                 bool optional = false, qint64 fallback = 0)
    {
        const QJsonValue v = o.value(key);
        if (v.isUndefined() && optional) {
            out = fallback;
            return true;
        }
        return integerValue(v, join(path, key), low, high, out);
    }

    // The range check that the numeric readers share. Callers narrow the result to quint8 or
    // qint32 afterwards, so low and high must fit the field they fill.
    bool integerValue(const QJsonValue &v, const QString &path, qint64 low, qint64 high, qint64 &out)
    {
        if (!v.isDouble())
            return fail(path, AdventureJson::tr("expected a whole number"));
        const double d = v.toDouble();
        // Converting to an integer and back drops a fraction: 2.5 becomes 2, differs and is
        // refused, while 2.0 passes as 2.
        if (d != double(qint64(d)) || d < double(low) || d > double(high))
            return fail(path, AdventureJson::tr("expected a whole number from %1 to %2").arg(low).arg(high));
        out = qint64(d);
        return true;
    }

    // The inverse of namedByte: with Amounts, "Medium" and 2 both give 2. Names are matched
    // exactly, including case, and a number may be any byte, with or without a name.
    bool byteOrName(const QJsonObject &o, const QString &path, const QString &key, const QStringList &names, quint8 &out)
    {
        const QJsonValue v = o.value(key);
        if (v.isString()) {
            const int index = names.indexOf(v.toString());
            if (index < 0)
                return fail(join(path, key), AdventureJson::tr("expected one of %1 or a number").arg(names.join(", ")));
            out = quint8(index);
            return true;
        }
        qint64 n = 0;
        if (!integerValue(v, join(path, key), 0, 255, n))
            return false;
        out = quint8(n);
        return true;
    }

    // When optional is set a missing key gives 0, which matches levelToJson leaving out a reserved
    // byte of 0.
    bool byte(const QJsonObject &o, const QString &path, const QString &key, quint8 &out, bool optional = false)
    {
        qint64 n = 0;
        if (!integer(o, path, key, 0, 255, n, optional))
            return false;
        out = quint8(n);
        return true;
    }

    bool int32(const QJsonObject &o, const QString &path, const QString &key, qint32 &out)
    {
        qint64 n = 0;
        // The limits are those of qint32, so 2147483648 is an error and does not wrap to a
        // negative number.
        if (!integer(o, path, key, -2147483648LL, 2147483647LL, n))
            return false;
        out = qint32(n);
        return true;
    }

    // Fills exactly size bytes of out or fails without touching them. A missing key means zeros,
    // because the writer leaves all-zero bytes out. For size 0 the only text accepted is an empty
    // one.
    bool hexBytes(const QJsonObject &o, const QString &path, const QString &key, void *out, int size)
    {
        const QJsonValue v = o.value(key);
        if (v.isUndefined()) {
            std::memset(out, 0, size_t(size));
            return true;
        }
        const QString text = v.toString();
        // The digits must be checked before fromHex, which skips characters that are not
        // hexadecimal: it would return fewer than size bytes, and the memcpy below would read past
        // them.
        if (!v.isString() || text.size() != 2 * size || !isHex(text))
            return fail(join(path, key), AdventureJson::tr("expected %1 hexadecimal digits").arg(2 * size));
        const QByteArray bytes = QByteArray::fromHex(text.toLatin1());
        std::memcpy(out, bytes.constData(), size_t(size));
        return true;
    }

    // Rebuilds what putShortString wrote, setting all N characters and the length byte, so nothing
    // of the former content of out remains after success. The text must fit the code page and the
    // capacity before a byte is copied.
    template <int N>
    bool shortString(const QJsonObject &o, const QString &path, const QString &key, TShortString<N> &out)
    {
        const QJsonValue v = o.value(key);
        if (!v.isString())
            return fail(join(path, key), AdventureJson::tr("expected text"));
        const QString text = v.toString();
        if (!canEncodeText(text))
            return fail(join(path, key), AdventureJson::tr("has a character the code page cannot hold"));
        if (text.size() > N)
            return fail(join(path, key), AdventureJson::tr("longer than %1 characters").arg(N));
        const QByteArray bytes = encodeText(text);
        std::memcpy(out.Chars, bytes.constData(), size_t(bytes.size()));
        out.Length = quint8(bytes.size());
        // The tail starts right behind the text and takes the rest of the array. With N = 10 and a
        // text of 4 characters it must be 12 hex digits, or be missing, which clears those 6
        // bytes.
        if (!hexBytes(o, path, key + QStringLiteral("Tail"), out.Chars + bytes.size(), N - int(bytes.size())))
            return false;
        if (o.contains(key + QStringLiteral("Length"))) {
            qint64 length = 0;
            // A stored length is for values above the capacity only: with N = 30, from 31 to 255.
            // Smaller lengths follow from the text, so a second, possibly different number for
            // them is refused.
            if (!integer(o, path, key + QStringLiteral("Length"), N + 1, 255, length))
                return false;
            // The writer gives a length only when the text fills all N characters. A shorter text
            // with an oversized length would turn its tail into part of the text.
            if (bytes.size() != N)
                return fail(join(path, key + QStringLiteral("Length")), AdventureJson::tr("only for a full text"));
            out.Length = quint8(length);
        }
        return true;
    }

    // The inverse of flagList. All flags are cleared, the listed positions become 1, then the
    // optional byte map sets its own values over them.
    bool flags(const QJsonObject &o, const QString &path, const QString &key, quint8 *out, int count)
    {
        std::memset(out, 0, size_t(count));
        const QJsonValue v = o.value(key);
        if (!v.isArray())
            return fail(join(path, key), AdventureJson::tr("expected a list of numbers"));
        const QJsonArray list = v.toArray();
        for (int i = 0; i < list.size(); ++i) {
            qint64 n = 0;
            // The range 1 to count keeps out[n - 1] inside the array. A position listed twice sets
            // the same flag again and is no error.
            if (!integerValue(list[i], QStringLiteral("%1[%2]").arg(join(path, key)).arg(i), 1, count, n))
                return false;
            out[n - 1] = 1;
        }
        // Dropping the plural s gives the name of the map: "elements" goes with "elementBytes",
        // "letters" with "letterBytes". A new flag field needs a key that follows this pattern.
        const QJsonValue odd = o.value(key.chopped(1) + QStringLiteral("Bytes"));
        if (odd.isUndefined())
            return true;
        const QString oddPath = join(path, key.chopped(1) + QStringLiteral("Bytes"));
        if (!odd.isObject())
            return fail(oddPath, AdventureJson::tr("expected an object"));
        const QJsonObject map = odd.toObject();
        for (auto it = map.begin(); it != map.end(); ++it) {
            bool ok = false;
            const int index = it.key().toInt(&ok);
            if (!ok || index < 1 || index > count)
                return fail(oddPath, AdventureJson::tr("'%1' is not a number from 1 to %2").arg(it.key()).arg(count));
            qint64 n = 0;
            if (!integerValue(it.value(), join(oddPath, it.key()), 0, 255, n))
                return false;
            // Comes after the list, so the map wins where both name a position: "elements": [3]
            // with "elementBytes": {"3": 7} leaves the byte 7.
            out[index - 1] = quint8(n);
        }
        return true;
    }

    // Takes each coordinate as any byte from 0 to 255, on the grid or not. Only editorRangeProblem
    // asks whether it is a cell.
    bool pos(const QJsonObject &o, const QString &path, const QString &key, TGridPos &out)
    {
        const QJsonValue v = o.value(key);
        const QJsonArray a = v.toArray();
        if (!v.isArray() || a.size() != 2)
            return fail(join(path, key), AdventureJson::tr("expected [column, row]"));
        qint64 col = 0, row = 0;
        if (!integerValue(a[0], join(path, key) + "[0]", 0, 255, col)
            || !integerValue(a[1], join(path, key) + "[1]", 0, 255, row))
            return false;
        out = {quint8(col), quint8(row)};
        return true;
    }

    // Checks the number of rows and the length of each, then appends them to out, which the caller
    // passes in empty. The exact width is what lets level() index the strings by column without
    // further checks.
    bool rows(const QJsonObject &o, const QString &path, const QString &key, QStringList &out, int width)
    {
        const QJsonValue v = o.value(key);
        const QJsonArray a = v.toArray();
        if (!v.isArray() || a.size() != GridRows)
            return fail(join(path, key), AdventureJson::tr("expected %1 rows").arg(GridRows));
        for (int r = 0; r < GridRows; ++r) {
            if (!a[r].isString() || a[r].toString().size() != width)
                return fail(QStringLiteral("%1[%2]").arg(join(path, key)).arg(r),
                            AdventureJson::tr("expected %1 characters").arg(width));
            out << a[r].toString();
        }
        return true;
    }

    // A level object; its "number", when present, must be expected (0: any).
    bool level(const QJsonValue &value, const QString &path, TLevel &level, int expectedNumber)
    {
        if (!value.isObject())
            return fail(path, AdventureJson::tr("expected an object"));
        const QJsonObject o = value.toObject();
        if (!onlyKnownKeys(o, path, LevelKeys))
            return false;
        // Inside a whole adventure the number is required and must match the place in the list, so
        // levels moved by hand without renumbering are noticed.
        if (expectedNumber > 0) {
            qint64 number = 0;
            if (!integer(o, path, "number", 1, LevelCount, number))
                return false;
            if (number != expectedNumber)
                //: %1 is the number found, %2 the level number expected there
                return fail(join(path, "number"),
                            AdventureJson::tr("is %1 at the place of level %2").arg(number).arg(expectedNumber));
        } else if (o.contains("number")) {
            qint64 number = 0;
            if (!integer(o, path, "number", 1, LevelCount, number))
                return false;
        }
        QStringList grid, variants;
        // The chain stops at the first field that fails and leaves that field's error in the
        // reader. Fields before it are already stored, so after a failure level holds a mix of new
        // and former values.
        if (!shortString(o, path, "title", level.Title) || !byteOrName(o, path, "type", LevelTypes, level.LevelType)
            || !byteOrName(o, path, "speciality", Amounts, level.Speciality)
            || !byteOrName(o, path, "letterAppearance", Amounts, level.LetterAppearance)
            || !byte(o, path, "startSpeed", level.StartSpeed) || !byte(o, path, "endSpeed", level.EndSpeed)
            || !byte(o, path, "nextElements", level.NextElements)
            || !int32(o, path, "incSpeedLines", level.IncSpeedLines)
            || !int32(o, path, "linesToFinish", level.LinesToFinish)
            || !int32(o, path, "timeToFinish", level.TimeToFinish) || !pos(o, path, "p1Source", level.P1Source)
            || !pos(o, path, "secondMarker", level.SecondMarker)
            || !flags(o, path, "elements", level.Elements, ElementCount)
            || !flags(o, path, "letters", level.Letters, LetterFlagCount)
            || !rows(o, path, "grid", grid, GridColumns) || !rows(o, path, "variants", variants, 2 * GridColumns)
            || !int32(o, path, "levelHighScore", level.LevelHighScore)
            || !byte(o, path, "reserved", level.Reserved, true) || !hexBytes(o, path, "padding", level.Padding, 2))
            return false;
        for (int r = 0; r < GridRows; ++r) {
            // Checked before fromHex for the same reason as in hexBytes: only 2 * GridColumns real
            // digits yield the GridColumns bytes that values[c] needs.
            if (!isHex(variants[r]))
                return fail(QStringLiteral("%1.variants[%2]").arg(path).arg(r),
                            AdventureJson::tr("expected hexadecimal digits"));
            const QByteArray values = QByteArray::fromHex(variants[r].toLatin1());
            for (int c = 0; c < GridColumns; ++c) {
                const std::optional<quint8> code = cellCodeFromChar(grid[r][c]);
                if (!code)
                    return fail(QStringLiteral("%1.grid[%2]").arg(path).arg(r),
                                AdventureJson::tr("'%1' is not a cell mark").arg(grid[r][c]));
                // The record is indexed by column first and from 0, while the JSON strings go row
                // by row.
                level.Grid[c][r] = {*code, quint8(values[c])};
            }
        }
        return true;
    }

    // True for an empty text too; callers check the length themselves.
    static bool isHex(const QString &text)
    {
        return std::all_of(text.begin(), text.end(), [](QChar ch) {
            return (ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'f') || (ch >= 'A' && ch <= 'F');
        });
    }
};

} // namespace

// Writes the whole record: all LevelCount levels, also those beyond numberOfLevels, and all high
// scores, so adventureFromJson can rebuild it byte for byte where a field has an unusual value.
QJsonDocument adventureToJson(const TAdventure &adventure)
{
    QJsonObject root;
    root["format"] = AdventureFormat;
    root["version"] = FormatVersion;
    putShortString(root, "title", adventure.Title);
    putShortString(root, "author", adventure.Author);
    putShortString(root, "authorMail", adventure.AuthorMail);
    // The record holds the index of the last level, counted from 0, and the JSON the count: 99 is
    // written as 100. The sum is an int, so 255 gives 256 and does not wrap to 0.
    root["numberOfLevels"] = adventure.LastLevelIndex + 1;
    if (!allZero(adventure.Padding, 2))
        root["padding"] = hex(adventure.Padding, 2);
    QJsonArray levels;
    for (int n = 1; n <= LevelCount; ++n)
        levels.append(levelToJson(levelAt(adventure, n), n));
    root["levels"] = levels;
    QJsonArray scores;
    for (const THighScore &entry : adventure.HighScores) {
        QJsonObject o;
        putShortString(o, "name", entry.Name);
        o["score"] = entry.Score;
        scores.append(o);
    }
    root["highScores"] = scores;
    if (!allZero(adventure.Reserved, sizeof(adventure.Reserved)))
        root["reserved"] = hex(adventure.Reserved, sizeof(adventure.Reserved));
    return QJsonDocument(root);
}

// Fills adventure directly while reading, so after false it may be partly overwritten; a caller
// that needs the former content should read into a copy. Duplicate keys are already lost in a
// QJsonDocument, so text should come through adventureFromJsonText, which checks for them.
bool adventureFromJson(const QJsonDocument &document, TAdventure &adventure, QString *error)
{
    Reader reader;
    // Hands the reader's error to the caller on failure. On success *error is left as it was, and
    // error may be null.
    auto done = [&](bool ok) {
        if (!ok && error)
            *error = reader.error;
        return ok;
    };
    QJsonObject root;
    if (!reader.rootOfForm(document, AdventureFormat, LevelFormat,
                           AdventureJson::tr("this is one level, not a whole adventure"), root)
        || !reader.onlyKnownKeys(root, "", AdventureKeys))
        return done(false);
    qint64 version = 0, count = 0;
    if (!reader.integer(root, "", "version", FormatVersion, FormatVersion, version))
        return done(false);
    if (!reader.shortString(root, "", "title", adventure.Title) || !reader.shortString(root, "", "author", adventure.Author)
        || !reader.shortString(root, "", "authorMail", adventure.AuthorMail)
        || !reader.integer(root, "", "numberOfLevels", 1, 256, count)
        || !reader.hexBytes(root, "", "padding", adventure.Padding, 2)
        || !reader.hexBytes(root, "", "reserved", adventure.Reserved, sizeof(adventure.Reserved)))
        return done(false);
    // The range 1 to 256 checked above makes count - 1 fit a byte, from 0 to 255.
    adventure.LastLevelIndex = quint8(count - 1);
    const QJsonArray levels = root.value("levels").toArray();
    if (!root.value("levels").isArray() || levels.size() != LevelCount)
        return done(reader.fail("levels", AdventureJson::tr("expected %1 levels").arg(LevelCount)));
    // The list counts from 0 and the levels from 1: levels[0] must carry the number 1. The size
    // check before this loop keeps the index valid.
    for (int i = 0; i < LevelCount; ++i)
        if (!reader.level(levels[i], QStringLiteral("levels[%1]").arg(i), adventure.Levels[i], i + 1))
            return done(false);
    const QJsonArray scores = root.value("highScores").toArray();
    if (!root.value("highScores").isArray() || scores.size() != HighScoreCount)
        return done(reader.fail("highScores", AdventureJson::tr("expected %1 entries").arg(HighScoreCount)));
    for (int k = 0; k < HighScoreCount; ++k) {
        const QString path = QStringLiteral("highScores[%1]").arg(k);
        if (!scores[k].isObject())
            return done(reader.fail(path, AdventureJson::tr("expected an object")));
        const QJsonObject entry = scores[k].toObject();
        if (!reader.onlyKnownKeys(entry, path, ScoreKeys))
            return done(false);
        if (!reader.shortString(entry, path, "name", adventure.HighScores[k].Name)
            || !reader.int32(entry, path, "score", adventure.HighScores[k].Score))
            return done(false);
    }
    return done(true);
}

namespace {

// The path of a duplicated key in JSON text that QJsonDocument accepted, which
// keeps only the last of equal keys without a word. One pass, and a path is
// spelled out only for the key it reports, so the time follows the text's
// length however deeply it nests.
std::optional<QString> duplicateKey(const QByteArray &text)
{
    // Most objects hold a few keys: looked through in a list until there
    // are more, then in a set, so that neither many small objects nor one
    // large one costs much.
    struct Frame {
        // True for an object, false for a list. It decides whether a string can be a key and
        // whether a path step is a name or an index.
        bool object;
        // The key whose value is being read, which is the step pathTo takes through this object.
        QString lastKey;
        // Commas seen so far in a list, which is the 0-based index of the current entry.
        int index = 0;
        // True after the opening brace and after each comma, false once the key is read, so that a
        // string value is not taken for a key.
        bool expectKey = true;
        QVarLengthArray<QString, 8> few;
        QSet<QString> many;

        bool holds(const QString &key) const
        {
            // An empty set means the keys are still in the list; add never leaves the set empty
            // once it has moved them there.
            return many.isEmpty() ? std::find(few.cbegin(), few.cend(), key) != few.cend() : many.contains(key);
        }
        void add(const QString &key)
        {
            if (!many.isEmpty()) {
                many.insert(key);
            } else if (few.size() < 8) {
                few.append(key);
            } else {
                // The ninth key moves the eight from the list into the set. The list keeps its
                // copies but is not looked at again.
                many = QSet<QString>(few.cbegin(), few.cend());
                many.insert(key);
            }
        }
    };
    // One frame for each container open at the current position, the innermost last.
    std::vector<Frame> stack;
    const auto pathTo = [&](const QString &key) {
        QString path;
        // The innermost frame is left out, since the key itself is the last step. With the top
        // object at "levels", the list at index 3 and the key "title", the result is
        // "levels[3].title".
        for (size_t i = 0; i + 1 < stack.size(); ++i)
            path = stack[i].object ? join(path, stack[i].lastKey) : QStringLiteral("%1[%2]").arg(path).arg(stack[i].index);
        return join(path, key);
    };
    const char *bytes = text.constData();
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char c = bytes[i];
        if (c == '"') {
            const qsizetype start = i + 1;
            bool escaped = false;
            // Runs to the closing quote, so that braces and commas inside a string are not taken
            // for structure. A backslash skips the next character, so \" does not end the string.
            for (++i; i < size && bytes[i] != '"'; ++i)
                if (bytes[i] == '\\') {
                    escaped = true;
                    ++i;
                }
            if (stack.empty() || !stack.back().object || !stack.back().expectKey)
                continue;
            const QString key =
                escaped ? QJsonDocument::fromJson("[\"" + text.mid(start, i - start) + "\"]").array().at(0).toString()
                        : QString::fromUtf8(bytes + start, i - start);
            Frame &top = stack.back();
            if (top.holds(key))
                return pathTo(key);
            top.add(key);
            top.lastKey = key;
            top.expectKey = false;
            continue;
        }
        switch (c) {
        case '{':
        case '[':
            stack.push_back(Frame{c == '{', QString(), 0, true, {}, {}});
            break;
        case '}':
        case ']':
            if (!stack.empty())
                stack.pop_back();
            break;
        case ',':
            // In an object the next string is a key again; in a list the next entry begins.
            if (!stack.empty()) {
                if (stack.back().object)
                    stack.back().expectKey = true;
                else
                    ++stack.back().index;
            }
            break;
        default:
            break;
        }
    }
    return std::nullopt;
}

// Bounds that every document of ours keeps by far (an adventure nests four
// deep, its largest list holds 100 levels, the whole has 743 lists and
// objects and about 8,500 values),
// checked in one pass before the parser builds anything, so that a hostile
// text is refused in time proportional to its length.
constexpr int DepthLimit = 16;
// Holds for a single list or object. structureProblem counts commas, so 4095 of them, which is
// 4096 entries, still pass.
constexpr int MembersLimit = 4096;
constexpr int ContainersLimit = 10000;
// Counted over the whole text by its commas, which leaves out one entry per container; containers
// have their own limit above.
constexpr int ValuesLimit = 100000;

// Returns the first limit the text breaks, or an empty string when it keeps them all. It runs
// before the syntax check, so it must cope with text that is not JSON: stray closing brackets and
// unclosed strings are passed over and left for the parser to report.
QString structureProblem(const QByteArray &text)
{
    std::vector<int> members; // per open container: values or keys so far
    qint64 values = 0;
    qint64 containers = 0;
    const char *bytes = text.constData();
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        switch (bytes[i]) {
        case '"':
            // Skips the string as duplicateKey does, so its brackets and commas do not count.
            for (++i; i < size && bytes[i] != '"'; ++i)
                if (bytes[i] == '\\')
                    ++i;
            break;
        case '{':
        case '[':
            // Tested before the container is added: 16 may be open at once, and the seventeenth is
            // refused.
            if (int(members.size()) >= DepthLimit)
                return AdventureJson::tr("nested more than %1 deep; an adventure's form nests 4 deep").arg(DepthLimit);
            if (++containers > ContainersLimit)
                return AdventureJson::tr("more than %1 lists and objects; an adventure's form has 743")
                    .arg(ContainersLimit);
            members.push_back(0);
            break;
        case '}':
        case ']':
            if (!members.empty())
                members.pop_back();
            break;
        case ',':
            if (!members.empty() && ++members.back() >= MembersLimit)
                return AdventureJson::tr("a list or object of more than %1 entries; an adventure's largest holds 100")
                    .arg(MembersLimit);
            if (++values > ValuesLimit)
                return AdventureJson::tr("more than %1 values; an adventure's form holds about 8,500").arg(ValuesLimit);
            break;
        default:
            break;
        }
    }
    return QString();
}

// The steps go from cheap to costly: the size, the structure limits, the parser, then the search
// for duplicate keys. That search comes last because it relies on the text being valid JSON. error
// may be null, and document may have been replaced even when the result is false.
bool parseStrictly(const QByteArray &text, QJsonDocument &document, QString *error)
{
    if (text.size() > JsonInputLimit) {
        if (error)
            *error = AdventureJson::tr("larger than %1 bytes; an adventure's JSON form is about half a megabyte")
                         .arg(JsonInputLimit);
        return false;
    }
    const QString tooLarge = structureProblem(text);
    if (!tooLarge.isEmpty()) {
        if (error)
            *error = tooLarge;
        return false;
    }
    QJsonParseError syntax{};
    document = QJsonDocument::fromJson(text, &syntax);
    if (syntax.error != QJsonParseError::NoError) {
        if (error)
            //: %1 is a byte offset, %2 what the JSON reader found wrong
            *error = AdventureJson::tr("not JSON at offset %1: %2").arg(syntax.offset).arg(syntax.errorString());
        return false;
    }
    if (const std::optional<QString> key = duplicateKey(text)) {
        if (error)
            //: %1 is a JSON key
            *error = AdventureJson::tr("%1: the key appears more than once").arg(*key);
        return false;
    }
    return true;
}

} // namespace

bool parseJsonStrictly(const QByteArray &text, QJsonDocument &document, QString *error)
{
    return parseStrictly(text, document, error);
}

namespace {

// Returns the first value outside the ranges accepted for LevelValues::Editor, or an empty string.
// Reader::level takes any byte in these fields, so this stricter check runs only after a level has
// been read. The text starts with the JSON key, and the caller puts the path before it: "level:
// startSpeed: 20 is not from 0 to 16".
QString editorRangeProblem(const TLevel &level)
{
    const auto range = [](const char *key, int value, int last) {
        //: %1 is a JSON key, %2 its value, %3 the largest allowed
        return value > last
                   ? AdventureJson::tr("%1: %2 is not from 0 to %3").arg(QLatin1String(key)).arg(value).arg(last)
                            : QString();
    };
    // Column 0 is accepted only together with row 0. So [0, 0] passes, [0, 5] does not, and any
    // other column is left to isGridCell.
    const auto inGrid = [](const TGridPos &pos) { return pos.Col == 0 ? pos.Row == 0 : isGridCell(pos.Col, pos.Row); };
    for (const QString &problem :
         {range("type", level.LevelType, 1), range("speciality", level.Speciality, 3),
          range("letterAppearance", level.LetterAppearance, 3), range("startSpeed", level.StartSpeed, 16),
          range("endSpeed", level.EndSpeed, 16), range("nextElements", level.NextElements, 5)})
        if (!problem.isEmpty())
            return problem;
    // The length byte is tested, not the text, since a length above the capacity can be kept
    // through titleLength.
    if (level.Title.Length > 30)
        //: the JSON key before the colon stays as it is
        return AdventureJson::tr("titleLength: a title holds at most 30 characters");
    if (!inGrid(level.P1Source))
        //: the JSON key before the colon stays as it is
        return AdventureJson::tr("p1Source: not a cell of the grid");
    if (!inGrid(level.SecondMarker))
        //: the JSON key before the colon stays as it is
        return AdventureJson::tr("secondMarker: not a cell of the grid");
    // Bytes above 1 can only come from elementBytes, as the list of positions sets nothing but 1;
    // hence the key named in the error.
    if (std::any_of(std::begin(level.Elements), std::end(level.Elements), [](quint8 f) { return f > 1; }))
        //: the JSON key before the colon stays as it is
        return AdventureJson::tr("elementBytes: a flag is 0 or 1");
    if (std::any_of(std::begin(level.Letters), std::end(level.Letters), [](quint8 f) { return f > 1; }))
        //: the JSON key before the colon stays as it is
        return AdventureJson::tr("letterBytes: a flag is 0 or 1");
    return QString();
}

} // namespace

bool adventureFromJsonText(const QByteArray &text, TAdventure &adventure, QString *error)
{
    QJsonDocument document;
    // The document is converted only when the strict parse succeeded, so error comes from the step
    // that failed.
    return parseStrictly(text, document, error) && adventureFromJson(document, adventure, error);
}

// The number is written for the reader of the file. levelFromJsonText checks that it is in range
// but does not hand it back.
QJsonDocument levelToJsonDocument(const TLevel &level, int number)
{
    QJsonObject root;
    root["format"] = LevelFormat;
    root["version"] = FormatVersion;
    root["level"] = levelToJson(level, number);
    return QJsonDocument(root);
}

// Reads into level directly, before the editor's ranges are checked, so level may have changed
// even when the result is false.
bool levelFromJsonText(const QByteArray &text, TLevel &level, LevelValues values, QString *error)
{
    QJsonDocument document;
    if (!parseStrictly(text, document, error))
        return false;
    Reader reader;
    auto done = [&](bool ok) {
        if (!ok && error)
            *error = reader.error;
        return ok;
    };
    QJsonObject root;
    qint64 version = 0;
    // The 0 passed to reader.level lets the level carry any valid number or none, as a single
    // level has no place in a list to match.
    if (!reader.rootOfForm(document, LevelFormat, AdventureFormat,
                           AdventureJson::tr("this is a whole adventure, not one level"), root)
        || !reader.onlyKnownKeys(root, "", LevelDocumentKeys) || !reader.integer(root, "", "version", FormatVersion, FormatVersion, version)
        || !reader.level(root.value("level"), "level", level, 0))
        return done(false);
    if (values == LevelValues::Editor) {
        const QString problem = editorRangeProblem(level);
        if (!problem.isEmpty())
            return done(reader.fail("level", problem));
    }
    return done(true);
}

QJsonDocument levelsToJsonDocument(const QList<TLevel> &levels, const QList<int> &numbers)
{
    QJsonArray list;
    // A level without an entry in numbers gets its position, counted from 1: three levels with
    // numbers [7] are written as 7, 2 and 3.
    for (int i = 0; i < levels.size(); ++i)
        list.append(levelToJson(levels[i], numbers.value(i, i + 1)));
    QJsonObject root;
    root["format"] = LevelsFormat;
    root["version"] = FormatVersion;
    root["levels"] = list;
    return QJsonDocument(root);
}

// Tells only that the text passes the strict parse and names the list form; the levels inside may
// still be refused. It parses the whole text, and levelsFromJsonText parses it again.
bool isLevelsJsonText(const QByteArray &text)
{
    QJsonDocument document;
    return parseStrictly(text, document, nullptr) && document.isObject()
           && document.object().value("format").toString() == LevelsFormat;
}

bool levelsFromJsonText(const QByteArray &text, QList<TLevel> &levels, LevelValues values, QString *error)
{
    QJsonDocument document;
    if (!parseStrictly(text, document, error))
        return false;
    Reader reader;
    auto done = [&](bool ok) {
        if (!ok && error)
            *error = reader.error;
        return ok;
    };
    QJsonObject root;
    qint64 version = 0;
    if (!reader.rootOfForm(document, LevelsFormat, AdventureFormat,
                           AdventureJson::tr("this is a whole adventure, not a list of levels"), root)
        || !reader.onlyKnownKeys(root, "", LevelsDocumentKeys)
        || !reader.integer(root, "", "version", FormatVersion, FormatVersion, version))
        return done(false);
    const QJsonArray list = root.value("levels").toArray();
    // Unlike the whole adventure, which needs exactly LevelCount levels, a list may hold fewer,
    // but not none.
    if (!root.value("levels").isArray() || list.isEmpty() || list.size() > LevelCount)
        return done(reader.fail("levels", AdventureJson::tr("expected 1 to %1 levels").arg(LevelCount)));
    // Levels are read into a list of their own and moved to the caller's only after the last one
    // passed, so a failure halfway leaves levels unchanged.
    QList<TLevel> read(list.size());
    for (int i = 0; i < list.size(); ++i) {
        const QString path = QStringLiteral("levels[%1]").arg(i);
        // The numbers need not match the places here, because the levels may come from anywhere in
        // an adventure. The result keeps the order of the list.
        if (!reader.level(list[i], path, read[i], 0))
            return done(false);
        if (values == LevelValues::Editor) {
            const QString problem = editorRangeProblem(read[i]);
            if (!problem.isEmpty())
                return done(reader.fail(path, problem));
        }
    }
    levels = std::move(read);
    return done(true);
}
