// SPDX-License-Identifier: MIT
#include "overviewdock.h"

#include "adventuredocument.h"
#include "labeledcontrol.h"
#include "overviewchart.h"
#include "overviewmodel.h"
#include "editorsession.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDockWidget>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSortFilterProxyModel>
#include <QSplitter>
#include <QStatusBar>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

// Joins the model of level figures to the two views of it: a table that reads it through a sorting
// proxy, and a chart built from its rows. Record changes, the dock coming into view and an
// adventure opening all end in follow(), which updates the model, then the chart, then the mark of
// the level on show. Picks travel the other way, from a row or a bar through showLevel() to the
// session. buildDock() must run before buildContents(), which hangs its widgets in the dock; until
// both have run, following() is false and updates are dropped.
TOverviewController::TOverviewController(TEditorSession &session, TAdventureDocument *document, QMainWindow &window)
    : QObject(&window), m_session(session), m_document(document), m_window(window)
{
}

bool TOverviewController::adventureOpen() const { return m_session.isOpen(); }

// Nothing is computed while nobody sees it; showing the dock catches up.
bool TOverviewController::following() const { return m_model && adventureOpen() && OverviewDock->isVisible(); }

void TOverviewController::buildDock()
{
    OverviewDock = new QDockWidget(tr("Adventure overview"), &m_window);
    OverviewDock->setObjectName(QStringLiteral("OverviewDock"));
    OverviewDock->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable
                              | QDockWidget::DockWidgetFloatable);
    OverviewDock->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    // An empty list means every level, so edits made while the dock was hidden are found here by
    // comparing bytes.
    connect(OverviewDock, &QDockWidget::visibilityChanged, this, [this](bool visible) {
        if (visible)
            follow({});
    });
    connect(m_document, &TAdventureDocument::recordChanged, this,
            [this](const QVector<int> &levels, bool) { follow(levels); });
    // While the dock is hidden this does nothing either; follow() ends by marking the level, so
    // showing the dock makes up for it.
    connect(m_document, &TAdventureDocument::levelOnShowChanged, this, &TOverviewController::markLevelOnShow);
}

// The table and the chart wait until the window is painted: the dock is
// hidden until an adventure is open.
void TOverviewController::buildContents()
{
    // m_model doubles as the sign that the contents exist, so a second call changes nothing. The
    // new table stays empty until the next follow().
    if (m_model)
        return;
    auto *panel = new QWidget(OverviewDock);
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(4, 4, 4, 4);
    auto *splitter = new QSplitter(Qt::Vertical, panel);
    layout->addWidget(splitter);

    m_model = new TOverviewModel(this);
    m_sorted = new QSortFilterProxyModel(this);
    m_sorted->setSourceModel(m_model);
    // Sorted by the display text, level 10 would come before level 9; this role hands the proxy
    // numbers for the numeric columns.
    m_sorted->setSortRole(TOverviewModel::SortRole);
    OverviewTable = new QTableView(splitter);
    OverviewTable->setObjectName(QStringLiteral("OverviewTable"));
    OverviewTable->setAccessibleName(tr("Figures of every level"));
    OverviewTable->setModel(m_sorted);
    OverviewTable->setSortingEnabled(true);
    // Enabling sorting already sorts by whatever the header's indicator says, so the starting
    // order is set explicitly after it.
    OverviewTable->sortByColumn(int(StatColumn::Level), Qt::AscendingOrder);
    // Tab leaves the table, as it leaves every other control; arrows move inside.
    OverviewTable->setTabKeyNavigation(false);
    OverviewTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    OverviewTable->setSelectionMode(QAbstractItemView::ExtendedSelection);
    OverviewTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    OverviewTable->setWordWrap(false);
    OverviewTable->verticalHeader()->hide();
    OverviewTable->verticalHeader()->setDefaultSectionSize(OverviewTable->fontMetrics().height() + 4);
    OverviewTable->horizontalHeader()->setDefaultSectionSize(72);
    // A column's title whole beside its sort arrow: wider than the rest where it needs.
    QHeaderView *header = OverviewTable->horizontalHeader();
    // The sections exist only because the model is set by now; its column count is the same with
    // no rows, so the widths can be settled before any adventure is open.
    for (int column = 0; column < header->count(); ++column)
        header->resizeSection(column, qMax(header->defaultSectionSize(), header->sectionSizeHint(column)));
    OverviewTable->installEventFilter(this);
    // After sorting, a row's position says nothing of its level, so the number is read from the
    // row itself.
    const auto showRow = [this](const QModelIndex &index) {
        if (index.isValid())
            showLevel(index.data(TOverviewModel::LevelRole).toInt());
    };
    // Where a single click also activates, both signals arrive for one pick; showLevel() ignores a
    // level that is already on show.
    connect(OverviewTable, &QTableView::clicked, this, showRow);
    connect(OverviewTable, &QTableView::activated, this, showRow);

    auto *chartPanel = new QWidget(splitter);
    auto *chartLayout = new QVBoxLayout(chartPanel);
    chartLayout->setContentsMargins(0, 0, 0, 0);
    auto *choice = new QHBoxLayout;
    CBOverviewColumn = new QComboBox(chartPanel);
    CBOverviewColumn->setObjectName(QStringLiteral("CBOverviewColumn"));
    for (const TStatColumnInfo &info : statColumns())
        if (statColumnNumeric(info.column) && info.column != StatColumn::Level)
            CBOverviewColumn->addItem(QCoreApplication::translate("LevelStats", info.heading), int(info.column));
    CBOverviewColumn->setCurrentIndex(CBOverviewColumn->findData(int(StatColumn::StartSpeed)));
    //: Label of the list of columns to chart; mnemonic unique in the overview panel.
    auto *label = new QLabel(tr("C&hart of:"), chartPanel);
    label->setBuddy(CBOverviewColumn);
    CBOverviewColumn->setAccessibleName(tr("Chart of"));
    choice->addWidget(label);
    choice->addWidget(CBOverviewColumn, 1);
    chartLayout->addLayout(choice);
    OverviewChart = new TOverviewChart(chartPanel);
    OverviewChart->setObjectName(QStringLiteral("OverviewChart"));
    chartLayout->addWidget(OverviewChart, 1);
    // Connected only after the list is filled, its first choice made and the chart created:
    // filling the list changes its index too, and showChart() uses the chart.
    connect(CBOverviewColumn, &QComboBox::currentIndexChanged, this, &TOverviewController::showChart);
    connect(OverviewChart, &TOverviewChart::levelClicked, this, &TOverviewController::showLevel);
    connect(OverviewChart, &TOverviewChart::hovered, this, [this](const QString &text) {
        if (text.isEmpty())
            m_session.clearStatusMessage();
        else
            m_session.showStatusMessage(text);
    });

    OverviewDock->setWidget(panel);
}

QString TOverviewController::viewItemText() const
{
    //: View menu item; mnemonics unique within the View menu.
    return tr("Adventure &overview");
}

void TOverviewController::openChanged(bool open)
{
    // Dropping the rows also drops the bytes they were computed from, so the next follow()
    // computes each level afresh.
    if (!open && m_model)
        m_model->clear();
    if (open)
        follow({});
}

void TOverviewController::follow(const QVector<int> &levels)
{
    if (!following())
        return;
    // The model's follow() stands first so that it runs whatever the chart holds, and showChart()
    // then reads current rows. The second test also redraws a chart whose number of values does
    // not match the rows.
    if (m_model->follow(m_document->record(), levels) || OverviewChart->series().values.size() != m_model->rowCount())
        showChart();
    markLevelOnShow();
}

void TOverviewController::showChart()
{
    const auto column = StatColumn(CBOverviewColumn->currentData().toInt());
    const TStatSeries series = statSeries(m_model->rows(), column, m_document->levelOnShow());
    // A reference to the chart's own series, compared before setSeries() replaces it.
    const TStatSeries &shown = OverviewChart->series();
    // Most strokes leave the charted figure as it was: no new picture then.
    if (series.caption == shown.caption && series.values == shown.values && series.farOut == shown.farOut
        && series.shownLevel == shown.shownLevel)
        return;
    OverviewChart->setSeries(series);
}

// Moves the mark in both views without computing any figures: the chart gets a copy of its own
// series with another level marked, the table another current row. Setting the current row sends
// neither clicked nor activated, so this does not come back through showLevel().
void TOverviewController::markLevelOnShow()
{
    if (!following())
        return;
    const int shown = m_document->levelOnShow();
    if (OverviewChart->series().shownLevel != shown) {
        TStatSeries series = OverviewChart->series();
        series.shownLevel = shown;
        OverviewChart->setSeries(series);
    }
    const QModelIndex current = OverviewTable->currentIndex();
    // Returning here keeps a selection of several rows, which setCurrentIndex() would replace with
    // the one row, and leaves the scroll position alone.
    if (current.isValid() && current.data(TOverviewModel::LevelRole).toInt() == shown)
        return;
    // The level on show may lie past the counted levels, which have the only rows: with 5 rows and
    // level 7 on show there is nothing to mark.
    if (shown > m_model->rowCount()) {
        OverviewTable->clearSelection();
        return;
    }
    // Level 3 is row 2 of the model; the proxy tells where sorting has put that row.
    const QModelIndex row = m_sorted->mapFromSource(m_model->index(shown - 1, 0));
    OverviewTable->setCurrentIndex(row);
    OverviewTable->scrollTo(row);
}

// Rows and bars both end here. A number below 1 covers a cell without a level, as an empty
// QVariant reads as 0.
void TOverviewController::showLevel(int levelNumber)
{
    if (!adventureOpen() || levelNumber < 1 || levelNumber == m_document->levelOnShow())
        return;
    // Exactly as picking it in the selector.
    m_session.showLevel(levelNumber);
}

// Takes the figures from the model's rows rather than the table's cells, with the columns in the
// order of statColumns(). Needs the contents built; with no row selected the result is the header
// line alone.
QString TOverviewController::selectedRowsText() const
{
    QStringList lines;
    QStringList headings;
    for (const TStatColumnInfo &info : statColumns())
        headings << statColumnHeading(info.column);
    lines << headings.join(QLatin1Char('\t'));
    QModelIndexList selected = OverviewTable->selectionModel()->selectedRows();
    // The selection model lists rows in no promised order, so they are put in the order seen on
    // screen.
    std::sort(selected.begin(), selected.end(), [](const QModelIndex &a, const QModelIndex &b) { return a.row() < b.row(); });
    for (const QModelIndex &index : selected) {
        // The selected index belongs to the proxy: if sorting puts level 7 at the top, its row 0
        // maps to row 6 of the model.
        const TLevelStats &row = m_model->rows()[m_sorted->mapToSource(index).row()];
        QStringList cells;
        for (const TStatColumnInfo &info : statColumns()) {
            // A tab or a line break inside a cell would split it.
            QString text = statText(row, info.column);
            text.replace(QLatin1Char('\t'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
            cells << text;
        }
        lines << cells.join(QLatin1Char('\t'));
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

bool TOverviewController::eventFilter(QObject *watched, QEvent *event)
{
    // Ctrl+C copies the rows here, not the window's Close, and all of each
    // row, not just the current cell as the view would.
    if (watched == OverviewTable && (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress)
        && static_cast<QKeyEvent *>(event)->matches(QKeySequence::Copy)) {
        // Accepting the ShortcutOverride makes Qt deliver the key to the table as a KeyPress
        // instead of running a shortcut; the copying waits for that KeyPress, so it happens once.
        event->accept();
        // With nothing selected the clipboard keeps what it had, though the key is still used up.
        if (event->type() == QEvent::KeyPress && OverviewTable->selectionModel()->hasSelection())
            QApplication::clipboard()->setText(selectedRowsText());
        return true;
    }
    return QObject::eventFilter(watched, event);
}
