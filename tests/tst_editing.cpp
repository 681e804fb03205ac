// SPDX-License-Identifier: MIT
#include "adventurefile.h"
#include "gridimage.h"
#include "gridpicture.h"
#include "radiogroup.h"
#include "codepage.h"
#include "combobox.h"
#include "gridmouse.h"
#include "windowfixture.h"
#include "support/windowdriver.h"

#include <QCheckBox>
#include <QLabel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolButton>

// Drives the editor window the way a user does, with mouse strokes, typing, clicks and message
// boxes, and then reads the adventure record behind it. A test normally starts from
// windowWithNew(), puts special values into the record where it needs them, clears the modified
// flag, acts, and compares record, picture and flag. Dialogs are modal, so a DialogAnswerer has to
// exist before the step that opens one; its seen list then tells which messages appeared. One test
// also saves to a file and reads it back in a second window.
class TestEditing : public QObject {
    Q_OBJECT
private slots:
    void pencilPressDrawsOneCell();
    void brushPressDrawsNineCells();
    void dragDrawsEveryReportedPosition();
    void otherButtonsDoNotDraw();
    void p1SourceThroughTheWindow();
    void toolButtonsAreOneGroup();

    void settingsAreStoredInTheLevelOnShow();
    void wholeNumberFields_data();
    void wholeNumberFields();
    void goalSwitchFollowsTheLevelType();
    void speedBoxesAreListOnly();

    void setButtons_data();
    void setButtons();
    void letterSetsAndTheHiddenLetters();
    void singleBoxesSetModified();

    void numberOfLevelsTyping();
    void copyLevelThroughTheTab();
    void copyLevelReachesLevel100_data();
    void copyLevelReachesLevel100();
    void copyLevelOutOfRangeDoesNothing_data();
    void copyLevelOutOfRangeDoesNothing();
    void resetHighScores_data();
    void resetHighScores();

    void clearGrid_data();
    void clearGrid();
    void copyGrid();
    void copyGridRefusals_data();
    void copyGridRefusals();

    void authorAnAdventureFromScratch();
    void onlyCodePageCharactersCanBeTyped();
    void leftOutCharactersAreTold_data();
    void leftOutCharactersAreTold();

private:
    QTemporaryDir m_dir;
};

namespace {

// Starts a new adventure and turns to the page with the grid, so strokes can follow at once. The
// caller owns the window and calls setModified(false) itself when it tests the flag.
std::unique_ptr<TOvikMain> windowWithNew()
{
    auto window = shownWindow();
    click(window, "BtnNew");
    control<QTabWidget>(window, "PageControl")->setCurrentIndex(2);
    return window;
}

} // namespace

void TestEditing::pencilPressDrawsOneCell()
{
    auto window = windowWithNew();
    window->setModified(false);
    selectItem(*window, 0);
    // Cells are 16 pixels wide and high and counted from 1: 100 / 16 + 1 = 7 and 37 / 16 + 1 = 3,
    // so this is cell (7, 3).
    press(*window, {100, 37});
    release(*window, {100, 37});
    QCOMPARE(int(cellAt(window->currentLevelRecord(), 7, 3).Code), int(ccSolid));
    QCOMPARE(centreOf(*window, 7, 3), qRgb(255, 0, 0));
    // The neighbour on the right stays white, so the stroke did not spill over.
    QCOMPARE(centreOf(*window, 8, 3), qRgb(255, 255, 255));
    QVERIFY(window->isModified());
    // A Carrot drawn over it shows the lime hatch on white, no red left.
    selectItem(*window, 4);
    press(*window, {100, 37});
    // Cell (7, 3) starts at pixel (96, 32). Starting one pixel further in and taking 15 x 15
    // leaves out the grid line, whose colour would otherwise be in the set.
    QImage cell = control<TGridImage>(window, "GridImage")->picture().copy(97, 33, 15, 15);
    QSet<QRgb> colors;
    for (int y = 0; y < 15; ++y)
        for (int x = 0; x < 15; ++x)
            colors.insert(cell.pixel(x, y));
    // Comparing the whole set shows both that the hatch is there and that nothing of the red cell
    // shines through.
    QCOMPARE(colors, (QSet<QRgb>{qRgb(0, 255, 0), qRgb(255, 255, 255)}));
}

void TestEditing::brushPressDrawsNineCells()
{
    auto window = windowWithNew();
    selectItem(*window, 0);
    control<QToolButton>(window, "BtnBrush")->click();
    press(*window, {100, 37});
    // The brush covers the pressed cell (7, 3) and its eight neighbours, columns 6 to 8 and rows 2
    // to 4.
    for (int c = 6; c <= 8; ++c)
        for (int r = 2; r <= 4; ++r) {
            QCOMPARE(int(cellAt(window->currentLevelRecord(), c, r).Code), int(ccSolid));
            QCOMPARE(centreOf(*window, c, r), qRgb(255, 0, 0));
        }
    // Column 9 is the first one past the brush.
    QCOMPARE(int(cellAt(window->currentLevelRecord(), 9, 3).Code), int(ccClear));
    // Item 3 is Clear; painting it over the same nine cells turns them white again.
    selectItem(*window, 3);
    press(*window, {100, 37});
    for (int c = 6; c <= 8; ++c)
        for (int r = 2; r <= 4; ++r)
            QCOMPARE(centreOf(*window, c, r), qRgb(255, 255, 255));
}

void TestEditing::dragDrawsEveryReportedPosition()
{
    auto window = windowWithNew();
    selectItem(*window, 1); // Breakable
    press(*window, {8, 8});
    // The moves are reported at x = 24, 40, 56, 72 and 88, the middle of columns 2 to 6; the press
    // drew column 1.
    for (int x = 24; x <= 24 + 16 * 4; x += 16)
        dragTo(*window, {x, 8});
    // Unlike the end of a line, a pencil position outside the grid is not pulled back to the edge;
    // column 7 and beyond stay Clear.
    dragTo(*window, {5000, 8}); // the pointer leaves the picture: nothing outside the grid
    release(*window, {5000, 8});
    for (int c = 1; c <= 6; ++c) {
        const TCell &cell = cellAt(window->currentLevelRecord(), c, 1);
        QCOMPARE(int(cell.Code), int(ccBreakable));
        // Breakable cells come in variants 1 to 18, and each cell drawn must get one of them.
        QVERIFY(cell.Variant >= 1 && cell.Variant <= 18);
    }
    QCOMPARE(int(cellAt(window->currentLevelRecord(), 7, 1).Code), int(ccClear));
    // Every move with the button held marks the work, also over the same code.
    window->setModified(false);
    // Cell (1, 1) is Breakable already, so the flag has to come from the stroke and not from a
    // change of code.
    dragTo(*window, {8, 8});
    QVERIFY(window->isModified());
}

void TestEditing::otherButtonsDoNotDraw()
{
    auto window = windowWithNew();
    window->setModified(false);
    // The whole record is compared, so a change in any field would show, not just one in the cells
    // under the pointer.
    const QByteArray before = recordBytes(window->adventure());
    press(*window, {40, 40}, Qt::RightButton);
    dragTo(*window, {60, 40}, Qt::RightButton);
    // A move without a button is how hovering arrives; it must not draw even right after a press.
    dragTo(*window, {80, 40}, Qt::NoButton);
    press(*window, {40, 40}, Qt::MiddleButton);
    QCOMPARE(recordBytes(window->adventure()), before);
    QVERIFY(!window->isModified());
}

void TestEditing::p1SourceThroughTheWindow()
{
    auto window = windowWithNew();
    selectItem(*window, 16);
    press(*window, {1 * 16 + 5, 2 * 16 + 5}); // cell (2, 3)
    // Placing the source a second time moves it, as a level has one: the first cell turns to
    // Background and P1Source takes the new position.
    press(*window, {4 * 16 + 5, 4 * 16 + 5}); // cell (5, 5)
    const TLevel &level = window->currentLevelRecord();
    QCOMPARE(int(cellAt(level, 2, 3).Code), int(ccBackground));
    QCOMPARE(centreOf(*window, 2, 3), qRgb(192, 192, 192));
    QCOMPARE(int(cellAt(level, 5, 5).Code), int(ccP1Source));
    QCOMPARE(centreOf(*window, 5, 5), qRgb(0, 255, 0));
    QCOMPARE(int(level.P1Source.Col), 5);
    // The redraw shows the same picture the strokes left.
    const QImage drawn = control<TGridImage>(window, "GridImage")->picture();
    // Draws the level anew from the record. An equal picture means that the strokes painted just
    // what the record holds.
    window->ShowLevel(1);
    QCOMPARE(control<TGridImage>(window, "GridImage")->picture(), drawn);
}

void TestEditing::toolButtonsAreOneGroup()
{
    auto window = windowWithNew();
    QVERIFY(control<QToolButton>(window, "BtnPencil")->isChecked());
    QVERIFY(!control<QToolButton>(window, "BtnBrush")->isChecked());
    QCOMPARE(control<QToolButton>(window, "BtnPencil")->toolTip(), QStringLiteral("Draw"));
    QCOMPARE(control<QToolButton>(window, "BtnBrush")->toolTip(), QStringLiteral("Paint"));
    QTest::mouseClick(control<QToolButton>(window, "BtnBrush"), Qt::LeftButton);
    QVERIFY(control<QToolButton>(window, "BtnBrush")->isChecked());
    QVERIFY(!control<QToolButton>(window, "BtnPencil")->isChecked());
    // A second click on the chosen tool must not release it, or no tool would be left chosen.
    QTest::mouseClick(control<QToolButton>(window, "BtnBrush"), Qt::LeftButton);
    QVERIFY2(control<QToolButton>(window, "BtnBrush")->isChecked(), "a down button stays down");
}

void TestEditing::settingsAreStoredInTheLevelOnShow()
{
    auto window = windowWithNew();
    // Gives the adventure three levels so that the second can be picked.
    control<TLblEdit>(window, "EditNoOfLevels")->setText("3");
    // pickLevel counts from 0 while levelAt counts from 1, so this picks the level read as
    // levelAt(..., 2) below.
    pickLevel(*window, 1);
    window->setModified(false);
    typeText(control<TLblEdit>(window, "EditLevelTitle"), QString::fromUtf8("Druhá úroveň"));
    control<TRadioGroup>(window, "RGLevelType")->button(1)->click();
    control<TRadioGroup>(window, "RGThemeSpeciality")->button(2)->click();
    control<TRadioGroup>(window, "RGLetterAppearance")->button(3)->click();
    control<TLblComboBox>(window, "CBStartSpeed")->setCurrentIndex(3);
    // In Qt setCurrentIndex does not emit activated, the signal of a choice made by the user, so
    // the test emits it by hand for each of the three boxes.
    emit control<TLblComboBox>(window, "CBStartSpeed")->activated(3);
    control<TLblComboBox>(window, "CBEndSpeed")->setCurrentIndex(12);
    emit control<TLblComboBox>(window, "CBEndSpeed")->activated(12);
    control<TComboBox>(window, "CBNextElements")->setCurrentIndex(5);
    emit control<TComboBox>(window, "CBNextElements")->activated(5);
    const TLevel &level = levelAt(window->adventure(), 2);
    // Titles are stored with one byte per character, so the accented letters are compared as the
    // bytes of the code page.
    QCOMPARE(shortStringBytes(level.Title), QByteArray("Druh\xE1 \xFArove\xF2"));
    QCOMPARE(int(level.LevelType), 1);
    QCOMPARE(int(level.Speciality), 2);
    QCOMPARE(int(level.LetterAppearance), 3);
    QCOMPARE(int(level.StartSpeed), 3);
    QCOMPARE(int(level.EndSpeed), 12);
    QCOMPARE(int(level.NextElements), 5);
    QVERIFY2(window->isModified(), "a changed setting is unsaved work");
    // Level 1 was left alone.
    QCOMPARE(int(levelAt(window->adventure(), 1).LevelType), 0);
    QCOMPARE(int(levelAt(window->adventure(), 1).Title.Length), 0);
}

// Each field gets four texts. A negative number is accepted, and a leading $ marks a hexadecimal
// one, so $10 is stored as 16. For the invalid texts the stored column is not used.
void TestEditing::wholeNumberFields_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<qint32>("stored");
    for (const char *field : {"EditIncSpeed", "EditLinesToFinish", "EditTimeToFinish"}) {
        QTest::addRow("%s -5", field) << field << "-5" << true << -5;
        QTest::addRow("%s $10", field) << field << "$10" << true << 16;
        QTest::addRow("%s emptied", field) << field << "" << false << 0;
        QTest::addRow("%s letters", field) << field << "ten" << false << 0;
    }
}

void TestEditing::wholeNumberFields()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(qint32, stored);
    auto window = windowWithNew();
    auto *edit = window->findChild<QLineEdit *>(field);
    // Puts a known value into the record, so that a refused text can be seen to leave 25 in place.
    typeText(edit, "25");
    // Must stand before the next typing, because the message box would otherwise wait for an
    // answer.
    DialogAnswerer answers;
    answers.button(1);
    typeText(edit, text);
    const TLevel &level = window->currentLevelRecord();
    // Picks the record member that belongs to the box under test.
    const qint32 value = field == "EditIncSpeed" ? level.IncSpeedLines
                         : field == "EditLinesToFinish" ? level.LinesToFinish
                                                        : level.TimeToFinish;
    if (valid) {
        QCOMPARE(value, stored);
        QCOMPARE(answers.seen, QStringList());
    } else {
        QCOMPARE(value, 25);
        // One message and no more, quoting the text as it stands in the box, also when that is
        // empty.
        QCOMPARE(answers.seen, QStringList{QStringLiteral("OVIK|'%1' is not a valid integer value.").arg(text)});
    }
}

// Lines and seconds each have a box and a record field, and the level type only chooses which box
// is visible under the common label. Switching back and forth must lose neither number.
void TestEditing::goalSwitchFollowsTheLevelType()
{
    auto window = windowWithNew();
    typeText(control<QLineEdit>(window, "EditTimeToFinish"), "90");
    typeText(control<QLineEdit>(window, "EditLinesToFinish"), "40");
    control<QTabWidget>(window, "PageControl")->setCurrentIndex(1);
    QTest::mouseClick(control<TRadioGroup>(window, "RGLevelType")->button(1), Qt::LeftButton);
    QCOMPARE(control<QLabel>(window, "Label1")->text(), QStringLiteral("Seconds to finish level :"));
    QVERIFY(control<QLineEdit>(window, "EditTimeToFinish")->isVisible());
    QVERIFY(!control<QLineEdit>(window, "EditLinesToFinish")->isVisible());
    QCOMPARE(control<QLineEdit>(window, "EditTimeToFinish")->text(), QStringLiteral("90"));
    QTest::mouseClick(control<TRadioGroup>(window, "RGLevelType")->button(0), Qt::LeftButton);
    QCOMPARE(control<QLabel>(window, "Label1")->text(), QStringLiteral("Lines to finish level :"));
    QVERIFY(control<QLineEdit>(window, "EditLinesToFinish")->isVisible());
    QCOMPARE(control<QLineEdit>(window, "EditLinesToFinish")->text(), QStringLiteral("40"));
    QCOMPARE(window->currentLevelRecord().TimeToFinish, 90);
    QCOMPARE(window->currentLevelRecord().LinesToFinish, 40);
}

void TestEditing::speedBoxesAreListOnly()
{
    // No text outside the list can be entered, so no value outside it can
    // reach the file from the keyboard; typing a number still picks it.
    auto window = windowWithNew();
    control<QTabWidget>(window, "PageControl")->setCurrentIndex(1);
    QApplication::setActiveWindow(window.get());
    // The casts give the braced list a single element type, the base class the boxes share.
    for (TComboBox *box : {static_cast<TComboBox *>(control<TLblComboBox>(window, "CBStartSpeed")), static_cast<TComboBox *>(control<TLblComboBox>(window, "CBEndSpeed")),
                           control<TComboBox>(window, "CBNextElements")}) {
        QVERIFY2(!box->isEditable(), qPrintable(box->objectName()));
        // A QComboBox without a line edit has no place for free text, which leaves only the
        // entries of its list.
        QVERIFY(box->lineEdit() == nullptr);
    }
    control<TLblComboBox>(window, "CBEndSpeed")->setFocus();
    // Typing searches the list: the two keys pressed quickly after each other are read as 12. The
    // entry's position is the value stored, so Key_Down then gives 13.
    QTest::keyClicks(control<TLblComboBox>(window, "CBEndSpeed"), "12");
    QCOMPARE(control<TLblComboBox>(window, "CBEndSpeed")->currentText(), QStringLiteral("12"));
    QCOMPARE(int(window->currentLevelRecord().EndSpeed), 12);
    QTest::keyClick(control<TLblComboBox>(window, "CBEndSpeed"), Qt::Key_Down);
    QCOMPARE(int(window->currentLevelRecord().EndSpeed), 13);
    QTest::qWait(1100); // a new search after the keyboard pause
    QTest::keyClicks(control<TLblComboBox>(window, "CBEndSpeed"), "99");
    // The list has no entry 99, so the typing ends on 9, which is one of its entries.
    QCOMPARE(int(window->currentLevelRecord().EndSpeed), 9);
    control<TComboBox>(window, "CBNextElements")->setFocus();
    QTest::keyClicks(control<TComboBox>(window, "CBNextElements"), "4");
    QCOMPARE(int(window->currentLevelRecord().NextElements), 4);
}

// Element i of the array counts from 0, so selected is also the first index that must be off: the
// classic set is indexes 0 to 6.
void TestEditing::setButtons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("selected"); // elements 1..selected are on, the rest off
    QTest::newRow("Deselect all") << "BtnDeselectAllElements" << 0;
    QTest::newRow("Classic set") << "BtnSelectClassicElements" << 7;
    QTest::newRow("Select all") << "BtnSelectAllElements" << 18;
}

void TestEditing::setButtons()
{
    QFETCH(QString, button);
    QFETCH(int, selected);
    auto window = windowWithNew();
    // Turns everything on first, so that the buttons that switch elements off have something to
    // do.
    click(window, "BtnSelectAllElements");
    // A value that is neither 0 nor 1. Each button has to rewrite the entry and not keep it: it
    // becomes 0 with the first two buttons and 1 with Select all.
    craftRecord(*window, [](TAdventure &a) { levelAt(a, 1).Elements[9] = 2; });
    window->setModified(false);
    window->findChild<QPushButton *>(button)->click();
    QVERIFY(window->isModified());
    for (int i = 0; i < ElementCount; ++i) {
        QCOMPARE(elementBox(window, i)->isChecked(), i < selected);
        QCOMPARE(int(window->currentLevelRecord().Elements[i]), i < selected ? 1 : 0);
    }
}

// The record has letters without a tick box, entries 12 and 13. Only the two set buttons reach
// them; the boxes cannot.
void TestEditing::letterSetsAndTheHiddenLetters()
{
    auto window = windowWithNew();
    control<QPushButton>(window, "BtnSelectAllLetters")->click();
    for (int letter = 0; letter < LetterItemCount; ++letter)
        QVERIFY(letterBox(window, letter)->isChecked());
    // All boxes are on at this point, so one click on each turns it off.
    for (int letter = 0; letter < LetterItemCount; ++letter)
        letterBox(window, letter)->click();
    const TLevel &level = window->currentLevelRecord();
    for (int i = 0; i < 12; ++i)
        QCOMPARE(int(level.Letters[i]), 0);
    // Still set by the button above, since no box stands for them.
    QCOMPARE(int(level.Letters[12]), 1);
    QCOMPARE(int(level.Letters[13]), 1);
    // Clears the entries without a box too.
    control<QPushButton>(window, "BtnDeselectAllLetters")->click();
    QCOMPARE(int(level.Letters[12]), 0);
    QCOMPARE(int(level.Letters[13]), 0);
}

void TestEditing::singleBoxesSetModified()
{
    auto window = windowWithNew();
    window->setModified(false);
    // Box 4 belongs to Elements[4]; both count from 0.
    elementBox(window, 4)->click();
    QVERIFY2(window->isModified(), "a ticked element is unsaved work");
    window->setModified(false);
    letterBox(window, 7)->click();
    QVERIFY2(window->isModified(), "a ticked letter is unsaved work");
    QCOMPARE(int(window->currentLevelRecord().Elements[4]), 1);
    QCOMPARE(int(window->currentLevelRecord().Letters[7]), 1);
    control<QPushButton>(window, "BtnSelectAllElements")->click(); // even when no box changes
    window->setModified(false);
    // The first click has already ticked every box, so nothing changes now and the flag still has
    // to be set.
    control<QPushButton>(window, "BtnSelectAllElements")->click();
    QVERIFY(window->isModified());
}

// The record keeps the number of levels less one in a single byte. The box is read after each
// change, so the values are followed key by key.
void TestEditing::numberOfLevelsTyping()
{
    auto window = windowWithNew();
    control<QTabWidget>(window, "PageControl")->setCurrentIndex(0);
    DialogAnswerer answers;
    answers.button(1);
    control<TLblEdit>(window, "EditNoOfLevels")->clear();
    // An empty box cannot be read as a number and gives a message at once; the typing after it
    // starts from that empty box.
    QCOMPARE(answers.seen, QStringList{"OVIK|'' is not a valid integer value."});
    QTest::keyClicks(control<TLblEdit>(window, "EditNoOfLevels"), "1");
    QCOMPARE(int(window->adventure().LastLevelIndex), 0);
    QTest::keyClicks(control<TLblEdit>(window, "EditNoOfLevels"), "2");
    // The 2 is added to the 1 already there: 12 levels, so the last index is 11.
    QCOMPARE(int(window->adventure().LastLevelIndex), 11);
    typeText(control<TLblEdit>(window, "EditNoOfLevels"), "0");
    // 0 - 1 does not fit an unsigned byte and wraps to 255.
    QCOMPARE(int(window->adventure().LastLevelIndex), 255);
    typeText(control<TLblEdit>(window, "EditNoOfLevels"), "300");
    // 300 - 1 = 299, and a byte keeps 299 - 256 = 43.
    QCOMPARE(int(window->adventure().LastLevelIndex), 43);
    // Typing in a copy box stores the number of levels again: a count the
    // box shows but the record does not hold is stored then.
    {
        // Holds back the box's signals, so it shows 12 while the record still has 43. The braces
        // end the blocking before the next key is typed.
        const QSignalBlocker unnoticed(control<TLblEdit>(window, "EditNoOfLevels"));
        control<TLblEdit>(window, "EditNoOfLevels")->setText("12");
    }
    QCOMPARE(int(window->adventure().LastLevelIndex), 43);
    QTest::keyClicks(control<TLblEdit>(window, "EditLevelSource"), "4");
    QCOMPARE(int(window->adventure().LastLevelIndex), 11);
}

void TestEditing::copyLevelThroughTheTab()
{
    auto window = windowWithNew();
    control<TLblEdit>(window, "EditNoOfLevels")->setText("10");
    // The source gets a value in each kind of field that is copied, the destination one in each
    // that must survive: the variant, the second marker and the high score.
    craftRecord(*window, [](TAdventure &a) {
        TLevel &source = levelAt(a, 3);
        setShortStringBytes(source.Title, "Third");
        source.StartSpeed = 2;
        source.P1Source = {4, 4};
        cellAt(source, 4, 4).Code = ccP1Source;
        cellAt(source, 9, 9).Code = ccBreakable;
        setAllLetters(source, true);
        TLevel &destination = levelAt(a, 7);
        cellAt(destination, 9, 9).Variant = 13;
        destination.SecondMarker = {2, 2};
        destination.LevelHighScore = 4321;
    });
    // Refers to the window's record and not to a copy, so it shows the state after the copy.
    const TLevel &destination = levelAt(window->adventure(), 7);
    pickLevel(*window, 1);
    window->setModified(false);
    typeText(control<TLblEdit>(window, "EditLevelSource"), "3");
    typeText(control<TLblEdit>(window, "EditLevelDestination"), "7");
    control<QPushButton>(window, "BtnCopyLevel")->click();
    QCOMPARE(shortStringBytes(destination.Title), QByteArray("Third"));
    QCOMPARE(int(destination.StartSpeed), 2);
    QCOMPARE(int(destination.P1Source.Col), 4);
    QCOMPARE(int(cellAt(destination, 9, 9).Code), int(ccBreakable));
    // The code of cell (9, 9) came from the source, but its variant is still the destination's own
    // 13.
    QCOMPARE(int(cellAt(destination, 9, 9).Variant), 13);
    QCOMPARE(int(destination.SecondMarker.Col), 2);
    QCOMPARE(destination.LevelHighScore, 4321);
    // A letter without a tick box is copied along with the others.
    QCOMPARE(int(destination.Letters[13]), 1);
    // Counted from 0, so this is level 2: copying onto level 7 does not change the level on show.
    QCOMPARE(window->currentLevel(), quint8(1));
    QVERIFY(window->isModified());
    // Onto the level on show: visible at once.
    typeText(control<TLblEdit>(window, "EditLevelDestination"), "2");
    // The source box still holds 3. Level 2 is on show, so its title box must be filled anew by
    // the copy.
    control<QPushButton>(window, "BtnCopyLevel")->click();
    QCOMPARE(control<TLblEdit>(window, "EditLevelTitle")->text(), QStringLiteral("Third"));
}

// 100 is the highest level number; the rows use it as source and as destination, next to level 99
// and far from it.
void TestEditing::copyLevelReachesLevel100_data()
{
    QTest::addColumn<int>("source");
    QTest::addColumn<int>("destination");
    QTest::newRow("onto level 100") << 1 << 100;
    QTest::newRow("from level 100") << 100 << 1;
    QTest::newRow("from 99 onto 100") << 99 << 100;
    QTest::newRow("from 100 onto 99") << 100 << 99;
}

void TestEditing::copyLevelReachesLevel100()
{
    QFETCH(int, source);
    QFETCH(int, destination);
    auto window = windowWithNew();
    control<TLblEdit>(window, "EditNoOfLevels")->setText("100");
    // Writes a title and a speed into the source only, so finding both in the destination proves
    // the copy.
    craftRecord(*window, [source](TAdventure &a) {
        setShortStringBytes(levelAt(a, source).Title, "Copied");
        levelAt(a, source).EndSpeed = 13;
    });
    typeText(control<TLblEdit>(window, "EditLevelSource"), QString::number(source));
    typeText(control<TLblEdit>(window, "EditLevelDestination"), QString::number(destination));
    control<QPushButton>(window, "BtnCopyLevel")->click();
    QCOMPARE(shortStringBytes(levelAt(window->adventure(), destination).Title), QByteArray("Copied"));
    QCOMPARE(int(levelAt(window->adventure(), destination).EndSpeed), 13);
}

void TestEditing::copyLevelOutOfRangeDoesNothing_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("destination");
    QTest::addColumn<QString>("error");
    // Numbers outside 1 to 100 are refused without a word; a text that is no number gives a
    // message. An empty error column stands for silence.
    QTest::newRow("source 0") << "0" << "5" << "";
    QTest::newRow("destination 101") << "3" << "101" << "";
    QTest::newRow("source 101") << "101" << "3" << "";
    QTest::newRow("destination 0") << "3" << "0" << "";
    QTest::newRow("source -1") << "-1" << "5" << "";
    QTest::newRow("bad source") << "x" << "5" << "OVIK|'x' is not a valid integer value.";
    QTest::newRow("empty destination") << "3" << "" << "OVIK|'' is not a valid integer value.";
}

void TestEditing::copyLevelOutOfRangeDoesNothing()
{
    QFETCH(QString, source);
    QFETCH(QString, destination);
    QFETCH(QString, error);
    auto window = windowWithNew();
    // Gives level 3 a title, so that a copy made in spite of the refusal would change the bytes
    // compared below.
    craftRecord(*window, [](TAdventure &a) { setShortStringBytes(levelAt(a, 3).Title, "Third"); });
    control<TLblEdit>(window, "EditNoOfLevels")->setText("10");
    control<TLblEdit>(window, "EditLevelSource")->setText(source);
    control<TLblEdit>(window, "EditLevelDestination")->setText(destination);
    window->setModified(false);
    const QByteArray before = recordBytes(window->adventure());
    // The answers are set up only now because the texts are judged when the button is clicked, not
    // when they are put into the boxes.
    DialogAnswerer answers;
    if (!error.isEmpty())
        answers.button(1);
    control<QPushButton>(window, "BtnCopyLevel")->click();
    QCOMPARE(answers.seen, error.isEmpty() ? QStringList() : QStringList{error});
    QCOMPARE(recordBytes(window->adventure()), before);
    QVERIFY(!window->isModified());
}

void TestEditing::resetHighScores_data()
{
    // 1 and 2 are the first and second button of the question, here Yes and No.
    QTest::addColumn<int>("answer"); // 0: close box
    QTest::addColumn<bool>("resets");
    QTest::newRow("Yes") << 1 << true;
    QTest::newRow("No") << 2 << false;
    QTest::newRow("close box") << 0 << false;
}

void TestEditing::resetHighScores()
{
    QFETCH(int, answer);
    QFETCH(bool, resets);
    auto window = windowWithNew();
    // One entry of the high score table and the score of the last level, so the reset has to go
    // through the table and all levels.
    craftRecord(*window, [](TAdventure &a) {
        a.HighScores[3].Name.Length = 5;
        a.HighScores[3].Score = 999;
        levelAt(a, 100).LevelHighScore = 12;
    });
    const TAdventure &adventure = window->adventure();
    window->setModified(false);
    DialogAnswerer answers;
    if (answer)
        answers.button(answer);
    else
        answers.closeBox();
    control<QPushButton>(window, "BtnResetHighScores")->click();
    // The question is asked once whatever the answer; entries in seen are the dialog's title, a
    // bar and its text.
    QCOMPARE(answers.seen, QStringList{"Question|You are about to reset high scores. Do you wish to proceed?"});
    QCOMPARE(adventure.HighScores[3].Score, resets ? 0 : 999);
    QCOMPARE(int(adventure.HighScores[3].Name.Length), resets ? 0 : 5);
    QCOMPARE(levelAt(adventure, 100).LevelHighScore, resets ? 0 : 12);
    // Closing the box counts as No: nothing is reset and the work is not marked as changed.
    QCOMPARE(window->isModified(), resets);
}

void TestEditing::clearGrid_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("clears");
    QTest::newRow("Yes") << 1 << true;
    QTest::newRow("No") << 2 << false;
    QTest::newRow("close box") << 0 << false;
}

// Clearing sets the codes to Clear and forgets both markers but leaves the variants; without a Yes
// everything stays.
void TestEditing::clearGrid()
{
    QFETCH(int, answer);
    QFETCH(bool, clears);
    auto window = windowWithNew();
    craftLevelOnShow(*window, [](TLevel &level) {
        cellAt(level, 3, 3).Code = ccBreakable;
        cellAt(level, 3, 3).Variant = 11;
        level.P1Source = {5, 5};
        cellAt(level, 5, 5).Code = ccP1Source;
        level.SecondMarker = {6, 6};
    });
    const TLevel &level = window->currentLevelRecord();
    // The cells were written straight into the record, so the level is drawn again for the picture
    // to show them before the button is clicked.
    window->ShowLevel(1);
    window->setModified(false);
    DialogAnswerer answers;
    if (answer)
        answers.button(answer);
    else
        answers.closeBox();
    control<QPushButton>(window, "BtnClearAllBricks")->click();
    QCOMPARE(answers.seen, QStringList{"Question|You are about to clear the whole grid. Do you wish to proceed?"});
    QCOMPARE(window->isModified(), clears);
    QCOMPARE(int(cellAt(level, 3, 3).Code), clears ? int(ccClear) : int(ccBreakable));
    // 11 in all three rows: clearing does not touch the variant, even of a cell whose code it
    // changes.
    QCOMPARE(int(cellAt(level, 3, 3).Variant), 11);
    QCOMPARE(int(level.P1Source.Col), clears ? 0 : 5);
    QCOMPARE(int(level.SecondMarker.Col), clears ? 0 : 6);
    // The picture is the empty one exactly when the grid was cleared, so a redraw that is left out
    // would be noticed.
    QCOMPARE(control<TGridImage>(window, "GridImage")->picture() == emptyGridPicture(), clears);
}

void TestEditing::copyGrid()
{
    auto window = windowWithNew();
    // Level 3 is the source and level 1, the one on show, the destination. The destination's
    // variant and second marker must survive, as they do when a whole level is copied.
    craftRecord(*window, [](TAdventure &a) {
        TLevel &source = levelAt(a, 3);
        cellAt(source, 2, 2).Code = ccWine;
        source.P1Source = {8, 8};
        cellAt(source, 8, 8).Code = ccP1Source;
        TLevel &shown = levelAt(a, 1);
        cellAt(shown, 2, 2).Variant = 9;
        shown.SecondMarker = {1, 1};
    });
    const TLevel &shown = window->currentLevelRecord();
    window->setModified(false);
    typeText(control<QLineEdit>(window, "EditCopyGrid"), "3");
    control<QPushButton>(window, "BtnCopyGrid")->click();
    QCOMPARE(int(cellAt(shown, 2, 2).Code), int(ccWine));
    QCOMPARE(int(cellAt(shown, 2, 2).Variant), 9);
    // The P1 source belongs to the grid and comes along with the cells.
    QCOMPARE(int(shown.P1Source.Col), 8);
    QCOMPARE(int(shown.SecondMarker.Col), 1);
    QVERIFY(window->isModified());
    QCOMPARE(centreOf(*window, 8, 8), qRgb(0, 255, 0));
    // The second marker the level kept is drawn in the new picture, in fuchsia at (1, 1).
    QCOMPARE(centreOf(*window, 1, 1), qRgb(255, 0, 255));
    // Two characters make 99 the highest number that can be typed here.
    QCOMPARE(control<QLineEdit>(window, "EditCopyGrid")->maxLength(), 2);
}

// Numbers below 1 are refused silently and texts that are no number with a message, as for copying
// a level.
void TestEditing::copyGridRefusals_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("error");
    QTest::newRow("empty") << "" << "OVIK|'' is not a valid integer value.";
    QTest::newRow("0") << "0" << "";
    QTest::newRow("-5") << "-5" << "";
    QTest::newRow("letters") << "ab" << "OVIK|'ab' is not a valid integer value.";
}

void TestEditing::copyGridRefusals()
{
    QFETCH(QString, text);
    QFETCH(QString, error);
    auto window = windowWithNew();
    window->setModified(false);
    typeText(control<QLineEdit>(window, "EditCopyGrid"), text);
    const QByteArray before = recordBytes(window->adventure());
    DialogAnswerer answers;
    if (!error.isEmpty())
        answers.button(1);
    // Only the click may bring up the message; the typing before it runs with no answer prepared.
    control<QPushButton>(window, "BtnCopyGrid")->click();
    QCOMPARE(answers.seen, error.isEmpty() ? QStringList() : QStringList{error});
    QCOMPARE(recordBytes(window->adventure()), before);
    QVERIFY(!window->isModified());
}

// Builds three levels that differ in every setting by their number n, saves them and compares them
// in a second window, so a value stored in the wrong level or field shows up.
void TestEditing::authorAnAdventureFromScratch()
{
    auto window = shownWindow();
    click(window, "BtnNew");
    typeText(control<TLblEdit>(window, "EditAdventureTitle"), QString::fromUtf8("Cesta do Žiliny"));
    typeText(control<TLblEdit>(window, "EditAuthor"), "Author");
    typeText(control<TLblEdit>(window, "EditAuthorMail"), "author@example.org");
    typeText(control<TLblEdit>(window, "EditNoOfLevels"), "3");
    for (int n = 1; n <= 3; ++n) {
        pickLevel(*window, n - 1);
        typeText(control<TLblEdit>(window, "EditLevelTitle"), QStringLiteral("Level %1").arg(n));
        // Level 2 is the timed one, so its goal goes into the seconds box and that of levels 1 and
        // 3 into the lines box: 100, 200 and 300.
        if (n == 2)
            control<TRadioGroup>(window, "RGLevelType")->button(1)->click();
        typeText(n == 2 ? control<QLineEdit>(window, "EditTimeToFinish") : control<QLineEdit>(window, "EditLinesToFinish"), QString::number(100 * n));
        control<TLblComboBox>(window, "CBEndSpeed")->setCurrentIndex(10 + n);
        emit control<TLblComboBox>(window, "CBEndSpeed")->activated(10 + n);
        control<QPushButton>(window, "BtnSelectClassicElements")->click();
        // The classic set covers boxes 0 to 6, so box 10 + n is off before the click and on after
        // it.
        elementBox(window, 10 + n)->click();
        control<TRadioGroup>(window, "RGLetterAppearance")->button(n)->click();
        letterBox(window, n)->click();
        selectItem(*window, 0);
        // n * 16 + 4 lies in column n + 1 and 4 in row 1. The source below exchanges the two:
        // column 1, row n + 1.
        press(*window, {n * 16 + 4, 4});
        selectItem(*window, 16);
        press(*window, {4, n * 16 + 4});
        control<QToolButton>(window, "BtnBrush")->click();
        selectItem(*window, 1);
        // 200 / 16 + 1 = 13, so the brush paints the nine cells around (13, 13), away from the
        // single cells.
        press(*window, {200, 200});
        // The tool belongs to the window and not to the level; without this the brush would draw
        // the next level's single Solid cell as a block.
        control<QToolButton>(window, "BtnPencil")->click();
    }
    const QString file = m_dir.filePath("authored.zdv");
    DialogAnswerer answers;
    answers.chooseFile(file);
    QVERIFY(window->BtnSaveClick());
    QCOMPARE(answers.seen, QStringList{"FileDialog|Save Zindra Adventure"});

    // The second window shares nothing with the first, so what it shows can only have come from
    // the file.
    auto reopened = shownWindow();
    openThroughDialog(*reopened, file);
    QCOMPARE(control<TLblEdit>(reopened, "EditAdventureTitle")->text(), QString::fromUtf8("Cesta do Žiliny"));
    QCOMPARE(control<TLblEdit>(reopened, "EditAuthorMail")->text(), QStringLiteral("author@example.org"));
    QCOMPARE(control<TLblEdit>(reopened, "EditNoOfLevels")->text(), QStringLiteral("3"));
    for (int n = 1; n <= 3; ++n) {
        pickLevel(*reopened, n - 1);
        QCOMPARE(control<TLblEdit>(reopened, "EditLevelTitle")->text(), QStringLiteral("Level %1").arg(n));
        QCOMPARE(control<TRadioGroup>(reopened, "RGLevelType")->itemIndex(), n == 2 ? 1 : 0);
        QCOMPARE((n == 2 ? control<QLineEdit>(reopened, "EditTimeToFinish") : control<QLineEdit>(reopened, "EditLinesToFinish"))->text(), QString::number(100 * n));
        QCOMPARE(control<TLblComboBox>(reopened, "CBEndSpeed")->itemIndex(), 10 + n);
        QCOMPARE(control<TRadioGroup>(reopened, "RGLetterAppearance")->itemIndex(), n);
        QVERIFY(letterBox(reopened, n)->isChecked());
        QVERIFY(elementBox(reopened, 10 + n)->isChecked());
        // Box 0 is part of the classic set, which shows that the whole set was saved and not only
        // the box clicked afterwards.
        QVERIFY(elementBox(reopened, 0)->isChecked());
        const TLevel &level = reopened->currentLevelRecord();
        QCOMPARE(int(cellAt(level, n + 1, 1).Code), int(ccSolid));
        QCOMPARE(int(cellAt(level, 1, n + 1).Code), int(ccP1Source));
        QCOMPARE(int(level.P1Source.Row), n + 1);
        QCOMPARE(int(cellAt(level, 13, 13).Code), int(ccBreakable));
        QCOMPARE(centreOf(*reopened, n + 1, 1), qRgb(255, 0, 0));
    }
}

void TestEditing::onlyCodePageCharactersCanBeTyped()
{
    auto window = windowWithNew();
    control<QTabWidget>(window, "PageControl")->setCurrentIndex(0);
    for (QLineEdit *edit : {static_cast<QLineEdit *>(control<TLblEdit>(window, "EditAdventureTitle")), static_cast<QLineEdit *>(control<TLblEdit>(window, "EditAuthor")),
                            static_cast<QLineEdit *>(control<TLblEdit>(window, "EditAuthorMail")), static_cast<QLineEdit *>(control<TLblEdit>(window, "EditLevelTitle"))}) {
        edit->clear();
        // Typed one key at a time, as a keyboard with these letters would.
        for (QChar ch : QString::fromUtf8("Łódź日ñ")) {
            // The event carries the character as text and no key code, so the test does not depend
            // on a keyboard layout.
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(edit, &press);
        }
        // The last two characters are not in the code page and are dropped as they are typed; the
        // four before them stay.
        QCOMPARE(edit->text(), QString::fromUtf8("Łódź"));
    }
    // The d is written as \x64 because a plain d after \xF3 would be read as one more hexadecimal
    // digit.
    QCOMPARE(shortStringBytes(window->adventure().Title), QByteArray("\xA3\xF3\x64\x9F"));
    QCOMPARE(control<TLblEdit>(window, "EditAdventureTitle")->maxLength(), 30);
    QCOMPARE(control<TLblEdit>(window, "EditAuthorMail")->maxLength(), 50);
}

void TestEditing::leftOutCharactersAreTold_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<QString>("message");
    // Neighbouring characters that do not fit are reported as one run. The spaces on both sides of
    // the word stay, so two of them stand in the kept text.
    QTest::newRow("Cyrillic word") << QString::fromUtf8("Hello Привет ok") << QStringLiteral("Hello  ok")
                                   << QString::fromUtf8("Привет cannot be stored in an adventure file");
    // Two runs are joined with "and"; the euro sign is in the code page and stays.
    QTest::newRow("two letters, euro kept") << QString::fromUtf8("Año Ωmega €") << QString::fromUtf8("Ao mega €")
                                            << QString::fromUtf8("ñ and Ω cannot be stored in an adventure file");
    // From three runs on, commas come before the last "and". The emoji takes two QChar units in Qt
    // and must be reported whole.
    QTest::newRow("three runs") << QString::fromUtf8("a日b😀c✓") << QStringLiteral("abc")
                                << QString::fromUtf8("日, 😀 and ✓ cannot be stored in an adventure file");
    QTest::newRow("all of it fits") << QString::fromUtf8("Žluťoučký kůň") << QString::fromUtf8("Žluťoučký kůň") << QString();
}

void TestEditing::leftOutCharactersAreTold()
{
    QFETCH(QString, pasted);
    QFETCH(QString, kept);
    QFETCH(QString, message);
    auto window = windowWithNew();
    control<QTabWidget>(window, "PageControl")->setCurrentIndex(1);
    control<TLblEdit>(window, "EditLevelTitle")->clear();
    control<TLblEdit>(window, "EditLevelTitle")->insert(pasted); // as a paste does
    QCOMPARE(control<TLblEdit>(window, "EditLevelTitle")->text(), kept);
    QCOMPARE(window->statusBar()->currentMessage(), message);
    // The record must hold the same text as the box, without the characters left out.
    QCOMPARE(decodeText(shortStringBytes(window->currentLevelRecord().Title)), kept);
}

QTEST_MAIN(TestEditing)
#include "tst_editing.moc"
