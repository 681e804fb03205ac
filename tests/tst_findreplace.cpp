// SPDX-License-Identifier: MIT
// Edit > Find and replace cells in the real window: each scope, the
// Breakable variants, the P1 source, the marks and counts a Find shows,
// walking the matches, and the range of levels.
#include "cellsfixture.h"

#include "findreplacecontroller.h"
#include "findreplacedialog.h"
#include "levelscontroller.h"
#include "levelspanel.h"
#include "support/windowdriver.h"

#include <QComboBox>
#include <QLabel>
#include <QScreen>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

// Drives the find and replace dialog in a real main window and checks what it changes, counts,
// marks and refuses. Each test builds its own Session, which opens a crafted adventure, clears the
// undo history and brings up the dialog by its shortcut. The test then sets the dialog's boxes by
// object name, presses a button, and compares the result line, the levels panel, the marks on the
// grid, the undo history or the bytes of the whole record. Levels, columns and rows count from 1
// in the lists and helpers here, while the Grid array and the window's current level count from 0.
struct Cell3 {
    int level, col, row;
};
using Cells3 = QList<Cell3>;
// Lets lists of cells be a test data column. The macro must stand at global scope, so the types it
// names are declared above the unnamed namespace.
Q_DECLARE_METATYPE(Cells3)

namespace {

// Foreign is a code without a caption, which the dialog lists as "Code 200". It lets the tests
// search for a cell that the editor has no name for.
constexpr int Breakable = 2, Solid = 3, Background = 1, Clear = 4, Genie = 14, P1Source = 19, Foreign = 200;

// Four levels in use and a fifth beyond them; every cell Clear with the
// variant col + row unless listed.
struct Placed {
    // One cell of the fixture; level, col and row count from 1.
    int level, col, row, code, variant;
};
// The expected counts come from this table. Breakable stands 4 times in level 1, 2 times in level
// 2 and once in level 4: 7 cells in 3 levels. The one in level 5 lies beyond the levels in use, so
// a search that reached it would say 8. Variant 9 occurs in levels 1 and 2 only. Adding a row here
// means recounting the tests below.
const Placed FixtureCells[] = {
    {1, 1, 1, Solid, 2},     {1, 2, 3, Breakable, 5},  {1, 10, 3, Breakable, 17}, {1, 3, 20, Breakable, 9},
    {1, 29, 30, Breakable, 1}, {1, 4, 4, P1Source, 8}, {1, 5, 5, Genie, 42},
    {2, 2, 3, Breakable, 5},  {2, 3, 3, Breakable, 9}, {2, 30, 30, Foreign, 77},  {2, 6, 6, P1Source, 12},
    {3, 1, 30, Genie, 31},    {3, 30, 1, Genie, 31},
    {4, 15, 15, Breakable, 18},
    {5, 1, 1, Breakable, 3},
};

std::unique_ptr<TAdventure> fixture()
{
    auto adventure = validAdventure(4);
    // Runs to 5 although four levels are in use, so that the fifth holds known cells too.
    for (int n = 1; n <= 5; ++n) {
        TLevel &level = levelAt(*adventure, n);
        // The cells are all replaced below, so positions left from validAdventure would point at
        // cells of another kind.
        level.P1Source = {0, 0};
        level.SecondMarker = {0, 0};
        // The first index is the column. Variants run from 2 to 60 and differ between neighbours,
        // so a replace that lost or mixed up variants would show in the byte comparison.
        for (int col = 1; col <= 30; ++col)
            for (int row = 1; row <= 30; ++row)
                level.Grid[col - 1][row - 1] = {Clear, quint8(col + row)};
    }
    // Has to follow the fill, which would otherwise overwrite these cells.
    for (const Placed &c : FixtureCells)
        levelAt(*adventure, c.level).Grid[c.col - 1][c.row - 1] = {quint8(c.code), quint8(c.variant)};
    // Must agree with the P1Source cells in the table, (4, 4) in level 1 and (6, 6) in level 2.
    // The P1 source tests check that cell and marker move together.
    levelAt(*adventure, 1).P1Source = {4, 4};
    levelAt(*adventure, 2).P1Source = {6, 6};
    return adventure;
}

// Returns a reference, so a test can edit the copy it expects; Session::cell() gives a copy for
// reading.
TCell &cellOf(TAdventure &adventure, int level, int col, int row) { return levelAt(adventure, level).Grid[col - 1][row - 1]; }

// Text for a failed comparison: the first byte that differs and where it lies, instead of two
// whole records.
QByteArray firstDifferenceText(const TAdventure &actual, const TAdventure &expected)
{
    const QByteArray a = recordBytes(actual), e = recordBytes(expected);
    for (qsizetype i = 0; i < a.size(); ++i)
        if (a[i] != e[i]) {
            // Takes off the distance from the start of the record to level 1, then divides by 1892
            // as the bytes of one level. A byte 1902 past the start of level 1 is thus level 2,
            // byte 10. This needs recordBytes() to keep the struct's own layout, and a difference
            // ahead of level 1 gives a negative byte number.
            const qsizetype inLevels = i - (reinterpret_cast<const char *>(&levelAt(actual, 1)) - reinterpret_cast<const char *>(&actual));
            return "first difference at byte " + QByteArray::number(i) + " (level " + QByteArray::number(inLevels / 1892 + 1)
                   + " byte " + QByteArray::number(inLevels % 1892) + "): got " + QByteArray::number(quint8(a[i]))
                   + ", expected " + QByteArray::number(quint8(e[i]));
        }
    return "equal";
}

// The window with the fixture open, a fresh history and the dialog open.
struct Session {
    // Declared before the window, so it is destroyed after it and the opened file's folder
    // outlives the window.
    QTemporaryDir dir;
    std::unique_ptr<TOvikMain> window;
    // Not owned: it is found as a child of the window and goes with it. It stays null if the
    // shortcut opened nothing, which theDialogAndItsLists checks.
    TFindReplaceDialog *dialog = nullptr;

    Session()
    {
        window = shownWindow();
        openCrafted(*window, dir.filePath("find.zdv"), *fixture());
        // Opening may not leave steps behind, as the tests count steps from 0 and read the name of
        // the first one.
        window->document()->undoStack()->clear();
        QApplication::setActiveWindow(window.get());
        // The shortcut below is meant for an active window. A window that does not become active
        // gives only a warning here, and the test goes on.
        if (!QTest::qWaitForWindowActive(window.get()))
            qWarning("window not active");
        // Opens the dialog the way a user does, so each test also depends on Ctrl+H working.
        QTest::keyClick(window.get(), Qt::Key_H, Qt::ControlModifier);
        dialog = window->findChild<TFindReplaceDialog *>(QStringLiteral("FindReplaceDialog"));
    }

    // Gives null when the name or the type does not fit. Inside Session it hides the free function
    // of the same name, which is why panelRow() writes ::control.
    template <class T> T *control(const char *name) const { return dialog->findChild<T *>(QLatin1String(name)); }
    void choose(const char *box, const QString &text) const
    {
        QComboBox *combo = control<QComboBox>(box);
        // The text must match exactly, including case. An entry that is not there fails the test
        // by name, but returns from this helper only, so the caller goes on with the old choice.
        const int index = combo->findText(text);
        QVERIFY2(index >= 0, qPrintable(QStringLiteral("%1 has no \"%2\"").arg(QLatin1String(box), text)));
        combo->setCurrentIndex(index);
    }
    // click() on a disabled button does nothing, so a test that presses one sees no change.
    void press(const char *button) const { control<QPushButton>(button)->click(); }
    QString result() const { return control<QLabel>("LblFindResult")->text(); }
    QString place() const { return control<QLabel>("LblFindPlace")->text(); }
    // pickLevel takes the level counted from 0, hence the step down.
    void showLevel(int level) const { pickLevel(*window, level - 1); }
    TCell cell(int level, int col, int row) const { return levelAt(window->adventure(), level).Grid[col - 1][row - 1]; }
    QString panelRow(int level) const { return ::control<TLevelsPanel>(window, "LevelsPanel")->list()->item(level - 1)->text(); }
    QUndoStack *history() const { return window->document()->undoStack(); }
};

// The exact entries of the scope box, in order. The scope texts passed to choose() have to match
// these.
const QStringList ScopeNames{"Selection", "Level on show", "Selected levels", "Levels from - to", "All levels"};

} // namespace

class TestFindReplace : public QObject {
    Q_OBJECT
private slots:
    void theDialogAndItsLists();
    void replaceInEachScope_data();
    void replaceInEachScope();
    void breakableVariants_data();
    void breakableVariants();
    void randomVariantsAsThePencilDraws();
    void findOneVariant();
    void p1SourceRules();
    void intoP1SourceRefused();
    void findShowsCountsAndMarks();
    void marksGoWhenStaleOrClosed();
    void nextAndPreviousAcrossLevels();
    void levelRange_data();
    void levelRange();
    void selectionScopeNeedsASelection();
    void selectedLevelsFromThePanel();
    void undoFromTheDialogAndTheResultLine_data();
    void undoFromTheDialogAndTheResultLine();
    void findShowsTheGridTab();
    void opensBesideTheGrid();
};

void TestFindReplace::theDialogAndItsLists()
{
    Session s;
    QVERIFY(s.dialog);
    QVERIFY(s.dialog->isVisible());
    // Non-modal matters to the other tests: they use the grid, the levels panel and the menus
    // while the dialog is up.
    QVERIFY(!s.dialog->isModal());
    QCOMPARE(action(s.window, "FindReplaceCells1")->shortcut(), QKeySequence(QStringLiteral("Ctrl+H")));
    for (const char *name : {"CBFindItem", "CBReplaceItem", "CBScope"})
        QVERIFY2(s.control<QComboBox>(name), name);
    for (const char *name : {"EditLevelsFrom", "EditLevelsTo"})
        QVERIFY2(s.control<QLineEdit>(name), name);
    for (const char *name : {"BtnFind", "BtnFindNext", "BtnFindPrevious", "BtnReplaceAll"})
        QVERIFY2(s.control<QPushButton>(name), name);
    QVERIFY(s.control<QLabel>("LblFindResult"));

    // The captions come first in this order, which is not the order of the codes.
    const QStringList drawList{"Solid", "Breakable", "Background", "Clear", "Carrot", "Tablet", "Net", "Repair kit",
                               "Antivirus", "Finish", "Laser beam", "Magnif. glass", "Wine", "Genie", "Destroy kit",
                               "Self-destr. virus", "P1 source"};
    for (const char *name : {"CBFindItem", "CBReplaceItem"}) {
        QComboBox *box = s.control<QComboBox>(name);
        // One entry for each value a byte can hold: 17 with captions, then the remaining 239 by
        // number. Code 19 is missing between "Code 18" and "Code 20" because it already stands
        // above as "P1 source".
        QCOMPARE(box->count(), 256);
        QStringList items;
        for (int i = 0; i < box->count(); ++i)
            items << box->itemText(i);
        QCOMPARE(items.mid(0, 17), drawList);
        // Codes 0, 17, 18 and 20.. have no caption.
        QCOMPARE(items.mid(17, 5), (QStringList{"Code 0", "Code 17", "Code 18", "Code 20", "Code 21"}));
        QCOMPARE(items.last(), QStringLiteral("Code 255"));
    }
    QComboBox *scope = s.control<QComboBox>("CBScope");
    QStringList scopes;
    for (int i = 0; i < scope->count(); ++i)
        scopes << scope->itemText(i);
    QCOMPARE(scopes, ScopeNames);
    // The range offered is the adventure's levels.
    QCOMPARE(s.control<QLineEdit>("EditLevelsFrom")->text(), QStringLiteral("1"));
    QCOMPARE(s.control<QLineEdit>("EditLevelsTo")->text(), QStringLiteral("4"));

    // Non-modal: the window goes on working while it is open.
    s.showLevel(3);
    // currentLevel() counts from 0.
    QCOMPARE(s.window->currentLevel() + 1, 3);
    QVERIFY(s.dialog->isVisible());
}

void TestFindReplace::replaceInEachScope_data()
{
    QTest::addColumn<QString>("scope");
    QTest::addColumn<int>("levelOnShow");
    QTest::addColumn<QRect>("selection");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<Cells3>("changed");
    QTest::addColumn<QString>("stepName");
    QTest::addColumn<QString>("said");

    // The rectangle is column, row, width and height: columns 1 to 10 and rows 1 to 5. It holds
    // the Breakable cells at (2, 3) and (10, 3), the second on its right edge, and leaves out (3,
    // 20).
    QTest::newRow("selection") << "Selection" << 1 << QRect(1, 1, 10, 5) << "" << ""
                               << Cells3{{1, 2, 3}, {1, 10, 3}} << "Replace 2 cells in level 1"
                               << "Replaced 2 cells in 1 level.";
    // Columns 3 to 30 and rows 20 to 30. One match is the top left corner and the other lies in
    // the last row, so a range one cell too small would miss one of them.
    QTest::newRow("selection to the last row") << "Selection" << 1 << QRect(3, 20, 28, 11) << "" << ""
                                               << Cells3{{1, 3, 20}, {1, 29, 30}} << "Replace 2 cells in level 1"
                                               << "Replaced 2 cells in 1 level.";
    QTest::newRow("level on show") << "Level on show" << 2 << QRect() << "" << "" << Cells3{{2, 2, 3}, {2, 3, 3}}
                                   << "Replace 2 cells in level 2" << "Replaced 2 cells in 1 level.";
    // Nothing is picked in the panel, and the expected result is the level on show alone.
    QTest::newRow("selected levels") << "Selected levels" << 4 << QRect() << "" << "" << Cells3{{4, 15, 15}}
                                     << "Replace 1 cell in level 4" << "Replaced 1 cell in 1 level.";
    // Level 3 is in the range but has no Breakable, so the text says 2 levels. A step that touches
    // more than one level carries no level in its name.
    QTest::newRow("levels 2 to 4") << "Levels from - to" << 1 << QRect() << "2" << "4"
                                   << Cells3{{2, 2, 3}, {2, 3, 3}, {4, 15, 15}} << "Replace 3 cells"
                                   << "Replaced 3 cells in 2 levels.";
    // The range decides, not the level on show, which is 3 here.
    QTest::newRow("levels 1 to 1") << "Levels from - to" << 3 << QRect() << "1" << "1"
                                   << Cells3{{1, 2, 3}, {1, 10, 3}, {1, 3, 20}, {1, 29, 30}} << "Replace 4 cells in level 1"
                                   << "Replaced 4 cells in 1 level.";
    QTest::newRow("all levels, not the fifth") << "All levels" << 1 << QRect() << "" << ""
                                               << Cells3{{1, 2, 3}, {1, 10, 3}, {1, 3, 20}, {1, 29, 30},
                                                         {2, 2, 3}, {2, 3, 3}, {4, 15, 15}}
                                               << "Replace 7 cells" << "Replaced 7 cells in 3 levels.";
}

void TestFindReplace::replaceInEachScope()
{
    QFETCH(QString, scope);
    QFETCH(int, levelOnShow);
    QFETCH(QRect, selection);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(Cells3, changed);
    QFETCH(QString, stepName);
    QFETCH(QString, said);

    Session s;
    s.showLevel(levelOnShow);
    // Only the rows for the selection scope give a rectangle; an empty QRect is null and skips
    // this part.
    if (!selection.isNull()) {
        control<QTabWidget>(s.window, "PageControl")->setCurrentIndex(2);
        control<QToolButton>(s.window, "BtnSelect")->click();
        // QRect's bottom right is the last cell inside, so (1, 1, 10, 5) drags from (1, 1) to (10,
        // 5). The check after it makes sure that the drag selected just that.
        dragSelect(*s.window, selection.topLeft(), selection.bottomRight());
        QCOMPARE(selected(*s.window), selection);
    }
    // Leaves the replace as the one step counted below, whatever the clicks above have put on the
    // stack.
    s.history()->clear();
    s.choose("CBFindItem", "Breakable");
    s.choose("CBReplaceItem", "Solid");
    s.choose("CBScope", scope);
    // An empty text leaves the dialog's own range in place.
    if (!from.isEmpty()) {
        s.control<QLineEdit>("EditLevelsFrom")->setText(from);
        s.control<QLineEdit>("EditLevelsTo")->setText(to);
    }
    // A full copy taken before the replace: the expected record is made from it, and undo must
    // bring it back. It is kept on the heap because the record is large.
    auto before = std::make_unique<TAdventure>(s.window->adventure());
    DialogAnswerer answers;
    s.press("BtnReplaceAll");
    QCOMPARE(answers.seen, QStringList());

    // Each cell listed becomes Solid keeping its variant; nothing else changes.
    auto expected = std::make_unique<TAdventure>(*before);
    for (const Cell3 &c : changed)
        cellOf(*expected, c.level, c.col, c.row).Code = Solid;
    // Comparing the whole record shows changes in places the row does not list, such as level 5 or
    // the markers.
    QVERIFY2(recordBytes(s.window->adventure()) == recordBytes(*expected),
             firstDifferenceText(s.window->adventure(), *expected).constData());
    // One step even when several levels change, so that a single undo takes back the whole
    // replace.
    QCOMPARE(s.history()->count(), 1);
    QCOMPARE(s.history()->text(0), stepName);
    QCOMPARE(s.result(), said);
    // The level on show shows the new cells at once.
    const Cell3 &first = changed.first();
    // The grid's colour can be checked only if the first changed cell lies on the level on show.
    // Red is Solid here, and after the undo below the same cell must be yellow, Breakable, again.
    if (first.level == levelOnShow)
        QCOMPARE(centreOf(*s.window, first.col, first.row), qRgb(255, 0, 0));

    action(s.window, "Undo1")->trigger();
    QVERIFY2(recordBytes(s.window->adventure()) == recordBytes(*before),
             firstDifferenceText(s.window->adventure(), *before).constData());
    // Undo must not switch the window to a level it changed.
    QCOMPARE(s.window->currentLevel() + 1, levelOnShow);
    if (first.level == levelOnShow)
        QCOMPARE(centreOf(*s.window, first.col, first.row), qRgb(255, 255, 0));
}

void TestFindReplace::breakableVariants_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("spinValue");
    QTest::addColumn<QList<int>>("variants"); // of (1,5,5), (3,1,30), (3,30,1)

    // A spin value of 0 means that the box is left alone. The variants 42 and 31 lie above 18, so
    // keeping them shows that they are not forced into the range 1 to 18.
    QTest::newRow("keep each") << "Keep each cell's variant" << 0 << QList<int>{42, 31, 31};
    QTest::newRow("one variant 1") << "One variant:" << 1 << QList<int>{1, 1, 1};
    QTest::newRow("one variant 18") << "One variant:" << 18 << QList<int>{18, 18, 18};
}

void TestFindReplace::breakableVariants()
{
    QFETCH(QString, mode);
    QFETCH(int, spinValue);
    QFETCH(QList<int>, variants);

    Session s;
    s.choose("CBFindItem", "Genie");
    s.choose("CBReplaceItem", "Breakable");
    s.choose("CBReplaceVariants", mode);
    if (spinValue)
        s.control<QSpinBox>("SpinReplaceVariant")->setValue(spinValue);
    s.choose("CBScope", "All levels");
    s.press("BtnReplaceAll");
    // In the same order as the expected variants of the rows.
    const Cell3 genies[] = {{1, 5, 5}, {3, 1, 30}, {3, 30, 1}};
    for (int i = 0; i < 3; ++i) {
        const TCell cell = s.cell(genies[i].level, genies[i].col, genies[i].row);
        QCOMPARE(int(cell.Code), Breakable);
        QCOMPARE(int(cell.Variant), variants[i]);
    }
    QCOMPARE(s.history()->count(), 1);
    QCOMPARE(s.history()->text(0), QStringLiteral("Replace 3 cells"));
}

void TestFindReplace::randomVariantsAsThePencilDraws()
{
    Session s;
    // A fixed seed makes the random variants the same in each run, so the check that all 18 occur
    // cannot fail by chance.
    s.window->findReplace()->setSeedSource([] { return 7u; });
    // The variant box offers random variants first, as the pencil draws.
    s.choose("CBFindItem", "Clear");
    s.choose("CBReplaceItem", "Breakable");
    QCOMPARE(s.control<QComboBox>("CBReplaceVariants")->currentText(), QStringLiteral("Random variants 1-18"));
    s.showLevel(4);
    s.press("BtnReplaceAll");
    QSet<int> seen;
    for (int col = 1; col <= 30; ++col)
        for (int row = 1; row <= 30; ++row) {
            // This cell was Breakable before the replace, so it was no match; it is looked at on
            // its own below.
            if (col == 15 && row == 15)
                continue;
            const TCell cell = s.cell(4, col, row);
            QCOMPARE(int(cell.Code), Breakable);
            QVERIFY2(cell.Variant >= 1 && cell.Variant <= 18, qPrintable(QString::number(cell.Variant)));
            seen.insert(cell.Variant);
        }
    // With 899 cells drawn, each of the 18 variants is expected at least once.
    QCOMPARE(seen.size(), 18);
    // 30 x 30 cells less the one Breakable gives 899. No scope was chosen in this test, so the
    // step name also shows that the level on show is what the dialog starts with.
    QCOMPARE(s.history()->text(0), QStringLiteral("Replace 899 cells in level 4"));
    // The Breakable that was there keeps its variant: it was not found.
    QCOMPARE(int(s.cell(4, 15, 15).Variant), 18);
}

void TestFindReplace::findOneVariant()
{
    Session s;
    s.choose("CBFindItem", "Breakable");
    s.choose("CBFindVariants", "One variant:");
    // Variant 9 is carried by the Breakable cells at (3, 20) in level 1 and (3, 3) in level 2.
    s.control<QSpinBox>("SpinFindVariant")->setValue(9);
    s.choose("CBScope", "All levels");
    s.press("BtnFind");
    QCOMPARE(s.result(), QStringLiteral("2 cells in 2 levels"));
    s.choose("CBReplaceItem", "Background");
    // Replace all has to honour the same variant filter as Find: the two matches change and the
    // Breakable cells of variant 5 stay.
    s.press("BtnReplaceAll");
    QCOMPARE(int(s.cell(1, 3, 20).Code), Background);
    QCOMPARE(int(s.cell(2, 3, 3).Code), Background);
    QCOMPARE(int(s.cell(2, 2, 3).Code), Breakable); // variant 5
    QCOMPARE(int(s.cell(1, 2, 3).Code), Breakable);
    QCOMPARE(s.history()->text(0), QStringLiteral("Replace 2 cells"));
}

void TestFindReplace::p1SourceRules()
{
    Session s;
    s.choose("CBScope", "Level on show");
    // Replacing the P1 source's cell forgets the marker, as the pencil does.
    s.choose("CBFindItem", "P1 source");
    s.choose("CBReplaceItem", "Solid");
    s.press("BtnReplaceAll");
    QCOMPARE(int(s.cell(1, 4, 4).Code), Solid);
    // The cell keeps its variant 8 although its code and the marker have gone.
    QCOMPARE(int(s.cell(1, 4, 4).Variant), 8);
    // A position of (0, 0) stands for no P1 source.
    QCOMPARE(int(levelAt(s.window->adventure(), 1).P1Source.Col), 0);
    QCOMPARE(int(levelAt(s.window->adventure(), 1).P1Source.Row), 0);
    action(s.window, "Undo1")->trigger();
    // The marker must come back with the undo as well as the cell.
    QCOMPARE(int(levelAt(s.window->adventure(), 1).P1Source.Col), 4);

    // One matching cell in the level may become the P1 source: the old one
    // becomes Background.
    s.choose("CBFindItem", "Genie");
    s.choose("CBReplaceItem", "P1 source");
    DialogAnswerer answers;
    // Level 1 holds a single Genie, at (5, 5), so nothing is refused.
    s.press("BtnReplaceAll");
    QCOMPARE(answers.seen, QStringList());
    QCOMPARE(int(s.cell(1, 5, 5).Code), P1Source);
    QCOMPARE(int(s.cell(1, 4, 4).Code), Background);
    // The marker follows to the new cell, and (4, 4), where it was, no longer holds a P1 source:
    // the level still has exactly one.
    QCOMPARE(int(levelAt(s.window->adventure(), 1).P1Source.Col), 5);
    QCOMPARE(int(levelAt(s.window->adventure(), 1).P1Source.Row), 5);
    QCOMPARE(centreOf(*s.window, 5, 5), qRgb(0, 255, 0));
    QCOMPARE(s.history()->text(s.history()->count() - 1), QStringLiteral("Replace 1 cell in level 1"));
    QCOMPARE(s.result(), QStringLiteral("Replaced 1 cell in 1 level."));

    // One per level over several levels is allowed too.
    s.choose("CBFindItem", "Code 200");
    s.choose("CBScope", "All levels");
    // The one match is at (30, 30) in level 2, which has its own P1 source at (6, 6). The rule is
    // therefore applied by level and not only to the level on show.
    s.press("BtnReplaceAll");
    QCOMPARE(int(s.cell(2, 30, 30).Code), P1Source);
    QCOMPARE(int(s.cell(2, 6, 6).Code), Background);
    QCOMPARE(int(levelAt(s.window->adventure(), 2).P1Source.Col), 30);
}

void TestFindReplace::intoP1SourceRefused()
{
    Session s;
    s.choose("CBFindItem", "Breakable");
    s.choose("CBReplaceItem", "P1 source");
    s.choose("CBScope", "Levels from - to");
    s.control<QLineEdit>("EditLevelsFrom")->setText(QStringLiteral("2"));
    s.control<QLineEdit>("EditLevelsTo")->setText(QStringLiteral("4"));
    const QByteArray before = recordBytes(s.window->adventure());
    DialogAnswerer answers;
    answers.button(1);
    // Level 4 has a single match and could be changed, but level 2 has two. The replace is refused
    // as a whole: the record stays as it was and no step is made.
    s.press("BtnReplaceAll");
    QVERIFY(answers.allAnswered());
    QCOMPARE(answers.seen, QStringList{QStringLiteral("Find and replace cells|Only one cell of a level can become the P1 "
                                                      "source; level 2 has 2 matching cells here.")});
    QVERIFY(recordBytes(s.window->adventure()) == before);
    QCOMPARE(s.history()->count(), 0);
}

void TestFindReplace::findShowsCountsAndMarks()
{
    Session s;
    QCOMPARE(s.panelRow(1), QStringLiteral("01  Level 1"));
    s.choose("CBFindItem", "Breakable");
    s.choose("CBScope", "All levels");
    s.press("BtnFind");
    QCOMPARE(s.result(), QStringLiteral("7 cells in 3 levels"));
    QCOMPARE(s.panelRow(1), QStringLiteral("01  Level 1  (4 found)"));
    QCOMPARE(s.panelRow(2), QStringLiteral("02  Level 2  (2 found)"));
    QCOMPARE(s.panelRow(3), QStringLiteral("03  Level 3"));
    QCOMPARE(s.panelRow(4), QStringLiteral("04  Level 4  (1 found)"));
    // Marked over the picture of the level on show, never in it.
    const QImage picture = control<TGridImage>(s.window, "GridImage")->picture();
    // Points are column, row. They come row by row, so (10, 3) is ahead of (3, 20).
    QCOMPARE(control<TGridImage>(s.window, "GridImage")->foundCells(), (QVector<QPoint>{{2, 3}, {10, 3}, {3, 20}, {29, 30}}));
    control<QTabWidget>(s.window, "PageControl")->setCurrentIndex(2);
    // grab() paints the widget with its marks, while picture() is the image beneath them.
    // Comparing the picture again after the grab shows that the marks were not drawn into it.
    const QImage shown = control<TGridImage>(s.window, "GridImage")->grab().toImage();
    QCOMPARE(control<TGridImage>(s.window, "GridImage")->picture(), picture);
    QCOMPARE(shown.pixel(cellCentre(2, 3)), qRgb(255, 255, 255)); // the mark's white middle
    QCOMPARE(shown.pixel(cellCentre(2, 3) - QPoint(3, 3)), qRgb(0, 0, 0)); // its black edge
    QCOMPARE(shown.pixel(cellCentre(2, 3) - QPoint(6, 6)), qRgb(255, 255, 0)); // the cell's own look
    QCOMPARE(shown.pixel(cellCentre(2, 4) - QPoint(3, 3)), qRgb(255, 255, 255)); // unmarked Clear
    // Another level shows its own.
    s.showLevel(4);
    QCOMPARE(control<TGridImage>(s.window, "GridImage")->foundCells(), (QVector<QPoint>{{15, 15}}));
    s.showLevel(3);
    // A level without a match shows no marks, even though the Find still holds for the others.
    QCOMPARE(control<TGridImage>(s.window, "GridImage")->foundCells(), QVector<QPoint>());
    // Finding is no edit and must leave nothing to undo.
    QCOMPARE(s.history()->count(), 0);

    s.choose("CBFindItem", "Solid");
    s.press("BtnFind");
    QCOMPARE(s.result(), QStringLiteral("1 cell in 1 level"));
    QCOMPARE(s.panelRow(1), QStringLiteral("01  Level 1  (1 found)"));
    // A new Find replaces the old one fully: level 2 had a count for Breakable and must lose it
    // now.
    QCOMPARE(s.panelRow(2), QStringLiteral("02  Level 2"));
    s.choose("CBFindItem", "Code 17");
    s.press("BtnFind");
    // A search without a match also clears the marks and counts of the one before.
    QCOMPARE(s.result(), QStringLiteral("No cells found."));
    QCOMPARE(s.panelRow(1), QStringLiteral("01  Level 1"));
}

void TestFindReplace::marksGoWhenStaleOrClosed()
{
    Session s;
    s.choose("CBFindItem", "Breakable");
    s.choose("CBScope", "All levels");
    s.press("BtnFind");
    QCOMPARE(control<TGridImage>(s.window, "GridImage")->foundCells().size(), 4);
    // Showing levels changes no searched cell: the marks stay.
    s.showLevel(2);
    s.showLevel(1);
    QCOMPARE(control<TGridImage>(s.window, "GridImage")->foundCells().size(), 4);
    QCOMPARE(s.panelRow(2), QStringLiteral("02  Level 2  (2 found)"));
    // A pencil stroke on a searched level makes them stale.
    control<QTabWidget>(s.window, "PageControl")->setCurrentIndex(2);
    control<QToolButton>(s.window, "BtnPencil")->click();
    selectItem(*s.window, 0);
    // The cell drawn on, (20, 20), was never a match. The whole result is dropped all the same,
    // with level 2's count and the result line, since the counts no longer describe the searched
    // cells for certain.
    clickCell(*s.window, QPoint(20, 20));
    QCOMPARE(control<TGridImage>(s.window, "GridImage")->foundCells(), QVector<QPoint>());
    QCOMPARE(s.panelRow(2), QStringLiteral("02  Level 2"));
    QCOMPARE(s.result(), QString());

    // The dialog's choices are still set, so pressing Find once more is enough to bring the marks
    // back.
    s.press("BtnFind");
    QCOMPARE(control<TGridImage>(s.window, "GridImage")->foundCells().size(), 4);
    QCOMPARE(s.panelRow(1), QStringLiteral("01  Level 1  (4 found)"));
    // Closing the dialog takes the marks off the grid and the counts off the panel.
    s.press("BtnFindClose");
    QVERIFY(!s.dialog->isVisible());
    QCOMPARE(control<TGridImage>(s.window, "GridImage")->foundCells(), QVector<QPoint>());
    QCOMPARE(s.panelRow(1), QStringLiteral("01  Level 1"));
}

void TestFindReplace::nextAndPreviousAcrossLevels()
{
    Session s;
    s.choose("CBFindItem", "Breakable");
    s.choose("CBScope", "All levels");
    s.press("BtnFind");
    // Level by level, rows top to bottom, each row left to right; past the
    // last it goes round to the first, and says so.
    const Cell3 order[] = {{1, 2, 3}, {1, 10, 3}, {1, 3, 20}, {1, 29, 30}, {2, 2, 3}, {2, 3, 3}, {4, 15, 15}, {1, 2, 3}};
    int i = 0;
    for (const Cell3 &c : order) {
        // The first press after a Find goes to the first match and not the second. Eight presses
        // for seven matches make the last one wrap round.
        s.press("BtnFindNext");
        const QString where = QStringLiteral("step %1").arg(i);
        QVERIFY2(s.window->currentLevel() + 1 == c.level, qPrintable(where));
        // The grid's cursor and the highlighted match have to move together, with the level and
        // the tab following.
        QVERIFY2(control<TGridImage>(s.window, "GridImage")->cursorCell() == QPoint(c.col, c.row), qPrintable(where));
        QVERIFY2(control<TGridImage>(s.window, "GridImage")->currentFoundCell() == QPoint(c.col, c.row), qPrintable(where));
        QCOMPARE(control<QTabWidget>(s.window, "PageControl")->currentIndex(), 2);
        ++i;
    }
    QCOMPARE(s.place(), QStringLiteral("Cell 1 of 7: level 1, column 2, row 3 (from the first again)"));
    // Back before the first is the last.
    s.press("BtnFindPrevious");
    QCOMPARE(s.window->currentLevel() + 1, 4);
    QCOMPARE(control<TGridImage>(s.window, "GridImage")->cursorCell(), QPoint(15, 15));
    QCOMPARE(s.place(), QStringLiteral("Cell 7 of 7: level 4, column 15, row 15 (from the last again)"));
    s.press("BtnFindPrevious");
    QCOMPARE(s.window->currentLevel() + 1, 2);
    QCOMPARE(control<TGridImage>(s.window, "GridImage")->cursorCell(), QPoint(3, 3));
    QCOMPARE(s.place(), QStringLiteral("Cell 6 of 7: level 2, column 3, row 3"));
    // Walking changes nothing.
    QCOMPARE(s.window->findReplace()->findShown(), true);

    // Previous right after a Find starts from the last.
    s.press("BtnFind");
    s.press("BtnFindPrevious");
    QCOMPARE(s.window->currentLevel() + 1, 4);
    // Going to the last match from a fresh Find is a start and no wrap, so the text has no "from
    // the last again".
    QCOMPARE(s.place(), QStringLiteral("Cell 7 of 7: level 4, column 15, row 15"));
}

void TestFindReplace::levelRange_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("outcome"); // the count found, or the refusal

    QTest::newRow("1 to 4, every level counted") << "1" << "4" << "7 cells in 3 levels";
    QTest::newRow("0 to 4") << "0" << "4" << "The levels to look in are numbered 1 to 4.";
    QTest::newRow("1 to 5, past the count") << "1" << "5" << "The levels to look in are numbered 1 to 4.";
    QTest::newRow("4 to 4") << "4" << "4" << "1 cell in 1 level";
    QTest::newRow("1 to 1") << "1" << "1" << "4 cells in 1 level";
    QTest::newRow("3 to 3, none") << "3" << "3" << "No cells found.";
    // Both numbers are valid levels, so the refusal is about their order and names them both.
    QTest::newRow("3 to 2, from after to") << "3" << "2" << "The first level to look in (3) comes after the last (2).";
    // Text that is no number gets the same refusal as a level out of range.
    QTest::newRow("empty") << "" << "2" << "The levels to look in are numbered 1 to 4.";
}

void TestFindReplace::levelRange()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, outcome);

    Session s;
    s.choose("CBFindItem", "Breakable");
    s.choose("CBReplaceItem", "Solid");
    s.choose("CBScope", "Levels from - to");
    s.control<QLineEdit>("EditLevelsFrom")->setText(from);
    s.control<QLineEdit>("EditLevelsTo")->setText(to);
    // Tells the two kinds of outcome apart by their text: "No cells found." holds "cell" and
    // counts as accepted, while none of the refusals does. A new refusal text with that word in it
    // would be taken for a count.
    const bool refused = !outcome.contains(QLatin1String("cell"));
    {
        // The block ends this answerer before the second one is made for Replace all.
        DialogAnswerer answers;
        if (refused)
            answers.button(1);
        s.press("BtnFind");
        QVERIFY(answers.allAnswered());
        QCOMPARE(answers.seen, refused ? QStringList{"Find and replace cells|" + outcome} : QStringList());
        if (!refused)
            QCOMPARE(s.result(), outcome);
    }
    // Replace all refuses the same range, changing nothing.
    const QByteArray before = recordBytes(s.window->adventure());
    DialogAnswerer answers;
    if (refused)
        answers.button(1);
    s.press("BtnReplaceAll");
    QVERIFY(answers.allAnswered());
    // For an accepted range no answer is queued, so a dialog raised by Replace all would count as
    // unexpected.
    QCOMPARE(answers.unexpected, 0);
    if (refused) {
        QVERIFY(recordBytes(s.window->adventure()) == before);
        QCOMPARE(s.history()->count(), 0);
    }
}

void TestFindReplace::selectionScopeNeedsASelection()
{
    Session s;
    s.choose("CBFindItem", "Breakable");
    // A new Session has no selection, so the scope has nothing to look in. It must say so and not
    // fall back to the whole level.
    s.choose("CBScope", "Selection");
    const QByteArray before = recordBytes(s.window->adventure());
    DialogAnswerer answers;
    answers.button(1);
    s.press("BtnReplaceAll");
    QVERIFY(answers.allAnswered());
    QCOMPARE(answers.seen, QStringList{QStringLiteral("Find and replace cells|No cells are selected: select the cells "
                                                      "to look in on the Logical scheme tab.")});
    QVERIFY(recordBytes(s.window->adventure()) == before);
}

void TestFindReplace::undoFromTheDialogAndTheResultLine_data()
{
    QTest::addColumn<bool>("keys"); // Ctrl+Z and Ctrl+Shift+Z in the dialog, else the Edit menu
    QTest::newRow("keys in the dialog") << true;
    QTest::newRow("the Edit menu") << false;
}

void TestFindReplace::undoFromTheDialogAndTheResultLine()
{
    QFETCH(bool, keys);
    Session s;
    s.choose("CBFindItem", "Breakable");
    s.choose("CBReplaceItem", "Solid");
    s.choose("CBScope", "All levels");
    auto before = std::make_unique<TAdventure>(s.window->adventure());
    s.press("BtnReplaceAll");
    QCOMPARE(s.result(), QStringLiteral("Replaced 7 cells in 3 levels."));
    const QByteArray replaced = recordBytes(s.window->adventure());
    // Guards the undo check below: it would hold trivially if the replace had changed nothing.
    QVERIFY(replaced != recordBytes(*before));
    // The keys are sent to a button inside the dialog, not to the main window. Ctrl+Z there must
    // still undo in the window's document.
    QApplication::setActiveWindow(s.dialog);
    QWidget *focus = s.control<QPushButton>("BtnReplaceAll");
    focus->setFocus();
    if (keys)
        QTest::keyClick(focus, Qt::Key_Z, Qt::ControlModifier);
    else
        action(s.window, "Undo1")->trigger();
    QVERIFY2(recordBytes(s.window->adventure()) == recordBytes(*before),
             firstDifferenceText(s.window->adventure(), *before).constData());
    // The result line follows the history: undo changes its text, and redo brings the first text
    // back.
    QCOMPARE(s.result(), QStringLiteral("Replace all was undone."));
    if (keys)
        QTest::keyClick(focus, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    else
        action(s.window, "Redo1")->trigger();
    QVERIFY(recordBytes(s.window->adventure()) == replaced);
    QCOMPARE(s.result(), QStringLiteral("Replaced 7 cells in 3 levels."));
    // Undone, then another step made: that Replace all is gone for good.
    action(s.window, "Undo1")->trigger();
    // Pushing a step onto an undo stack discards the undone ones, so the replace can no longer be
    // redone. A line that still spoke of it would be out of date, hence the empty text.
    control<TLblEdit>(s.window, "EditAuthor")->setText(QStringLiteral("Someone"));
    QCOMPARE(s.result(), QString());
}

void TestFindReplace::findShowsTheGridTab()
{
    Session s;
    control<QTabWidget>(s.window, "PageControl")->setCurrentIndex(0);
    s.choose("CBFindItem", "Breakable");
    s.choose("CBScope", "All levels");
    s.press("BtnFind");
    // Index 2 is the tab with the grid, where the marks can be seen.
    QCOMPARE(control<QTabWidget>(s.window, "PageControl")->currentIndex(), 2);
    // Nothing found: the tab stays.
    control<QTabWidget>(s.window, "PageControl")->setCurrentIndex(1);
    s.choose("CBFindItem", "Code 17");
    s.press("BtnFind");
    // With no match there is nothing to show, so the user is left on the tab in use.
    QCOMPARE(control<QTabWidget>(s.window, "PageControl")->currentIndex(), 1);
}

void TestFindReplace::opensBesideTheGrid()
{
    Session s;
    // The Session has already opened the dialog; it is hidden so that each pass below opens it
    // anew and its place is worked out again.
    s.dialog->hide();
    const QRect area = s.window->screen()->availableGeometry();
    // Room on the right of the grid for the dialog, and then none.
    const QSize room = s.dialog->frameGeometry().size();
    // First with the window against the left edge of the screen, then against the right. QRect's
    // right() is the last column inside, so 1 is added before the window's width is taken off.
    for (int left : {area.left(), area.right() + 1 - s.window->frameGeometry().width()}) {
        s.window->move(left, area.top());
        // Lets the move take effect before the dialog is placed by the window's position.
        QCoreApplication::processEvents();
        action(s.window, "FindReplaceCells1")->trigger();
        QTRY_VERIFY(s.dialog->isVisible());
        const QWidget *grid = control<TGridImage>(s.window, "GridImage");
        const QRect gridRect(grid->mapToGlobal(QPoint(0, 0)), grid->size());
        const QRect dialogRect = s.dialog->frameGeometry();
        // right() + 1 is the first column past the grid, and 8 more leave a gap. With the grid
        // ending at 499 and a dialog 200 wide, it would start at 508 and end at 707, the last
        // column allowed. The other two sides are worked out alike.
        const bool roomRight = gridRect.right() + 9 + room.width() <= area.right() + 1;
        const bool roomLeft = gridRect.left() - 8 - room.width() >= area.left();
        const bool roomBelow = gridRect.bottom() + 9 + room.height() <= area.bottom() + 1;
        // The offscreen screen (800 x 800) leaves room below the grid.
        QVERIFY(roomRight || roomLeft || roomBelow);
        // Wherever the dialog was placed, it must not cover any part of the grid, and the next
        // check wants it wholly on the screen.
        QVERIFY2(!dialogRect.intersects(gridRect), qPrintable(QStringLiteral("window at %1").arg(left)));
        QVERIFY(area.contains(dialogRect));
        s.dialog->hide();
    }
}

// The macro only defines main(), so a test function may still be defined after it; its slot is
// declared in the class above.
QTEST_MAIN(TestFindReplace)
void TestFindReplace::selectedLevelsFromThePanel()
{
    // Levels 4 and 2 picked in the panel (a click, then a Ctrl+click), level 1
    // and 3 not: the cells of 2 and 4 change, none of 1's.
    Session s;
    QListWidget *list = control<TLevelsPanel>(s.window, "LevelsPanel")->list();
    // Hides the free function click() within this test.
    const auto click = [&](int level, Qt::KeyboardModifiers modifiers) {
        // The click goes to the viewport because item rectangles are given in its coordinates.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, list->visualItemRect(list->item(level - 1)).center());
    };
    // Lets the list finish its layout, so that the item rectangles are right when the clicks are
    // aimed.
    QApplication::processEvents();
    click(4, {});
    click(2, Qt::ControlModifier);
    // The numbers are expected in rising order, although level 4 was clicked before level 2.
    QCOMPARE(s.window->levelsController()->selectedLevelNumbers(), (QList<int>{2, 4}));
    s.history()->clear();
    s.choose("CBFindItem", "Breakable");
    s.choose("CBReplaceItem", "Solid");
    s.choose("CBScope", "Selected levels");
    s.press("BtnFind");
    // Two matches in level 2 and one in level 4. Level 1, with its four, was not picked and must
    // not be counted.
    QCOMPARE(s.result(), QStringLiteral("3 cells in 2 levels"));
    auto before = std::make_unique<TAdventure>(s.window->adventure());
    DialogAnswerer answers;
    s.press("BtnReplaceAll");
    QCOMPARE(answers.seen, QStringList());
    auto expected = std::make_unique<TAdventure>(*before);
    for (const Cell3 &c : Cells3{{2, 2, 3}, {2, 3, 3}, {4, 15, 15}})
        cellOf(*expected, c.level, c.col, c.row).Code = Solid;
    // The expected record differs from the copy in three codes only, so a change in level 1, or in
    // a variant, would be reported with its place.
    QVERIFY2(recordBytes(s.window->adventure()) == recordBytes(*expected),
             firstDifferenceText(s.window->adventure(), *expected).constData());
    QCOMPARE(s.history()->count(), 1);
    // Two levels were changed, so the step's name gives the count without a level.
    QCOMPARE(s.history()->text(0), QStringLiteral("Replace 3 cells"));
}

#include "tst_findreplace.moc"
