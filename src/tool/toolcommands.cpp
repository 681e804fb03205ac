// SPDX-License-Identifier: MIT
#include "toolcommands.h"

#include "commandtable.h"
#include "toolsupport.h"

#include "adventurefile.h"
#include "adventurediff.h"
#include "adventurejson.h"
#include "filewriter.h"
#include "posixfile.h"
#include "codepage.h"
#include "contactsheet.h"
#include "thumbnail.h"
#include "gridtext.h"
#include "recordsize.h"
#include "sampleadventure.h"
#include "savechecks.h"
#include "toolinput.h"
#include "toolparse.h"
#include "statscommand.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QCommandLineParser>
#include <QFile>
#include <QHash>
#include <cstring>
#include <memory>

QString commandHelp(const QCommandLineParser &parser, const QStringList &arguments)
{
    // QCommandLineParser's usage line starts with the path the program was
    // started by; the command's own name takes its place.
    const QString command = arguments.value(0);
    QString help = parser.helpText();
    // The prefix can only be found if it is built from the same name that QCommandLineParser used:
    // the first program argument, or its placeholder when there is no application object.
    const QString program = QCoreApplication::instance() ? QCoreApplication::arguments().value(0)
                                                         : QStringLiteral("<executable_name>");
    const QString usage = QCommandLineParser::tr("Usage: %1").arg(program);
    // If the text does not start as expected, it is left as Qt wrote it rather than cut at a wrong
    // place.
    if (help.startsWith(usage))
        help.replace(0, usage.size(), QStringLiteral("Usage: ") + command);
    return help;
}

// When ok is false, everything has been said already and the caller has only to return the status.
// A negative maxPositional means no upper limit: runCheck passes 1 and -1 for one file or more.
// The parser must have its own options before the call, because the line is parsed here.
Parsed parse(QCommandLineParser &parser, const QStringList &arguments, ToolStreams io, int minPositional,
             int maxPositional)
{
    // With this mode "-json" is read as "--json"; Qt's default would take it for the short options
    // j, s, o and n.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // Help is an ordinary option here, and parse() is used instead of process(), which would print
    // and end the program itself. That way help and errors go to the given streams and the caller
    // gets a status back.
    const QCommandLineOption help({"h", "help"}, QStringLiteral("Shows this help."));
    parser.addOption(help);
    if (!parser.parse(arguments)) {
        io.err << parser.errorText() << "\n\n" << commandHelp(parser, arguments);
        return {false, ToolExit::Usage};
    }
    // Help is answered before the arguments are counted, so "diff --help" without files prints
    // help and ends with Ok. An unknown option beside it has already failed above.
    if (parser.isSet(help)) {
        io.out << commandHelp(parser, arguments);
        return {false, ToolExit::Ok};
    }
    const qsizetype count = parser.positionalArguments().size();
    if (count < minPositional || (maxPositional >= 0 && count > maxPositional)) {
        io.err << "Wrong number of arguments.\n\n" << commandHelp(parser, arguments);
        return {false, ToolExit::Usage};
    }
    return {true, ToolExit::Ok};
}

namespace {

QHash<QString, QByteArray> &argumentBytes()
{
    static QHash<QString, QByteArray> table;
    return table;
}

// A file named on the command line, as people read it, on one line.
QString shown(const QString &argument) { return quotedFileName(QFile::decodeName(nativeArgument(argument))); }

// saveRecord() writes the structure's memory as it is, so every byte that nobody sets, padding
// included, has to start as zero and not as chance content.
std::unique_ptr<TAdventure> newRecord()
{
    auto adventure = std::make_unique<TAdventure>();
    std::memset(adventure.get(), 0, sizeof(TAdventure));
    return adventure;
}

// A file longer than the record is worked on as its record; what is after
// the record is never silently lost, so every command says it.
void sayWhenLonger(const QString &path, const FileResult &read, ToolStreams io)
{
    // A pipe's size of -1 and a file of exactly the record's size both stay silent.
    if (read.ok && read.fileSize > AdventureRecordSize)
        io.err << recordSizeText(shown(path), read.fileSize) << "\n";
}

// An adventure file or a named pipe; with StandardInput::Dash "-" too.
// fileSize, when asked for, becomes the file's size (-1 for a pipe).
bool load(const QString &path, TAdventure &adventure, ToolStreams io, StandardInput dash = StandardInput::NotAllowed,
          qint64 *fileSize = nullptr)
{
    // The file is opened by its native bytes, while messages use shown(), which makes the name
    // readable. Without an explicit Dash, "-" is not accepted as standard input.
    const FileResult result = readRecordInput(nativeArgument(path), adventure, dash);
    if (!result.ok)
        io.err << shown(path) << ": " << result.error << "\n";
    // Called after a failure too; the function tests read.ok itself, so no second message follows
    // the error.
    sayWhenLonger(path, result, io);
    if (fileSize)
        *fileSize = result.fileSize;
    return result.ok;
}

// Every output goes through the editor's own safe writer; "-" is standard
// output.
bool writeOutput(const QString &path, const QByteArray &bytes, bool text, ToolStreams io)
{
    if (path == QLatin1String("-")) {
        // Text shares io.out with everything else a command prints, so its order is kept. The
        // bytes must be UTF-8, since they are decoded here.
        if (text) {
            io.out << QString::fromUtf8(bytes);
            return true;
        }
        // io.out has a buffer of its own and binaryOut goes around it. Without the flush, text
        // printed earlier could come out after or between these bytes.
        io.out.flush();
        // binaryOut may be null, when the caller has no device for raw bytes; then the command
        // fails with a message.
        if (!io.binaryOut) {
            io.err << "-: standard output cannot be written\n";
            return false;
        }
        // A failed write is reported with its cause once the tool ends.
        return io.binaryOut->write(bytes) == bytes.size();
    }
    const FileResult result = writeFileSafely(nativeArgument(path), bytes);
    if (!result.ok)
        io.err << shown(path) << ": " << describeFailure(result) << "\n";
    return result.ok;
}

// The PNG is made in memory first, so a picture that cannot be encoded, such as a null image,
// fails before the output is touched. It also lets "-" and ordinary files share writeOutput().
bool writePicture(const QString &path, const QImage &picture, ToolStreams io)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!picture.save(&buffer, "PNG")) {
        io.err << shown(path) << ": the picture could not be made\n";
        return false;
    }
    return writeOutput(path, bytes, false, io);
}

// JSON input, never more than the limit: reading a device or a huge file
// whole would only fill the memory.
bool readJsonInput(const QString &path, QByteArray &text, ToolStreams io)
{
    QString error;
    if (!readLimitedFile(nativeArgument(path), JsonInputLimit, text, &error, NamedPipes::Read)) {
        io.err << shown(path) << ": " << error << "\n";
        return false;
    }
    return true;
}

// Writes exactly the record. Bytes that followed the record in a longer input are not part of
// TAdventure and so are not written; load() has told the user about them by then.
bool saveRecord(const QString &path, const TAdventure &adventure, ToolStreams io)
{
    return writeOutput(path, QByteArray(reinterpret_cast<const char *>(&adventure), AdventureRecordSize), false, io);
}

// Answers a level number counted from 1, or nothing after telling err why. Text that is no number
// clears ok; 0 and anything above LevelCount are refused, so callers can pass the result straight
// to levelAt(). Callers test isSet() first, because an option that was not given has no number to
// read.
std::optional<int> levelNumber(const QCommandLineParser &parser, const QString &option, ToolStreams io)
{
    bool ok = false;
    const int n = parser.value(option).toInt(&ok);
    if (!ok || n < 1 || n > LevelCount) {
        io.err << "--" << option << " takes a level number from 1 to 100.\n";
        return std::nullopt;
    }
    return n;
}

QString text(const QByteArray &bytes) { return decodeText(bytes); }

// An adventure file, a named pipe, or "-" for standard input.
bool loadInput(const QString &path, TAdventure &adventure, ToolStreams io, qint64 *fileSize = nullptr)
{
    return load(path, adventure, io, StandardInput::Dash, fileSize);
}

// Whether two ordinary files of one size hold the same bytes after their
// records; the records themselves are compared by meaning.
bool sameBytesAfterRecord(const QString &a, const QString &b)
{
    using namespace posixfile;
    Descriptor first, second;
    struct stat info;
    // Both files are opened anew and moved past the record. If any step fails the answer is "not
    // the same", so runDiff does not report equality that it could not establish. It calls this
    // only when both sizes are known, which keeps pipes and standard input out.
    if (!openOrdinaryFile(nativeArgument(a), first, info).ok || !openOrdinaryFile(nativeArgument(b), second, info).ok
        || ::lseek(first.get(), AdventureRecordSize, SEEK_SET) < 0
        || ::lseek(second.get(), AdventureRecordSize, SEEK_SET) < 0)
        return false;
    constexpr qint64 Chunk = 1 << 16;
    QByteArray mine(Chunk, Qt::Uninitialized), theirs(Chunk, Qt::Uninitialized);
    for (;;) {
        qint64 gotMine = 0, gotTheirs = 0;
        int error = 0;
        // The two counts must be equal before memcmp runs, since it compares only gotMine bytes
        // and would miss a longer second file.
        if (!readFully(first.get(), mine.data(), Chunk, gotMine, error)
            || !readFully(second.get(), theirs.data(), Chunk, gotTheirs, error) || gotMine != gotTheirs
            || std::memcmp(mine.constData(), theirs.constData(), size_t(gotMine)) != 0)
            return false;
        // A round that does not fill the chunk is the last one. With 100000 bytes after the
        // record, the first round compares 65536 and the second 34464. With exactly 65536, the
        // second round reads 0 bytes, which compare equal, and ends the loop.
        if (gotMine < Chunk)
            return true;
    }
}

// Two digits a byte with spaces between: the bytes 10 and 255 become "0a ff". The size is given
// because the data may hold zero bytes.
QString hexBytes(const char *bytes, int size) { return QString::fromLatin1(QByteArray(bytes, size).toHex(' ')); }

// The position is the stored value, so the order matters. amount() tests against 4, the length of
// this list, and the two must change together.
const char *const Amounts[] = {"None", "Low", "Medium", "High"};

// The value comes from a file and can be out of range, so it is tested before it is used as an
// index: 2 gives "Medium", 7 gives "7 (unknown)".
QString amount(quint8 value) { return value < 4 ? QLatin1String(Amounts[value]) : QStringLiteral("%1 (unknown)").arg(value); }

// Numbers are counted from 1 although the array starts at 0: with only flags[0] and flags[2] set
// the result is "1 3". An empty result becomes "none", so the line never ends after its label.
QString flagNumbers(const quint8 *flags, int count)
{
    QStringList numbers;
    for (int i = 0; i < count; ++i)
        if (flagSet(flags[i]))
            numbers << QString::number(i + 1);
    return numbers.isEmpty() ? QStringLiteral("none") : numbers.join(QLatin1Char(' '));
}

// Grid rows in --all carry their number, "row 07: ": rows alike otherwise
// (a level's empty rows) would let git's diff pair a changed row with the
// wrong one.
enum class RowNumbers { Without, With };

// The number is padded to two digits so that the rows stay aligned: row 7 starts with "    row 07:
// ". Without numbers only the indent is left.
QString gridRowStart(int row, RowNumbers numbers)
{
    return numbers == RowNumbers::With ? QStringLiteral("    row %1: ").arg(row, 2, 10, QLatin1Char('0'))
                                       : QStringLiteral("    ");
}

// The number is only printed; the caller has to pass the level that belongs to it.
// printEveryByte() uses this too and asks for numbered rows, so a change in the layout here also
// changes what --all prints.
void printLevel(const TLevel &level, int number, ToolStreams io, RowNumbers numbers = RowNumbers::Without)
{
    io.out << "\nLevel " << number << ": " << text(shortStringBytes(level.Title)) << "\n";
    // A type other than 0 or 1 is shown with its value instead of being taken for one of the two
    // known kinds.
    io.out << "  Type: "
           << (level.LevelType == 0   ? QStringLiteral("normal")
               : level.LevelType == 1 ? QStringLiteral("bonus")
                                      : QStringLiteral("%1 (unknown)").arg(level.LevelType))
           << "\n";
    io.out << "  Speciality: " << amount(level.Speciality) << ", letter appearance: " << amount(level.LetterAppearance)
           << "\n";
    io.out << "  Speed: " << level.StartSpeed << " to " << level.EndSpeed << ", rising every " << level.IncSpeedLines
           << " lines; next elements: " << level.NextElements << "\n";
    io.out << "  Goal: " << level.LinesToFinish << " lines (normal), " << level.TimeToFinish << " seconds (bonus)\n";
    io.out << "  P1 source: (" << level.P1Source.Col << ", " << level.P1Source.Row << "), second marker: ("
           << level.SecondMarker.Col << ", " << level.SecondMarker.Row << ")\n";
    io.out << "  Elements: " << flagNumbers(level.Elements, ElementCount) << "\n";
    io.out << "  Letters: " << flagNumbers(level.Letters, LetterFlagCount) << "\n";
    io.out << "  Grid:\n";
    // cellAt() is called with columns and rows counted from 1. Each cell adds the character for
    // its Code only; the Variant is not visible here, which is why printEveryByte() prints a
    // second grid.
    for (int row = 1; row <= GridRows; ++row) {
        QString line;
        for (int col = 1; col <= GridColumns; ++col)
            line += cellCodeChar(cellAt(level, col, row).Code);
        io.out << gridRowStart(row, numbers) << line << "\n";
    }
}

// Prints the readable form first and then the raw bytes behind it, because the readable form loses
// information: two different bytes can look alike as text, as a flag or as a grid mark. Fields
// left out here would change in a file without showing in a textual diff.
void printEveryByte(const TAdventure &adventure, ToolStreams io)
{
    // Takes fields of different sizes and dumps the whole field, its length and the bytes beyond
    // the current text included. Two titles that read the same can still differ there.
    const auto textLine = [&](const char *name, const auto &field) {
        io.out << name << ": " << text(shortStringBytes(field)) << "  [" << hexBytes(reinterpret_cast<const char *>(&field), int(sizeof field)) << "]\n";
    };
    textLine("Title", adventure.Title);
    textLine("Author", adventure.Author);
    textLine("E-mail", adventure.AuthorMail);
    io.out << "Number of levels: " << adventure.LastLevelIndex + 1 << "\n";
    io.out << "Padding: " << hexBytes(reinterpret_cast<const char *>(adventure.Padding), 2) << "\n";
    // Goes through all LevelCount levels, not just those the header counts, so that a change in an
    // unused level shows as well.
    for (int n = 1; n <= LevelCount; ++n) {
        const TLevel &level = levelAt(adventure, n);
        printLevel(level, n, io, RowNumbers::With);
        io.out << "  Title bytes: " << hexBytes(reinterpret_cast<const char *>(&level.Title), int(sizeof level.Title))
               << "\n";
        io.out << "  Reserved: " << hexBytes(reinterpret_cast<const char *>(&level.Reserved), 1)
               << ", padding: " << hexBytes(reinterpret_cast<const char *>(level.Padding), 2) << "\n";
        // printLevel() lists only which flags count as set; the bytes keep the actual values,
        // which may differ between two flags that are both set.
        io.out << "  Element bytes: " << hexBytes(reinterpret_cast<const char *>(level.Elements), ElementCount)
               << "\n  Letter bytes: " << hexBytes(reinterpret_cast<const char *>(level.Letters), LetterFlagCount)
               << "\n  High score: " << level.LevelHighScore << "\n  Variants:\n";
        for (int row = 1; row <= GridRows; ++row) {
            QString line;
            // Two hex digits for each cell keep the columns in line: variant 10 is printed as
            // "0a".
            for (int col = 1; col <= GridColumns; ++col)
                line += QStringLiteral("%1").arg(cellAt(level, col, row).Variant, 2, 16, QLatin1Char('0'));
            io.out << gridRowStart(row, RowNumbers::With) << line << "\n";
        }
    }
    io.out << "\nHigh scores:\n";
    for (int k = 0; k < HighScoreCount; ++k) {
        const THighScore &score = adventure.HighScores[k];
        io.out << "  " << k + 1 << ": " << text(shortStringBytes(score.Name)) << " " << score.Score << "  ["
               << hexBytes(reinterpret_cast<const char *>(&score.Name), int(sizeof score.Name)) << "]\n";
    }
    io.out << "\nReserved:\n";
    // Splits the block into lines of 32 bytes. qMin shortens the last one, so that nothing past
    // the end is read: with 40 bytes left the lines hold 32 and 8.
    for (int i = 0; i < int(sizeof adventure.Reserved); i += 32)
        io.out << "  " << hexBytes(reinterpret_cast<const char *>(adventure.Reserved) + i,
                                   qMin(32, int(sizeof adventure.Reserved) - i))
               << "\n";
}

} // namespace

// Reads both sides completely, compares the records through adventureDifferences() and then looks
// at what lies outside the records, the size and the bytes that follow. Either kind of difference
// alone is enough for the status CheckFailed.
int runDiff(const QStringList &arguments, ToolStreams io)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Lists every difference between two adventures by meaning, one per line: the files' sizes "
                       "when they differ, header, levels, high scores, reserved bytes. No output means equal byte "
                       "for byte. Exit status: 0 equal, 1 different, 2 an error."));
    parser.addPositionalArgument(QStringLiteral("A"), QStringLiteral("The first adventure file (- for standard input)."));
    parser.addPositionalArgument(QStringLiteral("B"), QStringLiteral("The second adventure file (- for standard input)."));
    const QCommandLineOption levelOption(QStringLiteral("level"), QStringLiteral("Only this level (1 to 100)."),
                                         QStringLiteral("N"));
    const QCommandLineOption cellsOption(QStringLiteral("cells"),
                                         QStringLiteral("Every changed cell, never \"N cells changed\"."));
    const QCommandLineOption jsonOption(QStringLiteral("json"), QStringLiteral("The same as a JSON array of objects."));
    parser.addOptions({levelOption, cellsOption, jsonOption});
    const Parsed parsed = parse(parser, arguments, io, 2, 2);
    if (!parsed.ok)
        return parsed.status;
    TDiffOptions options;
    // The assignment inside the condition stores the number in options.level and tests at once
    // whether there is one. Without --level it stays empty, which is tested again further down to
    // decide on the size line.
    if (parser.isSet(levelOption) && !(options.level = levelNumber(parser, QStringLiteral("level"), io)))
        return ToolExit::Usage;
    options.everyCell = parser.isSet(cellsOption);
    const QStringList files = parser.positionalArguments();
    // Standard input can be read only once, so the second side would find nothing left.
    if (files[0] == QLatin1String("-") && files[1] == QLatin1String("-")) {
        io.err << "Only one side can be standard input.\n";
        return ToolExit::Usage;
    }
    auto a = newRecord();
    auto b = newRecord();
    qint64 sizeA = -1, sizeB = -1;
    // The first failure stops the chain, so B is not read after A has failed. Both sizes are kept,
    // with -1 standing for a side whose size is not known.
    if (!loadInput(files[0], *a, io, &sizeA) || !loadInput(files[1], *b, io, &sizeB))
        return ToolExit::Usage;
    const QList<TDifference> differences = adventureDifferences(*a, *b, options);
    // The files differ too when one holds bytes after its record that the
    // other does not (a pipe's size is not known). One level asked for is
    // that level only.
    QString sizeLine;
    const bool bothKnown = sizeA >= 0 && sizeB >= 0 && !options.level;
    // Different sizes settle the matter without reading anything more. With equal sizes the files
    // are opened again only if there are bytes after the record to compare.
    if (bothKnown && sizeA != sizeB)
        sizeLine = QStringLiteral("size: %1 -> %2 bytes").arg(byteCountText(sizeA), byteCountText(sizeB));
    else if (bothKnown && sizeA > AdventureRecordSize && !sameBytesAfterRecord(files[0], files[1]))
        sizeLine = QStringLiteral("size: %1 bytes each; the bytes after the record differ").arg(byteCountText(sizeA));
    if (parser.isSet(jsonOption)) {
        QJsonArray array = differencesToJson(differences);
        // The size entry goes in front, so that the JSON has the same order as the text form,
        // where the size line is printed first.
        if (!sizeLine.isEmpty())
            array.prepend(QJsonObject{{"scope", "size"},
                                      {"before", QString::number(sizeA)},
                                      {"after", QString::number(sizeB)},
                                      {"line", sizeLine}});
        io.out << QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Indented));
    } else {
        if (!sizeLine.isEmpty())
            io.out << sizeLine << "\n";
        for (const QString &line : differenceLines(differences))
            io.out << line << "\n";
    }
    // Both must be empty for Ok: records that are equal in meaning still count as different when a
    // size line was made.
    return differences.isEmpty() && sizeLine.isEmpty() ? ToolExit::Ok : ToolExit::CheckFailed;
}

// All three inputs are in memory before anything is written, which is what allows OUT to be the
// same file as OURS. The merged record is saved even when there are conflicts; the status then
// tells the caller that someone has to look at them.
int runMerge(const QStringList &arguments, ToolStreams io)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Merges two adventures that both come from BASE: each field (header texts, each level's settings, title, "
        "elements, letters, markers, each cell) is taken from the side that changed it. A field changed differently "
        "on both sides is a conflict: it is listed and OUT keeps ours. Exit status: 0 merged cleanly, 1 conflicts, 2 "
        "an error (nothing written). OUT may be OURS, as git's merge driver wants."));
    parser.addPositionalArgument(QStringLiteral("BASE"), QStringLiteral("The common ancestor."));
    parser.addPositionalArgument(QStringLiteral("OURS"), QStringLiteral("Our side."));
    parser.addPositionalArgument(QStringLiteral("THEIRS"), QStringLiteral("Their side."));
    const QCommandLineOption output({"o", "output"}, QStringLiteral("The merged adventure file."),
                                    QStringLiteral("OUT"));
    parser.addOption(output);
    const Parsed parsed = parse(parser, arguments, io, 3, 3);
    if (!parsed.ok)
        return parsed.status;
    // parse() does not know that an option is required, so the check stands here, before any file
    // is read.
    if (!parser.isSet(output)) {
        io.err << "merge needs -o OUT.\n";
        return ToolExit::Usage;
    }
    const QStringList files = parser.positionalArguments();
    auto base = newRecord();
    auto ours = newRecord();
    auto theirs = newRecord();
    // These go through load() without Dash, so "-" does not mean standard input here, unlike in
    // runDiff and runInfo.
    if (!load(files[0], *base, io) || !load(files[1], *ours, io) || !load(files[2], *theirs, io))
        return ToolExit::Usage;
    auto merged = newRecord();
    const TMergeResult result = mergeAdventures(*base, *ours, *theirs, *merged);
    // The file is written before the conflicts are listed. If writing fails, the command ends with
    // Usage and prints no conflicts, since there is no merged file they could refer to.
    if (!saveRecord(parser.value(output), *merged, io))
        return ToolExit::Usage;
    for (const QString &line : result.conflictLines())
        io.out << line << "\n";
    return result.conflicts.isEmpty() ? ToolExit::Ok : ToolExit::CheckFailed;
}

// Goes through all files even after a failure and returns one status for the whole run. The worst
// result wins: Usage for a file that could not be read, then CheckFailed, then Ok.
int runCheck(const QStringList &arguments, ToolStreams io)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Runs the editor's save checks on adventure files. A file longer than an adventure fails too: the bytes "
        "after its record would not be kept."));
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("Adventure files to check."), "FILE...");
    const Parsed parsed = parse(parser, arguments, io, 1, -1);
    if (!parsed.ok)
        return parsed.status;
    int status = ToolExit::Ok;
    // One record serves all files in turn. After a failed read the loop goes on to the next file,
    // so leftovers of an earlier one are not checked under the wrong name.
    auto adventure = newRecord();
    // OK on standard output, failures on standard error, each line flushed
    // so that a terminal shows them in the order of the files.
    const auto report = [&](QTextStream &stream, const QString &path, const QString &verdict) {
        stream << shown(path) << ": " << verdict << "\n";
        stream.flush();
    };
    for (const QString &path : parser.positionalArguments()) {
        const FileResult loaded = readRecordInput(nativeArgument(path), *adventure);
        if (!loaded.ok) {
            report(io.err, path, loaded.error);
            // Set without a condition, so it also replaces an earlier CheckFailed.
            status = ToolExit::Usage;
            continue;
        }
        // A longer file fails as a failed check does: the bytes after its
        // record would not be kept.
        const QString longer = recordSizeText(shown(path), loaded.fileSize);
        // A longer file is still checked below, so one file can get two lines, one for its length
        // and one for the failed check.
        if (!longer.isEmpty())
            report(io.err, path, longer);
        const QString failure = saveCheckFailure(*adventure, adventure->Title.Length == 0, adventure->LastLevelIndex + 1);
        if (failure.isEmpty() && longer.isEmpty()) {
            report(io.out, path, QStringLiteral("OK"));
            continue;
        }
        if (!failure.isEmpty())
            report(io.err, path, failure);
        // Only Ok is replaced. With an unreadable file first and a failing one second, the status
        // stays Usage.
        if (status == ToolExit::Ok)
            status = ToolExit::CheckFailed;
    }
    return status;
}

// Takes a file, a pipe or "-" through loadInput(). The options are checked before the file is
// read, so a wrong level number is reported without waiting for standard input.
int runInfo(const QStringList &arguments, ToolStreams io)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Prints an adventure's header and levels."));
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("The adventure file."));
    const QCommandLineOption levelOption(QStringLiteral("level"), QStringLiteral("Only this level (1 to 100)."),
                                         QStringLiteral("N"));
    const QCommandLineOption allOption(QStringLiteral("all"),
                                       QStringLiteral("Every byte as text: all 100 levels with their variants and "
                                                      "reserved bytes, the high scores, the bytes at the end (for "
                                                      "git diff's textconv)."));
    parser.addOption(levelOption);
    parser.addOption(allOption);
    const Parsed parsed = parse(parser, arguments, io, 1, 1);
    if (!parsed.ok)
        return parsed.status;
    std::optional<int> only;
    if (parser.isSet(levelOption) && !(only = levelNumber(parser, QStringLiteral("level"), io)))
        return ToolExit::Usage;
    auto adventure = newRecord();
    qint64 fileSize = -1;
    if (!loadInput(parser.positionalArguments().constFirst(), *adventure, io, &fileSize))
        return ToolExit::Usage;
    // Only a file longer than its record has a size worth telling: every
    // byte shown below is the record's.
    if (fileSize > AdventureRecordSize)
        io.out << "File size: " << bytesText(fileSize) << "\n";
    // Ends here, without the shorter header and the legend below. It prints every level even when
    // --level is given as well.
    if (parser.isSet(allOption)) {
        printEveryByte(*adventure, io);
        return ToolExit::Ok;
    }
    // The index is stored counted from 0, so an index of 4 means 5 levels.
    const int count = adventure->LastLevelIndex + 1;
    io.out << "Title: " << text(shortStringBytes(adventure->Title)) << "\n";
    io.out << "Author: " << text(shortStringBytes(adventure->Author)) << "\n";
    io.out << "E-mail: " << text(shortStringBytes(adventure->AuthorMail)) << "\n";
    io.out << "Number of levels: " << count << "\n";
    // The level asked for may lie beyond the adventure's own count; levelNumber() has only made
    // sure that the record has room for it.
    if (only) {
        printLevel(levelAt(*adventure, *only), *only, io);
    } else {
        // The count comes from the file and can be larger than the record has levels. qMin keeps
        // levelAt() within range, while the header line above still shows the number as stored.
        for (int n = 1; n <= qMin(count, LevelCount); ++n)
            printLevel(levelAt(*adventure, n), n, io);
    }
    io.out << "\nGrid marks:\n" << gridTextLegend();
    return ToolExit::Ok;
}

// With --level the document has the form for a single level, which runImport reads back only when
// it is given --level too; without it the whole adventure is written.
int runExport(const QStringList &arguments, ToolStreams io)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Writes an adventure, or one level, as JSON that keeps every byte."));
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("The adventure file."));
    const QCommandLineOption output({"o", "output"}, QStringLiteral("The JSON file (default: standard output)."),
                                    QStringLiteral("OUT.json"));
    const QCommandLineOption levelOption(QStringLiteral("level"),
                                         QStringLiteral("Only this level (1 to 100), in the form the editor's "
                                                        "Copy level puts on the clipboard."),
                                         QStringLiteral("N"));
    parser.addOption(output);
    parser.addOption(levelOption);
    const Parsed parsed = parse(parser, arguments, io, 1, 1);
    if (!parsed.ok)
        return parsed.status;
    std::optional<int> only;
    if (parser.isSet(levelOption) && !(only = levelNumber(parser, QStringLiteral("level"), io)))
        return ToolExit::Usage;
    auto adventure = newRecord();
    if (!load(parser.positionalArguments().constFirst(), *adventure, io))
        return ToolExit::Usage;
    const QJsonDocument document =
        only ? levelToJsonDocument(levelAt(*adventure, *only), *only) : adventureToJson(*adventure);
    const QByteArray json = document.toJson(QJsonDocument::Indented);
    // Without -o the JSON goes to the text stream. "-o -" ends up in the same stream, because
    // writeOutput() is told that the bytes are text.
    if (!parser.isSet(output)) {
        io.out << QString::fromUtf8(json);
        return ToolExit::Ok;
    }
    return writeOutput(parser.value(output), json, true, io) ? ToolExit::Ok : ToolExit::Usage;
}

// Works in two ways. Without --level the JSON describes the whole adventure and FILE is simply
// written. With --level FILE is read first, one level in it is replaced, and the whole record is
// written back. In both cases saving is the last step, so JSON that cannot be used leaves FILE as
// it was.
int runImport(const QStringList &arguments, ToolStreams io)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Writes an adventure file from its JSON form, or with --level puts one level into an existing file."));
    parser.addPositionalArgument(QStringLiteral("IN.json"), QStringLiteral("The JSON document."));
    const QCommandLineOption output({"o", "output"}, QStringLiteral("The adventure file to write."),
                                    QStringLiteral("FILE"));
    const QCommandLineOption levelOption(QStringLiteral("level"),
                                         QStringLiteral("Replace only this level (1 to 100) of FILE, which must "
                                                        "exist, with the one level IN.json holds."),
                                         QStringLiteral("N"));
    parser.addOption(output);
    parser.addOption(levelOption);
    const Parsed parsed = parse(parser, arguments, io, 1, 1);
    if (!parsed.ok)
        return parsed.status;
    if (!parser.isSet(output)) {
        io.err << "import needs -o FILE.\n";
        return ToolExit::Usage;
    }
    std::optional<int> only;
    if (parser.isSet(levelOption) && !(only = levelNumber(parser, QStringLiteral("level"), io)))
        return ToolExit::Usage;
    const QString inputPath = parser.positionalArguments().constFirst();
    QByteArray text;
    // The JSON is read before FILE, so a missing or oversized document is reported first.
    if (!readJsonInput(inputPath, text, io))
        return ToolExit::Usage;
    auto adventure = newRecord();
    QString error;
    if (only) {
        // FILE is also the output: an ordinary file, as the editor reads it.
        const FileResult loaded = LoadAdventureFile(nativeArgument(parser.value(output)), *adventure);
        if (!loaded.ok) {
            io.err << shown(parser.value(output)) << ": " << loaded.error << "\n";
            return ToolExit::Usage;
        }
        sayWhenLonger(parser.value(output), loaded, io);
        // The JSON is read into a level of its own and copied into the adventure only when all of
        // it was accepted.
        TLevel level{};
        if (!levelFromJsonText(text, level, LevelValues::File, &error)) {
            io.err << shown(inputPath) << ": " << error << "\n";
            return ToolExit::Usage;
        }
        // levelAt() gives access to the level inside the record, so this replaces that level as a
        // whole; the header, the high scores and the other levels stay as they were read.
        levelAt(*adventure, *only) = level;
    } else if (!adventureFromJsonText(text, *adventure, &error)) {
        io.err << shown(inputPath) << ": " << error << "\n";
        return ToolExit::Usage;
    }
    return saveRecord(parser.value(output), *adventure, io) ? ToolExit::Ok : ToolExit::Usage;
}

// Has three forms: one level, a sheet of all levels, and a chart. The chart is handled first and
// returns from its own block, because --level has another meaning there: it marks a level and is
// optional, while the other two forms need exactly one of --level and --sheet.
int runRender(const QStringList &arguments, ToolStreams io)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Draws a level's grid, or all levels, as a PNG picture."));
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("The adventure file."));
    const QCommandLineOption levelOption(QStringLiteral("level"), QStringLiteral("The level to draw (1 to 100)."),
                                         QStringLiteral("N"));
    const QCommandLineOption sheetOption(QStringLiteral("sheet"), QStringLiteral("Draw all levels on one sheet."));
    const QCommandLineOption output({"o", "output"}, QStringLiteral("The PNG file to write."), QStringLiteral("OUT.png"));
    const QCommandLineOption scaleOption(QStringLiteral("scale"), QStringLiteral("Whole enlargement factor (1 to 16)."),
                                         QStringLiteral("K"), QStringLiteral("1"));
    const QCommandLineOption chartOption(QStringLiteral("chart"),
                                         QStringLiteral("Draw a numeric column of stats across the levels; "
                                                        "--level N marks level N."),
                                         QStringLiteral("COLUMN"));
    const QCommandLineOption sizeOption(QStringLiteral("size"), QStringLiteral("The chart's size in pixels."),
                                        QStringLiteral("WxH"), QStringLiteral("800x400"));
    parser.addOptions({levelOption, sheetOption, output, scaleOption, chartOption, sizeOption});
    const Parsed parsed = parse(parser, arguments, io, 1, 1);
    if (!parsed.ok)
        return parsed.status;
    if (parser.isSet(chartOption)) {
        if (!parser.isSet(output) || parser.isSet(sheetOption)) {
            io.err << "render --chart needs -o OUT.png and no --sheet.\n";
            return ToolExit::Usage;
        }
        const auto choice = chartChoice(parser.value(chartOption), parser.value(sizeOption), io.err);
        // Inside this block the name hides the function shown(), so a message with a file name
        // cannot be built here without renaming one of them.
        std::optional<int> shown;
        // chartChoice() and levelNumber() have already told err the reason. A bad column or size
        // ends the test before the level is looked at, so there is one message at a time.
        if (!choice || (parser.isSet(levelOption) && !(shown = levelNumber(parser, QStringLiteral("level"), io))))
            return ToolExit::Usage;
        auto adventure = newRecord();
        if (!load(parser.positionalArguments().constFirst(), *adventure, io))
            return ToolExit::Usage;
        // 0 stands for "no level given"; it cannot be mistaken for a level, since those start at
        // 1.
        return writePicture(parser.value(output), chartPicture(*adventure, *choice, shown.value_or(0)), io)
                   ? ToolExit::Ok
                   : ToolExit::Usage;
    }
    // Comparing the two answers refuses both cases at once: neither option given, and both given.
    if (!parser.isSet(output) || parser.isSet(levelOption) == parser.isSet(sheetOption)) {
        io.err << "render needs -o OUT.png and either --level N or --sheet.\n";
        return ToolExit::Usage;
    }
    bool scaleOk = false;
    const int scale = parser.value(scaleOption).toInt(&scaleOk);
    // The range is checked for the sheet as well as for a single level, as both use the factor
    // below.
    if (!scaleOk || scale < 1 || scale > 16) {
        io.err << "--scale takes a whole number from 1 to 16.\n";
        return ToolExit::Usage;
    }
    // Exactly one of the two options is set at this point, so an empty level means the sheet from
    // here on.
    std::optional<int> level;
    if (parser.isSet(levelOption) && !(level = levelNumber(parser, QStringLiteral("level"), io)))
        return ToolExit::Usage;
    auto adventure = newRecord();
    if (!load(parser.positionalArguments().constFirst(), *adventure, io))
        return ToolExit::Usage;
    // A single level is drawn at its scale by levelPicture(). contactSheet() takes no scale, so
    // the sheet is enlarged afterwards.
    QImage picture = level ? levelPicture(levelAt(*adventure, *level), scale)
                           : contactSheet(*adventure, adventure->LastLevelIndex + 1);
    // FastTransformation repeats pixels instead of smoothing them, so the edges of the cells stay
    // sharp. A sheet of 300 x 200 at scale 3 becomes 900 x 600.
    if (!level && scale > 1)
        picture = picture.scaled(picture.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    return writePicture(parser.value(output), picture, io) ? ToolExit::Ok : ToolExit::Usage;
}

// Everything is positional, in the fixed order IN, OUT.png, SIZE, so that a file manager can fill
// in a simple command line. The size is checked before the file is read.
int runThumbnail(const QStringList &arguments, ToolStreams io)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Draws the first levels of an adventure side by side as a SIZE x SIZE PNG picture, as file "
                       "managers show it."));
    parser.addPositionalArgument(QStringLiteral("IN"), QStringLiteral("The adventure file."));
    parser.addPositionalArgument(QStringLiteral("OUT.png"), QStringLiteral("The picture to write."));
    parser.addPositionalArgument(QStringLiteral("SIZE"), QStringLiteral("Width and height in pixels (16 to 2048)."));
    const Parsed parsed = parse(parser, arguments, io, 3, 3);
    if (!parsed.ok)
        return parsed.status;
    const QStringList positional = parser.positionalArguments();
    bool sizeOk = false;
    // The whole argument has to be a number: "64px" clears sizeOk and is refused, just as 15 and
    // 2049 are by the range.
    const int size = positional[2].toInt(&sizeOk);
    if (!sizeOk || size < 16 || size > 2048) {
        io.err << "SIZE takes a whole number from 16 to 2048.\n";
        return ToolExit::Usage;
    }
    auto adventure = newRecord();
    if (!load(positional[0], *adventure, io))
        return ToolExit::Usage;
    return writePicture(positional[1], adventureThumbnail(*adventure, size), io) ? ToolExit::Ok : ToolExit::Usage;
}

// For the commands in files of their own (toolsupport.h).
bool loadToolAdventure(const QString &path, TAdventure &adventure, ToolStreams io) { return load(path, adventure, io); }
// saveRecord() is visible only in this source, so commands elsewhere reach it through this
// function and get the same handling of "-" and of failures.
bool saveToolAdventure(const QString &path, const TAdventure &adventure, ToolStreams io)
{
    return saveRecord(path, adventure, io);
}
// Gives other commands the quoted, one-line form of a name. It is meant for messages only; opening
// a file needs nativeArgument().
QString shownToolArgument(const QString &argument) { return shown(argument); }

// Tells from the command table whether a command draws. An unknown command answers false, which
// leaves it to runTool() to report it.
bool commandDraws(const QString &command)
{
    const TToolCommand *found = findToolCommand(command);
    return found && found->draws;
}

// Takes no positional arguments at all, so a file name without -o is refused by parse(). Both
// kinds of adventure start from a zeroed record and are saved in the same way.
int runNew(const QStringList &arguments, ToolStreams io)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Writes a new adventure, or a small sample adventure."));
    const QCommandLineOption output({"o", "output"}, QStringLiteral("The adventure file to write."),
                                    QStringLiteral("FILE"));
    const QCommandLineOption sampleOption(QStringLiteral("sample"), QStringLiteral("A few levels ready to play."));
    parser.addOptions({output, sampleOption});
    const Parsed parsed = parse(parser, arguments, io, 0, 0);
    if (!parsed.ok)
        return parsed.status;
    if (!parser.isSet(output)) {
        io.err << "new needs -o FILE.\n";
        return ToolExit::Usage;
    }
    auto adventure = newRecord();
    if (parser.isSet(sampleOption))
        makeSampleAdventure(*adventure);
    else
        makeNewAdventure(*adventure);
    return saveRecord(parser.value(output), *adventure, io) ? ToolExit::Ok : ToolExit::Usage;
}

QStringList toolArguments(const QByteArrayList &arguments)
{
    QStringList text;
    for (const QByteArray &argument : arguments) {
        const QString decoded = QFile::decodeName(argument);
        if (QFile::encodeName(decoded) == argument) {
            text << decoded;
            continue;
        }
        // "--output=NAME" keeps its option; only the name stands in.
        const qsizetype equals = argument.startsWith("--") ? argument.indexOf('=') : -1;
        const QString standIn = QStringLiteral("\uF8FF%1\uF8FF").arg(argumentBytes().size());
        argumentBytes().insert(standIn, equals > 0 ? argument.mid(equals + 1) : argument);
        text << (equals > 0 ? QString::fromLatin1(argument.left(equals + 1)) + standIn : standIn);
    }
    return text;
}

QByteArray nativeArgument(const QString &argument)
{
    const auto found = argumentBytes().constFind(argument);
    return found != argumentBytes().constEnd() ? *found : QFile::encodeName(argument);
}

// Expects the program's name first and the command second. Usage goes to err with status Usage
// when nothing or something unknown was asked for, and to out with Ok when help was requested, so
// a script can tell the two apart.
int runTool(const QStringList &arguments, ToolStreams io)
{
    const QString usage = toolUsageText();
    if (arguments.size() < 2) {
        io.err << usage;
        return ToolExit::Usage;
    }
    const QString command = arguments[1];
    if (command == QLatin1String("--help") || command == QLatin1String("-h") || command == QLatin1String("help")) {
        io.out << usage;
        return ToolExit::Ok;
    }
    // In the place of the program's name: the command, as its help names it.
    const QStringList rest = QStringList{QStringLiteral("ovik-tool ") + command} + arguments.mid(2);
    // The command's function gets a list such as "ovik-tool diff", "a", "b". QCommandLineParser
    // skips the first entry as the program's name, and commandHelp() prints it in the usage line;
    // without it the first real argument would be lost.
    if (const TToolCommand *found = findToolCommand(command))
        return found->run(rest, io);
    io.err << "Unknown command '" << command << "'.\n\n" << usage;
    return ToolExit::Usage;
}
