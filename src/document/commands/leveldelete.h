// SPDX-License-Identifier: MIT
#pragma once
// Delete level: the later levels move up, the last slots get empty levels,
// the number of levels shrinks by as many as went.
#include "adventuredocument.h"

#include <QList>
#include <QUndoCommand>

class TLevelDelete : public QUndoCommand {
public:
    // Removes the levels at places (ascending); shows step.place.level
    // afterwards, levelShownOnUndo once undone.
    TLevelDelete(TAdventureDocument *document, const TStep &step, const QList<int> &places, int levelShownOnUndo);
    void redo() override;
    void undo() override;

private:
    TAdventureDocument *m_document;
    TStep m_step;
    QList<int> m_places;
    QList<TLevel> m_removed; // in the order of m_places
    quint8 m_lastLevelIndexBefore;
    int m_levelShownOnUndo;
};
