// SPDX-License-Identifier: MIT
#pragma once
// A chart of one numeric figure across an adventure's levels: one bar per
// level from the zero line, a value axis with ticks, the level numbers below,
// the figure's name as the caption, the level on show on a light band and in
// its own colour, far-out levels in red with a dot beyond the bar's end.
// The geometry is public so that a view can tell which level is under the
// pointer; the same series gives a description in words for screen readers.
#include "levelstats.h"

#include <QImage>
#include <QPainter>
#include <QRect>
#include <QRgb>
#include <QSize>

constexpr int DefaultChartWidth = 800;
constexpr int DefaultChartHeight = 400;

namespace ChartColor {
constexpr QRgb Background = 0xFFFFFFFF;
constexpr QRgb Bar = 0xFF4682B4;       // steel blue
constexpr QRgb FarOut = 0xFFC81E1E;    // red
constexpr QRgb Shown = 0xFFE67800;     // orange
constexpr QRgb ShownBand = 0xFFFFECAA; // light gold behind the level on show
constexpr QRgb GridLine = 0xFFE1E1E1;
constexpr QRgb Axis = 0xFF000000;
} // namespace ChartColor

// Where things go for one series at one size.
struct TChartLayout {
    QRect plot;         // the bars' area; the axes run along its left and bottom edges, outside it
    int levelCount = 0;
    qint64 axisLow = 0;  // value at the plot's bottom edge
    qint64 axisHigh = 1; // value at its top edge
    qint64 tickStep = 1; // between value ticks
    int levelStep = 1;   // between labelled level numbers
};
TChartLayout chartLayout(const TStatSeries &series, QSize size);

// The y of a value: axisLow at the plot's bottom (one past its last row), axisHigh at its top.
int chartValueY(const TChartLayout &layout, qint64 value);
// The whole column of level n (1-based) inside the plot; columns share no pixel and leave none out.
QRect chartSlotRect(const TChartLayout &layout, int levelNumber);
// Level n's bar for a value: from the zero line to the value, a sixth of the
// column left free on each side; empty for 0.
QRect chartBarRect(const TChartLayout &layout, int levelNumber, qint64 value);
// The level whose column holds x, or 0 left or right of the plot.
int chartLevelAt(const TChartLayout &layout, int x);

QImage levelChart(const TStatSeries &series, QSize size = QSize(DefaultChartWidth, DefaultChartHeight));

// The same picture in two layers, so that a view can keep the first while
// the values change and the axes do not: the frame (scales, grid lines, axes,
// labels and caption) and the band, bars, zero line and far-out dots over it.
QImage levelChartFrame(const TStatSeries &series, QSize size);
void drawChartBars(QImage &frame, const TStatSeries &series, const TChartLayout &layout);
// The same onto any painter whose origin is the frame's top left.
void drawChartBars(QPainter &painter, const TStatSeries &series, const TChartLayout &layout);

// "level 37: Breakable 212", with " (far out)" when it is.
QString chartHoverText(const TStatSeries &series, int levelNumber);
// "Start speed by level: level 1: 2, level 2: 3, level 3: 9 (far out). Level 2 is on show."
QString chartDescription(const TStatSeries &series);
