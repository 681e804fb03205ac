// SPDX-License-Identifier: MIT
// ovik-tool run: a script's top level on an adventure file.
#include "toolparse.h"
#include "toolsupport.h"

#include "scriptengine.h"

#include <QFile>
#include <QRandomGenerator>
#include <memory>

// Runs a JavaScript file against an adventure and saves the record the run hands back. The time
// limit, the script and the adventure are read first, each failure ending the command with the
// usage status. The engine then runs the script under that limit while its log lines go to
// standard output. Only a run that succeeded gets as far as the save.
int runRun(const QStringList &arguments, ToolStreams io)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Runs SCRIPT's top level with ovik.adventure bound to FILE and ovik.levelOnShow 1, prints ovik.log lines "
        "on standard output, and writes the result when it changed anything. An error, a refused value or a run "
        "past its time limit is printed as SCRIPT:LINE: message and writes nothing."));
    parser.addPositionalArgument(QStringLiteral("SCRIPT"), QStringLiteral("The JavaScript file."));
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("The adventure file, rewritten unless -o."));
    const QCommandLineOption output({"o", "output"}, QStringLiteral("Write the result here instead."),
                                    QStringLiteral("OUT"));
    const QCommandLineOption timeout(QStringLiteral("timeout"),
                                     QStringLiteral("Stop the script after this many seconds (default 10)."),
                                     QStringLiteral("SECONDS"), QStringLiteral("10"));
    parser.addOptions({output, timeout});
    if (const Parsed parsed = parse(parser, arguments, io, 2, 2); !parsed.ok)
        return parsed.status;
    bool number = false;
    const double seconds = parser.value(timeout).toDouble(&number);
    if (!number || !(seconds > 0) || seconds > 24 * 3600) {
        io.err << "--timeout takes a number of seconds above 0, such as 10 or 0.5.\n";
        return ToolExit::Usage;
    }
    const QString script = parser.positionalArguments().at(0);
    const QString file = parser.positionalArguments().at(1);
    QFile scriptFile(QString::fromLocal8Bit(nativeArgument(script)));
    if (!scriptFile.open(QIODevice::ReadOnly)) {
        io.err << shownToolArgument(script) << ": " << scriptFile.errorString() << "\n";
        return ToolExit::Usage;
    }
    const QString source = QString::fromUtf8(scriptFile.readAll());
    auto adventure = std::make_unique<TAdventure>();
    if (!loadToolAdventure(file, *adventure, io))
        return ToolExit::Usage;

    TScriptEngine engine;
    // The cast cuts off fractions: 0.5 seconds gives 500, but 0.0005 would give 0, so the limit is
    // held to at least 1 millisecond.
    engine.setTimeLimit(qMax(1, int(seconds * 1000)));
    // Connected before the run, or its lines would be lost. Lines logged before an error stay
    // printed even though the adventure is then not saved.
    QObject::connect(&engine, &TScriptEngine::logged, [&io](const QString &line) { io.out << line << "\n"; });
    TScriptContext context;
    context.seed = QRandomGenerator::global()->generate();
    const TScriptRun run = engine.runScript(source, script, adventure.get(), context);
    if (!run.ok) {
        io.err << run.error << "\n";
        return ToolExit::Usage;
    }
    // Rewriting a file with its own bytes would only touch its time.
    const bool written = parser.isSet(output) || run.changedAnything();
    // Saves run.record, the run's own result, rather than the pointer loaded above. With -o a run
    // that changed nothing is written too; without it FILE is left alone.
    if (written && !saveToolAdventure(parser.isSet(output) ? parser.value(output) : file, *run.record, io))
        return ToolExit::Usage;
    return ToolExit::Ok;
}
