// SPDX-License-Identifier: MIT
#pragma once
// The compare view: the open adventure beside another one, level by level,
// with every difference listed and outlined, and takes of the other side's
// level, field or cells into the open adventure, each one undo step. In a
// three-way merge it also lists the conflicts, each settled by choosing a
// side, by marking it as it stands or by changing it by hand, and saves the
// result; the program's exit status tells git whether OUT holds a settled
// result.
#include "adventuredocument.h"
#include "adventurediff.h"

#include <QList>
#include <QWidget>
#include <functional>
#include <memory>

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class TCompareGrid;
class TFileSession;

class TCompareView : public QWidget {
    Q_OBJECT
public:
    // Copies ranges of another record into the open adventure as one step,
    // shown as the editor shows a step; whether any byte changed.
    using Take = std::function<bool(const TAdventure &other, const QVector<ByteRange> &ranges, const TStep &step)>;
    // A window of its own over window, whose font its questions speak in;
    // files saves the merge, take makes the takes.
    TCompareView(TAdventureDocument *document, TFileSession &files, Take take, QWidget *window);
    ~TCompareView() override;
    QSize sizeHint() const override;

    // Compares the open adventure with other, named otherName.
    void compareWith(const TAdventure &other, const QString &otherName);
    // Settles the conflicts of merging ours and theirs from base; the open
    // adventure already holds the merge (ours where they conflict), bound to
    // the file it is saved to.
    void startMerge(const TAdventure &base, const TAdventure &ours, const TAdventure &theirs,
                    const QList<TDifference> &conflicts);

    bool isMerging() const { return m_merging; }
    // 0 when the merge file was last written with every conflict settled, else 1.
    int mergeStatus() const { return m_savedSettled ? 0 : 1; }
    enum class Side { Ours, Theirs };
    // Each one undo step; Undo unsettles the conflict again.
    void settleConflict(int index, Side side);
    void markSettled(int index);
    // A conflict is settled by a take, by a mark, or by a change to its bytes
    // made any other way (a hand edit in the main window).
    bool isSettled(int index) const;
    int settledCount() const;
    int conflictCount() const { return int(m_conflicts.size()); }
    // Saves the open adventure through the window's Save, first asking when
    // conflicts are left; whether it was written.
    bool saveMerge();
    // Saves and, when written, closes the merge.
    bool saveMergeAndClose();

    // Selects the row of level n (1..100) in the list of parts.
    void showLevel(int levelNumber);
    int levelShown() const { return m_shown.scope == TDifference::Scope::Level ? m_shown.number : 0; }
    // To the next or previous line of difference, through every part.
    void nextDifference();
    void previousDifference();

    // Each answers whether anything was taken.
    bool takeLevel();
    bool takeLine();
    bool takeCells();

signals:
    // A merge's view was closed: the program ends with mergeStatus().
    void mergeEnded(int status);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    struct Part {
        TDifference::Scope scope = TDifference::Scope::Level;
        int number = 0;
        bool operator==(const Part &other) const { return scope == other.scope && number == other.number; }
    };
    void buildControls();
    void refresh();
    void fillParts();
    void showPart(const Part &part);
    void showChosenRow();
    void enableTakes();
    void fillConflicts();
    void showChosenConflict();
    bool take(const TAdventure &source, const QVector<ByteRange> &ranges, const QString &name, int level,
              TRecordPart part);
    int rowOf(const Part &part) const;
    bool moveToDifference(int step);
    // The one question before a merge is closed; whether it may close.
    bool mayEndMerge();
    bool askToSaveWithConflictsLeft();
    QWidget *questionOwner() const;
    void showMergeNotice();
    QString unsettledText(int open) const;
    QList<QWidget *> mergeControls() const;
    void showBaseLevel();
    friend class TConflictMark;
    void setSettledMark(int index, int mark);
    // Chooses the first conflict not settled after row after; false when none is left.
    bool chooseNextOpenConflict(int after);

    QWidget *m_window;
    TFileSession &m_files;
    Take m_take;
    QWidget *m_content = nullptr;
    TAdventureDocument *m_document;
    std::unique_ptr<TAdventure> m_other;
    std::unique_ptr<TAdventure> m_base;
    std::unique_ptr<TAdventure> m_ours;
    QList<int> m_partCounts;
    TDifferenceCounts m_counts;
    QList<Part> m_parts;
    Part m_shown;
    QList<TDifference> m_lines;
    bool m_merging = false;
    QList<TDifference> m_conflicts;
    QList<int> m_settled; // 0 not yet, else 1 + Side, or MarkedAsItStands
    std::unique_ptr<TAdventure> m_mergeStart; // the merge as it was offered: a change from it settles
    bool m_savedSettled = false;
    bool m_mergeClosed = false;
    bool m_savedOnce = false; // the merge file was written at least once
    QByteArray m_output; // the file the merge is bound to
    bool m_refreshing = false;

public:
    QLabel *CompareCaption = nullptr;
    QListWidget *CompareLevels = nullptr;
    TCompareGrid *CompareLeftGrid = nullptr;
    TCompareGrid *CompareRightGrid = nullptr;
    QListWidget *CompareLines = nullptr;
    QPushButton *BtnTakeLevel = nullptr;
    QPushButton *BtnTakeLine = nullptr;
    QPushButton *BtnTakeCells = nullptr;
    QListWidget *CompareConflicts = nullptr;
    QLabel *ConflictDetails = nullptr;
    QPushButton *BtnTakeOurs = nullptr;
    QPushButton *BtnTakeTheirs = nullptr;
    QPushButton *BtnMergeSave = nullptr;
    QPushButton *BtnMarkSettled = nullptr;
    QPushButton *BtnMergeSaveClose = nullptr;
    QLabel *MergeNotice = nullptr;
    QCheckBox *ShowBaseGrid = nullptr;
    TCompareGrid *CompareBaseGrid = nullptr;
};
