// SPDX-License-Identifier: MIT
#pragma once
// ovik-tool's commands run in the test's own process, with what they print.
#include "toolcommands.h"

#include <QStringList>
#include <QTextStream>

struct ToolRun {
    int status;
    QString out;
    QString err;
};

inline ToolRun runToolCommand(const QStringList &arguments)
{
    QString out, err;
    QTextStream outStream(&out), errStream(&err);
    const int status = runTool(QStringList{"ovik-tool"} + arguments, {outStream, errStream});
    outStream.flush();
    errStream.flush();
    return {status, out, err};
}
