// SPDX-License-Identifier: MIT
#pragma once
// The open adventure: the record, the file it is bound to, whether it holds
// unsaved work, and its edit history. Every change the user makes goes
// through edit(), which keeps what changed as one undo step.
#include "adventurefile.h"
#include "recordspans.h"

#include <QObject>
#include <QString>
#include <QUndoStack>
#include <memory>

// Where a step was made: the level it changed (0 for the adventure as a
// whole) and the tab its control lives on.
struct TStepPlace {
    int level = 0;
    int tab = 0;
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
    QString field;
    QString before;
    QString after;
};

struct TStep {
    QString name;
    TStepPlace place;
    TMergeKey key;
    TFieldText text;
};

class TAdventureDocument : public QObject {
    Q_OBJECT
public:
    // Enough for a long session; each step keeps only the bytes it changed.
    static constexpr int HistoryLimit = 1000;

    explicit TAdventureDocument(QObject *parent = nullptr);
    ~TAdventureDocument() override;

    const TAdventure &record() const { return *m_record; }
    // For writes that are not the user's edits: loading a file, New's values,
    // values a shown control stores back, and the parts of a bigger step.
    TAdventure &unrecordedRecord() { return *m_record; }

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
    // they are done, undone or redone; the levels from firstLevel on changed.
    void levelsRearranged(const TStep &step, int firstLevel, bool undone);
    // The whole record was replaced (a file opened, New).
    void recordReplaced();

signals:
    void modifiedChanged(bool modified);
    // A step was undone or redone: the window shows its place again.
    void stepReplayed(const TStep &step, const ByteSpans &spans, bool undone);
    // Levels were inserted, removed or moved (also by undo and redo).
    void levelsReplaced(const TStep &step, int firstLevel, bool undone);
    // The bytes of these levels (1..100) or of the header changed, however:
    // for views of the whole adventure.
    void recordChanged(const QVector<int> &levels, bool header);

private:
    void announce(const ByteSpans &spans);
    bool pushChanges(const QVector<ByteRange> &ranges, const QVector<QByteArray> &before, const TStep &step);

    std::unique_ptr<TAdventure> m_record;
    QUndoStack m_history;
    QByteArray m_nativeFileName;
    DiskState m_diskState;
    QByteArray m_fileBytes;
    bool m_modified = false;
};
