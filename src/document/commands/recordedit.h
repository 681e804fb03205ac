// SPDX-License-Identifier: MIT
#pragma once
// One undo step over the record: the spans of bytes it changed, before and
// after. Used for every edit the user makes on a level or the header.
#include "adventuredocument.h"

#include <QUndoCommand>

class TRecordEdit : public QUndoCommand {
public:
    // The change is already made when the step is pushed.
    TRecordEdit(TAdventureDocument *document, const TStep &step, ByteSpans spans);

    void undo() override;
    void redo() override;
    int id() const override;
    bool mergeWith(const QUndoCommand *other) override;

    const ByteSpans &spans() const { return m_spans; }
    const TStep &step() const { return m_step; }

private:
    TAdventureDocument *m_document;
    TStep m_step;
    ByteSpans m_spans;
    bool m_pushed = false;
};
