// SPDX-License-Identifier: MIT
#pragma once
// The levels panel: every level of the adventure as a small picture with its
// number and title, the level on show current and selected with any others
// the user picked, the levels that would stop a Save marked, and a line
// saying how the adventure stands.
#include "adventure.h"

#include <QListWidget>

class QLabel;

class TLevelList : public QListWidget {
    Q_OBJECT
public:
    explicit TLevelList(QWidget *parent = nullptr);

    // Where Qt's drop indicator shows, relative to the row under the pointer.
    enum class DropSpot { OnRow, AboveRow, BelowRow, Elsewhere };
    // The place (1-based) a level dragged from row from lands on when dropped
    // at position.
    int dropPlace(int from, const QPoint &position, DropSpot spot) const;

signals:
    // A level was dragged to another place (both 1-based).
    void levelMoved(int from, int to);
    // The keys moved the highlight to another level (1-based).
    void levelReached(int levelNumber);
    // Del pressed here: the level is to go, not cells of the grid.
    void deletePressed();

protected:
    bool event(QEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};

class TLevelsPanel : public QWidget {
    Q_OBJECT
public:
    static constexpr int ThumbnailCellPixels = 2;

    explicit TLevelsPanel(QWidget *parent = nullptr);

    // Lists levels 1 to count, each drawn afresh.
    void showLevels(const TAdventure &record, int count);
    // Draws one level again (picture and title), if it is listed.
    void refreshLevel(const TAdventure &record, int levelNumber);
    // The same for several levels, the list repainted once.
    void refreshLevels(const TAdventure &record, const QVector<int> &levelNumbers);
    // The problem of each listed level (empty: none), the same in a few
    // words for screen readers, and the line on top.
    void showProblems(const QStringList &problems, const QStringList &briefs, const QString &summary);
    // Makes the level current and the only one selected, unless it is
    // current already: then the levels picked with it stay selected.
    void selectLevel(int levelNumber);
    // How many cells a search found in each level (index 0 is level 1),
    // shown after the level's title; empty when no search is shown. Only
    // rows whose count changed are written again.
    void showFoundCounts(const QVector<int> &counts);
    // Selects these levels (1-based) with current the current one.
    void selectLevels(const QList<int> &levelNumbers, int current);
    // The selected levels, ascending (1-based).
    QList<int> selectedLevels() const;

    TLevelList *list() const { return m_list; }
    QLabel *summary() const { return m_summary; }
    int levelCount() const { return m_list->count(); }

signals:
    // A click on a level, or the keys reaching it: the level is to be shown.
    void levelClicked(int levelNumber);
    void deletePressed();
    void levelMoved(int from, int to);
    // Other levels are selected, by the user or by the calls above.
    void selectionChanged();

private:
    void announceSelection();

    void drawItem(QListWidgetItem *item, const TLevel &level, int levelNumber);
    void writeText(QListWidgetItem *item, int levelNumber);
    // Rows changed by many at once tell the list nothing one by one (each
    // such notice costs the list about 10 µs); it is repainted once instead.
    template <class Change>
    void changeRows(int rows, Change &&change);

    QLabel *m_summary;
    TLevelList *m_list;
    // The bytes each listed row was drawn from: a level whose title, markers
    // and grid are the same (a move undone, a tidied value, new settings) is
    // not drawn again.
    QVector<QByteArray> m_drawn;
    // Number and title of each listed level, and the counts found.
    QStringList m_titles;
    QVector<int> m_found;
    QList<int> m_announced; // the selection last announced
};
