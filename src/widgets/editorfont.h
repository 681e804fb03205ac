// SPDX-License-Identifier: MIT
#pragma once
// The face the window was laid out for: a narrow sans serif 11 pixels high,
// close in its measures to the small bitmap faces of the original screens
// (Liberation Sans Narrow, from Debian's fonts-liberation).
#include <QFont>

inline QFont editorFont()
{
    QFont font(QStringLiteral("Liberation Sans Narrow"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    return font;
}
