// SPDX-License-Identifier: MIT
#pragma once
// Move level up, down, or dragged in the levels panel: levels to other
// places, the levels between shift by one.
#include "adventuredocument.h"

#include <QList>
#include <QPair>
#include <QUndoCommand>

class TLevelMove : public QUndoCommand {
public:
    // Each move (from, to) in turn; step.place.level is on show afterwards,
    // levelShownOnUndo once undone.
    TLevelMove(TAdventureDocument *document, const TStep &step, const QList<QPair<int, int>> &moves,
               int levelShownOnUndo);
    void redo() override;
    void undo() override;

private:
    TAdventureDocument *m_document;
    TStep m_step;
    QList<QPair<int, int>> m_moves;
    int m_levelShownOnUndo;
    int m_firstLevel = LevelCount; // the first place any move touches
};
