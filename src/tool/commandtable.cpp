// SPDX-License-Identifier: MIT
#include "commandtable.h"

#include "statscommand.h"

// Keeps the tool's commands in one list that both the lookup and the usage text read, so a row
// added here shows up in both. A row ties the word typed on the command line to its usage lines,
// its drawing flag and the function that runs it. The lookup hands out a pointer into the list,
// while the usage text walks it from top to bottom, so the order of the rows is the order users
// see.
const std::vector<TToolCommand> &toolCommandTable()
{
    // Built on the first call and kept until the program ends, which is why findToolCommand can
    // return a pointer into it.
    static const std::vector<TToolCommand> table = {
        {"check", {{"check FILE...", "run the editor's save checks"}}, false, runCheck},
        {"info",
         {{"info FILE [--level N]", "print the header and levels"},
          {"info FILE --all", "every byte as text (git's textconv)"}},
         false,
         runInfo},
        {"export", {{"export FILE [-o OUT.json]", "write the adventure as JSON"}}, false, runExport},
        {"import", {{"import IN.json -o FILE", "write an adventure from JSON"}}, false, runImport},
        {"render",
         {{"render FILE --level N -o OUT.png [--scale K]", ""},
          {"render FILE --sheet -o OUT.png", "draw a level, or all levels"},
          {"render FILE --chart COLUMN -o OUT.png [--size WxH]", "chart a stats column"}},
         true,
         runRender},
        {"new", {{"new -o FILE [--sample]", "write a new or a sample adventure"}}, false, runNew},
        {"thumbnail", {{"thumbnail IN OUT.png SIZE", "a picture of the first levels"}}, true, runThumbnail},
        {"diff", {{"diff A B [--level N] [--cells] [--json]", "every difference by meaning"}}, false, runDiff},
        {"merge", {{"merge BASE OURS THEIRS -o OUT", "a three-way merge by meaning"}}, false, runMerge},
        {"git-setup", {{"git-setup", "make git diff and merge adventures"}}, false, runGitSetup},
        {"replace",
         {{"replace FILE --find ITEM --with ITEM [--levels A-B] [-o OUT]", "replace cells across levels"}},
         false,
         runReplace},
        {"set",
         {{"set FILE --levels A-B --start-speed N ... [-o OUT]", "change settings of many levels"}},
         false,
         runSet},
        {"stats", {{"stats FILE [--csv | --json]", "every level's figures"}}, false, runStats},
        {"run",
         {{"run SCRIPT FILE [-o OUT] [--timeout SECONDS]", "run a JavaScript file on an adventure"}},
         false,
         runRun},
    };
    return table;
}

const TToolCommand *findToolCommand(const QString &name)
{
    // The loop variable must stay a reference: the address of a copy would dangle once the loop is
    // left. Names match exactly, case included, so "Check" finds nothing.
    for (const TToolCommand &command : toolCommandTable())
        if (name == QLatin1String(command.name))
            return &command;
    return nullptr;
}

QString toolUsageText()
{
    // What a line says stands in a column of its own; a synopsis too long
    // for it has its words on the next line.
    constexpr int Column = 39;
    QString text = QStringLiteral("Usage: ovik-tool COMMAND [OPTIONS]\n\nCommands:\n");
    for (const TToolCommand &command : toolCommandTable())
        for (const auto &[synopsis, says] : command.usage) {
            // The two leading spaces count towards the column: "check FILE..." has 13 characters,
            // makes a line of 15 and is padded to 39.
            const QString line = QStringLiteral("  ") + QLatin1String(synopsis);
            // The empty text is tested first, since padding it would leave trailing spaces. Below,
            // a line must be shorter than the column, so that at least one space parts synopsis
            // and words.
            if (*says == '\0')
                text += line + QLatin1Char('\n');
            else if (line.size() < Column)
                text += line.leftJustified(Column) + QLatin1String(says) + QLatin1Char('\n');
            else
                text += line + QLatin1Char('\n') + QString(Column, QLatin1Char(' ')) + QLatin1String(says) + QLatin1Char('\n');
        }
    text += QStringLiteral("\nEach command takes --help. Exit status: 0 success, 1 a check failed,\n"
                           "2 bad usage, a file that cannot be read, or standard output that\n"
                           "cannot be written.\n");
    return text;
}
