// SPDX-License-Identifier: MIT
#include "thumbnail.h"
#include "cellcodes.h"

#include <QPainter>
#include <cmath>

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

void fillCell(QImage &picture, int col, int row, int cellPixels, QRgb color)
{
    if (!isGridCell(col, row))
        return;
    for (int y = 0; y < cellPixels; ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(picture.scanLine((row - 1) * cellPixels + y)) + (col - 1) * cellPixels;
        std::fill(line, line + cellPixels, color);
    }
}

} // namespace

QImage levelThumbnail(const TLevel &level, int cellPixels)
{
    cellPixels = qMax(cellPixels, 1);
    QImage picture(GridColumns * cellPixels, GridRows * cellPixels, QImage::Format_RGB32);
    QRgb colors[256];
    for (int code = 0; code < 256; ++code)
        colors[code] = thumbnailColor(quint8(code));
    for (int col = 1; col <= GridColumns; ++col)
        for (int row = 1; row <= GridRows; ++row)
            fillCell(picture, col, row, cellPixels, colors[cellAt(level, col, row).Code]);
    if (level.P1Source.Col != 0)
        fillCell(picture, level.P1Source.Col, level.P1Source.Row, cellPixels, qRgb(0, 255, 0));
    if (level.SecondMarker.Col != 0)
        fillCell(picture, level.SecondMarker.Col, level.SecondMarker.Row, cellPixels, qRgb(255, 0, 255));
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
