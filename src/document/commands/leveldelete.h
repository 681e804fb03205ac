// SPDX-License-Identifier: MIT
#pragma once
// Delete level: the later levels move up, the last slot gets an empty level,
// the number of levels shrinks by one.
#include "adventuredocument.h"

#include <QUndoCommand>

class TLevelDelete : public QUndoCommand {
public:
    // Removes the level at place; shows levelShown afterwards, place on undo.
    TLevelDelete(TAdventureDocument *document, const TStep &step, int place);
    void redo() override;
    void undo() override;

private:
    TAdventureDocument *m_document;
    TStep m_step;
    int m_place;
    TLevel m_removed{};
    quint8 m_lastLevelIndexBefore;
};
