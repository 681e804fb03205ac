// SPDX-License-Identifier: MIT
#include "adventurefile.h"
#include "standardoutput.h"
#include "toolcommands.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <cstdio>
#include <cstring>
#include <memory>
#include <unistd.h>

namespace {
// The tool prints its own output and messages, nothing of Qt's (no platform
// or runtime-folder warnings).
void quiet(QtMsgType, const QMessageLogContext &, const QString &) {}
} // namespace

int main(int argc, char *argv[])
{
    qInstallMessageHandler(quiet);
    ignoreFileSizeSignal();
    // Only commands that draw start a GUI application, and never on a display.
    std::unique_ptr<QCoreApplication> app;
    if (argc > 1 && commandDraws(QString::fromLocal8Bit(argv[1]))) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    QCoreApplication::setApplicationName(QStringLiteral("ovik-tool"));
    QByteArrayList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QByteArray(argv[i]);
    // Text and pictures take one path to standard output, checked at the end.
    TStandardOutput standardOutput(STDOUT_FILENO);
    QTextStream out(&standardOutput);
    QTextStream err(stderr);
    int status = runTool(toolArguments(arguments), {out, err, &standardOutput});
    out.flush();
    if (const int failure = standardOutput.finish()) {
        err << "ovik-tool: cannot write to standard output: " << QString::fromLocal8Bit(std::strerror(failure)) << "\n";
        status = ToolExit::Usage;
    }
    err.flush();
    return status;
}
