// The yardstick of scripts/startup-time.sh: a bare Qt Widgets main window
// with one label, printing the wall-clock time of its first paint.
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMainWindow>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {
class FirstPaintProbe : public QObject {
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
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
} // namespace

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
