// SPDX-License-Identifier: MIT
#include "levelinsert.h"
#include "levelorder.h"

// The last level index is read here, before the first redo changes it, so that undo can put it
// back exactly.
TLevelInsert::TLevelInsert(TAdventureDocument *document, const TStep &step, const QList<int> &places,
                           const QList<TLevel> &levels, int levelShownOnUndo)
    : QUndoCommand(step.name), m_document(document), m_step(step), m_places(places), m_levels(levels),
      m_lastLevelIndexBefore(document->record().LastLevelIndex), m_levelShownOnUndo(levelShownOnUndo)
{
}

void TLevelInsert::redo()
{
    m_document->rearrangeLevels(m_step, m_places.first(), false, [this](TAdventure &record) {
        // Redo can run again after an undo; the list must hold one level per place, as undo
        // indexes it like m_places.
        m_pushedOut.clear();
        // Lowest place first: for places 3 and 4, filling 4 first would leave that level at 5 once
        // 3 is filled.
        for (int i = 0; i < m_places.size(); ++i)
            m_pushedOut.append(insertLevel(record, m_places[i], m_levels[i]));
        record.LastLevelIndex = quint8(m_lastLevelIndexBefore + m_places.size());
    });
}

void TLevelInsert::undo()
{
    TStep shown = m_step;
    shown.place.level = m_levelShownOnUndo;
    m_document->rearrangeLevels(shown, m_places.first(), true, [this](TAdventure &record) {
        // Last in, first out: each removal gets back the level its insert
        // pushed out of slot 100.
        for (int i = m_places.size() - 1; i >= 0; --i)
            removeLevel(record, m_places[i], m_pushedOut[i]);
        record.LastLevelIndex = m_lastLevelIndexBefore;
    });
}
