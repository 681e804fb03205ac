#include "gridpicture.h"

namespace {

constexpr QRgb OutlineColor = 0xFF000000;

inline QRgb opaque(quint32 rgb) { return 0xFF000000u | rgb; }

// The hatch patterns repeat every 8 pixels from the picture's origin, as a
// window system's hatch brushes do.
inline bool onHatch(FillStyle style, int x, int y)
{
    switch (style) {
    case FillStyle::Cross:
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
    left = qMax(left, 0);
    top = qMax(top, 0);
    right = qMin(right, picture.width());
    bottom = qMin(bottom, picture.height());
    if (left >= right || top >= bottom)
        return;
    const QRgb ink = opaque(look.rgb);
    for (int y = top; y < bottom; ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(picture.scanLine(y));
        if (look.style == FillStyle::Solid) {
            std::fill(line + left, line + right, ink);
        } else {
            for (int x = left; x < right; ++x)
                line[x] = onHatch(look.style, x, y) ? ink : background;
        }
    }
}

void drawOutline(QImage &picture, int left, int top)
{
    const TCellLook black{FillStyle::Solid, CellColor::Black};
    fillArea(picture, left, top, left + CellPitch + 1, top + 1, black, 0);
    fillArea(picture, left, top + CellPitch, left + CellPitch + 1, top + CellPitch + 1, black, 0);
    fillArea(picture, left, top, left + 1, top + CellPitch + 1, black, 0);
    fillArea(picture, left + CellPitch, top, left + CellPitch + 1, top + CellPitch + 1, black, 0);
}

} // namespace

QImage emptyGridPicture()
{
    QImage picture(GridPictureSize, GridPictureSize, QImage::Format_RGB32);
    picture.fill(opaque(CellColor::White));
    for (int y = 0; y < GridPictureSize; ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(picture.scanLine(y));
        if (y % CellPitch == 0) {
            std::fill(line, line + GridPictureSize, OutlineColor);
        } else {
            for (int x = 0; x < GridPictureSize; x += CellPitch)
                line[x] = OutlineColor;
        }
    }
    return picture;
}

void DrawCell(QImage &picture, int col, int row, const TCellLook &look)
{
    const qint64 left64 = qint64(col - 1) * CellPitch;
    const qint64 top64 = qint64(row - 1) * CellPitch;
    if (left64 > picture.width() || top64 > picture.height() || left64 < -CellPitch - 1 || top64 < -CellPitch - 1)
        return;
    const int left = int(left64);
    const int top = int(top64);
    drawOutline(picture, left, top);
    fillArea(picture, left + 1, top + 1, left + CellPitch, top + CellPitch, look, opaque(CellColor::White));
}

void RedrawGrid(QImage &picture, const TLevel &level)
{
    for (int col = 1; col <= GridColumns; ++col)
        for (int row = 1; row <= GridRows; ++row)
            DrawCell(picture, col, row, CellLook(cellAt(level, col, row).Code));
    if (level.P1Source.Col != 0)
        DrawCell(picture, level.P1Source.Col, level.P1Source.Row, SolidLime);
    if (level.SecondMarker.Col != 0)
        DrawCell(picture, level.SecondMarker.Col, level.SecondMarker.Row, SolidFuchsia);
}

void fillWithLook(QImage &picture, const QRect &area, const TCellLook &look, QRgb background)
{
    fillArea(picture, area.left(), area.top(), area.right() + 1, area.bottom() + 1, look, background);
}
