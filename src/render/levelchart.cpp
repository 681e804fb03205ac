// SPDX-License-Identifier: MIT
#include "levelchart.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QStringList>
#include <algorithm>

namespace {

struct LevelChart {
    Q_DECLARE_TR_FUNCTIONS(LevelChart)
};

constexpr int LeftMargin = 60;   // value labels
constexpr int RightMargin = 16;
constexpr int TopMargin = 36;    // caption, and room for a far-out dot above a full bar
constexpr int BottomMargin = 44; // level numbers and the axis title
constexpr int MinimumTickPixels = 40;
constexpr int MinimumLevelLabelPixels = 30;
constexpr int TickLength = 4;
constexpr int FarOutDotRadius = 4;
constexpr int FarOutDotGap = 8;

// 1, 2, 5, 10, 20, 50, ...: the smallest at least as large as wanted.
qint64 roundStep(double wanted)
{
    qint64 power = 1;
    while (true) {
        for (qint64 factor : {1, 2, 5})
            if (double(factor * power) >= wanted)
                return factor * power;
        power *= 10;
    }
}

qint64 floorTo(qint64 value, qint64 step) { return value >= 0 ? value / step * step : -((-value + step - 1) / step) * step; }
qint64 ceilTo(qint64 value, qint64 step) { return -floorTo(-value, step); }

QFont chartFont(int pixels, bool bold = false)
{
    QFont font;
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

} // namespace

TChartLayout chartLayout(const TStatSeries &series, QSize size)
{
    TChartLayout layout;
    layout.levelCount = int(series.values.size());
    layout.plot = QRect(LeftMargin, TopMargin, qMax(1, size.width() - LeftMargin - RightMargin),
                        qMax(1, size.height() - TopMargin - BottomMargin));
    qint64 low = 0, high = 0;
    for (qint64 value : series.values) {
        low = qMin(low, value);
        high = qMax(high, value);
    }
    if (low == high)
        high = low + 1;
    const int tickRoom = qMax(1, layout.plot.height() / MinimumTickPixels);
    layout.tickStep = roundStep(double(high - low) / tickRoom);
    layout.axisLow = floorTo(low, layout.tickStep);
    layout.axisHigh = ceilTo(high, layout.tickStep);
    if (layout.levelCount > 0) {
        const double slot = double(layout.plot.width()) / layout.levelCount;
        layout.levelStep = int(roundStep(MinimumLevelLabelPixels / slot));
    }
    return layout;
}

int chartValueY(const TChartLayout &layout, qint64 value)
{
    const double share = double(value - layout.axisLow) / double(layout.axisHigh - layout.axisLow);
    return layout.plot.top() + layout.plot.height() - qRound(share * layout.plot.height());
}

QRect chartSlotRect(const TChartLayout &layout, int levelNumber)
{
    if (levelNumber < 1 || levelNumber > layout.levelCount)
        return {};
    const qint64 width = layout.plot.width();
    const int left = layout.plot.left() + int((levelNumber - 1) * width / layout.levelCount);
    const int right = layout.plot.left() + int(levelNumber * width / layout.levelCount);
    return QRect(left, layout.plot.top(), right - left, layout.plot.height());
}

QRect chartBarRect(const TChartLayout &layout, int levelNumber, qint64 value)
{
    const QRect slot = chartSlotRect(layout, levelNumber);
    if (slot.isNull())
        return {};
    const int inset = slot.width() / 6;
    const int zero = chartValueY(layout, 0), end = chartValueY(layout, value);
    return QRect(slot.left() + inset, qMin(zero, end), qMax(1, slot.width() - 2 * inset), std::abs(zero - end));
}

int chartLevelAt(const TChartLayout &layout, int x)
{
    const int offset = x - layout.plot.left();
    if (layout.levelCount == 0 || offset < 0 || offset >= layout.plot.width())
        return 0;
    // A first guess from the proportion, then the column that really holds x.
    int level = int(qint64(offset) * layout.levelCount / layout.plot.width()) + 1;
    while (level < layout.levelCount && chartSlotRect(layout, level).right() < x)
        ++level;
    while (level > 1 && chartSlotRect(layout, level).left() > x)
        --level;
    return level;
}

namespace {

// The value grid lines, the value ticks and their labels.
void drawValueScale(QPainter &painter, const TChartLayout &layout)
{
    const QRect &plot = layout.plot;
    const QFontMetrics metrics(painter.font());
    for (qint64 tick = layout.axisLow; tick <= layout.axisHigh; tick += layout.tickStep) {
        const int y = chartValueY(layout, tick);
        if (tick != layout.axisLow) {
            painter.setPen(QColor::fromRgb(ChartColor::GridLine));
            painter.drawLine(plot.left(), y, plot.right(), y);
        }
        painter.setPen(QColor::fromRgb(ChartColor::Axis));
        painter.drawLine(plot.left() - 1 - TickLength, y, plot.left() - 1, y);
        painter.drawText(QRect(0, y - metrics.height() / 2, plot.left() - TickLength - 4, metrics.height()),
                         Qt::AlignRight | Qt::AlignVCenter, QString::number(tick));
    }
}

// The band of the level on show and the bars.
void drawBars(QPainter &painter, const TStatSeries &series, const TChartLayout &layout)
{
    if (series.shownLevel >= 1 && series.shownLevel <= layout.levelCount)
        painter.fillRect(chartSlotRect(layout, series.shownLevel), QColor::fromRgb(ChartColor::ShownBand));
    for (int n = 1; n <= layout.levelCount; ++n) {
        const bool farOut = series.farOut.value(n - 1);
        const QRgb colour = n == series.shownLevel ? ChartColor::Shown : farOut ? ChartColor::FarOut : ChartColor::Bar;
        painter.fillRect(chartBarRect(layout, n, series.values[n - 1]), QColor::fromRgb(colour));
    }
}

// A dot beyond each far-out bar's end. Drawn last: a dot over a full bar
// reaches into the caption's margin, and the mark matters more than the text.
void drawFarOutDots(QPainter &painter, const TStatSeries &series, const TChartLayout &layout)
{
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgb(ChartColor::FarOut));
    for (int n = 1; n <= layout.levelCount; ++n) {
        if (!series.farOut.value(n - 1))
            continue;
        const qint64 value = series.values[n - 1];
        const QRect bar = chartBarRect(layout, n, value);
        const int endY = value >= 0 ? bar.top() - FarOutDotGap : bar.top() + bar.height() + FarOutDotGap;
        painter.drawEllipse(QPoint(bar.center().x(), endY), FarOutDotRadius, FarOutDotRadius);
    }
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
}

void drawZeroLine(QPainter &painter, const TChartLayout &layout)
{
    painter.setPen(QColor::fromRgb(ChartColor::Axis));
    if (layout.axisLow < 0)
        painter.drawLine(layout.plot.left(), chartValueY(layout, 0), layout.plot.right(), chartValueY(layout, 0));
}

// Axes: the value axis left of the plot, the level axis under it, the level
// numbers, the axis title and the caption. All of it lies outside the plot.
void drawLevelScale(QPainter &painter, const TStatSeries &series, const TChartLayout &layout, QSize size)
{
    const QRect &plot = layout.plot;
    const int plotBottom = plot.top() + plot.height(); // the x axis's row
    const QFontMetrics metrics(painter.font());
    painter.setPen(QColor::fromRgb(ChartColor::Axis));
    painter.drawLine(plot.left() - 1, plot.top(), plot.left() - 1, plotBottom);
    painter.drawLine(plot.left() - 1, plotBottom, plot.right(), plotBottom);
    for (int n = layout.levelStep; n <= layout.levelCount; n += layout.levelStep) {
        const int x = chartSlotRect(layout, n).center().x();
        painter.drawLine(x, plotBottom, x, plotBottom + TickLength);
        painter.drawText(QRect(x - 30, plotBottom + TickLength + 1, 60, metrics.height()), Qt::AlignHCenter,
                         QString::number(n));
    }
    painter.drawText(QRect(plot.left(), size.height() - metrics.height() - 4, plot.width(), metrics.height()),
                     //: the title of the chart's level axis
                     Qt::AlignHCenter, LevelChart::tr("Level"));
    painter.setFont(chartFont(15, true));
    painter.drawText(QRect(0, 6, size.width(), TopMargin - 12), Qt::AlignHCenter | Qt::AlignVCenter, series.caption);
}

} // namespace

QImage levelChart(const TStatSeries &series, QSize size)
{
    QImage image = levelChartFrame(series, size);
    drawChartBars(image, series, chartLayout(series, size));
    return image;
}

QImage levelChartFrame(const TStatSeries &series, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(ChartColor::Background);
    const TChartLayout layout = chartLayout(series, size);
    QPainter painter(&image);
    painter.setFont(chartFont(12));
    drawValueScale(painter, layout);
    drawLevelScale(painter, series, layout, size);
    return image;
}

void drawChartBars(QImage &frame, const TStatSeries &series, const TChartLayout &layout)
{
    QPainter painter(&frame);
    drawChartBars(painter, series, layout);
}

void drawChartBars(QPainter &painter, const TStatSeries &series, const TChartLayout &layout)
{
    drawBars(painter, series, layout);
    drawZeroLine(painter, layout);
    drawFarOutDots(painter, series, layout);
}

QString chartHoverText(const TStatSeries &series, int levelNumber)
{
    if (levelNumber < 1 || levelNumber > series.values.size())
        return {};
    const QString value = QString::number(series.values[levelNumber - 1]);
    if (series.farOut.value(levelNumber - 1))
        //: %1 is a level's number, %2 the chart's caption ("Breakable"), %3 the value, far from its neighbours'
        return LevelChart::tr("level %1: %2 %3 (far out)").arg(QString::number(levelNumber), series.caption, value);
    //: %1 is a level's number, %2 the chart's caption ("Breakable"), %3 the value
    return LevelChart::tr("level %1: %2 %3").arg(QString::number(levelNumber), series.caption, value);
}

QString chartDescription(const TStatSeries &series)
{
    // The words are looked up once; the chart sets this anew whenever a
    // stroke changes its figure.
    //: one level in the list of a chart's values: %1 is the level's number, %2 its value
    const QString item = LevelChart::tr("level %1: %2");
    //: the same for a value far from its neighbours'
    const QString farOutItem = LevelChart::tr("level %1: %2 (far out)");
    //: between the levels of the list
    const QString separator = LevelChart::tr(", ");
    QStringList items;
    items.reserve(series.values.size());
    for (int n = 1; n <= series.values.size(); ++n)
        items << (series.farOut.value(n - 1) ? farOutItem : item)
                     .arg(QString::number(n), QString::number(series.values[n - 1]));
    QString text = series.values.isEmpty()
                       //: %1 is the chart's caption ("Start speed")
                       ? LevelChart::tr("%1 by level: no levels.").arg(series.caption)
                       //: %1 is the chart's caption ("Start speed"), %2 the list of levels and their values
                       : LevelChart::tr("%1 by level: %2.").arg(series.caption, items.join(separator));
    if (series.shownLevel >= 1 && series.shownLevel <= series.values.size())
        //: %1 is the description so far, %2 the number of the level on show
        text = LevelChart::tr("%1 Level %2 is on show.").arg(text, QString::number(series.shownLevel));
    return text;
}
