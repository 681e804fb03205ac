// SPDX-License-Identifier: MIT
#pragma once
// The parsing every subcommand shares.
#include "toolcommands.h"

#include <QCommandLineParser>

struct Parsed {
    bool ok = false;
    int status = ToolExit::Ok;
};

// Parses a subcommand's arguments; --help prints the help and ends with 0,
// bad usage prints the error and the help and ends with 2.
Parsed parse(QCommandLineParser &parser, const QStringList &arguments, ToolStreams io, int minPositional,
             int maxPositional);
