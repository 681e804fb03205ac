// SPDX-License-Identifier: MIT
// Renders the five tabs of the real window, with an adventure open, into PNG
// files: ovik_screenshots ADVENTURE OUT_DIR [LANGUAGE]. Needs no display.
#include "../support/windowdriver.h"
#include "languages.h"
#include "ovikmain.h"

#include <QApplication>
#include <QDir>
#include <QTabWidget>
#include <cstdio>

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: ovik_screenshots ADVENTURE OUT_DIR [LANGUAGE]\n");
        return 2;
    }
    if (argc == 4 && installEditorLanguage(QLocale(QString::fromLocal8Bit(argv[3]))).isEmpty()) {
        std::fprintf(stderr, "no catalog for %s\n", argv[3]);
        return 2;
    }
    TOvikMain window;
    window.show();
    if (!window.openAdventureFile(QString::fromLocal8Bit(argv[1])))
        return 1;
    window.TimerTimer(); // the saved notice idles, as a tick after start leaves it
    // The client area at its design size beside the levels panel, whatever
    // the size of the screen the pictures are drawn on.
    window.resize(window.sizeHint());
    const QDir out(QString::fromLocal8Bit(argv[2]));
    const char *names[] = {"adventure", "level-settings", "logical-scheme", "elements", "letters"};
    for (int tab = 0; tab < 5; ++tab) {
        control<QTabWidget>(window, "PageControl")->setCurrentIndex(tab);
        QApplication::processEvents();
        const QString file = out.filePath(QStringLiteral("tab-%1-%2.png").arg(tab + 1).arg(QLatin1String(names[tab])));
        if (!window.grab().save(file)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
