// SPDX-License-Identifier: MIT
#pragma once
// What the commands in files of their own share with the others: parsing
// their arguments, reading and writing adventure files, and the levels an
// option names.
#include "toolcommands.h"

#include "adventure.h"

#include <QCommandLineParser>
#include <QList>
#include <optional>

// A file named on the command line, read or written whole through the safe
// writer ("-" writes standard output); failures are printed.
bool loadToolAdventure(const QString &path, TAdventure &adventure, ToolStreams io);
bool saveToolAdventure(const QString &path, const TAdventure &adventure, ToolStreams io);
// A file name as people read it, quoted by quotedFileName.
QString shownToolArgument(const QString &argument);
// A file name kept to one line, as "one line per file" needs: a name with a
// control character in it (a line break, a tab, an escape...) is shown in
// double quotes with C's backslash escapes, as git quotes such names
// ("long\nname.zdv", "\033[31m.zdv"); any other name is shown as it is.
QString quotedFileName(const QString &name);

// A count in English words: one for exactly one, other (with %n for the
// count) for any other count, 0 included. The tool speaks English only and
// has no catalog, so the form is chosen here, as the editor's source texts
// choose theirs: countedText(n, "1 level", "%n levels").
QString countedText(int count, const char *one, const char *other);

// The number of levels the adventure's header gives, kept within 1..100.
int toolLevelCount(const TAdventure &adventure);
// Levels as "A-B", "N" or a comma-separated list of them ("1-20,25"), each
// from 1 to levelCount, ascending, each once; or the reason they are not.
std::optional<QList<int>> parseLevelList(const QString &text, int levelCount, QString *error);
