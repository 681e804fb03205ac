// SPDX-License-Identifier: MIT
#pragma once
// Every cell code by name, as the find and replace boxes list them: the Draw
// list's captions first ("Solid" ... "P1 source"), then each other code as
// "Code N", so a code no tool writes can still be found and replaced.
#include <QString>
#include <QStringList>
#include <optional>

constexpr int CellItemCount = 256;

// The 256 names in list order.
QStringList cellItemNames();
// The code of the name at index (0..255) of that list.
quint8 cellItemCode(int index);
// The index of code in that list.
int cellItemIndex(quint8 code);
// A caption or "Code N".
QString cellItemName(quint8 code);

// A code from what a person types: a caption or "Code N" in any case, with
// spaces, hyphens, underscores and dots left out or put in freely
// ("p1-source", "Magnif glass"), or "Code N" or a bare number N for any code
// 0..255.
std::optional<quint8> cellCodeFromName(const QString &text);
