// SPDX-License-Identifier: MIT
#pragma once
// The grid shown at a zoom: the steps, the one mapping between the pixels
// shown and the picture's own (100%) pixels and cells, and the picture drawn
// at a zoom for a screen's device pixel ratio.
//
// At zoom z a cell is CellPitch * z / 100 pixels wide (8 to 128 for the
// steps). A shown pixel stands for picture pixel shown * 100 / z, truncated
// toward zero as the cell under the pointer always was, so a pointer just
// left of or above the picture still falls in the first column or row.
#include "cellcodes.h"
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <array>

constexpr int ActualZoom = 100;
constexpr std::array<int, 9> ZoomSteps{50, 75, 100, 150, 200, 300, 400, 600, 800};

// The next step up or down from zoom; the last or first step stays.
int zoomStepIn(int zoom);
int zoomStepOut(int zoom);
// The nearest step to zoom (a value read from the settings).
int nearestZoomStep(int zoom);
// The largest step whose picture fits in room, the smallest step at least.
int fitZoom(const QSize &room);

// A cell's width in shown pixels, grid line included.
int zoomedPitch(int zoom);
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
// the picture's own.
QImage zoomedGridArea(const QImage &picture, int zoom, qreal devicePixelRatio, const QRect &area);
// One cell alone with a look at zoom, for previews and floating blocks.
QImage zoomedCellPicture(const TCellLook &look, int zoom, qreal devicePixelRatio);
