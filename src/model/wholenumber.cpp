// SPDX-License-Identifier: MIT
#include "wholenumber.h"

#include <QCoreApplication>

namespace {

// Converts between typed text and signed 32-bit numbers. The parser skips leading spaces, picks
// hexadecimal or decimal from the prefix, then accumulates digits in 64 bits and gives up at the
// first bad character or as soon as the value leaves its range. Failure is an empty optional, so 0
// remains an ordinary result.
int hexDigit(QChar ch)
{
    const char16_t c = ch.unicode();
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

std::optional<qint32> parseWholeNumber(const QString &text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    // Only leading spaces are skipped; a trailing one fails as a bad digit.
    while (i < n && text[i] == QLatin1Char(' '))
        ++i;
    if (i == n)
        return std::nullopt;

    qsizetype hexStart = -1;
    if (text[i] == QLatin1Char('$') || text[i] == QLatin1Char('x') || text[i] == QLatin1Char('X'))
        hexStart = i + 1;
    else if (text[i] == QLatin1Char('0') && i + 1 < n
             && (text[i + 1] == QLatin1Char('x') || text[i + 1] == QLatin1Char('X')))
        hexStart = i + 2;

    if (hexStart >= 0) {
        // A prefix with no digits after it, such as "$" or "0x", is no number.
        if (hexStart == n)
            return std::nullopt;
        quint64 value = 0;
        for (qsizetype k = hexStart; k < n; ++k) {
            const int digit = hexDigit(text[k]);
            if (digit < 0)
                return std::nullopt;
            value = value * 16 + quint64(digit);
            // Testing after each digit keeps the 64-bit value from overflowing, however long the
            // text is.
            if (value > 0xFFFFFFFFull)
                return std::nullopt;
        }
        // The bits are kept, not the magnitude: "$FFFFFFFF" gives -1.
        return qint32(quint32(value));
    }

    bool negative = false;
    // A sign leads to decimal only, so "-$10" fails at the "$".
    if (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }
    if (i == n)
        return std::nullopt;
    // The negative side reaches one further: "-2147483648" is accepted, "2147483648" is not.
    const qint64 limit = negative ? 2147483648LL : 2147483647LL;
    qint64 value = 0;
    for (; i < n; ++i) {
        const char16_t c = text[i].unicode();
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
        if (value > limit)
            return std::nullopt;
    }
    return qint32(negative ? -value : value);
}

QString conversionErrorText(const QString &text)
{
    //: %1 is what was typed; exact English wording matters
    return QCoreApplication::translate("WholeNumber", "'%1' is not a valid integer value").arg(text);
}

QString wholeNumberText(qint32 value)
{
    return QString::number(value);
}
