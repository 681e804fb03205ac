// SPDX-License-Identifier: MIT
// The editor without a mouse and through the accessibility interfaces: the
// cell cursor, drawing with Space and Enter, the item keys, the picker key,
// names for every control, unique mnemonics, the grid as a table, which keys
// act where the focus is, and where the focus goes once an adventure opens.
#include "cellcodes.h"
#include "cellselection.h"
#include "gridmouse.h"
#include "levelspanel.h"
#include "radiogroup.h"
#include "windowfixture.h"
#include "support/windowdriver.h"

#include <QAccessible>
#include <QHelpEvent>
#include <QToolTip>
#include <QClipboard>
#include <QDropEvent>
#include <QListWidget>
#include <QMimeData>
#include <QRadioButton>
#include <QStandardPaths>
#include <QUrl>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QCheckBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolButton>
#include <QUndoStack>

// Drives the editor's main window with simulated keys, clicks and events, then checks the model,
// the widgets and the accessibility tree against what a user should get. A test builds a fresh
// window, mostly through gridWindow() or routingWindow(), which open a crafted adventure, bring
// the grid's tab forward and try to make the window active, as focus checks depend on that. The
// small helpers send keys straight to the grid, while the routing tests focus a named place first
// and compare one line of text describing the whole window before and after a key. Table-driven
// tests pair a _data slot with the slot of the same name, and each row starts from its own window.
// Tests share just the temporary directory and process-wide state such as the clipboard and the
// tool tip.
class TestKeyboard : public QObject {
    Q_OBJECT
private slots:
    void toolTipsNameTheirKeys_data();
    void toolTipsNameTheirKeys();
    void tabLeavesEveryTable();
    void initTestCase();
    void cursorKeys_data();
    void cursorKeys();
    void theStatusLineFollowsTheCursor();
    void tabAndAClickGiveTheGridTheFocus();
    void spaceAndEnterWithEachTool_data();
    void spaceAndEnterWithEachTool();
    void twoPressLineAndRectangle();
    void escCancelsAShapeBegunBySpace();
    void itemKeysAndThePicker();
    void shiftArrowsSelect();
    void everyReachableControlHasAName();
    void mnemonicsAreUniquePerMenu();
    void questionsHaveANoWithAMnemonic();
    void theGridIsATable();
    void theCursorIsTheFocusedCell();
    void keysActWhereTheFocusIs_data();
    void keysActWhereTheFocusIs();
    void nextAndPreviousStopAtTheCountedLevels_data();
    void nextAndPreviousStopAtTheCountedLevels();
    void theFocusGoesToTheWork_data();
    void theFocusGoesToTheWork();
    void aFocusedFlatButtonShowsAFrame();
    void radioButtonsAndTheNextElementsBoxAreNamed();
    void aLevelRowSaysWhatWouldStopASave();

private:
    // Shows level 1 of keyboardAdventure() on the grid's tab, with an empty undo stack and the
    // focus on the grid. Tests that count undo steps rely on starting from zero here.
    std::unique_ptr<TOvikMain> gridWindow();
    // Level 2 of 40 on show on the grid's tab, the Select tool, the item
    // Genie and cells (3, 3) to (4, 3) selected: a Wine and a Solid.
    std::unique_ptr<TOvikMain> routingWindow();
    // Holds the adventure files the tests open. Windows reuse names such as keys.zdv from test to
    // test, so nothing may count on a file staying as an earlier test left it. The directory goes
    // when the test object does.
    QTemporaryDir m_dir;
};

namespace {

// Level 1: Clear but for a Breakable cell, variant 5, at (12, 7), a Wine at
// (2, 2) and the P1 source at (15, 2).
std::unique_ptr<TAdventure> keyboardAdventure()
{
    // Two levels, of which the second stays as validAdventure() made it; the tests on this
    // adventure work on level 1.
    auto adventure = validAdventure(2);
    TLevel &level = levelAt(*adventure, 1);
    // Every cell is overwritten first, so whatever the helper put into the grid cannot upset a
    // test that expects Clear, such as the fill that has to reach (1, 1) and (30, 30).
    for (auto &column : level.Grid)
        for (TCell &cell : column)
            cell = {ccClear, 0};
    cellAt(level, 12, 7) = {ccBreakable, 5};
    cellAt(level, 2, 2) = {ccWine, 0};
    cellAt(level, 15, 2) = {ccP1Source, 0};
    // The record names the source's position beside the cell that holds it, so the two must agree:
    // both say column 15, row 2. Moving one means moving the other.
    level.P1Source = {15, 2};
    // Cells count from 1, so (0, 0) lies off the grid and the marker stands on no cell.
    level.SecondMarker = {0, 0};
    return adventure;
}

// Sends press and release to the grid itself, whichever widget has the focus. A test about where
// keys go must therefore target the focused widget instead, as keysActWhereTheFocusIs() does.
void key(TOvikMain &w, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(control<TGridImage>(w, "GridImage"), key, modifiers);
}

// Moves the cursor to cell from (1, 1) by arrows.
void cursorTo(TOvikMain &w, QPoint cell)
{
    // Ctrl+Home brings the cursor to (1, 1) from anywhere, which is why both loops start at 1: for
    // (12, 7) they press Right 11 times and Down 6 times. The way runs along row 1 and then down
    // the column, so a Space held meanwhile would paint that path.
    key(w, Qt::Key_Home, Qt::ControlModifier);
    for (int i = 1; i < cell.x(); ++i)
        key(w, Qt::Key_Right);
    for (int i = 1; i < cell.y(); ++i)
        key(w, Qt::Key_Down);
}

// Press without release, so that arrows sent before spaceUp() arrive while Space is held. The
// modifiers belong to this press alone.
void spaceDown(TOvikMain &w, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyPress(control<TGridImage>(w, "GridImage"), Qt::Key_Space, modifiers);
}

// Ends what spaceDown() began. It carries no modifiers, even after a Shift+Space press.
void spaceUp(TOvikMain &w) { QTest::keyRelease(control<TGridImage>(w, "GridImage"), Qt::Key_Space); }

// Reads the level on show, with column and row counted from 1.
int codeAt(const TOvikMain &w, int col, int row) { return cellAt(w.currentLevelRecord(), col, row).Code; }

} // namespace

// QtTest finds this slot by its name and runs it once before the first test, wherever it stands
// among the slots.
void TestKeyboard::initTestCase()
{
    // The recent files list goes to a test place.
    QStandardPaths::setTestModeEnabled(true);
}

std::unique_ptr<TOvikMain> TestKeyboard::gridWindow()
{
    // The order matters: the adventure must be open before its tab and undo stack are set up, and
    // the focus comes last, once the window is active.
    auto window = shownWindow();
    openCrafted(*window, m_dir.filePath("keys.zdv"), *keyboardAdventure());
    // Tab index 2 is the page that holds the grid.
    control<QTabWidget>(window, "PageControl")->setCurrentIndex(2);
    // Drops any steps left from opening, so that a later count() tells exactly what the test's own
    // keys did.
    window->document()->undoStack()->clear();
    // hasFocus() is true just in the active window, so without this the focus checks would fail
    // whatever the editor does.
    QApplication::setActiveWindow(window.get());
    // A warning rather than QVERIFY, since that macro returns without a value and cannot stand in
    // a function that returns a window.
    if (!QTest::qWaitForWindowActive(window.get()))
        qWarning("window not active");
    control<TGridImage>(window, "GridImage")->setFocus();
    return window;
}

void TestKeyboard::cursorKeys_data()
{
    QTest::addColumn<QPoint>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QPoint>("end");
    // Keys and modifiers travel through the table as plain ints; cursorKeys() casts them back to
    // Qt's types at the key press.
    const int none = Qt::NoModifier;
    // Within this function the name hides the control<T>() helper, so widgets cannot be fetched
    // here by it.
    const int control = Qt::ControlModifier;
    QTest::newRow("right") << QPoint(5, 5) << int(Qt::Key_Right) << none << QPoint(6, 5);
    QTest::newRow("right at the edge") << QPoint(30, 5) << int(Qt::Key_Right) << none << QPoint(30, 5);
    QTest::newRow("left") << QPoint(2, 5) << int(Qt::Key_Left) << none << QPoint(1, 5);
    QTest::newRow("left at the edge") << QPoint(1, 5) << int(Qt::Key_Left) << none << QPoint(1, 5);
    QTest::newRow("up") << QPoint(5, 2) << int(Qt::Key_Up) << none << QPoint(5, 1);
    QTest::newRow("up at the edge") << QPoint(5, 1) << int(Qt::Key_Up) << none << QPoint(5, 1);
    QTest::newRow("down") << QPoint(5, 29) << int(Qt::Key_Down) << none << QPoint(5, 30);
    QTest::newRow("down at the edge") << QPoint(5, 30) << int(Qt::Key_Down) << none << QPoint(5, 30);
    QTest::newRow("home") << QPoint(12, 7) << int(Qt::Key_Home) << none << QPoint(1, 7);
    QTest::newRow("end") << QPoint(12, 7) << int(Qt::Key_End) << none << QPoint(30, 7);
    QTest::newRow("ctrl+home") << QPoint(12, 7) << int(Qt::Key_Home) << control << QPoint(1, 1);
    QTest::newRow("ctrl+end") << QPoint(12, 7) << int(Qt::Key_End) << control << QPoint(30, 30);
    // A page is five rows: 7 goes to 2 and 6 to 1. From row 5 the step would end at 0, so the
    // cursor stops at 1; likewise 26 stops at 30 going down.
    QTest::newRow("page up") << QPoint(12, 7) << int(Qt::Key_PageUp) << none << QPoint(12, 2);
    QTest::newRow("page up from row 6") << QPoint(12, 6) << int(Qt::Key_PageUp) << none << QPoint(12, 1);
    QTest::newRow("page up from row 5") << QPoint(12, 5) << int(Qt::Key_PageUp) << none << QPoint(12, 1);
    QTest::newRow("page down from row 25") << QPoint(12, 25) << int(Qt::Key_PageDown) << none << QPoint(12, 30);
    QTest::newRow("page down from row 26") << QPoint(12, 26) << int(Qt::Key_PageDown) << none << QPoint(12, 30);
    QTest::newRow("page down from row 24") << QPoint(12, 24) << int(Qt::Key_PageDown) << none << QPoint(12, 29);
    // The grid has to leave this key alone, so the cursor stays at (5, 5) rather than moving up a
    // row as it does without Ctrl.
    QTest::newRow("ctrl+up is the Level menu's") << QPoint(5, 5) << int(Qt::Key_Up) << control << QPoint(5, 5);
}

void TestKeyboard::cursorKeys()
{
    QFETCH(QPoint, start);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QPoint, end);
    auto window = gridWindow();
    // Places the cursor directly instead of by cursorTo(), so a row depends on no key but the one
    // it tests.
    control<TGridImage>(window, "GridImage")->setCursorCell(start);
    QTest::keyClick(control<TGridImage>(window, "GridImage"), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(control<TGridImage>(window, "GridImage")->cursorCell(), end);
}

void TestKeyboard::theStatusLineFollowsTheCursor()
{
    auto window = gridWindow();
    QVERIFY(control<TGridImage>(window, "GridImage")->hasFocus());
    cursorTo(*window, {12, 7});
    // The text joins level, place and content of the cell with middle dots; fromUtf8 is needed for
    // those. Breakable with variant 5 is what keyboardAdventure() put at (12, 7).
    QCOMPARE(control<QLabel>(window, "PointerStatus")->text(),
             QString::fromUtf8("Level 1 \u00B7 column 12, row 7 \u00B7 Breakable, variant 5"));
    // The cursor is drawn over the picture, never into it.
    const QImage picture = control<TGridImage>(window, "GridImage")->picture();
    QVERIFY(control<TGridImage>(window, "GridImage")->grab().toImage() != picture);
    // Asked for again after grab(), which makes the widget paint itself: a cursor painted into the
    // stored picture would make the two differ.
    QCOMPARE(control<TGridImage>(window, "GridImage")->picture(), picture);
}

void TestKeyboard::tabAndAClickGiveTheGridTheFocus()
{
    auto window = gridWindow();
    // Starts from the item list, so the grid has to be reached by going through the tab order and
    // not by the focus gridWindow() gave it.
    control<TRadioGroup>(window, "RGDrawCube")->setFocus();
    int presses = 0;
    // The limit of 40 turns a tab order that goes round without the grid into a failure instead of
    // an endless loop. Each Tab goes to the widget that holds the focus at that moment.
    while (!control<TGridImage>(window, "GridImage")->hasFocus() && presses < 40) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ++presses;
    }
    QVERIFY2(control<TGridImage>(window, "GridImage")->hasFocus(), "Tab never reached the grid");
    // Takes the focus off the grid again; otherwise the check after the click would pass without
    // the click doing anything.
    control<QLineEdit>(window, "EditCopyGrid")->setFocus();
    QTest::mouseClick(control<TGridImage>(window, "GridImage"), Qt::LeftButton, Qt::NoModifier, cellCentre(4, 4));
    QVERIFY(control<TGridImage>(window, "GridImage")->hasFocus());
}

void TestKeyboard::spaceAndEnterWithEachTool_data()
{
    QTest::addColumn<QString>("tool");
    QTest::addColumn<bool>("enter");
    QTest::addColumn<QList<QPoint>>("solid"); // cells that become Solid (code 3)
    QTest::addColumn<QList<QPoint>>("clear"); // cells that stay Clear
    QTest::newRow("pencil, Space") << "BtnPencil" << false << QList<QPoint>{{5, 5}} << QList<QPoint>{{4, 4}, {6, 5}};
    QTest::newRow("pencil, Enter") << "BtnPencil" << true << QList<QPoint>{{5, 5}} << QList<QPoint>{{4, 4}, {6, 5}};
    // Round (5, 5) the brush covers columns and rows 4 to 6. Three corners and the centre must
    // change, while (3, 3) and (7, 5) lie one cell outside and must not.
    QTest::newRow("brush, Space: the 3 x 3 round the cursor")
        << "BtnBrush" << false << QList<QPoint>{{4, 4}, {5, 5}, {6, 6}, {4, 6}} << QList<QPoint>{{3, 3}, {7, 5}};
    // The region links the corners (1, 1) and (30, 30) to the cursor, so both must change. The
    // clear list is empty because the fill leaves none of the cells looked at Clear.
    QTest::newRow("fill, Space: the whole Clear region")
        << "BtnFill" << false << QList<QPoint>{{5, 5}, {1, 1}, {30, 30}} << QList<QPoint>{};
}

void TestKeyboard::spaceAndEnterWithEachTool()
{
    QFETCH(QString, tool);
    QFETCH(bool, enter);
    QFETCH(QList<QPoint>, solid);
    QFETCH(QList<QPoint>, clear);
    auto window = gridWindow();
    window->findChild<QToolButton *>(tool)->click();
    control<TGridImage>(window, "GridImage")->setFocus();
    // The digit picks the item to draw with, so a changed cell shows up as Solid against the Clear
    // grid.
    key(*window, Qt::Key_1); // Solid
    cursorTo(*window, {5, 5});
    // Enter goes as one click. Space goes as press and release, because a held Space carries on
    // painting as the cursor moves.
    if (enter) {
        key(*window, Qt::Key_Return);
    } else {
        spaceDown(*window);
        spaceUp(*window);
    }
    for (const QPoint &cell : solid)
        QVERIFY2(codeAt(*window, cell.x(), cell.y()) == ccSolid, qPrintable(QStringLiteral("%1,%2").arg(cell.x()).arg(cell.y())));
    for (const QPoint &cell : clear)
        QVERIFY2(codeAt(*window, cell.x(), cell.y()) == ccClear, qPrintable(QStringLiteral("%1,%2").arg(cell.x()).arg(cell.y())));
    // Holds for the fill too: the region ends at the Breakable cell and does not take it in.
    QCOMPARE(codeAt(*window, 12, 7), int(ccBreakable));
    // However many cells changed, one for the pencil, nine for the brush or nearly the whole grid
    // for the fill, the user undoes them in one step.
    QCOMPARE(window->document()->undoStack()->count(), 1);
}

void TestKeyboard::twoPressLineAndRectangle()
{
    auto window = gridWindow();
    // A held Space paints as a drag does: one step.
    key(*window, Qt::Key_1);
    // Space is up while the cursor travels, so nothing is painted on the way to (3, 20).
    cursorTo(*window, {3, 20});
    spaceDown(*window);
    key(*window, Qt::Key_Right);
    key(*window, Qt::Key_Right);
    spaceUp(*window);
    // The press paints column 3 and the two arrows add 4 and 5. Column 6 was not reached, so it
    // has to stay Clear.
    for (int col = 3; col <= 5; ++col)
        QCOMPARE(codeAt(*window, col, 20), int(ccSolid));
    QCOMPARE(codeAt(*window, 6, 20), int(ccClear));
    QCOMPARE(window->document()->undoStack()->count(), 1);

    control<QToolButton>(window, "BtnLine")->click();
    control<TGridImage>(window, "GridImage")->setFocus();
    cursorTo(*window, {2, 10});
    spaceDown(*window);
    spaceUp(*window);
    // From (2, 10) three steps right put the cursor on (5, 10), the line's other end.
    for (int i = 0; i < 3; ++i)
        key(*window, Qt::Key_Right);
    QCOMPARE(codeAt(*window, 3, 10), int(ccClear)); // only previewed until the second press
    spaceDown(*window);
    spaceUp(*window);
    for (int col = 2; col <= 5; ++col)
        QCOMPARE(codeAt(*window, col, 10), int(ccSolid));
    // One step more than after the held stroke: the first press and the preview add none of their
    // own, the finished line adds one.
    QCOMPARE(window->document()->undoStack()->count(), 2);

    // Shift at the second press fills the rectangle.
    control<QToolButton>(window, "BtnRect")->click();
    control<TGridImage>(window, "GridImage")->setFocus();
    cursorTo(*window, {20, 20});
    spaceDown(*window);
    spaceUp(*window);
    key(*window, Qt::Key_Right);
    key(*window, Qt::Key_Right);
    key(*window, Qt::Key_Down);
    key(*window, Qt::Key_Down);
    spaceDown(*window, Qt::ShiftModifier);
    spaceUp(*window);
    // The corners are (20, 20) and (22, 22), nine cells in all. It is the middle one, (21, 21),
    // that tells a filled rectangle from an outline. The release came without Shift, so the
    // modifier at the press decides.
    for (int col = 20; col <= 22; ++col)
        for (int row = 20; row <= 22; ++row)
            QCOMPARE(codeAt(*window, col, row), int(ccSolid));
    QCOMPARE(window->document()->undoStack()->count(), 3);
}

void TestKeyboard::escCancelsAShapeBegunBySpace()
{
    auto window = gridWindow();
    control<QToolButton>(window, "BtnLine")->click();
    control<TGridImage>(window, "GridImage")->setFocus();
    key(*window, Qt::Key_1);
    // A snapshot of the whole adventure, taken before the first Space, so that a change in a cell
    // no one thought to look at shows as well.
    const QByteArray bytes = recordBytes(window->adventure());
    cursorTo(*window, {8, 8});
    spaceDown(*window);
    spaceUp(*window);
    key(*window, Qt::Key_Right);
    // Were the first end at (8, 8) kept after Esc, the Space that follows would count as the
    // second press and draw a line to (9, 8), and the byte comparison would fail.
    key(*window, Qt::Key_Escape);
    spaceDown(*window); // begins anew
    spaceUp(*window);
    key(*window, Qt::Key_Escape);
    QVERIFY(recordBytes(window->adventure()) == bytes);
    // A cancelled shape must not leave an empty step behind either, which equal bytes alone would
    // not show.
    QCOMPARE(window->document()->undoStack()->count(), 0);
}

void TestKeyboard::itemKeysAndThePicker()
{
    auto window = gridWindow();
    // Digits follow their place on the keyboard: 1 to 9 pick items 0 to 8, and 0, standing after
    // 9, picks the tenth item, index 9.
    const struct {
        Qt::Key key;
        int item;
    } keys[] = {{Qt::Key_1, 0}, {Qt::Key_2, 1}, {Qt::Key_9, 8}, {Qt::Key_0, 9}};
    for (const auto &entry : keys) {
        key(*window, entry.key);
        QCOMPARE(control<TRadioGroup>(window, "RGDrawCube")->itemIndex(), entry.item);
    }
    // Shift+F10 and the menu key take the item under the cursor.
    cursorTo(*window, {2, 2});
    key(*window, Qt::Key_F10, Qt::ShiftModifier);
    // This is the item's index in the list, not the cell's code: Wine is item 12 but has cell code
    // 13, and Solid is item 0 with code 3.
    QCOMPARE(control<TRadioGroup>(window, "RGDrawCube")->itemIndex(), 12); // Wine
    cursorTo(*window, {12, 7});
    key(*window, Qt::Key_Menu);
    QCOMPARE(control<TRadioGroup>(window, "RGDrawCube")->itemIndex(), 1); // Breakable
    // Picking an item changes what will be drawn and not the adventure, so none of the keys above
    // may add an undo step.
    QCOMPARE(window->document()->undoStack()->count(), 0);
    // A text box keeps its digits.
    control<QLineEdit>(window, "EditCopyGrid")->setFocus();
    QTest::keyClick(control<QLineEdit>(window, "EditCopyGrid"), Qt::Key_3);
    QCOMPARE(control<QLineEdit>(window, "EditCopyGrid")->text(), QStringLiteral("3"));
    // Still Breakable from the picker. Had the 3 reached the item list as well, the index would
    // now be 2.
    QCOMPARE(control<TRadioGroup>(window, "RGDrawCube")->itemIndex(), 1);
}

void TestKeyboard::shiftArrowsSelect()
{
    auto window = gridWindow();
    control<QToolButton>(window, "BtnSelect")->click();
    control<TGridImage>(window, "GridImage")->setFocus();
    cursorTo(*window, {3, 3});
    key(*window, Qt::Key_Right, Qt::ShiftModifier);
    key(*window, Qt::Key_Right, Qt::ShiftModifier);
    key(*window, Qt::Key_Down, Qt::ShiftModifier);
    // The selection runs from (3, 3), where the first Shift+arrow began, to the cursor at (5, 4):
    // three columns by two rows.
    QCOMPARE(control<TGridImage>(window, "GridImage")->selection(), QRect(3, 3, 3, 2));
    // Plain arrows leave it; the next Shift+arrow starts from the cursor.
    key(*window, Qt::Key_Right);
    key(*window, Qt::Key_Left, Qt::ShiftModifier);
    // The plain Right took the cursor from (5, 4) to (6, 4). Shift+Left starts there and goes back
    // to (5, 4), so the new selection is two cells wide from column 5 and the old start at (3, 3)
    // is forgotten.
    QCOMPARE(control<TGridImage>(window, "GridImage")->selection(), QRect(5, 4, 2, 1));
    QCOMPARE(window->document()->undoStack()->count(), 0);
}

void TestKeyboard::everyReachableControlHasAName()
{
    auto window = gridWindow();
    QStringList problems;
    // Whether a control is visible depends on the tab in front, so the search is repeated with
    // each tab shown. Controls outside the tabs are simply checked again every time.
    for (int tab = 0; tab < control<QTabWidget>(window, "PageControl")->count(); ++tab) {
        control<QTabWidget>(window, "PageControl")->setCurrentIndex(tab);
        // Names need to differ among children of one parent; the same name under another parent is
        // accepted. The table starts empty for each tab, or the controls outside the tabs would
        // clash with themselves.
        QHash<QWidget *, QStringList> namesByParent;
        for (QWidget *widget : window->findChildren<QWidget *>()) {
            // Leaves what Tab can reach now: widgets that take the focus by Tab, are shown once
            // the window is, and are enabled.
            if (!(widget->focusPolicy() & Qt::TabFocus) || !widget->isVisibleTo(window.get()) || !widget->isEnabled())
                continue;
            // findChildren() also goes into windows owned by this one, such as popups, which are
            // not part of its tab order.
            if (widget->window() != window.get())
                continue;
            QAccessibleInterface *access = QAccessible::queryAccessibleInterface(widget);
            const QString name = access ? access->text(QAccessible::Name).trimmed() : QString();
            const QString where = QStringLiteral("tab %1: %2 (%3)")
                                      .arg(tab)
                                      .arg(widget->objectName(), QLatin1String(widget->metaObject()->className()));
            // Tested before the sibling check, so that two unnamed neighbours are reported as
            // having no name and not as sharing one.
            if (name.isEmpty())
                problems << where + QStringLiteral(" has no name");
            else if (namesByParent[widget->parentWidget()].contains(name))
                problems << where + QStringLiteral(" shares its name \"%1\" with a sibling").arg(name);
            namesByParent[widget->parentWidget()] << name;
        }
    }
    // Failures are gathered and reported together, so one run lists all controls that need a name.
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    // The boxes say what they are.
    QCOMPARE(control<TLblEdit>(window, "EditAuthor")->accessibleName(), QStringLiteral("Author"));
    QCOMPARE(letterBox(window, 7)->accessibleName(), QStringLiteral("Magnifying glass is in the game"));
    // The one card whose caption is shortened is named in full; its neighbour as its card.
    QCOMPARE(letterBox(window, 11)->accessibleName(), QStringLiteral("Self-destructive virus is in the game"));
    QCOMPARE(letterBox(window, 10)->accessibleName(), QStringLiteral("Destroy kit is in the game"));
    // The helper counts from 0 and the spoken name from 1, so index 4 is element 5.
    QCOMPARE(elementBox(window, 4)->accessibleName(), QStringLiteral("Element 5 is in the game"));
    QCOMPARE(control<QToolButton>(window, "BtnFill")->accessibleName(), QStringLiteral("Fill"));
    auto *swatch = window->findChild<QLabel *>(QStringLiteral("ShapeColor2"));
    QCOMPARE(swatch->accessibleName(), QStringLiteral("Breakable colour"));
}

void TestKeyboard::mnemonicsAreUniquePerMenu()
{
    auto window = gridWindow();
    QStringList problems;
    // Finds the letter after the first single ampersand, in lower case so that &S and &s clash. A
    // double ampersand is a literal one and is skipped whole: "Cut && &Paste" gives p. Without a
    // mnemonic the result is a null QChar, and an ampersand at the very end is not taken for one.
    const auto mnemonic = [](const QString &text) {
        for (int i = 0; i + 1 < text.size(); ++i) {
            if (text[i] != QLatin1Char('&'))
                continue;
            if (text[i + 1] == QLatin1Char('&')) {
                ++i;
                continue;
            }
            return text[i + 1].toLower();
        }
        return QChar();
    };
    // The search is recursive, so submenus are in the list and are checked as menus of their own.
    const QList<QMenu *> menus = window->menuBar()->findChildren<QMenu *>();
    // Without this the test would pass if the search found no menus at all.
    QVERIFY(menus.size() >= 5);
    for (QMenu *menu : menus) {
        emit menu->aboutToShow(); // the recent list fills itself
        // A new table for each menu: the same letter may serve in two different menus, since one
        // of them is open at a time.
        QHash<QChar, QString> taken;
        for (QAction *action : menu->actions()) {
            const QChar letter = mnemonic(action->text());
            if (letter.isNull())
                continue;
            if (taken.contains(letter))
                problems << QStringLiteral("%1: \"%2\" and \"%3\"").arg(menu->title(), taken.value(letter), action->text());
            // Replaces an earlier holder of the letter, so a third action with it is reported
            // against the second.
            taken.insert(letter, action->text());
        }
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

void TestKeyboard::questionsHaveANoWithAMnemonic()
{
    auto window = gridWindow();
    control<QPushButton>(window, "BtnClearAllBricks")->setFocus();
    QStringList captions;
    DialogAnswerer answers;
    // Notes the caption of every push button and then presses Button2, the No, so that neither the
    // grid nor the scores change and the window keeps its adventure for the next question.
    const auto readButtons = [&captions](QWidget *dialog) {
        for (QPushButton *button : dialog->findChildren<QPushButton *>())
            captions << button->text();
        dialog->findChild<QPushButton *>(QStringLiteral("Button2"))->click();
    };
    // One answer for each of the three questions below, laid up before the clicks that raise them.
    answers.then(readButtons).then(readButtons).then(readButtons);
    control<QPushButton>(window, "BtnClearAllBricks")->click(); // clear the grid?
    control<QPushButton>(window, "BtnResetHighScores")->click(); // reset the scores?
    click(window, "BtnClose"); // unsaved work: save?
    QVERIFY(answers.allAnswered());
    // One "&No" for each question. The next check catches a plain "No" standing somewhere beside
    // them.
    QCOMPARE(captions.count(QStringLiteral("&No")), 3);
    QVERIFY(!captions.contains(QStringLiteral("No")));
}

void TestKeyboard::theGridIsATable()
{
    auto window = gridWindow();
    QAccessibleInterface *grid = QAccessible::queryAccessibleInterface(control<TGridImage>(window, "GridImage"));
    QVERIFY(grid);
    QCOMPARE(grid->role(), QAccessible::Table);
    QCOMPARE(grid->text(QAccessible::Name), QStringLiteral("Level grid"));
    QAccessibleTableInterface *table = grid->tableInterface();
    QVERIFY(table);
    QCOMPARE(table->rowCount(), 30);
    QCOMPARE(table->columnCount(), 30);
    QCOMPARE(grid->childCount(), 900);
    // Rows and columns here count from 1, as the spoken names do, while the table interface counts
    // from 0; the loop takes 1 off both.
    const struct {
        int row;
        int column;
        const char *name;
    } cells[] = {
        {7, 12, "column 12, row 7: Breakable, variant 5"},
        {7, 11, "column 11, row 7: Clear"},
        {6, 12, "column 12, row 6: Clear"},
        {2, 2, "column 2, row 2: Wine"},
        {1, 1, "column 1, row 1: Clear"},
        {30, 30, "column 30, row 30: Clear"},
    };
    for (const auto &cell : cells) {
        QAccessibleInterface *found = table->cellAt(cell.row - 1, cell.column - 1);
        QVERIFY(found);
        QCOMPARE(found->text(QAccessible::Name), QString::fromLatin1(cell.name));
        QCOMPARE(found->role(), QAccessible::Cell);
        // Children are numbered row by row. Row 7, column 12 gives 6 * 30 + 11 = 191, so a mix-up
        // of rows and columns would show.
        QCOMPARE(grid->indexOfChild(found), (cell.row - 1) * 30 + cell.column - 1);
    }
    // Row index 1 and column index 14 are row 2, column 15, where the source stands.
    QVERIFY(table->cellAt(1, 14)->text(QAccessible::Name).contains(QStringLiteral("P1 source")));
    // Row index 30 is one past the last, so there must be no cell rather than the nearest one.
    QVERIFY(!table->cellAt(30, 0));
    // A stroke changes what the cell says.
    control<TGridImage>(window, "GridImage")->setFocus();
    key(*window, Qt::Key_1);
    cursorTo(*window, {11, 7});
    key(*window, Qt::Key_Space);
    // The interface was fetched before the stroke, so it has to read the level afresh instead of
    // keeping the names it gave earlier. Indexes (6, 10) are row 7, column 11.
    QCOMPARE(table->cellAt(6, 10)->text(QAccessible::Name), QStringLiteral("column 11, row 7: Solid"));
}

void TestKeyboard::theCursorIsTheFocusedCell()
{
    auto window = gridWindow();
    QAccessibleInterface *grid = QAccessible::queryAccessibleInterface(control<TGridImage>(window, "GridImage"));
    control<TGridImage>(window, "GridImage")->setFocus();
    cursorTo(*window, {12, 7});
    // The grid widget holds the real focus; it passes the cell under the cursor on as its focused
    // child, which is how a screen reader learns where the cursor is.
    QAccessibleInterface *focused = grid->focusChild();
    QVERIFY(focused);
    QCOMPARE(focused->text(QAccessible::Name), QStringLiteral("column 12, row 7: Breakable, variant 5"));
    QVERIFY(focused->state().focused);
    // A key moves the focused cell with the cursor. (The events a screen
    // reader gets are checked through the desktop's accessibility bus by
    // scripts/a11y-check.sh: offscreen, Qt sends none.)
    key(*window, Qt::Key_Down);
    QCOMPARE(grid->focusChild()->text(QAccessible::Name), QStringLiteral("column 12, row 8: Clear"));
    // The interface taken earlier still stands for (12, 7), which the cursor has left, so its
    // state must have changed with the move.
    QVERIFY(!focused->state().focused);
    // Without the focus the grid has no focused cell.
    control<QLineEdit>(window, "EditCopyGrid")->setFocus();
    QVERIFY(!grid->focusChild());
}

namespace {

// 40 levels, so that a typed 3 reaching a list of levels finds level 30.
// Level 2: Clear but for a Wine at (3, 3) and a Solid at (4, 3).
std::unique_ptr<TAdventure> routingAdventure(int count)
{
    auto adventure = validAdventure(count);
    TLevel &level = levelAt(*adventure, 2);
    for (auto &column : level.Grid)
        for (TCell &cell : column)
            cell = {ccClear, 0};
    cellAt(level, 3, 3) = {ccWine, 0};
    cellAt(level, 4, 3) = {ccSolid, 0};
    // The grid was cleared, so no source or second marker is left on this level and the record
    // must not point at one.
    level.P1Source = {0, 0};
    level.SecondMarker = {0, 0};
    return adventure;
}

// An index into the item list, not a cell code. The line compared below also shows 13 for the Wine
// cell, which is that cell's code: equal numbers with different meanings.
constexpr int GenieItem = 13;

// Maps a place name from the test rows to the widget that takes the focus there. A new place in
// the rows needs a branch here, spelt the same.
QWidget *focusPlace(TOvikMain &w, const QString &place)
{
    if (place == "grid")
        return control<TGridImage>(w, "GridImage");
    // Focus goes to the button of the chosen item, the one Tab would reach in a group of radio
    // buttons, and the choice itself stays as it is.
    if (place == "item list")
        return control<TRadioGroup>(w, "RGDrawCube")->button(GenieItem);
    if (place == "button")
        return control<QPushButton>(w, "BtnCopyGrid");
    if (place == "text box")
        return control<QLineEdit>(w, "EditCopyGrid");
    if (place == "level selector")
        return control<TLblComboBox>(w, "CBLevel");
    // The list inside the panel takes the keys, not the panel round it.
    if (place == "levels panel")
        return control<TLevelsPanel>(w, "LevelsPanel")->list();
    return nullptr;
}

// Everything a key could have done, in one line.
QString whatTheWindowShows(const TOvikMain &w, const QStringList &questions)
{
    // Level 2's cells are read whichever level is on show, so a key that changes level and cells
    // at once is caught.
    const TLevel &level2 = levelAt(w.adventure(), 2);
    QString tool;
    for (QToolButton *button : {control<QToolButton>(w, "BtnPencil"), control<QToolButton>(w, "BtnBrush"), control<QToolButton>(w, "BtnLine"), control<QToolButton>(w, "BtnRect"), control<QToolButton>(w, "BtnFill"), control<QToolButton>(w, "BtnSelect")})
        if (button->isChecked())
            tool = button->objectName();
    // The marker word tells copied cells from other text. The test puts "before" on the clipboard
    // first, so cells copied in an earlier row do not count.
    const bool copied = QApplication::clipboard()->text().contains(QStringLiteral("ovik-cells"));
    // Has to keep the wording and order of the line built in expectedLine(), since the two are
    // compared as text. A hidden tab control stands for a closed adventure.
    return QStringLiteral("tool %1, item %2, level %3, cells %4 %5, %6, %7, typed \"%8\", questions: %9")
        .arg(tool)
        .arg(control<TRadioGroup>(w, "RGDrawCube")->itemIndex())
        .arg(w.currentLevel() + 1)
        .arg(cellAt(level2, 3, 3).Code)
        .arg(cellAt(level2, 4, 3).Code)
        .arg(control<QTabWidget>(w, "PageControl")->isHidden() ? "closed" : "open")
        .arg(copied ? "cells copied" : "nothing copied")
        .arg(control<QLineEdit>(w, "EditCopyGrid")->text())
        .arg(questions.join(QStringLiteral(" / ")));
}

// What a key is expected to do, one name for each kind of result. It passes through the test table
// as an int, and only Typed uses the row's text.
enum Outcome { Nothing, Pencil, ThirdItem, Flipped, Deleted, Copied, Closed, Level1, Level3, Level30, AskDeleteLevel, Typed };

// The line above as the outcome leaves it, from the start: Select tool,
// Genie (13), level 2, Wine (13) and Solid (3) at (3, 3) and (4, 3).
QString expectedLine(Outcome outcome, const QString &typed)
{
    // These are the values routingWindow() leaves behind. The switch changes just what an outcome
    // touches, so any side effect of a key makes the lines differ.
    QString tool = "BtnSelect";
    int item = GenieItem;
    int level = 2;
    int first = ccWine;
    int second = ccSolid;
    QString open = "open";
    QString copied = "nothing copied";
    QString questions;
    switch (outcome) {
    case Nothing:
    case Typed:
        break;
    case Pencil:
        tool = "BtnPencil";
        break;
    case ThirdItem:
        // The key 3 picks the third item, whose index is 2.
        item = 2;
        break;
    case Flipped:
        // Mirrored left to right, the two selected cells change places: Wine, Solid becomes Solid,
        // Wine.
        first = ccSolid;
        second = ccWine;
        break;
    case Deleted:
        first = ccClear;
        second = ccClear;
        break;
    case Copied:
        copied = "cells copied";
        break;
    case Closed:
        open = "closed";
        // Questions are noted as title, bar, text. The adventure counts as unsaved from the moment
        // it is opened here, so closing it asks, and the answer No lets it close.
        questions = "Question|You have some unsaved work. Save now?";
        break;
    case Level1:
        level = 1;
        break;
    case Level3:
        level = 3;
        break;
    case Level30:
        level = 30;
        break;
    case AskDeleteLevel:
        // The rest stays at the starting values because the test answers No: the level is still
        // there and still on show.
        questions = "Question|You are about to delete level 2. Do you wish to proceed?";
        break;
    }
    return QStringLiteral("tool %1, item %2, level %3, cells %4 %5, %6, %7, typed \"%8\", questions: %9")
        .arg(tool)
        .arg(item)
        .arg(level)
        .arg(first)
        .arg(second)
        .arg(open, copied, outcome == Typed ? typed : QString(), questions);
}

// Presses No, or the only button of a message.
void answerNo(QWidget *dialog)
{
    // Button2 is the No of a question, so it is looked for first; with Button1 first, a question
    // would be answered by its other button. A dialog with neither is closed, so that it cannot
    // hold up the test.
    auto *no = dialog->findChild<QPushButton *>(QStringLiteral("Button2"));
    auto *only = dialog->findChild<QPushButton *>(QStringLiteral("Button1"));
    if (no)
        no->click();
    else if (only)
        only->click();
    else
        dialog->close();
}

} // namespace

std::unique_ptr<TOvikMain> TestKeyboard::routingWindow()
{
    auto window = shownWindow();
    openCrafted(*window, m_dir.filePath("routing.zdv"), *routingAdventure(40));
    // Levels are picked by index from 0, so 1 is level 2. It has a neighbour on both sides, which
    // lets Previous and Next both show an effect.
    pickLevel(*window, 1);
    control<QTabWidget>(window, "PageControl")->setCurrentIndex(2);
    control<QToolButton>(window, "BtnSelect")->click();
    control<TRadioGroup>(window, "RGDrawCube")->setItemIndex(GenieItem);
    // Two columns by one row from (3, 3), so (3, 3) and (4, 3). The contents differ, or a flip
    // could not be seen.
    window->cellSelection()->selectCells(QRect(3, 3, 2, 1));
    QApplication::setActiveWindow(window.get());
    if (!QTest::qWaitForWindowActive(window.get()))
        qWarning("window not active");
    // The panel lists the levels at the next pass of the event loop.
    if (!QTest::qWaitFor([&] { return control<TLevelsPanel>(window, "LevelsPanel")->levelCount() == 40; }))
        qWarning("levels panel not filled");
    // The window is handed over without the focus placed; the test puts it where its row says.
    return window;
}

void TestKeyboard::keysActWhereTheFocusIs_data()
{
    QTest::addColumn<QString>("place");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QString>("typed");
    const int none = Qt::NoModifier;
    const int control = Qt::ControlModifier;
    const QStringList drawingPlaces = {"grid", "item list", "button"};
    const QStringList otherPlaces = {"text box", "level selector", "levels panel"};
    // Builds a row's name from place and key and marks the rows without a selection, since Ctrl+C
    // stands twice for each place and the names would otherwise be equal.
    const auto row = [](const QString &place, const char *key, int code, int modifiers, bool selected,
                        Outcome outcome, const QString &typed = QString()) {
        QTest::newRow(qPrintable(place + QStringLiteral(", ") + QLatin1String(key) + (selected ? "" : ", nothing selected")))
            << place << code << modifiers << selected << int(outcome) << typed;
    };
    // With the focus on the grid, the item list or an ordinary button, the drawing keys act alike.
    for (const QString &place : drawingPlaces) {
        row(place, "P", Qt::Key_P, none, true, Pencil);
        row(place, "3", Qt::Key_3, none, true, ThirdItem);
        row(place, "X", Qt::Key_X, none, true, Flipped);
        row(place, "Del", Qt::Key_Delete, none, true, Deleted);
        row(place, "Ctrl+C", Qt::Key_C, control, true, Copied);
        // With nothing selected there is nothing to copy, and the same key closes the adventure
        // instead.
        row(place, "Ctrl+C", Qt::Key_C, control, false, Closed);
    }
    row("text box", "P", Qt::Key_P, none, true, Typed, "p");
    row("text box", "3", Qt::Key_3, none, true, Typed, "3");
    row("text box", "X", Qt::Key_X, none, true, Typed, "x");
    row("text box", "Del", Qt::Key_Delete, none, true, Nothing);
    row("text box", "Ctrl+C", Qt::Key_C, control, true, Nothing); // its own (empty) text
    // In a text box Ctrl+C belongs to the text even when no cells are selected, so it must not
    // fall through to closing the adventure.
    row("text box", "Ctrl+C", Qt::Key_C, control, false, Nothing);
    // The selector and the panel find "30" for a typed 3, as a list does.
    for (const QString &place : {QStringLiteral("level selector"), QStringLiteral("levels panel")}) {
        row(place, "P", Qt::Key_P, none, true, Nothing);
        // Rows of the panel start with two digits, "03" for level 3, so the first one beginning
        // with 3 is level 30. The drawing key 3 must stay out of it: the item is still Genie.
        row(place, "3", Qt::Key_3, none, true, Level30);
        row(place, "X", Qt::Key_X, none, true, Nothing);
        row(place, "Ctrl+C", Qt::Key_C, control, true, Copied);
        row(place, "Ctrl+C", Qt::Key_C, control, false, Closed);
    }
    row("level selector", "Del", Qt::Key_Delete, none, true, Nothing);
    // Del means the level here and not the selected cells, which have to be intact afterwards.
    row("levels panel", "Del", Qt::Key_Delete, none, true, AskDeleteLevel);
    row("levels panel", "Up", Qt::Key_Up, none, true, Level1);
    row("levels panel", "Down", Qt::Key_Down, none, true, Level3);
    row("grid", "Down", Qt::Key_Down, none, true, Nothing); // the cell cursor's
    // These belong to the window, so they work from all six places, the text box included.
    for (const QString &place : drawingPlaces + otherPlaces) {
        row(place, "Ctrl+W", Qt::Key_W, control, true, Closed);
        row(place, "Ctrl+PgUp", Qt::Key_PageUp, control, true, Level1);
        row(place, "Ctrl+PgDn", Qt::Key_PageDown, control, true, Level3);
    }
}

void TestKeyboard::keysActWhereTheFocusIs()
{
    QFETCH(QString, place);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, selected);
    QFETCH(int, outcome);
    QFETCH(QString, typed);
    // A new window for every row, since a key may have closed the adventure or changed its cells.
    auto window = routingWindow();
    if (!selected)
        window->cellSelection()->clear();
    QApplication::clipboard()->setText(QStringLiteral("before"));
    QWidget *target = focusPlace(*window, place);
    // Arrives as if by Tab, the way someone without a mouse gets there.
    target->setFocus(Qt::TabFocusReason);
    QVERIFY(target->hasFocus());
    // Checks the start against the same line. Without this, a window that began in the wrong state
    // could pass a row, or a row expecting Nothing could fail for a reason that has nothing to do
    // with the key.
    QVERIFY(whatTheWindowShows(*window, {}) == expectedLine(Nothing, QString()));
    DialogAnswerer answers;
    // Laid up for every row, though few raise a question. Where none comes, the list of questions
    // seen stays empty, as the expected line has it.
    answers.then(answerNo);
    QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    // Gives work that the key put off to the event loop time to happen before the window is read.
    QTest::qWait(20);
    QCOMPARE(whatTheWindowShows(*window, answers.seen), expectedLine(Outcome(outcome), typed));
}

void TestKeyboard::nextAndPreviousStopAtTheCountedLevels_data()
{
    QTest::addColumn<QString>("count"); // as typed on the Adventure tab
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("shown");
    QTest::newRow("next from 3 of 4") << "4" << 3 << int(Qt::Key_PageDown) << 4;
    QTest::newRow("next from the last, 4") << "4" << 4 << int(Qt::Key_PageDown) << 4;
    QTest::newRow("previous from 2") << "4" << 2 << int(Qt::Key_PageUp) << 1;
    QTest::newRow("previous from the first") << "4" << 1 << int(Qt::Key_PageUp) << 1;
    // A level beyond the count can be on show, as the file has four. Next then stays put, while
    // Previous goes to the last counted level or one back, whichever is lower: from 4 that is 3
    // for a count of 3 and 2 for a count of 2.
    QTest::newRow("next from 4, beyond a count of 3") << "3" << 4 << int(Qt::Key_PageDown) << 4;
    QTest::newRow("previous from 4, beyond a count of 3") << "3" << 4 << int(Qt::Key_PageUp) << 3;
    QTest::newRow("previous from 4, beyond a count of 2") << "2" << 4 << int(Qt::Key_PageUp) << 2;
    // Without a usable count there is no last level to stop at, so the key leaves the level alone.
    QTest::newRow("a count that is no number") << "x" << 2 << int(Qt::Key_PageDown) << 2;
}

void TestKeyboard::nextAndPreviousStopAtTheCountedLevels()
{
    QFETCH(QString, count);
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, shown);
    auto window = shownWindow();
    openCrafted(*window, m_dir.filePath("four.zdv"), *routingAdventure(4));
    QApplication::setActiveWindow(window.get());
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    // The rows count levels from 1, the picker from 0.
    pickLevel(*window, from - 1);
    DialogAnswerer answers;
    answers.then(answerNo);
    typeText(control<TLblEdit>(window, "EditNoOfLevels"), count); // a text that is no number is reported at once
    // Forgets that report, so the last check sees just what the key itself raised.
    answers.seen.clear();
    // The key is pressed in another text box, which also shows that Ctrl+PgUp and Ctrl+PgDn work
    // while a text has the focus.
    control<TLblEdit>(window, "EditAuthor")->setFocus();
    QTest::keyClick(control<TLblEdit>(window, "EditAuthor"), Qt::Key(key), Qt::ControlModifier);
    QTest::qWait(20);
    QCOMPARE(window->currentLevel() + 1, shown);
    // The selector has to follow the window's own level; checking one alone would miss the two
    // drifting apart.
    QCOMPARE(control<TLblComboBox>(window, "CBLevel")->currentIndex(), shown - 1);
    QCOMPARE(answers.seen, QStringList());
}

void TestKeyboard::theFocusGoesToTheWork_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("New by Space on its button") << "new";
    QTest::newRow("Open") << "open";
    QTest::newRow("Open Recent") << "recent";
    QTest::newRow("a drop") << "drop";
    QTest::newRow("Recover") << "recover";
}

// Brings an adventure up in one of five ways, each starting with the focus on the toolbar, and
// expects the focus to end in the title box.
void TestKeyboard::theFocusGoesToTheWork()
{
    QFETCH(QString, how);
    const QString file = m_dir.filePath("work.zdv");
    QVERIFY(writeAdventureFile(file, *validAdventure(3)));
    auto window = shownWindow();
    QApplication::setActiveWindow(window.get());
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    // The file gets onto the recent list by being opened and closed once. Marking it unmodified
    // lets it close without a question, for which no answer is laid up here.
    if (how == "recent") {
        QVERIFY(window->openAdventureFile(file));
        window->setModified(false);
        click(window, "BtnClose");
        QVERIFY(control<QTabWidget>(window, "PageControl")->isHidden());
    }
    // Puts the focus on a toolbar button first, so that finding it in the title box later proves
    // that it moved.
    control<QToolButton>(window, "BtnOpen")->setFocus(Qt::TabFocusReason);
    QVERIFY(control<QToolButton>(window, "BtnOpen")->hasFocus());
    if (how == "new") {
        control<QToolButton>(window, "BtnNew")->setFocus(Qt::TabFocusReason);
        QTest::keyClick(control<QToolButton>(window, "BtnNew"), Qt::Key_Space);
    } else if (how == "open") {
        openThroughDialog(*window, file);
    } else if (how == "recent") {
        // The menu fills itself when it is about to show. Reading its actions without this signal
        // could find the list as it was before work.zdv was opened.
        emit control<QMenu>(window, "OpenRecent1")->aboutToShow();
        QAction *first = control<QMenu>(window, "OpenRecent1")->actions().value(0);
        QVERIFY(first && first->text().contains(QStringLiteral("work.zdv")));
        first->trigger();
    } else if (how == "drop") {
        // The events keep a pointer to this object and do not own it, so it has to outlive both.
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(file)});
        const QPoint point(window->width() / 2, window->height() / 2);
        // A drop follows an enter, as in a real drag, so that the window can accept the drag
        // first. Both events are sent straight to the window, as no drag runs here.
        QDragEnterEvent enter(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window.get(), &enter);
        QDropEvent drop(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window.get(), &drop);
    } else {
        window->recoverAdventure(*validAdventure(3), QByteArray(), DiskState());
    }
    QTRY_VERIFY(!control<QTabWidget>(window, "PageControl")->isHidden());
    // As the desktop makes the window active again once a dialog is gone.
    QApplication::setActiveWindow(window.get());
    // The cast gives both sides the type QWidget *, which the comparison macro needs. It goes on
    // trying for a while, as the focus may move after the page is shown.
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(control<TLblEdit>(window, "EditAdventureTitle")));
    // Typing goes into the adventure's title.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
    // End has put the caret behind the text and dropped any selection, so the letter is added to
    // the title instead of replacing it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z);
    QVERIFY(control<TLblEdit>(window, "EditAdventureTitle")->text().endsWith(QLatin1Char('z')));
}

void TestKeyboard::aFocusedFlatButtonShowsAFrame()
{
    auto window = shownWindow();
    QApplication::setActiveWindow(window.get());
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    control<QToolButton>(window, "BtnSave")->setFocus(); // the toolbar holds no other focus
    // The reference picture, taken while another button has the focus; both later pictures are
    // compared with it.
    const QImage unfocused = control<QToolButton>(window, "BtnOpen")->grab().toImage();
    control<QToolButton>(window, "BtnOpen")->setFocus(Qt::TabFocusReason);
    QVERIFY(control<QToolButton>(window, "BtnOpen")->hasFocus());
    const QImage focused = control<QToolButton>(window, "BtnOpen")->grab().toImage();
    QVERIFY2(focused != unfocused, "the focused button looks as it did without the focus");
    // A frame round the picture, which stays as it was.
    QCOMPARE(focused.copy(3, 3, 17, 17), unfocused.copy(3, 3, 17, 17));
    // One-pixel strips at heights 1 and 21, where the frame's upper and lower edges run. Both must
    // have changed, so a mark on one side alone is not enough.
    QVERIFY(focused.copy(1, 1, 21, 1) != unfocused.copy(1, 1, 21, 1));
    QVERIFY(focused.copy(1, 21, 21, 1) != unfocused.copy(1, 21, 21, 1));
    control<QToolButton>(window, "BtnNew")->setFocus(Qt::TabFocusReason);
    // Once the focus has moved on, the button must look exactly as before, with nothing of the
    // frame left.
    QCOMPARE(control<QToolButton>(window, "BtnOpen")->grab().toImage(), unfocused);
}

void TestKeyboard::radioButtonsAndTheNextElementsBoxAreNamed()
{
    auto window = gridWindow();
    // Asks the accessibility interface, as a screen reader would, and not the widget's text, which
    // may differ from it.
    const auto spoken = [](QWidget *widget) {
        QAccessibleInterface *access = QAccessible::queryAccessibleInterface(widget);
        return access ? access->text(QAccessible::Name) : QString();
    };
    QCOMPARE(spoken(control<TComboBox>(window, "CBNextElements")), QStringLiteral("Next elements shown"));
    // The spoken name puts the group before the option, because "None" occurs in two groups and
    // says nothing alone. The caption on screen stays short, as checked further down.
    QCOMPARE(spoken(control<TRadioGroup>(window, "RGLetterAppearance")->button(0)), QStringLiteral("Letter appearance: None"));
    QCOMPARE(spoken(control<TRadioGroup>(window, "RGThemeSpeciality")->button(0)), QStringLiteral("Speciality: None"));
    QCOMPARE(spoken(control<TRadioGroup>(window, "RGThemeSpeciality")->button(3)), QStringLiteral("Speciality: High"));
    QCOMPARE(spoken(control<TRadioGroup>(window, "RGLevelType")->button(1)), QStringLiteral("Level type: Bonus level"));
    QCOMPARE(spoken(control<TRadioGroup>(window, "RGDrawCube")->button(12)), QStringLiteral("Draw: Wine"));
    // The captions on show stay as they were.
    QCOMPARE(control<TRadioGroup>(window, "RGThemeSpeciality")->title(), QStringLiteral(" Specialitys : "));
    QCOMPARE(control<TRadioGroup>(window, "RGLetterAppearance")->button(0)->text(), QStringLiteral("None"));
    QStringList names;
    QStringList twice;
    // Goes through the radio buttons of the whole window, so a name must be unique across groups
    // and not just within one.
    for (QRadioButton *radio : window->findChildren<QRadioButton *>()) {
        const QString name = spoken(radio);
        if (names.contains(name))
            twice << name;
        names << name;
    }
    // At least 27 buttons: a search that found few or none would otherwise pass with no double
    // names.
    QVERIFY(names.size() >= 2 + 4 + 4 + 17);
    QVERIFY2(twice.isEmpty(), qPrintable(twice.join(QStringLiteral(", "))));
}

void TestKeyboard::aLevelRowSaysWhatWouldStopASave()
{
    auto adventure = validAdventure(4);
    // Two different faults, so that the right text has to stand at the right row: level 3 loses
    // its title, and level 4 starts at 9 but ends at 8. Levels 1 and 2 stay sound.
    setShortStringBytes(levelAt(*adventure, 3).Title, "");
    levelAt(*adventure, 4).StartSpeed = 9;
    levelAt(*adventure, 4).EndSpeed = 8;
    auto window = shownWindow();
    openCrafted(*window, m_dir.filePath("rows.zdv"), *adventure);
    QTRY_COMPARE(control<TLevelsPanel>(window, "LevelsPanel")->levelCount(), 4);
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(control<TLevelsPanel>(window, "LevelsPanel")->list());
    QVERIFY(list && list->tableInterface());
    // Rows count from 0, so row 2 is level 3. A missing cell gives "no row" and not an empty
    // string, which the checks for a level without complaint would take for a pass.
    const auto description = [&](int row) {
        QAccessibleInterface *cell = list->tableInterface()->cellAt(row, 0);
        return cell ? cell->text(QAccessible::Description) : QStringLiteral("no row");
    };
    // Retried, as the descriptions may come after the rows themselves.
    QTRY_COMPARE(description(2), QStringLiteral("Level 3: no title"));
    QCOMPARE(description(3), QStringLiteral("Level 4: start speed above end speed"));
    QCOMPARE(description(1), QString());
    // The complaint goes into the description; the name still begins with the level's number, by
    // which the row is known.
    QVERIFY(list->tableInterface()->cellAt(2, 0)->text(QAccessible::Name).startsWith(QStringLiteral("03")));
    // Given a title, the level says nothing more.
    pickLevel(*window, 2);
    typeText(control<TLblEdit>(window, "EditLevelTitle"), QStringLiteral("Third"));
    // The description has to follow the edit by itself, without the file being saved or opened
    // again.
    QTRY_COMPARE(description(2), QString());
}

void TestKeyboard::tabLeavesEveryTable()
{
    auto window = gridWindow();
    for (const char *panel : {"ViewLevels1", "ViewHistory1", "ViewOverview1"}) {
        auto *action = window->findChild<QAction *>(QLatin1String(panel));
        QVERIFY2(action, panel);
        // Triggering toggles the panel, so one that is already open must be left alone or it would
        // close and its table go untested.
        if (!action->isChecked())
            action->trigger();
    }
    QCoreApplication::processEvents();
    QTest::qWait(50); // panels built once shown
    int tables = 0;
    for (QAbstractItemView *view : window->findChildren<QAbstractItemView *>()) {
        // Only the window's own tables, not the inside of a combo box's list.
        if (!view->isVisible() || qobject_cast<QComboBox *>(view->parentWidget()) || view->window() != window.get()
            || view->inherits("QComboBoxListView"))
            continue;
        ++tables;
        view->setFocus();
        // The view must really have the focus before Tab is sent, or the check after it would pass
        // without proving anything.
        QTRY_COMPARE(QApplication::focusWidget(), view);
        // Many item views use Tab to go from cell to cell, which would hold a keyboard user inside
        // the table. Here it has to move on to another widget.
        QTest::keyClick(view, Qt::Key_Tab);
        QVERIFY2(QApplication::focusWidget() != view, qPrintable(view->objectName()));
    }
    // The levels panel, the history and the overview's table at least.
    QVERIFY2(tables >= 3, qPrintable(QString::number(tables)));
}

void TestKeyboard::toolTipsNameTheirKeys_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("hint"); // the button's own word
    QTest::addColumn<QString>("shown"); // what hovering shows
    // The hint has no key, so the shown text adds it in brackets. Where the hint already names its
    // key, as "Line (L)" does, it must not be added a second time.
    QTest::newRow("pencil") << "BtnPencil" << "Draw" << "Draw (P)";
    QTest::newRow("brush") << "BtnBrush" << "Paint" << "Paint (B)";
    QTest::newRow("line") << "BtnLine" << "Line (L)" << "Line (L)";
    QTest::newRow("rectangle") << "BtnRect" << "Rectangle (R)" << "Rectangle (R)";
    QTest::newRow("fill") << "BtnFill" << "Fill (F)" << "Fill (F)";
    QTest::newRow("select") << "BtnSelect" << "Select (S)" << "Select (S)";
}

void TestKeyboard::toolTipsNameTheirKeys()
{
    QFETCH(QString, button);
    QFETCH(QString, hint);
    QFETCH(QString, shown);
    auto window = gridWindow();
    auto *tool = window->findChild<QToolButton *>(button);
    QVERIFY(tool && tool->isVisible());
    // The property keeps the button's own word; the key is added when the tip is shown and is not
    // written back.
    QCOMPARE(tool->toolTip(), hint);
    // The event is sent by hand, so the test needs no real pointer and no wait for the hover
    // delay. It carries the same point twice, in the button's and in screen coordinates.
    QHelpEvent hover(QEvent::ToolTip, QPoint(5, 5), tool->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(tool, &hover);
    QTRY_COMPARE(QToolTip::text(), shown);
    // The tip is shared by the whole application, so one left standing could be read by the next
    // row as its own.
    QToolTip::hideText();
}

// The class with Q_OBJECT is defined in a .cpp, so its generated moc code has to be included
// below, where the class is already known.
QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
