#include "about.h"
#include "ovikmain.h"

#include <QApplication>
#include <QScreen>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("OVIK"));
    TOvikMain window;
    TAbout about(&window);
    window.setAboutBox(&about);
    window.show();
    if (const QScreen *screen = window.screen())
        window.move(screen->availableGeometry().center() - window.frameGeometry().center() + window.pos());
    return app.exec();
}
