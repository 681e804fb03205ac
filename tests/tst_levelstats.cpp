// SPDX-License-Identifier: MIT
#include "levelchart.h"
#include "levelstats.h"
#include "statsfixture.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

class TestLevelStats : public QObject {
    Q_OBJECT
private slots:
    void everyCellOfTheFixture_data();
    void everyCellOfTheFixture();
    void textTable();
    void csv();
    void json();
    void rowsFollowTheNumberOfLevels_data();
    void rowsFollowTheNumberOfLevels();
    void aRowFollowsItsOwnLevelOnly();
    void columnsByName_data();
    void columnsByName();
    void farOut_data();
    void farOut();
    void fixtureSeries();
    void chartGeometry();
    void chartPicture();
    void chartMarksTheShownLevelOverFarOut();
    void chartWithNegativeValues();
    void chartInLayers();
    void chartWords();
};

void TestLevelStats::everyCellOfTheFixture_data()
{
    QTest::addColumn<int>("level");
    for (int n = 1; n <= 5; ++n)
        QTest::addRow("level %d", n) << n;
}

void TestLevelStats::everyCellOfTheFixture()
{
    QFETCH(int, level);
    const QList<TLevelStats> rows = adventureStats(*statsFixture());
    QCOMPARE(rows.size(), 5);
    const QStringList &expected = statsFixtureCells()[level - 1];
    for (const TStatColumnInfo &info : statColumns())
        QVERIFY2(statText(rows[level - 1], info.column) == expected[int(info.column)],
                 qPrintable(QStringLiteral("%1: expected '%2', got '%3'")
                                .arg(info.heading, expected[int(info.column)], statText(rows[level - 1], info.column))));
}

void TestLevelStats::textTable()
{
    const QStringList got = statsTextTable(adventureStats(*statsFixture())).split('\n');
    const QStringList expected = statsFixtureTable().split('\n');
    QCOMPARE(got.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i)
        QCOMPARE(got[i], expected[i]);
}

void TestLevelStats::csv() { QCOMPARE(statsCsv(adventureStats(*statsFixture())), statsFixtureCsv()); }

void TestLevelStats::json()
{
    QJsonParseError error;
    const QJsonDocument expected = QJsonDocument::fromJson(statsFixtureJson(), &error);
    QVERIFY2(error.error == QJsonParseError::NoError, qPrintable(error.errorString()));
    const QJsonArray got = statsJson(adventureStats(*statsFixture()));
    QCOMPARE(got.size(), 5);
    for (int i = 0; i < 5; ++i)
        QVERIFY2(got[i] == expected.array()[i],
                 qPrintable(QString::fromUtf8(QJsonDocument(got[i].toObject()).toJson(QJsonDocument::Compact))));
}

void TestLevelStats::rowsFollowTheNumberOfLevels_data()
{
    QTest::addColumn<int>("lastLevelIndex");
    QTest::addColumn<int>("rows");
    QTest::newRow("one level") << 0 << 1;
    QTest::newRow("five") << 4 << 5;
    QTest::newRow("99 levels") << 98 << 99;
    QTest::newRow("100 levels") << 99 << 100;
    QTest::newRow("index 100 still 100 rows") << 100 << 100;
    QTest::newRow("index 255") << 255 << 100;
}

void TestLevelStats::rowsFollowTheNumberOfLevels()
{
    QFETCH(int, lastLevelIndex);
    QFETCH(int, rows);
    auto adventure = statsFixture();
    adventure->LastLevelIndex = quint8(lastLevelIndex);
    const QList<TLevelStats> stats = adventureStats(*adventure);
    QCOMPARE(stats.size(), rows);
    QCOMPARE(stats.last().level, rows);
}

void TestLevelStats::aRowFollowsItsOwnLevelOnly()
{
    auto adventure = statsFixture();
    const QList<TLevelStats> before = adventureStats(*adventure);
    // One stroke: a Clear cell of level 1 becomes Breakable.
    adventure->Levels[0].Grid[19][19].Code = 2;
    TLevelStats changed = levelStats(adventure->Levels[0], 1);
    QCOMPARE(changed.breakable, 11);
    QCOMPARE(changed.clear, 858);
    changed.breakable = 10;
    changed.clear = 859;
    QVERIFY(changed == before[0]);
    const QList<TLevelStats> after = adventureStats(*adventure);
    for (int i = 1; i < 5; ++i)
        QVERIFY(after[i] == before[i]);
    // The same bytes under another number name that number in their problems.
    QCOMPARE(levelStats(adventure->Levels[2], 7).problems.first(), QStringLiteral("Level 7 title is missing!"));
}

void TestLevelStats::columnsByName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("column"); // -1 for none
    QTest::addColumn<bool>("numeric");
    QTest::newRow("key") << "startSpeed" << int(StatColumn::StartSpeed) << true;
    QTest::newRow("hyphens") << "start-speed" << int(StatColumn::StartSpeed) << true;
    QTest::newRow("heading") << "Start speed" << int(StatColumn::StartSpeed) << true;
    QTest::newRow("capitals") << "BREAKABLE" << int(StatColumn::Breakable) << true;
    QTest::newRow("p1") << "p1_source" << int(StatColumn::P1SourceCells) << true;
    QTest::newRow("named") << "letter appearance" << int(StatColumn::LetterAppearance) << true;
    QTest::newRow("text") << "title" << int(StatColumn::Title) << false;
    QTest::newRow("type") << "type" << int(StatColumn::Type) << false;
    QTest::newRow("list") << "problems" << int(StatColumn::Problems) << false;
    QTest::newRow("unknown") << "speed" << -1 << false;
    QTest::newRow("empty") << "" << -1 << false;
}

void TestLevelStats::columnsByName()
{
    QFETCH(QString, name);
    QFETCH(int, column);
    QFETCH(bool, numeric);
    const std::optional<StatColumn> found = statColumnNamed(name);
    QCOMPARE(found ? int(*found) : -1, column);
    if (found)
        QCOMPARE(statColumnNumeric(*found), numeric);
}

void TestLevelStats::farOut_data()
{
    QTest::addColumn<QList<qint64>>("values");
    QTest::addColumn<QList<bool>>("expected");
    const bool F = false, T = true;
    QTest::newRow("none") << QList<qint64>{} << QList<bool>{};
    QTest::newRow("one level") << QList<qint64>{7} << QList<bool>{F};
    QTest::newRow("two levels") << QList<qint64>{3, 90} << QList<bool>{F, F};
    // Deviation 0: the one level out of line among equal ones.
    QTest::newRow("far out") << QList<qint64>{10, 10, 10, 10, 10, 50, 10, 10, 10, 10}
                             << QList<bool>{F, F, F, F, F, T, F, F, F, F};
    // Middle window 10 12 14 16 18: median 14, deviation 2, 18 is exactly 4 away.
    QTest::newRow("twice the deviation is not out") << QList<qint64>{10, 12, 18, 14, 16} << QList<bool>{F, F, F, F, F};
    QTest::newRow("just past twice is out") << QList<qint64>{10, 12, 19, 14, 16} << QList<bool>{F, F, T, F, F};
    // The first level's window is levels 1 to 3 (median 12, deviation 2); five
    // levels would put the median at 20.
    QTest::newRow("fewer neighbours at the ends") << QList<qint64>{20, 10, 12, 30, 30} << QList<bool>{T, F, F, F, F};
    QTest::newRow("first of equal ones") << QList<qint64>{50, 10, 10, 10, 10} << QList<bool>{T, F, F, F, F};
    QTest::newRow("negative") << QList<qint64>{5, 5, -100, 5, 5} << QList<bool>{F, F, T, F, F};
    QTest::newRow("a steady rise") << QList<qint64>{1, 2, 3, 4, 5, 6, 7, 8} << QList<bool>{F, F, F, F, F, F, F, F};
    // Even windows: median of 5 5 9 9 is 7, every deviation 2.
    QTest::newRow("even window") << QList<qint64>{5, 5, 9, 9} << QList<bool>{F, F, F, F};
    // Level 4's window is levels 2 to 5, 0 0 2 1: sorted 0 0 1 2, median 0.5
    // (neither middle value alone); deviations 0.5 0.5 0.5 1.5, their median
    // 0.5. Level 4 (2) is 1.5 away, more than twice 0.5. Taking the upper
    // middle value (1) as the median gives deviations 0 1 1 1, median 1, and
    // 2 is no longer out. (The lower one, 0, still finds it: see the next row.)
    QTest::newRow("four-value window, middle two differ")
        << QList<qint64>{0, 0, 0, 2, 1} << QList<bool>{F, F, F, T, F};
    // The other side: window 2 2 0 1, sorted 0 1 2 2, median 1.5, deviations
    // 0.5 0.5 0.5 1.5, median 0.5; level 4 (0) is 1.5 below. With the lower
    // middle value (1): deviations 0 1 1 1, median 1, and 0 is 1 away, not out.
    QTest::newRow("four-value window, out below")
        << QList<qint64>{2, 2, 2, 0, 1} << QList<bool>{F, F, F, T, F};
    // The second level's window is levels 1 to 4, 1 2 0 0: sorted 0 0 1 2, the
    // same median 0.5 and deviation 0.5; level 2 (2) is out. Level 1's window
    // 1 2 0 has median 1, deviation 1: 1 is not out.
    QTest::newRow("four-value window at the start")
        << QList<qint64>{1, 2, 0, 0, 0} << QList<bool>{F, T, F, F, F};
}

void TestLevelStats::farOut()
{
    QFETCH(QList<qint64>, values);
    QFETCH(QList<bool>, expected);
    QCOMPARE(farOutValues(values), expected);
}

void TestLevelStats::fixtureSeries()
{
    const TStatSeries series = statSeries(adventureStats(*statsFixture()), StatColumn::Breakable, 3);
    QCOMPARE(series.caption, QStringLiteral("Breakable"));
    QCOMPARE(series.values, (QList<qint64>{10, 90, 0, 0, 450}));
    // Level 2: median of 10 90 0 0 is 5, deviation 5. Level 5: median of 0 0 450 is 0, deviation 0.
    QCOMPARE(series.farOut, (QList<bool>{false, true, false, false, true}));
    QCOMPARE(series.shownLevel, 3);
    const TStatSeries speed = statSeries(adventureStats(*statsFixture()), StatColumn::Speciality);
    QCOMPARE(speed.values, (QList<qint64>{0, 2, 3, 9, 1}));
}

namespace {

// The fixture's Breakable counts at 500 x 300: the plot is x 60 to 483, y 36
// to 255, the value axis 0 to 500 in steps of 100, the level columns start
// at x 60, 144, 229, 314, 399 and end before 484.
TStatSeries breakableSeries(int shown)
{
    TStatSeries series;
    series.caption = QStringLiteral("Breakable");
    series.values = {10, 90, 0, 0, 450};
    series.farOut = {false, true, false, false, true};
    series.shownLevel = shown;
    return series;
}

} // namespace

void TestLevelStats::chartGeometry()
{
    const TChartLayout layout = chartLayout(breakableSeries(3), QSize(500, 300));
    QCOMPARE(layout.plot, QRect(60, 36, 424, 220));
    QCOMPARE(layout.axisLow, 0);
    QCOMPARE(layout.axisHigh, 500);
    QCOMPARE(layout.tickStep, 100);
    QCOMPARE(chartValueY(layout, 0), 256);
    QCOMPARE(chartValueY(layout, 500), 36);
    QCOMPARE(chartSlotRect(layout, 1), QRect(60, 36, 84, 220));
    QCOMPARE(chartSlotRect(layout, 3), QRect(229, 36, 85, 220));
    QCOMPARE(chartSlotRect(layout, 5), QRect(399, 36, 85, 220));
    QCOMPARE(chartSlotRect(layout, 6), QRect());
    // 450 of 500 is 198 of 220 pixels; the column of 85 keeps 14 free each side.
    QCOMPARE(chartBarRect(layout, 5, 450), QRect(413, 58, 57, 198));
    QCOMPARE(chartBarRect(layout, 1, 10), QRect(74, 252, 56, 4));
    QCOMPARE(chartBarRect(layout, 3, 0).height(), 0);
    const QList<std::pair<int, int>> points = {{59, 0}, {60, 1}, {143, 1}, {144, 2}, {228, 2}, {229, 3},
                                               {313, 3}, {314, 4}, {398, 4}, {399, 5}, {483, 5}, {484, 0}};
    for (const auto &[x, level] : points)
        QVERIFY2(chartLevelAt(layout, x) == level,
                 qPrintable(QStringLiteral("x %1: expected level %2, got %3").arg(x).arg(level).arg(chartLevelAt(layout, x))));
    // With 100 levels at 800 pixels only every fifth level is numbered.
    TStatSeries hundred;
    hundred.values = QList<qint64>(100, 3);
    QCOMPARE(chartLayout(hundred, QSize(800, 400)).levelStep, 5);
    QCOMPARE(chartLayout(breakableSeries(0), QSize(800, 400)).levelStep, 1);
}

void TestLevelStats::chartPicture()
{
    const QImage chart = levelChart(breakableSeries(3), QSize(500, 300));
    QCOMPARE(chart.size(), QSize(500, 300));
    const auto at = [&](int x, int y) { return chart.pixel(x, y) | 0xFF000000; };
    QCOMPARE(at(100, 253), qRgb(70, 130, 180)); // level 1's bar, near its top
    QCOMPARE(at(100, 251), qRgb(255, 255, 255)); // just above it
    QCOMPARE(at(441, 58), qRgb(200, 30, 30));   // level 5, far out: its bar's top row
    QCOMPARE(at(441, 57), qRgb(255, 255, 255));
    QCOMPARE(at(441, 50), qRgb(200, 30, 30));   // and its dot
    QCOMPARE(at(186, 216), qRgb(200, 30, 30));  // level 2, far out
    QCOMPARE(at(271, 150), qRgb(255, 236, 170)); // the band of level 3, on show
    QCOMPARE(at(271, 254), qRgb(255, 236, 170));
    QCOMPARE(at(356, 150), qRgb(255, 255, 255)); // level 4, 0
    QCOMPARE(at(490, 150), qRgb(255, 255, 255)); // right of the plot
    QCOMPARE(at(59, 150), qRgb(0, 0, 0));       // the value axis
    QCOMPARE(at(100, 256), qRgb(0, 0, 0));      // the level axis
    QCOMPARE(at(100, 212), qRgb(225, 225, 225)); // the grid line of 100
}

void TestLevelStats::chartMarksTheShownLevelOverFarOut()
{
    const QImage chart = levelChart(breakableSeries(2), QSize(500, 300));
    const auto at = [&](int x, int y) { return chart.pixel(x, y) | 0xFF000000; };
    QCOMPARE(at(186, 216), qRgb(230, 120, 0)); // level 2's bar in the colour of the level on show
    QCOMPARE(at(186, 208), qRgb(200, 30, 30)); // its far-out dot stays
    QCOMPARE(at(150, 150), qRgb(255, 236, 170));
    QCOMPARE(at(271, 150), qRgb(255, 255, 255)); // level 3 no longer on show
}

void TestLevelStats::chartWithNegativeValues()
{
    TStatSeries series;
    series.caption = QStringLiteral("Goal");
    series.values = {-5, 50, 120, 300, 100};
    series.farOut = farOutValues(series.values);
    const TChartLayout layout = chartLayout(series, QSize(500, 300));
    QCOMPARE(layout.axisLow, -100);
    QCOMPARE(layout.axisHigh, 300);
    // The bar of -5 hangs below the zero line.
    const QRect bar = chartBarRect(layout, 1, -5);
    QCOMPARE(bar.top(), chartValueY(layout, 0));
    const QImage chart = levelChart(series, QSize(500, 300));
    QCOMPARE(bar.height(), 3); // 5 of 400 is 2.75 of 220 pixels
    QCOMPARE(chart.pixel(bar.center().x(), bar.top() + 2) | 0xFF000000, qRgb(70, 130, 180));
    QCOMPARE(chart.pixel(bar.center().x(), bar.top() + 3) | 0xFF000000, qRgb(255, 255, 255));
    // The zero line runs over it.
    QCOMPARE(chart.pixel(bar.center().x(), bar.top()) | 0xFF000000, qRgb(0, 0, 0));
}

void TestLevelStats::chartInLayers()
{
    // A view keeps the frame and draws the bars over it while the axes stay.
    const QSize size(500, 300);
    const TStatSeries series = breakableSeries(3);
    QImage layered = levelChartFrame(series, size);
    const auto at = [&](int x, int y) { return layered.pixel(x, y) | 0xFF000000; };
    QCOMPARE(at(100, 253), qRgb(255, 255, 255)); // no bar in the frame
    QCOMPARE(at(271, 150), qRgb(255, 255, 255)); // nor the band
    QCOMPARE(at(441, 50), qRgb(255, 255, 255));  // nor a dot
    QCOMPARE(at(100, 212), qRgb(225, 225, 225)); // but the grid line of 100
    QCOMPARE(at(59, 150), qRgb(0, 0, 0));       // and the axes
    QCOMPARE(at(100, 256), qRgb(0, 0, 0));
    drawChartBars(layered, series, chartLayout(series, size));
    QCOMPARE(at(100, 253), qRgb(70, 130, 180));
    QCOMPARE(at(271, 150), qRgb(255, 236, 170));
    QCOMPARE(at(441, 50), qRgb(200, 30, 30));
    QCOMPARE(at(100, 212), qRgb(225, 225, 225)); // the grid line beside level 1's bar
    QCOMPARE(layered, levelChart(series, size));

    // A far-out bar reaching the top: its dot lies above the plot, in the
    // caption's margin, and is drawn over whatever is there.
    TStatSeries top = series;
    top.values = {10, 10, 10, 10, 400}; // the axis ends at 400 exactly: the bar's top is the plot's, y 36
    const QImage chart = levelChart(top, size);
    const int x = chartBarRect(chartLayout(top, size), 5, 400).center().x();
    QCOMPARE(chart.pixel(x, 36) | 0xFF000000, qRgb(200, 30, 30));
    QCOMPARE(chart.pixel(x, 28) | 0xFF000000, qRgb(200, 30, 30)); // the dot's centre, 8 above
    QCOMPARE(chart.pixel(x, 34) | 0xFF000000, qRgb(255, 255, 255)); // between them
}

void TestLevelStats::chartWords()
{
    QCOMPARE(chartDescription(breakableSeries(3)),
             QStringLiteral("Breakable by level: level 1: 10, level 2: 90 (far out), level 3: 0, level 4: 0, level 5: "
                            "450 (far out). Level 3 is on show."));
    QCOMPARE(chartDescription(breakableSeries(0)),
             QStringLiteral("Breakable by level: level 1: 10, level 2: 90 (far out), level 3: 0, level 4: 0, level 5: "
                            "450 (far out)."));
    TStatSeries empty;
    empty.caption = QStringLiteral("Solid");
    QCOMPARE(chartDescription(empty), QStringLiteral("Solid by level: no levels."));
    QCOMPARE(chartHoverText(breakableSeries(3), 5), QStringLiteral("level 5: Breakable 450 (far out)"));
    QCOMPARE(chartHoverText(breakableSeries(3), 1), QStringLiteral("level 1: Breakable 10"));
    QCOMPARE(chartHoverText(breakableSeries(3), 6), QString());
}

QTEST_MAIN(TestLevelStats)
#include "tst_levelstats.moc"
