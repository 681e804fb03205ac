// SPDX-License-Identifier: MIT
#pragma once
#include <QString>
class QWidget;

// The standard error box for file and conversion errors: error icon, caption
// "OVIK", one OK button, the text ending in a full stop.
void showErrorBox(QWidget *parent, const QString &text);
