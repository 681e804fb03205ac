// SPDX-License-Identifier: MIT
// The compare view on the real window: the parts listed with their counts,
// the outlined cells and the difference lines, the keys between
// differences, each take and its undo, the three-way merge settled both
// ways in the window and by the ovik program, and git mergetool using it.
#include "comparefixture.h"
#include "comparegrid.h"
#include "comparestartup.h"
#include "compareview.h"
#include "gridmouse.h"
#include "windowfixture.h"
#include "support/windowdriver.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace comparefixture;

// Sets two crafted adventures, ours and theirs, against each other and checks the outcome byte for
// byte against records the fixture builds. compareOursWithTheirs opens a plain comparison;
// startFixtureMerge opens a three-way merge that begins with four conflicts. Tests then pick rows
// and click buttons in the view, and read its lists, the undo history, the merge status and
// out.zdv. Answers to dialogs are queued before the call that raises them. Tests that run child
// programs drop the window first and judge the child by its exit status, its output and the files
// it wrote.
class TestCompareView : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void listsEveryPartWithItsCount();
    void outlinesDifferingCellsOnBothGrids();
    void keysMoveBetweenDifferences();
    void takesAreOneStepEach_data();
    void takesAreOneStepEach();
    void offersTheFileOnDiskWhenItChanged();
    void mergeSettledInTheWindow_data();
    void mergeSettledInTheWindow();
    void mergeStatusFollowsSettlingAndSaving();
    void closingAnUnsavedMergeAsks_data();
    void closingAnUnsavedMergeAsks();
    void programMergesHeadlessly_data();
    void programMergesHeadlessly();
    void gitMergetoolSettlesAConflict();
    void conflictSettledEachWayAndUndone_data();
    void conflictSettledEachWayAndUndone();
    void savingWithConflictsLeftAsks_data();
    void savingWithConflictsLeftAsks();
    void saveAndCloseEndsASettledMerge();
    void closingAsksOneQuestion_data();
    void closingAsksOneQuestion();
    void mergeSavedElsewhereEndsUnsettled();
    void baseShownAsAThirdPane();
    void unreadableFilesShownInAWindow();
    void unknownAutomaticSettlingRefused();
    void gitMergetoolWaysOut_data();
    void gitMergetoolWaysOut();
    void mergeWindowInsideTheScreen_data();
    void mergeWindowInsideTheScreen();

private:
    // Builds a name inside the test's own directory without touching the disk, so it also serves
    // for files that must not exist, such as missing.zdv. It needs the directory that init makes.
    QString path(const QString &name) const { return m_dir->filePath(name); }
    TCompareView *compareOursWithTheirs();
    QProcessEnvironment childEnvironment() const;
    // Writes the base and both sides, and starts their merge in the window, out to out.zdv.
    bool startFixtureMerge();
    // A repository whose merge of main and other left pack.zdv in conflict.
    bool conflictedRepository(const QString &repo, const QProcessEnvironment &environment);
    // Replaced before each test, so out.zdv from one data row can't satisfy or spoil the existence
    // checks of the next.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Owns the main window, and the compare view is reached through it. Tests that work through
    // child programs reset it at their start, so it may be null when cleanup runs.
    std::unique_ptr<TOvikMain> m_window;
};

namespace {

// Gives the texts from the top row down, so one QCOMPARE checks wording, order and number of rows
// together; an empty list gives an empty QStringList.
QStringList rowTexts(const QListWidget *list)
{
    QStringList texts;
    for (int row = 0; row < list->count(); ++row)
        texts << list->item(row)->text();
    return texts;
}

// Picks a row by its full text, count included, which also checks that the count is what the test
// expects at that moment. A failed QVERIFY2 here returns from this helper alone: the test is
// marked failed, but its caller carries on with the old selection.
void chooseRow(QListWidget *list, const QString &text)
{
    const QList<QListWidgetItem *> found = list->findItems(text, Qt::MatchExactly);
    QVERIFY2(found.size() == 1, qPrintable(text));
    list->setCurrentItem(found.first());
}

// Both programs are found relative to the test's own binary, so these tests need the layout of the
// build tree, with src beside the directory the test is built in.
QString ovikProgram() { return QCoreApplication::applicationDirPath() + "/../src/app/ovik"; }
QString toolProgram() { return QCoreApplication::applicationDirPath() + "/../src/tool/ovik-tool"; }

} // namespace

void TestCompareView::init()
{
    // The directory comes before the window, and a failed check here keeps the test function from
    // running at all.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_window = shownWindow();
}

void TestCompareView::cleanup()
{
    // The window goes first, so the directory with its open file still exists while it is torn
    // down.
    m_window.reset();
    m_dir.reset();
}

// Opens ours, writes theirs and compares the two through the menu action. QVERIFY can't be used
// here because it returns without a value, so failures are recorded with qFail and reported as
// nullptr; callers have to check the pointer before they use it.
TCompareView *TestCompareView::compareOursWithTheirs()
{
    openCrafted(*m_window, path("ours.zdv"), *ours());
    // A check that fails inside openCrafted doesn't leave this function by itself, so the recorded
    // failure is looked up before going on.
    if (QTest::currentTestFailed())
        return nullptr;
    // Nothing the window shows changed a byte of the file.
    if (recordBytes(m_window->adventure()) != recordBytes(*ours())) {
        QTest::qFail("the opened adventure differs from its file", __FILE__, __LINE__);
        return nullptr;
    }
    // theirs.zdv has to be on disk before the action runs, since the answer queued below chooses
    // it in the file dialog.
    writeAdventureFile(path("theirs.zdv"), *theirs());
    DialogAnswerer answers;
    answers.chooseFile(path("theirs.zdv"));
    action(m_window, "CompareWith1")->trigger();
    // By the time trigger() returns the file dialog must have been met and answered. A queued
    // answer left over means that it didn't appear; an unexpected count means that something else
    // was asked as well.
    if (!answers.allAnswered() || answers.unexpected) {
        QTest::qFail("the compare dialog was not answered as expected", __FILE__, __LINE__);
        return nullptr;
    }
    TCompareView *view = m_window->findChild<TCompareView *>(QStringLiteral("CompareView"));
    // isWindow() demands a top-level window: a view shown as a panel inside the main window would
    // fail here.
    if (!view || !view->isVisible() || !view->isWindow()) {
        QTest::qFail("no compare view of its own", __FILE__, __LINE__);
        return nullptr;
    }
    return view;
}

void TestCompareView::listsEveryPartWithItsCount()
{
    TCompareView *view = compareOursWithTheirs();
    QVERIFY(view);
    const QStringList rows = rowTexts(view->CompareLevels);
    // One header row, 100 levels and one row of high scores make 102. Level n therefore stands on
    // row n, and the high scores on row 101.
    QCOMPARE(rows.size(), 102);
    QCOMPARE(rows.mid(0, 7), (QStringList{"header: 1 difference", "level 1: 3 differences", "level 2: 1 difference",
                                          "level 3: 1 difference", "level 4: 1 difference", "level 5: 1 difference",
                                          "level 6: no differences"}));
    QCOMPARE(rows[100], QStringLiteral("level 100: no differences"));
    QCOMPARE(rows[101], QStringLiteral("high scores: 1 difference"));
    // The first difference is chosen at once.
    QCOMPARE(view->CompareLevels->currentRow(), 0);
    QCOMPARE(rowTexts(view->CompareLines), QStringList{"header: author \"Bea\" -> \"Cid\""});

    // One part for each kind of difference the fixture makes: settings, cells, an element, a title
    // and a high score, with level 6 as the part that is alike. In level 4 both bytes read as
    // "on", so the text adds the raw byte to tell them apart.
    const struct {
        const char *row;
        QStringList lines;
    } parts[] = {
        {"level 1: 3 differences",
         {"level 1: end speed 10 -> 9", "level 1: cell (1,1) Clear -> Solid", "level 1: cell (2,1) Clear -> Solid"}},
        {"level 2: 1 difference", {"level 2: start speed 7 -> 8"}},
        {"level 3: 1 difference", {"level 3: cell (12,7) Solid -> Net"}},
        {"level 4: 1 difference", {"level 4: element 5 on -> on (byte 2)"}},
        {"level 5: 1 difference", {"level 5: title \"Ours5\" -> \"L5\""}},
        {"level 6: no differences", {}},
        {"high scores: 1 difference", {"high score 1: \"\" 0 -> \"Zed\" 100"}},
    };
    for (const auto &part : parts) {
        chooseRow(view->CompareLevels, QLatin1String(part.row));
        // The lines are compared as a whole list, so for level 6 this also shows that the lines of
        // the level 5 row chosen before it have been cleared.
        QCOMPARE(rowTexts(view->CompareLines), part.lines);
    }
    QCOMPARE(view->CompareLines->accessibleName(), QStringLiteral("Differences, open adventure -> other"));
}

void TestCompareView::outlinesDifferingCellsOnBothGrids()
{
    TCompareView *view = compareOursWithTheirs();
    QVERIFY(view);
    chooseRow(view->CompareLevels, "level 1: 3 differences");
    const QVector<QPoint> level1{{1, 1}, {2, 1}};
    QCOMPARE(view->CompareLeftGrid->outlinedCells(), level1);
    QCOMPARE(view->CompareRightGrid->outlinedCells(), level1);
    // Both pictures get the same outlines, although the cells themselves show different contents:
    // the outline marks the place and not the side.
    for (TCompareGrid *grid : {view->CompareLeftGrid, view->CompareRightGrid}) {
        // Row 1 spans y 0 to 16, so y 8 is the middle of its cells, clear of the horizontal lines.
        // x 0 and x 1 are both checked because the outline is two pixels wide there, and x 32 is
        // the line that (2,1) shares with (3,1).
        const QImage &picture = grid->picture();
        // Cell (1,1) spans x 0 to 16; (2,1) 16 to 32; (3,1), not outlined, ends at 48.
        QCOMPARE(picture.pixel(0, 8), DifferenceOutline);
        QCOMPARE(picture.pixel(1, 8), DifferenceOutline);
        QCOMPARE(picture.pixel(32, 8), DifferenceOutline);
        QCOMPARE(picture.pixel(48, 8), qRgb(0, 0, 0));
        QCOMPARE(picture.pixel(0, 16 + 8), qRgb(0, 0, 0)); // the left line of (1,2)
    }
    chooseRow(view->CompareLevels, "level 3: 1 difference");
    QCOMPARE(view->CompareRightGrid->outlinedCells(), QVector<QPoint>{QPoint(12, 7)});
    // Cells count from 1, so the left line of (12,7) is at x (12 - 1) * 16 = 176, and the middle
    // of its height at y (7 - 1) * 16 + 8 = 104.
    QCOMPARE(view->CompareLeftGrid->picture().pixel(11 * 16, 6 * 16 + 8), DifferenceOutline);
    // Level 2 differs in a setting and in no cell. The same pixel is read again, so an outline
    // kept from level 3 would show up here.
    chooseRow(view->CompareLevels, "level 2: 1 difference");
    QCOMPARE(view->CompareLeftGrid->outlinedCells(), QVector<QPoint>());
    QCOMPARE(view->CompareLeftGrid->picture().pixel(11 * 16, 6 * 16 + 8), qRgb(0, 0, 0));
}

void TestCompareView::keysMoveBetweenDifferences()
{
    TCompareView *view = compareOursWithTheirs();
    QVERIFY(view);
    view->activateWindow();
    // Without an active window there is no focus widget, and the check at the end of this test
    // would have nothing to compare.
    QVERIFY(QTest::qWaitForWindowActive(view));
    // Joins the chosen part and the chosen line into one string, so each key press is checked for
    // both lists at once. The fallback words make a lost selection a readable mismatch instead of
    // a null pointer.
    const auto where = [view] {
        const QListWidgetItem *part = view->CompareLevels->currentItem();
        const QListWidgetItem *line = view->CompareLines->currentItem();
        return (part ? part->text() : "no part") + " | " + (line ? line->text() : "no line");
    };
    QCOMPARE(where(), QStringLiteral("header: 1 difference | header: author \"Bea\" -> \"Cid\""));
    const QStringList forward{
        "level 1: 3 differences | level 1: end speed 10 -> 9",
        "level 1: 3 differences | level 1: cell (1,1) Clear -> Solid",
        "level 1: 3 differences | level 1: cell (2,1) Clear -> Solid",
        "level 2: 1 difference | level 2: start speed 7 -> 8",
    };
    for (const QString &expected : forward) {
        // The key goes to the view itself and not to one of its lists. The fourth press runs off
        // the last line of level 1 and has to choose level 2 as well as its first line.
        QTest::keyClick(view, Qt::Key_F8);
        QCOMPARE(where(), expected);
    }
    // Going back from level 2 must land on the last line of level 1, the one just left, and not on
    // its first.
    QTest::keyClick(view, Qt::Key_F8, Qt::ShiftModifier);
    QCOMPARE(where(), forward[2]);
    // Past level 5 the next difference is the high scores, the levels alike skipped.
    chooseRow(view->CompareLevels, "level 5: 1 difference");
    // Choosing the part also chose its one line, the title, so the next press leaves level 5 and
    // passes levels 6 to 100 in one go.
    QTest::keyClick(view, Qt::Key_F8);
    QCOMPARE(where(), QStringLiteral("high scores: 1 difference | high score 1: \"\" 0 -> \"Zed\" 100"));
    QTest::keyClick(view, Qt::Key_F8); // the last: stays
    QCOMPARE(where(), QStringLiteral("high scores: 1 difference | high score 1: \"\" 0 -> \"Zed\" 100"));
    // The lines list holds the focus after these moves, so the arrow keys go on from the line that
    // was reached.
    QCOMPARE(QApplication::focusWidget(), view->CompareLines);
}

using Change = comparefixture::Change;
// Lets a data column hold a Change and QFETCH take it out again under that type. It has to stand
// before the first addColumn<Change>.
Q_DECLARE_METATYPE(Change)

void TestCompareView::takesAreOneStepEach_data()
{
    // The part to choose in CompareLevels, by its text before the take. It must be found again,
    // count and all, after the undo.
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("line"); // empty: the whole part, or cells when a rectangle is given
    QTest::addColumn<QRect>("cells");
    QTest::addColumn<Change>("expected"); // applied to ours
    // A row that must be in the list after the take. Its presence is all that is checked, so it
    // may belong to another part than the one taken.
    QTest::addColumn<QString>("rowAfter");
    QTest::newRow("level 1 whole") << "level 1: 3 differences" << QString() << QRect()
                                   << Change([](TAdventure &a) {
                                          // Offset 36 within a level holds the end speed and 35
                                          // the start speed. The setCell arguments begin with
                                          // level, column and row, so 1, 2, 1 is cell (2,1) of
                                          // level 1.
                                          poke(a, levelOffset(1) + 36, 9);
                                          setCell(a, 1, 1, 1, 3, 0);
                                          setCell(a, 1, 2, 1, 3, 0);
                                      })
                                   << "level 1: no differences";
    // A setting is taken through its line. It is the one difference of level 2, so the part ends
    // up alike after this single line.
    QTest::newRow("a setting") << "level 2: 1 difference" << "level 2: start speed 7 -> 8" << QRect()
                               << Change([](TAdventure &a) { poke(a, levelOffset(2) + 35, 8); })
                               << "level 2: no differences";
    // Takes the last of the three differences and leaves two, the end speed and cell (1,1), so the
    // line button must not take the whole part.
    QTest::newRow("one cell line") << "level 1: 3 differences" << "level 1: cell (2,1) Clear -> Solid" << QRect()
                                   << Change([](TAdventure &a) { setCell(a, 1, 2, 1, 3, 0); })
                                   << "level 1: 2 differences";
    // The elements start at offset 1856 of a level and count from 1, so element 5 is the byte at
    // 1856 + 4.
    QTest::newRow("an element") << "level 4: 1 difference" << "level 4: element 5 on -> on (byte 2)" << QRect()
                                << Change([](TAdventure &a) { poke(a, levelOffset(4) + 1856 + 4, 2); })
                                << "level 4: no differences";
    // Here the row looked for afterwards is that of level 1, whose three differences must still be
    // listed when the header has been taken. The high scores row below does the same.
    QTest::newRow("the header") << "header: 1 difference" << QString() << QRect()
                                << Change([](TAdventure &a) { setText(a, 31, "Cid"); }) << "level 1: 3 differences";
    QTest::newRow("the high scores") << "high scores: 1 difference" << QString() << QRect()
                                     << Change([](TAdventure &a) {
                                            // The first high score starts with its name, a length
                                            // byte and the text; the score follows 32 bytes after
                                            // the start of the name.
                                            setText(a, 189316, "Zed");
                                            poke(a, 189316 + 32, 100);
                                        })
                                     << "level 1: 3 differences";
    // Cells (1,1) and (1,2) chosen: only (1,1) differs; (2,1) is left out.
    QTest::newRow("cells in a rectangle") << "level 1: 3 differences" << QString() << QRect(1, 1, 1, 2)
                                          << Change([](TAdventure &a) { setCell(a, 1, 1, 1, 3, 0); })
                                          << "level 1: 2 differences";
    QTest::newRow("a title") << "level 5: 1 difference" << "level 5: title \"Ours5\" -> \"L5\"" << QRect()
                             << Change([](TAdventure &a) {
                                    // The whole field, the bytes past its length too.
                                    setText(a, levelOffset(5), QByteArray("L5\0\0\0", 5));
                                    // setText was given five bytes and so stored the length 5;
                                    // this puts back 2. The three zeros before it matter, because
                                    // "Ours5" overwritten with just "L5" would keep "rs5" behind
                                    // the new length and differ from the bytes of theirs.
                                    poke(a, levelOffset(5), 2);
                                })
                             << "level 5: no differences";
}

// Chooses a part, takes something from theirs through one of three buttons, and compares the whole
// record with ours plus the expected change. It then undoes the take and expects ours back, in the
// bytes as well as in the list.
void TestCompareView::takesAreOneStepEach()
{
    QFETCH(QString, row);
    QFETCH(QString, line);
    QFETCH(QRect, cells);
    QFETCH(Change, expected);
    QFETCH(QString, rowAfter);
    TCompareView *view = compareOursWithTheirs();
    QVERIFY(view);
    chooseRow(view->CompareLevels, row);
    QUndoStack *history = m_window->document()->undoStack();
    // Counted before the take, so the check below measures what the take adds and doesn't rely on
    // an empty history.
    const int steps = history->count();
    // A default QRect is null, which is how rows without a rectangle get past this branch. The
    // rectangle is tested before the line, since its row has an empty line too.
    if (!cells.isNull()) {
        QWidget *grid = view->CompareRightGrid;
        const QPoint from = cellCentre(cells.left(), cells.top());
        // right() and bottom() are the last cells inside: QRect(1, 1, 1, 2) gives column 1 and row
        // 1 + 2 - 1 = 2, so the drag runs from the centre of (1,1) to that of (1,2).
        const QPoint to = cellCentre(cells.right(), cells.bottom());
        sendMouse(grid, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        // For a move no button has changed, hence NoButton, while the left one is still held. On
        // release it is the other way round: the left button changes and none is held.
        sendMouse(grid, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        sendMouse(grid, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
        // Checked before the click: a drag that chose other cells would otherwise look like a
        // fault of the take.
        QCOMPARE(view->CompareRightGrid->selectedCells(), cells);
        QVERIFY(view->BtnTakeCells->isEnabled());
        view->BtnTakeCells->click();
    } else if (!line.isEmpty()) {
        chooseRow(view->CompareLines, line);
        view->BtnTakeLine->click();
    } else {
        view->BtnTakeLevel->click();
    }
    // The expected record starts from a new ours() and not from the window's adventure, so it
    // can't inherit a mistake of the take.
    auto want = ours();
    expected(*want);
    QCOMPARE(history->count(), steps + 1);
    QVERIFY2(recordBytes(m_window->adventure()) == recordBytes(*want), "the take changed other bytes than expected");
    QVERIFY(m_window->isModified());
    QVERIFY(!view->CompareLevels->findItems(rowAfter, Qt::MatchExactly).isEmpty());
    // The main window shows the level taken into, as it is now.
    const int level = m_window->currentLevel() + 1;
    if (row.startsWith("level ")) {
        // "level 2: 1 difference" is cut at the colon to "level 2", and mid(6) drops "level " to
        // leave "2". The combo box pads to two digits, so it has to read "02".
        QCOMPARE(QString::number(level), row.section(':', 0, 0).mid(6));
        QCOMPARE(control<TLblComboBox>(m_window, "CBLevel")->currentText(), QString::number(level).rightJustified(2, '0'));
    }
    // For the header and the high scores no level was taken into, so this compares the title of
    // whichever level the window already shows.
    QCOMPARE(control<TLblEdit>(m_window, "EditLevelTitle")->text(), QString::fromLatin1(shortStringBytes(levelAt(*want, level).Title)));
    // One undo has to give back the whole take, three differences in the first data row. The view
    // must follow it too, and list the part with its old count.
    action(m_window, "Undo1")->trigger();
    QVERIFY2(recordBytes(m_window->adventure()) == recordBytes(*ours()), "undo did not give back ours");
    QVERIFY(!view->CompareLevels->findItems(row, Qt::MatchExactly).isEmpty());
}

void TestCompareView::offersTheFileOnDiskWhenItChanged()
{
    openCrafted(*m_window, path("ours.zdv"), *ours());
    // Another program writes theirs over the open file.
    QTest::qWait(20);
    QVERIFY(writeAdventureFile(path("ours.zdv"), *theirs()));
    DialogAnswerer answers;
    // Button 1 accepts the offer to compare with the file on disk, so no file dialog follows and
    // no file name needs queuing.
    answers.button(1);
    action(m_window, "CompareWith1")->trigger();
    QVERIFY(answers.allAnswered());
    QCOMPARE(answers.unexpected, 0);
    QVERIFY2(answers.seen.value(0).contains("Compare the open adventure with the file on disk"),
             qPrintable(answers.seen.join('\n')));
    TCompareView *view = m_window->compareView();
    QVERIFY(view && view->isVisible());
    QVERIFY2(view->CompareCaption->text().endsWith("ours.zdv (on disk)"), qPrintable(view->CompareCaption->text()));
    // The file now holds theirs while the window still holds ours, so the usual three differences
    // of level 1 prove that the two sides weren't read from the same place.
    QCOMPARE(view->CompareLevels->item(1)->text(), QStringLiteral("level 1: 3 differences"));

    // Cancel asks for nothing more and shows nothing new.
    view->hide();
    DialogAnswerer cancel;
    cancel.button(3);
    action(m_window, "CompareWith1")->trigger();
    QVERIFY(cancel.allAnswered());
    QCOMPARE(cancel.unexpected, 0);
    QVERIFY(!view->isVisible());
}

void TestCompareView::mergeSettledInTheWindow_data()
{
    // Which side settles the conflicts. The rows below differ only in the words "took ours" or
    // "took theirs"; the three values stay as they were, whichever side wins.
    QTest::addColumn<bool>("theirs");
    QTest::addColumn<QStringList>("settledRows");
    QTest::newRow("ours") << false
                          << QStringList{"conflict: header: author base \"Ann\", ours \"Bea\", theirs \"Cid\" (took ours)",
                                         "conflict: level 2: start speed base 5, ours 7, theirs 8 (took ours)",
                                         "conflict: level 3: cell (12,7) base Breakable v5, ours Solid, theirs Net (took ours)",
                                         "conflict: level 4: element 5 base off, ours on, theirs on (byte 2) (took ours)"};
    QTest::newRow("theirs") << true
                            << QStringList{"conflict: header: author base \"Ann\", ours \"Bea\", theirs \"Cid\" (took theirs)",
                                           "conflict: level 2: start speed base 5, ours 7, theirs 8 (took theirs)",
                                           "conflict: level 3: cell (12,7) base Breakable v5, ours Solid, theirs Net (took theirs)",
                                           "conflict: level 4: element 5 base off, ours on, theirs on (byte 2) (took theirs)"};
}

void TestCompareView::mergeSettledInTheWindow()
{
    QFETCH(bool, theirs);
    QFETCH(QStringList, settledRows);
    QVERIFY(startFixtureMerge());
    TCompareView *view = m_window->compareView();
    QVERIFY(view && view->isVisible() && view->isMerging());
    QCOMPARE(rowTexts(view->CompareConflicts),
             (QStringList{"conflict: header: author base \"Ann\", ours \"Bea\", theirs \"Cid\"",
                          "conflict: level 2: start speed base 5, ours 7, theirs 8",
                          "conflict: level 3: cell (12,7) base Breakable v5, ours Solid, theirs Net",
                          "conflict: level 4: element 5 base off, ours on, theirs on (byte 2)"}));
    // The changes of one side only are in already; conflicts keep ours.
    QVERIFY(recordBytes(m_window->adventure()) == recordBytes(*changed({oursOnly, oursConflicts, theirsOnly})));
    // Choosing a conflict shows its level and its three values.
    view->CompareConflicts->setCurrentRow(2);
    QCOMPARE(view->levelShown(), 3);
    QCOMPARE(view->ConflictDetails->text(), QStringLiteral("0 of 4 settled. Base: Breakable v5  Ours: Solid  Theirs: Net"));
    // Starting a merge writes nothing; OUT appears with the first save.
    QVERIFY(!QFileInfo::exists(path("out.zdv")));

    // Settling changes a row's text but neither removes nor reorders it, so the row numbers stay
    // good throughout the loop.
    for (int row = 0; row < 4; ++row) {
        view->CompareConflicts->setCurrentRow(row);
        (theirs ? view->BtnTakeTheirs : view->BtnTakeOurs)->click();
    }
    QCOMPARE(rowTexts(view->CompareConflicts), settledRows);
    QCOMPARE(view->settledCount(), 4);
    // The status is what the program hands to git: 0 for a finished merge, 1 for one that isn't.
    // Four settled conflicts still give 1 until the result is in OUT.
    QCOMPARE(view->mergeStatus(), 1); // not saved yet
    view->BtnMergeSave->click();
    QCOMPARE(view->mergeStatus(), 0);
    // Both records contain the one-sided changes of ours and of theirs; they differ in whose
    // version of the four conflicts goes in.
    const auto want = theirs ? changed({theirsOnly, theirsConflicts, oursOnly}) : changed({oursOnly, oursConflicts, theirsOnly});
    QVERIFY2(fileBytes(path("out.zdv")) == recordBytes(*want), "OUT holds other bytes than the settled merge");
    // Each settling on theirs was one step of the open adventure.
    // Each settling was one step of the open adventure, taking ours too.
    QCOMPARE(m_window->document()->undoStack()->count(), 4);
}

void TestCompareView::mergeStatusFollowsSettlingAndSaving()
{
    QVERIFY(startFixtureMerge());
    TCompareView *view = m_window->compareView();
    // Row 0 is the author in the header; it goes to theirs and the other three later go to ours,
    // so the final bytes show a mix of the sides.
    view->CompareConflicts->setCurrentRow(0);
    view->BtnTakeTheirs->click();
    {
        // The answerer lives in a block of its own, so it is gone before the later steps, which
        // should ask nothing.
        DialogAnswerer answers;
        answers.button(1); // Save anyway
        view->BtnMergeSave->click();
        QVERIFY(answers.allAnswered());
    }
    // Saved with three conflicts open: the author gave up on those.
    QVERIFY(QFileInfo::exists(path("out.zdv")));
    // Saving settles nothing: the count stays at 1 of 4, and the status at 1 although OUT now
    // exists.
    QCOMPARE(view->settledCount(), 1);
    QCOMPARE(view->mergeStatus(), 1);
    // The rest settled and saved with the window's own Save: the merge is done.
    for (int row = 1; row < 4; ++row) {
        view->CompareConflicts->setCurrentRow(row);
        view->BtnTakeOurs->click();
    }
    // The last conflicts are settled, but OUT still holds the earlier save, so the status can't be
    // 0 yet.
    QCOMPARE(view->mergeStatus(), 1);
    // The adventure opened for the merge belongs to OUT, so the main window's Save writes the same
    // file as the view's own button and completes the merge.
    action(m_window, "Save1")->trigger();
    QCOMPARE(view->mergeStatus(), 0);
    // The added change stands last because oursConflicts sets the author too: "Cid" has to land on
    // top of "Bea".
    QVERIFY(fileBytes(path("out.zdv"))
            == recordBytes(*changed({oursOnly, oursConflicts, theirsOnly, [](TAdventure &a) { setText(a, 31, "Cid"); }})));
    // Ending the merge here must not end this test's own event loop.
    QObject::disconnect(view, &TCompareView::mergeEnded, nullptr, nullptr);
    // The spy must come after the disconnect, which cuts every connection of that signal and would
    // cut the spy's own as well.
    QSignalSpy ended(view, &TCompareView::mergeEnded);
    view->close();
    QCOMPARE(ended.size(), 1);
    // The signal carries the merge status as its first argument, so this is the value the program
    // would end with.
    QCOMPARE(ended.first().first().toInt(), 0);
}

void TestCompareView::closingAnUnsavedMergeAsks_data()
{
    // Closing with 1 saves and ends with status 0, 2 ends with 1 and no file, and 3 or the close
    // box leaves the merge running. The -1 in those last rows is a filler that the test doesn't
    // read.
    QTest::addColumn<int>("answer"); // button 1 to 3, 0 the close box
    QTest::addColumn<bool>("ends");
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("written");
    QTest::newRow("Yes saves, and the merge is done") << 1 << true << 0 << true;
    QTest::newRow("No drops the work: given up") << 2 << true << 1 << false;
    QTest::newRow("Cancel keeps the merge open") << 3 << false << -1 << false;
    QTest::newRow("the close box is Cancel") << 0 << false << -1 << false;
}

void TestCompareView::closingAnUnsavedMergeAsks()
{
    QFETCH(int, answer);
    QFETCH(bool, ends);
    QFETCH(int, status);
    QFETCH(bool, written);
    QVERIFY(startFixtureMerge());
    TCompareView *view = m_window->compareView();
    // With the four conflicts settled, unsaved work is the one thing left to ask about, which
    // keeps the question about open conflicts out of this test.
    for (int row = 0; row < 4; ++row) {
        view->CompareConflicts->setCurrentRow(row);
        view->BtnTakeOurs->click();
    }
    QCOMPARE(view->settledCount(), 4);
    QObject::disconnect(view, &TCompareView::mergeEnded, nullptr, nullptr);
    QSignalSpy ended(view, &TCompareView::mergeEnded);
    DialogAnswerer answers;
    if (answer == 0)
        answers.closeBox();
    else
        answers.button(answer);
    view->close();
    QVERIFY(answers.allAnswered());
    QCOMPARE(answers.unexpected, 0);
    // The whole list is compared, so a second question after the first would fail too.
    QCOMPARE(answers.seen, QStringList{QStringLiteral("Question|You have some unsaved work. Save now?")});
    QCOMPARE(ended.size(), ends ? 1 : 0);
    if (ends)
        QCOMPARE(ended.first().first().toInt(), status);
    QCOMPARE(view->isVisible(), !ends);
    QCOMPARE(QFileInfo::exists(path("out.zdv")), written);
    // Answering No ends the merge but doesn't reset the adventure: the main window still counts it
    // as modified.
    QCOMPARE(m_window->isModified(), !written);
}

// The && chain stops at the first file that can't be written, so startMerge runs only when its
// three inputs exist. It takes names as encoded bytes, as a command line would give them, hence
// encodeName.
bool TestCompareView::startFixtureMerge()
{
    return writeAdventureFile(path("base.zdv"), *base()) && writeAdventureFile(path("ours.zdv"), *ours())
           && writeAdventureFile(path("theirs.zdv"), *comparefixture::theirs())
           && startMerge(*m_window,
                         {QFile::encodeName(path("base.zdv")), QFile::encodeName(path("ours.zdv")),
                          QFile::encodeName(path("theirs.zdv"))},
                         QFile::encodeName(path("out.zdv")));
}

// Starts from the system's environment, so PATH still leads to git, and points the home, config
// and data directories into the test's own. The user's git and program settings are thus neither
// read nor changed.
QProcessEnvironment TestCompareView::childEnvironment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", m_dir->path());
    environment.insert("XDG_CONFIG_HOME", m_dir->path() + "/config");
    environment.insert("XDG_DATA_HOME", m_dir->path() + "/data");
    // Lets the child build its windows on a machine without a display. mergeWindowInsideTheScreen
    // puts a fuller value over this one.
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    // With the home directory replaced, git finds no user name or address and would refuse to
    // commit, so author and committer are given here.
    environment.insert("GIT_AUTHOR_NAME", "Tester");
    environment.insert("GIT_AUTHOR_EMAIL", "tester@example.org");
    environment.insert("GIT_COMMITTER_NAME", "Tester");
    environment.insert("GIT_COMMITTER_EMAIL", "tester@example.org");
    environment.insert("GIT_CONFIG_NOSYSTEM", "1");
    return environment;
}

void TestCompareView::programMergesHeadlessly_data()
{
    QTest::addColumn<QString>("side");
    QTest::newRow("ours") << "ours";
    QTest::newRow("theirs") << "theirs";
}

void TestCompareView::programMergesHeadlessly()
{
    QFETCH(QString, side);
    m_window.reset();
    QVERIFY(writeAdventureFile(path("base.zdv"), *base()));
    QVERIFY(writeAdventureFile(path("ours.zdv"), *ours()));
    QVERIFY(writeAdventureFile(path("theirs.zdv"), *theirs()));
    QProcess ovik;
    QProcessEnvironment environment = childEnvironment();
    // Makes the child settle its conflicts on the named side and finish without a person at the
    // window; without it the merge would wait for input.
    environment.insert("OVIK_MERGE_AUTO", side);
    ovik.setProcessEnvironment(environment);
    ovik.start(ovikProgram(), {"--merge", path("base.zdv"), path("ours.zdv"), path("theirs.zdv"), "-o", path("out.zdv")});
    QVERIFY(ovik.waitForFinished(60000));
    // Checked before the exit code, which means something only after a normal exit.
    QCOMPARE(ovik.exitStatus(), QProcess::NormalExit);
    QVERIFY2(ovik.exitCode() == 0, ovik.readAllStandardError().constData());
    const auto want = side == "theirs" ? changed({theirsOnly, theirsConflicts, oursOnly})
                                       : changed({oursOnly, oursConflicts, theirsOnly});
    QVERIFY(fileBytes(path("out.zdv")) == recordBytes(*want));

    // A side that cannot be read: status 2, nothing written.
    QProcess broken;
    broken.setProcessEnvironment(environment);
    // Here ours is the file that is missing. Status 2 keeps "could not run" apart from 1, which
    // stands for a merge that was given up or left unsettled.
    broken.start(ovikProgram(), {"--merge", path("base.zdv"), path("missing.zdv"), path("theirs.zdv"), "-o",
                                 path("out2.zdv")});
    QVERIFY(broken.waitForFinished(60000));
    QCOMPARE(broken.exitCode(), 2);
    QVERIFY(!QFileInfo::exists(path("out2.zdv")));
    // Usage: --merge without -o, --compare with one file.
    for (const QStringList &arguments : {QStringList{"--merge", "a", "b", "c"}, QStringList{"--compare", "a"}}) {
        QProcess usage;
        usage.setProcessEnvironment(environment);
        usage.start(ovikProgram(), arguments);
        QVERIFY(usage.waitForFinished(60000));
        QCOMPARE(usage.exitCode(), 2);
    }
}

void TestCompareView::gitMergetoolSettlesAConflict()
{
    if (QStandardPaths::findExecutable(QStringLiteral("git")).isEmpty())
        QSKIP("git is not installed");
    m_window.reset();
    const QString repo = path("repo");
    QVERIFY(QDir().mkpath(repo));
    QProcessEnvironment environment = childEnvironment();
    // Runs one program in the repository and gives back its exit code. It holds the environment by
    // reference, so the variable inserted further down reaches the mergetool call and not the git
    // calls before it. Output and error text are joined, so an exact comparison of said also fails
    // on a stray warning.
    const auto run = [&](const QString &program, const QStringList &arguments, QString *out = nullptr) {
        QProcess process;
        process.setWorkingDirectory(repo);
        process.setProcessEnvironment(environment);
        process.start(program, arguments);
        process.waitForFinished(60000);
        if (out)
            *out = QString::fromLocal8Bit(process.readAllStandardOutput() + process.readAllStandardError());
        return process.exitCode();
    };
    QString said;
    // The branch is named outright, so the later checkout of main doesn't hang on git's default
    // branch name.
    QCOMPARE(run("git", {"init", "-q", "-b", "main"}), 0);
    QCOMPARE(run(toolProgram(), {"git-setup"}, &said), 0);
    // With trustExitCode set, git goes by the program's exit status to decide whether a file is
    // resolved, which is what gives the merge status its meaning.
    QCOMPARE(run("git", {"config", "mergetool.ovik.trustExitCode"}, &said), 0);
    QCOMPARE(said.trimmed(), QStringLiteral("true"));
    QCOMPARE(run("git", {"config", "mergetool.ovik.cmd"}, &said), 0);
    // The variables are still unexpanded in the stored command; git fills them in when it runs the
    // tool. $MERGED after -o makes OUT the file in the working tree.
    QVERIFY2(said.trimmed().endsWith("ovik' --merge \"$BASE\" \"$LOCAL\" \"$REMOTE\" -o \"$MERGED\""), qPrintable(said));

    const QString adventure = repo + "/pack.zdv";
    QVERIFY(writeAdventureFile(adventure, *base()));
    QCOMPARE(run("git", {"add", "."}), 0);
    QCOMPARE(run("git", {"commit", "-q", "-m", "base"}), 0);
    // The other branch starts from the base commit and gets theirs; main then gets ours. Both
    // sides so descend from the base and git has a real three-way merge to do.
    QCOMPARE(run("git", {"checkout", "-q", "-b", "other"}), 0);
    QVERIFY(writeAdventureFile(adventure, *theirs()));
    QCOMPARE(run("git", {"commit", "-q", "-am", "theirs"}), 0);
    QCOMPARE(run("git", {"checkout", "-q", "main"}), 0);
    QVERIFY(writeAdventureFile(adventure, *ours()));
    QCOMPARE(run("git", {"commit", "-q", "-am", "ours"}), 0);
    // A nonzero status is wanted here: a merge that went through by itself would leave mergetool
    // nothing to do.
    QVERIFY(run("git", {"merge", "--no-edit", "other"}, &said) != 0);
    QVERIFY2(said.contains("CONFLICT"), qPrintable(said));
    // The filter U lists unmerged paths, so pack.zdv must be the one file in conflict.
    QCOMPARE(run("git", {"diff", "--name-only", "--diff-filter=U"}, &said), 0);
    QCOMPARE(said.trimmed(), QStringLiteral("pack.zdv"));

    environment.insert("OVIK_MERGE_AUTO", "theirs");
    QVERIFY2(run("git", {"mergetool", "--tool=ovik", "--no-prompt"}, &said) == 0, qPrintable(said));
    QVERIFY(fileBytes(adventure) == recordBytes(*changed({theirsOnly, theirsConflicts, oursOnly})));
    // Settled: nothing unmerged, the result staged, and the merge commits.
    QCOMPARE(run("git", {"diff", "--name-only", "--diff-filter=U"}, &said), 0);
    QCOMPARE(said.trimmed(), QString());
    QCOMPARE(run("git", {"status", "--porcelain", "--", "pack.zdv"}, &said), 0);
    // M in the first column and a blank in the second mean staged, with nothing changed since. An
    // unstaged change would read "M pack.zdv" with a single space after trimming, so the two still
    // differ.
    QCOMPARE(said.trimmed(), QStringLiteral("M  pack.zdv"));
    QCOMPARE(run("git", {"commit", "-q", "--no-edit"}, &said), 0);
    // Prints the commit and its parents on one line; an ordinary commit would give two words.
    QCOMPARE(run("git", {"rev-list", "--parents", "-n", "1", "HEAD"}, &said), 0);
    QCOMPARE(said.trimmed().split(' ').size(), 3); // a merge commit: itself and two parents
}

namespace {

// Answers a question with button n once it has checked that every button's
// caption fits the button; what does not fit is added to cut.
DialogAnswerer::Answer pressIfCaptionsFit(int n, QStringList *cut)
{
    // The list is held by pointer and filled when the dialog appears, so it has to outlive the
    // answerer's work; callers keep it as a local of the test.
    return [n, cut](QWidget *dialog) {
        for (QPushButton *button : dialog->findChildren<QPushButton *>()) {
            QString caption = button->text();
            // The ampersand that marks a shortcut letter isn't drawn as text, so it mustn't count
            // towards the width.
            caption.remove(QLatin1Char('&'));
            // Leaves 8 pixels for the button's edges: a caption 60 pixels wide needs a button of
            // at least 68.
            if (button->fontMetrics().horizontalAdvance(caption) + 8 > button->width())
                *cut << caption;
        }
        // Buttons are found by object name, so 2 looks for "Button2". If there is none, nothing is
        // pressed.
        if (auto *button = dialog->findChild<QPushButton *>(QStringLiteral("Button%1").arg(n)))
            button->click();
    };
}

// The four conflicts before a settling, in list order. mid(1) of it gives the three that stay open
// once the header has been settled.
const QStringList OpenConflictRows{"conflict: header: author base \"Ann\", ours \"Bea\", theirs \"Cid\"",
                                   "conflict: level 2: start speed base 5, ours 7, theirs 8",
                                   "conflict: level 3: cell (12,7) base Breakable v5, ours Solid, theirs Net",
                                   "conflict: level 4: element 5 base off, ours on, theirs on (byte 2)"};

} // namespace

void TestCompareView::conflictSettledEachWayAndUndone_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("settledRow");
    // "Bea" is expected for take ours and for the mark alike, since conflicts start out with ours;
    // the words at the end of the row tell the two apart.
    QTest::addColumn<QByteArray>("author"); // the record's author once settled
    QTest::newRow("take ours") << "ours" << "conflict: header: author base \"Ann\", ours \"Bea\", theirs \"Cid\" (took ours)"
                               << QByteArray("Bea");
    QTest::newRow("take theirs") << "theirs"
                                 << "conflict: header: author base \"Ann\", ours \"Bea\", theirs \"Cid\" (took theirs)"
                                 << QByteArray("Cid");
    QTest::newRow("marked as it stands") << "mark"
                                         << "conflict: header: author base \"Ann\", ours \"Bea\", theirs \"Cid\" (marked settled)"
                                         << QByteArray("Bea");
    QTest::newRow("changed by hand in the main window")
        << "hand" << "conflict: header: author base \"Ann\", ours \"Bea\", theirs \"Cid\" (changed by hand)"
        << QByteArray("Dee");
}

void TestCompareView::conflictSettledEachWayAndUndone()
{
    QFETCH(QString, way);
    QFETCH(QString, settledRow);
    QFETCH(QByteArray, author);
    QVERIFY(startFixtureMerge());
    TCompareView *view = m_window->compareView();
    // Kept so that the undo can be measured against the bytes the merge began with, one-sided
    // changes included.
    const QByteArray start = recordBytes(m_window->adventure());
    view->CompareConflicts->setCurrentRow(0);
    if (way == "ours")
        view->BtnTakeOurs->click();
    else if (way == "theirs")
        view->BtnTakeTheirs->click();
    else if (way == "mark")
        view->BtnMarkSettled->click();
    else
        typeText(control<TLblEdit>(m_window, "EditAuthor"), QString::fromLatin1(author));
    // The author is stored as a length byte at 31 and its text from 32, so "Bea" reads as 3
    // followed by three letters.
    const auto authorOf = [this] {
        const TAdventure &a = m_window->adventure();
        return QByteArray(reinterpret_cast<const char *>(recordData(a)) + 32, recordData(a)[31]);
    };
    QCOMPARE(authorOf(), author);
    QCOMPARE(view->settledCount(), 1);
    QCOMPARE(rowTexts(view->CompareConflicts), (QStringList{settledRow} + OpenConflictRows.mid(1)));
    QCOMPARE(view->MergeNotice->text(), QStringLiteral("3 conflicts are not settled; git will keep the old file."));
    // One step, and Undo unsettles the conflict with it.
    QCOMPARE(m_window->document()->undoStack()->count(), 1);
    action(m_window, "Undo1")->trigger();
    QCOMPARE(view->settledCount(), 0);
    QCOMPARE(rowTexts(view->CompareConflicts), OpenConflictRows);
    QCOMPARE(view->MergeNotice->text(), QStringLiteral("4 conflicts are not settled; git will keep the old file."));
    // For ours and the mark the bytes were never different, so in those rows it is the settled
    // count above that proves the undo.
    QVERIFY(recordBytes(m_window->adventure()) == start);
    action(m_window, "Redo1")->trigger();
    QCOMPARE(view->settledCount(), 1);
    QCOMPARE(authorOf(), author);
    QCOMPARE(view->CompareConflicts->item(0)->text(), settledRow);
}

void TestCompareView::savingWithConflictsLeftAsks_data()
{
    // With four conflicts in all, 1 leaves three open, 3 leaves one and 4 leaves none. One open
    // conflict also tests the singular wording.
    QTest::addColumn<int>("settled"); // conflicts taken before Save merge
    // The value -1 queues no answer at all, for the row in which nothing may be asked.
    QTest::addColumn<int>("answer"); // 1 Save anyway, 2 Keep merging, 0 the close box
    QTest::addColumn<QString>("question"); // empty: none asked
    QTest::addColumn<bool>("written");
    // The placeholder %1 stands for the full path of OUT, which isn't known until the test has its
    // directory.
    QTest::addColumn<QString>("notice");
    QTest::newRow("three open, kept merging")
        << 1 << 2 << "Question|3 conflicts are not settled; git will keep the old file." << false
        << "3 conflicts are not settled; git will keep the old file.";
    QTest::newRow("three open, the close box keeps merging")
        << 1 << 0 << "Question|3 conflicts are not settled; git will keep the old file." << false
        << "3 conflicts are not settled; git will keep the old file.";
    QTest::newRow("one open, saved anyway")
        << 3 << 1 << "Question|1 conflict is not settled; git will keep the old file." << true
        << "Saved to %1. 1 conflict is not settled; git will keep the old file.";
    QTest::newRow("none open: no question") << 4 << -1 << QString() << true
                                            << "Saved to %1: every conflict is settled.";
}

void TestCompareView::savingWithConflictsLeftAsks()
{
    QFETCH(int, settled);
    QFETCH(int, answer);
    QFETCH(QString, question);
    QFETCH(bool, written);
    QFETCH(QString, notice);
    QVERIFY(startFixtureMerge());
    TCompareView *view = m_window->compareView();
    for (int row = 0; row < settled; ++row) {
        view->CompareConflicts->setCurrentRow(row);
        view->BtnTakeTheirs->click();
    }
    DialogAnswerer answers;
    // Declared outside the answer because the answer fills it while the click below is still
    // running.
    QStringList cut;
    if (answer == 0)
        answers.closeBox();
    else if (answer > 0)
        answers.then(pressIfCaptionsFit(answer, &cut));
    view->BtnMergeSave->click();
    // Checked first, so that a caption too wide for its button is named in the failure.
    QCOMPARE(cut, QStringList());
    QVERIFY(answers.allAnswered());
    QCOMPARE(answers.unexpected, 0);
    QCOMPARE(answers.seen, question.isEmpty() ? QStringList() : QStringList{question});
    QCOMPARE(QFileInfo::exists(path("out.zdv")), written);
    // Where the notice has no %1, arg leaves the text as it is; these are the rows in which
    // nothing was saved.
    QCOMPARE(view->MergeNotice->text(), notice.arg(path("out.zdv")));
    // "Save anyway" writes the file but the status stays 1: it takes both the save and four
    // settled conflicts to reach 0.
    QCOMPARE(view->mergeStatus(), settled == 4 ? 0 : 1);
}

void TestCompareView::saveAndCloseEndsASettledMerge()
{
    QVERIFY(startFixtureMerge());
    TCompareView *view = m_window->compareView();
    QObject::disconnect(view, &TCompareView::mergeEnded, nullptr, nullptr);
    QSignalSpy ended(view, &TCompareView::mergeEnded);
    for (int row = 0; row < 4; ++row) {
        view->CompareConflicts->setCurrentRow(row);
        // Marking leaves the adventure's values alone, so the saved file must hold ours for the
        // conflicts.
        view->BtnMarkSettled->click();
    }
    DialogAnswerer answers; // nothing may be asked
    // Saves and closes in one click. The save comes first, so closing finds no unsaved work and
    // has nothing to ask.
    view->BtnMergeSaveClose->click();
    QCOMPARE(answers.seen, QStringList());
    QCOMPARE(ended.size(), 1);
    QCOMPARE(ended.first().first().toInt(), 0);
    QVERIFY(!view->isVisible());
    QVERIFY(fileBytes(path("out.zdv")) == recordBytes(*changed({oursOnly, oursConflicts, theirsOnly})));
}

void TestCompareView::closingAsksOneQuestion_data()
{
    // Two settled leaves two open; four leaves none. Together with saved this gives the four
    // states a merge can be closed in, and the question follows from the state and not from the
    // window that is closed.
    QTest::addColumn<int>("settled");
    QTest::addColumn<bool>("saved"); // Save merge first (Save anyway where conflicts are open)
    QTest::addColumn<bool>("throughMainWindow"); // the main window's close box instead of the merge window's
    QTest::addColumn<int>("answer"); // button, 0 the close box, -1 no question
    QTest::addColumn<QString>("question");
    // An open conflict gives 1 whether or not the work was saved. The value 0 appears in the rows
    // where four are settled and the file is written.
    QTest::addColumn<int>("status"); // -1: still merging
    QTest::addColumn<bool>("written");
    // Open conflicts and unsaved work are put into one question, so closing doesn't ask twice in a
    // row.
    const QString openAndUnsaved = "Question|2 conflicts are not settled; git will keep the old file.\n"
                                   "The merge also has unsaved work. Save it before closing?";
    const QString openOnly = "Question|2 conflicts are not settled; git will keep the old file.\nClose the merge anyway?";
    QTest::newRow("open and unsaved: save and close") << 2 << false << false << 1 << openAndUnsaved << 1 << true;
    QTest::newRow("open and unsaved: close without saving") << 2 << false << false << 2 << openAndUnsaved << 1 << false;
    QTest::newRow("open and unsaved: keep merging") << 2 << false << false << 3 << openAndUnsaved << -1 << false;
    QTest::newRow("open and unsaved: the close box keeps merging") << 2 << false << false << 0 << openAndUnsaved << -1 << false;
    QTest::newRow("open and unsaved, from the main window") << 2 << false << true << 2 << openAndUnsaved << 1 << false;
    QTest::newRow("open, saved: close anyway") << 2 << true << false << 1 << openOnly << 1 << true;
    // The file exists although the merge goes on: it comes from the save made before the closing.
    QTest::newRow("open, saved: keep merging") << 2 << true << false << 2 << openOnly << -1 << true;
    QTest::newRow("settled and saved: no question") << 4 << true << false << -1 << QString() << 0 << true;
    QTest::newRow("settled and saved, from the main window") << 4 << true << true << -1 << QString() << 0 << true;
    QTest::newRow("settled, unsaved, from the main window: Yes saves")
        << 4 << false << true << 1 << "Question|You have some unsaved work. Save now?" << 0 << true;
}

void TestCompareView::closingAsksOneQuestion()
{
    QFETCH(int, settled);
    QFETCH(bool, saved);
    QFETCH(bool, throughMainWindow);
    QFETCH(int, answer);
    QFETCH(QString, question);
    QFETCH(int, status);
    QFETCH(bool, written);
    QVERIFY(startFixtureMerge());
    TCompareView *view = m_window->compareView();
    for (int row = 0; row < settled; ++row) {
        view->CompareConflicts->setCurrentRow(row);
        view->BtnTakeOurs->click();
    }
    if (saved) {
        DialogAnswerer answers;
        // Saving asks a question just when conflicts are open, so an answer is queued only then; a
        // leftover one would fail allAnswered().
        if (settled < 4)
            answers.button(1);
        view->BtnMergeSave->click();
        QVERIFY(answers.allAnswered());
    }
    QObject::disconnect(view, &TCompareView::mergeEnded, nullptr, nullptr);
    QSignalSpy ended(view, &TCompareView::mergeEnded);
    // A new answerer for the closing, so that the question asked by the save above isn't in its
    // seen list.
    DialogAnswerer answers;
    QStringList cut;
    if (answer == 0)
        answers.closeBox();
    else if (answer > 0)
        answers.then(pressIfCaptionsFit(answer, &cut));
    // Closing the main window must lead through the merge's question as well, and the signal must
    // still come once and not once for each window.
    if (throughMainWindow)
        m_window->close();
    else
        view->close();
    QCOMPARE(cut, QStringList());
    QVERIFY(answers.allAnswered());
    QCOMPARE(answers.unexpected, 0);
    QCOMPARE(answers.seen, question.isEmpty() ? QStringList() : QStringList{question});
    QCOMPARE(ended.size(), status < 0 ? 0 : 1);
    if (status >= 0)
        QCOMPARE(ended.first().first().toInt(), status);
    // The view stays open exactly in the rows that keep merging, those with status -1.
    QCOMPARE(view->isVisible(), status < 0);
    QCOMPARE(QFileInfo::exists(path("out.zdv")), written);
}

void TestCompareView::mergeSavedElsewhereEndsUnsettled()
{
    QVERIFY(startFixtureMerge());
    TCompareView *view = m_window->compareView();
    for (int row = 0; row < 4; ++row) {
        view->CompareConflicts->setCurrentRow(row);
        view->BtnTakeTheirs->click();
    }
    DialogAnswerer answers;
    // Save As takes the result to another file. The conflicts are settled and nothing is unsaved,
    // yet OUT was never written.
    answers.chooseFile(path("elsewhere.zdv"));
    action(m_window, "SaveAs1")->trigger();
    QVERIFY(answers.allAnswered());
    QVERIFY(QFileInfo::exists(path("elsewhere.zdv")));
    QVERIFY(!QFileInfo::exists(path("out.zdv")));
    // OUT holds nothing settled: git must keep its old file.
    QCOMPARE(view->mergeStatus(), 1);
    QObject::disconnect(view, &TCompareView::mergeEnded, nullptr, nullptr);
    QSignalSpy ended(view, &TCompareView::mergeEnded);
    // No answer is queued: the work is saved elsewhere, so closing ends the merge without a
    // question, but with 1.
    view->close();
    QCOMPARE(ended.size(), 1);
    QCOMPARE(ended.first().first().toInt(), 1);
}

void TestCompareView::baseShownAsAThirdPane()
{
    QVERIFY(startFixtureMerge());
    TCompareView *view = m_window->compareView();
    // The base pane is hidden until its box is ticked, even though a merge has a base from the
    // start.
    QVERIFY(!view->CompareBaseGrid->isVisible());
    view->CompareConflicts->setCurrentRow(2); // level 3's cell (12,7)
    view->ShowBaseGrid->setChecked(true);
    QVERIFY(view->CompareBaseGrid->isVisible());
    // The base's Breakable cell differs from the merge's Solid: outlined there.
    QCOMPARE(view->CompareBaseGrid->outlinedCells(), (QVector<QPoint>{QPoint(12, 7)}));
    view->ShowBaseGrid->setChecked(false);
    QVERIFY(!view->CompareBaseGrid->isVisible());
}

void TestCompareView::unreadableFilesShownInAWindow()
{
    QVERIFY(writeAdventureFile(path("a.zdv"), *base()));
    DialogAnswerer answers;
    // Dismisses the error window that startCompare raises; the call then returns false and shows
    // no comparison.
    answers.button(1);
    QVERIFY(!startCompare(*m_window, QFile::encodeName(path("a.zdv")), QFile::encodeName(path("missing.zdv"))));
    QVERIFY(answers.allAnswered());
    QCOMPARE(answers.seen.size(), 1);
    QVERIFY2(answers.seen.first().startsWith("Error|Cannot read " + path("missing.zdv") + ": "), qPrintable(answers.seen.first()));

    // The same through the program: the error in a window, then status 2.
    // (A child cannot be answered here, so only the unattended merge is run.)
    QVERIFY(!m_window->compareView() || !m_window->compareView()->isVisible());
}

void TestCompareView::unknownAutomaticSettlingRefused()
{
    m_window.reset();
    // The three files are alike, so there would be no conflict to settle. The setting is refused
    // nevertheless, which shows that it is checked for itself and not when first needed.
    for (const char *file : {"base.zdv", "ours.zdv", "theirs.zdv"})
        QVERIFY(writeAdventureFile(path(file), *base()));
    QProcess ovik;
    QProcessEnvironment environment = childEnvironment();
    environment.insert("OVIK_MERGE_AUTO", "bogus");
    ovik.setProcessEnvironment(environment);
    ovik.start(ovikProgram(), {"--merge", path("base.zdv"), path("ours.zdv"), path("theirs.zdv"), "-o", path("out.zdv")});
    QVERIFY(ovik.waitForFinished(60000));
    QCOMPARE(ovik.exitCode(), 2);
    // The message has to name the value it got and the two it takes, since the caller sees nothing
    // else of a run without a window.
    QVERIFY(ovik.readAllStandardError().contains("OVIK_MERGE_AUTO is 'bogus'; it takes ours or theirs."));
    QVERIFY(!QFileInfo::exists(path("out.zdv")));
}

// Builds the conflict with the same commits as gitMergetoolSettlesAConflict, but as one && chain:
// the first step that fails ends it and gives false. The last step is the other way round, since
// the merge has to fail for a conflict to exist.
bool TestCompareView::conflictedRepository(const QString &repo, const QProcessEnvironment &environment)
{
    QDir().mkpath(repo);
    const auto run = [&](const QString &program, const QStringList &arguments) {
        QProcess process;
        process.setWorkingDirectory(repo);
        process.setProcessEnvironment(environment);
        process.start(program, arguments);
        process.waitForFinished(60000);
        return process.exitCode();
    };
    const QString adventure = repo + "/pack.zdv";
    // git-setup runs first and the config line after it replaces the command it set, so the test
    // driver is started in place of ovik. The single quotes keep a path with spaces in one piece
    // when the shell reads it.
    return run("git", {"init", "-q", "-b", "main"}) == 0 && run(toolProgram(), {"git-setup"}) == 0
           && run("git", {"config", "mergetool.ovik.cmd",
                          "'" + QCoreApplication::applicationDirPath()
                              + "/ovik_merge_driver' --merge \"$BASE\" \"$LOCAL\" \"$REMOTE\" -o \"$MERGED\""})
                  == 0
           && writeAdventureFile(adventure, *base()) && run("git", {"add", "."}) == 0
           && run("git", {"commit", "-q", "-m", "base"}) == 0 && run("git", {"checkout", "-q", "-b", "other"}) == 0
           && writeAdventureFile(adventure, *theirs()) && run("git", {"commit", "-q", "-am", "theirs"}) == 0
           && run("git", {"checkout", "-q", "main"}) == 0 && writeAdventureFile(adventure, *ours())
           && run("git", {"commit", "-q", "-am", "ours"}) == 0 && run("git", {"merge", "--no-edit", "other"}) != 0;
}

void TestCompareView::gitMergetoolWaysOut_data()
{
    // Steps for the driver, run from left to right and split at semicolons; a number after take or
    // mark steps is the conflict's row. An answer stands before the step that raises its question:
    // "theirs:0;answer:1;save" takes row 0, readies button 1, then saves.
    QTest::addColumn<QString>("steps");
    QTest::addColumn<bool>("settled"); // git takes the result; else it keeps the file as the merge left it
    QTest::addColumn<QString>("author"); // of the settled result
    // The questions the driver reports, in order. They come back one to a line, so the line break
    // inside a question reads as a blank here.
    QTest::addColumn<QStringList>("asked");
    const QString openUnsaved = "Question|%1 conflicts are not settled; git will keep the old file. "
                                "The merge also has unsaved work. Save it before closing?";
    QTest::newRow("every conflict taken, save and close")
        << "theirs:0;theirs:1;theirs:2;theirs:3;saveclose" << true << "Cid" << QStringList();
    QTest::newRow("one settled by hand, the rest taken")
        << "author:Dee;ours:1;ours:2;ours:3;saveclose" << true << "Dee" << QStringList();
    QTest::newRow("each marked as it stands") << "mark:0;mark:1;mark:2;mark:3;saveclose" << true << "Bea"
                                              << QStringList();
    QTest::newRow("settled, saved, then Esc") << "ours:0;ours:1;ours:2;ours:3;save;esc" << true << "Bea" << QStringList();
    QTest::newRow("settled, the main window's close box: Yes saves")
        << "theirs:0;theirs:1;theirs:2;theirs:3;answer:1;exit" << true << "Cid"
        << QStringList{"Question|You have some unsaved work. Save now?"};
    QTest::newRow("partly settled, saved anyway, close box")
        << "theirs:0;answer:1;save;answer:1;closebox" << false << QString()
        << QStringList{"Question|3 conflicts are not settled; git will keep the old file.",
                       "Question|3 conflicts are not settled; git will keep the old file. Close the merge anyway?"};
    // Nothing was settled, yet there is unsaved work: the merge has already put the one-sided
    // changes into the adventure.
    QTest::newRow("nothing settled, Esc, closed without saving")
        << "answer:2;esc" << false << QString() << QStringList{openUnsaved.arg(4)};
    // The file is saved with three conflicts open, so the driver ends with a nonzero status and
    // git must not take the result.
    QTest::newRow("partly settled, save and close saves but git keeps its file")
        << "mark:0;answer:1;saveclose" << false << QString()
        << QStringList{"Question|3 conflicts are not settled; git will keep the old file."};
}

void TestCompareView::gitMergetoolWaysOut()
{
    QFETCH(QString, steps);
    QFETCH(bool, settled);
    QFETCH(QString, author);
    QFETCH(QStringList, asked);
    if (QStandardPaths::findExecutable(QStringLiteral("git")).isEmpty())
        QSKIP("git is not installed");
    m_window.reset();
    const QString repo = path("repo");
    QProcessEnvironment environment = childEnvironment();
    QVERIFY(conflictedRepository(repo, environment));
    // Read after the merge and before the tool runs: these are the bytes git has to leave in place
    // when the tool doesn't succeed.
    const QByteArray conflicted = fileBytes(repo + "/pack.zdv");
    // Set after the repository is built, so it reaches the tool run and not the setup.
    environment.insert("OVIK_TEST_MERGE_STEPS", steps);
    QProcess git;
    git.setWorkingDirectory(repo);
    git.setProcessEnvironment(environment);
    git.start("git", {"mergetool", "--tool=ovik", "--no-prompt"});
    QVERIFY(git.waitForFinished(60000));
    const QString said = QString::fromLocal8Bit(git.readAllStandardOutput() + git.readAllStandardError());
    QCOMPARE(git.exitCode() == 0, settled);
    QStringList seen;
    for (const QString &line : said.split('\n'))
        if (line.startsWith("asked: "))
            seen << line.mid(7);
    QCOMPARE(seen, asked);
    QProcess unmerged;
    unmerged.setWorkingDirectory(repo);
    unmerged.setProcessEnvironment(environment);
    unmerged.start("git", {"diff", "--name-only", "--diff-filter=U"});
    QVERIFY(unmerged.waitForFinished(60000));
    QCOMPARE(QString::fromLocal8Bit(unmerged.readAllStandardOutput()).trimmed(), settled ? QString() : "pack.zdv");
    if (!settled) {
        // Some of these rows did save into $MERGED. The old bytes must be back all the same, since
        // git restores its copy when the tool reports failure.
        QVERIFY2(fileBytes(repo + "/pack.zdv") == conflicted, qPrintable(said));
        return;
    }
    const QByteArray result = fileBytes(repo + "/pack.zdv");
    QCOMPARE(result.size(), qsizetype(AdventureRecordSize));
    // Byte 31 is the length of the author's name. The cast keeps it from turning negative where
    // char is signed.
    QCOMPARE(result.mid(32, quint8(result[31])), author.toLatin1());
    // Beside the author, each side's own changes are in.
    QCOMPARE(quint8(result[levelOffset(1) + 36]), quint8(9)); // theirs' end speed
    // The title starts with its length byte, so the five letters begin one further on.
    QCOMPARE(result.mid(levelOffset(5) + 1, 5), QByteArray("Ours5"));
}

void TestCompareView::mergeWindowInsideTheScreen_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::newRow("1024 x 600") << QSize(1024, 600);
    QTest::newRow("1600 x 1000") << QSize(1600, 1000);
    QTest::newRow("800 x 480") << QSize(800, 480);
}

void TestCompareView::mergeWindowInsideTheScreen()
{
    QFETCH(QSize, screen);
    m_window.reset();
    QVERIFY(writeAdventureFile(path("base.zdv"), *base()));
    QVERIFY(writeAdventureFile(path("ours.zdv"), *ours()));
    QVERIFY(writeAdventureFile(path("theirs.zdv"), *theirs()));
    QFile config(path("screen.json"));
    QVERIFY(config.open(QIODevice::WriteOnly));
    // Describes a single screen for Qt's offscreen platform. With a pixel ratio of 1 the sizes
    // here are the ones that widgets see, so they can be compared directly below.
    config.write(QStringLiteral(R"({"screens": [{"name": "s", "x": 0, "y": 0, "width": %1, "height": %2,
                 "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                     .arg(screen.width())
                     .arg(screen.height())
                     .toLatin1());
    // Closing flushes the text to disk, so the child started below reads a complete file.
    config.close();
    QProcessEnvironment environment = childEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen:configfile=" + path("screen.json"));
    // Prints the geometry, then closes by the close box. The answer 2 closes without saving, so
    // the driver ends by itself with status 1.
    environment.insert("OVIK_TEST_MERGE_STEPS", "geometry;answer:2;closebox");
    QProcess driver;
    driver.setProcessEnvironment(environment);
    driver.start(QCoreApplication::applicationDirPath() + "/ovik_merge_driver",
                 {"--merge", path("base.zdv"), path("ours.zdv"), path("theirs.zdv"), "-o", path("out.zdv")});
    QVERIFY(driver.waitForFinished(60000));
    QCOMPARE(driver.exitCode(), 1);
    const QString said = QString::fromLocal8Bit(driver.readAllStandardError());
    const qsizetype at = said.indexOf("geometry: ");
    QVERIFY2(at >= 0, qPrintable(said));
    // "geometry: " is ten characters long. What follows up to the line's end is eight numbers: x,
    // y, width and height of the window's frame, then the same for the usable screen.
    const QStringList numbers = said.mid(at + 10).section('\n', 0, 0).split(' ');
    QCOMPARE(numbers.size(), 8);
    const QRect frame(numbers[0].toInt(), numbers[1].toInt(), numbers[2].toInt(), numbers[3].toInt());
    const QRect available(numbers[4].toInt(), numbers[5].toInt(), numbers[6].toInt(), numbers[7].toInt());
    // Shows that the screen description was really used; on the platform's default screen the next
    // check would prove nothing about this size.
    QCOMPARE(available.size(), screen);
    // The frame counts with its title bar and borders, and contains() lets it touch the screen's
    // edges but not pass them.
    QVERIFY2(available.contains(frame), qPrintable(said));
}

// Makes the application object and runs the private slots in the order they are declared. The moc
// file is included after it because the class with Q_OBJECT is defined in this source file and not
// in a header.
QTEST_MAIN(TestCompareView)
#include "tst_compareview.moc"
