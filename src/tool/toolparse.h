// SPDX-License-Identifier: MIT
#pragma once
// The parsing every subcommand shares.
#include "toolcommands.h"

#include <QCommandLineParser>

struct Parsed {
    bool ok = false;
    int status = ToolExit::Ok;
};

// A subcommand's help, its usage line naming the command as it is typed:
// "Usage: ovik-tool check [options] FILE...", the first of the arguments
// runTool hands a command being "ovik-tool check".
QString commandHelp(const QCommandLineParser &parser, const QStringList &arguments);

// Parses a subcommand's arguments; --help prints the help and ends with 0,
// bad usage prints the error and the help and ends with 2.
Parsed parse(QCommandLineParser &parser, const QStringList &arguments, ToolStreams io, int minPositional,
             int maxPositional);
