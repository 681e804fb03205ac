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
// Merge fields of the moves: a drag's events, or Alt+arrows one after the other.
constexpr int DragMoves = 0;
constexpr int KeyMoves = 1;
constexpr int NoMerge = -1;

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

// The top left nearest to wanted that keeps a block of size whole on the grid.
QPoint insideGrid(QPoint wanted, QSize size)
{
    return {qBound(1, wanted.x(), GridColumns - size.width() + 1), qBound(1, wanted.y(), GridRows - size.height() + 1)};
}

// The block's cells as the picture would show them with its top left at topLeft.
CellDraws blockDraws(const TCellBlock &block, QPoint topLeft)
{
    CellDraws draws;
    draws.reserve(block.width * block.height);
    for (int y = 0; y < block.height; ++y)
        for (int x = 0; x < block.width; ++x)
            draws.append({topLeft.x() + x, topLeft.y() + y, CellLook(block.at(x, y).Code)});
    if (block.holdsP1Source())
        draws.append({topLeft.x() + block.p1Source.x(), topLeft.y() + block.p1Source.y(), SolidLime});
    return draws;
}

} // namespace

TCellSelection::TCellSelection(TAdventureDocument *document, TGridImage *grid, QObject *parent)
    : QObject(parent), m_document(document), m_grid(grid)
{
    // Connected after the window's own handler, which shows the step's level
    // (letting a selection of another level go) before this selects again.
    connect(document, &TAdventureDocument::stepReplayed, this,
            [this](const TStep &step, const ByteSpans &, bool undone) { replaySelection(step, undone); });
    connect(document, &TAdventureDocument::recordReplacedWhole, this, &TCellSelection::clear);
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
    dropFloating();
    m_mode = Mode::None;
    m_moveBase.reset();
    setArea(QRect());
}

void TCellSelection::replaySelection(const TStep &step, bool undone)
{
    dropFloating();
    m_mode = Mode::None;
    m_moveBase.reset();
    // A step on a level beyond the number of levels is undone unseen.
    const TStepSelection &selection = step.selection;
    if (!selection.kept || step.place.level != m_document->levelOnShow())
        return;
    ++m_serial; // what follows is a new step, merging with none before
    setArea(undone ? selection.before : selection.after);
}

template <class Change>
std::optional<QRect> TCellSelection::changeCells(const QString &name, int mergeField, const QRect &before,
                                                 Change &&change)
{
    const int level = m_document->levelOnShow();
    TStep step;
    step.name = name;
    step.place = {level, TRecordPart::Grid};
    if (mergeField != NoMerge)
        step.key = {MoveCellsStep, mergeField, level, m_serial};
    step.selection = {true, before, QRect()};
    std::optional<QRect> after;
    // The grid page paints the cells the step changed.
    m_document->edit({levelRange(level)}, step, [&](TAdventure &record) {
        after = change(levelAt(record, level));
        // The step is pushed after the change: it keeps the selection left.
        if (after)
            step.selection.after = *after;
    });
    return after;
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
        changeCells(tr("Move cells"), DragMoves, m_moveArea, [&](TLevel &level) {
            level = *m_moveBase;
            return moveCells(level, m_moveArea, offset);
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
        clear(); // a floating block with it
    m_mode = Mode::None;
    m_moveBase.reset();
}

void TCellSelection::moveBy(QPoint offset)
{
    if (!hasArea())
        return;
    const std::optional<QRect> moved = changeCells(tr("Move cells"), KeyMoves, m_area,
                                                   [&](TLevel &level) { return moveCells(level, m_area, offset); });
    if (!moved)
        return emit message(tr("The cells cannot move off the grid."));
    setArea(*moved);
}

QSize TCellSelection::copyToClipboard()
{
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
    return {block.width, block.height};
}

void TCellSelection::copy()
{
    if (!hasArea())
        return;
    const QSize size = copyToClipboard();
    //: Status bar; %1 x %2 are the block's width and height in cells.
    emit message(tr("Copied %1 x %2 cells.").arg(size.width()).arg(size.height()));
}

void TCellSelection::cut()
{
    if (!hasArea())
        return;
    const QSize size = copyToClipboard();
    changeCells(tr("Cut cells"), NoMerge, m_area, [&](TLevel &level) {
        clearCells(level, m_area);
        return m_area;
    });
    //: Status bar; %1 x %2 are the block's width and height in cells.
    emit message(tr("Cut %1 x %2 cells.").arg(size.width()).arg(size.height()));
}

bool TCellSelection::readClipboard(TCellBlock &block)
{
    const QMimeData *data = QApplication::clipboard()->mimeData();
    QByteArray json;
    if (data && data->hasFormat(CellsMimeType))
        json = data->data(CellsMimeType);
    else if (data && data->hasText())
        json = data->text().toUtf8();
    // Text that does not even begin as JSON holds no cells: no parser's details.
    if (!json.trimmed().startsWith('{')) {
        emit message(tr("The clipboard holds no cells."));
        return false;
    }
    QString error;
    if (m_copiedBlock && json == m_copiedJson)
        block = *m_copiedBlock;
    else if (!cellBlockFromJsonText(json, block, &error)) {
        //: %1 says what is wrong with the clipboard's text.
        emit message(tr("The clipboard holds no cells that can be pasted: %1.").arg(error));
        return false;
    }
    return true;
}

void TCellSelection::paste()
{
    TCellBlock block;
    if (!readClipboard(block))
        return;
    if (block.isEmpty())
        return;
    // A second paste takes the place of a block still floating.
    const QPoint floatedAt = m_floatingAt;
    const bool wasFloating = floating();
    dropFloating();
    if (!hasArea()) {
        m_floating = std::make_unique<TCellBlock>(std::move(block));
        moveFloating(wasFloating ? floatedAt : m_pasteCell ? m_pasteCell() : QPoint(1, 1));
        return;
    }
    // The block lands at the selection's top left, moved in as far as it
    // must to land whole: the author sees it all and can drag it on.
    const QPoint wanted = m_area.topLeft();
    const QPoint topLeft = insideGrid(wanted, {block.width, block.height});
    pasteBlock(block, topLeft);
    if (topLeft != wanted)
        //: %1 x %2 are the block's width and height in cells, %3 and %4 the column and row of its top left.
        emit message(tr("The block is %1 x %2 cells: moved inside the grid, it lands at column %3, row %4.")
                         .arg(block.width)
                         .arg(block.height)
                         .arg(topLeft.x())
                         .arg(topLeft.y()));
}

void TCellSelection::pasteBlock(const TCellBlock &block, QPoint topLeft)
{
    const std::optional<QRect> written = changeCells(tr("Paste cells"), NoMerge, m_area,
                                                     [&](TLevel &level) { return pasteCells(level, block, topLeft); });
    // The pasted block is the selection, to be dragged into place at once.
    ++m_serial;
    setArea(written.value_or(QRect()));
}

QRect TCellSelection::floatingArea() const
{
    return m_floating ? QRect(m_floatingAt, QSize(m_floating->width, m_floating->height)) : QRect();
}

void TCellSelection::moveFloating(QPoint cell)
{
    if (!m_floating)
        return;
    const QPoint at = insideGrid(cell, {m_floating->width, m_floating->height});
    // The cell cursor rides on the block's top left, for the arrows to move it.
    m_grid->setCursorCell(at);
    if (at == m_floatingAt && !m_grid->floatingArea().isNull())
        return;
    m_floatingAt = at;
    m_grid->setFloating(blockDraws(*m_floating, at), floatingArea());
    emit areaChanged();
}

void TCellSelection::placeFloating()
{
    if (!m_floating)
        return;
    const TCellBlock block = std::move(*m_floating);
    const QPoint at = m_floatingAt;
    dropFloating();
    pasteBlock(block, at);
}

void TCellSelection::dropFloating()
{
    if (!m_floating)
        return;
    m_floating.reset();
    m_grid->setFloating({}, QRect());
    emit areaChanged();
}

void TCellSelection::deleteCells()
{
    if (hasArea())
        changeCells(tr("Delete cells"), NoMerge, m_area, [&](TLevel &level) {
            clearCells(level, m_area);
            return m_area;
        });
}

void TCellSelection::selectCells(const QRect &area)
{
    dropFloating();
    if (area != m_area)
        ++m_serial;
    setArea(area);
}

void TCellSelection::selectAll()
{
    dropFloating();
    ++m_serial;
    setArea(gridArea());
}

void TCellSelection::flip(Qt::Orientation axis)
{
    if (!hasArea())
        return;
    //: Undo step: the selected cells mirrored left to right.
    QString name = tr("Flip horizontally");
    if (axis != Qt::Horizontal)
        //: Undo step: the selected cells mirrored top to bottom.
        name = tr("Flip vertically");
    const std::optional<QRect> flipped =
        changeCells(name, NoMerge, m_area, [&](TLevel &level) { return flipCells(level, m_area, axis); });
    setArea(flipped.value_or(m_area));
}

void TCellSelection::rotate()
{
    if (!hasArea())
        return;
    const std::optional<QRect> turned = changeCells(tr("Rotate cells"), NoMerge, m_area,
                                                    [&](TLevel &level) { return rotateCells(level, m_area); });
    if (!turned)
        //: %1 x %2 are the turned block's width and height in cells, %3 and %4 the column and row of its top left.
        return emit message(tr("The turned block does not fit in the grid: it would be %1 x %2 cells "
                               "from column %3, row %4.")
                                .arg(m_area.height())
                                .arg(m_area.width())
                                .arg(m_area.x())
                                .arg(m_area.y()));
    setArea(*turned);
}

QString TCellSelection::statusText() const
{
    if (floating())
        //: Status line while a pasted block floats: %1 x %2 its width and height in cells, %3 and %4 the column and
        //: row of its top left.
        return tr("pasting %1 x %2 cells at column %3, row %4: a click or Enter places them, Esc drops them")
            .arg(m_floating->width)
            .arg(m_floating->height)
            .arg(m_floatingAt.x())
            .arg(m_floatingAt.y());
    if (!hasArea())
        return QString();
    //: Status line: %1 x %2 are the selection's width and height in cells, %3 and %4 the column and row of its top left.
    return tr("selection %1 x %2, from column %3, row %4")
        .arg(m_area.width())
        .arg(m_area.height())
        .arg(m_area.x())
        .arg(m_area.y());
}
