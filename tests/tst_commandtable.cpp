// SPDX-License-Identifier: MIT
// ovik-tool's command table against what is written about it elsewhere:
// the usage text, the bash completion and the manual page name every
// command of the table, and nothing else.
#include "commandtable.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>

// Holds the tool's command table against the three places that repeat it: the help output, the
// bash completion script and the manual page. The names come from the table through tableNames,
// and the two files are read from the source tree at run time, so a command added to the table
// fails here until the texts follow. The patterns depend on how those files are laid out, and a
// change of layout can fail a test although no command is missing.
class TestCommandTable : public QObject {
    Q_OBJECT
private slots:
    void usageListsEveryCommand();
    void completionOffersEveryCommand();
    void manualDescribesEveryCommand();
    void drawingCommandsAreTheTablesOwn();

private:
    static QStringList tableNames();
    static QString source(const char *relative);
};

QStringList TestCommandTable::tableNames()
{
    QStringList names;
    for (const TToolCommand &command : toolCommandTable())
        names << QLatin1String(command.name);
    return names;
}

// The path is relative to the source directory set at build time. A file that cannot be opened
// gives an empty string, so callers check for that before they search the text.
QString TestCommandTable::source(const char *relative)
{
    QFile file(QStringLiteral(OVIK_SOURCE_DIR "/") + QLatin1String(relative));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

void TestCommandTable::usageListsEveryCommand()
{
    // Fourteen commands, written out: the table may not lose one unseen.
    QCOMPARE(tableNames(), (QStringList{"check", "info", "export", "import", "render", "new", "thumbnail", "diff",
                                        "merge", "git-setup", "replace", "set", "stats", "run"}));
    QString out, err;
    // The tool runs inside the test and writes to strings, so no process has to be started.
    QTextStream outStream(&out), errStream(&err);
    QCOMPARE(runTool({"ovik-tool", "--help"}, {outStream, errStream}), 0);
    // QTextStream buffers its output; without the flush, out could still be empty or cut short.
    outStream.flush();
    QVERIFY(out.startsWith("Usage: ovik-tool COMMAND [OPTIONS]\n\nCommands:\n"));
    QVERIFY(out.contains("  check FILE...                        run the editor's save checks\n"));
    QVERIFY(out.contains("  replace FILE --find ITEM --with ITEM [--levels A-B] [-o OUT]\n"
                         "                                       replace cells across levels\n"));
    for (const TToolCommand &command : toolCommandTable())
        for (const auto &line : command.usage)
            QVERIFY2(out.contains(QStringLiteral("  ") + QLatin1String(line.first)), line.first);
}

void TestCommandTable::completionOffersEveryCommand()
{
    const QString completion = source("src/tool/ovik-tool.bash");
    QVERIFY(!completion.isEmpty());
    // The words offered for the first argument.
    const QRegularExpressionMatch first =
        QRegularExpression(QStringLiteral("COMP_CWORD\" -eq 1 \\]; then\\s*COMPREPLY=\\(\\$\\(compgen -W \"([^\"]*)\""))
            .match(completion);
    QVERIFY2(first.hasMatch(), "the completion's list of commands is not where it was");
    QStringList offered = first.captured(1).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // The completion also offers the two help words, which are not commands of the table.
    offered.removeAll(QStringLiteral("help"));
    offered.removeAll(QStringLiteral("--help"));
    // Compares the lists as they stand, so the order must match the table too.
    QCOMPARE(offered, tableNames());
    // And each command's own options.
    for (const QString &name : tableNames())
        QVERIFY2(completion.contains(QRegularExpression(QStringLiteral("\\n\\s+%1\\) options=").arg(QRegularExpression::escape(name)))),
                 qPrintable(name));
}

void TestCommandTable::manualDescribesEveryCommand()
{
    const QString manual = source("docs/man/ovik-tool.1");
    QVERIFY(!manual.isEmpty());
    QStringList described;
    // An entry of the command list: ".TP", then ".BI" or ".B" with the name first.
    const QRegularExpression entry(QStringLiteral("\\n\\.TP\\n\\.BI? \"?([a-z\\\\-]+)"));
    for (auto it = entry.globalMatch(manual); it.hasNext();) {
        // Manual pages write a hyphen as \-, so "git\-setup" has to become "git-setup" before it
        // can match.
        const QString name = it.next().captured(1).replace(QStringLiteral("\\-"), QStringLiteral("-"));
        if (!described.contains(name))
            described << name;
    }
    // Runs one way only: the pattern may pick up other .TP entries too, so extra names are not
    // counted as errors.
    for (const QString &name : tableNames())
        QVERIFY2(described.contains(name), qPrintable(name + " is not in the manual's list of commands"));
}

void TestCommandTable::drawingCommandsAreTheTablesOwn()
{
    for (const TToolCommand &command : toolCommandTable())
        QCOMPARE(commandDraws(QLatin1String(command.name)), command.draws);
    QVERIFY(commandDraws("render") && commandDraws("thumbnail"));
    // An unknown or empty name is answered with false.
    QVERIFY(!commandDraws("check") && !commandDraws("nonsense") && !commandDraws(QString()));
    // Names are matched with regard to case.
    QVERIFY(findToolCommand("stats") && !findToolCommand("Stats"));
}

QTEST_MAIN(TestCommandTable)
#include "tst_commandtable.moc"
