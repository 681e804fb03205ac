// SPDX-License-Identifier: MIT
#pragma once
// The subcommands of ovik-tool. Each takes its own arguments after
// "ovik-tool COMMAND" (in the program name's place, and so in its help),
// prints to the given streams and returns the exit status.
#include <QStringList>
#include <QTextStream>

namespace ToolExit {
constexpr int Ok = 0;
constexpr int CheckFailed = 1;
constexpr int Usage = 2; // bad usage, a file that cannot be read, or standard output that cannot be written
} // namespace ToolExit

struct ToolStreams {
    QTextStream &out;
    QTextStream &err;
    // Where "-o -" writes pictures; text goes to out.
    QIODevice *binaryOut = nullptr;
};

// The program's arguments as the bytes it was given: names that are not
// text become stand-ins that the parser passes through untouched, and
// nativeArgument() gives a name's bytes back.
QStringList toolArguments(const QByteArrayList &arguments);
QByteArray nativeArgument(const QString &argument);

int runCheck(const QStringList &arguments, ToolStreams io);
int runInfo(const QStringList &arguments, ToolStreams io);
int runExport(const QStringList &arguments, ToolStreams io);
int runImport(const QStringList &arguments, ToolStreams io);
int runRender(const QStringList &arguments, ToolStreams io);
int runNew(const QStringList &arguments, ToolStreams io);
int runThumbnail(const QStringList &arguments, ToolStreams io);
int runDiff(const QStringList &arguments, ToolStreams io);
int runMerge(const QStringList &arguments, ToolStreams io);
int runGitSetup(const QStringList &arguments, ToolStreams io);
int runReplace(const QStringList &arguments, ToolStreams io); // replacecommand.cpp
int runSet(const QStringList &arguments, ToolStreams io);     // setcommand.cpp
int runRun(const QStringList &arguments, ToolStreams io);     // runcommand.cpp
// Whether a command draws pictures (and so needs Qt Gui, never a display).
bool commandDraws(const QString &command);
int runTool(const QStringList &arguments, ToolStreams io);
