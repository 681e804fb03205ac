// SPDX-License-Identifier: MIT
#pragma once
// Titles, author and e-mail are stored in the Central European single-byte
// code page (Windows-1250).
#include <QByteArray>
#include <QString>

QString decodeText(const QByteArray &bytes);
// Characters the code page cannot hold become '?'; use canEncodeText first
// where that matters.
QByteArray encodeText(const QString &text);
bool canEncodeText(const QString &text);
// Why text cannot be stored in a field of capacity bytes (what a text box of
// that length lets through), or empty: the check for values that come from
// anywhere but a box.
QString storableTextProblem(const QString &text, int capacity);
