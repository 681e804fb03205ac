// SPDX-License-Identifier: MIT
#include "adventuredocument.h"
#include "adventureops.h"
#include "commands/leveldelete.h"
#include "commands/levelinsert.h"
#include "commands/levelmove.h"
#include "commands/recordedit.h"
#include "wholenumber.h"

#include <QFile>
#include <algorithm>
#include <cstring>

// The record lives on the heap behind a unique_ptr, so openFile can load a file into a second
// record and swap it in with one move.
TAdventureDocument::TAdventureDocument(QObject *parent) : QObject(parent), m_record(std::make_unique<TAdventure>())
{
    // Zeroes padding between fields as well, because hasRealChanges compares raw bytes with memcmp
    // and needs each of them defined.
    std::memset(m_record.get(), 0, sizeof(TAdventure));
    m_history.setUndoLimit(HistoryLimit);
}

TAdventureDocument::~TAdventureDocument()
{
    // Steps refer to this document; let them go while it is still whole.
    m_history.clear();
}

QString TAdventureDocument::fileName() const { return QFile::decodeName(m_nativeFileName); }

// The leading :: picks the free function; without it the name would find the member that returns
// the bound file.
void TAdventureDocument::setFileName(const QString &fileName) { setNativeFileName(::nativeFileName(fileName)); }

void TAdventureDocument::setNativeFileName(const QByteArray &nativeFileName)
{
    // Bound by its full name: the working folder may change, a recovery copy
    // or the recent list may be used from elsewhere.
    m_nativeFileName = absoluteFileName(nativeFileName);
    // Binding a name forgets the state and bytes of the file bound before. Callers therefore set
    // these after setNativeFileName: openFile calls rememberDiskState, replaceRecord assigns
    // m_diskState, and startAfresh takes the bytes.
    m_diskState = DiskState();
    m_fileBytes.clear();
}

void TAdventureDocument::rememberFileBytes()
{
    m_fileBytes = QByteArray(reinterpret_cast<const char *>(m_record.get()), AdventureRecordSize);
}

// Compares the record with the snapshot from rememberFileBytes, independently of m_modified, which
// is set even by steps that leave the bytes as they were.
bool TAdventureDocument::hasRealChanges() const
{
    // The size test comes first so that an empty snapshot, as replaceRecord leaves it, counts as
    // changed and memcmp never reads past its end.
    return m_fileBytes.size() != AdventureRecordSize
           || std::memcmp(m_fileBytes.constData(), m_record.get(), AdventureRecordSize) != 0;
}

void TAdventureDocument::setModified(bool modified)
{
    if (m_modified == modified)
        return;
    // Assigned before the signal, since a listener such as the recovery keeper asks isModified()
    // while handling it.
    m_modified = modified;
    emit modifiedChanged(modified);
}

// The two lists run in parallel: before[i] holds the bytes ranges[i] had before the edit, while
// the record must already hold the new ones. Ranges for which changedSpan gives nothing are
// dropped.
ByteSpans TAdventureDocument::changedSpans(const QVector<ByteRange> &ranges, const QVector<QByteArray> &before) const
{
    ByteSpans spans;
    for (int i = 0; i < ranges.size(); ++i)
        if (std::optional<ByteSpan> span = changedSpan(*m_record, ranges[i], before[i]))
            spans.append(std::move(*span));
    return spans;
}

bool TAdventureDocument::pushChanges(const QVector<ByteRange> &ranges, const QVector<QByteArray> &before, const TStep &step)
{
    return pushSpans(changedSpans(ranges, before), step);
}

// Records an edit already made in the record. With no spans it answers false, adds no step and
// emits nothing. Otherwise changed goes out before recordChanged, the same order the replay
// methods keep.
bool TAdventureDocument::pushSpans(ByteSpans spans, const TStep &step)
{
    if (spans.isEmpty())
        return false;
    // Copied because spans is moved into the step on the next line, and both signals still need
    // it.
    const ByteSpans changedBytes = spans;
    m_history.push(new TRecordEdit(this, step, std::move(spans)));
    setModified(true);
    emit changed(changedBytes);
    announce(changedBytes);
    return true;
}

// Turns byte spans into the level numbers and header flag that recordChanged carries. A span
// reaching from level 2 into level 3 reports both, and a level touched by several spans is listed
// once.
void TAdventureDocument::announce(const ByteSpans &spans)
{
    QVector<int> levels;
    bool header = false;
    for (const ByteSpan &span : spans) {
        const ByteRange range = span.range();
        header = header || range.overlaps(HeaderRange);
        // Clamped to the start of the levels, so a span that begins in the header and runs on into
        // them is counted from the first level.
        const int first = levelOfOffset(qMax(range.offset, LevelsOffset));
        // end() is one past the last byte, hence the - 1: a span that stops exactly at the end of
        // level 3 must not report level 4.
        const int last = levelOfOffset(qMin(range.end() - 1, levelRange(LevelCount).end() - 1));
        for (int n = first; n >= 1 && n <= last; ++n)
            if (!levels.contains(n))
                levels.append(n);
    }
    emit recordChanged(levels, header);
}

// Follows a replayed step. The order matters: the level on show and the typed count are settled
// before changed is emitted, so views that redraw on it read the new values.
void TAdventureDocument::stepApplied(const TStep &step, const ByteSpans &spans, bool undone)
{
    // Set for an undo too: going back to the first step still leaves the document modified, and
    // only hasRealChanges tells whether the bytes differ.
    setModified(true);
    // The step's level is shown again when it is one of the levels counted.
    const std::optional<qint32> count = parseWholeNumber(m_typedLevelCount);
    // The count was parsed from the text as it stood before this step refreshes it below. Steps
    // with level 0, such as resetting the high scores, leave the level on show alone, as does a
    // text that is no number.
    if (step.place.level > 0 && count && step.place.level <= *count)
        setLevelOnShow(step.place.level);
    // The number of levels shows the record's again, or the text typed.
    if (std::any_of(spans.cbegin(), spans.cend(), [](const ByteSpan &span) { return span.range().overlaps(HeaderRange); }))
        m_typedLevelCount = wholeNumberText(m_record->LastLevelIndex + 1);
    // Comes after the header test so that the text typed wins over the record's number when a step
    // carries both.
    if (step.text.field == TRecordField::LevelCount)
        m_typedLevelCount = undone ? step.text.before : step.text.after;
    // The views show the record first; the window then puts back the text typed.
    emit changed(spans);
    emit stepReplayed(step, spans, undone);
    announce(spans);
}

// Inserting, deleting or moving shifts the levels behind it, so each level from firstLevel up to
// LevelCount is reported as changed, not just the one the step names.
void TAdventureDocument::levelsRearranged(const TStep &step, int firstLevel, bool undone, const ByteSpans &spans)
{
    setModified(true);
    // The record keeps the index of the last level, so an index of 4 is shown as 5.
    m_typedLevelCount = wholeNumberText(m_record->LastLevelIndex + 1);
    setLevelOnShow(step.place.level);
    emit changed(spans);
    emit levelsReplaced(step, firstLevel, undone);
    QVector<int> levels;
    for (int n = firstLevel; n <= LevelCount; ++n)
        levels.append(n);
    emit recordChanged(levels, true);
}

// The common end of newAdventure, openFile and replaceRecord, called once the new record and its
// name are in place. With fileBytes false the snapshot stays empty, so recovered work counts as
// really changed. bytesBefore is the former record, which changed reports as the old content.
void TAdventureDocument::startAfresh(const TShownHeader &headerShown, const TShownLevel &levelShown,
                                     bool fileBytes, const QByteArray &bytesBefore)
{
    // What the boxes and level controls store back as they show the new
    // record is part of it, not a step.
    storeBackHeader(*m_record, headerShown);
    TLevel &first = levelAt(*m_record, 1);
    first = storedBackLevel(first, levelShown);
    setLevelOnShow(1);
    m_typedLevelCount = wholeNumberText(m_record->LastLevelIndex + 1);
    // The old steps hold bytes of the former record; undoing one would write them into the new
    // one.
    m_history.clear();
    setModified(true);
    // What was read, or New's values as shown: the bytes with no change yet.
    if (fileBytes)
        rememberFileBytes();
    // Sent ahead of changed, so listeners learn that the whole record was replaced before they
    // receive the span covering all of it.
    emit recordReplacedWhole();
    emit changed({ByteSpan{0, bytesBefore, rangeBytes(*m_record, {0, AdventureRecordSize})}});
    QVector<int> levels;
    for (int n = 1; n <= LevelCount; ++n)
        levels.append(n);
    emit recordChanged(levels, true);
}

namespace {
QByteArray wholeRecord(const TAdventure &record) { return rangeBytes(record, {0, AdventureRecordSize}); }
} // namespace

void TAdventureDocument::newAdventure(const TShownHeader &headerShown, const TShownLevel &levelShown)
{
    // Taken before the reset, which overwrites the record in place.
    const QByteArray before = wholeRecord(*m_record);
    setNativeFileName(QByteArray());
    resetHeaderToNew(*m_record);
    // Every level gets New's values and is shown once, each after the one
    // before, storing back what its controls show.
    TShownLevel shown = levelShown;
    // Level 1 stores back the controls as passed in, level 2 what level 1 then shows, and so on,
    // so the order of the loop affects the result.
    for (int n = 1; n <= LevelCount; ++n) {
        TLevel &level = levelAt(*m_record, n);
        resetLevelToNew(level);
        level = storedBackLevel(level, shown);
        shown = shownLevel(level);
    }
    // By now shown describes the last level, and startAfresh stores that back into level 1 as it
    // comes on show again.
    startAfresh(headerShown, shown, true, before);
}

// Reads into a separate record, so a failed load or a refusal by accept leaves the document, its
// name and its history untouched. A refusal is a failure with an empty text.
FileResult TAdventureDocument::openFile(const QByteArray &nativePath, const TShownHeader &headerShown,
                                        const TShownLevel &levelShown, const AcceptRead &accept)
{
    auto loaded = std::make_unique<TAdventure>();
    const FileResult result = LoadAdventureFile(nativePath, *loaded);
    if (!result.ok)
        return result;
    if (accept && !accept(result))
        return FileResult::failure(QString());
    const QByteArray before = wholeRecord(*m_record);
    m_record = std::move(loaded);
    setNativeFileName(nativePath);
    // Has to follow setNativeFileName, which clears the disk state.
    rememberDiskState();
    startAfresh(headerShown, levelShown, true, before);
    return result;
}

void TAdventureDocument::replaceRecord(const TAdventure &record, const QByteArray &nativePath, const DiskState &base,
                                       const TShownHeader &headerShown, const TShownLevel &levelShown)
{
    // Copies first: the name and state may be this document's own.
    const QByteArray name = nativePath;
    const DiskState found = base;
    const QByteArray before = wholeRecord(*m_record);
    std::memcpy(m_record.get(), &record, sizeof record);
    setNativeFileName(name);
    // The file as the work found it, not as it is now: a change made to it
    // since is asked about before a Save overwrites it.
    m_diskState = found;
    startAfresh(headerShown, levelShown, false, before);
}

void TAdventureDocument::setLevelOnShow(int levelNumber)
{
    // Out of range numbers are clamped: 0 shows level 1, and LevelCount + 1 shows LevelCount.
    const int shown = qBound(1, levelNumber, LevelCount);
    if (shown == m_levelOnShow)
        return;
    m_levelOnShow = shown;
    emit levelOnShowChanged(shown);
}

// Showing a level can alter it, because the controls store back what they held; that difference is
// recorded as a step of its own.
void TAdventureDocument::showLevel(int levelNumber, const TShownLevel &shownBefore)
{
    setLevelOnShow(levelNumber);
    setModified(true);
    // Read back rather than taken from levelNumber, which setLevelOnShow may have clamped.
    const int n = m_levelOnShow;
    TStep step;
    //: an undo step: %1 is the level's number
    step.name = tr("Show level %1").arg(n);
    step.namesItsLevel = true;
    step.place = {n, TRecordPart::Level};
    edit({levelRange(n)}, step, [&](TAdventure &record) { levelAt(record, n) = storedBackLevel(levelAt(record, n), shownBefore); });
}

// Only the text changes here. It reaches the record in storeHeaderForSave, yet the header is
// reported as changed at once.
void TAdventureDocument::setTypedLevelCount(const QString &text)
{
    if (m_typedLevelCount == text)
        return;
    m_typedLevelCount = text;
    emit recordChanged({}, true);
}

// Writes the typed level count and the header into the record just before a save. No undo step is
// made and the modified flag is left alone; views hear of it through changed only.
void TAdventureDocument::storeHeaderForSave()
{
    const QVector<QByteArray> before{rangeBytes(*m_record, HeaderRange)};
    storeHeaderAsShown(*m_record, m_typedLevelCount);
    const ByteSpans spans = changedSpans({HeaderRange}, before);
    if (!spans.isEmpty())
        emit changed(spans);
}

// Copies the ranges from other and records them as one step; false means the bytes were already
// the same. The ranges must not overlap, or the old bytes saved for a later one would include
// bytes already taken.
bool TAdventureDocument::take(const TAdventure &other, const QVector<ByteRange> &ranges, const TStep &step)
{
    QVector<QByteArray> before;
    before.reserve(ranges.size());
    for (const ByteRange &range : ranges) {
        before.append(rangeBytes(*m_record, range));
        std::memcpy(recordData(*m_record) + range.offset, recordData(other) + range.offset, size_t(range.length));
    }
    ByteSpans spans = changedSpans(ranges, before);
    // A header taken brings its number of levels, shown before the views follow.
    if (std::any_of(spans.cbegin(), spans.cend(), [](const ByteSpan &span) { return span.range().overlaps(HeaderRange); }))
        m_typedLevelCount = wholeNumberText(m_record->LastLevelIndex + 1);
    return pushSpans(std::move(spans), step);
}

bool TAdventureDocument::copyLevel(int source, int destination, const TShownLevel &shownBefore)
{
    const int shown = m_levelOnShow;
    QVector<ByteRange> ranges{levelRange(destination)};
    // Added only when it is another level, so that no range is listed twice in the step.
    if (destination != shown)
        ranges.append(levelRange(shown));
    TStep step;
    //: an undo step
    step.name = tr("Copy level");
    step.place = {destination, TRecordPart::Level};
    setModified(true);
    return edit(ranges, step, [&](TAdventure &record) {
        ::copyLevel(record, source, destination);
        // Runs after the copy: when the destination is the level on show, the controls store back
        // into the copied content and not into what it replaced.
        levelAt(record, shown) = storedBackLevel(levelAt(record, shown), shownBefore);
    });
}

bool TAdventureDocument::pasteLevel(const TLevel &level, const TShownLevel &shownBefore)
{
    const int shown = m_levelOnShow;
    TStep step;
    //: an undo step
    step.name = tr("Paste level");
    step.place = {shown, TRecordPart::Level};
    setModified(true);
    return edit({levelRange(shown)}, step,
                [&](TAdventure &record) { levelAt(record, shown) = storedBackLevel(level, shownBefore); });
}

// Changes no level and emits nothing itself; it builds the step and hands it to the history. The
// same holds for the delete and move methods below.
void TAdventureDocument::insertLevel(int place, const TLevel &level, int levelShownOnUndo, const QString &name)
{
    TStep step;
    step.name = name;
    step.place = {place, TRecordPart::Level};
    m_history.push(new TLevelInsert(this, step, {place}, {level}, levelShownOnUndo));
}

void TAdventureDocument::deleteLevel(int place, int shownAfter)
{
    TStep step;
    //: an undo step
    step.name = tr("Delete level");
    // The step names the level to show afterwards, not the one deleted, which is passed
    // separately.
    step.place = {shownAfter, TRecordPart::Level};
    m_history.push(new TLevelDelete(this, step, {place}, place));
}

void TAdventureDocument::moveLevel(int from, int to)
{
    TStep step;
    //: an undo step
    step.name = tr("Move level");
    step.place = {to, TRecordPart::Level};
    m_history.push(new TLevelMove(this, step, {{from, to}}, from));
}

void TAdventureDocument::insertLevels(int place, const QList<TLevel> &levels, int shownAfter, const QString &name)
{
    if (levels.isEmpty())
        return;
    TStep step;
    step.name = name;
    step.place = {shownAfter, TRecordPart::Level};
    QList<int> places;
    // The new levels take consecutive places: two levels inserted at 3 become 3 and 4.
    for (int i = 0; i < levels.size(); ++i)
        places.append(place + i);
    m_history.push(new TLevelInsert(this, step, places, levels, m_levelOnShow));
}

void TAdventureDocument::deleteLevels(const QList<int> &places, int shownAfter, const QString &name)
{
    if (places.isEmpty())
        return;
    TStep step;
    step.name = name;
    step.place = {shownAfter, TRecordPart::Level};
    // The level on show is read now, before the step can change it.
    m_history.push(new TLevelDelete(this, step, places, m_levelOnShow));
}

void TAdventureDocument::moveLevels(const QList<QPair<int, int>> &moves, int shownAfter, const QString &name)
{
    if (moves.isEmpty())
        return;
    TStep step;
    step.name = name;
    step.place = {shownAfter, TRecordPart::Level};
    m_history.push(new TLevelMove(this, step, moves, m_levelOnShow));
}

// The change is checked against all the levels first, so a problem text means none was touched. An
// empty answer means the change was accepted, not that bytes differ, since the result of edit is
// not passed on.
QString TAdventureDocument::changeLevelSettings(const QList<int> &levels, const TLevelSettingsChange &change,
                                                const QString &name)
{
    const QString problem = levelSettingsProblem(change, levels);
    if (!problem.isEmpty())
        return problem;
    QVector<ByteRange> ranges;
    ranges.reserve(levels.size());
    for (int level : levels)
        ranges.append(levelRange(level));
    TStep step;
    step.name = name;
    // "Change level 3" or "Change 4 levels": the name says which already.
    step.namesItsLevel = true;
    // Undo and redo come back to the level on show, which the levels panel
    // shows among the others.
    step.place = {m_levelOnShow, TRecordPart::Settings};
    edit(ranges, step, [&](TAdventure &record) { applyLevelSettings(record, levels, change); });
    return {};
}

void TAdventureDocument::resetHighScores()
{
    setModified(true);
    // Names just the score table and one score field per level, for all LevelCount levels and not
    // only those in use, so the step need not cover whole levels.
    QVector<ByteRange> ranges{HighScoreTableRange};
    for (int n = 1; n <= LevelCount; ++n)
        ranges.append(levelFieldRange(n, int(offsetof(TLevel, LevelHighScore)), int(sizeof(qint32))));
    TStep step;
    //: an undo step
    step.name = tr("Reset high scores");
    // Level 0 stands for no level, so stepApplied keeps the current level on show when this is
    // undone or redone.
    step.place = {0, TRecordPart::HighScores};
    edit(ranges, step, [](TAdventure &record) { ::resetHighScores(record); });
}
