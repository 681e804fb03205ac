// SPDX-License-Identifier: MIT
// The yardstick of scripts/startup-time.sh: a bare Qt Widgets main window
// with one label, printing the wall-clock time of its first paint.
#include "firstpaintprobe.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setCentralWidget(new QLabel(QStringLiteral("A bare Qt Widgets main window")));
    FirstPaintProbe probe;
    window.installEventFilter(&probe);
    window.show();
    return app.exec();
}
