// SPDX-License-Identifier: MIT
#pragma once
// ovik-tool's commands in one table: the dispatch, the usage text and
// whether a command needs Qt Gui all come from it, and the completion and
// the manual page are checked against it.
#include "toolcommands.h"

#include <QString>
#include <vector>

struct TToolCommand {
    const char *name;
    // Lines of the usage text: each a synopsis and what it does (empty for a
    // line that only goes on with the synopsis above).
    std::vector<std::pair<const char *, const char *>> usage;
    bool draws; // needs Qt Gui (never a display)
    int (*run)(const QStringList &arguments, ToolStreams io);
};

const std::vector<TToolCommand> &toolCommandTable();
const TToolCommand *findToolCommand(const QString &name);
// The program's own usage text: every command of the table, in its order.
QString toolUsageText();
