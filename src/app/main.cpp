// SPDX-License-Identifier: MIT
#include "editorstartup.h"
#include "firstpaintprobe.h"
#include "ovikmain.h"

#include <QApplication>

namespace {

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
    startEditor(session, commandLine.file,
                commandLine.resetWindow ? TWindowMemory::ForgetFirst : TWindowMemory::Remember);
    // scripts/startup-time.sh sets it: the time of the first paint, then the end.
    FirstPaintProbe probe;
    if (qEnvironmentVariableIsSet("OVIK_STARTUP_PROBE"))
        session.window->installEventFilter(&probe);
    return app.exec();
}
