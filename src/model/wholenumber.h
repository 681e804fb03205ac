// SPDX-License-Identifier: MIT
#pragma once
// Whole numbers as the user types them into edit boxes: signed 32-bit
// decimal, or "$", "x", "0x" hexadecimal taken as a 32-bit pattern.
#include <QString>
#include <optional>

std::optional<qint32> parseWholeNumber(const QString &text);
QString conversionErrorText(const QString &text);
QString wholeNumberText(qint32 value);
