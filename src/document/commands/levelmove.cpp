// SPDX-License-Identifier: MIT
#include "levelmove.h"
#include "levelorder.h"

TLevelMove::TLevelMove(TAdventureDocument *document, const TStep &step, const QList<QPair<int, int>> &moves,
                       int levelShownOnUndo)
    : QUndoCommand(step.name), m_document(document), m_step(step), m_moves(moves), m_levelShownOnUndo(levelShownOnUndo)
{
    // Either end may be the lower one: moves (5, 2) and (3, 7) give 2, and no level before that
    // shifts.
    for (const auto &move : moves)
        m_firstLevel = qMin(m_firstLevel, qMin(move.first, move.second));
}

void TLevelMove::redo()
{
    m_document->rearrangeLevels(m_step, m_firstLevel, false, [this](TAdventure &record) {
        for (const auto &move : qAsConst(m_moves))
            moveLevel(record, move.first, move.second);
    });
}

void TLevelMove::undo()
{
    // A copy, so that m_step keeps the level redo shows.
    TStep shown = m_step;
    shown.place.level = m_levelShownOnUndo;
    m_document->rearrangeLevels(shown, m_firstLevel, true, [this](TAdventure &record) {
        // Newest move first, ends swapped: (2, 5) then (5, 1) is undone as (1, 5) then (5, 2).
        for (auto move = m_moves.crbegin(); move != m_moves.crend(); ++move)
            moveLevel(record, move->second, move->first);
    });
}
