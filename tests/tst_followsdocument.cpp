// SPDX-License-Identifier: MIT
// The views follow the document: after every kind of change, however it was
// made, the grid's picture is the record's level on show as the render
// library draws it, and the tabs' boxes show the record's bytes. A change
// made on the document alone, which asks no part of the editor to paint,
// shows the same way.
#include "cellsfixture.h"
#include "gridmouse.h"
#include "windowfixture.h"

#include "adventureops.h"
#include "cellcodes.h"
#include "compareview.h"
#include "gridimage.h"
#include "gridpicture.h"
#include "radiogroup.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QUndoStack>

namespace {

using Action = std::function<void(TOvikMain &)>;

// Index of the grid's page in PageControl. The typing rows below use page 0 for the adventure's
// boxes and page 1 for the level's.
constexpr int GridTab = 2;

// Three levels that differ in every part, a marker each, a title each.
std::unique_ptr<TAdventure> threeLevels()
{
    auto adventure = validAdventure(3);
    for (int n = 1; n <= 3; ++n) {
        TLevel &level = levelAt(*adventure, n);
        // The first value shifts with n, so at every cell the three levels hold three different
        // values between 1 and 4: cell (5, 6) starts with (5 + 6 + 1) % 4 + 1 = 1 in level 1, 2 in
        // level 2 and 3 in level 3. A grid left showing the wrong level therefore cannot match.
        for (int c = 1; c <= 30; ++c)
            for (int r = 1; r <= 30; ++r)
                cellAt(level, c, r) = {quint8((c + r + n) % 4 + 1), quint8((c * 3 + r) % 7)};
        // The source goes to (2, 2), (3, 2) and (4, 2) in levels 1 to 3. The marker and the cell's
        // code are set together, and only after the fill, which would otherwise overwrite the
        // code.
        level.P1Source = {quint8(n + 1), 2};
        cellAt(level, n + 1, 2).Code = ccP1Source;
        level.SecondMarker = {quint8(10 + n), quint8(20 - n)};
        level.LevelType = quint8(n % 2);
        level.IncSpeedLines = 5 * n;
        level.LinesToFinish = 40 + n;
        level.TimeToFinish = 300 + n;
        // Elements and Letters are indexed from zero, so level 1 ticks the boxes CBElement2 and
        // CBLetterB.
        level.Elements[n] = 1;
        level.Letters[n] = 1;
        setShortStringBytes(level.Title, QByteArray("Title of level ") + QByteArray::number(n));
    }
    return adventure;
}

// Finds a child of the window at any depth by object name and type. A wrong name or type ends the
// whole run through qFatal, so callers use the result without a null check.
template <class T> T *named(const TOvikMain &w, const char *name)
{
    T *found = w.findChild<T *>(QLatin1String(name));
    if (!found)
        qFatal("no %s", name);
    return found;
}

void trigger(TOvikMain &w, const char *action) { named<QAction>(w, action)->trigger(); }

// Draws with item 0 from (3, 3) to (7, 5). The second drag jumps over several cells instead of
// going to a neighbour. The undo and redo rows use this stroke as the step they take back.
void stroke(TOvikMain &w)
{
    named<QToolButton>(w, "BtnPencil")->click();
    selectItem(w, 0);
    press(w, cellCentre(3, 3));
    dragTo(w, cellCentre(4, 3));
    dragTo(w, cellCentre(7, 5));
    release(w, cellCentre(7, 5));
}

// Latin-1 turns each byte into one character, so title bytes above 127 still compare one to one
// with the text of a box.
QString textOf(const QByteArray &bytes) { return QString::fromLatin1(bytes); }

// Pixels that differ between two pictures, for a failure that says how many.
int differentPixels(const QImage &shown, const QImage &expected)
{
    // Pictures of different sizes give -1, which fails a comparison with 0 just as a count of
    // differing pixels does, and keeps the loop from reading outside the smaller one.
    if (shown.size() != expected.size())
        return -1;
    int count = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            count += shown.pixel(x, y) != expected.pixel(x, y) ? 1 : 0;
    return count;
}

} // namespace

// Lets Qt Test store an Action in a data column and fetch it again. The macro specialises a Qt
// template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Action)

class TestFollowsDocument : public QObject {
    Q_OBJECT
private slots:
    // Runs before each test function and each data row. A failure here skips that row, so no
    // window is opened with a path in a directory that could not be made.
    void init() { QVERIFY(m_dir.isValid()); }
    void everyChangeShowsTheRecord_data();
    void everyChangeShowsTheRecord();
    void typingKeepsWhatTheBoxShows_data();
    void typingKeepsWhatTheBoxShows();
    void aStrokeRepaintsOnlyItsCells();

private:
    std::unique_ptr<TOvikMain> openedWindow();
    void checkShowsTheRecord(const TOvikMain &w);
    // One directory for the whole run, removed with the test object. Each window opened uses the
    // same file name in it.
    QTemporaryDir m_dir;
};

std::unique_ptr<TOvikMain> TestFollowsDocument::openedWindow()
{
    auto window = shownWindow();
    openCrafted(*window, m_dir.filePath("three.zdv"), *threeLevels());
    named<QTabWidget>(*window, "PageControl")->setCurrentIndex(GridTab);
    // Starts each row with an empty history, so canRedo is true later only if the row itself undid
    // something.
    window->document()->undoStack()->clear();
    // Key events and focus need an active window. If the platform does not activate it in time,
    // the test only warns and goes on.
    QApplication::setActiveWindow(window.get());
    if (!QTest::qWaitForWindowActive(window.get()))
        qWarning("window not active");
    return window;
}

// Compares what the widgets show with the record, reading both the record and the level number
// from the document after the change. A failed QCOMPARE leaves only this function, not its caller,
// so the caller makes this its last step.
void TestFollowsDocument::checkShowsTheRecord(const TOvikMain &w)
{
    const TAdventure &record = w.adventure();
    const int shown = w.document()->levelOnShow();
    const TLevel &level = levelAt(record, shown);

    // The expected picture is drawn from nothing, so anything stale in the shown one counts as a
    // difference.
    QImage expected = emptyGridPicture();
    RedrawGrid(expected, level);
    QCOMPARE(differentPixels(w.gridImage()->picture(), expected), 0);

    QCOMPARE(named<QLineEdit>(w, "EditLevelTitle")->text(), textOf(shortStringBytes(level.Title)));
    QCOMPARE(named<TRadioGroup>(w, "RGLevelType")->itemIndex(), int(level.LevelType));
    QCOMPARE(named<QLineEdit>(w, "EditIncSpeed")->text(), QString::number(level.IncSpeedLines));
    QCOMPARE(named<QLineEdit>(w, "EditLinesToFinish")->text(), QString::number(level.LinesToFinish));
    QCOMPARE(named<QLineEdit>(w, "EditTimeToFinish")->text(), QString::number(level.TimeToFinish));
    // Any non-zero byte counts as ticked. Box names count from 1 while the array counts from 0, so
    // Elements[0] belongs to CBElement1.
    for (int i = 0; i < ElementCount; ++i) {
        const QByteArray name = "CBElement" + QByteArray::number(i + 1);
        QVERIFY2(named<QCheckBox>(w, name.constData())->isChecked() == (level.Elements[i] != 0), name.constData());
    }
    for (int i = 0; i < LetterItemCount; ++i) {
        const QByteArray name = "CBLetter" + QByteArray(1, char('A' + i));
        QVERIFY2(named<QCheckBox>(w, name.constData())->isChecked() == (level.Letters[i] != 0), name.constData());
    }
    QCOMPARE(named<QLineEdit>(w, "EditAdventureTitle")->text(), textOf(shortStringBytes(record.Title)));
    QCOMPARE(named<QLineEdit>(w, "EditAuthor")->text(), textOf(shortStringBytes(record.Author)));
    // LastLevelIndex counts from zero: an index of 1 shows as 2 levels.
    QCOMPARE(named<QLineEdit>(w, "EditNoOfLevels")->text(), QString::number(record.LastLevelIndex + 1));
}

// Each row is a change to make on a fresh window and the number of the level that should be on
// show afterwards. A QVERIFY inside a row's lambda leaves only that lambda; the failure is still
// recorded.
void TestFollowsDocument::everyChangeShowsTheRecord_data()
{
    QTest::addColumn<Action>("change");
    QTest::addColumn<int>("levelShownAfter");

    QTest::newRow("pencil stroke") << Action(stroke) << 1;
    QTest::newRow("line") << Action([](TOvikMain &w) {
        named<QToolButton>(w, "BtnLine")->click();
        selectItem(w, 2);
        press(w, cellCentre(1, 10));
        dragTo(w, cellCentre(20, 14));
        release(w, cellCentre(20, 14));
    }) << 1;
    // Level 1 already has its source at (2, 2), so this row also covers what the picture shows at
    // the old cell once the item is drawn at (25, 25).
    QTest::newRow("pencil places the P1 source") << Action([](TOvikMain &w) {
        named<QToolButton>(w, "BtnPencil")->click();
        selectItem(w, DrawItemP1Source);
        press(w, cellCentre(25, 25));
        release(w, cellCentre(25, 25));
    }) << 1;
    QTest::newRow("Clear grid") << Action([](TOvikMain &w) {
        DialogAnswerer answers;
        answers.button(1);
        named<QPushButton>(w, "BtnClearAllBricks")->click();
        QVERIFY(answers.allAnswered());
    }) << 1;
    QTest::newRow("Replace all") << Action([](TOvikMain &w) {
        QTest::keyClick(&w, Qt::Key_H, Qt::ControlModifier);
        QWidget *dialog = named<QWidget>(w, "FindReplaceDialog");
        for (const auto &[box, text] : {std::pair{"CBFindItem", "Breakable"}, std::pair{"CBReplaceItem", "Solid"},
                                        std::pair{"CBScope", "Level on show"}}) {
            // findText gives -1 for a text the box does not offer, which would leave nothing
            // selected. The check on the record's bytes below catches a replacement that changed
            // nothing.
            auto *combo = dialog->findChild<QComboBox *>(QLatin1String(box));
            combo->setCurrentIndex(combo->findText(QLatin1String(text)));
        }
        const QByteArray before = recordBytes(w.adventure());
        dialog->findChild<QPushButton *>(QStringLiteral("BtnReplaceAll"))->click();
        QVERIFY(recordBytes(w.adventure()) != before);
    }) << 1;
    QTest::newRow("take a level from the compare view") << Action([](TOvikMain &w) {
        auto other = std::make_unique<TAdventure>(w.adventure());
        // The other adventure's level 1 becomes a copy of level 3, so it differs from the record's
        // level 1 in every cell and in its title.
        levelAt(*other, 1) = levelAt(*other, 3);
        setShortStringBytes(other->Title, "Their title");
        TCompareView *view = w.compareWith(*other, QStringLiteral("theirs"));
        view->showLevel(1);
        named<QPushButton>(w, "BtnTakeLevel")->click();
        view->showLevel(0);
    }) << 1;
    QTest::newRow("take the header from the compare view") << Action([](TOvikMain &w) {
        auto other = std::make_unique<TAdventure>(w.adventure());
        setShortStringBytes(other->Title, "Their title");
        setShortStringBytes(other->Author, "Them");
        other->LastLevelIndex = 1;
        w.compareWith(*other, QStringLiteral("theirs"));
        auto *parts = named<QListWidget>(w, "CompareLevels");
        parts->setCurrentRow(0); // the header
        named<QPushButton>(w, "BtnTakeLevel")->click();
    }) << 1;
    // Both selections are 4 by 3 cells. The copied block includes (2, 2), where level 1 has its P1
    // source, so the paste covers a marker as well as plain cells.
    QTest::newRow("paste cells") << Action([](TOvikMain &w) {
        named<QToolButton>(w, "BtnSelect")->click();
        dragSelect(w, {1, 1}, {4, 3});
        trigger(w, "CopyCells1");
        dragSelect(w, {20, 20}, {23, 22});
        trigger(w, "PasteCells1");
    }) << 1;
    QTest::newRow("undo") << Action([](TOvikMain &w) {
        stroke(w);
        trigger(w, "Undo1");
    }) << 1;
    QTest::newRow("redo") << Action([](TOvikMain &w) {
        stroke(w);
        trigger(w, "Undo1");
        trigger(w, "Redo1");
    }) << 1;
    QTest::newRow("undo of Clear grid") << Action([](TOvikMain &w) {
        DialogAnswerer answers;
        answers.button(1);
        named<QPushButton>(w, "BtnClearAllBricks")->click();
        trigger(w, "Undo1");
    }) << 1;
    QTest::newRow("Copy level onto the level on show") << Action([](TOvikMain &w) {
        typeText(named<QLineEdit>(w, "EditLevelSource"), QStringLiteral("2"));
        typeText(named<QLineEdit>(w, "EditLevelDestination"), QStringLiteral("1"));
        named<QPushButton>(w, "BtnCopyLevel")->click();
    }) << 1;
    // The number on show stays 1, so the views must change their content although the level number
    // does not change.
    QTest::newRow("the level on show deleted") << Action([](TOvikMain &w) {
        DialogAnswerer answers;
        answers.button(1);
        trigger(w, "LevelDelete1");
        QVERIFY(answers.allAnswered());
    }) << 1;
    QTest::newRow("a level deleted, undone") << Action([](TOvikMain &w) {
        DialogAnswerer answers;
        answers.button(1);
        trigger(w, "LevelDelete1");
        trigger(w, "Undo1");
    }) << 1;
    // The only row that ends on another number: the view stays with the level that moved, which is
    // now level 2.
    QTest::newRow("the level on show moved down") << Action([](TOvikMain &w) { trigger(w, "LevelMoveDown1"); }) << 2;
    QTest::newRow("a step made on the document alone") << Action([](TOvikMain &w) {
        TStep step;
        step.name = QStringLiteral("Elsewhere");
        step.place = {1, TRecordPart::Level};
        // The ranges name the parts the function writes: the header for the adventure's title,
        // level 1 for everything else. No widget is touched, so only the document's own news of
        // the change can bring the views up to date.
        w.document()->edit({HeaderRange, levelRange(1)}, step, [](TAdventure &record) {
            setShortStringBytes(record.Title, "Made elsewhere");
            TLevel &level = levelAt(record, 1);
            setShortStringBytes(level.Title, "Elsewhere too");
            level.LevelType = 1;
            level.IncSpeedLines = 77;
            level.Elements[0] = 1;
            level.Letters[5] = 1;
            cellAt(level, 30, 30).Code = ccSolid;
            cellAt(level, 15, 1).Code = ccBreakable;
        });
    }) << 1;
    QTest::newRow("that step undone") << Action([](TOvikMain &w) {
        TStep step;
        step.name = QStringLiteral("Elsewhere");
        step.place = {1, TRecordPart::Settings};
        w.document()->edit({levelRange(1)}, step, [](TAdventure &record) {
            TLevel &level = levelAt(record, 1);
            level.LinesToFinish = 999;
            cellAt(level, 1, 30).Code = ccSolid;
        });
        // The undo puts back both the number in the box, 999 to 41, and the cell at (1, 30).
        trigger(w, "Undo1");
    }) << 1;
}

void TestFollowsDocument::everyChangeShowsTheRecord()
{
    QFETCH(Action, change);
    QFETCH(int, levelShownAfter);

    auto window = openedWindow();
    TOvikMain &w = *window;
    const QByteArray before = recordBytes(w.adventure());
    change(w);
    // Guards against a row that does nothing, which would pass the comparison below. The undo rows
    // end with the bytes they began with, so for them a step waiting to be redone is the proof.
    QVERIFY2(recordBytes(w.adventure()) != before || w.document()->undoStack()->canRedo(),
             "the change changed no byte");
    QCOMPARE(w.document()->levelOnShow(), levelShownAfter);
    checkShowsTheRecord(w);
}

// Each row gives the text and caret to start from, the keys to type, and the text and caret
// expected afterwards.
void TestFollowsDocument::typingKeepsWhatTheBoxShows_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("caret");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("caretAfter");

    // The keys arrive one at a time. If the box were filled again after the x, the caret would
    // jump to the end and the y would give "Tixtley".
    QTest::newRow("level title, in the middle") << "EditLevelTitle" << 1 << "Title" << 2 << "xy" << "Tixytle" << 4;
    // The record holds a number, so a box filled again from it would show "15" and lose the zero
    // the user typed.
    QTest::newRow("speed increase with a leading zero") << "EditIncSpeed" << 1 << "01" << 2 << "5" << "015" << 3;
    QTest::newRow("lines to finish, in front") << "EditLinesToFinish" << 1 << "45" << 0 << "1" << "145" << 1;
    QTest::newRow("adventure title, in the middle") << "EditAdventureTitle" << 0 << "Adventure" << 3 << "q"
                                                    << "Advqenture" << 4;
    QTest::newRow("number of levels with a leading zero") << "EditNoOfLevels" << 0 << "01" << 2 << "2" << "012" << 3;
}

void TestFollowsDocument::typingKeepsWhatTheBoxShows()
{
    QFETCH(QString, box);
    QFETCH(int, tab);
    QFETCH(QString, start);
    QFETCH(int, caret);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(int, caretAfter);

    auto window = openedWindow();
    // The box must be on the current page to be visible and take the focus.
    named<QTabWidget>(*window, "PageControl")->setCurrentIndex(tab);
    auto *edit = window->findChild<QLineEdit *>(box);
    QVERIFY(edit);
    edit->setFocus();
    typeText(edit, start);
    edit->setCursorPosition(caret);
    // Taken after the starting text is in, so the check that follows proves that the typed keys
    // themselves reached the record.
    const QByteArray before = recordBytes(window->adventure());
    QTest::keyClicks(edit, typed);
    QVERIFY(recordBytes(window->adventure()) != before);
    QCOMPARE(edit->text(), shown);
    QCOMPARE(edit->cursorPosition(), caretAfter);
}

void TestFollowsDocument::aStrokeRepaintsOnlyItsCells()
{
    // A pixel the picture holds that no redraw of the record gives: any cell
    // painted again from the record loses it.
    auto window = openedWindow();
    TOvikMain &w = *window;
    named<QToolButton>(w, "BtnPencil")->click();
    selectItem(w, 3); // Clear; the cells below hold codes 3 and 1
    // A reference to the live picture, not a copy: the pixels set here are in the image the stroke
    // paints on. They are set after the tool and item are chosen, so a repaint caused by those
    // choices cannot remove them.
    QImage &picture = w.gridImage()->picture();
    const QRgb odd = qRgb(1, 2, 3);
    picture.setPixel(cellCentre(20, 20), odd);
    picture.setPixel(cellCentre(5, 6), odd);
    press(w, cellCentre(5, 5));
    dragTo(w, cellCentre(5, 6));
    release(w, cellCentre(5, 6));
    // Shows that the stroke really reached (5, 6), so the lost pixel checked next comes from
    // painting that cell.
    QCOMPARE(cellAt(levelAt(w.adventure(), 1), 5, 6).Code, drawItemCode(3));
    QVERIFY(picture.pixel(cellCentre(5, 6)) != odd);
    // The stroke never comes near (20, 20). A redraw of the whole grid would wipe this pixel and
    // fail here.
    QCOMPARE(picture.pixel(cellCentre(20, 20)), odd);
}

// Makes the application object and runs the slots. The class is declared in a source file, so its
// moc output has to be included below it.
QTEST_MAIN(TestFollowsDocument)
#include "tst_followsdocument.moc"
