// SPDX-License-Identifier: MIT
#include "codepage.h"

#include <QHash>
#include <QStringDecoder>
#include <array>

namespace {

// One table built from Qt's own Windows-1250 decoder. The five byte values the
// code page leaves undefined are mapped to private-use characters so that any
// stored byte survives being shown and stored again.
struct CodePageTable {
    std::array<QChar, 256> toUnicode;
    QHash<char16_t, char> fromUnicode;

    CodePageTable()
    {
        QStringDecoder decoder("windows-1250", QStringDecoder::Flag::Stateless);
        for (int byte = 0; byte < 256; ++byte) {
            QChar ch(char16_t(0xF700 + byte));
            if (decoder.isValid()) {
                const char raw = char(byte);
                const QString decoded = decoder.decode(QByteArrayView(&raw, 1));
                if (decoded.size() == 1 && decoded.at(0) != QChar::ReplacementCharacter)
                    ch = decoded.at(0);
            } else if (byte < 128) {
                ch = QChar(char16_t(byte));
            }
            toUnicode[size_t(byte)] = ch;
            fromUnicode.insert(ch.unicode(), char(byte));
        }
    }
};

const CodePageTable &table()
{
    static const CodePageTable instance;
    return instance;
}

} // namespace

QString decodeText(const QByteArray &bytes)
{
    const auto &map = table().toUnicode;
    QString text(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i)
        text[i] = map[quint8(bytes[i])];
    return text;
}

QByteArray encodeText(const QString &text)
{
    const auto &map = table().fromUnicode;
    QByteArray bytes(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i)
        bytes[i] = map.value(text[i].unicode(), '?');
    return bytes;
}

bool canEncodeText(const QString &text)
{
    const auto &map = table().fromUnicode;
    for (QChar ch : text)
        if (!map.contains(ch.unicode()))
            return false;
    return true;
}

QString storableTextProblem(const QString &text, int capacity)
{
    if (!canEncodeText(text))
        return QStringLiteral("\"%1\" has characters an adventure file cannot hold").arg(text);
    // One byte a character in this code page.
    if (text.size() > capacity)
        return QStringLiteral("at most %1 characters fit, not %2").arg(capacity).arg(text.size());
    return {};
}
