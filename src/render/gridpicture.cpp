// SPDX-License-Identifier: MIT
#include "gridpicture.h"

#include <array>
#include <cstring>

namespace {

// Paints the level grid straight into 32-bit image memory. A single cell is drawn as an outline
// plus a clipped fill, while many cells are drawn by copying ready 15 x 15 tiles between grid
// lines that are already black. Both ways share one hatch test, which is what makes their pixels
// agree. The tile copies do no clipping, so they run only on a picture of the exact grid size and
// format and only for cells inside the grid. Markers take precedence over the cell codes beneath
// them.
constexpr QRgb OutlineColor = 0xFF000000;

inline QRgb opaque(quint32 rgb) { return 0xFF000000u | rgb; }

// The hatch patterns repeat every 8 pixels from the picture's origin, as a
// window system's hatch brushes do.
inline bool onHatch(FillStyle style, int x, int y)
{
    switch (style) {
    case FillStyle::Cross:
        // Lines fall on 4, 12, 20 and so on, midway between the multiples of 8. The mask also
        // gives the right phase for negative values, which x - y below can take.
        return (x & 7) == 4 || (y & 7) == 4;
    case FillStyle::DiagonalCross:
        return ((x + y) & 7) == 0 || ((x - y) & 7) == 0;
    case FillStyle::Solid:
        break;
    }
    return true;
}

// Fills [left, right) x [top, bottom) after clipping; rows are written directly,
// which is far cheaper than a painter for 900 small rectangles.
void fillArea(QImage &picture, int left, int top, int right, int bottom, const TCellLook &look, QRgb background)
{
    // Clipping comes before any row is touched, because the writes below check no bounds.
    left = qMax(left, 0);
    top = qMax(top, 0);
    right = qMin(right, picture.width());
    bottom = qMin(bottom, picture.height());
    if (left >= right || top >= bottom)
        return;
    const QRgb ink = opaque(look.rgb);
    for (int y = top; y < bottom; ++y) {
        // The cast needs a format with 32 bits per pixel.
        QRgb *line = reinterpret_cast<QRgb *>(picture.scanLine(y));
        if (look.style == FillStyle::Solid) {
            std::fill(line + left, line + right, ink);
        } else {
            for (int x = left; x < right; ++x)
                line[x] = onHatch(look.style, x, y) ? ink : background;
        }
    }
}

// The box is 17 x 17 pixels: its right and bottom lines are also the left and top lines of the
// next cells. The background of 0 is never used, as the fill is solid.
void drawOutline(QImage &picture, int left, int top)
{
    const TCellLook black{FillStyle::Solid, CellColor::Black};
    fillArea(picture, left, top, left + CellPitch + 1, top + 1, black, 0);
    fillArea(picture, left, top + CellPitch, left + CellPitch + 1, top + CellPitch + 1, black, 0);
    fillArea(picture, left, top, left + 1, top + CellPitch + 1, black, 0);
    fillArea(picture, left + CellPitch, top, left + CellPitch + 1, top + CellPitch + 1, black, 0);
}

// The inside of a cell, 15 x 15 pixels, drawn once per code. Cells start on
// multiples of 16, so every cell's hatch has the same phase and one tile
// serves them all.
constexpr int Inside = CellPitch - 1;
struct CellTile {
    QRgb pixels[Inside][Inside];
};

// Built on the first call and kept for the rest of the run. With 256 entries, an 8-bit cell code
// is a valid index whatever its value.
const std::array<CellTile, 256> &cellTiles()
{
    static const std::array<CellTile, 256> tiles = [] {
        std::array<CellTile, 256> made{};
        for (int code = 0; code < 256; ++code) {
            const TCellLook look = CellLook(quint8(code));
            for (int y = 0; y < Inside; ++y)
                for (int x = 0; x < Inside; ++x)
                    made[size_t(code)].pixels[y][x] =
                        onHatch(look.style, x + 1, y + 1) ? opaque(look.rgb) : opaque(CellColor::White);
        }
        return made;
    }();
    return tiles;
}

void drawGridLines(QImage &picture)
{
    for (int y = 0; y < GridPictureSize; ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(picture.scanLine(y));
        // On a grid line the whole row is black; on other rows only every 16th pixel is. The size
        // of 481 puts the last line at 480.
        if (y % CellPitch == 0) {
            std::fill(line, line + GridPictureSize, OutlineColor);
        } else {
            for (int x = 0; x < GridPictureSize; x += CellPitch)
                line[x] = OutlineColor;
        }
    }
}

} // namespace

QImage emptyGridPicture()
{
    QImage picture(GridPictureSize, GridPictureSize, QImage::Format_RGB32);
    picture.fill(opaque(CellColor::White));
    drawGridLines(picture);
    return picture;
}

void DrawCell(QImage &picture, int col, int row, const TCellLook &look)
{
    // The product is taken in 64 bits, and far-off cells are dropped before narrowing to int, so a
    // large coordinate cannot wrap back into the picture.
    const qint64 left64 = qint64(col - 1) * CellPitch;
    const qint64 top64 = qint64(row - 1) * CellPitch;
    // The test is loose on purpose of safety margins: column 0 starts at -16 and still draws its
    // right line at x = 0. Clipping handles what passes.
    if (left64 > picture.width() || top64 > picture.height() || left64 < -CellPitch - 1 || top64 < -CellPitch - 1)
        return;
    const int left = int(left64);
    const int top = int(top64);
    drawOutline(picture, left, top);
    fillArea(picture, left + 1, top + 1, left + CellPitch, top + CellPitch, look, opaque(CellColor::White));
}

void DrawCells(QImage &picture, const CellDraws &draws)
{
    // Any other size or format takes the slower path, which clips each cell.
    if (picture.size() != QSize(GridPictureSize, GridPictureSize) || picture.format() != QImage::Format_RGB32) {
        for (const CellDraw &draw : draws)
            DrawCell(picture, draw.col, draw.row, draw.look);
        return;
    }
    CellTile tile;
    TCellLook tileLook{FillStyle::Solid, 0x1000000}; // no look has this colour
    // Taken once for the whole loop: bits() detaches shared image data, so the writes cannot reach
    // another copy.
    uchar *bits = picture.bits();
    const qsizetype stride = picture.bytesPerLine();
    for (const CellDraw &draw : draws) {
        if (!isGridCell(draw.col, draw.row))
            continue;
        // The tile is rebuilt only when the look changes, so a brush block of nine equal cells
        // builds it once.
        if (draw.look != tileLook) {
            tileLook = draw.look;
            for (int y = 0; y < Inside; ++y)
                for (int x = 0; x < Inside; ++x)
                    tile.pixels[y][x] =
                        onHatch(tileLook.style, x + 1, y + 1) ? opaque(tileLook.rgb) : opaque(CellColor::White);
        }
        // Skips the outline: column 3 starts at 2 * 16 + 1 = 33.
        const int left = (draw.col - 1) * CellPitch + 1;
        const int top = (draw.row - 1) * CellPitch + 1;
        for (int y = 0; y < Inside; ++y)
            std::memcpy(reinterpret_cast<QRgb *>(bits + (top + y) * stride) + left, tile.pixels[y], sizeof tile.pixels[y]);
    }
}

void RedrawGrid(QImage &picture, const TLevel &level)
{
    // Every cell's outline lies on the grid lines, so the lines are drawn once
    // and each cell's inside is copied from its code's tile: the same pixels
    // as drawing the 900 cells one by one, at a fraction of the cost.
    if (picture.size() != QSize(GridPictureSize, GridPictureSize) || picture.format() != QImage::Format_RGB32)
        picture = emptyGridPicture();
    // Also run on a picture that is being reused, since the tiles copied below never touch the
    // lines.
    drawGridLines(picture);
    const auto &tiles = cellTiles();
    uchar *bits = picture.bits();
    const qsizetype stride = picture.bytesPerLine();
    for (int col = 1; col <= GridColumns; ++col)
        for (int row = 1; row <= GridRows; ++row) {
            const CellTile &tile = tiles[cellAt(level, col, row).Code];
            const int left = (col - 1) * CellPitch + 1;
            const int top = (row - 1) * CellPitch + 1;
            for (int y = 0; y < Inside; ++y)
                std::memcpy(reinterpret_cast<QRgb *>(bits + (top + y) * stride) + left, tile.pixels[y], sizeof tile.pixels[y]);
        }
    // Markers come from the level's fields, not from cell codes, and column 0 means none. They
    // must follow the cells, or the tiles would cover them.
    if (level.P1Source.Col != 0)
        DrawCell(picture, level.P1Source.Col, level.P1Source.Row, SolidLime);
    if (level.SecondMarker.Col != 0)
        DrawCell(picture, level.SecondMarker.Col, level.SecondMarker.Row, SolidFuchsia);
}

// Works out one final look for each listed cell, so no cell is painted twice for its marker. Cells
// outside the grid are skipped, and the result is empty if none remain.
QRect RedrawCells(QImage &picture, const TLevel &level, const QVector<QPoint> &cells)
{
    if (picture.size() != QSize(GridPictureSize, GridPictureSize) || picture.format() != QImage::Format_RGB32)
        picture = emptyGridPicture();
    const auto marks = [](const TGridPos &marker, int col, int row) {
        return marker.Col != 0 && marker.Col == col && marker.Row == row;
    };
    CellDraws draws;
    QRect area;
    for (const QPoint &cell : cells) {
        if (!isGridCell(cell.x(), cell.y()))
            continue;
        TCellLook look = CellLook(cellAt(level, cell.x(), cell.y()).Code);
        // Tested before the P1 source because RedrawGrid paints the second marker last, so it wins
        // where both share a cell.
        if (marks(level.SecondMarker, cell.x(), cell.y()))
            look = SolidFuchsia;
        else if (marks(level.P1Source, cell.x(), cell.y()))
            look = SolidLime;
        draws.append({cell.x(), cell.y(), look});
        // Each rectangle includes the outline, and the union is their bounding box: cells (1, 1)
        // and (3, 2) give 49 x 33 pixels from the origin.
        area |= QRect((cell.x() - 1) * CellPitch, (cell.y() - 1) * CellPitch, CellPitch + 1, CellPitch + 1);
    }
    DrawCells(picture, draws);
    return area;
}

void fillWithLook(QImage &picture, const QRect &area, const TCellLook &look, QRgb background)
{
    // QRect's right() and bottom() name the last pixel inside, while fillArea takes the first one
    // outside. Left 5 and width 10 give right() = 14, passed as 15.
    fillArea(picture, area.left(), area.top(), area.right() + 1, area.bottom() + 1, look, background);
}
