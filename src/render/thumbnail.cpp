// SPDX-License-Identifier: MIT
#include "thumbnail.h"
#include "cellcodes.h"

#include <QPainter>
#include <array>
#include <cmath>
#include <cstring>

namespace {

QRgb thumbnailColor(quint8 code)
{
    const TCellLook look = CellLook(code);
    const QColor ink(QRgb(0xFF000000u | look.rgb));
    if (look.style == FillStyle::Solid)
        return ink.rgb();
    // A hatch is ink lines on white: shown as the mixture the eye sees.
    return qRgb((ink.red() + 255) / 2, (ink.green() + 255) / 2, (ink.blue() + 255) / 2);
}

// The picture's pixels, reached from their start: scanLine() and bits()
// check whether the picture is shared on every call, which cost most of a
// panel's refresh when done for each cell.
struct Pixels {
    uchar *bits;
    qsizetype stride;
    int cellPixels;
};

void fillCell(const Pixels &pixels, int col, int row, QRgb color)
{
    if (!isGridCell(col, row))
        return;
    const int side = pixels.cellPixels;
    for (int y = 0; y < side; ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(pixels.bits + ((row - 1) * side + y) * pixels.stride) + (col - 1) * side;
        std::fill(line, line + side, color);
    }
}

// Each code's colour, worked out once.
const std::array<QRgb, 256> &thumbnailColors()
{
    static const std::array<QRgb, 256> colors = [] {
        std::array<QRgb, 256> made{};
        for (int code = 0; code < 256; ++code)
            made[size_t(code)] = thumbnailColor(quint8(code));
        return made;
    }();
    return colors;
}

} // namespace

QImage levelThumbnail(const TLevel &level, int cellPixels)
{
    cellPixels = qMax(cellPixels, 1);
    QImage picture(GridColumns * cellPixels, GridRows * cellPixels, QImage::Format_RGB32);
    const std::array<QRgb, 256> &colors = thumbnailColors();
    const Pixels pixels{picture.bits(), picture.bytesPerLine(), cellPixels};
    // A row of cells is one line of pixels, copied to the lines below it.
    const qsizetype lineBytes = qsizetype(GridColumns) * cellPixels * qsizetype(sizeof(QRgb));
    for (int row = 1; row <= GridRows; ++row) {
        uchar *first = pixels.bits + (row - 1) * cellPixels * pixels.stride;
        QRgb *pixel = reinterpret_cast<QRgb *>(first);
        for (int col = 1; col <= GridColumns; ++col) {
            pixel = std::fill_n(pixel, cellPixels, colors[cellAt(level, col, row).Code]);
        }
        for (int y = 1; y < cellPixels; ++y)
            std::memcpy(first + y * pixels.stride, first, size_t(lineBytes));
    }
    if (level.P1Source.Col != 0)
        fillCell(pixels, level.P1Source.Col, level.P1Source.Row, qRgb(0, 255, 0));
    if (level.SecondMarker.Col != 0)
        fillCell(pixels, level.SecondMarker.Col, level.SecondMarker.Row, qRgb(255, 0, 255));
    return picture;
}

QImage adventureThumbnail(const TAdventure &adventure, int size)
{
    size = qBound(16, size, 2048);
    const int count = qBound(1, int(adventure.LastLevelIndex) + 1, LevelCount);
    // Up to nine levels, in a square of columns x columns, each at least 2
    // pixels a cell when the size allows it.
    int columns = int(std::ceil(std::sqrt(double(qMin(count, 9)))));
    while (columns > 1 && size / columns < 2 * GridColumns + 2)
        --columns;
    const int pitch = size / columns;
    const int room = pitch - 2; // a frame around each level
    const int cellPixels = room / GridColumns;
    // Below a pixel a cell, the one-pixel picture is shrunk to the room.
    const int used = cellPixels >= 1 ? GridColumns * cellPixels : room;
    QImage sheet(size, size, QImage::Format_ARGB32);
    sheet.fill(Qt::transparent);
    QPainter painter(&sheet);
    const int shown = qMin(count, columns * columns);
    for (int i = 0; i < shown; ++i) {
        const QPoint place((i % columns) * pitch + (pitch - used) / 2, (i / columns) * pitch + (pitch - used) / 2);
        const TLevel &level = levelAt(adventure, i + 1);
        painter.drawImage(place, cellPixels >= 1 ? levelThumbnail(level, cellPixels)
                                                 : levelThumbnail(level, 1).scaled(used, used, Qt::IgnoreAspectRatio,
                                                                                    Qt::FastTransformation));
        painter.setPen(QColor(64, 64, 64));
        painter.drawRect(QRect(place - QPoint(1, 1), QSize(used + 1, used + 1)));
    }
    return sheet;
}
