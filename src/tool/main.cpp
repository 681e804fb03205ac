// SPDX-License-Identifier: MIT
#include "adventurefile.h"
#include "toolcommands.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <cstdio>
#include <memory>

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
    QTextStream out(stdout);
    QTextStream err(stderr);
    QFile binaryOut;
    binaryOut.open(stdout, QIODevice::WriteOnly);
    const int status = runTool(toolArguments(arguments), {out, err, &binaryOut});
    out.flush();
    binaryOut.flush();
    err.flush();
    return status;
}
