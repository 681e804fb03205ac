// SPDX-License-Identifier: MIT
#pragma once
// The user's settings of the editor, in one file: the recent files and the
// window's size, place and panels.
#include <QCoreApplication>
#include <QSettings>

inline QSettings editorSettings()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("OVIK"),
                     QCoreApplication::applicationName());
}
