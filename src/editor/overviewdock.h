// SPDX-License-Identifier: MIT
#pragma once
// The adventure at a glance: View > Adventure overview shows a dock with
// every level's figures in a table (sorted by any column, a row shows its
// level, Ctrl+C copies rows) and a chart of one figure across the levels.
// Both follow the record while the dock is on show, recomputing only the
// levels whose bytes changed, and mark the level on show.
#include <QObject>
#include <QVector>

class QAction;
class QComboBox;
class QDockWidget;
class QMainWindow;
class QMenuBar;
class QSortFilterProxyModel;
class QTableView;
class TAdventureDocument;
class TEditorSession;
class TOverviewChart;
class TOverviewModel;

class TOverviewController : public QObject {
    Q_OBJECT
public:
    // The dock docks in window, and its item's key works there.
    TOverviewController(TEditorSession &session, TAdventureDocument *document, QMainWindow &window);

    void buildDock();
    void buildContents();
    // View > Adventure overview, after the levels panel's item.
    void buildMenu(QMenuBar *bar);
    // The item works, and the dock shows when wanted, only while an adventure is open.
    void showIfOpen(bool open);
    // Shown whenever an adventure is open (View, the window's settings).
    bool isWanted() const { return m_wanted; }
    void setWanted(bool wanted);

    // The selected rows as shown (sorted), tab-separated, under a header row.
    QString selectedRowsText() const;
    // Catches up with the levels whose bytes may have changed (all when empty).
    void follow(const QVector<int> &levels);

    QDockWidget *OverviewDock = nullptr;
    QTableView *OverviewTable = nullptr;
    QComboBox *CBOverviewColumn = nullptr;
    TOverviewChart *OverviewChart = nullptr;
    QAction *ViewOverview1 = nullptr;
    TOverviewModel *model() const { return m_model; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool adventureOpen() const;
    bool following() const;
    void showChart();
    void markLevelOnShow();
    void showLevel(int levelNumber);

    TEditorSession &m_session;
    TAdventureDocument *m_document;
    QMainWindow &m_window;
    TOverviewModel *m_model = nullptr;
    QSortFilterProxyModel *m_sorted = nullptr;
    bool m_wanted = false;
};
