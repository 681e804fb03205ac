// SPDX-License-Identifier: MIT
// ovik-tool set: settings of many levels changed at once.
#include "toolparse.h"
#include "toolsupport.h"

#include "levelsettingsbatch.h"
#include "wholenumber.h"

#include <memory>

namespace {

// A whole number as the Level settings tab reads one; names given stand
// for their item's index (e.g. "bonus" for 1).
std::optional<qint32> settingNumber(const QString &text, const QStringList &names)
{
    // A name's place in the list is its value: in none, low, medium, high, "medium" gives 2. Case
    // and outer spaces do not matter. Options without names pass an empty list, where indexOf
    // gives -1 and the text is read as a number.
    const int named = int(names.indexOf(text.trimmed().toLower()));
    if (named >= 0)
        return named;
    // Numbers work beside the names, so "--type 1" means the same as "--type bonus".
    return parseWholeNumber(text);
}

// "--start-speed: " before a value's error, so a script's author sees which
// of many options it was.
QString optionPrefix(const QCommandLineOption &option)
{
    // An option with several names is shown by its first one.
    return QStringLiteral("--") + option.names().constFirst() + QStringLiteral(": ");
}

// "1-7,9", "all" or "none", each number from 1 to count.
template <size_t Count>
std::optional<std::array<bool, Count>> flagList(const QString &text, const QStringList &sets, ToolStreams io,
                                                const char *option)
{
    // The braces clear every flag, so "none" can return the array as it is. That result holds a
    // value and differs from nullopt, which means the text could not be read.
    std::array<bool, Count> flags{};
    const QString word = text.trimmed().toLower();
    if (word == QLatin1String("none"))
        return flags;
    if (word == QLatin1String("all")) {
        flags.fill(true);
        return flags;
    }
    // Whatever word the list holds, the first seven flags are set, so a second named set would
    // need a branch of its own. Count must be at least 7 for a caller that passes a word here; the
    // letters pass an empty list.
    if (sets.contains(word)) { // "classic": the first seven elements
        std::fill(flags.begin(), flags.begin() + 7, true);
        return flags;
    }
    QString error;
    // Borrows the level list's syntax, with Count as the highest number. Its own error text is not
    // shown, and the message below lists the accepted forms instead.
    const auto numbers = parseLevelList(text, int(Count), &error);
    if (!numbers) {
        io.err << "--" << option << " takes all, none" << (sets.isEmpty() ? "" : ", classic")
               << " or numbers from 1 to " << Count << " such as 1-5,9.\n";
        return std::nullopt;
    }
    // Numbers start at 1 and flags at 0, so "1-5,9" sets flags 0 to 4 and 8. A number named twice
    // would do no harm.
    for (int n : *numbers)
        flags[size_t(n - 1)] = true;
    return flags;
}

} // namespace

// Gathers all settings into one change before the file is opened, then loads, applies and saves.
// An error at any step before the save returns early, so FILE is never left with only some of the
// settings.
int runSet(const QStringList &arguments, ToolStreams io)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Changes the settings named, and only those, in every level named; values out of the Level settings "
        "tab's reach change nothing. Numbers are read as the tab reads them (decimal, or $, x, 0x hexadecimal)."));
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("The adventure file, rewritten unless -o."));
    const QCommandLineOption levelsOption(QStringLiteral("levels"),
                                          QStringLiteral("The levels to change: A-B, N or a list such as 1-20,25."),
                                          QStringLiteral("A-B"));
    const QCommandLineOption typeOption(QStringLiteral("type"), QStringLiteral("normal or bonus."),
                                        QStringLiteral("TYPE"));
    const QCommandLineOption linesOption(QStringLiteral("lines-to-finish"),
                                         QStringLiteral("Lines to finish a normal level."), QStringLiteral("N"));
    const QCommandLineOption secondsOption(QStringLiteral("seconds-to-finish"),
                                           QStringLiteral("Seconds to finish a bonus level."), QStringLiteral("N"));
    const QCommandLineOption startOption(QStringLiteral("start-speed"), QStringLiteral("0 to 16."), QStringLiteral("N"));
    const QCommandLineOption endOption(QStringLiteral("end-speed"), QStringLiteral("0 to 16."), QStringLiteral("N"));
    const QCommandLineOption speedUpOption(QStringLiteral("speed-up-lines"),
                                           QStringLiteral("The speed rises every N lines."), QStringLiteral("N"));
    const QCommandLineOption nextOption(QStringLiteral("next-elements"),
                                        QStringLiteral("Coming elements shown, 0 to 5."), QStringLiteral("N"));
    const QCommandLineOption specialityOption(QStringLiteral("speciality"),
                                              QStringLiteral("none, low, medium or high (0 to 3)."),
                                              QStringLiteral("AMOUNT"));
    const QCommandLineOption appearanceOption(QStringLiteral("letter-appearance"),
                                              QStringLiteral("none, low, medium or high (0 to 3)."),
                                              QStringLiteral("AMOUNT"));
    const QCommandLineOption elementsOption(QStringLiteral("elements"),
                                            QStringLiteral("The elements in the game: all, none, classic (1 to 7) "
                                                           "or numbers 1 to 18 such as 1-7,9."),
                                            QStringLiteral("LIST"));
    const QCommandLineOption lettersOption(QStringLiteral("letters"),
                                           QStringLiteral("The letters in the game, as the Letters tab numbers them: "
                                                          "all, none or numbers 1 to 12 such as 1-5,12."),
                                           QStringLiteral("LIST"));
    const QCommandLineOption output({"o", "output"}, QStringLiteral("Write the result here instead (- for standard "
                                                                    "output; the summary then goes to standard "
                                                                    "error)."),
                                    QStringLiteral("OUT"));
    parser.addOptions({levelsOption, typeOption, linesOption, secondsOption, startOption, endOption, speedUpOption,
                       nextOption, specialityOption, appearanceOption, elementsOption, lettersOption, output});
    if (const Parsed parsed = parse(parser, arguments, io, 1, 1); !parsed.ok)
        return parsed.status;
    // Levels have no default here, unlike in replace, where leaving the option out means all of
    // them.
    if (!parser.isSet(levelsOption)) {
        io.err << "set needs --levels A-B.\n";
        return ToolExit::Usage;
    }

    // The order matters, since settingNumber turns a name into its index: none is 0 and high is 3.
    const QStringList amounts = {"none", "low", "medium", "high"};
    TLevelSettingsChange change;
    // Goes false at the first bad value and stays so. The options after it are then skipped, so a
    // command with several mistakes reports only the first in the order of the calls below.
    bool readAll = true;
    // Each value read and held to its range alone, so that its error names
    // its option.
    const auto number = [&](const QCommandLineOption &option, auto TLevelSettingsChange::*field,
                            const QStringList &names = {}) {
        // An option not given leaves its field in change untouched, which is how settings that
        // were not named stay as they are in the levels.
        if (!parser.isSet(option) || !readAll)
            return;
        const QString text = parser.value(option);
        const auto value = settingNumber(text, names);
        if (!value) {
            io.err << optionPrefix(option) << conversionErrorText(text) << "\n";
            readAll = false;
            return;
        }
        // A change holding this one field is checked, so any problem found must come from this
        // option. Rules that join several settings cannot show up here; the full change is judged
        // later by applyLevelSettings.
        TLevelSettingsChange alone;
        alone.*field = *value;
        if (const QString problem = levelSettingsProblem(alone, {1}); !problem.isEmpty()) {
            io.err << optionPrefix(option) << problem << "\n";
            readAll = false;
            return;
        }
        // Copied only after the check, so change holds no number that failed on its own.
        change.*field = *value;
    };
    // The field pointer picks the member to fill, so a new numeric setting needs its option, its
    // member and one more call here. The names give normal as 0 and bonus as 1.
    number(typeOption, &TLevelSettingsChange::levelType, {"normal", "bonus"});
    number(linesOption, &TLevelSettingsChange::linesToFinish);
    number(secondsOption, &TLevelSettingsChange::secondsToFinish);
    number(startOption, &TLevelSettingsChange::startSpeed);
    number(endOption, &TLevelSettingsChange::endSpeed);
    number(speedUpOption, &TLevelSettingsChange::incSpeedLines);
    number(nextOption, &TLevelSettingsChange::nextElements);
    number(specialityOption, &TLevelSettingsChange::speciality, amounts);
    number(appearanceOption, &TLevelSettingsChange::letterAppearance, amounts);
    // The lists bypass the lambda, so they test readAll themselves to keep to a single error
    // message.
    if (readAll && parser.isSet(elementsOption)) {
        change.elements = flagList<ElementCount>(parser.value(elementsOption), {"classic"}, io, "elements");
        // An empty optional means flagList has already printed its error. The test is for a value
        // being present, not for a flag being set, so "none" passes.
        readAll = bool(change.elements);
    }
    if (readAll && parser.isSet(lettersOption)) {
        change.letters = flagList<LetterItemCount>(parser.value(lettersOption), {}, io, "letters");
        readAll = bool(change.letters);
    }
    if (!readAll)
        return ToolExit::Usage;
    // Catches a command that names levels but no setting, before any file is read.
    if (change.isEmpty()) {
        io.err << "set needs at least one setting to change.\n";
        return ToolExit::Usage;
    }

    const QString file = parser.positionalArguments().constFirst();
    auto adventure = std::make_unique<TAdventure>();
    if (!loadToolAdventure(file, *adventure, io))
        return ToolExit::Usage;
    QString error;
    // Must follow the load, because the highest level allowed is the adventure's own level count.
    const auto levels = parseLevelList(parser.value(levelsOption), toolLevelCount(*adventure), &error);
    if (!levels) {
        io.err << "--levels: " << error << "\n";
        return ToolExit::Usage;
    }
    // An empty text means success. Otherwise the command stops before the save, and the adventure
    // in memory is dropped.
    const QString refusal = applyLevelSettings(*adventure, *levels, change);
    if (!refusal.isEmpty()) {
        io.err << refusal << "\n";
        return ToolExit::Usage;
    }
    const QString target = parser.isSet(output) ? parser.value(output) : file;
    // Called whether or not a value really differs: setting a start speed the levels already have
    // still goes through the save. The summary likewise counts the levels named, not those that
    // changed.
    if (!saveToolAdventure(target, *adventure, io))
        return ToolExit::Usage;
    (target == QLatin1String("-") ? io.err : io.out)
        << "Changed " << countedText(int(levels->size()), "1 level", "%n levels") << ".\n";
    return ToolExit::Ok;
}
