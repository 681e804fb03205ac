// SPDX-License-Identifier: MIT
#pragma once
// Insert empty level, Duplicate level, Paste of several levels: levels go in
// at their places, the later levels move down, the number of levels grows by
// as many.
#include "adventuredocument.h"

#include <QList>
#include <QUndoCommand>

class TLevelInsert : public QUndoCommand {
public:
    // Each level goes to its place in places (ascending, the places they
    // hold afterwards); step.place.level is on show afterwards,
    // levelShownOnUndo once undone.
    TLevelInsert(TAdventureDocument *document, const TStep &step, const QList<int> &places, const QList<TLevel> &levels,
                 int levelShownOnUndo);
    void redo() override;
    void undo() override;

private:
    TAdventureDocument *m_document;
    TStep m_step;
    QList<int> m_places;
    QList<TLevel> m_levels;
    QList<TLevel> m_pushedOut; // slot 100 before each insert
    quint8 m_lastLevelIndexBefore;
    int m_levelShownOnUndo;
};
