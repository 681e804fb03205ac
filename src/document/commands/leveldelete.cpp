// SPDX-License-Identifier: MIT
#include "leveldelete.h"
#include "levelorder.h"

TLevelDelete::TLevelDelete(TAdventureDocument *document, const TStep &step, const QList<int> &places,
                           int levelShownOnUndo)
    : QUndoCommand(step.name), m_document(document), m_step(step), m_places(places),
      m_lastLevelIndexBefore(document->record().LastLevelIndex), m_levelShownOnUndo(levelShownOnUndo)
{
}

void TLevelDelete::redo()
{
    m_document->rearrangeLevels(m_step, m_places.first(), false, [this](TAdventure &record) {
        // From the last one up, so that the places not yet removed stay where they were.
        m_removed = QList<TLevel>(m_places.size());
        for (int i = m_places.size() - 1; i >= 0; --i)
            m_removed[i] = removeLevel(record, m_places[i], emptyLevel());
        record.LastLevelIndex = quint8(m_lastLevelIndexBefore - m_places.size());
    });
}

void TLevelDelete::undo()
{
    TStep shown = m_step;
    shown.place.level = m_levelShownOnUndo;
    m_document->rearrangeLevels(shown, m_places.first(), true, [this](TAdventure &record) {
        // The empty levels in the last slots are pushed out again; the old last
        // levels come back from the slots above.
        for (int i = 0; i < m_places.size(); ++i)
            insertLevel(record, m_places[i], m_removed[i]);
        record.LastLevelIndex = m_lastLevelIndexBefore;
    });
}
