// SPDX-License-Identifier: MIT
#include "leveldelete.h"
#include "levelorder.h"

TLevelDelete::TLevelDelete(TAdventureDocument *document, const TStep &step, int place)
    : QUndoCommand(step.name), m_document(document), m_step(step), m_place(place),
      m_lastLevelIndexBefore(document->record().LastLevelIndex)
{
}

void TLevelDelete::redo()
{
    TAdventure &record = m_document->writableRecord();
    m_removed = removeLevel(record, m_place, emptyLevel());
    record.LastLevelIndex = quint8(m_lastLevelIndexBefore - 1);
    m_document->levelsRearranged(m_step, m_place, false);
}

void TLevelDelete::undo()
{
    TAdventure &record = m_document->writableRecord();
    // The empty level in slot 100 is pushed out again; the old last level
    // comes back from slot 99.
    insertLevel(record, m_place, m_removed);
    record.LastLevelIndex = m_lastLevelIndexBefore;
    TStep shown = m_step;
    shown.place.level = m_place;
    m_document->levelsRearranged(shown, m_place, true);
}
