// SPDX-License-Identifier: MIT
// The edit history: every change is one undo step that restores the record
// byte for byte, and undo shows the step's level, tab and values again.
#include "gridmouse.h"
#include "windowfixture.h"

#include "cellcodes.h"
#include "support/windowdriver.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QCheckBox>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QUndoStack>

// Drives the main window through its own widgets and checks the undo stack against raw copies of
// the adventure record. A test takes a fresh window, usually from openedWindow with the awkward
// record loaded, makes edits as a user would, then triggers Undo1 and Redo1 and compares bytes,
// texts or the stack's count and index. The table-driven test sends one row per kind of edit
// through the same round trip, while the others look at where a step starts and ends, what undo
// shows and when the history is emptied. Levels count from 1 in levelAt and in the step names, but
// from 0 in pickLevel and currentLevel, so pickLevel(1) shows level 2. The crafted files share the
// temporary folder m_dir, which init checks before each test.
class TestHistory : public QObject {
    Q_OBJECT
private slots:
    void init();

    void everyKindRestoresTheBytes_data();
    void everyKindRestoresTheBytes();
    void aDragIsOneStep();
    void aPressThatChangesNothingPushesNoStep();
    void typingMergesPerVisitToABox();
    void historyStartsEmptyOnNewOpenClose();
    void undoShowsTheStepsLevelTabAndValues();
    void undoOnALevelBeyondTheCountStaysPut();
    void undoPutsBackTheTypedText();
    void editMenuNamesTheStep();
    void keysUndoAndRedo();
    void aTextBoxUndoesItsOwnTypingFirst();
    void undoingToTheSavedStateKeepsTheWorkUnsaved();
    void showingALevelThatStoresValuesBackIsAStep();
    void historyIsBounded();
    void twoDifferentEditsInARowAreTwoSteps();
    void undoOntoALevelThatGetsTidiedStoresNothingBack();

private:
    std::unique_ptr<TOvikMain> openedWindow();
    QUndoStack *history(TOvikMain &w) { return w.document()->undoStack(); }
    QTemporaryDir m_dir;
};

namespace {

using Action = std::function<void(TOvikMain &)>;

// Bytes no control shows, so that a restore must be exact: cell variants,
// both markers, the characters after each text, padding and reserved bytes.
std::unique_ptr<TAdventure> awkwardAdventure()
{
    // Three levels count as part of the adventure, but the record holds more: other tests here
    // copy from level 60 and onto level 40.
    auto adventure = validAdventure(3);
    for (int n = 1; n <= 3; ++n) {
        TLevel &level = levelAt(*adventure, n);
        // Gives neighbouring cells and neighbouring levels different variants from 0 to 18. Cell
        // (1, 1) of level 1 gets (7 + 3 + 1) % 19 = 11, cell (2, 1) gets 18, and cell (1, 1) of
        // level 2 gets 12, so a restore from the wrong cell or level shows up in the bytes.
        for (int c = 1; c <= 30; ++c)
            for (int r = 1; r <= 30; ++r)
                cellAt(level, c, r).Variant = quint8((c * 7 + r * 3 + n) % 19);
        // The cell code and the P1Source field name the same place and have to agree. The pencil
        // row drags across this cell and another row moves the source away.
        cellAt(level, 4, 4).Code = ccP1Source;
        level.P1Source = {4, 4};
        level.SecondMarker = {9, 2};
        // The brush row starts its stroke on this cell.
        cellAt(level, 5, 5).Code = ccBreakable;
        level.Letters[13] = 1;
        // The title has 20 characters, so typing "Short" leaves a 15 character difference that
        // undo has to make good.
        setShortStringBytes(level.Title, QByteArray("Level title number ") + QByteArray::number(n));
    }
    // undoShowsTheStepsLevelTabAndValues relies on level 2 starting as type 1: it switches the
    // type to 0 and expects undo to bring back 1.
    levelAt(*adventure, 2).LevelType = 1;
    setShortStringBytes(adventure->Title, "A rather long adventure title");
    // Only the length is set, so the name covers whatever bytes are already there. The score below
    // gives the reset something to wipe out.
    adventure->HighScores[5].Name.Length = 6;
    adventure->HighScores[5].Score = 7777;
    levelAt(*adventure, 3).LevelHighScore = 99;
    return adventure;
}

void pickCombo(TComboBox *box, int index)
{
    // Setting the index from code does not emit activated, which Qt keeps for a choice made by the
    // user. It is emitted by hand so that the window handles the change as a real pick.
    box->setCurrentIndex(index);
    emit box->activated(index);
}

void answerYes(TOvikMain &w, QPushButton *button)
{
    DialogAnswerer answers;
    // The answer is queued before the click, because the question comes up while click() is still
    // running.
    answers.button(1);
    button->click();
    // A failed QVERIFY in a helper leaves the helper and not the test, so the calling test still
    // runs on after a failure here.
    QVERIFY(answers.allAnswered());
    Q_UNUSED(w);
}

} // namespace

// QTest::addColumn and QFETCH need the type known to the meta-type system. The macro has to stand
// at global scope, which is why it comes after the unnamed namespace has closed.
Q_DECLARE_METATYPE(Action)

void TestHistory::init() { QVERIFY(m_dir.isValid()); }

std::unique_ptr<TOvikMain> TestHistory::openedWindow()
{
    auto window = shownWindow();
    // historyStartsEmptyOnNewOpenClose opens this file again by its path, so the name here and the
    // one there must stay the same.
    openCrafted(*window, m_dir.filePath("awkward.zdv"), *awkwardAdventure());
    return window;
}

void TestHistory::everyKindRestoresTheBytes_data()
{
    // prepare runs before the history is cleared and may push steps of its own. action must change
    // the record and push exactly one step, and name is what the menu shows after "&Undo " and
    // "&Redo ".
    QTest::addColumn<Action>("prepare");
    QTest::addColumn<Action>("action");
    QTest::addColumn<QString>("name");
    const Action nothing = [](TOvikMain &) {};
    // The stroke meets the P1 source at (4, 4) and then jumps from column 4 to 6 with no move over
    // 5. However many cells it touches, it has to come out as one step.
    QTest::newRow("pencil drag") << nothing << Action([](TOvikMain &w) {
        selectItem(w, 1);
        press(w, cellCentre(3, 4));
        dragTo(w, cellCentre(4, 4)); // over the P1 source
        dragTo(w, cellCentre(6, 4));
        release(w, cellCentre(6, 4));
    }) << "Paint in level 1";
    // Runs from the breakable cell at (5, 5) to the last corner of the 30 by 30 grid, so one step
    // has to hold a large change.
    QTest::newRow("brush drag") << nothing << Action([](TOvikMain &w) {
        control<QToolButton>(w, "BtnBrush")->click();
        selectItem(w, 0);
        press(w, cellCentre(5, 5));
        dragTo(w, cellCentre(30, 30));
        release(w, cellCentre(30, 30));
    }) << "Paint in level 1";
    // The source starts at (4, 4), so the step must put back more than the cell that was clicked:
    // the old place and the P1Source field belong to it too.
    QTest::newRow("P1 source moved") << nothing << Action([](TOvikMain &w) {
        selectItem(w, 16);
        press(w, cellCentre(20, 20));
        release(w, cellCentre(20, 20));
    }) << "Paint in level 1";
    // Goes from 20 characters to 5, so the bytes after the new end matter for the restore.
    QTest::newRow("level title, shorter") << nothing << Action([](TOvikMain &w) { typeText(control<TLblEdit>(w, "EditLevelTitle"), "Short"); })
                                          << "Edit level title in level 1";
    QTest::newRow("adventure title") << nothing << Action([](TOvikMain &w) { typeText(control<TLblEdit>(w, "EditAdventureTitle"), "X"); })
                                     << "Edit adventure title";
    // Uses letters outside ASCII. The comparison is made on the record's bytes, so the conversion
    // from the typed text is covered as well.
    QTest::newRow("author") << nothing << Action([](TOvikMain &w) { typeText(control<TLblEdit>(w, "EditAuthor"), QString::fromUtf8("Jiří")); })
                            << "Edit author";
    // Emptying a box is an edit like any other. The row needs a fixture with an e-mail in it, or
    // the check that the record changed would fail.
    QTest::newRow("e-mail") << nothing << Action([](TOvikMain &w) { typeText(control<TLblEdit>(w, "EditAuthorMail"), ""); }) << "Edit e-mail";
    // Zero is stored as last level index 255, as undoPutsBackTheTypedText shows, so undo has to
    // come back from that value.
    QTest::newRow("number of levels") << nothing << Action([](TOvikMain &w) { typeText(control<TLblEdit>(w, "EditNoOfLevels"), "0"); })
                                      << "Edit number of levels";
    QTest::newRow("speed increase") << nothing << Action([](TOvikMain &w) { typeText(control<QLineEdit>(w, "EditIncSpeed"), "-7"); })
                                    << "Edit speed increase in level 1";
    QTest::newRow("lines to finish") << nothing << Action([](TOvikMain &w) { typeText(control<QLineEdit>(w, "EditLinesToFinish"), "$100"); })
                                     << "Edit lines to finish in level 1";
    QTest::newRow("seconds to finish") << nothing << Action([](TOvikMain &w) { typeText(control<QLineEdit>(w, "EditTimeToFinish"), "61"); })
                                       << "Edit seconds to finish in level 1";
    QTest::newRow("level type") << nothing << Action([](TOvikMain &w) { control<TRadioGroup>(w, "RGLevelType")->button(1)->click(); }) << "Set level type in level 1";
    QTest::newRow("speciality") << nothing << Action([](TOvikMain &w) { control<TRadioGroup>(w, "RGThemeSpeciality")->button(2)->click(); })
                                << "Set speciality in level 1";
    QTest::newRow("letter appearance") << nothing << Action([](TOvikMain &w) { control<TRadioGroup>(w, "RGLetterAppearance")->button(3)->click(); })
                                       << "Set letter appearance in level 1";
    QTest::newRow("start speed") << nothing << Action([](TOvikMain &w) { pickCombo(control<TLblComboBox>(w, "CBStartSpeed"), 0); }) << "Set start speed in level 1";
    QTest::newRow("end speed") << nothing << Action([](TOvikMain &w) { pickCombo(control<TLblComboBox>(w, "CBEndSpeed"), 16); }) << "Set end speed in level 1";
    QTest::newRow("next elements") << nothing << Action([](TOvikMain &w) { pickCombo(control<TComboBox>(w, "CBNextElements"), 4); })
                                   << "Set next elements in level 1";
    // The helper counts boxes from 0 and the step name counts from 1, so box 0 is "element 1".
    // Letter boxes are named by what they stand for instead, as the next row shows.
    QTest::newRow("element box") << nothing << Action([](TOvikMain &w) { elementBox(w, 0)->click(); }) << "Tick element 1 in level 1";
    QTest::newRow("letter box") << nothing << Action([](TOvikMain &w) { letterBox(w, 3)->click(); }) << "Tick Repair kit in level 1";
    QTest::newRow("deselect all elements") << nothing << Action([](TOvikMain &w) { control<QPushButton>(w, "BtnDeselectAllElements")->click(); })
                                           << "Deselect all elements in level 1";
    // All elements are ticked first so that choosing the classic set has something to change. The
    // step made by that preparation is cleared before the action runs.
    QTest::newRow("classic set") << Action([](TOvikMain &w) { control<QPushButton>(w, "BtnSelectAllElements")->click(); })
                                 << Action([](TOvikMain &w) { control<QPushButton>(w, "BtnSelectClassicElements")->click(); }) << "Classic set in level 1";
    QTest::newRow("select all elements") << nothing << Action([](TOvikMain &w) { control<QPushButton>(w, "BtnSelectAllElements")->click(); })
                                         << "Select all elements in level 1";
    QTest::newRow("deselect all letters") << nothing << Action([](TOvikMain &w) { control<QPushButton>(w, "BtnDeselectAllLetters")->click(); })
                                          << "Deselect all letters in level 1";
    QTest::newRow("select all letters") << nothing << Action([](TOvikMain &w) { control<QPushButton>(w, "BtnSelectAllLetters")->click(); })
                                        << "Select all letters in level 1";
    QTest::newRow("clear grid") << nothing << Action([](TOvikMain &w) { answerYes(w, control<QPushButton>(w, "BtnClearAllBricks")); }) << "Clear grid in level 1";
    // The source must be another level than the one on show: copying level 1 onto itself pushes no
    // step, as aPressThatChangesNothingPushesNoStep checks.
    QTest::newRow("copy grid") << Action([](TOvikMain &w) { typeText(control<QLineEdit>(w, "EditCopyGrid"), "50"); })
                               << Action([](TOvikMain &w) { control<QPushButton>(w, "BtnCopyGrid")->click(); }) << "Copy grid in level 1";
    // The window stays on level 1 while level 3 is written, so the step must take its level from
    // the destination and not from the one on show.
    QTest::newRow("copy level onto another") << Action([](TOvikMain &w) {
        typeText(control<TLblEdit>(w, "EditLevelSource"), "1");
        typeText(control<TLblEdit>(w, "EditLevelDestination"), "3");
    }) << Action([](TOvikMain &w) { control<QPushButton>(w, "BtnCopyLevel")->click(); }) << "Copy level in level 3";
    // Level 60 lies beyond the count of three, yet it can be copied from. Here the destination is
    // the level on show, so the step is named after level 1.
    QTest::newRow("copy level onto the one on show") << Action([](TOvikMain &w) {
        typeText(control<TLblEdit>(w, "EditLevelSource"), "60");
        typeText(control<TLblEdit>(w, "EditLevelDestination"), "1");
    }) << Action([](TOvikMain &w) { control<QPushButton>(w, "BtnCopyLevel")->click(); }) << "Copy level in level 1";
    // The fixture's score of 7777 makes sure there is something to reset, and the step name
    // carries no level because the scores belong to the whole adventure.
    QTest::newRow("reset high scores") << nothing << Action([](TOvikMain &w) { answerYes(w, control<QPushButton>(w, "BtnResetHighScores")); })
                                       << "Reset high scores";
}

void TestHistory::everyKindRestoresTheBytes()
{
    QFETCH(Action, prepare);
    QFETCH(Action, action);
    QFETCH(QString, name);
    auto window = openedWindow();
    // Tab 2 holds the grid, which has to be on show for the rows that send mouse events to it.
    control<QTabWidget>(window, "PageControl")->setCurrentIndex(2);
    prepare(*window);
    // Drops the steps that prepare pushed, so that the count of 1 further down speaks for the
    // action alone. The snapshot is taken after this because prepare may have changed the record
    // too.
    history(*window)->clear();
    const QByteArray before = recordBytes(window->adventure());
    action(*window);
    const QByteArray after = recordBytes(window->adventure());
    // Without this check a row whose action did nothing would still pass both byte comparisons.
    QVERIFY2(after != before, "the action changed the record");
    QCOMPARE(history(*window)->count(), 1);
    // The local variable made by QFETCH(Action, action) hides the helper of the same name, so the
    // helper needs the leading "::" here.
    QCOMPARE(::action(window, "Undo1")->text(), QStringLiteral("&Undo ") + name);
    ::action(window, "Undo1")->trigger();
    QVERIFY2(recordBytes(window->adventure()) == before, "undo restores every byte");
    QCOMPARE(::action(window, "Redo1")->text(), QStringLiteral("&Redo ") + name);
    ::action(window, "Redo1")->trigger();
    QVERIFY2(recordBytes(window->adventure()) == after, "redo restores every byte");
    // Undo and redo move the index along the stack. A count of 2 would mean that refreshing the
    // controls had been taken for a new edit.
    QCOMPARE(history(*window)->count(), 1);
}

void TestHistory::aDragIsOneStep()
{
    auto window = openedWindow();
    control<QTabWidget>(window, "PageControl")->setCurrentIndex(2);
    selectItem(*window, 0);
    press(*window, cellCentre(1, 10));
    // Sends 29 moves after the press, which would give up to 30 steps if each cell were pushed by
    // itself.
    for (int col = 2; col <= 30; ++col)
        dragTo(*window, cellCentre(col, 10));
    release(*window, cellCentre(30, 10));
    QCOMPARE(history(*window)->count(), 1);
    // A press after the release begins a second stroke. It must not be merged into the first,
    // although it uses the same item on the same level.
    press(*window, cellCentre(1, 11));
    release(*window, cellCentre(1, 11));
    QCOMPARE(history(*window)->count(), 2);
    ::action(window, "Undo1")->trigger();
    ::action(window, "Undo1")->trigger();
    // Item 0 draws ccSolid, so none may be left in row 10 once both strokes are undone. This
    // relies on the fixture having no solid cell in that row.
    for (int col = 1; col <= 30; ++col)
        QVERIFY(cellAt(window->currentLevelRecord(), col, 10).Code != ccSolid);
}

void TestHistory::aPressThatChangesNothingPushesNoStep()
{
    auto window = openedWindow();
    control<QTabWidget>(window, "PageControl")->setCurrentIndex(2);
    selectItem(*window, 3); // Clear over a clear cell
    // Resets the flag so that the check after the stroke shows what the stroke itself did.
    window->setModified(false);
    press(*window, cellCentre(20, 20));
    release(*window, cellCentre(20, 20));
    QCOMPARE(history(*window)->count(), 0);
    QVERIFY2(window->isModified(), "a stroke marks the work as it always did");
    // Neither does a click on the radio item already chosen, nor Copy grid from the level itself.
    control<TRadioGroup>(window, "RGLevelType")->button(0)->click();
    // Level 1 is the level on show, so source and destination are the same and the grid stays as
    // it was.
    typeText(control<QLineEdit>(window, "EditCopyGrid"), "1");
    control<QPushButton>(window, "BtnCopyGrid")->click();
    QCOMPARE(history(*window)->count(), 0);
    QVERIFY(!::action(window, "Undo1")->isEnabled());
}

void TestHistory::typingMergesPerVisitToABox()
{
    auto window = openedWindow();
    control<QTabWidget>(window, "PageControl")->setCurrentIndex(1);
    control<TLblEdit>(window, "EditLevelTitle")->setFocus();
    // With the old title selected, the first key replaces it and the box ends up with just
    // "Swamp".
    control<TLblEdit>(window, "EditLevelTitle")->selectAll();
    QTest::keyClicks(control<TLblEdit>(window, "EditLevelTitle"), "Swamp");
    // Five keys make one step, because they belong to the same visit to the box.
    QCOMPARE(history(*window)->count(), 1);
    QCOMPARE(shortStringBytes(window->currentLevelRecord().Title), QByteArray("Swamp"));
    // Another box is another step; coming back is a new visit.
    control<QLineEdit>(window, "EditIncSpeed")->setFocus();
    QTest::keyClicks(control<QLineEdit>(window, "EditIncSpeed"), "5");
    QCOMPARE(history(*window)->count(), 2);
    control<TLblEdit>(window, "EditLevelTitle")->setFocus();
    QTest::keyClicks(control<TLblEdit>(window, "EditLevelTitle"), "y");
    // The title box now has two steps, one on each side of the speed step. Merging "y" into
    // "Swamp" would have reached across an edit made in between.
    QCOMPARE(history(*window)->count(), 3);
    ::action(window, "Undo1")->trigger();
    ::action(window, "Undo1")->trigger();
    // The first undo removes "y" and the second removes "5", which leaves the title as the first
    // visit left it.
    QCOMPARE(control<TLblEdit>(window, "EditLevelTitle")->text(), QStringLiteral("Swamp"));
    ::action(window, "Undo1")->trigger();
    QCOMPARE(control<TLblEdit>(window, "EditLevelTitle")->text(), QStringLiteral("Level title number 1"));
    QCOMPARE(shortStringBytes(window->currentLevelRecord().Title), QByteArray("Level title number 1"));
}

void TestHistory::historyStartsEmptyOnNewOpenClose()
{
    auto window = openedWindow();
    QCOMPARE(history(*window)->count(), 0);
    typeText(control<TLblEdit>(window, "EditAuthor"), "Someone");
    QVERIFY(window->BtnSaveClick());
    QCOMPARE(history(*window)->count(), 1); // Save keeps it
    typeText(control<TLblEdit>(window, "EditAuthor"), "Someone else");
    // Declared once for the rest of the test. Answers are queued just before the click that needs
    // them, and the last line checks that none is left over.
    DialogAnswerer answers;
    answers.button(2);
    click(window, "BtnNew");
    // Two steps were on the stack before New, the one kept by Save and the one typed after it, and
    // both must be gone.
    QCOMPARE(history(*window)->count(), 0);
    typeText(control<TLblEdit>(window, "EditAuthor"), "New author");
    answers.button(2);
    click(window, "BtnClose");
    QCOMPARE(history(*window)->count(), 0);
    QVERIFY(!::action(window, "Undo1")->isEnabled() && !::action(window, "Redo1")->isEnabled());
    // A failed Open keeps both the record and its history.
    openThroughDialog(*window, m_dir.filePath("awkward.zdv"));
    // Gives the failed Open a step to preserve, and leaves unsaved work for the window to ask
    // about.
    typeText(control<TLblEdit>(window, "EditAuthor"), "Kept");
    const QString shortFile = m_dir.filePath("short.zdv");
    QFile file(shortFile);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(QByteArray(100, 'x')) == 100);
    file.close();
    // The answers are used in this order: the question about unsaved work, the file dialog, and
    // the message about the file that could not be opened.
    answers.button(2).chooseFile(shortFile).button(1);
    click(window, "BtnOpen");
    QCOMPARE(history(*window)->count(), 1);
    QVERIFY(answers.allAnswered());
}

void TestHistory::undoShowsTheStepsLevelTabAndValues()
{
    auto window = openedWindow();
    // Shows level 2, since the index counts from 0. The three edits that follow are made there on
    // two tabs: the title and the level type on tab 1, the stroke on tab 2.
    pickLevel(*window, 1);
    control<QTabWidget>(window, "PageControl")->setCurrentIndex(1);
    typeText(control<TLblEdit>(window, "EditLevelTitle"), "Second");
    control<TRadioGroup>(window, "RGLevelType")->button(0)->click(); // level 2 was a bonus level
    control<QTabWidget>(window, "PageControl")->setCurrentIndex(2);
    // Taken after the title and type steps but before the stroke, so it is the picture that the
    // first undo must bring back.
    const QImage before = control<TGridImage>(window, "GridImage")->picture();
    selectItem(*window, 0);
    press(*window, cellCentre(10, 10));
    release(*window, cellCentre(10, 10));
    // Proves that the stroke reached the picture. Otherwise the later comparison with the earlier
    // picture could pass without undo having redrawn anything.
    QCOMPARE(centreOf(*window, 10, 10), qRgb(255, 0, 0));

    // Moves to level 3 and tab 4, where no step was made, so that undo has to change both level
    // and tab to show its step.
    pickLevel(*window, 2);
    control<QTabWidget>(window, "PageControl")->setCurrentIndex(4);
    ::action(window, "Undo1")->trigger();
    // The value counts from 0, so 1 is level 2. The level box must follow along with the field
    // behind it.
    QCOMPARE(window->currentLevel(), quint8(1));
    QCOMPARE(control<TLblComboBox>(window, "CBLevel")->currentIndex(), 1);
    QCOMPARE(control<QTabWidget>(window, "PageControl")->currentIndex(), 2);
    QCOMPARE(control<TGridImage>(window, "GridImage")->picture(), before);

    ::action(window, "Undo1")->trigger();
    // The next step back is the level type, which was clicked on tab 1, so the tab changes again
    // while the level stays.
    QCOMPARE(control<QTabWidget>(window, "PageControl")->currentIndex(), 1);
    QCOMPARE(control<TRadioGroup>(window, "RGLevelType")->itemIndex(), 1);
    // The caption and the seconds box depend on the level type, so undo has to refresh them as
    // well as the radio button.
    QCOMPARE(control<QLabel>(window, "Label1")->text(), QStringLiteral("Seconds to finish level :"));
    QVERIFY(!control<QLineEdit>(window, "EditTimeToFinish")->isHidden());
    ::action(window, "Undo1")->trigger();
    QCOMPARE(control<TLblEdit>(window, "EditLevelTitle")->text(), QStringLiteral("Level title number 2"));
    // Refreshing pushed nothing: all three steps can be redone.
    QCOMPARE(history(*window)->count(), 3);
    // The index is 0 while the count is still 3. A value stored back during a refresh would have
    // pushed a step and cut off the ones waiting for redo.
    QCOMPARE(history(*window)->index(), 0);
}

void TestHistory::undoOnALevelBeyondTheCountStaysPut()
{
    auto window = openedWindow();
    typeText(control<TLblEdit>(window, "EditLevelSource"), "1");
    // Level 40 is in the record but beyond the adventure's three levels, so the window cannot go
    // there when the step is undone.
    typeText(control<TLblEdit>(window, "EditLevelDestination"), "40");
    control<QPushButton>(window, "BtnCopyLevel")->click();
    pickLevel(*window, 2);
    // No answer is queued. The object is here so that a dialog opened by undo would turn up in its
    // seen list.
    DialogAnswerer answers;
    ::action(window, "Undo1")->trigger();
    QCOMPARE(answers.seen, QStringList());
    // The window stays on level 3, picked above, rather than following the step to level 40.
    QCOMPARE(window->currentLevel(), quint8(2));
    QCOMPARE(control<QTabWidget>(window, "PageControl")->currentIndex(), 0);
    // The undo still took place in the record: the title copied from level 1 has given way to the
    // old one.
    QCOMPARE(shortStringBytes(levelAt(window->adventure(), 40).Title), QByteArray("Level 40"));
}

void TestHistory::undoPutsBackTheTypedText()
{
    auto window = openedWindow();
    DialogAnswerer answers;
    typeText(control<TLblEdit>(window, "EditNoOfLevels"), "$3");
    typeText(control<QLineEdit>(window, "EditIncSpeed"), "010");
    // Emitted by hand to end the visit to the box. Without it "12" could merge with "010" and undo
    // would have no stop between them.
    control<QLineEdit>(window, "EditIncSpeed")->editingFinished();
    typeText(control<QLineEdit>(window, "EditIncSpeed"), "12");
    typeText(control<TLblEdit>(window, "EditNoOfLevels"), "0");
    // The field holds the index of the last level in one byte, so a count of 0 becomes 0 - 1,
    // which wraps to 255.
    QCOMPARE(int(window->adventure().LastLevelIndex), 255);
    ::action(window, "Undo1")->trigger();
    // The step has to remember the text itself, since the number in the record cannot tell that it
    // was typed with a "$".
    QCOMPARE(control<TLblEdit>(window, "EditNoOfLevels")->text(), QStringLiteral("$3"));
    ::action(window, "Undo1")->trigger();
    QCOMPARE(control<QLineEdit>(window, "EditIncSpeed")->text(), QStringLiteral("010"));
    // "010" is read as the number 10. The box shows the typed form and the record holds the value,
    // and undo must bring back both.
    QCOMPARE(window->currentLevelRecord().IncSpeedLines, 10);
    ::action(window, "Redo1")->trigger();
    ::action(window, "Redo1")->trigger();
    QCOMPARE(control<TLblEdit>(window, "EditNoOfLevels")->text(), QStringLiteral("0"));
    QCOMPARE(int(window->adventure().LastLevelIndex), 255);
    // Going through a count of 0 in either direction must not open a message.
    QCOMPARE(answers.seen, QStringList());
}

void TestHistory::editMenuNamesTheStep()
{
    // No adventure is open yet, so this is the state in which both items are plain and disabled.
    auto window = shownWindow();
    const QList<QAction *> menus = window->menuBar()->actions();
    QCOMPARE(menus[1]->text(), QStringLiteral("&Edit"));
    // Compares the first two entries, in order. Items further down the menu are left free to
    // change.
    QCOMPARE(menus[1]->menu()->actions().mid(0, 2), (QList<QAction *>{::action(window, "Undo1"), ::action(window, "Redo1")}));
    QCOMPARE(::action(window, "Undo1")->text(), QStringLiteral("&Undo"));
    QCOMPARE(::action(window, "Redo1")->text(), QStringLiteral("&Redo"));
    QVERIFY(!::action(window, "Undo1")->isEnabled() && !::action(window, "Redo1")->isEnabled());
    QCOMPARE(::action(window, "Undo1")->shortcuts(), QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+Z"))});
    QCOMPARE(::action(window, "Redo1")->shortcuts(),
             (QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+Shift+Z")), QKeySequence(QStringLiteral("Ctrl+Y"))}));
    click(window, "BtnNew");
    QVERIFY(!::action(window, "Undo1")->isEnabled());
    answerYes(*window, control<QPushButton>(window, "BtnClearAllBricks"));
    QVERIFY(!::action(window, "Undo1")->isEnabled()); // the new grid was clear already
    control<QTabWidget>(window, "PageControl")->setCurrentIndex(2);
    // Draws with the item that is selected at the start, so that the grid is no longer clear and
    // the next Clear grid has something to remove.
    press(*window, cellCentre(1, 1));
    release(*window, cellCentre(1, 1));
    answerYes(*window, control<QPushButton>(window, "BtnClearAllBricks"));
    QCOMPARE(::action(window, "Undo1")->text(), QStringLiteral("&Undo Clear grid in level 1"));
    ::action(window, "Undo1")->trigger();
    // With one of two steps undone, each item names its own neighbour: Undo the stroke before the
    // index, Redo the clearing after it.
    QCOMPARE(::action(window, "Undo1")->text(), QStringLiteral("&Undo Paint in level 1"));
    QCOMPARE(::action(window, "Redo1")->text(), QStringLiteral("&Redo Clear grid in level 1"));
    QVERIFY(::action(window, "Redo1")->isEnabled());
}

void TestHistory::keysUndoAndRedo()
{
    auto window = openedWindow();
    control<QTabWidget>(window, "PageControl")->setCurrentIndex(2);
    // Shortcuts work only in the active window, so the test waits for activation before it sends
    // keys.
    QApplication::setActiveWindow(window.get());
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    // Puts the focus on something other than a text box, because a text box with typing of its own
    // would take Ctrl+Z first.
    control<TRadioGroup>(window, "RGDrawCube")->setFocus();
    selectItem(*window, 0);
    press(*window, cellCentre(2, 2));
    release(*window, cellCentre(2, 2));
    QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(int(cellAt(window->currentLevelRecord(), 2, 2).Code), int(ccClear));
    QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(int(cellAt(window->currentLevelRecord(), 2, 2).Code), int(ccSolid));
    QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
    // Tries the second key for redo. The first, Ctrl+Shift+Z, was used above.
    QTest::keyClick(window.get(), Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(int(cellAt(window->currentLevelRecord(), 2, 2).Code), int(ccSolid));
}

void TestHistory::aTextBoxUndoesItsOwnTypingFirst()
{
    auto window = openedWindow();
    control<QTabWidget>(window, "PageControl")->setCurrentIndex(2);
    // This stroke is the step that the first Ctrl+Z in the box must leave alone and the second
    // must undo.
    selectItem(*window, 0);
    press(*window, cellCentre(2, 2));
    release(*window, cellCentre(2, 2));
    control<QTabWidget>(window, "PageControl")->setCurrentIndex(1);
    QApplication::setActiveWindow(window.get());
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    control<TLblEdit>(window, "EditLevelTitle")->setFocus();
    // Moves the caret to the end without selecting, so that "xy" is added to the title instead of
    // replacing it.
    control<TLblEdit>(window, "EditLevelTitle")->end(false);
    // Taken between the stroke and the typing, so it is the exact state that undoing the typing
    // must give back.
    const QByteArray afterPaint = recordBytes(window->adventure());
    QTest::keyClicks(control<TLblEdit>(window, "EditLevelTitle"), "xy");
    QCOMPARE(control<TLblEdit>(window, "EditLevelTitle")->text(), QStringLiteral("Level title number 1xy"));
    // One key press takes back both characters, and the check on cell (2, 2) below shows that the
    // stroke is untouched.
    QTest::keyClick(control<TLblEdit>(window, "EditLevelTitle"), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(control<TLblEdit>(window, "EditLevelTitle")->text(), QStringLiteral("Level title number 1"));
    QCOMPARE(int(cellAt(window->currentLevelRecord(), 2, 2).Code), int(ccSolid));
    // The typing is no longer the step that Undo names, so the box and the adventure's history
    // have moved back together.
    QCOMPARE(::action(window, "Undo1")->text(), QStringLiteral("&Undo Paint in level 1"));
    QVERIFY2(recordBytes(window->adventure()) == afterPaint, "the characters after the title's end are back too");
    // The box has nothing left to undo: the adventure's history takes the key.
    QTest::keyClick(control<TLblEdit>(window, "EditLevelTitle"), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(int(cellAt(window->currentLevelRecord(), 2, 2).Code), int(ccClear));
}

void TestHistory::undoingToTheSavedStateKeepsTheWorkUnsaved()
{
    auto window = openedWindow();
    // Saving first gives a state with no unsaved work, so the flag checked later comes from the
    // edit and the undo.
    QVERIFY(window->BtnSaveClick());
    QVERIFY(!window->isModified());
    typeText(control<TLblEdit>(window, "EditAuthor"), "Changed");
    QVERIFY(window->isModified());
    ::action(window, "Undo1")->trigger();
    QVERIFY2(window->isModified(), "undo is a change too");
    // Saves once more to clear the flag, so that the next check tests redo by itself.
    QVERIFY(window->BtnSaveClick());
    ::action(window, "Redo1")->trigger();
    QVERIFY2(window->isModified(), "so is redo");
}

void TestHistory::showingALevelThatStoresValuesBackIsAStep()
{
    auto window = shownWindow();
    auto adventure = awkwardAdventure();
    levelAt(*adventure, 2).Elements[10] = 2; // its box turns from unchecked to checked
    // 9 is not among the choices that the window shows. Displaying the level stores 3 in its
    // place.
    levelAt(*adventure, 2).Speciality = 9;
    openCrafted(*window, m_dir.filePath("tidy.zdv"), *adventure);
    // Taken while level 1 is on show, before level 2 is displayed and its two odd values are
    // replaced.
    const QByteArray opened = recordBytes(window->adventure());
    pickLevel(*window, 1);
    // The box is checked for the stored 2, and showing the level writes that back as a plain 1.
    QCOMPARE(int(window->currentLevelRecord().Elements[10]), 1);
    QCOMPARE(int(window->currentLevelRecord().Speciality), 3);
    QCOMPARE(history(*window)->count(), 1);
    QCOMPARE(::action(window, "Undo1")->text(), QStringLiteral("&Undo Show level 2"));
    ::action(window, "Undo1")->trigger();
    QVERIFY(recordBytes(window->adventure()) == opened);
    // The record holds 2 again and the box still shows it as checked. Showing it this time must
    // not turn it into 1.
    QVERIFY(elementBox(window, 10)->isChecked());
    // Showing a level whose values all fit pushes nothing.
    pickLevel(*window, 2);
    // The tidying step is still waiting for redo. A push from showing level 3 would have discarded
    // it and moved the index to 1.
    QCOMPARE(history(*window)->index(), 0);
}

void TestHistory::historyIsBounded()
{
    auto window = openedWindow();
    control<QTabWidget>(window, "PageControl")->setCurrentIndex(2);
    QCOMPARE(history(*window)->undoLimit(), 1000);
    QByteArray afterFifth;
    // Goes through the 900 cells row by row and then begins again: i = 31 gives column 2, row 2,
    // and i = 900 gives (1, 1) once more.
    for (int i = 0; i < 1005; ++i) {
        // i / 900 flips the choice on the second round, since a stroke that repeats a cell's
        // content pushes no step. Cell (1, 1) gets item 2 at i = 0, and item 0 at i = 900 because
        // 901 is odd.
        selectItem(*window, (i + i / 900) % 2 ? 0 : 2); // a cell drawn again gets the other item
        press(*window, cellCentre(1 + i % 30, 1 + i / 30 % 30));
        release(*window, cellCentre(1 + i % 30, 1 + i / 30 % 30));
        // With 1005 strokes and a limit of 1000, the first five steps drop off the stack. The
        // state after the fifth stroke is therefore the oldest that undo can reach.
        if (i == 4)
            afterFifth = recordBytes(window->adventure());
    }
    QCOMPARE(history(*window)->count(), 1000);
    // The item turns disabled when the index reaches 0, which ends the loop.
    while (::action(window, "Undo1")->isEnabled())
        ::action(window, "Undo1")->trigger();
    QVERIFY(recordBytes(window->adventure()) == afterFifth);
}

void TestHistory::twoDifferentEditsInARowAreTwoSteps()
{
    auto window = openedWindow();
    const int before = history(*window)->count();
    // The starting states are read rather than assumed, so the test does not depend on which
    // elements the fixture has ticked.
    const bool fifth = elementBox(window, 4)->isChecked();
    const bool sixth = elementBox(window, 5)->isChecked();
    elementBox(window, 4)->click();
    elementBox(window, 5)->click();
    QCOMPARE(history(*window)->count(), before + 2);
    ::action(window, "Undo1")->trigger();
    QCOMPARE(elementBox(window, 5)->isChecked(), sixth);
    // The undo takes back the second click and leaves the first. Had the two been merged, this box
    // would have changed back too.
    QCOMPARE(elementBox(window, 4)->isChecked(), !fifth);
    QCOMPARE(int(window->currentLevelRecord().Elements[4]), fifth ? 0 : 1);
    // Two boxes of the same kind, one after the other: two steps as well.
    control<TRadioGroup>(window, "RGLevelType")->button(1)->click();
    control<TRadioGroup>(window, "RGThemeSpeciality")->button(2)->click();
    // One of the two box steps was undone, so the index stood at before + 1 and the two radio
    // clicks bring it to before + 3.
    QCOMPARE(history(*window)->index(), before + 3);
    ::action(window, "Undo1")->trigger();
    QCOMPARE(int(window->currentLevelRecord().LevelType), 1);
}

void TestHistory::undoOntoALevelThatGetsTidiedStoresNothingBack()
{
    auto window = shownWindow();
    auto adventure = awkwardAdventure();
    levelAt(*adventure, 2).Elements[10] = 2;
    levelAt(*adventure, 2).Speciality = 9;
    // Level 3 gets the opposite, acceptable values. Going from it to level 2 therefore changes
    // both controls, which is when a change signal could write into the record.
    levelAt(*adventure, 3).Elements[10] = 0;
    levelAt(*adventure, 3).Speciality = 0;
    openCrafted(*window, m_dir.filePath("replay.zdv"), *adventure);
    const QByteArray opened = recordBytes(window->adventure());
    pickLevel(*window, 1); // level 2, tidied: one step
    pickLevel(*window, 2); // level 3, nothing to tidy
    QCOMPARE(history(*window)->count(), 1);
    // Undo shows level 2 again: its controls change from level 3's, and
    // nothing of what they show may be stored back.
    ::action(window, "Undo1")->trigger();
    QCOMPARE(int(window->currentLevel()), 1);
    QVERIFY(elementBox(window, 10)->isChecked());
    // The record holds 9 again while the group shows item 3. What is shown and what is stored
    // differ here on purpose.
    QCOMPARE(control<TRadioGroup>(window, "RGThemeSpeciality")->itemIndex(), 3);
    QVERIFY2(recordBytes(window->adventure()) == opened, "undo gives back the opened bytes");
    ::action(window, "Redo1")->trigger();
    // Redo restores the tidied values of the recorded step, 1 for 2 and 3 for 9.
    QCOMPARE(int(levelAt(window->adventure(), 2).Elements[10]), 1);
    QCOMPARE(int(levelAt(window->adventure(), 2).Speciality), 3);
}

// The class uses Q_OBJECT inside a .cpp file, so its moc output has to be included at the end or
// the program will not link.
QTEST_MAIN(TestHistory)
#include "tst_history.moc"
