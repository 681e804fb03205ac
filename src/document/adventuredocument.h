// SPDX-License-Identifier: MIT
#pragma once
// The open adventure: the record, the file it is bound to, whether it holds
// unsaved work, its edit history, the level on show and the number of levels
// as typed. It is the record's only writer: every change the user makes goes
// through edit() or one of the level operations, each one undo step; a new,
// opened or recovered record replaces the old one whole.
#include "adventurefile.h"
#include "levelsettingsbatch.h"
#include "levelshow.h"
#include "recordspans.h"

#include <QObject>
#include <QRect>
#include <QString>
#include <QUndoStack>
#include <functional>
#include <memory>

// The part of the record a step changed; views show the part again when the
// step is undone or redone.
enum class TRecordPart {
    Header, // titles, credits, number of levels
    HighScores,
    Settings, // a level's title and settings
    Grid,
    Elements,
    Letters,
    Level, // whole levels: copied, pasted, inserted, deleted, moved, tidied on show
};

// The values that are typed into a box, for the steps of one visit to it.
enum class TRecordField {
    None,
    AdventureTitle,
    Author,
    AuthorMail,
    LevelCount,
    LevelTitle,
    IncSpeed,
    LinesToFinish,
    TimeToFinish,
};

// Where a step was made: the level it changed (0 for the adventure as a
// whole) and the part of the record.
struct TStepPlace {
    int level = 0;
    TRecordPart part = TRecordPart::Header;
};

// Steps with equal keys (kind not 0) made one after the other become one:
// the events of a drag, the keystrokes of one visit to a text box.
struct TMergeKey {
    int kind = 0;
    int field = 0;
    int level = 0;
    quint64 session = 0;
    bool operator==(const TMergeKey &other) const
    {
        return kind == other.kind && field == other.field && level == other.level && session == other.session;
    }
};

// The text a box showed before and after a typing step, so that undo puts
// back what the user typed ("$10", "010"), not a number rebuilt from bytes.
struct TFieldText {
    TRecordField field = TRecordField::None;
    QString before;
    QString after;
};

// The cells selected on the grid before and after a step made on a
// selection (QRect(col, row, width, height), null for none), so that undo
// and redo select them again. Steps made without one keep kept false.
struct TStepSelection {
    bool kept = false;
    QRect before;
    QRect after;
};

struct TStep {
    QString name;
    TStepPlace place;
    TMergeKey key;
    TFieldText text;
    TStepSelection selection;
    // The name says the level already ("Change level 3"); else a step that
    // changes one level has the level added to its name.
    bool namesItsLevel = false;
};

class TAdventureDocument : public QObject {
    Q_OBJECT
public:
    // Enough for a long session; each step keeps only the bytes it changed.
    static constexpr int HistoryLimit = 1000;

    explicit TAdventureDocument(QObject *parent = nullptr);
    ~TAdventureDocument() override;

    const TAdventure &record() const { return *m_record; }
    const TLevel &levelOnShowRecord() const { return levelAt(*m_record, m_levelOnShow); }

    // A new adventure: New's values in the header and every level, each
    // stored back as its boxes show it (header and level show what the
    // controls showed before). Starts a new history; marked as unsaved work.
    void newAdventure(const TShownHeader &headerShown, const TShownLevel &levelShown);
    // Whether a file just read is to be opened, asked before anything
    // changes (a file longer than its record, for one).
    using AcceptRead = std::function<bool(const FileResult &read)>;
    // Reads the file into the record, bound to it, shown from level 1; on
    // failure, or when accept declines it (ok false, no error), nothing
    // changes.
    FileResult openFile(const QByteArray &nativePath, const TShownHeader &headerShown, const TShownLevel &levelShown,
                        const AcceptRead &accept = nullptr);
    // A record from elsewhere (crash recovery), bound to nativePath as the file
    // was in base.
    void replaceRecord(const TAdventure &record, const QByteArray &nativePath, const DiskState &base,
                       const TShownHeader &headerShown, const TShownLevel &levelShown);

    // The level the level controls show (1..100).
    int levelOnShow() const { return m_levelOnShow; }
    // Shows another level without storing anything (undo, redo, a move).
    void setLevelOnShow(int levelNumber);
    // Shows levelNumber as the level controls store it back, given what they
    // showed before: a tidied value is one step, "Show level N".
    void showLevel(int levelNumber, const TShownLevel &shownBefore);

    // The number of levels as typed, which may not be a number at all: what
    // Save checks and the levels panel count.
    const QString &typedLevelCount() const { return m_typedLevelCount; }
    void setTypedLevelCount(const QString &text);
    // Save stores the header as its boxes show it; no step of its own.
    void storeHeaderForSave();
    // Copies ranges of other into the record, one step; the number of levels
    // follows a header taken. False when no byte changed.
    bool take(const TAdventure &other, const QVector<ByteRange> &ranges, const TStep &step);

    // Level operations, each one step. The level on show is shown again
    // afterwards, storing back what its controls cannot show.
    bool copyLevel(int source, int destination, const TShownLevel &shownBefore);
    bool pasteLevel(const TLevel &level, const TShownLevel &shownBefore);
    void insertLevel(int place, const TLevel &level, int levelShownOnUndo, const QString &name);
    void deleteLevel(int place, int shownAfter);
    void moveLevel(int from, int to);
    // The same for several levels at once, still one step each: levels go in
    // one after the other from place on; the levels at places (ascending)
    // go; each move (from, to) is made in turn. shownAfter is on show
    // afterwards, the level on show now once undone.
    void insertLevels(int place, const QList<TLevel> &levels, int shownAfter, const QString &name);
    void deleteLevels(const QList<int> &places, int shownAfter, const QString &name);
    void moveLevels(const QList<QPair<int, int>> &moves, int shownAfter, const QString &name);
    // Gives the set settings of change to each of levels, one step named
    // name; answers why not, changing nothing, when a value is out of reach.
    QString changeLevelSettings(const QList<int> &levels, const TLevelSettingsChange &change, const QString &name);
    void resetHighScores();

    QUndoStack *undoStack() { return &m_history; }
    void clearHistory() { m_history.clear(); }

    bool isModified() const { return m_modified; }
    void setModified(bool modified);

    // The bound file, shown as text; the bytes are what the file system holds.
    QString fileName() const;
    const QByteArray &nativeFileName() const { return m_nativeFileName; }
    void setFileName(const QString &fileName);
    void setNativeFileName(const QByteArray &nativeFileName);
    // The bound file as it was when last read or written here.
    const DiskState &diskState() const { return m_diskState; }
    void rememberDiskState() { m_diskState = readDiskState(m_nativeFileName); }
    void setDiskState(const DiskState &state) { m_diskState = state; }
    // The record's bytes were just read from, or written to, the bound file.
    void rememberFileBytes();
    void forgetFileBytes() { m_fileBytes.clear(); }
    // Those bytes; empty when not known (work recovered after a crash).
    const QByteArray &fileBytes() const { return m_fileBytes; }
    // Whether the record differs from the bytes last read or written: real
    // unsaved work, unlike the Modified mark that opening and showing set.
    bool hasRealChanges() const;

    // Runs change on the record and pushes one step holding what it changed
    // inside ranges. Pushes nothing and answers false when no byte changed.
    template <class Change>
    bool edit(const QVector<ByteRange> &ranges, const TStep &step, Change &&change)
    {
        QVector<QByteArray> before;
        before.reserve(ranges.size());
        for (const ByteRange &range : ranges)
            before.append(rangeBytes(*m_record, range));
        change(*m_record);
        return pushChanges(ranges, before, step);
    }

    // Called by steps as they are undone or redone.
    void stepApplied(const TStep &step, const ByteSpans &spans, bool undone);
    // Called by the steps that insert, remove or move whole levels, each time
    // they are done, undone or redone: rearrange changes the levels from
    // firstLevel on and the header.
    template <class Rearrange>
    void rearrangeLevels(const TStep &step, int firstLevel, bool undone, Rearrange &&rearrange)
    {
        const QVector<ByteRange> ranges{HeaderRange, levelsRange(firstLevel, LevelCount)};
        const QVector<QByteArray> before{rangeBytes(*m_record, ranges[0]), rangeBytes(*m_record, ranges[1])};
        rearrange(*m_record);
        levelsRearranged(step, firstLevel, undone, changedSpans(ranges, before));
    }

signals:
    void modifiedChanged(bool modified);
    // New, Open or Recover replaced the record: every view shows it afresh.
    void recordReplacedWhole();
    // A step was undone or redone: the window shows its place again.
    void stepReplayed(const TStep &step, const ByteSpans &spans, bool undone);
    // Levels were inserted, removed or moved (also by undo and redo).
    void levelsReplaced(const TStep &step, int firstLevel, bool undone);
    // The bytes of these levels (1..100) or of the header changed, however:
    // for views of the whole adventure.
    void recordChanged(const QVector<int> &levels, bool header);
    // Another level is on show (1..100).
    void levelOnShowChanged(int levelNumber);
    // The record's bytes changed, however (a step done, undone or redone, a
    // take, levels rearranged, a new, opened or recovered record, Save):
    // views show again what lies in spans. Sent before stepReplayed and
    // levelsReplaced, which then go to the step's place.
    void changed(const ByteSpans &spans);

private:
    // Steps apply their bytes here; nobody else writes the record.
    friend class TRecordEdit;
    TAdventure &writableRecord() { return *m_record; }

    void announce(const ByteSpans &spans);
    ByteSpans changedSpans(const QVector<ByteRange> &ranges, const QVector<QByteArray> &before) const;
    bool pushSpans(ByteSpans spans, const TStep &step);
    void levelsRearranged(const TStep &step, int firstLevel, bool undone, const ByteSpans &spans);
    void startAfresh(const TShownHeader &headerShown, const TShownLevel &levelShown, bool fileBytes,
                     const QByteArray &bytesBefore);
    bool pushChanges(const QVector<ByteRange> &ranges, const QVector<QByteArray> &before, const TStep &step);

    std::unique_ptr<TAdventure> m_record;
    QUndoStack m_history;
    QByteArray m_nativeFileName;
    DiskState m_diskState;
    QByteArray m_fileBytes;
    bool m_modified = false;
    int m_levelOnShow = 1;
    QString m_typedLevelCount;
};
