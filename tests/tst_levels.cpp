// SPDX-License-Identifier: MIT
// The levels panel, the Level menu and levels through the clipboard.
#include "adventurejson.h"
#include "gridmouse.h"
#include "levelorder.h"
#include "levelspanel.h"
#include "savechecks.h"
#include "windowfixture.h"

#include "adventurefile.h"
#include "support/windowdriver.h"

#include <QAction>
#include <QJsonObject>
#include <QClipboard>
#include <QDockWidget>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QScreen>
#include <QTabWidget>
#include <QUndoStack>

// Drives a real main window over crafted adventures and checks the same outcome in several places:
// the record's bytes, the undo stack, the level selector and the panel. Two ways of counting meet
// here: levelAt() and the texts a user sees count levels from 1, while pickLevel(), currentLevel()
// and the rows of the list count from 0, so level 4 is row 3. The panel is read after
// processEvents(), and answers to dialogs are queued before the step that opens them.
class TestLevels : public QObject {
    Q_OBJECT
private slots:
    void emptyLevelBytes();
    void levelListWords_data();
    void levelListWords();
    void levelManagement_data();
    void levelManagement();
    void insertedLevelSavesAfterItIsFilledIn();
    void draggingAThumbnailMovesTheLevel();
    void panelFollowsEdits();
    void panelMarksProblems();
    void problemMarkShowsOnTheSelectedRow();
    void pasteLimits_data();
    void pasteLimits();
    void clickingALevelShowsIt();
    void panelShowsAndHides();
    void copyInOneWindowPasteInAnother();
    void pasteRefusals_data();
    void pasteRefusals();

private:
    std::unique_ptr<TOvikMain> openWith(const TAdventure &adventure);
    // One folder serves all the tests of the object, so the names of the files in it must differ.
    QTemporaryDir m_dir;
    // Counts the files made by openWith(): the first is levels-1.zdv, the next levels-2.zdv.
    int m_files = 0;
};

namespace {

// A level as New makes it in a fresh editor, byte by byte from the file format.
QByteArray newLevelBytes()
{
    // All zero to begin with, so only the values that are not zero need a line below; the title is
    // empty and no element is selected.
    QByteArray bytes(LevelRecordSize, '\0');
    bytes[35] = 5;  // StartSpeed
    bytes[36] = 10; // EndSpeed
    bytes[37] = 1;  // NextElements
    bytes[40] = 10; // IncSpeedLines
    bytes[44] = 50; // LinesToFinish
    // 500 is 0x01F4: byte 48 gets F4 and byte 49 gets 01.
    bytes[48] = char(500 & 0xFF); // TimeToFinish, little-endian
    bytes[49] = char(500 >> 8);
    // The 30 by 30 cells take two bytes each, a code and then a variant, from byte 56 to byte
    // 1855. Only the codes are set, at 56, 58 and so on up to 1854; the variants stay 0.
    for (int cell = 0; cell < 900; ++cell)
        bytes[56 + 2 * cell] = 4; // Clear
    return bytes;
}

// The record as a header, 100 level slots and a tail, to rearrange by hand.
struct Slots {
    QByteArray head;
    QList<QByteArray> levels;
    QByteArray tail;
    // Level n starts at byte 116 + (n - 1) * 1892: level 1 at 116, level 2 at 2008. The tail
    // begins at 189316.
    explicit Slots(const QByteArray &record)
    {
        head = record.left(116);
        for (int n = 0; n < 100; ++n)
            levels.append(record.mid(116 + n * 1892, 1892));
        tail = record.mid(116 + 100 * 1892);
    }
    // Puts the record together again. There must still be 100 slots of 1892 bytes each, or the
    // tail shifts and no comparison with a real record can hold; that is why each insertion is
    // paired with a removal and the other way round.
    QByteArray bytes() const
    {
        QByteArray all = head;
        for (const QByteArray &level : levels)
            all += level;
        return all + tail;
    }
};

// The text is the object name of the action, not the words shown in the menu.
void trigger(TOvikMain &w, const QString &action) { w.findChild<QAction *>(action)->trigger(); }

} // namespace

// Each call writes a file of its own, so two windows open in one test do not share one. The caller
// owns the window, which closes when the pointer goes out of scope.
std::unique_ptr<TOvikMain> TestLevels::openWith(const TAdventure &adventure)
{
    auto window = shownWindow();
    openCrafted(*window, m_dir.filePath(QStringLiteral("levels-%1.zdv").arg(++m_files)), adventure);
    return window;
}

void TestLevels::levelListWords_data()
{
    // The last two numbers are joined by "and" with no comma before it; the commas start with
    // three levels.
    QTest::addColumn<QList<int>>("levels");
    QTest::addColumn<QString>("words");
    QTest::newRow("none") << QList<int>{} << "";
    QTest::newRow("one") << QList<int>{5} << "5";
    QTest::newRow("two") << QList<int>{2, 5} << "2 and 5";
    QTest::newRow("three") << QList<int>{2, 3, 5} << "2, 3 and 5";
    QTest::newRow("four, 100 last") << QList<int>{1, 9, 10, 100} << "1, 9, 10 and 100";
}

void TestLevels::levelListWords()
{
    QFETCH(QList<int>, levels);
    QFETCH(QString, words);
    QCOMPARE(levelListText(levels), words);
}

void TestLevels::emptyLevelBytes()
{
    const TLevel level = emptyLevel();
    // Compares the memory of the struct, so this holds the order and size of the fields to the
    // file format as well as their values.
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(&level), sizeof level), newLevelBytes());
}

void TestLevels::levelManagement_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("place");
    // Seven rows for each action. They include the cases where nothing may change: moving the
    // first level up or the last one down, adding to 100 levels, and deleting the only level.
    for (const char *action : {"LevelInsert1", "LevelDuplicate1", "LevelDelete1", "LevelMoveUp1", "LevelMoveDown1"}) {
        QTest::addRow("%s first of 5", action) << action << 5 << 1;
        QTest::addRow("%s middle of 5", action) << action << 5 << 3;
        QTest::addRow("%s last of 5", action) << action << 5 << 5;
        QTest::addRow("%s first of 100", action) << action << 100 << 1;
        QTest::addRow("%s middle of 100", action) << action << 100 << 50;
        QTest::addRow("%s last of 100", action) << action << 100 << 100;
        QTest::addRow("%s only level", action) << action << 1 << 1;
    }
}

// Works out the expected record by moving slots in a plain list, then triggers the action and
// compares all the bytes. Undo must bring back the old record and redo the new one.
void TestLevels::levelManagement()
{
    // This variable hides the helper function of the same name, which is therefore called as
    // ::action below.
    QFETCH(QString, action);
    QFETCH(int, count);
    QFETCH(int, place);
    auto adventure = validAdventure(count);
    // Every slot different, the high-score table and each level's own score too.
    for (int n = 1; n <= 100; ++n) {
        // Slots past the count are filled too, so an action that disturbs an unused slot shows up.
        // Level 30, for example, gets code 12 in cell (1, 3), variant 30 in cell (7, 7) and the
        // score 1030.
        cellAt(levelAt(*adventure, n), n % 30 + 1, 3).Code = quint8(n % 19 + 1);
        cellAt(levelAt(*adventure, n), 7, 7).Variant = quint8(n);
        levelAt(*adventure, n).LevelHighScore = 1000 + n;
    }
    adventure->HighScores[0].Score = 99;
    auto window = openWith(*adventure);
    pickLevel(*window, place - 1);
    // The action must leave this page in front, which is checked near the end.
    control<QTabWidget>(window, "PageControl")->setCurrentIndex(1);
    // Taken after the level is picked, so that the comparison sees only what the action itself
    // changes.
    const QByteArray before = recordBytes(window->adventure());

    // The expectation, worked out on a list of slots.
    Slots expected(before);
    int expectedCount = count;
    int expectedShown = place;
    // The two refusals: a 101st level has no slot, and an adventure may not be left without a
    // level. In both the expectation stays equal to the record before.
    const bool full = count == 100 && (action == "LevelInsert1" || action == "LevelDuplicate1");
    const bool onlyLevel = count == 1 && action == "LevelDelete1";
    if (!full && !onlyLevel) {
        if (action == "LevelInsert1") {
            // The new level takes the number of the one shown, which moves down with all after it:
            // with 3 of 5 shown, the old level 3 becomes level 4 and the new, empty level 3 is
            // shown.
            expected.levels.insert(place - 1, newLevelBytes());
            // Insertion made 101 slots; the last one, unused as fewer than 100 levels are in use,
            // drops out.
            expected.levels.removeLast();
            ++expectedCount;
        } else if (action == "LevelDuplicate1") {
            // The copy goes after its original and is the one shown: duplicating level 3 shows
            // level 4.
            expected.levels.insert(place, expected.levels[place - 1]);
            expected.levels.removeLast();
            ++expectedCount;
            expectedShown = place + 1;
        } else if (action == "LevelDelete1") {
            // The slots behind close up, the unused ones too, and an empty level fills slot 100.
            expected.levels.removeAt(place - 1);
            expected.levels.append(newLevelBytes());
            --expectedCount;
            // The level that moved into the gap is shown, or the new last one if there is none:
            // deleting 3 of 5 shows 3, deleting 5 of 5 shows 4.
            expectedShown = qMin(place, expectedCount);
        } else if (action == "LevelMoveUp1" && place > 1) {
            // Places count from 1 and the list from 0, so level 3 moving up swaps indexes 1 and 2.
            expected.levels.swapItemsAt(place - 2, place - 1);
            expectedShown = place - 1;
        } else if (action == "LevelMoveDown1" && place < count) {
            expected.levels.swapItemsAt(place - 1, place);
            expectedShown = place + 1;
        }
        // Byte 113 of the header holds the index of the last level, one less than the count: 5
        // levels and one inserted give 5. A move writes back the value that was there.
        expected.head[113] = char(expectedCount - 1);
    }

    DialogAnswerer answers;
    // A deletion asks first, and this answer lets it go ahead. The condition here and the next one
    // never hold together, so at most one answer is queued.
    if (action == "LevelDelete1" && !onlyLevel)
        answers.button(1);
    if (full || onlyLevel)
        answers.button(1);
    trigger(*window, action);
    // Fails if a dialog that was expected did not come up.
    QVERIFY(answers.allAnswered());
    if (full)
        QCOMPARE(answers.seen, QStringList{"Error|The adventure already holds 100 levels: there is no room for another."});
    else if (onlyLevel)
        QCOMPARE(answers.seen, QStringList{"Error|An adventure needs at least one level: its only level cannot be deleted."});
    else if (action == "LevelDelete1") {
        QCOMPARE(answers.seen, QStringList{QStringLiteral("Question|You are about to delete level %1. Do you wish to proceed?").arg(place)});
    }
    QVERIFY2(recordBytes(window->adventure()) == expected.bytes(), "the record holds the levels in their new places");
    QCOMPARE(control<TLblEdit>(window, "EditNoOfLevels")->text(), QString::number(expectedCount));
    // The window must follow the level that moved or was copied, not stay at the old number.
    QCOMPARE(window->currentLevel(), quint8(expectedShown - 1));
    QCOMPARE(control<TLblComboBox>(window, "CBLevel")->currentIndex(), expectedShown - 1);
    // A move past either end and a refusal leave the record alone, and then there must be no undo
    // step either.
    const bool changed = expected.bytes() != before;
    QCOMPARE(window->document()->undoStack()->count(), changed ? 1 : 0);
    if (!changed)
        return;
    QCOMPARE(control<QTabWidget>(window, "PageControl")->currentIndex(), 1);
    ::action(window, "Undo1")->trigger();
    QVERIFY2(recordBytes(window->adventure()) == before, "undo puts every level back");
    QCOMPARE(control<TLblEdit>(window, "EditNoOfLevels")->text(), QString::number(count));
    ::action(window, "Redo1")->trigger();
    QVERIFY(recordBytes(window->adventure()) == expected.bytes());
}

void TestLevels::insertedLevelSavesAfterItIsFilledIn()
{
    auto adventure = validAdventure(2);
    const QString file = m_dir.filePath("filled.zdv");
    auto window = shownWindow();
    openCrafted(*window, file, *adventure);
    // Index 1 is level 2, so the new level comes between the two that exist.
    pickLevel(*window, 1);
    trigger(*window, "LevelInsert1");
    DialogAnswerer answers;
    answers.button(1);
    // An inserted level has no title, which stops the save; the window stays open for it to be
    // filled in.
    QVERIFY(!window->BtnSaveClick());
    QCOMPARE(answers.seen, QStringList{"Error|Level 2 title is missing!"});
    typeText(control<TLblEdit>(window, "EditLevelTitle"), "Between");
    // Needed as well as the title: a new level has no element selected, and that is a problem of
    // its own.
    click(window, "BtnSelectClassicElements");
    QVERIFY(window->BtnSaveClick());
    auto saved = zeroAdventure();
    QVERIFY(LoadAdventureFile(file, *saved).ok);
    // The index of the last level: 2 stands for three levels.
    QCOMPARE(int(saved->LastLevelIndex), 2);
    QCOMPARE(shortStringBytes(levelAt(*saved, 2).Title), QByteArray("Between"));
    QCOMPARE(shortStringBytes(levelAt(*saved, 3).Title), QByteArray("Level 2"));
}

void TestLevels::draggingAThumbnailMovesTheLevel()
{
    auto window = openWith(*validAdventure(6));
    QApplication::processEvents();
    TLevelList *list = control<TLevelsPanel>(window, "LevelsPanel")->list();
    QCOMPARE(list->count(), 6);
    // Where a drop lands: onto a row, or above or below it.
    const QPoint onFourth = list->visualItemRect(list->item(3)).center();
    // The first argument is the row being dragged, counted from 0; the result is the place the
    // level will have, counted from 1. Dropped onto the fourth row, it takes place 4.
    QCOMPARE(list->dropPlace(0, onFourth, TLevelList::DropSpot::OnRow), 4);
    // Dragging row 0 away moves the fourth row up to place 3, so landing just above it means place
    // 3 and not 4.
    QCOMPARE(list->dropPlace(0, onFourth, TLevelList::DropSpot::AboveRow), 3);
    // A level coming from below leaves the rows above it where they are, so just below the fourth
    // is place 5.
    QCOMPARE(list->dropPlace(5, onFourth, TLevelList::DropSpot::BelowRow), 5);
    // Far below the rows counts as the end of the list.
    QCOMPARE(list->dropPlace(0, QPoint(5, 5000), TLevelList::DropSpot::Elsewhere), 6);
    // The drop moves the level in one step (the drag itself is Qt's).
    emit list->levelMoved(1, 4);
    QStringList titles;
    for (int n = 1; n <= 6; ++n)
        titles << QString::fromLatin1(shortStringBytes(levelAt(window->adventure(), n).Title));
    QCOMPARE(titles, (QStringList{"Level 2", "Level 3", "Level 4", "Level 1", "Level 5", "Level 6"}));
    QCOMPARE(window->document()->undoStack()->count(), 1);
    // The moved level becomes the one shown, here at index 3.
    QCOMPARE(window->currentLevel(), quint8(3));
    QApplication::processEvents();
    QCOMPARE(list->item(3)->text(), QStringLiteral("04  Level 1"));
    QCOMPARE(list->currentRow(), 3);
}

void TestLevels::panelFollowsEdits()
{
    auto window = openWith(*validAdventure(3));
    control<QTabWidget>(window, "PageControl")->setCurrentIndex(2);
    QApplication::processEvents();
    // The pointer is used again after the edits and the undo, so the panel must update its rows in
    // place and not make new ones.
    const QListWidgetItem *second = control<TLevelsPanel>(window, "LevelsPanel")->list()->item(1);
    const QImage before = second->icon().pixmap(60, 60).toImage();
    pickLevel(*window, 1);
    selectItem(*window, 0);
    press(*window, cellCentre(10, 20));
    release(*window, cellCentre(10, 20));
    typeText(control<TLblEdit>(window, "EditLevelTitle"), "Red brick");
    QApplication::processEvents();
    const QImage after = second->icon().pixmap(60, 60).toImage();
    // The picture has 60 pixels for 30 cells, two for each, so cell (10, 20) starts at pixel (18,
    // 38).
    QCOMPARE(after.pixel(9 * 2, 19 * 2), qRgb(255, 0, 0));
    QCOMPARE(before.pixel(9 * 2, 19 * 2), qRgb(255, 255, 255));
    QCOMPARE(second->text(), QStringLiteral("02  Red brick"));
    // Undo is followed too.
    ::action(window, "Undo1")->trigger();
    ::action(window, "Undo1")->trigger();
    QApplication::processEvents();
    // Two undo steps were taken: the title went back first, then the brick.
    QCOMPARE(second->icon().pixmap(60, 60).toImage().pixel(9 * 2, 19 * 2), qRgb(255, 255, 255));
    QCOMPARE(second->text(), QStringLiteral("02  Level 2"));
}

void TestLevels::panelMarksProblems()
{
    auto adventure = validAdventure(4);
    levelAt(*adventure, 2).StartSpeed = 12;
    levelAt(*adventure, 2).EndSpeed = 3;
    auto window = openWith(*adventure);
    QApplication::processEvents();
    QLabel *summary = control<TLevelsPanel>(window, "LevelsPanel")->summary();
    QListWidget *list = control<TLevelsPanel>(window, "LevelsPanel")->list();
    QCOMPARE(summary->text(), QStringLiteral("1 level would stop a Save."));
    QCOMPARE(list->item(1)->toolTip(), QStringLiteral("Level 2. Start speed greated than end speed."));
    // A level without a problem has no tooltip.
    QCOMPARE(list->item(0)->toolTip(), QString());
    pickLevel(*window, 3);
    click(window, "BtnDeselectAllElements");
    QApplication::processEvents();
    // The summary counts levels with a problem: level 2 for its speeds and now level 4 for its
    // elements.
    QCOMPARE(summary->text(), QStringLiteral("2 levels would stop a Save."));
    QCOMPARE(list->item(3)->toolTip(), QStringLiteral("Level 4. No elements selected!"));
    click(window, "BtnSelectAllElements");
    pickLevel(*window, 1);
    control<TLblComboBox>(window, "CBEndSpeed")->setCurrentIndex(16);
    // Qt sends activated() only when a user picks an entry, so setting the index from code has to
    // be followed by sending it by hand. An end speed of 16 is no longer below the start speed of
    // 12.
    emit control<TLblComboBox>(window, "CBEndSpeed")->activated(16);
    QApplication::processEvents();
    QCOMPARE(summary->text(), QStringLiteral("The adventure would save cleanly."));
    // The number of levels and the title, read as Save reads them.
    DialogAnswerer answers;
    typeText(control<TLblEdit>(window, "EditNoOfLevels"), "0");
    QApplication::processEvents();
    QCOMPARE(summary->text(), QStringLiteral("Adventure number of levels must be between 1 and 100!"));
    // With a number of levels that is out of range the panel lists none, though the levels are
    // still in the record.
    QCOMPARE(list->count(), 0);
    typeText(control<TLblEdit>(window, "EditNoOfLevels"), "2");
    typeText(control<TLblEdit>(window, "EditAdventureTitle"), "");
    QApplication::processEvents();
    QCOMPARE(summary->text(), QStringLiteral("Adventure title is missing!"));
    // A missing title is reported in the summary but does not empty the list.
    QCOMPARE(list->count(), 2);
}

void TestLevels::clickingALevelShowsIt()
{
    auto window = openWith(*validAdventure(5));
    QApplication::processEvents();
    QListWidget *list = control<TLevelsPanel>(window, "LevelsPanel")->list();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(3)).center());
    QCOMPARE(window->currentLevel(), quint8(3));
    QCOMPARE(control<TLblComboBox>(window, "CBLevel")->currentText(), QStringLiteral("04"));
    QCOMPARE(control<TLblEdit>(window, "EditLevelTitle")->text(), QStringLiteral("Level 4"));
    // Showing another level already counts as a modification.
    QVERIFY(window->isModified());
    // Picking in the selector selects the level in the panel.
    pickLevel(*window, 1);
    QCOMPARE(list->currentRow(), 1);
}

void TestLevels::panelShowsAndHides()
{
    auto window = shownWindow();
    // Without an open adventure the panel is hidden and its action disabled.
    QVERIFY(!control<QDockWidget>(window, "LevelsDock")->isVisible());
    QVERIFY(!::action(window, "ViewLevels1")->isEnabled());
    QCOMPARE(::action(window, "ViewLevels1")->text(), QStringLiteral("&Levels panel"));
    QCOMPARE(::action(window, "ViewLevels1")->shortcut(), QKeySequence(Qt::Key_F2));
    click(window, "BtnNew");
    QVERIFY(control<QDockWidget>(window, "LevelsDock")->isVisible());
    QVERIFY(::action(window, "ViewLevels1")->isChecked());
    // Beside the client area, never over it.
    QWidget *client = window->centralWidget();
    // Showing the panel must not take height from the client area.
    QCOMPARE(client->height(), 552);
    QVERIFY(control<QDockWidget>(window, "LevelsDock")->geometry().left() >= client->geometry().right());
    // The window grows to hold it as far as the screen allows.
    const QRect available = window->screen()->availableGeometry();
    const int frame = window->frameGeometry().width() - window->width();
    QVERIFY(available.contains(window->frameGeometry()));
    // The client area is 641 wide: a panel of 200 asks for 841, or for the width of the screen
    // less the window frame where that is smaller.
    QVERIFY(window->width() >= qMin(641 + control<QDockWidget>(window, "LevelsDock")->width(), available.width() - frame));
    ::action(window, "ViewLevels1")->trigger();
    QVERIFY(!control<QDockWidget>(window, "LevelsDock")->isVisible());
    DialogAnswerer answers;
    answers.button(2);
    click(window, "BtnClose");
    click(window, "BtnNew");
    // The user's choice outlasts closing one adventure and making another.
    QVERIFY2(!control<QDockWidget>(window, "LevelsDock")->isVisible(), "hidden by the user, it stays hidden");
    ::action(window, "ViewLevels1")->trigger();
    QVERIFY(control<QDockWidget>(window, "LevelsDock")->isVisible());
    answers.button(2);
    click(window, "BtnClose");
    // Wanted or not, the panel goes away with the adventure.
    QVERIFY(!control<QDockWidget>(window, "LevelsDock")->isVisible());
}

void TestLevels::copyInOneWindowPasteInAnother()
{
    auto source = validAdventure(3);
    TLevel &level = levelAt(*source, 2);
    // A variant, both kinds of marker and values unlike those of a new level: a field lost on the
    // way through the clipboard would show in the comparison below.
    cellAt(level, 5, 6) = {ccBreakable, 17};
    level.P1Source = {9, 9};
    cellAt(level, 9, 9).Code = ccP1Source;
    level.SecondMarker = {3, 3};
    level.LevelType = 1;
    level.TimeToFinish = 77;
    setShortStringBytes(level.Title, QByteArray("Tr\xE9sor")); // é in the code page
    auto first = openWith(*source);
    pickLevel(*first, 1);
    ::action(first, "LevelCopy1")->trigger();
    const QMimeData *data = QApplication::clipboard()->mimeData();
    // The level is offered twice, under a type of its own and as plain text that other programs
    // can take.
    QVERIFY(data->hasFormat(QStringLiteral("application/x-ovik-level+json")));
    QVERIFY(data->text().contains(QStringLiteral("\"format\": \"ovik-level\"")));

    auto second = openWith(*validAdventure(4));
    pickLevel(*second, 3);
    const QByteArray before = recordBytes(second->adventure());
    ::action(second, "LevelPaste1")->trigger();
    QCOMPARE(::action(second, "Undo1")->text(), QStringLiteral("&Undo Paste level in level 4"));
    const TLevel &pasted = levelAt(second->adventure(), 4);
    // The first window must still be open here, as its level is what the pasted one is compared
    // with byte for byte.
    QVERIFY(std::memcmp(&pasted, &levelAt(first->adventure(), 2), sizeof(TLevel)) == 0);
    QCOMPARE(control<TLblEdit>(second, "EditLevelTitle")->text(), QString::fromUtf8("Trésor"));
    QCOMPARE(control<TRadioGroup>(second, "RGLevelType")->itemIndex(), 1);
    QCOMPARE(centreOf(*second, 9, 9), qRgb(0, 255, 0));
    // Only that level changed; undo gives the old one back.
    Slots expected(before);
    // Only slot 4 is replaced, and the header keeps its count: a paste overwrites the shown level
    // and inserts nothing.
    expected.levels[3] = QByteArray(reinterpret_cast<const char *>(&pasted), sizeof(TLevel));
    QVERIFY(recordBytes(second->adventure()) == expected.bytes());
    ::action(second, "Undo1")->trigger();
    QVERIFY(recordBytes(second->adventure()) == before);
}

void TestLevels::pasteRefusals_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("problem");
    QJsonObject level = levelToJsonDocument(emptyLevel(), 1).object();
    // toObject() gives a copy, so the changed level has to be put back into the document.
    QJsonObject inner = level["level"].toObject();
    inner["startSpeed"] = 40;
    level["level"] = inner;
    QTest::newRow("broken JSON") << QStringLiteral("{\"format\": \"ovik-level\", ") << QStringLiteral("not JSON at offset");
    QTest::newRow("speed out of range") << QString::fromUtf8(QJsonDocument(level).toJson())
                                        << QStringLiteral("level: startSpeed: 40 is not from 0 to 16");
    QTest::newRow("a whole adventure") << QString::fromUtf8(adventureToJson(*validAdventure(2)).toJson())
                                       << QStringLiteral("this is a whole adventure, not one level");
    // Starts from a fresh level, so that the speed of 40 set above is not what gets reported.
    inner = levelToJsonDocument(emptyLevel(), 1).object()["level"].toObject();
    inner.remove(QStringLiteral("grid"));
    level["level"] = inner;
    QTest::newRow("no grid") << QString::fromUtf8(QJsonDocument(level).toJson()) << QStringLiteral("level.grid: expected 30 rows");
    // Text that is not JSON at all is simply no level; JSON details are for broken JSON.
    QTest::newRow("plain text") << QStringLiteral("hello") << QString();
    QTest::newRow("plain text with a brace inside") << QStringLiteral("see {this}") << QString();
    QTest::newRow("empty clipboard") << QString() << QString();
}

void TestLevels::pasteRefusals()
{
    QFETCH(QString, text);
    QFETCH(QString, problem);
    auto window = openWith(*validAdventure(2));
    QApplication::clipboard()->setText(text);
    const QByteArray before = recordBytes(window->adventure());
    DialogAnswerer answers;
    answers.button(1);
    ::action(window, "LevelPaste1")->trigger();
    QCOMPARE(answers.seen.size(), 1);
    // An empty problem in the row stands for the short message without details.
    if (problem.isEmpty()) {
        QCOMPARE(answers.seen[0], QStringLiteral("Error|The clipboard holds no level."));
    } else {
        QVERIFY2(answers.seen[0].startsWith(QStringLiteral("Error|The clipboard holds no level that can be pasted: ")),
                 qPrintable(answers.seen[0]));
        QVERIFY2(answers.seen[0].contains(problem), qPrintable(answers.seen[0]));
    }
    // A refused paste changes nothing and leaves nothing to undo.
    QVERIFY(recordBytes(window->adventure()) == before);
    QCOMPARE(window->document()->undoStack()->count(), 0);
}

void TestLevels::problemMarkShowsOnTheSelectedRow()
{
    auto adventure = validAdventure(3);
    levelAt(*adventure, 2).StartSpeed = 12;
    levelAt(*adventure, 2).EndSpeed = 3;
    auto window = openWith(*adventure);
    pickLevel(*window, 1);
    QApplication::processEvents();
    QListWidget *list = control<TLevelsPanel>(window, "LevelsPanel")->list();
    QVERIFY(list->item(1)->isSelected());
    const QImage shown = list->viewport()->grab().toImage();
    // The left edge of each row: red where a Save would stop, selected or not.
    const auto edge = [&](int row) {
        const QRect rect = list->visualItemRect(list->item(row));
        return shown.pixelColor(rect.left() + 2, rect.center().y());
    };
    QCOMPARE(edge(1), QColor(255, 0, 0));
    QVERIFY(edge(0) != QColor(255, 0, 0));
    QVERIFY(edge(2) != QColor(255, 0, 0));
    // And on a row that is not selected.
    pickLevel(*window, 0);
    QApplication::processEvents();
    const QImage after = list->viewport()->grab().toImage();
    const QRect second = list->visualItemRect(list->item(1));
    QCOMPARE(after.pixelColor(second.left() + 2, second.center().y()), QColor(255, 0, 0));
}

using LevelChange = std::function<void(TLevel &)>;
// Lets the test table store the function in a column and QFETCH take it out again.
Q_DECLARE_METATYPE(LevelChange)

void TestLevels::pasteLimits_data()
{
    QTest::addColumn<LevelChange>("change");
    QTest::addColumn<QString>("refusal"); // empty: accepted
    // The parameter type turns each lambda into a LevelChange, which the column needs: a lambda
    // passed straight to the row would have a type of its own.
    const auto row = [](const char *name, LevelChange change, const QString &refusal) {
        QTest::newRow(name) << change << refusal;
    };
    // Most limits come as a pair, the last value accepted and the first one refused.
    row("start speed 16", [](TLevel &l) { l.StartSpeed = 16; }, QString());
    row("start speed 17", [](TLevel &l) { l.StartSpeed = 17; }, "level: startSpeed: 17 is not from 0 to 16");
    row("end speed 16", [](TLevel &l) { l.EndSpeed = 16; }, QString());
    row("end speed 17", [](TLevel &l) { l.EndSpeed = 17; }, "level: endSpeed: 17 is not from 0 to 16");
    row("next elements 5", [](TLevel &l) { l.NextElements = 5; }, QString());
    row("next elements 6", [](TLevel &l) { l.NextElements = 6; }, "level: nextElements: 6 is not from 0 to 5");
    row("type 1", [](TLevel &l) { l.LevelType = 1; }, QString());
    row("type 2", [](TLevel &l) { l.LevelType = 2; }, "level: type: 2 is not from 0 to 1");
    row("speciality 3", [](TLevel &l) { l.Speciality = 3; }, QString());
    row("speciality 4", [](TLevel &l) { l.Speciality = 4; }, "level: speciality: 4 is not from 0 to 3");
    row("letter appearance 3", [](TLevel &l) { l.LetterAppearance = 3; }, QString());
    row("letter appearance 4", [](TLevel &l) { l.LetterAppearance = 4; },
        "level: letterAppearance: 4 is not from 0 to 3");
    row("element byte 1", [](TLevel &l) { l.Elements[17] = 1; }, QString());
    row("element byte 2", [](TLevel &l) { l.Elements[17] = 2; }, "level: elementBytes: a flag is 0 or 1");
    row("letter byte 1", [](TLevel &l) { l.Letters[13] = 1; }, QString());
    row("letter byte 2", [](TLevel &l) { l.Letters[13] = 2; }, "level: letterBytes: a flag is 0 or 1");
    row("title of 30", [](TLevel &l) { setShortStringBytes(l.Title, QByteArray(30, 'T')); }, QString());
    // Sets only the length byte, since 31 characters have no room in the title.
    row("title length 31", [](TLevel &l) { l.Title.Length = 31; },
        "level: titleLength: a title holds at most 30 characters");
    row("P1 source at (30, 30)", [](TLevel &l) { l.P1Source = {30, 30}; }, QString());
    row("P1 source at (31, 30)", [](TLevel &l) { l.P1Source = {31, 30}; }, "level: p1Source: not a cell of the grid");
    row("P1 source at (30, 31)", [](TLevel &l) { l.P1Source = {30, 31}; }, "level: p1Source: not a cell of the grid");
    // (0, 0) stands for no source and is accepted; a single zero, as in the next row, is neither
    // that nor a cell, as cells run from 1 to 30.
    row("no P1 source (0, 0)", [](TLevel &l) { l.P1Source = {0, 0}; }, QString());
    row("P1 source at (0, 1)", [](TLevel &l) { l.P1Source = {0, 1}; }, "level: p1Source: not a cell of the grid");
    row("second marker at (1, 1)", [](TLevel &l) { l.SecondMarker = {1, 1}; }, QString());
    row("second marker at (31, 1)", [](TLevel &l) { l.SecondMarker = {31, 1}; },
        "level: secondMarker: not a cell of the grid");
}

void TestLevels::pasteLimits()
{
    QFETCH(LevelChange, change);
    QFETCH(QString, refusal);
    // An empty level passes every limit itself, so a refusal can only come from the one change.
    TLevel level = emptyLevel();
    change(level);
    const QByteArray json = levelToJsonDocument(level, 1).toJson();
    TLevel pasted{};
    QString error;
    const bool accepted = levelFromJsonText(json, pasted, LevelValues::Editor, &error);
    // Compared before the result, so that a failure shows the message; an accepted level must
    // leave it empty.
    QCOMPARE(error, refusal);
    QCOMPARE(accepted, refusal.isEmpty());
    // What is accepted must also come back unchanged, byte for byte.
    if (accepted)
        QVERIFY(std::memcmp(&pasted, &level, sizeof level) == 0);
}

// The windows need a full QApplication, which this macro sets up.
QTEST_MAIN(TestLevels)
#include "tst_levels.moc"
