// SPDX-License-Identifier: MIT
#include "gridtool.h"

GridCells TGridTool::footprint(QPoint cell, int) const
{
    return isGridCell(cell.x(), cell.y()) ? GridCells{cell} : GridCells{};
}

// The P1 source is painted at the press and starts no drag.
CellDraws TShapeTool::press(TLevel &level, const TToolInput &input)
{
    // A level has one P1 source: it is placed, never drawn as a shape.
    if (input.item == DrawItemP1Source)
        return pencilStroke(level, input.cell.x(), input.cell.y(), input.item, input.seed);
    m_dragging = true;
    // Both ends start on the pressed cell, so a preview before any move is the shape from that
    // cell to itself.
    m_from = m_to = clampToGrid(input.cell);
    m_modifiers = input.modifiers;
    return {};
}

CellDraws TShapeTool::move(TLevel &, const TToolInput &input)
{
    if (m_dragging) {
        m_to = clampToGrid(input.cell);
        // Kept for preview(); release takes the modifiers of its own event.
        m_modifiers = input.modifiers;
    }
    return {};
}

CellDraws TShapeTool::release(TLevel &level, const TToolInput &input)
{
    // Without a drag, as after cancel(), there is nothing to paint.
    if (!m_dragging)
        return {};
    m_dragging = false;
    m_to = clampToGrid(input.cell);
    return paintCells(level, shape(m_from, m_to, input.modifiers), input.item, input.seed);
}

GridCells TShapeTool::preview() const { return m_dragging ? shape(m_from, m_to, m_modifiers) : GridCells{}; }
