// SPDX-License-Identifier: MIT
#include "recordspans.h"

#include <cstring>

// Finds, joins and replays the byte differences of edits on the raw record. changedSpan trims
// equal bytes from both ends of a range, mergedSpan folds two successive edits into one, and
// applySpans copies either side back. Offsets count from the start of the record and are not
// checked, and before must hold at least range.length bytes.
std::optional<ByteSpan> changedSpan(const TAdventure &adventure, const ByteRange &range, const QByteArray &before)
{
    const char *now = recordData(adventure) + range.offset;
    const char *old = before.constData();
    int first = 0;
    while (first < range.length && now[first] == old[first])
        ++first;
    if (first == range.length)
        return std::nullopt;
    int last = range.length - 1;
    while (last > first && now[last] == old[last])
        --last;
    const int length = last - first + 1;
    // Old "abcdef" against new "abXdYf" at offset 100 gives first 2 and last 4: offset 102, "cde"
    // to "XdY", the equal d included.
    return ByteSpan{range.offset + first, QByteArray(old + first, length), QByteArray(now + first, length)};
}

ByteSpan mergedSpan(const TAdventure &adventure, const ByteSpan &older, const ByteSpan &newer)
{
    const int start = qMin(older.offset, newer.offset);
    const int end = qMax(older.range().end(), newer.range().end());
    ByteSpan merged;
    merged.offset = start;
    // Bytes neither edit touched are the same before and after: the record's.
    merged.after = QByteArray(recordData(adventure) + start, end - start);
    merged.before = merged.after;
    std::memcpy(merged.before.data() + (newer.offset - start), newer.before.constData(), size_t(newer.before.size()));
    // Copied last so that where the spans overlap, the bytes from before the first edit win.
    std::memcpy(merged.before.data() + (older.offset - start), older.before.constData(), size_t(older.before.size()));
    return merged;
}

void applySpans(TAdventure &adventure, const ByteSpans &spans, bool before)
{
    char *bytes = recordData(adventure);
    for (const ByteSpan &span : spans) {
        const QByteArray &source = before ? span.before : span.after;
        std::memcpy(bytes + span.offset, source.constData(), size_t(source.size()));
    }
}
