// SPDX-License-Identifier: MIT
#include "cellblock.h"

#include "adventurejson.h"
#include "cellcodes.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>

namespace {

// Lifts a rectangle of a level's grid into a detached block, transforms it, writes it back and
// converts it to and from JSON. Moving, flipping and turning in place all run copyCells, then
// clearCells, then pasteCells, because the old and new areas may overlap. The level keeps its P1
// source position apart from the cells, so each step that overwrites cells must also decide what
// becomes of that marker. Level coordinates count from 1 and block coordinates from 0, and the
// code converts wherever the two meet.
const QString CellsFormat = QStringLiteral("ovik-cells");
constexpr int CellsVersion = 1;
// The highest variant allowed, not a count: 0 to 18 inclusive gives 19 values.
constexpr int BreakableVariants = 18;

// Goes by the stored position alone, where column 0 means no marker; callers that overwrite cells
// look for the ccP1Source code themselves.
bool markerIn(const TLevel &level, const QRect &area)
{
    return level.P1Source.Col != 0 && area.contains(level.P1Source.Col, level.P1Source.Row);
}

} // namespace

QRect gridArea() { return QRect(1, 1, GridColumns, GridRows); }

// Normalizing first lets a rectangle with negative width or height be used. A 5 x 5 area at (28,
// 28) on a 30 x 30 grid is cut to 3 x 3, and one wholly outside comes back empty.
QRect clampedArea(const QRect &area) { return area.normalized().intersected(gridArea()); }

TCellBlock copyCells(const TLevel &level, const QRect &area)
{
    TCellBlock block;
    const QRect cells = clampedArea(area);
    if (cells.isEmpty())
        return block;
    block.width = cells.width();
    block.height = cells.height();
    block.cells.reserve(block.width * block.height);
    for (int row = cells.top(); row <= cells.bottom(); ++row)
        for (int col = cells.left(); col <= cells.right(); ++col)
            block.cells.append(cellAt(level, col, row));
    // From grid to block coordinates: with the area's corner at (5, 3), a marker at (7, 4) is
    // stored as (2, 1).
    if (markerIn(level, cells))
        block.p1Source = QPoint(level.P1Source.Col - cells.left(), level.P1Source.Row - cells.top());
    return block;
}

void clearCells(TLevel &level, const QRect &area)
{
    const QRect cells = clampedArea(area);
    if (cells.isEmpty())
        return;
    bool markerCleared = markerIn(level, cells);
    for (int row = cells.top(); row <= cells.bottom(); ++row)
        for (int col = cells.left(); col <= cells.right(); ++col) {
            TCell &cell = cellAt(level, col, row);
            // A cell that carries the P1 source code takes the marker with it even if the stored
            // position points elsewhere.
            markerCleared = markerCleared || cell.Code == ccP1Source;
            // Resets the variant too, unlike clearGrid, which writes the code only.
            cell = TCell{ccClear, 0};
        }
    if (markerCleared)
        level.P1Source = {0, 0};
}

QRect pasteCells(TLevel &level, const TCellBlock &block, QPoint topLeft)
{
    const QRect written = clampedArea(QRect(topLeft, QSize(block.width, block.height)));
    if (block.isEmpty() || written.isEmpty())
        return QRect();
    // Painting over the marker's cell takes the marker, as the pencil does.
    bool markerCovered = markerIn(level, written);
    for (int row = written.top(); row <= written.bottom(); ++row)
        for (int col = written.left(); col <= written.right(); ++col) {
            TCell &cell = cellAt(level, col, row);
            markerCovered = markerCovered || cell.Code == ccP1Source;
            // Block indexes are measured from the uncut topLeft, so a block hanging over the left
            // edge loses its left columns: with topLeft.x() at -1, grid column 1 reads block
            // column 2.
            cell = block.at(col - topLeft.x(), row - topLeft.y());
        }
    // Must come before the block's own marker is placed. Once a covered marker is dropped, the
    // step below cannot paint Background over a cell that was just pasted.
    if (markerCovered)
        level.P1Source = {0, 0};
    if (block.holdsP1Source()) {
        const QPoint marker = topLeft + block.p1Source;
        // If the block's marker falls in the part cut off by the grid's edge, it is not placed,
        // and a level marker that was not covered stays where it is.
        if (written.contains(marker)) {
            if (level.P1Source.Col != 0 && isGridCell(level.P1Source.Col, level.P1Source.Row))
                cellAt(level, level.P1Source.Col, level.P1Source.Row).Code = ccBackground;
            level.P1Source = {quint8(marker.x()), quint8(marker.y())};
        }
    }
    return written;
}

std::optional<QRect> moveCells(TLevel &level, const QRect &area, QPoint offset)
{
    const QRect from = clampedArea(area);
    const QRect to = from.translated(offset);
    // Only the part of the area inside the grid has to fit: columns 28 to 30 moved right by 1
    // would reach 31, so that move is refused before anything is written.
    if (from.isEmpty() || !gridArea().contains(to))
        return std::nullopt;
    const TCellBlock block = copyCells(level, from);
    // Also drops a marker inside the area, so pasteCells finds no old one and the cell it left
    // stays Clear instead of becoming Background.
    clearCells(level, from);
    return pasteCells(level, block, to.topLeft());
}

TCellBlock flippedHorizontally(const TCellBlock &block)
{
    TCellBlock flipped = block;
    for (int y = 0; y < block.height; ++y)
        for (int x = 0; x < block.width; ++x)
            flipped.at(block.width - 1 - x, y) = block.at(x, y);
    // Mirrors the marker with the same formula as the cells: in a block 4 wide, column 1 goes to
    // column 2. Without a marker, x has to stay negative.
    if (block.holdsP1Source())
        flipped.p1Source.setX(block.width - 1 - block.p1Source.x());
    return flipped;
}

TCellBlock flippedVertically(const TCellBlock &block)
{
    TCellBlock flipped = block;
    for (int y = 0; y < block.height; ++y)
        for (int x = 0; x < block.width; ++x)
            flipped.at(x, block.height - 1 - y) = block.at(x, y);
    if (block.holdsP1Source())
        flipped.p1Source.setY(block.height - 1 - block.p1Source.y());
    return flipped;
}

TCellBlock rotatedClockwise(const TCellBlock &block)
{
    TCellBlock turned;
    // The new width has to be set before the loop, since at() uses it to compute the index.
    turned.width = block.height;
    turned.height = block.width;
    turned.cells.resize(block.cells.size());
    // (x, y) goes to (H - 1 - y, x).
    for (int y = 0; y < block.height; ++y)
        for (int x = 0; x < block.width; ++x)
            turned.at(block.height - 1 - y, x) = block.at(x, y);
    // In a block 3 wide and 2 high, a marker at (2, 0) goes to (1, 2) in the 2 x 3 result.
    if (block.holdsP1Source())
        turned.p1Source = QPoint(block.height - 1 - block.p1Source.y(), block.p1Source.x());
    return turned;
}

QRect flipCells(TLevel &level, const QRect &area, Qt::Orientation axis)
{
    const QRect cells = clampedArea(area);
    const TCellBlock block = copyCells(level, cells);
    if (block.isEmpty())
        return QRect();
    clearCells(level, cells);
    return pasteCells(level, axis == Qt::Horizontal ? flippedHorizontally(block) : flippedVertically(block),
                      cells.topLeft());
}

std::optional<QRect> rotateCells(TLevel &level, const QRect &area)
{
    const QRect cells = clampedArea(area);
    // Width and height swap while the top left corner stays, so an area 2 wide and 5 high starting
    // at column 28 would need columns 28 to 32 and is refused.
    const QRect turned(cells.topLeft(), QSize(cells.height(), cells.width()));
    if (cells.isEmpty() || !gridArea().contains(turned))
        return std::nullopt;
    const TCellBlock block = copyCells(level, cells);
    clearCells(level, cells);
    return pasteCells(level, rotatedClockwise(block), cells.topLeft());
}

QJsonDocument cellBlockToJson(const TCellBlock &block)
{
    QJsonArray rows;
    for (int y = 0; y < block.height; ++y) {
        QJsonArray row;
        for (int x = 0; x < block.width; ++x)
            row.append(QJsonObject{{"code", int(block.at(x, y).Code)}, {"variant", int(block.at(x, y).Variant)}});
        rows.append(row);
    }
    QJsonObject root{{"format", CellsFormat}, {"version", CellsVersion}, {"width", block.width},
                     {"height", block.height}, {"cells", rows}};
    // Written counting from 1, and the reader subtracts 1 again; without a marker the key is left
    // out, which the reader accepts.
    if (block.holdsP1Source())
        root["p1Source"] = QJsonArray{block.p1Source.x() + 1, block.p1Source.y() + 1};
    return QJsonDocument(root);
}

namespace {

// Gives the free function below a tr() with its own translation context, CellBlock.
struct CellBlock {
    Q_DECLARE_TR_FUNCTIONS(CellBlock)
};

} // namespace

// Checks run from the outside in, the first failure ends the reading, and the cell loops rely on
// width and height having been checked before them.
bool cellBlockFromJsonText(const QByteArray &text, TCellBlock &block, QString *error)
{
    // Always answers false so that a check can report and return in one statement; error may be
    // null.
    const auto fail = [error](const QString &what) {
        if (error)
            *error = what;
        return false;
    };
    QJsonDocument document;
    if (!parseJsonStrictly(text, document, error))
        return false;
    if (!document.isObject())
        return fail(CellBlock::tr("not a block of cells"));
    const QJsonObject root = document.object();
    for (auto it = root.constBegin(); it != root.constEnd(); ++it)
        if (!QStringList{"format", "version", "width", "height", "cells", "p1Source"}.contains(it.key()))
            //: %1 is a JSON key
            return fail(CellBlock::tr("%1: unknown key").arg(it.key()));
    if (root.value("format").toString() != CellsFormat)
        //: the JSON key before the colon stays as it is
        return fail(CellBlock::tr("format: not \"%1\"").arg(CellsFormat));
    if (root.value("version").toInt(-1) != CellsVersion || !root.value("version").isDouble())
        //: the JSON key before the colon stays as it is
        return fail(CellBlock::tr("version: only %1 is known").arg(CellsVersion));
    const auto whole = [&root](const char *key, int low, int high, int &out) {
        const QJsonValue value = root.value(QLatin1String(key));
        const double number = value.toDouble(-1);
        // JSON has a single number type, so wholeness is tested by a round trip: 3.5 becomes 3 and
        // is refused. A missing key or a text fails isDouble.
        if (!value.isDouble() || number != double(qint64(number)) || number < low || number > high)
            return false;
        out = int(number);
        return true;
    };
    TCellBlock read;
    if (!whole("width", 1, GridColumns, read.width))
        //: the JSON key before the colon stays as it is
        return fail(CellBlock::tr("width: a whole number from 1 to %1").arg(GridColumns));
    if (!whole("height", 1, GridRows, read.height))
        //: the JSON key before the colon stays as it is
        return fail(CellBlock::tr("height: a whole number from 1 to %1").arg(GridRows));
    const QJsonArray rows = root.value("cells").toArray();
    if (!root.value("cells").isArray() || rows.size() != read.height)
        //: the JSON key before the colon stays as it is
        return fail(CellBlock::tr("cells: expected %1 rows").arg(read.height));
    read.cells.reserve(read.width * read.height);
    for (int y = 0; y < read.height; ++y) {
        const QJsonArray row = rows[y].toArray();
        if (!rows[y].isArray() || row.size() != read.width)
            //: %1 is a row's index; "cells" is a JSON key
            return fail(CellBlock::tr("cells[%1]: expected %2 cells").arg(y).arg(read.width));
        for (int x = 0; x < read.width; ++x) {
            const QJsonObject cell = row[x].toObject();
            // Named only when something is wrong: 900 cells are read at every paste.
            const auto where = [x, y] { return QStringLiteral("cells[%1][%2]").arg(y).arg(x); };
            const QJsonValue codeValue = cell.value(QLatin1String("code"));
            const QJsonValue variantValue = cell.value(QLatin1String("variant"));
            // Exactly two members, with both known keys holding numbers, leaves no room for an
            // extra key.
            if (!row[x].isObject() || cell.size() != 2 || !codeValue.isDouble() || !variantValue.isDouble())
                //: %1 is where in the block ("cells[2][5]"); the JSON stays as it is
                return fail(CellBlock::tr("%1: expected {\"code\": C, \"variant\": V}").arg(where()));
            const double code = codeValue.toDouble();
            const double variant = variantValue.toDouble();
            if (code != double(qint64(code)) || code < 0 || code > 255)
                //: %1 is where in the block ("cells[2][5]"); "code" is a JSON key
                return fail(CellBlock::tr("%1: code: a whole number from 0 to 255").arg(where()));
            const int lastVariant = code == ccBreakable ? BreakableVariants : 255;
            if (variant != double(qint64(variant)) || variant < 0 || variant > lastVariant)
                //: %1 is where in the block ("cells[2][5]"), %2 the last variant; "variant" is a JSON key
                return fail(CellBlock::tr("%1: variant: a whole number from 0 to %2").arg(where()).arg(lastVariant));
            // Appending row by row gives the order that at() expects, y * width + x.
            read.cells.append(TCell{quint8(code), quint8(variant)});
        }
    }
    if (root.contains("p1Source")) {
        const QJsonArray at = root.value("p1Source").toArray();
        // A wrong length or a value that is not a whole number becomes 0, which the range check
        // refuses because positions count from 1.
        const int x = at.size() == 2 ? at[0].toInt(0) : 0;
        const int y = at.size() == 2 ? at[1].toInt(0) : 0;
        if (x < 1 || x > read.width || y < 1 || y > read.height)
            //: the JSON key before the colon stays as it is
            return fail(CellBlock::tr("p1Source: not a cell of the block"));
        read.p1Source = QPoint(x - 1, y - 1);
    }
    // Assigned only after every check has passed, so the caller's block is unchanged on failure.
    block = read;
    return true;
}
