// SPDX-License-Identifier: MIT
// Draws the program's and the file type's icons, at every size the hicolor
// theme wants as PNG, and as SVG, from one list of shapes:
//   ovik_icons OUT_DIR   writes OUT_DIR/hicolor/...
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTextStream>
#include <cstdio>

namespace {

// A rectangle on a 64 x 64 board.
struct Shape {
    QRectF rect;
    QColor fill;
    QColor stroke; // invalid: none
    // Used for both axes of a corner; 0 draws it square.
    qreal radius;
};

// A small level: bricks, background, a letter, the P1 source.
QList<Shape> levelCells(QRectF area)
{
    // Indexed as [row][col], top row first, so the table reads as the picture looks.
    const QColor colours[4][4] = {
        {QColor(255, 0, 0), QColor(255, 0, 0), QColor(255, 0, 0), QColor(255, 0, 0)},
        {QColor(255, 0, 0), QColor(255, 255, 255), QColor(0, 255, 0), QColor(255, 0, 0)},
        {QColor(255, 0, 0), QColor(255, 255, 0), QColor(192, 192, 192), QColor(255, 0, 0)},
        {QColor(255, 0, 0), QColor(255, 255, 0), QColor(255, 255, 0), QColor(255, 0, 0)},
    };
    QList<Shape> shapes;
    // The width alone sets the cell size, so area must be square: 44 gives cells of 11, 36 gives
    // cells of 9.
    const qreal cell = area.width() / 4;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col)
            shapes.append({QRectF(area.left() + col * cell, area.top() + row * cell, cell, cell), colours[row][col],
                           Qt::black, 0});
    return shapes;
}

// The board comes first because later shapes are painted over earlier ones. The cells span 10 to
// 54 on a board from 2 to 62, which leaves a rim of 8 all round.
QList<Shape> programIcon()
{
    QList<Shape> shapes{{QRectF(2, 2, 60, 60), QColor(40, 60, 120), QColor(20, 30, 60), 8}};
    return shapes + levelCells(QRectF(10, 10, 44, 44));
}

// An upright page, 48 by 60, under the same cells: their span of 14 to 50 leaves 6 at each side
// and 12 above and below.
QList<Shape> fileIcon()
{
    QList<Shape> shapes{{QRectF(8, 2, 48, 60), QColor(250, 250, 250), QColor(90, 90, 90), 3}};
    return shapes + levelCells(QRectF(14, 14, 36, 36));
}

QImage draw(const QList<Shape> &shapes, int size)
{
    QImage image(size, size, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, and what no shape covers must come out transparent.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, size >= 32);
    // Shapes keep their board coordinates at every size: at 16 pixels the scale is 0.25, so a cell
    // of 11 becomes 2.75 pixels.
    painter.scale(size / 64.0, size / 64.0);
    for (const Shape &shape : shapes) {
        painter.setBrush(shape.fill);
        // The pen is scaled with the shapes. Below 32 pixels, 64 / size keeps the outline one
        // pixel wide: at 16, 4 units times 0.25. From 32 up it is one board unit, so 4 pixels at
        // 256.
        painter.setPen(shape.stroke.isValid() ? QPen(shape.stroke, size >= 32 ? 1.0 : 64.0 / size) : Qt::NoPen);
        painter.drawRoundedRect(shape.rect, shape.radius, shape.radius);
    }
    return image;
}

QByteArray svg(const QList<Shape> &shapes)
{
    QByteArray text;
    QTextStream out(&text);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"64\" viewBox=\"0 0 64 64\">\n";
    for (const Shape &shape : shapes) {
        out << "  <rect x=\"" << shape.rect.x() << "\" y=\"" << shape.rect.y() << "\" width=\"" << shape.rect.width()
            << "\" height=\"" << shape.rect.height() << "\" rx=\"" << shape.radius << "\" fill=\""
            << shape.fill.name() << "\"";
        if (shape.stroke.isValid())
            out << " stroke=\"" << shape.stroke.name() << "\" stroke-width=\"1\"";
        out << "/>\n";
    }
    out << "</svg>\n";
    // The stream buffers and is still alive at the return, so without the flush the end of the
    // text could be lacking.
    out.flush();
    return text;
}

bool write(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

int main(int argc, char *argv[])
{
    // Must come before QGuiApplication, which picks its platform plugin as it is constructed;
    // offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: ovik_icons OUT_DIR\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]) + QStringLiteral("/hicolor");
    const struct {
        const char *context;
        const char *name;
        QList<Shape> shapes;
    } icons[] = {{"apps", "ovik", programIcon()}, {"mimetypes", "application-x-ovik-adventure", fileIcon()}};
    for (const auto &icon : icons) {
        for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
            // For example OUT_DIR/hicolor/16x16/apps/ovik.png: the one size fills both places
            // marked %2.
            const QString path =
                QStringLiteral("%1/%2x%2/%3/%4.png").arg(out).arg(size).arg(QLatin1String(icon.context), QLatin1String(icon.name));
            QDir().mkpath(QFileInfo(path).absolutePath());
            // The first failure ends the run with 1; icons already written stay.
            if (!draw(icon.shapes, size).save(path))
                return 1;
        }
        if (!write(QStringLiteral("%1/scalable/%2/%3.svg").arg(out, QLatin1String(icon.context), QLatin1String(icon.name)),
                   svg(icon.shapes)))
            return 1;
    }
    return 0;
}
