// SPDX-License-Identifier: MIT
#include "recordedit.h"
#include <algorithm>

namespace {

// Spans of one level, of the header or of the high-score table merge into one.
int regionOf(int offset)
{
    if (const int level = levelOfOffset(offset))
        return level;
    return offset < LevelsOffset ? 0 : -1;
}

} // namespace

TRecordEdit::TRecordEdit(TAdventureDocument *document, const TStep &step, ByteSpans spans)
    : QUndoCommand(step.name), m_document(document), m_step(step), m_spans(std::move(spans))
{
}

void TRecordEdit::undo()
{
    applySpans(m_document->writableRecord(), m_spans, true);
    m_document->stepApplied(m_step, m_spans, true);
}

void TRecordEdit::redo()
{
    // The first redo comes from push(): the record already holds the change.
    if (!m_pushed) {
        m_pushed = true;
        return;
    }
    applySpans(m_document->writableRecord(), m_spans, false);
    m_document->stepApplied(m_step, m_spans, false);
}

int TRecordEdit::id() const { return m_step.key.kind == 0 ? -1 : 1; }

bool TRecordEdit::mergeWith(const QUndoCommand *other)
{
    const auto *newer = static_cast<const TRecordEdit *>(other);
    if (!(newer->m_step.key == m_step.key))
        return false;
    const TAdventure &record = m_document->record();
    for (const ByteSpan &span : newer->m_spans) {
        auto same = std::find_if(m_spans.begin(), m_spans.end(),
                                 [&](const ByteSpan &mine) { return regionOf(mine.offset) == regionOf(span.offset); });
        if (same == m_spans.end())
            m_spans.append(span);
        else
            *same = mergedSpan(record, *same, span);
    }
    m_step.text.after = newer->m_step.text.after;
    m_step.selection.after = newer->m_step.selection.after;
    // Typing that ends where it began leaves no step behind; the characters
    // it left after a shortened text's end are put back too.
    const bool retyped = m_step.text.field != TRecordField::None && m_step.text.before == m_step.text.after;
    if (retyped)
        applySpans(m_document->writableRecord(), m_spans, true);
    const bool unchanged = std::all_of(m_spans.cbegin(), m_spans.cend(),
                                       [](const ByteSpan &span) { return span.before == span.after; });
    if (retyped || (unchanged && m_step.text.field == TRecordField::None))
        setObsolete(true);
    return true;
}
