// SPDX-License-Identifier: MIT
#pragma once
// For scripts/startup-time.sh: installed on a window, prints the wall-clock
// time of its first paint in nanoseconds and ends the program at once. Asked
// for "geometry", it prints where the window is and the screen's available
// area instead (x y width height each).
#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QObject>
#include <cstdio>
#include <cstdlib>
#include <ctime>

class FirstPaintProbe : public QObject {
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && qgetenv("OVIK_STARTUP_PROBE") == "geometry") {
            auto *window = static_cast<QWidget *>(watched);
            const QRect frame = window->frameGeometry();
            const QRect available = window->screen()->availableGeometry();
            std::printf("%d %d %d %d %d %d %d %d\n", frame.x(), frame.y(), frame.width(), frame.height(), available.x(),
                        available.y(), available.width(), available.height());
            std::fflush(stdout);
            std::_Exit(0);
        }
        if (event->type() == QEvent::Paint) {
            timespec now{};
            clock_gettime(CLOCK_REALTIME, &now);
            std::printf("%lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
            std::fflush(stdout);
            std::_Exit(0);
        }
        return QObject::eventFilter(watched, event);
    }
};
