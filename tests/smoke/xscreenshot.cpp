// SPDX-License-Identifier: MIT
// Takes a picture of the whole X screen, as a person would see it, and checks
// that something was drawn there. Used by the real-display smoke test.
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QSet>
#include <cstdio>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: xscreenshot OUT.png\n");
        return 2;
    }
    const QImage shot = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    if (shot.isNull() || !shot.save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "could not take or save the screenshot\n");
        return 1;
    }
    QSet<QRgb> colors;
    for (int y = 0; y < shot.height(); y += 3)
        for (int x = 0; x < shot.width(); x += 3)
            colors.insert(shot.pixel(x, y));
    std::printf("screenshot %dx%d with %lld colours\n", shot.width(), shot.height(), qlonglong(colors.size()));
    return colors.size() > 8 ? 0 : 1;
}
