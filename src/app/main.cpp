// SPDX-License-Identifier: MIT
#include "comparestartup.h"
#include "compareview.h"
#include "editorstartup.h"
#include "firstpaintprobe.h"
#include "languages.h"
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
    // Before any window: every text is translated as it is made.
    if (commandLine.language != QLatin1String("en"))
        installEditorLanguage(commandLine.language.isEmpty() ? QLocale::system() : QLocale(commandLine.language));
    TEditorSession session;
    if (!commandLine.compare.isEmpty() || !commandLine.merge.isEmpty())
        session.onStarted = [&session, &commandLine] {
            const bool started = commandLine.merge.isEmpty()
                                     ? startCompare(*session.window, commandLine.compare[0], commandLine.compare[1])
                                     : startMerge(*session.window, commandLine.merge, commandLine.output);
            if (!started && !commandLine.merge.isEmpty())
                QCoreApplication::exit(2);
        };
    startEditor(session, commandLine.file,
                commandLine.resetWindow ? TWindowMemory::ForgetFirst : TWindowMemory::Remember);
    // scripts/startup-time.sh sets it: the time of the first paint, then the end.
    FirstPaintProbe probe;
    if (qEnvironmentVariableIsSet("OVIK_STARTUP_PROBE"))
        session.window->installEventFilter(&probe);
    const int status = app.exec();
    // A merge left by Exit or the window's close box says whether it was settled.
    if (!commandLine.merge.isEmpty() && status == 0 && session.window && session.window->compareView())
        return session.window->compareView()->mergeStatus();
    return status;
}
