// SPDX-License-Identifier: MIT
#pragma once
// Insert empty level, Duplicate level: a level goes in at a place, the later
// levels move down, the number of levels grows by one.
#include "adventuredocument.h"

#include <QUndoCommand>

class TLevelInsert : public QUndoCommand {
public:
    // step.place.level is the place; the level on show afterwards too.
    TLevelInsert(TAdventureDocument *document, const TStep &step, const TLevel &level, int levelShownOnUndo);
    void redo() override;
    void undo() override;

private:
    TAdventureDocument *m_document;
    TStep m_step;
    TLevel m_level;
    TLevel m_pushedOut{}; // slot 100, pushed out by the insert
    quint8 m_lastLevelIndexBefore;
    int m_levelShownOnUndo;
};
