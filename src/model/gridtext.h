// SPDX-License-Identifier: MIT
#pragma once
// One character per cell code, for text pictures of a grid and the JSON form.
#include <QChar>
#include <QString>
#include <optional>

QChar cellCodeChar(quint8 code);
std::optional<quint8> cellCodeFromChar(QChar ch);
// Lines that explain the characters of the known codes.
QString gridTextLegend();
