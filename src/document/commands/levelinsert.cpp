// SPDX-License-Identifier: MIT
#include "levelinsert.h"
#include "levelorder.h"

TLevelInsert::TLevelInsert(TAdventureDocument *document, const TStep &step, const TLevel &level, int levelShownOnUndo)
    : QUndoCommand(step.name), m_document(document), m_step(step), m_level(level),
      m_lastLevelIndexBefore(document->record().LastLevelIndex), m_levelShownOnUndo(levelShownOnUndo)
{
}

void TLevelInsert::redo()
{
    TAdventure &record = m_document->writableRecord();
    m_pushedOut = insertLevel(record, m_step.place.level, m_level);
    record.LastLevelIndex = quint8(m_lastLevelIndexBefore + 1);
    m_document->levelsRearranged(m_step, m_step.place.level, false);
}

void TLevelInsert::undo()
{
    TAdventure &record = m_document->writableRecord();
    removeLevel(record, m_step.place.level, m_pushedOut);
    record.LastLevelIndex = m_lastLevelIndexBefore;
    TStep shown = m_step;
    shown.place.level = m_levelShownOnUndo;
    m_document->levelsRearranged(shown, m_step.place.level, true);
}
