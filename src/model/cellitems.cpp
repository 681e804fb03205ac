// SPDX-License-Identifier: MIT
#include "cellitems.h"

#include "cellcodes.h"

#include <algorithm>

namespace {

// Letters and digits only, in lower case: what is left of a name once the
// ways of writing it differ no more.
QString nameKey(const QString &text)
{
    QString key;
    for (const QChar ch : text)
        if (ch.isLetterOrNumber())
            key += ch.toLower();
    return key;
}

std::optional<int> drawItemOfCode(quint8 code)
{
    for (int item = 0; item < DrawItemCount; ++item)
        if (drawItemCode(item) == code)
            return item;
    return std::nullopt;
}

} // namespace

QStringList cellItemNames()
{
    QStringList names;
    names.reserve(CellItemCount);
    for (int index = 0; index < CellItemCount; ++index)
        names << cellItemName(cellItemCode(index));
    return names;
}

quint8 cellItemCode(int index)
{
    if (index < DrawItemCount)
        return drawItemCode(index);
    // The other codes in ascending order, skipping those the Draw list holds.
    int left = index - DrawItemCount;
    for (int code = 0; code < CellItemCount; ++code) {
        if (drawItemOfCode(quint8(code)))
            continue;
        if (left-- == 0)
            return quint8(code);
    }
    return 0;
}

int cellItemIndex(quint8 code)
{
    if (const auto item = drawItemOfCode(code))
        return *item;
    int index = DrawItemCount;
    for (int other = 0; other < code; ++other)
        if (!drawItemOfCode(quint8(other)))
            ++index;
    return index;
}

QString cellItemName(quint8 code)
{
    if (const auto item = drawItemOfCode(code))
        return QLatin1String(drawItemCaption(*item));
    return QStringLiteral("Code %1").arg(code);
}

std::optional<quint8> cellCodeFromName(const QString &text)
{
    QString trimmed = text.trimmed();
    // "Code N" names any code, also one the Draw list has a caption for.
    if (trimmed.startsWith(QLatin1String("code"), Qt::CaseInsensitive))
        trimmed = trimmed.mid(4).trimmed();
    if (!trimmed.isEmpty() && std::all_of(trimmed.begin(), trimmed.end(), [](QChar ch) { return ch >= u'0' && ch <= u'9'; })) {
        bool ok = false;
        const uint number = trimmed.toUInt(&ok);
        return ok && number < uint(CellItemCount) ? std::optional<quint8>(quint8(number)) : std::nullopt;
    }
    const QString key = nameKey(text);
    if (key.isEmpty())
        return std::nullopt;
    for (int code = 0; code < CellItemCount; ++code)
        if (nameKey(cellItemName(quint8(code))) == key)
            return quint8(code);
    return std::nullopt;
}
