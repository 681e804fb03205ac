// SPDX-License-Identifier: MIT
#include "adventuredocument.h"
#include "commands/recordedit.h"

#include <QFile>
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

QString TAdventureDocument::fileName() const { return QFile::decodeName(m_nativeFileName); }

void TAdventureDocument::setFileName(const QString &fileName) { setNativeFileName(::nativeFileName(fileName)); }

void TAdventureDocument::setNativeFileName(const QByteArray &nativeFileName)
{
    // Bound by its full name: the working folder may change, a recovery copy
    // or the recent list may be used from elsewhere.
    m_nativeFileName = absoluteFileName(nativeFileName);
    m_diskState = DiskState();
    m_fileBytes.clear();
}

void TAdventureDocument::rememberFileBytes()
{
    m_fileBytes = QByteArray(reinterpret_cast<const char *>(m_record.get()), AdventureRecordSize);
}

bool TAdventureDocument::hasRealChanges() const
{
    return m_fileBytes.size() != AdventureRecordSize
           || std::memcmp(m_fileBytes.constData(), m_record.get(), AdventureRecordSize) != 0;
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
    for (int i = 0; i < ranges.size(); ++i)
        if (std::optional<ByteSpan> span = changedSpan(*m_record, ranges[i], before[i]))
            spans.append(std::move(*span));
    if (spans.isEmpty())
        return false;
    const ByteSpans changed = spans;
    m_history.push(new TRecordEdit(this, step, std::move(spans)));
    setModified(true);
    announce(changed);
    return true;
}

void TAdventureDocument::announce(const ByteSpans &spans)
{
    QVector<int> levels;
    bool header = false;
    for (const ByteSpan &span : spans) {
        const ByteRange range = span.range();
        header = header || range.overlaps(HeaderRange);
        const int first = levelOfOffset(qMax(range.offset, LevelsOffset));
        const int last = levelOfOffset(qMin(range.end() - 1, levelRange(LevelCount).end() - 1));
        for (int n = first; n >= 1 && n <= last; ++n)
            if (!levels.contains(n))
                levels.append(n);
    }
    emit recordChanged(levels, header);
}

void TAdventureDocument::stepApplied(const TStep &step, const ByteSpans &spans, bool undone)
{
    setModified(true);
    emit stepReplayed(step, spans, undone);
    announce(spans);
}

void TAdventureDocument::levelsRearranged(const TStep &step, int firstLevel, bool undone)
{
    setModified(true);
    emit levelsReplaced(step, firstLevel, undone);
    QVector<int> levels;
    for (int n = firstLevel; n <= LevelCount; ++n)
        levels.append(n);
    emit recordChanged(levels, true);
}

void TAdventureDocument::recordReplaced()
{
    QVector<int> levels;
    for (int n = 1; n <= LevelCount; ++n)
        levels.append(n);
    emit recordChanged(levels, true);
}
