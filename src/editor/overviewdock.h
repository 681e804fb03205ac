// SPDX-License-Identifier: MIT
#pragma once
// The adventure at a glance: View > Adventure overview shows a dock with
// every level's figures in a table (sorted by any column, a row shows its
// level, Ctrl+C copies rows) and a chart of one figure across the levels.
// Both follow the record while the dock is on show, recomputing only the
// levels whose bytes changed, and mark the level on show.
#include "panelregistry.h"

#include <QObject>
#include <QVector>

class QComboBox;
class QDockWidget;
class QMainWindow;
class QSortFilterProxyModel;
class QTableView;
class TAdventureDocument;
class TEditorSession;
class TOverviewChart;
class TOverviewModel;

class TOverviewController : public QObject, public TPanel {
    Q_OBJECT
public:
    // The dock docks in window, and its item's key works there.
    TOverviewController(TEditorSession &session, TAdventureDocument *document, QMainWindow &window);

    void buildDock();
    void buildContents();

    // View > Adventure overview, after the levels panel's item; docked left.
    QDockWidget *dock() const override { return OverviewDock; }
    Qt::DockWidgetArea dockArea() const override { return Qt::LeftDockWidgetArea; }
    QString viewItemName() const override { return QStringLiteral("ViewOverview1"); }
    QString viewItemText() const override;
    QKeySequence viewItemShortcut() const override { return QKeySequence(Qt::Key_F3); }
    QString settingsKey() const override { return QStringLiteral("overviewPanel"); }
    // Emptied while no adventure is open; caught up with it when one opens.
    void openChanged(bool open) override;

    // The selected rows as shown (sorted), tab-separated, under a header row.
    QString selectedRowsText() const;
    // Catches up with the levels whose bytes may have changed (all when empty).
    void follow(const QVector<int> &levels);

    QDockWidget *OverviewDock = nullptr;
    QTableView *OverviewTable = nullptr;
    QComboBox *CBOverviewColumn = nullptr;
    TOverviewChart *OverviewChart = nullptr;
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
};
