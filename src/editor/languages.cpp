// SPDX-License-Identifier: MIT
#include "languages.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>
#include <vector>

namespace {

// Qt's own words that the editor shows and that some of Qt's catalogs lack
// (Slovak has none of them, Polish lacks one). Ours carry them too; Qt's
// catalog, installed after ours, is asked first where it has them.
[[maybe_unused]] const char *const QtWordsSomeCatalogsLack[] = {
    QT_TRANSLATE_NOOP("QPlatformTheme", "OK"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Open"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Save"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Close"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Cancel"),
    QT_TRANSLATE_NOOP("QDockWidget", "Float"),
    QT_TRANSLATE_NOOP("QDockWidget", "Undocks and re-attaches the dock widget"),
    QT_TRANSLATE_NOOP("QDockWidget", "Close"),
    QT_TRANSLATE_NOOP("QDockWidget", "Closes the dock widget"),
};

std::vector<std::unique_ptr<QTranslator>> &installed()
{
    static std::vector<std::unique_ptr<QTranslator>> translators;
    return translators;
}

// A package's copy comes first so that it can be updated on its own; the
// catalogs built into the program serve the build tree and a bare binary.
QStringList catalogFolders()
{
    return {QCoreApplication::applicationDirPath() + QStringLiteral("/../share/ovik/translations"),
            QStringLiteral(":/i18n")};
}

void install(std::unique_ptr<QTranslator> translator)
{
    if (QCoreApplication::installTranslator(translator.get()))
        installed().push_back(std::move(translator));
}

} // namespace

QStringList editorLanguages()
{
    return {QStringLiteral("cs"), QStringLiteral("de"), QStringLiteral("hu"), QStringLiteral("pl"),
            QStringLiteral("sk")};
}

QString installEditorLanguage(const QLocale &locale)
{
    removeEditorLanguage();
    auto ours = std::make_unique<QTranslator>();
    bool found = false;
    for (const QString &folder : catalogFolders()) {
        if (ours->load(locale, QStringLiteral("ovik"), QStringLiteral("_"), folder)) {
            found = true;
            break;
        }
    }
    if (!found)
        return QString();
    const QString language = ours->language().section(QLatin1Char('_'), 0, 0).section(QLatin1Char('-'), 0, 0);
    install(std::move(ours));
    // Qt's own words from the system's Qt translations: qt_XX names the
    // catalogs of each Qt module, qtbase_XX is the one the editor needs.
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (const QString &catalog : {QStringLiteral("qt_"), QStringLiteral("qtbase_")}) {
        auto qt = std::make_unique<QTranslator>();
        if (qt->load(catalog + language, qtFolder)) {
            install(std::move(qt));
            break;
        }
    }
    return language;
}

void removeEditorLanguage()
{
    for (const auto &translator : installed())
        QCoreApplication::removeTranslator(translator.get());
    installed().clear();
}
