// SPDX-License-Identifier: MIT
// View > History: the steps by name, the saved state marked, a click going
// to any state with the record and the window following as with Edit > Undo.
#include "gridmouse.h"
#include "windowfixture.h"
#include "support/windowdriver.h"

#include <QAction>
#include <QCheckBox>
#include <QDockWidget>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QUndoView>

// Checks the dock that lists the undo stack: its menu item, its row names, the mark on the saved
// state and what a click on a row does. The main test opens two windows with the same record,
// makes the same four steps in both, then clicks rows in one and uses Undo1 and Redo1 in the
// other, and expects equal records and displays. makeSteps supplies the steps, clickRow the mouse
// click and shown a snapshot of what a window displays. Row 0 is the state before the first step,
// so a row number equals the stack's index.
class TestHistoryPanel : public QObject {
    Q_OBJECT
private slots:
    void init();
    void viewMenuItem();
    void stepsByName();
    void clickGoesWhereUndoGoes_data();
    void clickGoesWhereUndoGoes();
    void savedStateIsMarked();

private:
    std::unique_ptr<TOvikMain> openedWindow(const QString &name);
    QTemporaryDir m_dir;
};

namespace {

QUndoStack *history(TOvikMain &w) { return w.document()->undoStack(); }

// Four steps on three levels and four tabs.
void makeSteps(TOvikMain &w)
{
    control<QTabWidget>(w, "PageControl")->setCurrentIndex(1);
    typeText(control<TLblEdit>(w, "EditLevelTitle"), QStringLiteral("First"));
    // Shows level 2, as the index counts from 0. Each step is made on a tab of its own, so going
    // to a step has to change the tab.
    pickLevel(w, 1);
    control<QTabWidget>(w, "PageControl")->setCurrentIndex(2);
    selectItem(w, 0);
    press(w, cellCentre(10, 10));
    release(w, cellCentre(10, 10));
    pickLevel(w, 2);
    control<QTabWidget>(w, "PageControl")->setCurrentIndex(0);
    typeText(control<TLblEdit>(w, "EditAuthor"), QStringLiteral("Someone"));
    control<QTabWidget>(w, "PageControl")->setCurrentIndex(4);
    letterBox(w, 0)->click();
    // Somewhere else to come back from.
    pickLevel(w, 3);
    control<QTabWidget>(w, "PageControl")->setCurrentIndex(3);
}

void clickRow(TOvikMain &w, int row)
{
    QUndoView *view = control<QUndoView>(w, "HistoryView");
    // A row has a rectangle only once the view is laid out, so the dock must have been opened
    // through its menu item before this is called.
    const QRect place = view->visualRect(view->model()->index(row, 0));
    QVERIFY(!place.isEmpty());
    // The click goes to the viewport, because an item view takes its mouse events there and
    // visualRect uses the viewport's coordinates.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, place.center());
}

// A snapshot of the record and of the controls that the four steps touch, so that two windows can
// be compared field by field.
struct Shown {
    QByteArray record;
    int level;
    int tab;
    QString levelTitle;
    QString author;
    QImage grid;
    // State of letter box 0 for the level on show, which the fourth step changes on level 3.
    bool letter;
};

Shown shown(TOvikMain &w)
{
    return {recordBytes(w.adventure()), w.currentLevel(), control<QTabWidget>(w, "PageControl")->currentIndex(), control<TLblEdit>(w, "EditLevelTitle")->text(),
            control<TLblEdit>(w, "EditAuthor")->text(), control<TGridImage>(w, "GridImage")->picture(), letterBox(w, 0)->isChecked()};
}

} // namespace

void TestHistoryPanel::init() { QVERIFY(m_dir.isValid()); }

// The caller chooses the name because two windows can be open at once, and each needs a file of
// its own in the shared folder.
std::unique_ptr<TOvikMain> TestHistoryPanel::openedWindow(const QString &name)
{
    auto window = shownWindow();
    openCrafted(*window, m_dir.filePath(name), *validAdventure(5));
    return window;
}

void TestHistoryPanel::viewMenuItem()
{
    auto window = shownWindow();
    QAction *item = window->findChild<QAction *>(QStringLiteral("ViewHistory1"));
    QVERIFY(item);
    QCOMPARE(item->text(), QStringLiteral("&History"));
    QVERIFY(item->isCheckable());
    // No adventure is open yet, so there is no history to show.
    QVERIFY(!item->isEnabled());
    QVERIFY(!control<QDockWidget>(window, "HistoryDock")->isVisible());
    QCOMPARE(control<QDockWidget>(window, "HistoryDock")->objectName(), QStringLiteral("HistoryDock"));
    QCOMPARE(control<QUndoView>(window, "HistoryView")->stack(), history(*window));
    auto *view = window->menuBar()->findChild<QMenu *>(QStringLiteral("View1"));
    QVERIFY(view->actions().contains(item));
    // One letter for each item of the menu.
    QStringList letters;
    for (QAction *action : view->actions()) {
        const int amp = action->text().indexOf(QLatin1Char('&'));
        // Items without an "&", such as separators, have no letter and are skipped. "&History"
        // gives "h", and lower case makes letters that differ in case count as the same.
        if (amp >= 0)
            letters << action->text().mid(amp + 1, 1).toLower();
    }
    const int count = letters.size();
    // Removing duplicates shortens the list if two items share a letter, so an unchanged size
    // means the letters are distinct.
    letters.removeDuplicates();
    QCOMPARE(letters.size(), count);

    click(window, "BtnNew");
    QVERIFY(item->isEnabled());
    QVERIFY2(!control<QDockWidget>(window, "HistoryDock")->isVisible(), "shown when asked for");
    item->trigger();
    QVERIFY(control<QDockWidget>(window, "HistoryDock")->isVisible());
    QVERIFY(item->isChecked());
    DialogAnswerer answers;
    answers.button(2);
    click(window, "BtnClose");
    // Closing the adventure hides the dock without forgetting that it was asked for, which the
    // next New relies on.
    QVERIFY(!control<QDockWidget>(window, "HistoryDock")->isVisible());
    QVERIFY(!item->isEnabled());
    click(window, "BtnNew");
    QVERIFY2(control<QDockWidget>(window, "HistoryDock")->isVisible(), "asked for, it comes back with the next adventure");
    item->trigger();
    QVERIFY(!control<QDockWidget>(window, "HistoryDock")->isVisible());
}

void TestHistoryPanel::stepsByName()
{
    auto window = openedWindow(QStringLiteral("names.zdv"));
    action(window, "ViewHistory1")->trigger();
    makeSteps(*window);
    QAbstractItemModel *model = control<QUndoView>(window, "HistoryView")->model();
    // Four steps and the row for the opened state make five.
    QCOMPARE(model->rowCount(), 5);
    QCOMPARE(model->index(0, 0).data().toString(), QStringLiteral("As opened"));
    // Row 0 has no step behind it, so row 1 shows the stack's text 0 and the last row shows text
    // 3.
    for (int row = 1; row < 5; ++row)
        QCOMPARE(model->index(row, 0).data().toString(), history(*window)->text(row - 1));
    QVERIFY(!model->index(2, 0).data().toString().isEmpty());
    // The row of the state on show is the current one.
    QCOMPARE(control<QUndoView>(window, "HistoryView")->currentIndex().row(), 4);
}

void TestHistoryPanel::clickGoesWhereUndoGoes_data()
{
    QTest::addColumn<QList<int>>("rows");
    // The test starts at index 4, after the last step, so row 3 is one undo away.
    QTest::newRow("one back") << QList<int>{3};
    QTest::newRow("three back, two forward") << QList<int>{1, 3};
    QTest::newRow("to the start and to the end") << QList<int>{0, 4};
    // Clicking the row already on show must change nothing, whether it is compared with the menu
    // window or used as the start for the next click.
    QTest::newRow("the same row") << QList<int>{2, 2, 4};
}

void TestHistoryPanel::clickGoesWhereUndoGoes()
{
    QFETCH(QList<int>, rows);
    auto panel = openedWindow(QStringLiteral("panel.zdv"));
    auto menu = openedWindow(QStringLiteral("menu.zdv"));
    action(panel, "ViewHistory1")->trigger();
    const QByteArray opened = recordBytes(panel->adventure());
    makeSteps(*panel);
    makeSteps(*menu);
    // Both windows have to start from equal bytes, or the comparisons after each click would say
    // nothing about the click.
    QCOMPARE(recordBytes(panel->adventure()), recordBytes(menu->adventure()));
    QCOMPARE(history(*panel)->count(), 4);
    // Tracks where the menu window stands. For the rows 1 and 3 it goes from 4 to 1 with three
    // undos, then to 3 with two redos.
    int index = 4;
    for (int row : rows) {
        clickRow(*panel, row);
        QCOMPARE(history(*panel)->index(), row);
        // The same through Edit > Undo and Redo, a step at a time.
        for (; index > row; --index)
            action(menu, "Undo1")->trigger();
        for (; index < row; ++index)
            action(menu, "Redo1")->trigger();
        const Shown byPanel = shown(*panel);
        const Shown byMenu = shown(*menu);
        QVERIFY(byPanel.record == byMenu.record);
        QCOMPARE(byPanel.level, byMenu.level);
        QCOMPARE(byPanel.tab, byMenu.tab);
        QCOMPARE(byPanel.levelTitle, byMenu.levelTitle);
        QCOMPARE(byPanel.author, byMenu.author);
        QVERIFY(byPanel.grid == byMenu.grid);
        QCOMPARE(byPanel.letter, byMenu.letter);
        // At row 0 the two windows could agree and still both be wrong, so the record is also
        // compared with the bytes taken before any step.
        if (row == 0)
            QVERIFY2(byPanel.record == opened, "the start is the record as opened");
    }
}

void TestHistoryPanel::savedStateIsMarked()
{
    auto window = openedWindow(QStringLiteral("saved.zdv"));
    action(window, "ViewHistory1")->trigger();
    QAbstractItemModel *model = control<QUndoView>(window, "HistoryView")->model();
    // Collects the rows that carry an icon, which QUndoView puts on the stack's clean state. The
    // model is read again on each call, so the same lambda serves after every change.
    const auto marked = [model] {
        QList<int> rows;
        for (int row = 0; row < model->rowCount(); ++row)
            if (!model->index(row, 0).data(Qt::DecorationRole).value<QIcon>().isNull())
                rows << row;
        return rows;
    };
    QCOMPARE(marked(), QList<int>{0});
    makeSteps(*window);
    // New steps move the index but not the mark, because the file still holds the state it was
    // opened with.
    QCOMPARE(marked(), QList<int>{0});
    // Goes back to the middle of the history before saving, so the mark has to land on the current
    // state and not on the newest one.
    clickRow(*window, 2);
    QVERIFY(window->BtnSaveClick());
    QCOMPARE(marked(), QList<int>{2});
    clickRow(*window, 4);
    QCOMPARE(marked(), QList<int>{2});
    // Recovered work is unsaved: no state is the file's.
    window->recoverAdventure(window->adventure(), QByteArray(), DiskState());
    // Recovering drops the four steps and leaves the starting row, which this time carries no
    // mark.
    QCOMPARE(model->rowCount(), 1);
    QCOMPARE(marked(), QList<int>());
    // A new adventure is its own start.
    DialogAnswerer answers;
    answers.button(2);
    click(window, "BtnNew");
    QCOMPARE(marked(), QList<int>{0});
}

QTEST_MAIN(TestHistoryPanel)
#include "tst_historypanel.moc"
