// SPDX-License-Identifier: MIT
#pragma once
// The grid shown at a zoom: the steps, the one mapping between the pixels
// shown and the picture's own (100%) pixels and cells, and the picture drawn
// at a zoom for a screen's device pixel ratio.
//
// Any whole percentage from the first step to the last can be shown: the
// steps are what the zoom keys go through, Fit takes the largest zoom that
// fits. At zoom z the boundary before column k + 1 (or row) is shown at
// round(k * CellPitch * z / 100): whole pixels, so every cell is whole and
// between the steps neighbouring cells differ by one pixel at most, never
// by a half cell or a gap. At the steps every cell is CellPitch * z / 100
// pixels wide (8 to 128). A shown pixel in a cell stands for the picture
// pixel as far into that cell; outside the cells, shown * 100 / z from the
// nearer edge, truncated toward zero as the cell under the pointer always
// was, so a pointer just left of or above the picture still falls in the
// first column or row.
#include "cellcodes.h"
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <array>

constexpr int ActualZoom = 100;
constexpr std::array<int, 9> ZoomSteps{50, 75, 100, 150, 200, 300, 400, 600, 800};

constexpr int SmallestZoom = ZoomSteps.front();
constexpr int LargestZoom = ZoomSteps.back();

// The next step up or down from zoom; the last or first step stays.
int zoomStepIn(int zoom);
int zoomStepOut(int zoom);
bool isZoomStep(int zoom);
// zoom within SmallestZoom and LargestZoom (a value read from the settings).
int boundedZoom(int zoom);
// The largest zoom, any whole percentage, whose picture fits in room; the
// smallest zoom at least.
int fitZoom(const QSize &room);

// A cell's width in shown pixels, grid line included: at a step every
// cell's, between the steps the narrower of the two widths.
int zoomedPitch(int zoom);
// Where the boundary before column k + 1 (or row k + 1) is shown; k from 0
// (the first grid line) to 30 (the last).
int shownBoundary(int k, int zoom);
// The picture pixel a shown pixel stands for, and the cell (1-based; 31 and
// beyond, 0 and below are outside the grid) under it.
int picturePixelAt(int shown, int zoom);
QPoint picturePointAt(const QPoint &shown, int zoom);
QPoint cellAtShownPoint(const QPoint &shown, int zoom);
// The shown rectangle of picture pixels (cell boundaries map exactly).
QRect shownRect(const QRect &picture, int zoom);
// Cell (col, row) as shown: its inside and both its outlines.
QRect shownCellRect(int col, int row, int zoom);
// The picture's shown size: 30 cells and the last line.
QSize shownPictureSize(int zoom);

// The width in device pixels of the grid lines and the hatch lines at a
// scale of zoom / 100 * devicePixelRatio: one device pixel up to a scale of
// 4, then half the scale, so that lines stay fine but do not vanish.
int zoomedLineWidth(double scale);

// The look a cell shows on the 100% picture, read back from three of its
// inside pixels: a solid fill, a diagonal cross hatch or a cross hatch tell
// themselves apart there in every colour.
TCellLook shownLook(const QImage &picture, int col, int row);

// The part area (shown pixels) of the picture at zoom, drawn for a screen
// of devicePixelRatio: area.size() * ratio device pixels, the image's
// devicePixelRatio set, every cell, hatch and grid line drawn at that
// resolution (never a scaled bitmap). At 100% and ratio 1 the pixels are
// the picture's own. Between the steps each cell's hatch starts at its own
// corner, as at 100%: the cells of a look share one drawing per size.
QImage zoomedGridArea(const QImage &picture, int zoom, qreal devicePixelRatio, const QRect &area);
// One cell alone with a look at zoom, for previews and floating blocks: the
// pixels cell (col, row) of the grid shows with that look, from its top left
// corner to its far outlines. At the steps every cell looks as cell (1, 1).
QImage zoomedCellPicture(const TCellLook &look, int zoom, qreal devicePixelRatio, QPoint cell = {1, 1});
