#include "editorstartup.h"
#include "ovikmain.h"

#include <QApplication>
#include <QEvent>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

// For scripts/startup-time.sh: with OVIK_STARTUP_PROBE set, the program
// prints the wall-clock time of the window's first paint and ends.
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

void nameTheProgram()
{
    QCoreApplication::setApplicationName(QStringLiteral("OVIK"));
    QCoreApplication::setApplicationVersion(QStringLiteral(OVIK_VERSION));
}
} // namespace

int main(int argc, char *argv[])
{
    QByteArrayList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QByteArray(argv[i]);
    TEditorCommandLine commandLine;
    {
        // --help and --version need no display.
        QCoreApplication reader(argc, argv);
        nameTheProgram();
        commandLine = readEditorCommandLine(arguments);
    }
    if (commandLine.exitStatus)
        return *commandLine.exitStatus;
    QApplication app(argc, argv);
    nameTheProgram();
    TEditorSession session;
    startEditor(session, commandLine.file);
    FirstPaintProbe probe;
    if (qEnvironmentVariableIsSet("OVIK_STARTUP_PROBE"))
        session.window->installEventFilter(&probe);
    return app.exec();
}
