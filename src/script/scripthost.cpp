// SPDX-License-Identifier: MIT
#include "scripthost.h"

#include "cellcodes.h"
#include "cellitems.h"
#include "codepage.h"
#include "levelsettingsbatch.h"
#include "strokes.h"
#include "variantsource.h"

#include <QJSEngine>
#include <cmath>
#include <optional>

namespace {

// Carries out the calls that scripts make through ovik, on the record of the current run. Calls
// that need the record pass through adventureOpen or levelNumbered, which throw when there is
// none, and the caller then returns at once. Values from JavaScript are tested before a field is
// written, so a refused call leaves the record as it was. The record, the level on show, the
// selection and the seed are set by TScriptEngine before each run; registrations and log lines go
// out through its handlers. In the name lists the index is the stored number: "bonus" is 1.
const QStringList LevelTypeNames = {"normal", "bonus"};
// As the JSON form writes them.
const QStringList AmountNames = {"None", "Low", "Medium", "High"};

// Takes numbers only and converts nothing: 2.0 gives 2, while 2.5, NaN, infinity and the text "2"
// give no value.
std::optional<qint64> wholeValue(const QJSValue &value)
{
    if (!value.isNumber())
        return std::nullopt;
    const double number = value.toNumber();
    // The bound keeps the cast to qint64 within range. It lies above INT_MAX, so callers that
    // store an int must test the range again.
    if (!std::isfinite(number) || number != std::floor(number) || std::fabs(number) > 4e9)
        return std::nullopt;
    return qint64(number);
}

// The quotes let a message tell the text "5" from the number 5.
QString shown(const QJSValue &value)
{
    return value.isString() ? QLatin1Char('"') + value.toString() + QLatin1Char('"') : value.toString();
}

// A name of names in any case, or its index given as a number.
std::optional<int> namedOrNumber(const QJSValue &value, const QStringList &names)
{
    if (value.isString()) {
        const int index = int(names.indexOf(value.toString().trimmed(), 0));
        // Case and surrounding blanks do not count: " BONUS" gives 1 in LevelTypeNames.
        for (int i = 0; i < names.size(); ++i)
            if (names[i].compare(value.toString().trimmed(), Qt::CaseInsensitive) == 0)
                return i;
        return index >= 0 ? std::optional<int>(index) : std::nullopt;
    }
    // A number is not held against the length of the list, so 7 passes here even when only two
    // names exist; the limits are left to the caller.
    if (const auto number = wholeValue(value); number && *number >= INT_MIN && *number <= INT_MAX)
        return int(*number);
    return std::nullopt;
}

// Turns flags by position into the numbers scripts use, counted from 1: {1, 0, 1} gives [1, 3].
// Only a byte of exactly 1 counts as set.
template <size_t Count>
QVariantList onList(const quint8 (&flags)[Count])
{
    QVariantList list;
    for (size_t i = 0; i < Count; ++i)
        if (flags[i] == 1)
            list.append(int(i + 1));
    return list;
}

} // namespace

// throwError leaves an exception with the engine, which raises it in the script once the called
// method returns. The C++ code runs on until then, so each refusal has to be followed by a return.
void TScriptHost::refuse(const QString &message) { qjsEngine(this)->throwError(QJSValue::TypeError, message); }
void TScriptHost::refuseRange(const QString &message) { qjsEngine(this)->throwError(QJSValue::RangeError, message); }

// Throws by itself when no record is set, so callers need only return on false.
bool TScriptHost::adventureOpen()
{
    if (m_record)
        return true;
    qjsEngine(this)->throwError(QStringLiteral("no adventure is open"));
    return false;
}

// Null means that an exception has already been thrown. The pointer leads into the run's copy of
// the record and must not be kept past the call.
TLevel *TScriptHost::levelNumbered(int level)
{
    if (!adventureOpen())
        return nullptr;
    if (level < 1 || level > LevelCount) {
        refuseRange(QStringLiteral("there is no level %1: levels are numbered 1 to %2").arg(level).arg(LevelCount));
        return nullptr;
    }
    return &levelAt(*m_record, level);
}

// Uses no record, because the API asks for the names once while it starts and keeps them for all
// runs.
QStringList TScriptHost::itemNames() const
{
    QStringList names;
    for (int item = 0; item < DrawItemCount; ++item)
        names << QLatin1String(drawItemCaption(item));
    return names;
}

// Has an entry for each value a byte can take, so the API can look up any code found in a grid
// without a range test.
QStringList TScriptHost::cellNames() const
{
    QStringList names;
    for (int code = 0; code < 256; ++code)
        names << cellItemName(quint8(code));
    return names;
}

// Text is decoded from the record's byte strings on each read, so a script sees its own earlier
// writes.
QJSValue TScriptHost::header(const QString &name)
{
    if (!adventureOpen())
        return {};
    if (name == QLatin1String("title"))
        return decodeText(shortStringBytes(m_record->Title));
    if (name == QLatin1String("author"))
        return decodeText(shortStringBytes(m_record->Author));
    if (name == QLatin1String("authorMail"))
        return decodeText(shortStringBytes(m_record->AuthorMail));
    // The record stores the index of the last level, counted from 0: 99 means 100 levels. Any name
    // not matched above ends here.
    return int(m_record->LastLevelIndex) + 1; // levelCount
}

// The level count is dealt with first, being the one field that takes a number; the rest share the
// test for text.
void TScriptHost::setHeader(const QString &name, const QJSValue &value)
{
    if (!adventureOpen())
        return;
    if (name == QLatin1String("levelCount")) {
        const auto count = wholeValue(value);
        if (!count || *count < 1 || *count > LevelCount)
            return refuseRange(QStringLiteral("levelCount must be a whole number from 1 to %1, not %2")
                                   .arg(LevelCount)
                                   .arg(shown(value)));
        m_record->LastLevelIndex = lastLevelIndexFor(qint32(*count));
        return;
    }
    // Other types are refused and not converted, so assigning 5 to the title throws and does not
    // store "5".
    if (!value.isString())
        return refuse(QStringLiteral("%1 must be text, not %2").arg(name, shown(value)));
    const QString text = value.toString();
    // Generic because the fields may differ in type and capacity; each call passes the room its
    // own Chars array has. The text is tested against it before it is encoded and stored.
    const auto store = [&](auto &field, int capacity) {
        if (const QString problem = storableTextProblem(text, capacity); !problem.isEmpty())
            return refuseRange(name + QStringLiteral(": ") + problem);
        setShortStringBytes(field, encodeText(text));
    };
    if (name == QLatin1String("title"))
        store(m_record->Title, int(sizeof m_record->Title.Chars));
    else if (name == QLatin1String("author"))
        store(m_record->Author, int(sizeof m_record->Author.Chars));
    else
        store(m_record->AuthorMail, int(sizeof m_record->AuthorMail.Chars));
}

// Names are matched one by one, and an unknown one gives undefined without throwing.
QJSValue TScriptHost::setting(int number, const QString &name)
{
    const TLevel *level = levelNumbered(number);
    if (!level)
        return {};
    QJSEngine *engine = qjsEngine(this);
    // A stored value past the end of the names is given as its number: type 1 reads "bonus", type
    // 7 reads 7.
    const auto named = [](quint8 value, const QStringList &names) {
        return value < names.size() ? QJSValue(names[value]) : QJSValue(int(value));
    };
    if (name == QLatin1String("title"))
        return decodeText(shortStringBytes(level->Title));
    if (name == QLatin1String("type"))
        return named(level->LevelType, LevelTypeNames);
    if (name == QLatin1String("speciality"))
        return named(level->Speciality, AmountNames);
    if (name == QLatin1String("letterAppearance"))
        return named(level->LetterAppearance, AmountNames);
    if (name == QLatin1String("startSpeed"))
        return int(level->StartSpeed);
    if (name == QLatin1String("endSpeed"))
        return int(level->EndSpeed);
    if (name == QLatin1String("nextElements"))
        return int(level->NextElements);
    if (name == QLatin1String("incSpeedLines"))
        return level->IncSpeedLines;
    if (name == QLatin1String("linesToFinish"))
        return level->LinesToFinish;
    if (name == QLatin1String("timeToFinish"))
        return level->TimeToFinish;
    // The script gets a new array each time. Pushing a number onto it leaves the record alone; the
    // array has to be assigned back to the setting.
    if (name == QLatin1String("elements"))
        return engine->toScriptValue(onList(level->Elements));
    if (name == QLatin1String("letters"))
        return engine->toScriptValue(onList(level->Letters));
    return {};
}

// The title is stored directly. Every other setting is read into a TLevelSettingsChange with just
// that field filled and goes through applyLevelSettings, which may still refuse it.
void TScriptHost::setSetting(int number, const QString &name, const QJSValue &value)
{
    TLevel *level = levelNumbered(number);
    if (!level)
        return;
    if (name == QLatin1String("title")) {
        if (!value.isString())
            return refuse(QStringLiteral("title must be text, not %1").arg(shown(value)));
        if (const QString problem = storableTextProblem(value.toString(), int(sizeof level->Title.Chars));
            !problem.isEmpty())
            return refuseRange(QStringLiteral("title: ") + problem);
        setShortStringBytes(level->Title, encodeText(value.toString()));
        return;
    }
    TLevelSettingsChange change;
    // Reads one number into field. With names given it takes a name as well; without them, text is
    // refused.
    const auto whole = [&](auto &field, const QStringList &names = {}) {
        // The inner lambda is called on the spot so that both arms of the choice have the type
        // std::optional<int>.
        const auto read = names.isEmpty() ? [&]() -> std::optional<int> {
            const auto number = wholeValue(value);
            // wholeValue lets through numbers an int cannot hold, such as 3000000000; they stop
            // here.
            if (!number || *number < INT_MIN || *number > INT_MAX)
                return std::nullopt;
            return int(*number);
        }()
                                          : namedOrNumber(value, names);
        if (!read) {
            refuseRange(QStringLiteral("%1 takes %2, not %3")
                            .arg(name,
                                 names.isEmpty() ? QStringLiteral("a whole number")
                                                 : QStringLiteral("%1 or a number").arg(names.join(QStringLiteral(", "))),
                                 shown(value)));
            return false;
        }
        field = *read;
        return true;
    };
    // Reads an array of numbers into flags: [1, 3] sets positions 0 and 2, a repeated number
    // changes nothing, and an empty array switches all off. The flags are gathered in on, and
    // field is assigned only when every entry has passed.
    const auto flags = [&](auto &field, int count) {
        std::remove_reference_t<decltype(*field)> on{};
        // A length of -1 marks a value that is no array, as against an empty one with 0. The loop
        // is then skipped and the refusal after it applies.
        const int length = value.isArray() ? value.property(QStringLiteral("length")).toInt() : -1;
        for (int i = 0; i < length; ++i) {
            const auto n = wholeValue(value.property(quint32(i)));
            if (!n || *n < 1 || *n > count) {
                refuseRange(QStringLiteral("%1 takes an array of numbers from 1 to %2, not %3")
                                .arg(name)
                                .arg(count)
                                .arg(shown(value.property(quint32(i)))));
                return false;
            }
            on[size_t(*n - 1)] = true;
        }
        if (length < 0) {
            refuse(QStringLiteral("%1 takes an array of numbers, not %2").arg(name, shown(value)));
            return false;
        }
        field = on;
        return true;
    };
    bool read = false;
    if (name == QLatin1String("type"))
        read = whole(change.levelType, LevelTypeNames);
    else if (name == QLatin1String("speciality"))
        read = whole(change.speciality, AmountNames);
    else if (name == QLatin1String("letterAppearance"))
        read = whole(change.letterAppearance, AmountNames);
    else if (name == QLatin1String("startSpeed"))
        read = whole(change.startSpeed);
    else if (name == QLatin1String("endSpeed"))
        read = whole(change.endSpeed);
    else if (name == QLatin1String("nextElements"))
        read = whole(change.nextElements);
    else if (name == QLatin1String("incSpeedLines"))
        read = whole(change.incSpeedLines);
    else if (name == QLatin1String("linesToFinish"))
        read = whole(change.linesToFinish);
    else if (name == QLatin1String("timeToFinish"))
        read = whole(change.secondsToFinish);
    else if (name == QLatin1String("elements"))
        read = flags(change.elements, ElementCount);
    else if (name == QLatin1String("letters"))
        read = flags(change.letters, LetterItemCount);
    // Either the value was refused and the exception is set, or no name matched; in both cases
    // nothing is applied.
    if (!read)
        return;
    // The refusal comes back as text, empty when the change was made, and is thrown as a
    // RangeError.
    if (const QString refusal = applyLevelSettings(*m_record, {number}, change); !refusal.isEmpty())
        refuseRange(refusal);
}

// Hands over the whole grid in one call, which the API then reads cell by cell on its own side.
QByteArray TScriptHost::grid(int number)
{
    const TLevel *level = levelNumbered(number);
    if (!level)
        return {};
    // This constructor copies the bytes, so the script's array never points into the record and
    // later writes do not show in it.
    return QByteArray(reinterpret_cast<const char *>(level->Grid), int(sizeof level->Grid));
}

// All arguments are tested before anything is written. The API has dropped its kept grid before
// this call, so the next cell() fetches the new bytes.
void TScriptHost::setCell(int number, const QJSValue &column, const QJSValue &row, const QJSValue &item,
                          const QJSValue &variant)
{
    TLevel *level = levelNumbered(number);
    if (!level)
        return;
    const auto col = wholeValue(column), r = wholeValue(row);
    if (!col || *col < 1 || *col > GridColumns)
        return refuseRange(QStringLiteral("column must be from 1 to %1, not %2").arg(GridColumns).arg(shown(column)));
    if (!r || *r < 1 || *r > GridRows)
        return refuseRange(QStringLiteral("row must be from 1 to %1, not %2").arg(GridRows).arg(shown(row)));
    // The item may be a name or a code from 0 to 255. Anything else leaves this empty and is
    // refused.
    std::optional<quint8> code;
    if (item.isString())
        code = cellCodeFromName(item.toString());
    else if (const auto n = wholeValue(item); n && *n >= 0 && *n <= 255)
        code = quint8(*n);
    if (!code)
        return refuseRange(QStringLiteral("there is no item %1").arg(shown(item)));
    // The API passes null when the script leaves the variant out, so null and undefined both mean
    // that none was given.
    const bool hasVariant = !variant.isUndefined() && !variant.isNull();
    std::optional<qint64> variantNumber;
    if (hasVariant) {
        variantNumber = wholeValue(variant);
        // From here on a variant number implies the Breakable code, which the write after the
        // pencil stroke relies on.
        if (*code != ccBreakable)
            return refuseRange(QStringLiteral("only Breakable takes a variant"));
        if (!variantNumber || *variantNumber < BreakableVariantFirst || *variantNumber > BreakableVariantLast)
            return refuseRange(QStringLiteral("a Breakable variant must be from %1 to %2, not %3")
                                   .arg(BreakableVariantFirst)
                                   .arg(BreakableVariantLast)
                                   .arg(shown(variant)));
    }
    // Looks for the item that writes this code; where several do, the one with the lowest index is
    // taken. It stays -1 when none does, and the cell is then written directly.
    int drawItem = -1;
    for (int i = 0; i < DrawItemCount && drawItem < 0; ++i)
        if (drawItemCode(i) == *code)
            drawItem = i;
    const int c = int(*col), rr = int(*r);
    if (drawItem >= 0) {
        // A fresh seed for each cell, as each pencil click has its own.
        m_seed = m_seed * 1664525u + 1013904223u;
        // The seed goes on from the one in the run's context, so the same script with the same
        // context seed draws the same sequence of seeds.
        pencilStroke(*level, c, rr, drawItem, m_seed);
        // Has to follow the stroke, so that the number the script gave replaces the variant the
        // stroke left in the cell.
        if (variantNumber)
            cellAt(*level, c, rr).Variant = quint8(*variantNumber);
        return;
    }
    // A code no item writes goes in as Replace writes it: the variant stays,
    // and a P1 source cell it covers is forgotten.
    TCell &cell = cellAt(*level, c, rr);
    // Tested before the code is overwritten, since it reads the old one. The source is cleared
    // only if it names this very cell; a P1 source code elsewhere in the grid leaves it alone.
    if (cell.Code == ccP1Source && level->P1Source.Col == c && level->P1Source.Row == rr)
        level->P1Source = {0, 0};
    cell.Code = *code;
}

// Only notes the number, which the engine reads after the run; the last call wins. It needs no
// open adventure, and the limit is LevelCount, not the adventure's own level count.
void TScriptHost::showLevel(const QJSValue &level)
{
    const auto number = wholeValue(level);
    if (!number || *number < 1 || *number > LevelCount)
        return refuseRange(
            QStringLiteral("levelOnShow must be from 1 to %1, not %2").arg(LevelCount).arg(shown(level)));
    m_levelOnShow = int(*number);
}

// Builds a new object at each read, so a script that alters it does not move the selection. The
// rectangle is in cells, with x as the column and y as the row.
QJSValue TScriptHost::selection()
{
    if (m_selection.isNull())
        return QJSValue(QJSValue::NullValue);
    QJSValue rect = qjsEngine(this)->newObject();
    rect.setProperty(QStringLiteral("column"), m_selection.x());
    rect.setProperty(QStringLiteral("row"), m_selection.y());
    rect.setProperty(QStringLiteral("width"), m_selection.width());
    rect.setProperty(QStringLiteral("height"), m_selection.height());
    return rect;
}

// Turns the handler's answer into an exception at the script's call, so a script can catch a
// refusal and go on. With no handler set, the declaration is dropped silently.
void TScriptHost::registerAction(const QJSValue &declared)
{
    if (const QString problem = registerActionHandler ? registerActionHandler(declared) : QString(); !problem.isEmpty())
        qjsEngine(this)->throwError(problem);
}

// Follows the same rule as registerAction: an empty answer means accepted.
void TScriptHost::registerCheck(const QJSValue &declared)
{
    if (const QString problem = registerCheckHandler ? registerCheckHandler(declared) : QString(); !problem.isEmpty())
        qjsEngine(this)->throwError(problem);
}

// The API has already joined the arguments into one line, with objects written as JSON where that
// works.
void TScriptHost::log(const QString &line)
{
    if (logHandler)
        logHandler(line);
}
