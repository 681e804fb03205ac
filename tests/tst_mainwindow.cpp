// SPDX-License-Identifier: MIT
#include "windowfixture.h"

#include <QAction>
#include <QCheckBox>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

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

void TestMainWindow::everyControlHasItsName_data()
{
    QTest::addColumn<QString>("name");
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
    QVERIFY2(window.findChild<QObject *>(name), qPrintable(name + QStringLiteral(" is missing")));
    QCOMPARE(window.findChildren<QObject *>(name).size(), 1);
}

void TestMainWindow::stateRightAfterStart()
{
    auto window = shownWindow();
    QVERIFY(!window->PageControl->isVisible());
    QVERIFY(!window->CBLevel->isVisible());
    QVERIFY(!window->el_CBLevel->isVisible());
    QVERIFY(!window->BtnSave->isEnabled());
    QVERIFY(!window->BtnClose->isEnabled());
    QVERIFY(!window->Save1->isEnabled());
    QVERIFY(!window->Close1->isEnabled());
    QVERIFY(window->BtnNew->isEnabled() && window->BtnOpen->isEnabled() && window->BtnExit->isEnabled());
    QVERIFY(window->AboutOVIK1->isEnabled());
    QCOMPARE(window->isModified(), false);
    QCOMPARE(window->SavedNoticeTicks, -1);
    QVERIFY(window->AdventuresDir.endsWith(QStringLiteral("/Adventures/")));
    QVERIFY(window->AdventuresDir.startsWith(QCoreApplication::applicationDirPath()));
    QVERIFY2(!QDir(window->AdventuresDir).exists() || QFileInfo(QCoreApplication::applicationDirPath() + "/Adventures").isDir(),
             "the folder is never created");

    // Ctrl+S and Ctrl+C do nothing while no adventure is open.
    DialogAnswerer answers;
    QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
    QTest::keyClick(window.get(), Qt::Key_C, Qt::ControlModifier);
    QTest::qWait(50);
    QCOMPARE(answers.seen, QStringList());
    QVERIFY(!window->PageControl->isVisible());

    // The notice is hidden from the first tick on.
    window->TimerTimer();
    QVERIFY(!window->LabelSaved->isVisible());
}

void TestMainWindow::windowShell()
{
    auto window = shownWindow();
    QVERIFY(window->windowTitle().startsWith(QStringLiteral("Zindra Adventure Level Editor")));
    QCOMPARE(window->centralWidget()->size(), QSize(641, 552));
    QCOMPARE(window->ToolBar->geometry(), QRect(0, 0, 641, 27));
    QCOMPARE(window->PageControl->geometry(), QRect(0, 31, 641, 521));
    const struct {
        QToolButton *button;
        int left;
        const char *tip;
    } buttons[] = {{window->BtnNew, 1, "New"},
                   {window->BtnOpen, 26, "Open"},
                   {window->BtnClose, 49, "Close"},
                   {window->BtnSave, 74, "Save"},
                   {window->BtnExit, 616, "Exit"}};
    for (const auto &b : buttons) {
        QCOMPARE(b.button->geometry(), QRect(b.left, 2, 23, 23));
        QCOMPARE(b.button->toolTip(), QString::fromLatin1(b.tip));
        QVERIFY(b.button->autoRaise());
        QVERIFY(!b.button->icon().isNull());
    }
    QCOMPARE(window->LabelSaved->x(), 104);
    QCOMPARE(window->CBLevel->geometry().left(), 568);
    QCOMPARE(window->CBLevel->width(), 41);
    QCOMPARE(window->Timer->interval(), 10);
    QVERIFY(window->Timer->isActive());
    const QStringList tabs = {"Adventure", "Level settings", "Logical scheme", " Elements", "Letters"};
    QCOMPARE(window->PageControl->count(), 5);
    for (int i = 0; i < 5; ++i)
        QCOMPARE(window->PageControl->tabText(i), tabs[i]);
    // Made at its design size, it can be resized (see tst_windowfit).
    QVERIFY(window->minimumSize() != window->maximumSize());
}

void TestMainWindow::levelSelectorItems()
{
    TOvikMain window;
    QCOMPARE(window.CBLevel->count(), 100);
    QCOMPARE(window.CBLevel->itemText(0), QStringLiteral("01"));
    QCOMPARE(window.CBLevel->itemText(8), QStringLiteral("09"));
    QCOMPARE(window.CBLevel->itemText(98), QStringLiteral("99"));
    QCOMPARE(window.CBLevel->itemText(99), QStringLiteral("100"));
    QCOMPARE(window.CBLevel->maxVisibleItems(), 40);
    QVERIFY2(!window.CBLevel->isEditable(), "the selector is list-only");
}

void TestMainWindow::fileMenuOrderAndShortcuts()
{
    TOvikMain window;
    const QList<QAction *> menus = window.menuBar()->actions();
    QCOMPARE(menus.size(), 5);
    QCOMPARE(menus[0]->text(), QStringLiteral("&File"));
    QCOMPARE(menus[1]->text(), QStringLiteral("&Edit"));
    QCOMPARE(menus[2]->text(), QStringLiteral("&View"));
    QCOMPARE(menus[3]->text(), QStringLiteral("&Level"));
    QCOMPARE(menus[4]->text(), QStringLiteral("&Help"));
    const QList<QAction *> items = menus[0]->menu()->actions();
    // Open Recent and Compare with... come after a separator, then the
    // two ways back to work thrown away, after another.
    QCOMPARE(items.size(), 15);
    QVERIFY(items[9]->isSeparator());
    QCOMPARE(items[10]->menu(), window.OpenRecent1);
    QCOMPARE(items[11], window.CompareWith1);
    QVERIFY(items[12]->isSeparator());
    QCOMPARE(items[13], window.RecoverDiscarded1);
    QCOMPARE(items[13]->objectName(), QStringLiteral("RecoverDiscarded1"));
    QCOMPARE(items[13]->text(), QStringLiteral("Recover &discarded work..."));
    QCOMPARE(items[14], window.RecoverNow1);
    QCOMPARE(items[14]->objectName(), QStringLiteral("RecoverNow1"));
    QCOMPARE(items[14]->text(), QStringLiteral("Reco&ver..."));
    // Nothing to recover in a window that keeps nothing.
    QVERIFY(!window.RecoverDiscarded1->isEnabled());
    QVERIFY(!window.RecoverNow1->isEnabled());
    QCOMPARE(items[0], window.New1);
    QVERIFY(items[1]->isSeparator());
    QCOMPARE(items[2], window.Open1);
    QCOMPARE(items[3], window.Close1);
    QVERIFY(items[4]->isSeparator());
    QCOMPARE(items[5], window.Save1);
    QCOMPARE(items[6], window.SaveAs1); // right after Save
    QVERIFY(items[7]->isSeparator());
    QCOMPARE(items[8], window.Quit1);
    const struct {
        QAction *item;
        const char *caption;
        QKeySequence shortcut;
    } expected[] = {
        {window.New1, "&New", QKeySequence(Qt::CTRL | Qt::Key_N)},
        {window.Open1, "&Open", QKeySequence(Qt::CTRL | Qt::Key_O)},
        {window.Close1, "&Close", QKeySequence(Qt::CTRL | Qt::Key_C)},
        {window.SaveAs1, "Save &as...", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
        {window.Save1, "&Save", QKeySequence(Qt::CTRL | Qt::Key_S)},
        {window.Quit1, "&Exit", QKeySequence(Qt::ALT | Qt::Key_F4)},
    };
    for (const auto &e : expected) {
        QCOMPARE(e.item->text(), QString::fromLatin1(e.caption));
        QCOMPARE(e.item->shortcut(), e.shortcut);
        QVERIFY(!e.item->icon().isNull());
    }
    QCOMPARE(window.AboutOVIK1->text(), QStringLiteral("About OVIK"));
    QVERIFY(!window.AboutOVIK1->icon().isNull());
}

void TestMainWindow::fileDialogs()
{
    auto window = shownWindow();
    const struct {
        QFileDialog *dialog;
        const char *title;
        QFileDialog::AcceptMode mode;
    } dialogs[] = {{window->OpenDialog, "Open Zindra Adventure", QFileDialog::AcceptOpen},
                   {window->SaveDialog, "Save Zindra Adventure", QFileDialog::AcceptSave}};
    for (const auto &d : dialogs) {
        QCOMPARE(d.dialog->windowTitle(), QString::fromLatin1(d.title));
        QCOMPARE(d.dialog->acceptMode(), d.mode);
        QCOMPARE(d.dialog->nameFilters(), QStringList{"Zindra Adventure Files (*.zdv)"});
        QCOMPARE(d.dialog->defaultSuffix(), QStringLiteral("zdv"));
        QVERIFY(!d.dialog->testOption(QFileDialog::DontConfirmOverwrite));
        QVERIFY(!d.dialog->testOption(QFileDialog::ReadOnly));
    }
    QCOMPARE(window->OpenDialog->fileMode(), QFileDialog::ExistingFile);
}

void TestMainWindow::laterActivationsDoNothing()
{
    auto window = shownWindow();
    window->BtnNewClick();
    QVERIFY(window->PageControl->isVisible());
    window->hide();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    window->activateWindow();
    QTest::qWait(20);
    QVERIFY(window->PageControl->isVisible());
    QVERIFY(window->CBLevel->isVisible());
    QVERIFY(window->BtnSave->isEnabled());
}

void TestMainWindow::toolbarAndMenuShareHandlers()
{
    auto window = shownWindow();
    window->New1->trigger();
    QVERIFY(window->PageControl->isVisible());
    QVERIFY(window->isModified());
    DialogAnswerer answers;
    answers.button(2); // "No": drop the new adventure
    QTest::mouseClick(window->BtnClose, Qt::LeftButton);
    QCOMPARE(answers.seen, QStringList{"Question|You have some unsaved work. Save now?"});
    QVERIFY(!window->PageControl->isVisible());
    QVERIFY(!window->Close1->isEnabled());
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
