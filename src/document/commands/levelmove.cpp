// SPDX-License-Identifier: MIT
#include "levelmove.h"
#include "levelorder.h"

TLevelMove::TLevelMove(TAdventureDocument *document, const TStep &step, const QList<QPair<int, int>> &moves,
                       int levelShownOnUndo)
    : QUndoCommand(step.name), m_document(document), m_step(step), m_moves(moves), m_levelShownOnUndo(levelShownOnUndo)
{
    for (const auto &move : moves)
        m_firstLevel = qMin(m_firstLevel, qMin(move.first, move.second));
}

void TLevelMove::redo()
{
    for (const auto &move : qAsConst(m_moves))
        moveLevel(m_document->writableRecord(), move.first, move.second);
    m_document->levelsRearranged(m_step, m_firstLevel, false);
}

void TLevelMove::undo()
{
    for (auto move = m_moves.crbegin(); move != m_moves.crend(); ++move)
        moveLevel(m_document->writableRecord(), move->second, move->first);
    TStep shown = m_step;
    shown.place.level = m_levelShownOnUndo;
    m_document->levelsRearranged(shown, m_firstLevel, true);
}
