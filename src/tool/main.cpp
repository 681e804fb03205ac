#include "toolcommands.h"

#include <QGuiApplication>
#include <cstdio>

int main(int argc, char *argv[])
{
    // Pictures and their captions need Qt Gui, never a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("ovik-tool"));
    QTextStream out(stdout);
    QTextStream err(stderr);
    const int status = runTool(QGuiApplication::arguments(), {out, err});
    out.flush();
    err.flush();
    return status;
}
