// SPDX-License-Identifier: MIT
#include "levelmove.h"
#include "levelorder.h"

TLevelMove::TLevelMove(TAdventureDocument *document, const TStep &step, int from, int to)
    : QUndoCommand(step.name), m_document(document), m_step(step), m_from(from), m_to(to)
{
}

void TLevelMove::redo()
{
    moveLevel(m_document->writableRecord(), m_from, m_to);
    TStep shown = m_step;
    shown.place.level = m_to;
    m_document->levelsRearranged(shown, qMin(m_from, m_to), false);
}

void TLevelMove::undo()
{
    moveLevel(m_document->writableRecord(), m_to, m_from);
    TStep shown = m_step;
    shown.place.level = m_from;
    m_document->levelsRearranged(shown, qMin(m_from, m_to), true);
}
