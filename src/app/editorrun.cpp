// SPDX-License-Identifier: MIT
#include "editorrun.h"

#include "comparestartup.h"
#include "compareview.h"
#include "editorstartup.h"
#include "firstpaintprobe.h"
#include "ovikmain.h"

#include <QApplication>

// Starts the editor, runs the event loop and turns its end into the exit status. A compare or
// merge waits in onStarted, which runs inside the loop, so a failed start can end the loop with
// status 2, and whenStarted is then skipped. The callback refers to session and commandLine, which
// stay valid because this function returns only after the loop has ended.
int runEditor(const TEditorCommandLine &commandLine, const std::function<void(TOvikMain &)> &whenStarted)
{
    TEditorStartup session;
    const bool comparing = !commandLine.compare.isEmpty() || !commandLine.merge.isEmpty();
    if (comparing || whenStarted)
        session.onStarted = [&session, &commandLine, comparing, whenStarted] {
            if (comparing) {
                const bool started = commandLine.merge.isEmpty()
                                         ? startCompare(*session.window, commandLine.compare[0], commandLine.compare[1])
                                         : startMerge(*session.window, commandLine.merge, commandLine.output);
                if (!started) {
                    QCoreApplication::exit(2);
                    return;
                }
            }
            if (whenStarted)
                whenStarted(*session.window);
        };
    startEditor(session, commandLine.file,
                commandLine.resetWindow ? TWindowMemory::ForgetFirst : TWindowMemory::Remember);
    // scripts/startup-time.sh sets it: the time of the first paint, then the end.
    FirstPaintProbe probe;
    if (qEnvironmentVariableIsSet("OVIK_STARTUP_PROBE"))
        session.window->installEventFilter(&probe);
    // A status other than 0, such as the 2 of a failed start, is returned as it is; only 0 gives
    // way to the merge view's own status.
    const int status = QApplication::exec();
    // A merge left by Exit or the window's close box says whether it was settled.
    if (!commandLine.merge.isEmpty() && status == 0 && session.window && session.window->compareView())
        return session.window->compareView()->mergeStatus();
    return status;
}
