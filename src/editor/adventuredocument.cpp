/*
 * Holds the adventure record with its undo history and modified state. Changes already made to the
 * record are reduced to byte spans and pushed as one undo step; replayed steps are announced by
 * signal.
 */
#include "adventuredocument.h"
#include "commands/recordedit.h"

#include <cstring>

TAdventureDocument::TAdventureDocument(QObject *parent) : QObject(parent), m_record(std::make_unique<TAdventure>())
{
    std::memset(m_record.get(), 0, sizeof(TAdventure));
    m_history.setUndoLimit(HistoryLimit);
}

TAdventureDocument::~TAdventureDocument()
{
    // Steps refer to this document; let them go while it is still whole.
    m_history.clear();
}

void TAdventureDocument::setModified(bool modified)
{
    if (m_modified == modified)
        return;
    m_modified = modified;
    emit modifiedChanged(modified);
}

bool TAdventureDocument::pushChanges(const QVector<ByteRange> &ranges, const QVector<QByteArray> &before, const TStep &step)
{
    ByteSpans spans;
    // Each before[i] holds the old bytes of ranges[i], so both lists must run in step.
    for (int i = 0; i < ranges.size(); ++i)
        if (std::optional<ByteSpan> span = changedSpan(*m_record, ranges[i], before[i]))
            spans.append(std::move(*span));
    if (spans.isEmpty())
        return false;
    m_history.push(new TRecordEdit(this, step, std::move(spans)));
    setModified(true);
    return true;
}

void TAdventureDocument::stepApplied(const TStep &step, const ByteSpans &spans, bool undone)
{
    // Undoing counts as a modification too, even when it restores earlier bytes.
    setModified(true);
    emit stepReplayed(step, spans, undone);
}
