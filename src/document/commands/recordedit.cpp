// SPDX-License-Identifier: MIT
#include "recordedit.h"

#include <QCoreApplication>
#include <algorithm>

namespace {

// Spans of one level, of the header or of the high-score table merge into one.
int regionOf(int offset)
{
    if (const int level = levelOfOffset(offset))
        return level;
    return offset < LevelsOffset ? 0 : -1;
}

// The one level whose bytes all of spans lie in, else 0.
int onlyLevelOf(const ByteSpans &spans)
{
    int level = 0;
    for (const ByteSpan &span : spans) {
        const ByteRange range = span.range();
        const int first = levelOfOffset(range.offset);
        const int last = levelOfOffset(range.offset + range.length - 1);
        if (first == 0 || first != last || (level != 0 && level != first))
            return 0;
        level = first;
    }
    return level;
}

} // namespace

TRecordEdit::TRecordEdit(TAdventureDocument *document, const TStep &step, ByteSpans spans)
    : QUndoCommand(step.name), m_document(document), m_step(step), m_spans(std::move(spans))
{
    // Which level a step changed shows in the history and the Edit menu.
    const int level = m_step.namesItsLevel ? 0 : onlyLevelOf(m_spans);
    if (level > 0)
        //: A step's name in the History panel and Edit > Undo: %1 is what was done ("Paint"), %2 the level's number.
        setText(QCoreApplication::translate("TRecordEdit", "%1 in level %2").arg(m_step.name).arg(level));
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
