// SPDX-License-Identifier: MIT
#include "windowfixture.h"
#include "support/windowdriver.h"

#include <QAction>
#include <QCheckBox>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

// Checks the main window from outside, finding its controls, menus and dialogs by object name and
// comparing their state, geometry, texts and shortcuts with fixed values. Each test builds its own
// window, so nothing carries over from one test to the next. Tests that ask about visibility or
// send input use a window already on show, while those that only read the object tree do without.
// Where a message box may come up, a DialogAnswerer is in place before the input that could open
// it, and its list of boxes seen is compared afterwards.
class TestMainWindow : public QObject {
    Q_OBJECT
private slots:
    void everyControlHasItsName_data();
    void everyControlHasItsName();
    void stateRightAfterStart();
    void windowShell();
    void levelSelectorItems();
    void fileMenuOrderAndShortcuts();
    void fileDialogs();
    void laterActivationsDoNothing();
    void toolbarAndMenuShareHandlers();
};

// Each name is a row of its own, so a missing control is reported by name and the remaining names
// are still checked.
void TestMainWindow::everyControlHasItsName_data()
{
    QTest::addColumn<QString>("name");
    // Menu actions, file dialogs and the timer stand beside the widgets, so the lookup has to go
    // by QObject. Names match exactly, capitals included.
    const char *names[] = {
        "ToolBar", "BtnNew", "BtnOpen", "BtnClose", "BtnSave", "LabelSaved", "el_CBLevel", "CBLevel", "BtnExit",
        "MainMenu", "OpenDialog", "SaveDialog", "Timer", "PageControl", "Tab1", "Tab2", "Tab3", "Tab4", "Tab5",
        "EditAdventureTitle", "EditAuthor", "el_EditAuthor", "EditAuthorMail", "EnhLabel1", "EditNoOfLevels",
        "el_EditNoOfLevels", "Label2", "EnhLabel2", "EditLevelSource", "EditLevelDestination", "BtnCopyLevel",
        "BtnResetHighScores", "EditLevelTitle", "RGLevelType", "RGThemeSpeciality", "RGLetterAppearance",
        "CBStartSpeed", "el_CBStartSpeed", "CBEndSpeed", "el_CBEndSpeed", "CBNextElements", "EditIncSpeed",
        "Label1", "EditLinesToFinish", "EditTimeToFinish", "GridImage", "RGDrawCube", "ShapeColor1",
        "ShapeColor2", "ShapeColor3", "ShapeColor4", "Shape1", "Shape7", "Shape8", "Shape12", "Shape74",
        "BtnPencil", "BtnBrush", "BtnClearAllBricks", "EditCopyGrid", "BtnCopyGrid", "CBElement1", "CBElement18",
        "BtnDeselectAllElements", "BtnSelectClassicElements", "BtnSelectAllElements", "CBLetterA", "CBLetterL",
        "BtnDeselectAllLetters", "BtnSelectAllLetters", "New1", "Open1", "Close1", "Save1", "Quit1", "AboutOVIK1",
    };
    for (const char *name : names)
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestMainWindow::everyControlHasItsName()
{
    QFETCH(QString, name);
    TOvikMain window;
    // findChild searches the whole tree below the window, so a control may move to another parent
    // without breaking this.
    QVERIFY2(window.findChild<QObject *>(name), qPrintable(name + QStringLiteral(" is missing")));
    // A second object of the same name would leave it to the order of the tree which one a lookup
    // by name returns.
    QCOMPARE(window.findChildren<QObject *>(name).size(), 1);
}

void TestMainWindow::stateRightAfterStart()
{
    // isVisible() is false for every child of a window that is not on show, so the checks for
    // hidden controls mean something only on a shown window.
    auto window = shownWindow();
    QVERIFY(!control<QTabWidget>(window, "PageControl")->isVisible());
    QVERIFY(!control<TLblComboBox>(window, "CBLevel")->isVisible());
    QVERIFY(!control<TEnhLabel>(window, "el_CBLevel")->isVisible());
    QVERIFY(!control<QToolButton>(window, "BtnSave")->isEnabled());
    QVERIFY(!control<QToolButton>(window, "BtnClose")->isEnabled());
    QVERIFY(!action(window, "Save1")->isEnabled());
    QVERIFY(!action(window, "Close1")->isEnabled());
    QVERIFY(control<QToolButton>(window, "BtnNew")->isEnabled() && control<QToolButton>(window, "BtnOpen")->isEnabled() && control<QToolButton>(window, "BtnExit")->isEnabled());
    QVERIFY(action(window, "AboutOVIK1")->isEnabled());
    QCOMPARE(window->isModified(), false);
    // A property that does not exist reads as 0 through toInt(), so -1 also proves that the
    // property is there.
    QCOMPARE(window->property("SavedNoticeTicks").toInt(), -1);
    // The closing slash belongs to the value; together with the next check this places the folder
    // under the application's own directory.
    QVERIFY(window->property("AdventuresDir").toString().endsWith(QStringLiteral("/Adventures/")));
    QVERIFY(window->property("AdventuresDir").toString().startsWith(QCoreApplication::applicationDirPath()));
    QVERIFY2(!QDir(window->property("AdventuresDir").toString()).exists() || QFileInfo(QCoreApplication::applicationDirPath() + "/Adventures").isDir(),
             "the folder is never created");

    // Ctrl+S and Ctrl+C do nothing while no adventure is open.
    DialogAnswerer answers;
    QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
    QTest::keyClick(window.get(), Qt::Key_C, Qt::ControlModifier);
    // Runs the event loop for a while, so that a box opened late would still reach the answerer
    // before the list is compared.
    QTest::qWait(50);
    QCOMPARE(answers.seen, QStringList());
    QVERIFY(!control<QTabWidget>(window, "PageControl")->isVisible());

    // The notice is hidden from the first tick on.
    window->TimerTimer();
    QVERIFY(!control<QLabel>(window, "LabelSaved")->isVisible());
}

void TestMainWindow::windowShell()
{
    auto window = shownWindow();
    QVERIFY(window->windowTitle().startsWith(QStringLiteral("Zindra Adventure Level Editor")));
    // The size is that of the central widget, so the height of the menu bar does not count. The
    // positions below are relative to their own parents.
    QCOMPARE(window->centralWidget()->size(), QSize(641, 552));
    QCOMPARE(control<QFrame>(window, "ToolBar")->geometry(), QRect(0, 0, 641, 27));
    // The pages start 4 pixels below the toolbar, which is 27 high, and fill the rest: 31 + 521 =
    // 552.
    QCOMPARE(control<QTabWidget>(window, "PageControl")->geometry(), QRect(0, 31, 641, 521));
    // All five buttons share top, width and height, so the table holds just the left edge. Exit
    // ends at 616 + 23 = 639, 2 pixels before the toolbar's right edge.
    const struct {
        QToolButton *button;
        int left;
        const char *tip;
    } buttons[] = {{control<QToolButton>(window, "BtnNew"), 1, "New"},
                   {control<QToolButton>(window, "BtnOpen"), 26, "Open"},
                   {control<QToolButton>(window, "BtnClose"), 49, "Close"},
                   {control<QToolButton>(window, "BtnSave"), 74, "Save"},
                   {control<QToolButton>(window, "BtnExit"), 616, "Exit"}};
    for (const auto &b : buttons) {
        QCOMPARE(b.button->geometry(), QRect(b.left, 2, 23, 23));
        QCOMPARE(b.button->toolTip(), QString::fromLatin1(b.tip));
        QVERIFY(b.button->autoRaise());
        QVERIFY(!b.button->icon().isNull());
    }
    // Save ends at 74 + 23 = 97, which leaves 7 pixels before the label.
    QCOMPARE(control<QLabel>(window, "LabelSaved")->x(), 104);
    // With its width of 41 the selector ends at 609, 7 pixels before Exit at 616.
    QCOMPARE(control<TLblComboBox>(window, "CBLevel")->geometry().left(), 568);
    QCOMPARE(control<TLblComboBox>(window, "CBLevel")->width(), 41);
    QCOMPARE(control<QTimer>(window, "Timer")->interval(), 10);
    QVERIFY(control<QTimer>(window, "Timer")->isActive());
    // The space in front of "Elements" is part of the caption, and the comparison is exact.
    const QStringList tabs = {"Adventure", "Level settings", "Logical scheme", " Elements", "Letters"};
    QCOMPARE(control<QTabWidget>(window, "PageControl")->count(), 5);
    for (int i = 0; i < 5; ++i)
        QCOMPARE(control<QTabWidget>(window, "PageControl")->tabText(i), tabs[i]);
    // Made at its design size, it can be resized (see tst_windowfit).
    QVERIFY(window->minimumSize() != window->maximumSize());
}

void TestMainWindow::levelSelectorItems()
{
    TOvikMain window;
    // The list is complete with no adventure open. The index is the level number less one, so
    // index 8 reads 09 and index 99 reads 100.
    QCOMPARE(control<TLblComboBox>(window, "CBLevel")->count(), 100);
    // Numbers are padded to two digits, which leaves 100 as the one entry with three.
    QCOMPARE(control<TLblComboBox>(window, "CBLevel")->itemText(0), QStringLiteral("01"));
    QCOMPARE(control<TLblComboBox>(window, "CBLevel")->itemText(8), QStringLiteral("09"));
    QCOMPARE(control<TLblComboBox>(window, "CBLevel")->itemText(98), QStringLiteral("99"));
    QCOMPARE(control<TLblComboBox>(window, "CBLevel")->itemText(99), QStringLiteral("100"));
    QCOMPARE(control<TLblComboBox>(window, "CBLevel")->maxVisibleItems(), 40);
    QVERIFY2(!control<TLblComboBox>(window, "CBLevel")->isEditable(), "the selector is list-only");
}

void TestMainWindow::fileMenuOrderAndShortcuts()
{
    TOvikMain window;
    const QList<QAction *> menus = window.menuBar()->actions();
    // A wrong count ends the test here, before the fixed indexes below could run past the end of
    // the list.
    QCOMPARE(menus.size(), 5);
    QCOMPARE(menus[0]->text(), QStringLiteral("&File"));
    QCOMPARE(menus[1]->text(), QStringLiteral("&Edit"));
    QCOMPARE(menus[2]->text(), QStringLiteral("&View"));
    QCOMPARE(menus[3]->text(), QStringLiteral("&Level"));
    QCOMPARE(menus[4]->text(), QStringLiteral("&Help"));
    // Separators are actions too and take up an index: 5 of the 15 entries are separators. An item
    // added in the middle shifts each index after it.
    const QList<QAction *> items = menus[0]->menu()->actions();
    // Open Recent and Compare with... come after a separator, then the
    // two ways back to work thrown away, after another.
    QCOMPARE(items.size(), 15);
    QVERIFY(items[9]->isSeparator());
    // A submenu appears in its parent as an action, so the entry is recognised by the menu it
    // carries.
    QCOMPARE(items[10]->menu(), control<QMenu>(window, "OpenRecent1"));
    QCOMPARE(items[11], action(window, "CompareWith1"));
    QVERIFY(items[12]->isSeparator());
    QCOMPARE(items[13], action(window, "RecoverDiscarded1"));
    QCOMPARE(items[13]->objectName(), QStringLiteral("RecoverDiscarded1"));
    QCOMPARE(items[13]->text(), QStringLiteral("Recover &discarded work..."));
    QCOMPARE(items[14], action(window, "RecoverNow1"));
    QCOMPARE(items[14]->objectName(), QStringLiteral("RecoverNow1"));
    QCOMPARE(items[14]->text(), QStringLiteral("Reco&ver..."));
    // Nothing to recover in a window that keeps nothing.
    QVERIFY(!action(window, "RecoverDiscarded1")->isEnabled());
    QVERIFY(!action(window, "RecoverNow1")->isEnabled());
    // Compares pointers, so it is the named action itself that must stand here, not another one
    // with the same text.
    QCOMPARE(items[0], action(window, "New1"));
    QVERIFY(items[1]->isSeparator());
    QCOMPARE(items[2], action(window, "Open1"));
    QCOMPARE(items[3], action(window, "Close1"));
    QVERIFY(items[4]->isSeparator());
    QCOMPARE(items[5], action(window, "Save1"));
    QCOMPARE(items[6], action(window, "SaveAs1")); // right after Save
    QVERIFY(items[7]->isSeparator());
    QCOMPARE(items[8], action(window, "Quit1"));
    // QAction::text() keeps the & that marks the accelerator, so the captions include it. Ctrl+C
    // means Close in this window.
    const struct {
        QAction *item;
        const char *caption;
        QKeySequence shortcut;
    } expected[] = {
        {action(window, "New1"), "&New", QKeySequence(Qt::CTRL | Qt::Key_N)},
        {action(window, "Open1"), "&Open", QKeySequence(Qt::CTRL | Qt::Key_O)},
        {action(window, "Close1"), "&Close", QKeySequence(Qt::CTRL | Qt::Key_C)},
        {action(window, "SaveAs1"), "Save &as...", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
        {action(window, "Save1"), "&Save", QKeySequence(Qt::CTRL | Qt::Key_S)},
        {action(window, "Quit1"), "&Exit", QKeySequence(Qt::ALT | Qt::Key_F4)},
    };
    for (const auto &e : expected) {
        QCOMPARE(e.item->text(), QString::fromLatin1(e.caption));
        QCOMPARE(e.item->shortcut(), e.shortcut);
        QVERIFY(!e.item->icon().isNull());
    }
    QCOMPARE(action(window, "AboutOVIK1")->text(), QStringLiteral("About OVIK"));
    QVERIFY(!action(window, "AboutOVIK1")->icon().isNull());
}

void TestMainWindow::fileDialogs()
{
    // The dialogs are children of the window and already set up, so they can be read without being
    // opened.
    auto window = shownWindow();
    const struct {
        QFileDialog *dialog;
        const char *title;
        QFileDialog::AcceptMode mode;
    } dialogs[] = {{control<QFileDialog>(window, "OpenDialog"), "Open Zindra Adventure", QFileDialog::AcceptOpen},
                   {control<QFileDialog>(window, "SaveDialog"), "Save Zindra Adventure", QFileDialog::AcceptSave}};
    for (const auto &d : dialogs) {
        QCOMPARE(d.dialog->windowTitle(), QString::fromLatin1(d.title));
        QCOMPARE(d.dialog->acceptMode(), d.mode);
        QCOMPARE(d.dialog->nameFilters(), QStringList{"Zindra Adventure Files (*.zdv)"});
        // Qt keeps the suffix without its dot and adds it to a file name typed without one.
        QCOMPARE(d.dialog->defaultSuffix(), QStringLiteral("zdv"));
        // The option is a negative one: left unset, the dialog asks before a file is overwritten.
        QVERIFY(!d.dialog->testOption(QFileDialog::DontConfirmOverwrite));
        QVERIFY(!d.dialog->testOption(QFileDialog::ReadOnly));
    }
    QCOMPARE(control<QFileDialog>(window, "OpenDialog")->fileMode(), QFileDialog::ExistingFile);
}

// Start-up hides the pages and disables Save. If that ran again on a later show or activation, an
// open adventure would vanish from view.
void TestMainWindow::laterActivationsDoNothing()
{
    auto window = shownWindow();
    click(window, "BtnNew");
    QVERIFY(control<QTabWidget>(window, "PageControl")->isVisible());
    window->hide();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    window->activateWindow();
    // Lets the events of the new activation arrive; checking at once could pass before they had
    // any effect.
    QTest::qWait(20);
    QVERIFY(control<QTabWidget>(window, "PageControl")->isVisible());
    QVERIFY(control<TLblComboBox>(window, "CBLevel")->isVisible());
    QVERIFY(control<QToolButton>(window, "BtnSave")->isEnabled());
}

// Opens from the menu and closes from the toolbar, then checks that the menu item has followed the
// button's work.
void TestMainWindow::toolbarAndMenuShareHandlers()
{
    auto window = shownWindow();
    action(window, "New1")->trigger();
    QVERIFY(control<QTabWidget>(window, "PageControl")->isVisible());
    // A new adventure counts as unsaved from the start, which is why closing it asks a question.
    QVERIFY(window->isModified());
    DialogAnswerer answers;
    answers.button(2); // "No": drop the new adventure
    // The answer is queued before this click, because the click does not return until the question
    // has been answered.
    QTest::mouseClick(control<QToolButton>(window, "BtnClose"), Qt::LeftButton);
    // An entry is the box's caption and its text, joined by a bar.
    QCOMPARE(answers.seen, QStringList{"Question|You have some unsaved work. Save now?"});
    QVERIFY(!control<QTabWidget>(window, "PageControl")->isVisible());
    QVERIFY(!action(window, "Close1")->isEnabled());
}

// The test class is declared in a .cpp file, so its generated .moc has to be included below, or
// the meta-object is missing at link time.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
