// SPDX-License-Identifier: MIT
// What a new user tripped over: the file dialogs' leftovers, sizes and
// folders, the saved notice, files dropped on the window, the About box.
#include "enhlabel.h"
#include "windowfixture.h"
#include "support/windowdriver.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCompleter>
#include <QDragEnterEvent>
#include <QFileDialog>
#include <QHeaderView>
#include <QMimeData>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QListView>
#include <QTreeView>
#include <QUrl>

// Drives the editor's window through whole user actions and checks what is left on screen, in the
// file dialogs, in the labels and in the text boxes. init gives each test a new temporary folder,
// and path names files inside it. Where a dialog is expected, its answer is queued before the
// click or drop that raises it. The queued code acts on the open dialog and stores what it saw in
// local variables, which the test checks afterwards. Drops go through dropFiles, which sends the
// drag events straight to a widget.
class TestUserTrips : public QObject {
    Q_OBJECT
private slots:
    void init();
    void enterInTheNameBoxLeavesNothingBehind();
    void fileDialogColumnsShowWhole();
    void theSideBarShowsWholeEveryTime();
    void dialogsOpenInTheAdventuresFolderUntilTheUserGoesElsewhere();
    void savedNoticeKeepsLeftOfTheSelector();
    void aFileDroppedOnATextBoxOpens();
    void otherDropsInsertNothing();
    void droppingAsksAboutUnsavedWork();
    void aboutBoxOfAWindowOnItsOwn();

private:
    // Only builds the name and creates no file. It needs the folder that init makes.
    QString path(const QString &name) const { return m_dir->filePath(name); }
    std::unique_ptr<QTemporaryDir> m_dir;
};

namespace {

bool popupShowing()
{
    // Qt::Popup is made of two bits, one of them the Qt::Window bit that ordinary windows carry
    // too. Testing for a nonzero result would match every window, so both bits must be there.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && (w->windowFlags() & Qt::Popup) == Qt::Popup)
            return true;
    return QApplication::activePopupWidget() != nullptr;
}

// Drags files over a widget and drops them there, as a file manager does.
void dropFiles(QWidget *target, const QList<QUrl> &urls)
{
    // The three events keep only a pointer to this data, so it has to outlive the last of them.
    QMimeData data;
    data.setUrls(urls);
    const QPointF point(target->width() / 2, target->height() / 2);
    QDragEnterEvent enter(point.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDragMoveEvent move(point.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    QDropEvent drop(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    // Runs the event loop for a moment, so that work the window puts off until after the drop is
    // done before the caller checks.
    QTest::qWait(50);
}

} // namespace

void TestUserTrips::init()
{
    // Replacing the pointer destroys the folder of the test before, files included, so no test
    // sees another's files.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestUserTrips::enterInTheNameBoxLeavesNothingBehind()
{
    const QString file = path("typed.zdv");
    QVERIFY(writeAdventureFile(file, *validAdventure(2)));
    // A second name beginning with "typed" gives the completion list two matches for the text
    // typed below.
    QVERIFY(writeAdventureFile(path("typed-too.zdv"), *validAdventure(2)));
    auto window = shownWindow();
    QApplication::setActiveWindow(window.get());
    // Set only once the list has been seen. A failing QTRY_VERIFY inside the lambda leaves just
    // the lambda, so the test itself has to check this flag.
    bool listShown = false;
    DialogAnswerer answers;
    answers.then([&](QWidget *w) {
        auto *dialog = qobject_cast<QFileDialog *>(w);
        dialog->setDirectory(m_dir->path());
        // This is the object name in Qt's own file dialog; a dialog drawn by the desktop would
        // have no such child to find.
        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        name->setFocus();
        // Typed, so that the completion list comes up, then Enter.
        QTest::keyClicks(name, QStringLiteral("typed"));
        QTRY_VERIFY_WITH_TIMEOUT(popupShowing(), 3000);
        listShown = true;
        // Completes the name to "typed.zdv", so that Enter picks that file and not
        // "typed-too.zdv".
        QTest::keyClicks(name, QStringLiteral(".zdv"));
        QTest::keyClick(name, Qt::Key_Return);
    });
    click(window, "BtnOpen");
    QVERIFY2(listShown, "the completion list came up while typing");
    QCOMPARE(window->adventureFileName(), file);
    QVERIFY2(!popupShowing(), "nothing of the dialog stays on screen");
    // The next click goes where the user aimed.
    QTabBar *tabs = control<QTabWidget>(window, "PageControl")->tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(2).center());
    QCOMPARE(control<QTabWidget>(window, "PageControl")->currentIndex(), 2);
}

// Opens the dialog on a folder with one adventure, notes in cut each cell that is wider than its
// column, and checks the list after the dialog has closed.
void TestUserTrips::fileDialogColumnsShowWhole()
{
    QVERIFY(writeAdventureFile(path("a rather long adventure name.zdv"), *validAdventure(2)));
    auto window = shownWindow();
    QStringList cut;
    DialogAnswerer answers;
    answers.then([&](QWidget *w) {
        auto *dialog = qobject_cast<QFileDialog *>(w);
        dialog->setViewMode(QFileDialog::Detail);
        dialog->setDirectory(m_dir->path());
        auto *details = dialog->findChild<QTreeView *>(QStringLiteral("treeView"));
        // The file model reads folders in the background, so the rows turn up some time after
        // setDirectory.
        QTRY_VERIFY(details->model()->rowCount(details->rootIndex()) > 0);
        QTest::qWait(200);
        // Each cell's text and the view's margins on both sides fit its column.
        const QFontMetrics metrics(details->font());
        // Both sides of a cell have the style's focus margin and one more pixel. A margin of 2
        // gives 2 * (2 + 1) = 6 pixels.
        const int margins = 2 * (details->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, details) + 1);
        const QModelIndex root = details->rootIndex();
        for (int row = 0; row < details->model()->rowCount(root); ++row)
            for (int column = 1; column < details->header()->count(); ++column) {
                // The loop starts at column 1, so the file name in column 0 is not measured.
                const QString text = details->model()->index(row, column, root).data().toString();
                const int needed = metrics.horizontalAdvance(text) + margins;
                // A text needing exactly the column's width passes: 80 in 80 is fine, 81 in 80 is
                // noted.
                if (!details->header()->isSectionHidden(column) && needed > details->columnWidth(column))
                    cut << QStringLiteral("%1 (%2 of %3 px)").arg(text).arg(details->columnWidth(column)).arg(needed);
            }
        dialog->reject();
    });
    click(window, "BtnOpen");
    QVERIFY(answers.allAnswered());
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral(", "))));
}

// Opens the dialog twice from the same window, because a second dialog may be laid out differently
// from the first.
void TestUserTrips::theSideBarShowsWholeEveryTime()
{
    auto window = shownWindow();
    for (int time = 1; time <= 2; ++time) {
        int wanted = 0, given = 0;
        DialogAnswerer answers;
        answers.then([&](QWidget *w) {
            auto *sidebar = w->findChild<QListView *>(QStringLiteral("sidebar"));
            QTest::qWait(200);
            if (sidebar) {
                wanted = sidebar->sizeHintForColumn(0);
                // The viewport leaves out the frame and any scroll bar, so this is the width the
                // entries really get.
                given = sidebar->viewport()->width();
            }
            qobject_cast<QDialog *>(w)->reject();
        });
        click(window, "BtnOpen");
        QVERIFY(answers.allAnswered());
        // Both numbers stay 0 when the side bar is not found, and 0 >= 0 would pass the next
        // check.
        QVERIFY(wanted > 0);
        QVERIFY2(given >= wanted, qPrintable(QStringLiteral("time %1: %2 of %3 px").arg(time).arg(given).arg(wanted)));
    }
}

// Opens the dialog three times and notes its folder each time: at first, after a cancelled dialog,
// and after a file was opened from another folder.
void TestUserTrips::dialogsOpenInTheAdventuresFolderUntilTheUserGoesElsewhere()
{
    const QString adventures = path("Adventures");
    auto window = shownWindow();
    window->setAdventuresFolder(adventures); // made only after the editor started
    QVERIFY(QDir().mkpath(adventures));
    QVERIFY(writeAdventureFile(adventures + "/in.zdv", *validAdventure(1)));
    const QString elsewhere = path("elsewhere");
    QVERIFY(QDir().mkpath(elsewhere));
    QVERIFY(writeAdventureFile(elsewhere + "/out.zdv", *validAdventure(1)));
    QStringList folders;
    DialogAnswerer answers;
    auto note = [&](QWidget *w) { folders << qobject_cast<QFileDialog *>(w)->directory().absolutePath(); };
    answers.then([&](QWidget *w) {
        note(w);
        qobject_cast<QFileDialog *>(w)->reject();
    });
    click(window, "BtnOpen");
    answers.then([&](QWidget *w) {
        note(w);
        auto *name = w->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        // A full path typed into the name box opens a file outside the folder shown, without
        // browsing there.
        name->setText(elsewhere + "/out.zdv");
        QTest::keyClick(name, Qt::Key_Return);
    });
    click(window, "BtnOpen");
    // Queued ahead of the third dialog's answer, since the question comes up before that dialog.
    answers.button(2); // unsaved work: No
    answers.then([&](QWidget *w) {
        note(w);
        qobject_cast<QFileDialog *>(w)->reject();
    });
    click(window, "BtnOpen");
    // Cancelling leaves the folder as it was; opening out.zdv moves the next dialog to that file's
    // folder.
    QCOMPARE(folders, (QStringList{adventures, adventures, elsewhere}));
}

void TestUserTrips::savedNoticeKeepsLeftOfTheSelector()
{
    QString folder = m_dir->path();
    // Each level adds 45 characters, so the path grows by 180 and is too long for the label.
    for (int i = 0; i < 4; ++i)
        folder += QStringLiteral("/a-folder-with-a-name-long-enough-to-matter-%1").arg(i);
    QVERIFY(QDir().mkpath(folder));
    const QString file = folder + QStringLiteral("/adventure.zdv");
    auto window = shownWindow();
    // With the timer stopped, the notice is updated only by the direct call to TimerTimer below.
    control<QTimer>(window, "Timer")->stop();
    openCrafted(*window, file, *validAdventure(1));
    QVERIFY(window->BtnSaveClick());
    window->TimerTimer();
    QVERIFY(control<QLabel>(window, "LabelSaved")->isVisible());
    // QRect::right() is the last pixel inside the label, so strictly less means that the two share
    // no column.
    QVERIFY2(control<QLabel>(window, "LabelSaved")->geometry().right() < control<TEnhLabel>(window, "el_CBLevel")->geometry().left(),
             "the notice never covers CURRENT LEVEL :");
    QVERIFY(control<QLabel>(window, "LabelSaved")->text().startsWith(QStringLiteral("File saved to ")));
    // U+2026 is the ellipsis. With the checks around it, it shows that the path is cut in the
    // middle and the file name survives.
    QVERIFY(control<QLabel>(window, "LabelSaved")->text().contains(QChar(0x2026)));
    QVERIFY(control<QLabel>(window, "LabelSaved")->text().endsWith(QStringLiteral("adventure.zdv")));
    // The tool tip and the status bar carry the whole path that the label has to shorten.
    QCOMPARE(control<QLabel>(window, "LabelSaved")->toolTip(), QStringLiteral("File saved to ") + file);
    QCOMPARE(window->statusBar()->currentMessage(), QStringLiteral("Saved to ") + file);
}

void TestUserTrips::aFileDroppedOnATextBoxOpens()
{
    const QString file = path("dropped.zdv");
    auto adventure = validAdventure(2);
    setShortStringBytes(adventure->Author, "From the drop");
    QVERIFY(writeAdventureFile(file, *adventure));
    auto window = shownWindow();
    click(window, "BtnNew");
    // Without unsaved work the drop opens the file with no question; droppingAsksAboutUnsavedWork
    // covers the other case.
    window->setModified(false);
    dropFiles(control<TLblEdit>(window, "EditAuthor"), {QUrl::fromLocalFile(file)});
    QCOMPARE(window->adventureFileName(), file);
    // The box shows the author stored in the file, not the dropped file's address.
    QCOMPARE(control<TLblEdit>(window, "EditAuthor")->text(), QStringLiteral("From the drop"));
    // Anywhere else on the window too.
    const QString second = path("second.zdv");
    QVERIFY(writeAdventureFile(second, *validAdventure(3)));
    window->setModified(false);
    dropFiles(control<QTabWidget>(window, "PageControl")->currentWidget(), {QUrl::fromLocalFile(second)});
    QCOMPARE(window->adventureFileName(), second);
}

void TestUserTrips::otherDropsInsertNothing()
{
    const QString text = path("notes.txt");
    QFile notes(text);
    QVERIFY(notes.open(QIODevice::WriteOnly));
    notes.write("hello");
    notes.close();
    auto window = shownWindow();
    click(window, "BtnNew");
    typeText(control<TLblEdit>(window, "EditAuthor"), "Kept");
    dropFiles(control<TLblEdit>(window, "EditAuthor"), {QUrl::fromLocalFile(text)});
    QCOMPARE(control<TLblEdit>(window, "EditAuthor")->text(), QStringLiteral("Kept"));
    // The name is still empty, so the text file was not opened as an adventure either.
    QVERIFY(window->adventureFileName().isEmpty());
}

void TestUserTrips::droppingAsksAboutUnsavedWork()
{
    const QString file = path("asked.zdv");
    QVERIFY(writeAdventureFile(file, *validAdventure(2)));
    auto window = shownWindow();
    click(window, "BtnNew");
    // Typing marks the work as unsaved, and the flag is left set so that the drop has to ask.
    typeText(control<TLblEdit>(window, "EditAuthor"), "Unsaved");
    DialogAnswerer answers;
    answers.button(3); // Cancel
    dropFiles(control<TLblEdit>(window, "EditAuthor"), {QUrl::fromLocalFile(file)});
    // The question may come up only after the drop event has been handled, so its answer is waited
    // for.
    QTRY_VERIFY(answers.allAnswered());
    QTest::qWait(50);
    // Comparing the whole list also proves that no second dialog followed the Cancel.
    QCOMPARE(answers.seen, QStringList{"Question|You have some unsaved work. Save now?"});
    QVERIFY(window->adventureFileName().isEmpty());
    QCOMPARE(control<TLblEdit>(window, "EditAuthor")->text(), QStringLiteral("Unsaved"));
}

void TestUserTrips::aboutBoxOfAWindowOnItsOwn()
{
    TOvikMain window; // no program's main hands it an About box
    window.show();
    DialogAnswerer answers;
    // Return has to close the box, or trigger would not come back to the test.
    answers.key(Qt::Key_Return);
    action(window, "AboutOVIK1")->trigger();
    QCOMPARE(answers.seen, QStringList{"About OVIK"});
}

QTEST_MAIN(TestUserTrips)
#include "tst_usertrips.moc"
