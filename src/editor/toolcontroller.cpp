// SPDX-License-Identifier: MIT
#include "toolcontroller.h"

#include "editorsession.h"

#include "adventuredocument.h"
#include "cellselection.h"
#include "toolregistry.h"

#include "gridimage.h"
#include "gridpicture.h"
#include "radiogroup.h"
#include "tools/gridtool.h"

#include <QAction>
#include <QDateTime>
#include <QLabel>
#include <QTabWidget>
#include <QWidget>

namespace {

constexpr int StrokeStep = 2; // merge kind: every event of one press

bool isKind(const TGridTool *tool, TToolKind kind) { return tool && tool->kind() == kind; }

// Reseeding from the time of day in milliseconds, universal time.
quint32 timeOfDaySeed() { return quint32(QDateTime::currentDateTimeUtc().time().msecsSinceStartOfDay()); }

QPoint cellAtPosition(const QPoint &position) { return {cellIndexAt(position.x()), cellIndexAt(position.y())}; }

// The picture position of a cell's middle: where the keyboard's tool events happen.
QPoint cellCentre(QPoint cell) { return {(cell.x() - 1) * CellPitch + CellPitch / 2, (cell.y() - 1) * CellPitch + CellPitch / 2}; }

} // namespace

TGridTool *TToolController::currentTool() const
{
    TGridTool *tool = m_tools.current();
    return isKind(tool, TToolKind::Selection) ? nullptr : tool;
}

bool TToolController::followsPointer(Qt::MouseButtons buttons) const
{
    if (m_selection->floating())
        return true;
    // A line begun from the keyboard does not follow the mouse.
    if (!(buttons & Qt::LeftButton) || m_placingPress)
        return false;
    const TGridTool *tool = currentTool();
    return m_mouseStroke || (tool && tool->dragging()) || m_selection->dragging();
}

bool TToolController::selecting() const { return isKind(m_tools.current(), TToolKind::Selection); }

bool TToolController::gridShown() const { return m_session.isOpen() && m_session.partOnShow() == TEditorPart::Grid; }

void TToolController::mouseDown(Qt::MouseButtons buttons, const QPoint &position)
{
    ++m_strokeSerial; // every press starts a new step
    const QPoint cell = cellAtPosition(position);
    // A click puts the cell cursor where it lands, whatever the tool.
    if (position.x() >= 0 && position.y() >= 0 && isGridCell(cell.x(), cell.y())) {
        m_grid->setCursorCell(cell);
        m_lastCursor = cell;
    }
    if (m_selection->floating()) {
        // A floating block takes the whole press: the left button places it.
        m_placingPress = true;
        if (buttons & Qt::LeftButton) {
            m_selection->moveFloating(cell);
            m_selection->placeFloating();
        }
    } else if (m_placingPress) {
        // Another button pressed while the placing one is held.
    } else if ((buttons & Qt::LeftButton) && selecting())
        m_selection->press(cellAtPosition(position));
    else if (buttons & Qt::LeftButton) {
        useTool(ToolEvent::Press, position, m_pointerModifiers);
        m_mouseStroke = isKind(currentTool(), TToolKind::Stroke);
    } else if (buttons & Qt::RightButton)
        pickItemAt(position);
    showPointer(position);
    enableEscape();
}

void TToolController::mouseMove(Qt::MouseButtons buttons, const QPoint &position)
{
    if (m_selection->floating())
        m_selection->moveFloating(cellAtPosition(position));
    else if (m_placingPress)
        ; // the rest of the press that placed a block draws nothing
    else if ((buttons & Qt::LeftButton) && selecting())
        m_selection->move(cellAtPosition(position));
    else if (buttons & Qt::LeftButton)
        useTool(ToolEvent::Move, position, m_pointerModifiers);
    showPointer(position);
}

void TToolController::mouseUp(Qt::MouseButton button, const QPoint &position, Qt::KeyboardModifiers modifiers)
{
    if (button == Qt::LeftButton)
        m_mouseStroke = false;
    if (m_placingPress || m_selection->floating())
        m_placingPress = false;
    else if (button == Qt::LeftButton && selecting())
        m_selection->release(cellAtPosition(position));
    else if (button == Qt::LeftButton)
        useTool(ToolEvent::Release, position, modifiers);
    showPointer(position);
    enableEscape();
}

void TToolController::enableEscape()
{
    TGridTool *tool = currentTool();
    m_cancelDrag->setEnabled((tool && tool->dragging()) || m_selection->dragging() || m_selection->hasArea()
                             || m_selection->floating());
}

void TToolController::escape()
{
    TGridTool *tool = currentTool();
    // The selection's cancel drops a floating block first.
    if (tool && tool->dragging() && !m_selection->floating())
        cancelDrag();
    else
        m_selection->cancel();
    enableEscape();
}

void TToolController::gridKey(int key, Qt::KeyboardModifiers modifiers)
{
    if (key == Qt::Key_C && modifiers == Qt::ControlModifier) {
        m_selection->copy();
        return;
    }
    const QPoint offsets[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    const int keys[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down};
    for (int i = 0; i < 4; ++i)
        if (key == keys[i])
            m_selection->moveBy(offsets[i]);
}

void TToolController::useTool(ToolEvent event, const QPoint &position, Qt::KeyboardModifiers modifiers)
{
    TGridTool *tool = currentTool();
    if (!tool)
        return;
    // The pencil and the brush mark the work at every event, as they always have.
    if (tool->kind() == TToolKind::Stroke && event != ToolEvent::Release)
        m_document->setModified(true);
    const int level = m_document->levelOnShow();
    const TToolInput input{cellAtPosition(position), m_items->itemIndex(), timeOfDaySeed(), modifiers};
    TStep step;
    step.name = tool->stepName();
    step.place = {level, TRecordPart::Grid};
    step.key = {StrokeStep, 0, level, m_strokeSerial};
    // The grid page paints the cells the step changed.
    m_document->edit({levelRange(level)}, step, [&](TAdventure &record) {
        TLevel &target = levelAt(record, level);
        switch (event) {
        case ToolEvent::Press:
            tool->press(target, input);
            break;
        case ToolEvent::Move:
            tool->move(target, input);
            break;
        case ToolEvent::Release:
            tool->release(target, input);
            break;
        }
    });
    enableEscape();
}

void TToolController::pickItemAt(const QPoint &position)
{
    const QPoint cell = cellAtPosition(position);
    if (!isGridCell(cell.x(), cell.y()))
        return;
    // A code that no item writes leaves the choice as it is.
    const int item = drawItemForCode(cellAt(m_document->levelOnShowRecord(), cell.x(), cell.y()).Code);
    if (item >= 0)
        m_items->setItemIndex(item);
}

void TToolController::showPointer(const QPoint &position)
{
    m_pointer = position;
    const QPoint cell = cellAtPosition(position);
    const bool onGrid = position.x() >= 0 && position.y() >= 0 && isGridCell(cell.x(), cell.y());
    TGridTool *tool = currentTool();
    const bool dragging = tool && tool->dragging();
    CellDraws preview;
    GridCells outlined;
    if (dragging) {
        outlined = tool->preview();
        const TCellLook look = CellLook(drawItemCode(m_items->itemIndex()));
        for (const QPoint &shapeCell : outlined)
            preview.append({shapeCell.x(), shapeCell.y(), look});
    } else if (tool && onGrid && !m_selection->floating()) {
        outlined = tool->footprint(cell, m_items->itemIndex());
    }
    m_grid->setOverlay(outlined, preview);
    QStringList parts;
    if (onGrid)
        //: A part of the status line under the pointer; %1 is the level on show.
        parts << tr("Level %1").arg(m_document->levelOnShow())
              //: The cell under the pointer.
              << tr("column %1, row %2").arg(cell.x()).arg(cell.y())
              << cellDescription(m_document->levelOnShowRecord(), cell);
    if (dragging)
        parts << tool->previewText();
    if (const QString selection = m_selection->statusText(); !selection.isEmpty())
        parts << selection;
    m_status->setText(parts.join(QStringLiteral(" \u00B7 ")));
}

void TToolController::hidePointer()
{
    m_pointer = {-1, -1};
    TGridTool *tool = currentTool();
    if (tool && tool->dragging())
        return;
    m_grid->setOverlay({}, {});
    showSelectionStatus();
}

void TToolController::showSelectionStatus()
{
    // The cells are no news while their tab is not shown.
    if (!gridShown()) {
        m_status->clear();
        return;
    }
    if (m_pointer.x() >= 0)
        showPointer(m_pointer);
    else
        m_status->setText(m_selection->statusText());
}

void TToolController::cancelDrag()
{
    for (int index = 0; index < m_tools.count(); ++index)
        m_tools.tool(index)->cancel();
    m_grid->setOverlay({}, {});
    if (m_pointer.x() >= 0)
        showPointer(m_pointer);
}

TToolController::TToolController(TEditorSession &session, QWidget *window, TAdventureDocument *document,
                                 TGridImage *grid, TRadioGroup *items, QLabel *status, QTabWidget *tabs,
                                 TToolRegistry &tools)
    : QObject(window), m_window(window), m_document(document), m_grid(grid), m_items(items), m_status(status),
      m_tabs(tabs), m_session(session), m_tools(tools)
{
    m_selection = new TCellSelection(document, grid, this);
    connect(m_selection, &TCellSelection::message, this, &TToolController::message);
    connect(m_selection, &TCellSelection::areaChanged, this, [this] {
        enableEscape();
        showSelectionStatus();
        emit selectionChanged(m_selection->hasArea());
    });
    m_selection->setPasteCell([this] {
        // At the cell cursor while the keys are on the grid, else under the
        // pointer; with the pointer elsewhere (a menu), at the cell cursor.
        const QPoint pointed = cellAtPosition(m_pointer);
        if (!m_grid->hasFocus() && m_pointer.x() >= 0 && m_pointer.y() >= 0 && isGridCell(pointed.x(), pointed.y()))
            return pointed;
        return m_grid->cursorCell();
    });
    connect(m_grid, &TGridImage::keyPressed, this, &TToolController::gridKey);
    connect(m_grid, &TGridImage::cursorMoved, this, &TToolController::cursorMoved);
    connect(m_grid, &TGridImage::useKey, this, &TToolController::useKey);
    connect(m_grid, &TGridImage::pickKey, this, [this] { pickItemAt(cellCentre(m_grid->cursorCell())); });
    m_grid->setCellNames([this](QPoint cell) {
        const TLevel &level = m_document->levelOnShowRecord();
        //: Accessible name of a grid cell; %3 says what the cell holds.
        return tr("column %1, row %2: %3").arg(cell.x()).arg(cell.y()).arg(cellDescription(level, cell));
    });
    connect(m_grid, &TGridImage::pointerLeft, this, &TToolController::hidePointer);
    buildKeys();
}

TToolController::~TToolController() = default;

void TToolController::buildKeys()
{
    m_cancelDrag = new QAction(m_window);
    m_cancelDrag->setObjectName(QStringLiteral("CancelDrag"));
    m_cancelDrag->setShortcut(QKeySequence(Qt::Key_Escape));
    m_cancelDrag->setShortcutContext(Qt::WindowShortcut);
    m_cancelDrag->setEnabled(false);
    m_window->addAction(m_cancelDrag);
    connect(m_cancelDrag, &QAction::triggered, this, &TToolController::escape);
    // Choosing another tool ends a drag the old one had begun, and drops a
    // floating block: the new tool is wanted now.
    connect(&m_tools, &TToolRegistry::toolLeft, this, [this] {
        cancelDrag();
        m_selection->dropFloating();
    });
    // 1 to 9 and 0 choose the first ten drawing items.
    for (int item = 0; item < 10; ++item) {
        auto *action = new QAction(m_window);
        action->setObjectName(QStringLiteral("DrawItem%1Key").arg(item + 1));
        action->setShortcut(QKeySequence(Qt::Key(Qt::Key_0 + (item + 1) % 10)));
        action->setShortcutContext(Qt::WindowShortcut);
        m_window->addAction(action);
        connect(action, &QAction::triggered, this, [this, item] { m_items->setItemIndex(item); });
        m_toolKeys.append(action);
    }
    connect(m_tabs, &QTabWidget::currentChanged, this, &TToolController::enableKeys);
    connect(m_tabs, &QTabWidget::currentChanged, this, [this] {
        // A block left floating on a tab not shown would be forgotten there.
        m_selection->dropFloating();
        m_pointer = {-1, -1};
        showSelectionStatus();
    });
}

void TToolController::enableKeys()
{
    // A text box that has the focus takes letters itself.
    const bool onGridTab = gridShown();
    m_tools.setKeysEnabled(onGridTab);
    for (QAction *action : m_toolKeys)
        action->setEnabled(onGridTab);
}

void TToolController::cursorMoved(QPoint cell, Qt::KeyboardModifiers modifiers)
{
    const QPoint at = cellCentre(cell);
    TGridTool *tool = currentTool();
    if (m_selection->floating()) {
        // The cursor rides on the block's top left: the block moves as far
        // as the key moved the cursor, and stops whole at the edge.
        m_selection->moveFloating(cell);
        m_lastCursor = m_grid->cursorCell();
        showPointer(cellCentre(m_lastCursor));
        return;
    }
    if (selecting() && (modifiers & Qt::ShiftModifier)) {
        // Shift+arrows stretch a selection from where the cursor was.
        if (!m_keySelecting) {
            m_keySelecting = true;
            m_keyAnchor = m_lastCursor;
        }
        m_selection->selectCells(QRect(QPoint(qMin(m_keyAnchor.x(), cell.x()), qMin(m_keyAnchor.y(), cell.y())),
                                       QPoint(qMax(m_keyAnchor.x(), cell.x()), qMax(m_keyAnchor.y(), cell.y()))));
    } else {
        m_keySelecting = false;
        // A held Space paints as a drag does; a line or rectangle begun by
        // Space follows the cursor.
        if (tool && (m_spaceHeld || tool->dragging()))
            useTool(ToolEvent::Move, at, modifiers);
    }
    m_lastCursor = cell;
    showPointer(at);
}

void TToolController::useKey(bool down, bool enter, Qt::KeyboardModifiers modifiers)
{
    const QPoint at = cellCentre(m_grid->cursorCell());
    m_lastCursor = m_grid->cursorCell();
    if (m_selection->floating()) {
        if (down)
            m_selection->placeFloating();
        showPointer(at);
        return;
    }
    TGridTool *tool = currentTool();
    if (!tool)
        return;
    if (tool->kind() == TToolKind::Shape) {
        // Two presses: the first begins the shape, the second ends it.
        if (!down)
            return;
        if (!tool->dragging()) {
            ++m_strokeSerial;
            useTool(ToolEvent::Press, at, modifiers);
        } else {
            useTool(ToolEvent::Release, at, modifiers);
        }
    } else if (down && !m_spaceHeld) {
        ++m_strokeSerial;
        useTool(ToolEvent::Press, at, modifiers);
        m_spaceHeld = !enter && tool->kind() == TToolKind::Stroke;
        if (!m_spaceHeld)
            useTool(ToolEvent::Release, at, modifiers);
    } else if (!down && m_spaceHeld) {
        m_spaceHeld = false;
        useTool(ToolEvent::Release, at, modifiers);
    }
    showPointer(at);
    enableEscape();
}
