// SPDX-License-Identifier: MIT
// The adventure overview in the real window: the table of every level's
// figures, its sorting, copying rows, the chart under it, and both following
// edits and the level on show.
#include "gridmouse.h"
#include "levelchart.h"
#include "statsfixture.h"
#include "windowfixture.h"
#include "support/windowdriver.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDockWidget>
#include <QHeaderView>
#include <QStatusBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

// Drives the real main window by mouse, keys and menu actions, then reads back what the overview
// shows. Apart from the menu test, which begins without an adventure, each test starts from a
// window that has the five-level fixture loaded and the dock shown. The table is read as display
// text in the order shown, the chart through its accessible description, the status bar and single
// pixels. Points on the chart come from a layout worked out again here, so the series given to it
// must equal the figures charted at that moment. Rows and currentLevel() count from 0, while the
// Level column, levelAt() and the chart functions count from 1.
class TestOverview : public QObject {
    Q_OBJECT
private slots:
    void menuItem();
    void tableCellsOfTheFixture();
    void sortByColumn_data();
    void sortByColumn();
    void clickOrEnterOnARowShowsItsLevel();
    void chartClickShowsTheLevel();
    void chartHoverAndWords();
    void followsTheLevelOnShow();
    void strokeAndUndoUpdateTheCounts();
    void anEditToTheLastCountedLevelIsFollowed();
    void catchesUpWhenShownAgain();
    void rowsFollowTheNumberOfLevels();
    void ctrlCCopiesTheSelectedRows();

private:
    std::unique_ptr<TOvikMain> overviewWindow();
    // Found by object name on each call, so renaming the widget in the window breaks these tests
    // at run time, not when compiling.
    static QTableView *table(TOvikMain &w) { return w.findChild<QTableView *>(QStringLiteral("OverviewTable")); }
    static QWidget *chart(TOvikMain &w) { return w.findChild<QWidget *>(QStringLiteral("OverviewChart")); }
    static QString cell(TOvikMain &w, int row, StatColumn column)
    {
        // The index comes from the view's own model, so row is the position after sorting: once
        // sorted by Level descending, row 0 is level 5. Without a role, data() gives the display
        // text.
        return table(w)->model()->index(row, int(column)).data().toString();
    }
    // The level numbers down the table, as shown.
    static QList<int> levelOrder(TOvikMain &w)
    {
        QList<int> order;
        for (int r = 0; r < table(w)->model()->rowCount(); ++r)
            order << cell(w, r, StatColumn::Level).toInt();
        return order;
    }
    static void clickRow(TOvikMain &w, int row)
    {
        QTableView *view = table(w);
        // visualRect() answers in viewport coordinates, which is why the click goes to the
        // viewport and not to the view itself. The row has to be scrolled into sight for the click
        // to land on it.
        const QRect rect = view->visualRect(view->model()->index(row, int(StatColumn::Title)));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
    }
    static void pressF3(TOvikMain &w)
    {
        // A window shortcut fires only in the active window, so the key waits until the activation
        // has come through.
        QApplication::setActiveWindow(&w);
        QVERIFY(QTest::qWaitForWindowActive(&w));
        // The key goes where a real one would, to the widget with the focus, and to the window
        // itself if none has it.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &w, Qt::Key_F3);
    }
    // Shared by the tests and removed with its contents when the test object goes.
    QTemporaryDir m_dir;
};

std::unique_ptr<TOvikMain> TestOverview::overviewWindow()
{
    auto window = shownWindow();
    openCrafted(*window, m_dir.filePath("five.zdv"), *statsFixture());
    auto *item = window->findChild<QAction *>(QStringLiteral("ViewOverview1"));
    // The item is a toggle and the dock starts hidden, so one trigger shows it. A second one, as
    // by F3, would hide it again.
    item->trigger();
    return window;
}

void TestOverview::menuItem()
{
    // Not overviewWindow(), which would already have opened an adventure and triggered the item:
    // the disabled and the hidden state are both looked at first.
    auto window = shownWindow();
    auto *item = window->findChild<QAction *>(QStringLiteral("ViewOverview1"));
    QVERIFY(item);
    QCOMPARE(item->text(), QStringLiteral("Adventure &overview"));
    QCOMPARE(item->shortcut(), QKeySequence(Qt::Key_F3));
    QVERIFY(item->isCheckable());
    // Nothing to see without an adventure.
    QVERIFY(!item->isEnabled());
    openCrafted(*window, m_dir.filePath("five.zdv"), *statsFixture());
    auto *dock = window->findChild<QDockWidget *>(QStringLiteral("OverviewDock"));
    QVERIFY(item->isEnabled());
    QVERIFY(!dock->isVisible());
    pressF3(*window);
    QVERIFY(dock->isVisible());
    QVERIFY(item->isChecked());
    QVERIFY(dock->isAreaAllowed(Qt::LeftDockWidgetArea) && dock->isAreaAllowed(Qt::RightDockWidgetArea));
    QVERIFY(dock->features() & QDockWidget::DockWidgetFloatable);
    // Closing the adventure hides it; the next one brings it back as left.
    DialogAnswerer answers;
    // Set before the click, because the question comes up while the click is being handled.
    answers.button(2); // "No": not saved
    click(window, "BtnClose");
    QVERIFY(answers.allAnswered());
    QVERIFY(!dock->isVisible());
    QVERIFY(!item->isEnabled());
    // The same window opens the file again, so the dock pointer still holds. No F3 is pressed in
    // between: the dock returns because it was on show when the adventure closed.
    openThroughDialog(*window, m_dir.filePath("five.zdv"));
    QVERIFY(dock->isVisible());
    QCOMPARE(table(*window)->model()->rowCount(), 5);
}

void TestOverview::tableCellsOfTheFixture()
{
    auto window = overviewWindow();
    QCOMPARE(table(*window)->model()->rowCount(), 5);
    QCOMPARE(table(*window)->model()->columnCount(), 20);
    const QList<QStringList> &cells = statsFixtureCells();
    // Nothing has been sorted yet, so table row r is level r + 1 and matches row r of the expected
    // texts.
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 20; ++c)
            QCOMPARE(table(*window)->model()->index(r, c).data().toString(), cells[r][c]);
    // Pins the column order as well as the wording: counted from 0, with Level as 0 and Solid as
    // 12, Breakable is 13.
    QCOMPARE(table(*window)->model()->headerData(13, Qt::Horizontal).toString(), QStringLiteral("Breakable"));
}

void TestOverview::sortByColumn_data()
{
    // The enums travel as int and are cast back in the test. The list holds the level numbers
    // expected from top to bottom.
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("order");
    QTest::addColumn<QList<int>>("levels");
    // As text "-5" < "100" < "120" < "300" < "50": numbers sort as numbers.
    QTest::newRow("goal up") << int(StatColumn::Goal) << int(Qt::AscendingOrder) << QList<int>{3, 1, 5, 2, 4};
    // The start speeds of levels 1 to 5 are 5, 7, 12, 0, 9, which gives 0, 5, 7, 9, 12. As text
    // "12" would come second and level 3 would follow level 4.
    QTest::newRow("start speed up") << int(StatColumn::StartSpeed) << int(Qt::AscendingOrder) << QList<int>{4, 1, 2, 5, 3};
    QTest::newRow("start speed down") << int(StatColumn::StartSpeed) << int(Qt::DescendingOrder)
                                      << QList<int>{3, 5, 2, 1, 4};
    // Levels 2 and 4 both have 0 Solid cells and stay in level order although the sort is
    // descending.
    QTest::newRow("solid down") << int(StatColumn::Solid) << int(Qt::DescendingOrder) << QList<int>{3, 1, 2, 4, 5};
    QTest::newRow("title up") << int(StatColumn::Title) << int(Qt::AscendingOrder) << QList<int>{3, 2, 1, 4, 5};
    QTest::newRow("level down") << int(StatColumn::Level) << int(Qt::DescendingOrder) << QList<int>{5, 4, 3, 2, 1};
    // Named columns sort by their values, None < Low < Medium < High, and a
    // value without a name (level 4's speciality 9) after them. As text they
    // would go "9 (unknown)" < "High" < "Low" < "Medium" < "None": 4, 3, 5, 2, 1.
    // Speciality: 1 None, 2 Medium, 3 High, 4 9 (unknown), 5 Low.
    QTest::newRow("speciality up") << int(StatColumn::Speciality) << int(Qt::AscendingOrder) << QList<int>{1, 5, 2, 3, 4};
    QTest::newRow("speciality down") << int(StatColumn::Speciality) << int(Qt::DescendingOrder)
                                     << QList<int>{4, 3, 2, 5, 1};
    // Letter appearance: 1 None, 2 Low, 3 High, 4 None, 5 Medium; levels 1 and
    // 4 are equal and keep their order. As text: 3, 2, 5, 1, 4 up.
    QTest::newRow("letter appearance up") << int(StatColumn::LetterAppearance) << int(Qt::AscendingOrder)
                                          << QList<int>{1, 4, 2, 5, 3};
    // Not the plain reverse of the order above: High, Medium, Low come first, then the two None
    // levels, still 1 before 4. A sort that turned the finished list round would end in 4, 1.
    QTest::newRow("letter appearance down") << int(StatColumn::LetterAppearance) << int(Qt::DescendingOrder)
                                            << QList<int>{3, 5, 2, 1, 4};
}

void TestOverview::sortByColumn()
{
    QFETCH(int, column);
    QFETCH(int, order);
    QFETCH(QList<int>, levels);
    auto window = overviewWindow();
    table(*window)->sortByColumn(column, Qt::SortOrder(order));
    QCOMPARE(levelOrder(*window), levels);
}

void TestOverview::clickOrEnterOnARowShowsItsLevel()
{
    auto window = overviewWindow();
    // Sorted first so that rows and levels differ. The order is 4, 1, 2, 5, 3, and a click that
    // took the row number for the level would show level 1 instead of level 4.
    table(*window)->sortByColumn(int(StatColumn::StartSpeed), Qt::AscendingOrder);
    clickRow(*window, 0); // level 4, start speed 0
    QCOMPARE(int(window->currentLevel()), 3);
    QCOMPARE(control<TLblEdit>(window, "EditLevelTitle")->text(), QStringLiteral("Wide open"));
    clickRow(*window, 4); // level 3
    QCOMPARE(int(window->currentLevel()), 2);
    table(*window)->setFocus();
    // Moving the current row by itself leaves the level on show as it was, at index 2. It takes
    // Enter to go to level 1.
    table(*window)->setCurrentIndex(table(*window)->model()->index(1, 0)); // level 1
    QCOMPARE(int(window->currentLevel()), 2);
    QTest::keyClick(table(*window), Qt::Key_Return);
    QCOMPARE(int(window->currentLevel()), 0);
}

void TestOverview::chartClickShowsTheLevel()
{
    auto window = overviewWindow();
    QWidget *view = chart(*window);
    QVERIFY(view);
    auto *column = window->findChild<QComboBox *>(QStringLiteral("CBOverviewColumn"));
    QCOMPARE(column->currentText(), QStringLiteral("Start speed"));
    // Only numbers can be charted.
    QVERIFY(column->findText(QStringLiteral("Title")) < 0);
    QVERIFY(column->findText(QStringLiteral("Problems")) < 0);
    QVERIFY(column->findText(QStringLiteral("Breakable")) >= 0);
    // These must be the fixture's start speeds, and the size the widget's own. With other values
    // the scale would differ and the points clicked below would miss what is drawn.
    TStatSeries series;
    series.values = {5, 7, 12, 0, 9};
    const TChartLayout layout = chartLayout(series, view->size());
    // The level counts from 1 and its value follows, so the bar of height 12 belongs to level 3,
    // which is index 2 in currentLevel().
    QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, chartBarRect(layout, 3, 12).center());
    QCOMPARE(int(window->currentLevel()), 2);
    // Level 4's value is 0: no bar, its column still answers.
    QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, QPoint(chartSlotRect(layout, 4).center().x(), layout.plot.bottom() - 2));
    QCOMPARE(int(window->currentLevel()), 3);
    // Left of the plot: nothing.
    QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, QPoint(layout.plot.left() - 3, layout.plot.center().y()));
    QCOMPARE(int(window->currentLevel()), 3);
}

void TestOverview::chartHoverAndWords()
{
    auto window = overviewWindow();
    QWidget *view = chart(*window);
    // Far out is judged against the levels up to two places either side. For level 3 the window 5
    // 7 12 0 9 has median 7 and deviations 2 0 5 7 2 (median 2), and 12 is 5 away: out. For level
    // 1 the window 5 7 12 has median 7 and median deviation 2, and 5 is 2 away: not out.
    QCOMPARE(view->accessibleDescription(),
             QStringLiteral("Start speed by level: level 1: 5, level 2: 7, level 3: 12 (far out), level 4: 0 (far out), "
                            "level 5: 9. Level 1 is on show."));
    auto *column = window->findChild<QComboBox *>(QStringLiteral("CBOverviewColumn"));
    column->setCurrentIndex(column->findText(QStringLiteral("Breakable")));
    // Level 2's window 10 90 0 0 has median 5 and median deviation 5, and 90 is 85 away: out.
    // Level 3's window is all five, with median 10 and median deviation 10, and 0 is 10 away: not
    // out.
    QCOMPARE(view->accessibleDescription(),
             QStringLiteral("Breakable by level: level 1: 10, level 2: 90 (far out), level 3: 0, level 4: 0, "
                            "level 5: 450 (far out). Level 1 is on show."));
    // The column changed, so the layout is made anew: the largest value is now 450 instead of 12.
    TStatSeries series;
    series.values = {10, 90, 0, 0, 450};
    const TChartLayout layout = chartLayout(series, view->size());
    QTest::mouseMove(view, chartBarRect(layout, 2, 90).center());
    QCOMPARE(window->statusBar()->currentMessage(), QStringLiteral("level 2: Breakable 90 (far out); far out: levels 2, 5"));
    // Level 4's value is 0 and would give no bar to point at. Passing 450 gives a spot high up in
    // its column, which answers all the same.
    QTest::mouseMove(view, chartBarRect(layout, 4, 450).center());
    QCOMPARE(window->statusBar()->currentMessage(), QStringLiteral("level 4: Breakable 0; far out: levels 2, 5"));
}

void TestOverview::followsTheLevelOnShow()
{
    auto window = overviewWindow();
    auto *view = static_cast<QTableView *>(table(*window));
    QCOMPARE(view->currentIndex().row(), 0);
    pickLevel(*window, 4);
    // The current index may be in another column, so the Level cell is read through its sibling in
    // column 0.
    QCOMPARE(view->currentIndex().sibling(view->currentIndex().row(), 0).data().toString(), QStringLiteral("5"));
    QCOMPARE(view->currentIndex().row(), 4);
    // The chart's level on show is drawn in its own colour.
    TStatSeries series;
    series.values = {5, 7, 12, 0, 9};
    QWidget *picture = chart(*window);
    const TChartLayout layout = chartLayout(series, picture->size());
    // A point in the middle of the bar, so that the exact edges of the bar don't matter.
    const QPoint top = chartBarRect(layout, 5, 9).center();
    QCOMPARE(picture->grab().toImage().pixel(top), ChartColor::Shown);
    QCOMPARE(picture->grab().toImage().pixel(chartBarRect(layout, 2, 7).center()), ChartColor::Bar);
}

void TestOverview::strokeAndUndoUpdateTheCounts()
{
    auto window = overviewWindow();
    control<QTabWidget>(window, "PageControl")->setCurrentIndex(2);
    control<QToolButton>(window, "BtnPencil")->click();
    selectItem(*window, 1); // Breakable
    // Four clear cells of level 1.
    press(*window, cellCentre(5, 5));
    dragTo(*window, cellCentre(6, 5));
    // The button is still down here: the counts follow the stroke as it goes, 10 + 2 after two
    // cells, and don't wait for the release.
    QCOMPARE(cell(*window, 0, StatColumn::Breakable), QStringLiteral("12"));
    dragTo(*window, cellCentre(7, 5));
    dragTo(*window, cellCentre(8, 5));
    release(*window, cellCentre(8, 5));
    QCOMPARE(cell(*window, 0, StatColumn::Breakable), QStringLiteral("14"));
    QCOMPARE(cell(*window, 0, StatColumn::Clear), QStringLiteral("855"));
    // The other rows stay.
    QCOMPARE(cell(*window, 1, StatColumn::Breakable), QStringLiteral("90"));
    auto *column = window->findChild<QComboBox *>(QStringLiteral("CBOverviewColumn"));
    column->setCurrentIndex(column->findText(QStringLiteral("Clear")));
    QCOMPARE(chart(*window)->accessibleDescription(),
             QStringLiteral("Clear by level: level 1: 855 (far out), level 2: 0, level 3: 0, level 4: 900 (far out), "
                            "level 5: 0. Level 1 is on show."));
    // The whole stroke is one step: a single undo takes Breakable from 14 back to 10 and Clear
    // from 855 back to 859.
    action(window, "Undo1")->trigger();
    QCOMPARE(cell(*window, 0, StatColumn::Breakable), QStringLiteral("10"));
    QCOMPARE(cell(*window, 0, StatColumn::Clear), QStringLiteral("859"));
    QCOMPARE(chart(*window)->accessibleDescription(),
             QStringLiteral("Clear by level: level 1: 859 (far out), level 2: 0, level 3: 0, level 4: 900 (far out), "
                            "level 5: 0. Level 1 is on show."));
    // A level moved: its figures move with it.
    action(window, "LevelMoveDown1")->trigger();
    // The level numbers are positions and stay 1 to 5. What changes places is the content, so
    // "Intro" and its 859 Clear cells are now in row 1.
    QCOMPARE(levelOrder(*window), (QList<int>{1, 2, 3, 4, 5}));
    QCOMPARE(cell(*window, 0, StatColumn::Title), QStringLiteral("Bricks, \"big\" ones"));
    QCOMPARE(cell(*window, 1, StatColumn::Title), QStringLiteral("Intro"));
    QCOMPARE(cell(*window, 1, StatColumn::Clear), QStringLiteral("859"));
}

void TestOverview::anEditToTheLastCountedLevelIsFollowed()
{
    auto window = overviewWindow();
    pickLevel(*window, 4); // level 5, the last of five
    QWidget *picture = chart(*window);
    // Start speeds 5, 7, 12, 0, 9 before and 5, 7, 12, 0, 3 after: the same
    // scale (0 to 12), so one layout serves both pictures.
    TStatSeries series;
    series.values = {5, 7, 12, 0, 3};
    const TChartLayout layout = chartLayout(series, picture->size());
    // One pixel below the top of a bar 9 high and well above one 3 high, so this point tells the
    // old bar from the new.
    const QPoint oldTop(chartBarRect(layout, 5, 3).center().x(), chartValueY(layout, 9) + 1);
    QCOMPARE(picture->grab().toImage().pixel(oldTop), ChartColor::Shown);
    // Setting the index from code doesn't emit activated(), which stands for a choice by the user,
    // so the signal is sent by hand.
    control<TLblComboBox>(window, "CBStartSpeed")->setCurrentIndex(3);
    emit control<TLblComboBox>(window, "CBStartSpeed")->activated(3);
    QCOMPARE(int(levelAt(window->adventure(), 5).StartSpeed), 3);
    QCOMPARE(cell(*window, 4, StatColumn::StartSpeed), QStringLiteral("3"));
    // The neighbour's figure is the same as before. What the edit changes for level 4 is whether
    // it counts as far out.
    QCOMPARE(cell(*window, 3, StatColumn::StartSpeed), QStringLiteral("0"));
    // Level 4's window 7 12 0 3 has median 5 and deviations 2 2 5 7 (median
    // 3.5): 0 is 5 away, no longer out. Level 3's window 5 7 12 0 3 has median
    // 5 and deviations 0 2 2 5 7 (median 2): 12 is 7 away, out.
    QCOMPARE(picture->accessibleDescription(),
             QStringLiteral("Start speed by level: level 1: 5, level 2: 7, level 3: 12 (far out), level 4: 0, "
                            "level 5: 3. Level 5 is on show."));
    // The bar is now 3 high: above it, only the band of the level on show.
    const QImage after = picture->grab().toImage();
    QCOMPARE(after.pixel(oldTop), ChartColor::ShownBand);
    QCOMPARE(after.pixel(chartBarRect(layout, 5, 3).center()), ChartColor::Shown);
}

void TestOverview::catchesUpWhenShownAgain()
{
    auto window = overviewWindow();
    auto *dock = window->findChild<QDockWidget *>(QStringLiteral("OverviewDock"));
    // overviewWindow() left the dock on show, so this first F3 hides it and the edit below happens
    // out of sight.
    pressF3(*window);
    QVERIFY(!dock->isVisible());
    control<QTabWidget>(window, "PageControl")->setCurrentIndex(2);
    selectItem(*window, 0); // Solid
    press(*window, cellCentre(20, 20));
    release(*window, cellCentre(20, 20));
    pressF3(*window);
    QVERIFY(dock->isVisible());
    // One cell went from Clear to Solid while the dock was hidden, so Clear is 859 - 1. Showing
    // the dock must be enough to bring both figures up to date.
    QCOMPARE(cell(*window, 0, StatColumn::Solid), QStringLiteral("31"));
    QCOMPARE(cell(*window, 0, StatColumn::Clear), QStringLiteral("858"));
}

void TestOverview::rowsFollowTheNumberOfLevels()
{
    auto window = overviewWindow();
    control<QTabWidget>(window, "PageControl")->setCurrentIndex(0);
    typeText(control<TLblEdit>(window, "EditNoOfLevels"), QStringLiteral("3"));
    QCOMPARE(levelOrder(*window), (QList<int>{1, 2, 3}));
    typeText(control<TLblEdit>(window, "EditNoOfLevels"), QStringLiteral("6"));
    QCOMPARE(levelOrder(*window), (QList<int>{1, 2, 3, 4, 5, 6}));
    // Nothing here typed this title: raising the count uncovers what the record already holds for
    // level 6 and doesn't begin a blank level.
    QCOMPARE(cell(*window, 5, StatColumn::Title), QStringLiteral("Hidden"));
}

void TestOverview::ctrlCCopiesTheSelectedRows()
{
    auto window = overviewWindow();
    QTableView *view = table(*window);
    // Descending puts level 4 in row 1 and level 2 in row 3. The copy must follow the order shown,
    // 4 before 2.
    table(*window)->sortByColumn(int(StatColumn::Level), Qt::DescendingOrder);
    // A row left selected by the level on show would be copied along with the two chosen below.
    view->clearSelection();
    view->selectionModel()->select(view->model()->index(1, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    view->selectionModel()->select(view->model()->index(3, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    // Active, so that the window's shortcuts (Close has Ctrl+C too) are in play.
    QApplication::setActiveWindow(window.get());
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    view->setFocus();
    // Were Ctrl+C to reach Close, this answers its question and the adventure closes.
    DialogAnswerer answers;
    answers.button(2);
    // Emptied first, so that text left from before can't pass for the copy.
    QApplication::clipboard()->clear();
    QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
    // A heading line, then one line for each row, with tabs between cells and a newline after the
    // last. Quotes in a title stay as they are, and an empty Problems cell leaves a tab before the
    // newline.
    QCOMPARE(QApplication::clipboard()->text(),
             QStringLiteral("Level\tTitle\tType\tGoal\tStart speed\tEnd speed\tSpeed rise lines\tNext elements\tSpeciality\t"
                            "Letter appearance\tElements\tLetters\tSolid\tBreakable\tBackground\tClear\tLetter cells\t"
                            "P1 source\tOther cells\tProblems\n"
                            "4\tWide open\t7 (unknown)\t300\t0\t16\t2147483647\t0\t9 (unknown)\tNone\t1\t1\t0\t0\t0\t900\t0\t0\t0\t\n"
                            "2\tBricks, \"big\" ones\tBonus level\t120\t7\t7\t15\t3\tMedium\tLow\t18\t3\t0\t90\t805\t0\t2\t0\t3\t\n"));
    // Ctrl+C here is no Close.
    QVERIFY(control<QTabWidget>(window, "PageControl")->isVisible());
}

QTEST_MAIN(TestOverview)
#include "tst_overview.moc"
