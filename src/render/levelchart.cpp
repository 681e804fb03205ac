// SPDX-License-Identifier: MIT
#include "levelchart.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QStringList>
#include <algorithm>

namespace {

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

QImage levelChart(const TStatSeries &series, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(ChartColor::Background);
    const TChartLayout layout = chartLayout(series, size);
    const QRect &plot = layout.plot;
    const int plotBottom = plot.top() + plot.height(); // the x axis's row
    QPainter painter(&image);
    const QFont labelFont = chartFont(12);
    painter.setFont(labelFont);
    const QFontMetrics metrics(labelFont);

    // Value grid lines and labels.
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

    if (series.shownLevel >= 1 && series.shownLevel <= layout.levelCount)
        painter.fillRect(chartSlotRect(layout, series.shownLevel), QColor::fromRgb(ChartColor::ShownBand));

    for (int n = 1; n <= layout.levelCount; ++n) {
        const qint64 value = series.values[n - 1];
        const bool farOut = series.farOut.value(n - 1);
        const QRgb colour = n == series.shownLevel ? ChartColor::Shown : farOut ? ChartColor::FarOut : ChartColor::Bar;
        const QRect bar = chartBarRect(layout, n, value);
        painter.fillRect(bar, QColor::fromRgb(colour));
        if (farOut) {
            const int endY = value >= 0 ? bar.top() - FarOutDotGap : bar.top() + bar.height() + FarOutDotGap;
            painter.setRenderHint(QPainter::Antialiasing, true);
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor::fromRgb(ChartColor::FarOut));
            painter.drawEllipse(QPoint(bar.center().x(), endY), FarOutDotRadius, FarOutDotRadius);
            painter.setRenderHint(QPainter::Antialiasing, false);
            painter.setBrush(Qt::NoBrush);
        }
    }

    // Axes: the value axis left of the plot, the level axis under it, and the
    // zero line when values go below zero.
    painter.setPen(QColor::fromRgb(ChartColor::Axis));
    painter.drawLine(plot.left() - 1, plot.top(), plot.left() - 1, plotBottom);
    painter.drawLine(plot.left() - 1, plotBottom, plot.right(), plotBottom);
    if (layout.axisLow < 0)
        painter.drawLine(plot.left(), chartValueY(layout, 0), plot.right(), chartValueY(layout, 0));
    for (int n = layout.levelStep; n <= layout.levelCount; n += layout.levelStep) {
        const int x = chartSlotRect(layout, n).center().x();
        painter.drawLine(x, plotBottom, x, plotBottom + TickLength);
        painter.drawText(QRect(x - 30, plotBottom + TickLength + 1, 60, metrics.height()), Qt::AlignHCenter,
                         QString::number(n));
    }
    painter.drawText(QRect(plot.left(), size.height() - metrics.height() - 4, plot.width(), metrics.height()),
                     Qt::AlignHCenter, QStringLiteral("Level"));
    painter.setFont(chartFont(15, true));
    painter.drawText(QRect(0, 6, size.width(), TopMargin - 12), Qt::AlignHCenter | Qt::AlignVCenter, series.caption);
    return image;
}

QString chartHoverText(const TStatSeries &series, int levelNumber)
{
    if (levelNumber < 1 || levelNumber > series.values.size())
        return {};
    QString text = QStringLiteral("level %1: %2 %3").arg(levelNumber).arg(series.caption).arg(series.values[levelNumber - 1]);
    if (series.farOut.value(levelNumber - 1))
        text += QLatin1String(" (far out)");
    return text;
}

QString chartDescription(const TStatSeries &series)
{
    QStringList values;
    for (int n = 1; n <= series.values.size(); ++n)
        values << QStringLiteral("level %1: %2%3")
                      .arg(n)
                      .arg(series.values[n - 1])
                      .arg(series.farOut.value(n - 1) ? QLatin1String(" (far out)") : QLatin1String());
    QString text = series.caption + QLatin1String(" by level: ")
                   + (values.isEmpty() ? QStringLiteral("no levels") : values.join(QLatin1String(", "))) + QLatin1Char('.');
    if (series.shownLevel >= 1 && series.shownLevel <= series.values.size())
        text += QStringLiteral(" Level %1 is on show.").arg(series.shownLevel);
    return text;
}
