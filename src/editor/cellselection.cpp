// SPDX-License-Identifier: MIT
#include "cellselection.h"

#include "adventuredocument.h"
#include "cellblock.h"
#include "cellcodes.h"
#include "gridimage.h"
#include "gridpicture.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMimeData>

namespace {

const QString CellsMimeType = QStringLiteral("application/x-ovik-cells+json");
constexpr int MoveCellsStep = 3; // merge kind: the moves of one selection

QPoint clampedCell(QPoint cell) { return {qBound(1, cell.x(), GridColumns), qBound(1, cell.y(), GridRows)}; }

// The block in the editor's looks, for programs that take pictures.
QImage blockPicture(const TCellBlock &block)
{
    QImage picture(block.width * CellPitch + 1, block.height * CellPitch + 1, QImage::Format_RGB32);
    picture.fill(Qt::white);
    for (int y = 0; y < block.height; ++y)
        for (int x = 0; x < block.width; ++x)
            DrawCell(picture, x + 1, y + 1, CellLook(block.at(x, y).Code));
    if (block.holdsP1Source())
        DrawCell(picture, block.p1Source.x() + 1, block.p1Source.y() + 1, SolidLime);
    return picture;
}

} // namespace

TCellSelection::TCellSelection(TAdventureDocument *document, TGridImage *grid, QObject *parent)
    : QObject(parent), m_document(document), m_grid(grid)
{
}

TCellSelection::~TCellSelection() = default;

void TCellSelection::setArea(const QRect &area)
{
    if (area == m_area)
        return;
    m_area = area;
    m_grid->setSelection(area);
    m_grid->setTakesCopyKey(!area.isNull());
    emit areaChanged();
}

void TCellSelection::clear()
{
    m_mode = Mode::None;
    m_moveBase.reset();
    setArea(QRect());
}

void TCellSelection::showGrid()
{
    RedrawGrid(m_grid->picture(), m_document->levelOnShowRecord());
    m_grid->update();
}

template <class Change>
bool TCellSelection::changeCells(const QString &name, quint64 mergeSerial, Change &&change)
{
    const int level = m_document->levelOnShow();
    TStep step;
    step.name = name;
    step.place = {level, TRecordPart::Grid};
    if (mergeSerial != 0)
        step.key = {MoveCellsStep, 0, level, mergeSerial};
    const bool changed =
        m_document->edit({levelRange(level)}, step, [&](TAdventure &record) { change(levelAt(record, level)); });
    if (changed) {
        showGrid();
        m_grid->announceCells(gridArea());
    }
    return changed;
}

void TCellSelection::press(QPoint cell)
{
    const QPoint at = clampedCell(cell);
    m_anchor = at;
    if (hasArea() && m_area.contains(at)) {
        // Dragging from inside moves the cells, from the level as it is now.
        m_mode = Mode::Moving;
        m_moveBase = std::make_unique<TLevel>(m_document->levelOnShowRecord());
        m_moveArea = m_area;
        m_moveOffset = {0, 0};
        ++m_serial;
        return;
    }
    m_mode = Mode::Selecting;
    m_pressedOutside = true;
    ++m_serial;
    setArea(QRect(at, at));
}

void TCellSelection::move(QPoint cell)
{
    const QPoint at = clampedCell(cell);
    if (m_mode == Mode::Selecting) {
        if (at != m_anchor)
            m_pressedOutside = false;
        setArea(QRect(QPoint(qMin(m_anchor.x(), at.x()), qMin(m_anchor.y(), at.y())),
                      QPoint(qMax(m_anchor.x(), at.x()), qMax(m_anchor.y(), at.y()))));
    } else if (m_mode == Mode::Moving) {
        // The block stays whole on the grid however far the pointer goes.
        const QPoint wanted = at - m_anchor;
        const QPoint offset(qBound(1 - m_moveArea.left(), wanted.x(), GridColumns - m_moveArea.right()),
                            qBound(1 - m_moveArea.top(), wanted.y(), GridRows - m_moveArea.bottom()));
        if (offset == m_moveOffset)
            return;
        changeCells(QStringLiteral("Move cells"), m_serial, [&](TLevel &level) {
            level = *m_moveBase;
            moveCells(level, m_moveArea, offset);
        });
        m_moveOffset = offset;
        setArea(m_moveArea.translated(offset));
    }
}

void TCellSelection::release(QPoint cell)
{
    move(cell);
    // A click, not a drag, outside the selection leaves none.
    if (m_mode == Mode::Selecting && m_pressedOutside)
        setArea(QRect());
    m_mode = Mode::None;
    m_pressedOutside = false;
    m_moveBase.reset();
}

void TCellSelection::cancel()
{
    if (m_mode == Mode::None)
        clear();
    m_mode = Mode::None;
    m_moveBase.reset();
}

void TCellSelection::moveBy(QPoint offset)
{
    if (!hasArea())
        return;
    std::optional<QRect> moved;
    changeCells(QStringLiteral("Move cells"), m_serial,
                [&](TLevel &level) { moved = moveCells(level, m_area, offset); });
    if (!moved)
        return emit message(QStringLiteral("The cells cannot move off the grid."));
    setArea(*moved);
}

void TCellSelection::copy()
{
    if (!hasArea())
        return;
    const TCellBlock block = copyCells(m_document->levelOnShowRecord(), m_area);
    const QByteArray json = cellBlockToJson(block).toJson(QJsonDocument::Compact);
    auto *data = new QMimeData;
    data->setText(QString::fromUtf8(json));
    data->setData(CellsMimeType, json);
    data->setImageData(blockPicture(block));
    QApplication::clipboard()->setMimeData(data);
    // Pasted here again, the block needs no second reading of its text.
    m_copiedJson = json;
    m_copiedBlock = std::make_unique<TCellBlock>(block);
    emit message(QStringLiteral("Copied %1 x %2 cells.").arg(block.width).arg(block.height));
}

void TCellSelection::cut()
{
    if (!hasArea())
        return;
    copy();
    changeCells(QStringLiteral("Cut cells"), 0, [&](TLevel &level) { clearCells(level, m_area); });
}

void TCellSelection::paste()
{
    const QMimeData *data = QApplication::clipboard()->mimeData();
    QByteArray json;
    if (data && data->hasFormat(CellsMimeType))
        json = data->data(CellsMimeType);
    else if (data && data->hasText())
        json = data->text().toUtf8();
    // Text that does not even begin as JSON holds no cells: no parser's details.
    if (!json.trimmed().startsWith('{'))
        return emit message(QStringLiteral("The clipboard holds no cells."));
    TCellBlock block;
    QString error;
    if (m_copiedBlock && json == m_copiedJson)
        block = *m_copiedBlock;
    else if (!cellBlockFromJsonText(json, block, &error))
        return emit message(QStringLiteral("The clipboard holds no cells that can be pasted: %1.").arg(error));
    const QPoint topLeft = hasArea() ? m_area.topLeft() : QPoint(1, 1);
    QRect written;
    changeCells(QStringLiteral("Paste cells"), 0,
                [&](TLevel &level) { written = pasteCells(level, block, topLeft); });
    // The pasted block is the selection, to be dragged into place at once.
    ++m_serial;
    setArea(written);
}

void TCellSelection::deleteCells()
{
    if (hasArea())
        changeCells(QStringLiteral("Delete cells"), 0, [&](TLevel &level) { clearCells(level, m_area); });
}

void TCellSelection::selectCells(const QRect &area)
{
    if (area != m_area)
        ++m_serial;
    setArea(area);
}

void TCellSelection::selectAll()
{
    ++m_serial;
    setArea(gridArea());
}

void TCellSelection::flip(Qt::Orientation axis)
{
    if (!hasArea())
        return;
    QRect flipped = m_area;
    changeCells(axis == Qt::Horizontal ? QStringLiteral("Flip horizontally") : QStringLiteral("Flip vertically"), 0,
                [&](TLevel &level) { flipped = flipCells(level, m_area, axis); });
    setArea(flipped);
}

void TCellSelection::rotate()
{
    if (!hasArea())
        return;
    std::optional<QRect> turned;
    changeCells(QStringLiteral("Rotate cells"), 0, [&](TLevel &level) { turned = rotateCells(level, m_area); });
    if (!turned)
        return emit message(QStringLiteral("The turned block does not fit in the grid: it would be %1 x %2 cells "
                                           "from column %3, row %4.")
                                .arg(m_area.height())
                                .arg(m_area.width())
                                .arg(m_area.x())
                                .arg(m_area.y()));
    setArea(*turned);
}

QString TCellSelection::statusText() const
{
    if (!hasArea())
        return QString();
    return QStringLiteral("selection %1 x %2, from column %3, row %4")
        .arg(m_area.width())
        .arg(m_area.height())
        .arg(m_area.x())
        .arg(m_area.y());
}
