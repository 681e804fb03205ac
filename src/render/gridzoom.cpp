// SPDX-License-Identifier: MIT
#include "gridzoom.h"
#include "gridpicture.h"

#include <QHash>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

int zoomStepIn(int zoom)
{
    for (int step : ZoomSteps)
        if (step > zoom)
            return step;
    return ZoomSteps.back();
}

int zoomStepOut(int zoom)
{
    for (auto step = ZoomSteps.rbegin(); step != ZoomSteps.rend(); ++step)
        if (*step < zoom)
            return *step;
    return ZoomSteps.front();
}

bool isZoomStep(int zoom) { return std::find(ZoomSteps.begin(), ZoomSteps.end(), zoom) != ZoomSteps.end(); }

int boundedZoom(int zoom) { return qBound(SmallestZoom, zoom, LargestZoom); }

int fitZoom(const QSize &room)
{
    // The picture grows with the zoom: the first that fits from the top is the largest.
    for (int zoom = LargestZoom; zoom > SmallestZoom; --zoom) {
        const QSize size = shownPictureSize(zoom);
        if (size.width() <= room.width() && size.height() <= room.height())
            return zoom;
    }
    return SmallestZoom;
}

int zoomedPitch(int zoom) { return CellPitch * zoom / ActualZoom; }

namespace {

// Division rounding toward minus infinity, for positions left of the picture.
qint64 floorDivision(qint64 a, qint64 b) { return a / b - (a % b != 0 && (a < 0) != (b < 0)); }

// The room the last grid line takes beyond 30 cells, in shown pixels.
int lineRoom(int zoom) { return qMax(1, zoom / 200); }

int shownFloor(int picture, int zoom) { return int(floorDivision(qint64(picture) * zoom, ActualZoom)); }
int shownCeil(int picture, int zoom) { return -int(floorDivision(-qint64(picture) * zoom, ActualZoom)); }

constexpr int GridSpan = GridColumns * CellPitch; // the picture's pixels before its last line

// Where picture pixel p begins on the screen (rounding up: where the pixel
// before it ends): as far into its shown cell as it is into its cell.
// Before the cells the zoom's scale counts from 0, beyond them from the
// last boundary.
int shownPosition(int picture, int zoom, bool roundUp)
{
    if (picture < 0)
        return roundUp ? shownCeil(picture, zoom) : shownFloor(picture, zoom);
    if (picture >= GridSpan) {
        const int beyond = picture - GridSpan;
        return shownBoundary(GridColumns, zoom) + (roundUp ? shownCeil(beyond, zoom) : shownFloor(beyond, zoom));
    }
    const int cell = picture / CellPitch;
    const int left = shownBoundary(cell, zoom);
    const int into = (picture % CellPitch) * (shownBoundary(cell + 1, zoom) - left);
    return left + (roundUp ? (into + CellPitch - 1) / CellPitch : into / CellPitch);
}

} // namespace

int shownBoundary(int k, int zoom)
{
    return int(floorDivision(qint64(k) * CellPitch * zoom + ActualZoom / 2, ActualZoom));
}

int picturePixelAt(int shown, int zoom)
{
    const int end = shownBoundary(GridColumns, zoom);
    if (shown < 0)
        return int(qint64(shown) * ActualZoom / zoom);
    if (shown >= end)
        return GridSpan + int(qint64(shown - end) * ActualZoom / zoom);
    // The shown cell holding the pixel (the estimate is at most one off),
    // then as far into the picture's cell.
    int cell = int(qint64(shown) * ActualZoom / (qint64(CellPitch) * zoom));
    while (cell > 0 && shownBoundary(cell, zoom) > shown)
        --cell;
    while (cell + 1 < GridColumns && shownBoundary(cell + 1, zoom) <= shown)
        ++cell;
    const int left = shownBoundary(cell, zoom);
    const int width = shownBoundary(cell + 1, zoom) - left;
    return cell * CellPitch + (shown - left) * CellPitch / width;
}

QPoint picturePointAt(const QPoint &shown, int zoom) { return {picturePixelAt(shown.x(), zoom), picturePixelAt(shown.y(), zoom)}; }

QPoint cellAtShownPoint(const QPoint &shown, int zoom)
{
    const QPoint picture = picturePointAt(shown, zoom);
    return {picture.x() / CellPitch + 1, picture.y() / CellPitch + 1};
}

QRect shownRect(const QRect &picture, int zoom)
{
    if (picture.isEmpty())
        return {};
    const QPoint topLeft(shownPosition(picture.left(), zoom, false), shownPosition(picture.top(), zoom, false));
    const QPoint end(shownPosition(picture.right() + 1, zoom, true), shownPosition(picture.bottom() + 1, zoom, true));
    return {topLeft, QSize(end.x() - topLeft.x(), end.y() - topLeft.y())};
}

QRect shownCellRect(int col, int row, int zoom)
{
    const int left = shownBoundary(col - 1, zoom);
    const int top = shownBoundary(row - 1, zoom);
    return {left, top, shownBoundary(col, zoom) - left + 1, shownBoundary(row, zoom) - top + 1};
}

QSize shownPictureSize(int zoom)
{
    const int side = shownBoundary(GridColumns, zoom) + lineRoom(zoom);
    return {side, side};
}

int zoomedLineWidth(double scale) { return qMax(1, int(scale / 2)); }

TCellLook shownLook(const QImage &picture, int col, int row)
{
    const int left = (col - 1) * CellPitch;
    const int top = (row - 1) * CellPitch;
    if (left < 0 || top < 0 || left + 4 >= picture.width() || top + 1 >= picture.height())
        return SolidWhite;
    // Inside pixel (2, 1) lies on neither hatch, (1, 1) on the diagonal
    // cross only and (4, 1) on the cross only.
    const QRgb white = 0xFF000000u | CellColor::White;
    const QRgb off = picture.pixel(left + 2, top + 1);
    if (off != white)
        return {FillStyle::Solid, off & 0xFFFFFFu};
    const QRgb diagonal = picture.pixel(left + 1, top + 1);
    if (diagonal != white)
        return {FillStyle::DiagonalCross, diagonal & 0xFFFFFFu};
    const QRgb cross = picture.pixel(left + 4, top + 1);
    if (cross != white)
        return {FillStyle::Cross, cross & 0xFFFFFFu};
    return SolidWhite;
}

namespace {

constexpr QRgb Black = 0xFF000000u;
constexpr QRgb White = 0xFFFFFFFFu;

// Lines of width w that start at round(k * period + phase), for every k.
struct LineFamily {
    double period;
    double phase;
    int width;
    bool whole; // period and phase are whole device pixels
    int wholePeriod;
    int wholePhase;

    LineFamily(double period, double phase, int width)
        : period(period), phase(phase), width(width),
          whole(period == std::floor(period) && phase == std::floor(phase)), wholePeriod(int(period)),
          wholePhase(int(phase))
    {
    }

    bool covers(int v) const
    {
        if (whole) {
            int offset = (v - wholePhase) % wholePeriod;
            if (offset < 0)
                offset += wholePeriod;
            return offset < width;
        }
        const double k = std::floor((v - phase) / period);
        long start = std::lround(k * period + phase);
        if (start > v)
            start = std::lround((k - 1) * period + phase);
        else if (const long next = std::lround((k + 1) * period + phase); next <= v)
            start = next;
        return v - start < width;
    }
};

struct Geometry {
    int zoom;
    double ratio;
    double scale;   // device pixels per picture pixel
    int lineWidth;  // device pixels
    // The device position of cell boundary k (the left of column k + 1):
    // the shown boundary's, so that what is painted over the grid at shown
    // positions meets its lines.
    int boundary(int k) const { return int(std::lround(shownBoundary(k, zoom) * ratio)); }
    // The column (1-based) whose outline or inside device x is in; 0 or 31 outside.
    int cellOf(int x) const
    {
        int col = int(std::floor(x / (CellPitch * scale)));
        while (x < boundary(col))
            --col;
        while (x >= boundary(col + 1))
            ++col;
        return col + 1;
    }
};

// The pixels of a look in device row y from x0 to x1 (absolute device
// positions: the hatches keep one phase across the whole picture).
void fillLookRow(QRgb *line, int x0, int x1, int y, const TCellLook &look, const LineFamily &hatch)
{
    const QRgb ink = 0xFF000000u | look.rgb;
    switch (look.style) {
    case FillStyle::Solid:
        std::fill(line, line + (x1 - x0), ink);
        return;
    case FillStyle::Cross:
        if (hatch.covers(y)) {
            std::fill(line, line + (x1 - x0), ink);
            return;
        }
        for (int x = x0; x < x1; ++x)
            line[x - x0] = hatch.covers(x) ? ink : White;
        return;
    case FillStyle::DiagonalCross:
        for (int x = x0; x < x1; ++x)
            line[x - x0] = hatch.covers(x + y) || hatch.covers(x - y) ? ink : White;
        return;
    }
}

// The area drawn with the look lookAt(col, row) answers for each cell.
template <class LookAt>
QImage zoomedArea(LookAt lookAt, int zoom, qreal devicePixelRatio, const QRect &area)
{
    const double scale = zoom * devicePixelRatio / ActualZoom;
    const Geometry geometry{zoom, devicePixelRatio, scale, zoomedLineWidth(scale)};
    const int x0 = int(std::floor(area.left() * devicePixelRatio));
    const int y0 = int(std::floor(area.top() * devicePixelRatio));
    const int width = int(std::ceil(area.width() * devicePixelRatio));
    const int height = int(std::ceil(area.height() * devicePixelRatio));
    QImage image(qMax(width, 1), qMax(height, 1), QImage::Format_RGB32);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(White);
    if (area.isEmpty())
        return image;
    const int x1 = x0 + width;
    const int y1 = y0 + height;
    const int w = geometry.lineWidth;
    // The cross hatch's lines fall mid-way between the diagonal's, as at 100%.
    const LineFamily diagonalHatch(8 * geometry.scale, 0, w);
    const LineFamily crossHatch(8 * geometry.scale, 4 * geometry.scale, w);

    // Cells whose device size and hatch phase are all alike share one
    // drawing of each look's inside, kept from one paint to the next while
    // the zoom and the ratio stay. Between the steps each cell's hatch
    // starts at its corner: the cells of a look and a size share one.
    const bool alike = diagonalHatch.whole && crossHatch.whole;
    const bool ownCorner = alike || !isZoomStep(zoom);
    thread_local struct {
        double scale = 0;
        QHash<quint64, std::vector<QRgb>> looks;
    } insides;
    if (insides.scale != geometry.scale) {
        insides.looks.clear();
        insides.scale = geometry.scale;
    }
    uchar *const bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    const auto line = [bits, stride, y0](int y) { return reinterpret_cast<QRgb *>(bits + (y - y0) * stride); };

    const int firstCol = qBound(1, geometry.cellOf(x0), GridColumns);
    const int lastCol = qBound(1, geometry.cellOf(x1 - 1), GridColumns);
    const int firstRow = qBound(1, geometry.cellOf(y0), GridRows);
    const int lastRow = qBound(1, geometry.cellOf(y1 - 1), GridRows);
    for (int col = firstCol; col <= lastCol; ++col) {
        const int insideLeft = geometry.boundary(col - 1) + w;
        const int insideRight = geometry.boundary(col);
        const int left = qMax(insideLeft, x0);
        const int right = qMin(insideRight, x1);
        if (left >= right)
            continue;
        for (int row = firstRow; row <= lastRow; ++row) {
            const int insideTop = geometry.boundary(row - 1) + w;
            const int top = qMax(insideTop, y0);
            const int bottom = qMin(geometry.boundary(row), y1);
            if (top >= bottom)
                continue;
            const TCellLook look = lookAt(col, row);
            const LineFamily &hatch = look.style == FillStyle::Cross ? crossHatch : diagonalHatch;
            if (ownCorner && look.style != FillStyle::Solid) {
                // The inside drawn once at the first cell's place, then copied.
                const int side = insideRight - insideLeft;
                const int tall = geometry.boundary(row) - insideTop;
                const quint64 key = quint64(tall) << 44 | quint64(side) << 28 | quint64(look.style) << 24 | look.rgb;
                auto found = insides.looks.find(key);
                if (found == insides.looks.end()) {
                    std::vector<QRgb> pixels(size_t(side) * size_t(tall));
                    for (int y = 0; y < tall; ++y)
                        fillLookRow(pixels.data() + size_t(y) * size_t(side), geometry.boundary(0) + w,
                                    geometry.boundary(0) + w + side, geometry.boundary(0) + w + y, look, hatch);
                    found = insides.looks.insert(key, std::move(pixels));
                }
                for (int y = top; y < bottom; ++y) {
                    const QRgb *source = found->data() + size_t(y - insideTop) * size_t(side) + (left - insideLeft);
                    std::memcpy(line(y) + (left - x0), source,
                                size_t(right - left) * sizeof(QRgb));
                }
                continue;
            }
            for (int y = top; y < bottom; ++y)
                fillLookRow(line(y) + (left - x0), left, right, y, look, hatch);
        }
    }

    // The grid lines over everything, as far as the last one reaches.
    const int end = geometry.boundary(GridColumns) + w;
    for (int k = 0; k <= GridColumns; ++k) {
        const int left = qMax(geometry.boundary(k), x0);
        const int right = qMin(geometry.boundary(k) + w, x1);
        for (int y = qMax(y0, 0); y < qMin(y1, end); ++y) {
            QRgb *row = line(y);
            for (int x = left; x < right; ++x)
                row[x - x0] = Black;
        }
    }
    for (int k = 0; k <= GridRows; ++k) {
        const int top = qMax(geometry.boundary(k), y0);
        const int bottom = qMin(geometry.boundary(k) + w, y1);
        const int left = qMax(x0, 0);
        const int right = qMin(x1, end);
        for (int y = top; y < bottom && left < right; ++y)
            std::fill(line(y) + (left - x0), line(y) + (right - x0), Black);
    }
    return image;
}

} // namespace

QImage zoomedGridArea(const QImage &picture, int zoom, qreal devicePixelRatio, const QRect &area)
{
    return zoomedArea([&picture](int col, int row) { return shownLook(picture, col, row); }, zoom, devicePixelRatio,
                      area);
}

QImage zoomedCellPicture(const TCellLook &look, int zoom, qreal devicePixelRatio, QPoint cell)
{
    // The cell as the grid draws it, its neighbours white.
    const QRect shown = shownCellRect(cell.x(), cell.y(), zoom);
    const QSize withLines = shown.size() - QSize(1, 1) + QSize(lineRoom(zoom), lineRoom(zoom));
    return zoomedArea([&](int col, int row) { return QPoint(col, row) == cell ? look : SolidWhite; }, zoom,
                      devicePixelRatio, QRect(shown.topLeft(), withLines));
}
