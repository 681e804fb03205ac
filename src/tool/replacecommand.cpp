// SPDX-License-Identifier: MIT
// ovik-tool replace: every cell of one item becomes another, across levels.
#include "toolparse.h"
#include "toolsupport.h"

#include "cellcodes.h"
#include "cellitems.h"
#include "cellsearch.h"

#include <QDateTime>
#include <memory>

namespace {

// Turns the --find and --with texts into a cell pattern and a replacement, applies them to the
// chosen levels of an adventure in memory, and then saves it and prints a count. Both texts are
// split at a colon into item and variant, but each side has its own rules for which variants it
// takes. The helpers print their own error and return an empty optional, so the command only has
// to stop with the usage status. Saving comes last, so a bad option, a bad level list or a refused
// replacement leaves the file as it was.
struct ItemText {
    QString item;
    QString variant; // after the last ':', empty when there is none
    // Tells "Breakable:" from "Breakable". Both have an empty variant, but the first is refused as
    // a variant that cannot be read, while the second takes the default.
    bool hasVariant = false;
};

// Only the variant is trimmed and put in lower case, so "Breakable: ANY" reads as any. The item
// goes on as typed, and cellCodeFromName judges its spelling.
ItemText splitItem(const QString &text)
{
    const qsizetype colon = text.lastIndexOf(QLatin1Char(':'));
    if (colon < 0)
        return {text, {}, false};
    return {text.left(colon), text.mid(colon + 1).trimmed().toLower(), true};
}

// Prints the error itself, with the option's name in front, so a caller that gets nullopt returns
// without another message.
std::optional<quint8> itemCode(const QString &text, const char *option, ToolStreams io)
{
    const auto code = cellCodeFromName(text);
    if (!code)
        io.err << "--" << option << ": '" << text
               << "' is neither an item of the Draw list (\"Solid\" to \"P1 source\") nor a code from 0 to 255.\n";
    return code;
}

// Both ends of the range belong to it. Empty text, other characters and numbers too big for an int
// fail in toInt; a leading plus, which toInt would take, is refused separately.
std::optional<int> wholeNumberIn(const QString &text, int first, int last)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok && !text.startsWith(QLatin1Char('+')) && value >= first && value <= last ? std::optional<int>(value)
                                                                                        : std::nullopt;
}

std::optional<TCellPattern> patternFrom(const QString &text, ToolStreams io)
{
    const ItemText parts = splitItem(text);
    const auto code = itemCode(parts.item, "find", io);
    if (!code)
        return std::nullopt;
    TCellPattern pattern{*code, std::nullopt};
    // With no variant, or with any, the pattern's variant stays unset. This comes before the
    // Breakable test, so "Solid:any" is accepted and means the same as "Solid".
    if (!parts.hasVariant || parts.variant == QLatin1String("any"))
        return pattern;
    const auto variant = wholeNumberIn(parts.variant, 0, 255);
    // One message covers both mistakes: a variant on another item, as in "Solid:3", and one out of
    // range or unreadable, as in "Breakable:300".
    if (*code != ccBreakable || !variant) {
        io.err << "--find: only Breakable takes a variant, any or a number from 0 to 255.\n";
        return std::nullopt;
    }
    pattern.variant = quint8(*variant);
    return pattern;
}

std::optional<TCellReplacement> replacementFrom(const QString &text, ToolStreams io)
{
    const ItemText parts = splitItem(text);
    const auto code = itemCode(parts.item, "with", io);
    if (!code)
        return std::nullopt;
    // Decides the default rule below: Random for Breakable, Keep for every other item. The 1 in
    // the replacement is only a starting value, which the Fixed rule overwrites.
    const bool breakable = *code == ccBreakable;
    // Breakable is drawn with random variants, as the pencil draws it.
    TCellReplacement replacement{*code, breakable ? TVariantRule::Random : TVariantRule::Keep, 1};
    if (!parts.hasVariant)
        return replacement;
    // Narrower than the 0 to 255 of --find: a cell with variant 0 can be searched for, but 0
    // cannot be asked for as the new variant. For "random" and "keep" this is simply empty, and
    // the words are tested on their own.
    const auto variant = wholeNumberIn(parts.variant, 1, 18);
    if (breakable && parts.variant == QLatin1String("random"))
        return replacement;
    if (breakable && parts.variant == QLatin1String("keep")) {
        replacement.variants = TVariantRule::Keep;
        return replacement;
    }
    if (breakable && variant) {
        replacement.variants = TVariantRule::Fixed;
        replacement.variant = quint8(*variant);
        return replacement;
    }
    // Reached by every variant given to another item, even "Solid:keep", and by Breakable with an
    // unknown word or a number such as 19.
    io.err << "--with: only Breakable takes a variant: random, keep or a number from 1 to 18.\n";
    return std::nullopt;
}

} // namespace

int runReplace(const QStringList &arguments, ToolStreams io)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Replaces every cell of one item with another, in all levels or in the levels named, and prints "
        "\"Replaced N cells in M levels.\". ITEM is a caption of the Draw list in any case (quote names with spaces: "
        "\"P1 source\", or write p1-source), \"Code N\" or a number 0 to 255. Breakable takes a variant: "
        "--find Breakable:N finds only variant N (0 to 255); --with Breakable draws random variants 1 to 18 as the "
        "pencil does, Breakable:keep keeps each cell's variant, Breakable:N gives variant N (1 to 18). A P1 source "
        "cell replaced forgets the level's P1 source; --with \"P1 source\" needs at most one matching cell per "
        "level."));
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("The adventure file, rewritten unless -o."));
    const QCommandLineOption findOption(QStringLiteral("find"), QStringLiteral("The item to look for."),
                                        QStringLiteral("ITEM[:VARIANT]"));
    const QCommandLineOption withOption(QStringLiteral("with"), QStringLiteral("The item it becomes."),
                                        QStringLiteral("ITEM[:VARIANT]"));
    const QCommandLineOption levelsOption(QStringLiteral("levels"),
                                          QStringLiteral("Only these levels: A-B, N or a list such as 1-20,25 "
                                                         "(default: 1 to the number of levels)."),
                                          QStringLiteral("A-B"));
    const QCommandLineOption output({"o", "output"},
                                    QStringLiteral("Write the result here instead (- for standard output; the "
                                                   "summary then goes to standard error)."),
                                    QStringLiteral("OUT"));
    parser.addOptions({findOption, withOption, levelsOption, output});
    if (const Parsed parsed = parse(parser, arguments, io, 1, 1); !parsed.ok)
        return parsed.status;
    // QCommandLineParser has no required options, so their absence must be caught here, before the
    // values are read.
    if (!parser.isSet(findOption) || !parser.isSet(withOption)) {
        io.err << "replace needs --find ITEM and --with ITEM.\n";
        return ToolExit::Usage;
    }
    // Both items are read before the file is opened, so a mistyped name is reported without
    // loading anything.
    const auto pattern = patternFrom(parser.value(findOption), io);
    if (!pattern)
        return ToolExit::Usage;
    const auto replacement = replacementFrom(parser.value(withOption), io);
    if (!replacement)
        return ToolExit::Usage;

    const QString file = parser.positionalArguments().constFirst();
    auto record = std::make_unique<TAdventure>();
    TAdventure &adventure = *record;
    if (!loadToolAdventure(file, adventure, io))
        return ToolExit::Usage;
    // Levels can only be settled once the adventure is loaded, because its level count is both the
    // default scope and the upper limit for --levels.
    TCellScope scope = allLevelsScope(toolLevelCount(adventure));
    if (parser.isSet(levelsOption)) {
        QString error;
        const auto levels = parseLevelList(parser.value(levelsOption), toolLevelCount(adventure), &error);
        if (!levels) {
            io.err << "--levels: " << error << "\n";
            return ToolExit::Usage;
        }
        scope = levelsScope(*levels);
    }

    // Milliseconds since midnight UTC, at most 86,399,999, so the value fits quint32. It changes
    // with the time of day, so repeating a command may draw other random variants.
    const auto seed = quint32(QDateTime::currentDateTimeUtc().time().msecsSinceStartOfDay());
    const TCellReplaceResult replaced = replaceCells(adventure, scope, *pattern, *replacement, seed);
    // Returning here skips the save, so whatever state the adventure in memory is in, it does not
    // reach a file.
    if (!replaced.ok()) {
        io.err << shownToolArgument(file) << ": " << replaced.refusal << "\n";
        return ToolExit::Usage;
    }
    // With -o the result is written even if no cell matched, so that OUT exists for whatever reads
    // it next; without it, no match means FILE is not rewritten.
    const QString target = parser.isSet(output) ? parser.value(output) : file;
    // Rewriting a file with its own bytes would only touch its time.
    if ((parser.isSet(output) || replaced.cellCount > 0) && !saveToolAdventure(target, adventure, io))
        return ToolExit::Usage;
    (target == QLatin1String("-") ? io.err : io.out)
        << "Replaced " << countedText(replaced.cellCount, "1 cell", "%n cells") << " in "
        << countedText(replaced.levelCount(), "1 level", "%n levels") << ".\n";
    // Finding no matching cell is still a success; only the count printed above tells a caller so.
    return ToolExit::Ok;
}
