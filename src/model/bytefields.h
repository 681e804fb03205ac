// SPDX-License-Identifier: MIT
#pragma once
// Fixed-width numbers in the editor's own private files, little-endian
// whatever the machine: written one after another, read back in order.
#include <QByteArray>
#include <QtEndian>
#include <cstring>

namespace ByteFields {

template <class T> void append(QByteArray &bytes, T value)
{
    value = qToLittleEndian(value);
    bytes.append(reinterpret_cast<const char *>(&value), sizeof value);
}

// The caller has checked that sizeof(T) bytes are there at at.
template <class T> T take(const QByteArray &bytes, qsizetype &at)
{
    T value{};
    std::memcpy(&value, bytes.constData() + at, sizeof value);
    at += qsizetype(sizeof value);
    return qFromLittleEndian(value);
}

} // namespace ByteFields
