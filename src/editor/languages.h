// SPDX-License-Identifier: MIT
#pragma once
// The languages the editor speaks besides its own English, and the catalogs
// that make it speak one: ours and Qt's own, so that file dialogs and
// standard buttons speak it too.
#include <QLocale>
#include <QString>
#include <QStringList>

// The codes of the catalogs the editor carries ("cs", "de", ...).
QStringList editorLanguages();

// Installs the catalogs for the first of locale's languages (as Qt lists
// them: LANGUAGE, LC_ALL, LC_MESSAGES, LANG) that the editor speaks, after
// removing any installed before. Returns that language's code, or an empty
// string when the editor stays English; Qt's catalogs then stay out too, so
// that the program never speaks two languages at once.
QString installEditorLanguage(const QLocale &locale);

// Back to English: removes what installEditorLanguage installed.
void removeEditorLanguage();
