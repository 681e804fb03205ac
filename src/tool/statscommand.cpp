// SPDX-License-Identifier: MIT
#include "statscommand.h"

#include "adventurefile.h"
#include "levelchart.h"
#include "toolparse.h"
#include "toolsupport.h"

#include <QCommandLineParser>
#include <QFile>
#include <QJsonDocument>
#include <QRegularExpression>
#include <memory>

namespace {

// Prints an adventure's figures per level and prepares the chart drawn from the same figures.
// runStats parses the command line, loads the file and hands the rows of adventureStats to one of
// three printers. For a chart, chartChoice first turns the two option texts into a checked
// ChartChoice, and chartPicture then computes the rows again and draws one column of them. This
// constant is the upper limit for either side of that picture, and the error text prints it too.
constexpr int LargestChartSide = 8192;

// Filters with the same statColumnNumeric test that chartChoice applies, so the message does not
// offer a column that the test would refuse.
QString numericColumnKeys()
{
    QStringList keys;
    for (const TStatColumnInfo &info : statColumns())
        if (statColumnNumeric(info.column))
            keys << QLatin1String(info.key);
    return keys.join(QStringLiteral(", "));
}

} // namespace

int runStats(const QStringList &arguments, ToolStreams io)
{
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QStringLiteral(
        "Prints every level's figures, one row per level up to the number of levels: settings, how many elements "
        "and letters take part, how many cells of each kind the grid holds, and what would stop a Save."));
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("The adventure file."));
    const QCommandLineOption csvOption(QStringLiteral("csv"), QStringLiteral("CSV with a header row."));
    const QCommandLineOption jsonOption(QStringLiteral("json"), QStringLiteral("A JSON array of objects."));
    parser.addOptions({csvOption, jsonOption});
    if (const Parsed parsed = parse(parser, arguments, io, 1, 1); !parsed.ok)
        return parsed.status;
    // parse() knows the options but not that these two exclude each other, so the pair is refused
    // here, before the file is read.
    if (parser.isSet(csvOption) && parser.isSet(jsonOption)) {
        io.err << "stats takes one FILE and at most one of --csv and --json.\n\n" << commandHelp(parser, arguments);
        return ToolExit::Usage;
    }
    auto adventure = std::make_unique<TAdventure>();
    // Read as every command reads its input: a named pipe as well as a file.
    if (!loadToolAdventure(parser.positionalArguments().constFirst(), *adventure, io))
        return ToolExit::Usage;
    const QList<TLevelStats> rows = adventureStats(*adventure);
    if (parser.isSet(jsonOption))
        io.out << QString::fromUtf8(QJsonDocument(statsJson(rows)).toJson(QJsonDocument::Indented));
    else if (parser.isSet(csvOption))
        io.out << statsCsv(rows);
    else
        io.out << statsTextTable(rows);
    return ToolExit::Ok;
}

std::optional<ChartChoice> chartChoice(const QString &column, const QString &size, QTextStream &err)
{
    const std::optional<StatColumn> named = statColumnNamed(column);
    if (!named || !statColumnNumeric(*named)) {
        err << "--chart takes a numeric column: " << numericColumnKeys() << ".\n";
        return std::nullopt;
    }
    // At most five digits a side keep toInt within range. "800x400" gives 800 and 400; without a
    // match both captures are empty and become 0.
    static const QRegularExpression pattern(QStringLiteral("^(\\d{1,5})x(\\d{1,5})$"));
    const QRegularExpressionMatch match = pattern.match(size);
    const int width = match.captured(1).toInt(), height = match.captured(2).toInt();
    // Both ends of the range are allowed: 200x120 passes, 200x119 and 8193x400 do not.
    if (!match.hasMatch() || width < 200 || height < 120 || width > LargestChartSide || height > LargestChartSide) {
        err << "--size takes WIDTHxHEIGHT in pixels, from 200x120 to " << LargestChartSide << "x" << LargestChartSide
            << ".\n";
        return std::nullopt;
    }
    return ChartChoice{*named, QSize(width, height)};
}

QImage chartPicture(const TAdventure &adventure, const ChartChoice &choice, int shownLevel)
{
    return levelChart(statSeries(adventureStats(adventure), choice.column, shownLevel), choice.size);
}
