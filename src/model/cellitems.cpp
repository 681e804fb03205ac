// SPDX-License-Identifier: MIT
#include "cellitems.h"

#include "cellcodes.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>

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

namespace {

// The codes in list order, and each code's place in it.
struct ItemOrder {
    std::array<quint8, CellItemCount> codes{};
    std::array<int, CellItemCount> indices{};
};

const ItemOrder &itemOrder()
{
    static const ItemOrder order = [] {
        ItemOrder made;
        int index = 0;
        for (int item = 0; item < DrawItemCount; ++item)
            made.codes[size_t(index++)] = drawItemCode(item);
        for (int code = 0; code < CellItemCount; ++code)
            if (!drawItemOfCode(quint8(code)))
                made.codes[size_t(index++)] = quint8(code);
        for (int i = 0; i < CellItemCount; ++i)
            made.indices[made.codes[size_t(i)]] = i;
        return made;
    }();
    return order;
}

} // namespace

QStringList cellItemNames()
{
    QStringList names;
    names.reserve(CellItemCount);
    for (quint8 code : itemOrder().codes)
        names << cellItemName(code);
    return names;
}

quint8 cellItemCode(int index) { return index >= 0 && index < CellItemCount ? itemOrder().codes[size_t(index)] : 0; }

int cellItemIndex(quint8 code) { return itemOrder().indices[code]; }

QString cellItemName(quint8 code)
{
    if (const auto item = drawItemOfCode(code))
        return drawItemText(*item);
    //: %1 is a cell code number, 0 to 255; a person may type it back
    return QCoreApplication::translate("CellItems", "Code %1").arg(code);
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
    // The English captions are understood in every language, as typed in
    // scripts and notes; then the names the lists show.
    for (int item = 0; item < DrawItemCount; ++item)
        if (nameKey(QLatin1String(drawItemCaption(item))) == key)
            return drawItemCode(item);
    for (int code = 0; code < CellItemCount; ++code)
        if (nameKey(cellItemName(quint8(code))) == key)
            return quint8(code);
    return std::nullopt;
}
