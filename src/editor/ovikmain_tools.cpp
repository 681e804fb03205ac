// SPDX-License-Identifier: MIT
// Drawing on the grid: the five tools, the picker, Esc, the tool keys, and
// the outline and status line that show what the pointer is over.
#include "ovikmain.h"

#include "gridimage.h"
#include "gridpicture.h"
#include "radiogroup.h"
#include "tools/gridtool.h"

#include <QAction>
#include <QButtonGroup>
#include <QDateTime>
#include <QLabel>
#include <QTabWidget>
#include <QToolButton>

namespace {

// Position of "Tab3" in the tab table of buildPageControl(), counted from 0. Moving that tab means
// changing this number, or the tool keys would work on the wrong page.
constexpr int LogicalSchemeTab = 2;
constexpr int StrokeStep = 2; // merge kind: every event of one press
constexpr int BrushToolId = 1;

// Reseeding from the time of day in milliseconds, universal time.
quint32 timeOfDaySeed() { return quint32(QDateTime::currentDateTimeUtc().time().msecsSinceStartOfDay()); }

// The result is not limited to the grid. pickItemAt() and showPointer() test it with isGridCell(),
// while useTool() hands it to the tool as it is.
QPoint cellAtPosition(const QPoint &position) { return {cellIndexAt(position.x()), cellIndexAt(position.y())}; }

} // namespace

// A button's id is also its tool's index in m_tools, so the two must stay in the same order. With
// no button checked the id is -1 and the result is null.
TGridTool *TOvikMain::currentTool() const
{
    const int id = m_toolButtons->checkedId();
    return id >= 0 ? m_tools[size_t(id)].get() : nullptr;
}

// The left button is tested first, so with both held the tool draws and nothing is picked.
// showPointer() comes last, to describe the cell as it is after the edit.
void TOvikMain::GridImageMouseDown(Qt::MouseButtons buttons, const QPoint &position)
{
    ++m_strokeSerial; // every press starts a new step
    if (buttons & Qt::LeftButton)
        useTool(ToolEvent::Press, position, m_pointerModifiers);
    else if (buttons & Qt::RightButton)
        pickItemAt(position);
    showPointer(position);
}

void TOvikMain::GridImageMouseMove(Qt::MouseButtons buttons, const QPoint &position)
{
    if (buttons & Qt::LeftButton)
        useTool(ToolEvent::Move, position, m_pointerModifiers);
    showPointer(position);
}

// Gets the button that went up, not those still held, so releasing the right button during a left
// drag does not end the stroke.
void TOvikMain::GridImageMouseUp(Qt::MouseButton button, const QPoint &position, Qt::KeyboardModifiers modifiers)
{
    if (button == Qt::LeftButton)
        useTool(ToolEvent::Release, position, modifiers);
    showPointer(position);
}

// Each mouse event is one edit of the document; the tool changes the level and returns the cells
// to redraw.
void TOvikMain::useTool(ToolEvent event, const QPoint &position, Qt::KeyboardModifiers modifiers)
{
    TGridTool *tool = currentTool();
    if (!tool)
        return;
    // The pencil and the brush mark the work at every event, as they always have.
    if (m_toolButtons->checkedId() <= BrushToolId && event != ToolEvent::Release)
        setModified(true);
    const int level = levelOnShow();
    const TToolInput input{cellAtPosition(position), RGDrawCube->itemIndex(), timeOfDaySeed(), modifiers};
    TStep step;
    step.name = tool->stepName();
    step.place = {level, TRecordPart::Grid};
    // The serial ties one press together: a press, three moves and a release under serial 7 are
    // five edits with the same key, and the next press uses 8.
    step.key = {StrokeStep, 0, level, m_strokeSerial};
    CellDraws draws;
    m_document->edit({levelRange(level)}, step, [&](TAdventure &record) {
        TLevel &target = levelAt(record, level);
        switch (event) {
        case ToolEvent::Press:
            draws = tool->press(target, input);
            break;
        case ToolEvent::Move:
            draws = tool->move(target, input);
            break;
        case ToolEvent::Release:
            draws = tool->release(target, input);
            break;
        }
    });
    DrawCells(GridImage->picture(), draws);
    QRect changed;
    // Columns and rows count from 1, so column 3 starts at 2 * CellPitch. The extra pixel makes
    // neighbouring areas overlap by one. Without draws the rectangle stays empty and nothing is
    // repainted.
    for (const CellDraw &draw : draws)
        changed |= QRect((draw.col - 1) * CellPitch, (draw.row - 1) * CellPitch, CellPitch + 1, CellPitch + 1);
    if (!changed.isEmpty())
        GridImage->update(changed);
    // Any event may begin or end a drag, so Esc is switched after each one.
    m_cancelDrag->setEnabled(tool->dragging());
}

void TOvikMain::pickItemAt(const QPoint &position)
{
    const QPoint cell = cellAtPosition(position);
    if (!isGridCell(cell.x(), cell.y()))
        return;
    // A code that no item writes leaves the choice as it is.
    const int item = drawItemForCode(cellAt(currentLevelRecord(), cell.x(), cell.y()).Code);
    if (item >= 0)
        RGDrawCube->setItemIndex(item);
}

void TOvikMain::showPointer(const QPoint &position)
{
    m_pointer = position;
    const QPoint cell = cellAtPosition(position);
    // The pixel test keeps the (-1, -1) that hidePointer() stores from ever counting as a cell.
    const bool onGrid = position.x() >= 0 && position.y() >= 0 && isGridCell(cell.x(), cell.y());
    TGridTool *tool = currentTool();
    const bool dragging = tool && tool->dragging();
    CellDraws preview;
    GridCells outlined;
    // A drag keeps its preview even while the pointer is off the grid. dragging also implies that
    // tool is not null, which the previewText() call below relies on.
    if (dragging) {
        outlined = tool->preview();
        const TCellLook look = CellLook(drawItemCode(RGDrawCube->itemIndex()));
        for (const QPoint &shapeCell : outlined)
            preview.append({shapeCell.x(), shapeCell.y(), look});
    } else if (tool && onGrid) {
        outlined = tool->footprint(cell, RGDrawCube->itemIndex());
    }
    GridImage->setOverlay(outlined, preview);
    QStringList parts;
    if (onGrid)
        parts << QStringLiteral("Level %1").arg(levelOnShow())
              << QStringLiteral("column %1, row %2").arg(cell.x()).arg(cell.y())
              << cellDescription(currentLevelRecord(), cell);
    if (dragging)
        parts << tool->previewText();
    PointerStatus->setText(parts.join(QStringLiteral(" \u00B7 ")));
}

// Leaving the grid in the middle of a drag keeps the outline and the status text.
void TOvikMain::hidePointer()
{
    m_pointer = {-1, -1};
    TGridTool *tool = currentTool();
    if (tool && tool->dragging())
        return;
    GridImage->setOverlay({}, {});
    PointerStatus->clear();
}

void TOvikMain::cancelDrag()
{
    // Every tool is cancelled, not just currentTool(): when this runs because another tool was
    // chosen, the checked button may no longer be the one that was dragging.
    for (const auto &tool : m_tools)
        tool->cancel();
    m_cancelDrag->setEnabled(false);
    GridImage->setOverlay({}, {});
    if (m_pointer.x() >= 0)
        showPointer(m_pointer);
}

void TOvikMain::buildToolKeys()
{
    m_cancelDrag = new QAction(this);
    m_cancelDrag->setObjectName(QStringLiteral("CancelDrag"));
    m_cancelDrag->setShortcut(QKeySequence(Qt::Key_Escape));
    m_cancelDrag->setShortcutContext(Qt::WindowShortcut);
    m_cancelDrag->setEnabled(false);
    addAction(m_cancelDrag);
    connect(m_cancelDrag, &QAction::triggered, this, &TOvikMain::cancelDrag);
    // Choosing another tool ends a drag the old one had begun.
    connect(m_toolButtons, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        // A switch toggles two buttons, one off and one on; reacting to the first alone cancels
        // once.
        if (!checked)
            cancelDrag();
    });

    const struct {
        Qt::Key key;
        QToolButton *button;
    } keys[] = {{Qt::Key_P, BtnPencil}, {Qt::Key_B, BtnBrush}, {Qt::Key_L, BtnLine},
                {Qt::Key_R, BtnRect},   {Qt::Key_F, BtnFill}};
    for (const auto &entry : keys) {
        auto *action = new QAction(this);
        action->setObjectName(entry.button->objectName() + QStringLiteral("Key"));
        action->setShortcut(QKeySequence(entry.key));
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
        // Captured by value, because the keys table is gone by the time a key is pressed.
        QToolButton *button = entry.button;
        connect(action, &QAction::triggered, button, [button] { button->setChecked(true); });
        m_toolKeys.append(action);
    }
    connect(PageControl, &QTabWidget::currentChanged, this, &TOvikMain::enableToolKeys);
    enableToolKeys();
}

// Showing or hiding PageControl does not emit currentChanged, so code that does either has to call
// this itself, as completeWindow() does after hiding it.
void TOvikMain::enableToolKeys()
{
    // A text box that has the focus takes letters itself.
    const bool onGridTab = PageControl && !PageControl->isHidden() && PageControl->currentIndex() == LogicalSchemeTab;
    for (QAction *action : m_toolKeys)
        action->setEnabled(onGridTab);
}
