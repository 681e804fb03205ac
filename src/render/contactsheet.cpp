// SPDX-License-Identifier: MIT
#include "contactsheet.h"
#include "codepage.h"
#include "gridpicture.h"

#include <QPainter>

// Renders a level as an image, and lays out the levels of an adventure in rows of five with a
// numbered caption above each picture. The sheet draws each level at its natural size through the
// single-level function.
QImage levelPicture(const TLevel &level, int scale)
{
    QImage picture = emptyGridPicture();
    RedrawGrid(picture, level);
    // The fast transformation repeats pixels without blending, so lines and hatches stay sharp.
    if (scale > 1)
        picture = picture.scaled(picture.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    return picture;
}

QImage contactSheet(const TAdventure &adventure, int levelCount)
{
    constexpr int Columns = 5;
    constexpr int Gap = 12;
    constexpr int Caption = 22;
    // Even a count of 0 gives a sheet with one level.
    const int count = qBound(1, levelCount, LevelCount);
    // Rounds up: 7 levels give (7 + 4) / 5 = 2 rows.
    const int rows = (count + Columns - 1) / Columns;
    const int columns = qMin(count, Columns);
    const int cellWidth = GridPictureSize + Gap;
    const int cellHeight = GridPictureSize + Caption + Gap;
    // The extra Gap is the left and top margin; each cell already carries its own right and bottom
    // gap.
    QImage sheet(Gap + columns * cellWidth, Gap + rows * cellHeight, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    QFont font = painter.font();
    font.setPixelSize(14);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::black);
    for (int i = 0; i < count; ++i) {
        const int x = Gap + (i % Columns) * cellWidth;
        const int y = Gap + (i / Columns) * cellHeight;
        const TLevel &level = adventure.Levels[i];
        const QString title = QStringLiteral("%1. %2").arg(i + 1).arg(decodeText(shortStringBytes(level.Title)));
        // The text is clipped to the picture's width, so a long title cannot run into the next
        // column.
        painter.drawText(QRect(x, y, GridPictureSize, Caption - 4), Qt::AlignLeft | Qt::AlignVCenter, title);
        painter.drawImage(x, y + Caption, levelPicture(level));
    }
    return sheet;
}
