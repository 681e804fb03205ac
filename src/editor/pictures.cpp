// SPDX-License-Identifier: MIT
#include "pictures.h"
#include "gridpicture.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace {

// One falling element as text. An entry with fewer than four rows leaves the remaining pointers
// null, and elementPicture counts rows by that, so rows must be filled from the front with no
// gaps.
struct ElementShape {
    const char *rows[4];
    // Written as 0xRRGGBB with the alpha byte zero; it must go through QColor::fromRgb, which
    // ignores alpha and gives an opaque colour.
    QRgb color;
    // Set for the black element, whose squares would run together under a black outline.
    bool whiteOutline;
};

// Rows top first; '#' is a square.
const ElementShape ElementShapes[18] = {
    {{"#", "#", "#", "#"}, 0x0000FF, false},
    {{"#.", "#.", "##"}, 0x000000, true},
    {{".#", ".#", "##"}, 0xFF0000, false},
    {{"##", "##"}, 0x800000, false},
    {{".#.", "###"}, 0x00FF00, false},
    {{"#.", "##", ".#"}, 0x008000, false},
    {{".#", "##", "#."}, 0xFFFF00, false},
    {{"#"}, 0x0000FF, false},
    {{"#", "#"}, 0xFFFFFF, false},
    {{"#", "#", "#"}, 0x808000, false},
    {{".#.", "###", ".#."}, 0xFF00FF, false},
    {{".#.", "###", "#.#"}, 0x000080, false},
    {{"##.", ".#.", ".##"}, 0x00FFFF, false},
    {{".##", ".#.", "##."}, 0x800080, false},
    {{"#.", "##"}, 0xC0C0C0, false},
    {{"#.#", "###"}, 0x008080, false},
    {{".##", "##.", "#.."}, 0x808080, false},
    {{".#.", ".#.", "###"}, 0x00FF00, false},
};

// A square is one pixel wider than the pitch, so neighbours share a border line: the first covers
// pixels 0 to 16, the second 16 to 32. Equal values would draw double lines between squares.
constexpr int Square = 17;
constexpr int Pitch = 16;

} // namespace

// The element must be 1 to 18: it indexes the table directly, with no range check.
QPixmap elementPicture(int element)
{
    const ElementShape &shape = ElementShapes[element - 1];
    int rows = 0, cols = 0;
    // The widest row sets the width. Element 2 has three rows of two characters, so rows is 3 and
    // cols is 2, and the pixmap below becomes 33 x 49.
    for (const char *row : shape.rows)
        if (row) {
            ++rows;
            cols = qMax(cols, int(qstrlen(row)));
        }
    // The extra pixel holds the right and bottom border of the last squares.
    QPixmap picture(cols * Pitch + 1, rows * Pitch + 1);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setPen(shape.whiteOutline ? Qt::white : Qt::black);
    painter.setBrush(QColor::fromRgb(shape.color));
    // The inner loop stops at the string's terminating zero. A one-pixel pen makes drawRect cover
    // one pixel more than the size given, hence Square - 1 for a 17-pixel square.
    for (int r = 0; r < rows; ++r)
        for (int c = 0; shape.rows[r][c]; ++c)
            if (shape.rows[r][c] == '#')
                painter.drawRect(c * Pitch, r * Pitch, Square - 1, Square - 1);
    return picture;
}

// Each case draws back to front on a transparent canvas, since later shapes cover earlier ones.
// Pen and brush carry over from one call to the next, so moving a line can change its colour.
QImage letterPicture(int letter)
{
    QImage image(32, 32, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    switch (letter) {
    case 1: { // Carrot
        QPainterPath body;
        body.moveTo(6, 28);
        body.lineTo(24, 8);
        body.lineTo(28, 12);
        body.closeSubpath();
        p.setBrush(QColor(255, 140, 0));
        p.drawPath(body);
        // The pen changes only after the body is drawn, so the body keeps its black edge and the
        // three leaves come out green.
        p.setPen(QPen(QColor(0, 128, 0), 2));
        p.drawLine(26, 10, 30, 2);
        p.drawLine(26, 10, 31, 8);
        p.drawLine(26, 10, 22, 3);
        break;
    }
    case 2: // Tablet
        p.setBrush(Qt::white);
        p.drawRoundedRect(4, 10, 24, 12, 6, 6);
        // The red half is laid over the right end of the white capsule. A radius of 6 on a height
        // of 12 makes the ends full half circles.
        p.setBrush(Qt::red);
        p.drawRoundedRect(16, 10, 12, 12, 6, 6);
        break;
    case 3: // Net
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(3, 3, 26, 26);
        // Gives lines at 8, 13, 18 and 23, in both directions.
        for (int i = 8; i <= 24; i += 5) {
            p.drawLine(i, 4, i, 28);
            p.drawLine(4, i, 28, i);
        }
        break;
    case 4: // Repair kit
        p.setBrush(Qt::white);
        p.drawRect(4, 8, 24, 18);
        // The two bars cross at (16, 17), the middle of the box. fillRect ignores the pen, so the
        // cross has no outline.
        p.fillRect(14, 11, 4, 12, Qt::red);
        p.fillRect(10, 15, 12, 4, Qt::red);
        p.drawRect(12, 5, 8, 3);
        break;
    case 5: { // Antivirus: a shield
        QPainterPath shield;
        shield.moveTo(16, 3);
        shield.lineTo(28, 8);
        shield.quadTo(28, 24, 16, 30);
        shield.quadTo(4, 24, 4, 8);
        shield.closeSubpath();
        p.setBrush(QColor(0, 0, 255));
        p.drawPath(shield);
        p.setPen(QPen(Qt::white, 3));
        p.drawLine(10, 16, 15, 21);
        p.drawLine(15, 21, 23, 10);
        break;
    }
    case 6: // Finish: a chequered flag
        p.setPen(QPen(Qt::black, 2));
        p.drawLine(6, 3, 6, 30);
        // Squares with an even r + c are black. The white ones are painted too, as the canvas
        // behind them is transparent.
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 5; ++c)
                p.fillRect(7 + c * 4, 4 + r * 4, 4, 4, (r + c) % 2 ? Qt::white : Qt::black);
        break;
    case 7: // Laser beam
        p.setBrush(Qt::darkGray);
        p.drawRect(2, 20, 10, 6);
        p.setPen(QPen(Qt::red, 3));
        p.drawLine(12, 22, 30, 6);
        break;
    case 8: // Magnifying glass
        p.setPen(QPen(Qt::black, 3));
        p.drawLine(20, 20, 29, 29);
        p.setPen(QPen(Qt::black, 2));
        p.setBrush(QColor(200, 230, 255));
        p.drawEllipse(3, 3, 18, 18);
        break;
    case 9: { // Wine
        p.setBrush(QColor(128, 0, 0));
        // Qt counts angles in sixteenths of a degree, anticlockwise from three o'clock, so
        // starting at 180 and spanning 180 gives the lower half: a bowl filled up to y = 10, where
        // the sides begin.
        p.drawChord(8, 2, 16, 16, 180 * 16, 180 * 16);
        p.setBrush(Qt::NoBrush);
        p.drawArc(8, 2, 16, 16, 180 * 16, 180 * 16);
        p.drawLine(8, 10, 8, 4);
        p.drawLine(24, 10, 24, 4);
        p.drawLine(16, 18, 16, 27);
        p.drawLine(10, 28, 22, 28);
        break;
    }
    case 10: { // Genie: a lamp with smoke
        QPainterPath lamp;
        lamp.moveTo(4, 22);
        lamp.quadTo(16, 30, 26, 20);
        lamp.lineTo(31, 16);
        lamp.lineTo(24, 18);
        lamp.quadTo(14, 14, 4, 22);
        p.setBrush(QColor(255, 200, 0));
        p.drawPath(lamp);
        p.setBrush(QColor(150, 150, 255));
        p.drawEllipse(8, 3, 10, 8);
        p.drawEllipse(12, 9, 6, 6);
        break;
    }
    case 11: // Destroy kit: a bomb
        p.setBrush(Qt::black);
        p.drawEllipse(5, 9, 20, 20);
        p.setPen(QPen(QColor(139, 69, 19), 2));
        p.drawLine(21, 11, 26, 5);
        p.setPen(QPen(QColor(255, 128, 0), 2));
        p.drawPoint(27, 4);
        break;
    // Takes 12 and also any number without a case above.
    default: { // Self-destructive virus: a spiky blob
        p.setPen(QPen(QColor(0, 100, 0), 2));
        // Eight spokes, 45 degrees apart and 14 long. The body of radius 8 is drawn over them
        // afterwards, so only the outer 6 pixels show as spikes.
        for (int i = 0; i < 8; ++i) {
            const double angle = i * 3.14159265 / 4;
            p.drawLine(QPointF(16, 16), QPointF(16 + 14 * std::cos(angle), 16 + 14 * std::sin(angle)));
        }
        p.setPen(Qt::black);
        p.setBrush(QColor(0, 200, 0));
        p.drawEllipse(8, 8, 16, 16);
        p.setBrush(Qt::red);
        p.drawEllipse(12, 12, 3, 3);
        p.drawEllipse(17, 12, 3, 3);
        break;
    }
    }
    return image;
}

// The outline is what remains of the black fill: the look is painted one pixel in from each edge.
// A 32 x 20 swatch gets a 30 x 18 inside, so a size of 2 or less either way leaves no room for the
// look.
QPixmap swatchPicture(const QSize &size, const TCellLook &look, const QColor &background)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::black);
    fillWithLook(image, QRect(1, 1, size.width() - 2, size.height() - 2), look, background.rgb());
    return QPixmap::fromImage(image);
}
