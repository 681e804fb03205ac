// SPDX-License-Identifier: MIT
#pragma once
// Move level up, down, or dragged in the levels panel: one level to another
// place, the levels between shift by one.
#include "adventuredocument.h"

#include <QUndoCommand>

class TLevelMove : public QUndoCommand {
public:
    TLevelMove(TAdventureDocument *document, const TStep &step, int from, int to);
    void redo() override;
    void undo() override;

private:
    TAdventureDocument *m_document;
    TStep m_step;
    int m_from;
    int m_to;
};
