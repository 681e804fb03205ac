// SPDX-License-Identifier: MIT
// Tools and panels come from their registries: every tool and panel the
// editor has is on them, and one added through a registry alone gets its
// button, key, action, View item, showing and settings.
#include "cellcodes.h"
#include "gridmouse.h"
#include "panelregistry.h"
#include "toolregistry.h"
#include "tools/gridtool.h"
#include "windowfixture.h"
#include "windowmemory.h"

#include <QAction>
#include <QDockWidget>
#include <QMenu>
#include <QMenuBar>
#include <QStandardPaths>
#include <QTabWidget>
#include <QToolButton>
#include <QUndoStack>
#include <QtTest>

namespace {

// A tool no editor has: a click paints the clicked cell Solid, whatever the item.
class TStampTool : public TGridTool {
public:
    // The test finds the button as BtnStamp and its action as BtnStampKey, so a change of this
    // string has to go with a change of those lookups.
    const char *id() const override { return "Stamp"; }
    QString name() const override { return QStringLiteral("Stamp"); }
    QString hint() const override { return QStringLiteral("Stamp (T)"); }
    const char *picture() const override { return "about"; }
    Qt::Key key() const override { return Qt::Key_T; }
    // An Area tool, like the fill in the table below, so its button is expected in the tab row
    // (MoreTools) and not under the items.
    TToolKind kind() const override { return TToolKind::Area; }
    QString stepName() const override { return QStringLiteral("Stamp"); }
    CellDraws press(TLevel &level, const TToolInput &input) override
    {
        // The press changes the level itself and also answers what to draw. The test checks both:
        // the cell's Code in the level record and the colour on the grid.
        cellAt(level, input.cell.x(), input.cell.y()).Code = ccSolid;
        return {{input.cell.x(), input.cell.y(), CellLook(ccSolid)}};
    }
    // Moving and releasing add nothing, so a press and release on (4, 5) leaves (5, 5) clear and
    // makes one undo step.
    CellDraws move(TLevel &, const TToolInput &) override { return {}; }
    CellDraws release(TLevel &, const TToolInput &) override { return {}; }
};

// A panel no editor has, shown only while an adventure is open.
// Owned by the window, as the editor's own panels are.
class TNotesPanel : public QObject, public TPanel {
public:
    // The window is the QObject parent of both the panel and its dock. They go when the window
    // goes, which is why the tests create the panel with new and have no delete for it.
    explicit TNotesPanel(QWidget *window)
        : QObject(window), m_dock(new QDockWidget(QStringLiteral("Notes"), window))
    {
        m_dock->setObjectName(QStringLiteral("NotesDock"));
    }
    QDockWidget *dock() const override { return m_dock; }
    QString viewItemName() const override { return QStringLiteral("ViewNotes1"); }
    QString viewItemText() const override { return QStringLiteral("&Notes"); }
    QKeySequence viewItemShortcut() const override { return QKeySequence(Qt::Key_F9); }
    // The window memory keeps the panel's wanted state under this key; the test reads it back as
    // window/notesPanel.
    QString settingsKey() const override { return QStringLiteral("notesPanel"); }

private:
    QDockWidget *m_dock;
};

// Works because the registry is a QObject below the window with this object name. findChild
// answers null when there is none, so everyToolIsRegistered verifies the pointer before using it.
TToolRegistry *toolsOf(TOvikMain &window) { return window.findChild<TToolRegistry *>(QStringLiteral("ToolRegistry")); }

TPanelRegistry *panelsOf(TOvikMain &window)
{
    return window.findChild<TPanelRegistry *>(QStringLiteral("PanelRegistry"));
}

// Gives the View menu as a list in menu order, with "-" for a separator, so that one comparison
// checks both which items are there and where they stand. An action without an object name would
// show as an empty string.
QStringList viewMenuNames(TOvikMain &window)
{
    QStringList names;
    for (QAction *item : window.menuBar()->findChild<QMenu *>(QStringLiteral("View1"))->actions())
        names << (item->isSeparator() ? QStringLiteral("-") : item->objectName());
    return names;
}

// A value the window memory kept.
QVariant kept(const QString &key)
{
    const QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("OVIK"),
                             QCoreApplication::applicationName());
    // No default is passed, so a key that was not written comes back as an invalid QVariant and
    // not as false.
    return settings.value(QStringLiteral("window/") + key);
}

} // namespace

// Each registry is tested in two ways. A table with one row per built-in tool or panel compares
// what the registry holds with what the window shows, and a tool or panel known to this test alone
// is then added to a window to see that everything else follows from the add.
class TestRegistries : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void everyToolIsRegistered_data();
    void everyToolIsRegistered();
    void aToolAddedAloneWorks();
    void everyPanelIsRegistered_data();
    void everyPanelIsRegistered();
    void aPanelAddedAloneWorks();
};

void TestRegistries::initTestCase()
{
    // Runs once before the first test. Test mode points Qt's standard paths at test locations, and
    // forgetting the window keeps a state left by an earlier run from reaching the first test.
    QStandardPaths::setTestModeEnabled(true);
    forgetWindow();
}

void TestRegistries::everyToolIsRegistered_data()
{
    // The index is the tool's place in the registry, so the rows also fix the order of the tools.
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<QString>("statusTip");
    QTest::addColumn<QString>("spoken");
    QTest::addColumn<QKeySequence>("key");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("onPanel"); // under the items, or beside the tabs
    // The pencil and the brush have a short tool tip and name their key in the status tip. The
    // other four name the key in the tool tip and leave the status tip empty.
    QTest::newRow("pencil") << 0 << "BtnPencil" << "Draw" << "Draw (P)" << "Pencil" << QKeySequence(Qt::Key_P)
                            << int(TToolKind::Stroke) << true;
    QTest::newRow("brush") << 1 << "BtnBrush" << "Paint" << "Paint (B)" << "Brush" << QKeySequence(Qt::Key_B)
                           << int(TToolKind::Stroke) << true;
    QTest::newRow("line") << 2 << "BtnLine" << "Line (L)" << "" << "Line" << QKeySequence(Qt::Key_L)
                          << int(TToolKind::Shape) << false;
    QTest::newRow("rectangle") << 3 << "BtnRect" << "Rectangle (R)" << "" << "Rectangle" << QKeySequence(Qt::Key_R)
                               << int(TToolKind::Shape) << false;
    QTest::newRow("fill") << 4 << "BtnFill" << "Fill (F)" << "" << "Fill" << QKeySequence(Qt::Key_F)
                          << int(TToolKind::Area) << false;
    QTest::newRow("select") << 5 << "BtnSelect" << "Select (S)" << "" << "Select" << QKeySequence(Qt::Key_S)
                            << int(TToolKind::Selection) << false;
}

void TestRegistries::everyToolIsRegistered()
{
    QFETCH(int, index);
    QFETCH(QString, button);
    QFETCH(QString, hint);
    QFETCH(QString, statusTip);
    QFETCH(QString, spoken);
    QFETCH(QKeySequence, key);
    QFETCH(int, kind);
    QFETCH(bool, onPanel);
    TOvikMain window;
    TToolRegistry *tools = toolsOf(window);
    QVERIFY(tools);
    // A seventh built-in tool needs this number raised as well as a new row above; without that,
    // all the rows fail.
    QCOMPARE(tools->count(), 6);
    QCOMPARE(int(tools->tool(index)->kind()), kind);
    QToolButton *shown = tools->button(index);
    QVERIFY(shown);
    // Compares pointers: the registry must hand out the very button that stands in the window, not
    // a second one with the same name.
    QCOMPARE(shown, window.findChild<QToolButton *>(button));
    QCOMPARE(shown->toolTip(), hint);
    QCOMPARE(shown->statusTip(), statusTip);
    QCOMPARE(shown->accessibleName(), spoken);
    QVERIFY(!shown->icon().isNull());
    // In a new window the first tool, the pencil, is the chosen one and the others are not.
    QCOMPARE(shown->isChecked(), index == 0);
    // The pencil and the brush stand under the items; the rest in the tab row.
    QCOMPARE(shown->parentWidget()->objectName() == QLatin1String("MoreTools"), !onPanel);
    auto *action = window.findChild<QAction *>(button + QStringLiteral("Key"));
    QCOMPARE(action, tools->action(index));
    QCOMPARE(action->shortcut(), key);
    QCOMPARE(action->text(), spoken);
}

void TestRegistries::aToolAddedAloneWorks()
{
    auto window = shownWindow();
    window->BtnNewClick();
    // The third tab holds the grid. The tools' keys work on this tab alone, so it has to be chosen
    // before the key is tried.
    window->findChild<QTabWidget *>(QStringLiteral("PageControl"))->setCurrentIndex(2);
    // Qt delivers a window's shortcuts only while that window is active, so the key click further
    // down would do nothing without this wait.
    QApplication::setActiveWindow(window.get());
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    // The window is already shown when the tool is added, so the registry has to build the button
    // and action into a running window. The registry takes ownership through the unique_ptr.
    toolsOf(*window)->add(std::make_unique<TStampTool>());

    auto *button = window->findChild<QToolButton *>(QStringLiteral("BtnStamp"));
    QVERIFY(button);
    QVERIFY(button->isVisible());
    QCOMPARE(button->parentWidget()->objectName(), QStringLiteral("MoreTools"));
    QCOMPARE(button->toolTip(), QStringLiteral("Stamp (T)"));
    QCOMPARE(button->accessibleName(), QStringLiteral("Stamp"));
    QVERIFY(!button->isChecked());
    // Its action: the key that chooses it, named and pictured for a menu.
    auto *action = window->findChild<QAction *>(QStringLiteral("BtnStampKey"));
    QVERIFY(action);
    QCOMPARE(action->text(), QStringLiteral("Stamp"));
    QVERIFY(!action->icon().isNull());
    QVERIFY(action->isEnabled());
    // A shortcut works through the widget its action belongs to; being among the window's actions
    // lets the key work wherever the focus is in the window.
    QVERIFY(window->actions().contains(action));

    auto *pencil = window->findChild<QToolButton *>(QStringLiteral("BtnPencil"));
    QVERIFY(pencil->isChecked());
    // The key goes to the window, not to the button, so it is the action's shortcut that has to
    // change the tool. The pencil must let go as the stamp is chosen.
    QTest::keyClick(window.get(), Qt::Key_T);
    QVERIFY(button->isChecked());
    QVERIFY(!pencil->isChecked());
    // Only on the grid's tab, as the other tools' keys.
    window->findChild<QTabWidget *>(QStringLiteral("PageControl"))->setCurrentIndex(0);
    QVERIFY(!action->isEnabled());
    QVERIFY(!button->isVisible());
    window->findChild<QTabWidget *>(QStringLiteral("PageControl"))->setCurrentIndex(2);
    QVERIFY(action->isEnabled());

    // The controller feeds it: a click paints cell (4, 5) as one step of its name.
    QCOMPARE(cellAt(window->currentLevelRecord(), 4, 5).Code, quint8(ccClear));
    // Undo entries count from 0, so the count before the click is the index of the step the click
    // adds: with 0 steps before, the new one is text(0).
    const int steps = window->document()->undoStack()->count();
    press(*window, cellCentre(4, 5));
    release(*window, cellCentre(4, 5));
    QCOMPARE(cellAt(window->currentLevelRecord(), 4, 5).Code, quint8(ccSolid));
    QCOMPARE(cellAt(window->currentLevelRecord(), 5, 5).Code, quint8(ccClear));
    QCOMPARE(window->document()->undoStack()->count(), steps + 1);
    QCOMPARE(window->document()->undoStack()->text(steps), QStringLiteral("Stamp in level 1"));
    // The mask drops the top byte, the alpha, so that just red, green and blue are compared.
    QCOMPARE(centreOf(*window, 4, 5) & 0xffffffu, CellLook(ccSolid).rgb & 0xffffffu);
    window->document()->setModified(false);
}

void TestRegistries::everyPanelIsRegistered_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("dock");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("wanted"); // at first
    QTest::addColumn<int>("area");
    QTest::newRow("levels") << 0 << "LevelsDock" << "ViewLevels1" << "levelsPanel" << true
                            << int(Qt::RightDockWidgetArea);
    QTest::newRow("overview") << 1 << "OverviewDock" << "ViewOverview1" << "overviewPanel" << false
                              << int(Qt::LeftDockWidgetArea);
    QTest::newRow("history") << 2 << "HistoryDock" << "ViewHistory1" << "historyPanel" << false
                             << int(Qt::RightDockWidgetArea);
}

void TestRegistries::everyPanelIsRegistered()
{
    QFETCH(int, index);
    QFETCH(QString, dock);
    QFETCH(QString, item);
    QFETCH(QString, key);
    QFETCH(bool, wanted);
    QFETCH(int, area);
    TOvikMain window;
    TPanelRegistry *panels = panelsOf(window);
    QVERIFY(panels);
    // As with the tools, a new built-in panel changes this number, and it needs a row of its own.
    QCOMPARE(panels->panels().size(), 3);
    TPanel *panel = panels->panels()[index];
    QCOMPARE(panel->dock(), window.findChild<QDockWidget *>(dock));
    QCOMPARE(panel->settingsKey(), key);
    QVERIFY(panel->showsOnlyWhileOpen());
    QCOMPARE(int(window.dockWidgetArea(panel->dock())), area);
    QCOMPARE(TPanelRegistry::viewItem(*panel), window.findChild<QAction *>(item));
    QCOMPARE(window.isPanelWanted(panel->dock()), wanted);
    // The first six entries suffice to place the three panel items: two at the top, and the
    // history after the separator and the level steps.
    QCOMPARE(viewMenuNames(window).mid(0, 6), (QStringList{"ViewLevels1", "ViewOverview1", "-", "PreviousLevel1",
                                                           "NextLevel1", "ViewHistory1"}));
    // What the window keeps of it.
    forgetWindow();
    // The state is forgotten first, so the value read next can come only from this call.
    // Forgetting it again leaves nothing behind for the next row.
    rememberWindow(window);
    QCOMPARE(kept(key), QVariant(wanted));
    forgetWindow();
}

void TestRegistries::aPanelAddedAloneWorks()
{
    {
        // The inner block ends this window's life before the second one is made, so the panel's
        // state can pass between them through the settings alone.
        auto window = shownWindow();
        auto *notes = new TNotesPanel(window.get());
        panelsOf(*window)->add(*notes);
        QDockWidget *dock = window->findChild<QDockWidget *>(QStringLiteral("NotesDock"));
        // The panel names no area of its own, and the right side is where it is expected to land.
        QCOMPARE(window->dockWidgetArea(dock), Qt::RightDockWidgetArea);
        auto *item = window->findChild<QAction *>(QStringLiteral("ViewNotes1"));
        QVERIFY(item);
        QCOMPARE(item->text(), QStringLiteral("&Notes"));
        QCOMPARE(item->shortcut(), QKeySequence(Qt::Key_F9));
        QVERIFY(window->actions().contains(item));
        // After the last panel's item, before the zoom's separator.
        QCOMPARE(viewMenuNames(*window).mid(0, 8), (QStringList{"ViewLevels1", "ViewOverview1", "-", "PreviousLevel1",
                                                                "NextLevel1", "ViewHistory1", "ViewNotes1", "-"}));
        // Nothing to show before an adventure is open.
        QVERIFY(!item->isEnabled());
        QVERIFY(dock->isHidden());
        window->BtnNewClick();
        QVERIFY(item->isEnabled());
        QVERIFY(dock->isHidden()); // not wanted yet
        QTest::keyClick(window.get(), Qt::Key_F9);
        QVERIFY(dock->isVisible());
        QVERIFY(window->isPanelWanted(dock));
        window->document()->setModified(false);
        window->BtnCloseClick();
        QVERIFY(dock->isHidden());
        QVERIFY(!item->isEnabled());
        QVERIFY(window->isPanelWanted(dock)); // back with the next adventure
        window->BtnNewClick();
        QVERIFY(dock->isVisible());
        forgetWindow();
        rememberWindow(*window);
        QCOMPARE(kept(QStringLiteral("notesPanel")), QVariant(true));
        window->document()->setModified(false);
    }
    // A new window with the panel added gets it back as wanted.
    TOvikMain window;
    // The panel has to be registered before restoreWindow runs. It starts as not wanted, so the
    // true seen afterwards comes from the kept value and not from a default.
    panelsOf(window)->add(*new TNotesPanel(&window));
    QDockWidget *dock = window.findChild<QDockWidget *>(QStringLiteral("NotesDock"));
    QVERIFY(!window.isPanelWanted(dock));
    QVERIFY(restoreWindow(window));
    QVERIFY(window.isPanelWanted(dock));
    forgetWindow();
}

QTEST_MAIN(TestRegistries)
#include "tst_registries.moc"
