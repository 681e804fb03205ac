// SPDX-License-Identifier: MIT
// Several levels selected in the levels panel: the Level menu acting on all
// of them, levels through the clipboard, the selection keys, and the
// settings of the selected levels changed at once.
#include "gridmouse.h"
#include "levelscontroller.h"
#include "levelspanel.h"
#include "windowfixture.h"
#include "support/windowdriver.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QSignalSpy>
#include <QUndoStack>
#include <limits>

// Drives real editor windows with clicks, keys, menu actions and dialogs to check work on several
// selected levels. A typical test opens a crafted adventure with openWith, selects levels, keeps
// the record bytes, triggers an action and then compares bytes, titles, selection and undo stack.
// Dialog answers are queued on a DialogAnswerer before the action is triggered, because the
// dialogs come up while it runs. Levels count from 1 in the tables, in levelAt and in the
// selection, but from 0 in list rows, pickLevel and currentLevel. The windows share the temporary
// directory and its file counter.
class TestMultiLevel : public QObject {
    Q_OBJECT
private slots:
    // Qt Test finds the table of a test by its name plus _data, so the two functions of a pair
    // have to be renamed together.
    void operationsOnSelectedLevels_data();
    void operationsOnSelectedLevels();
    void copyAndPasteSeveralLevels_data();
    void copyAndPasteSeveralLevels();
    void selectionKeys();
    void changeSelectedLevels();
    void changeSpecialityAndLetterAppearanceApart_data();
    void changeSpecialityAndLetterAppearanceApart();
    void changeRefusesValuesOutOfReach_data();
    void changeRefusesValuesOutOfReach();
    void panelRowDrawnAgainOnlyForWhatItShows();

private:
    std::unique_ptr<TOvikMain> openWith(const TAdventure &adventure);
    QTemporaryDir m_dir;
    // Goes on counting through all tests and table rows, since one test object runs them all.
    int m_files = 0;
};

namespace {

// Titles "A1", "A2", ...: the order of the levels can be read from them.
std::unique_ptr<TAdventure> titledAdventure(int count, char prefix)
{
    auto adventure = validAdventure(count);
    // Titles go to all LevelCount slots, not just the first count, so a level beyond the
    // adventure's end has a title too.
    for (int n = 1; n <= LevelCount; ++n)
        setShortStringBytes(levelAt(*adventure, n).Title, QByteArray(1, prefix) + QByteArray::number(n));
    return adventure;
}

// Reads the first count slots whatever the adventure's own number of levels is; callers check that
// number separately through EditNoOfLevels.
QStringList titles(const TOvikMain &window, int count)
{
    QStringList list;
    for (int n = 1; n <= count; ++n)
        list << QString::fromLatin1(shortStringBytes(levelAt(window.adventure(), n).Title));
    return list;
}

QListWidget *levelList(TOvikMain &window) { return control<TLevelsPanel>(window, "LevelsPanel")->list(); }

void clickLevel(TOvikMain &window, int level, Qt::KeyboardModifiers modifiers = {})
{
    QListWidget *list = levelList(window);
    // Level 1 is row 0. The rectangle is in viewport coordinates, so the click has to go to the
    // viewport and not to the list itself.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, list->visualItemRect(list->item(level - 1)).center());
}

// A click on the first, Ctrl+click on the others, as a user picks them.
void selectLevels(TOvikMain &window, const QList<int> &levels)
{
    // Pending events run first so that the row positions are read after any layout still queued.
    // They run again at the end so that the panel and its status text have caught up before a test
    // looks at them.
    QApplication::processEvents();
    clickLevel(window, levels.first());
    for (int i = 1; i < levels.size(); ++i)
        clickLevel(window, levels[i], Qt::ControlModifier);
    QApplication::processEvents();
}

QList<int> selected(TOvikMain &window) { return window.levelsController()->selectedLevelNumbers(); }

QString statusText(TOvikMain &window)
{
    // A missing label, a hidden one and an empty one all give an empty string, so comparing with
    // QString() means that no count is on show.
    auto *label = window.findChild<QLabel *>(QStringLiteral("LevelsSelectedStatus"));
    return label && label->isVisible() ? label->text() : QString();
}

QStringList numbered(char prefix, const QList<int> &numbers)
{
    QStringList list;
    for (int n : numbers)
        list << QString(QLatin1Char(prefix)) + QString::number(n);
    return list;
}

// Marks a table row whose input must be refused. The lowest int is used because rows store real
// values such as 0, -5 and 2147483647.
constexpr int Refused = std::numeric_limits<int>::min();
// Level n begins at LevelsStart + (n - 1) * LevelSize in the bytes from recordBytes: level 1 at
// 116, level 3 at 116 + 2 * 1892 = 3900. The offsets in the tests count from there, so byte 35 of
// level 3 is at 3935.
constexpr int LevelsStart = 116;
constexpr int LevelSize = 1892;
quint8 levelByte(const QByteArray &record, int level, int offset) { return quint8(record[LevelsStart + (level - 1) * LevelSize + offset]); }
qint32 levelWord(const QByteArray &record, int level, int offset)
{
    const int at = LevelsStart + (level - 1) * LevelSize + offset;
    // Puts four bytes together with the lowest first. Each goes through quint8 so that a char
    // above 127 is not sign-extended, and through quint32 so that the shift by 24 stays unsigned;
    // the last cast brings negatives back, FB FF FF FF giving -5.
    return qint32(quint32(quint8(record[at])) | quint32(quint8(record[at + 1])) << 8 | quint32(quint8(record[at + 2])) << 16
                  | quint32(quint8(record[at + 3])) << 24);
}

} // namespace

// The number keeps the file names apart, which matters when one test has two windows open, as
// copyAndPasteSeveralLevels does. The caller owns the window, and it closes with the unique_ptr.
std::unique_ptr<TOvikMain> TestMultiLevel::openWith(const TAdventure &adventure)
{
    auto window = shownWindow();
    openCrafted(*window, m_dir.filePath(QStringLiteral("multi-%1.zdv").arg(++m_files)), adventure);
    QApplication::processEvents();
    return window;
}

void TestMultiLevel::operationsOnSelectedLevels_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("count");
    // In ascending order, because the test compares it with the selection, which comes back sorted
    // whatever the order of the clicks.
    QTest::addColumn<QList<int>>("picked");
    QTest::addColumn<QStringList>("after"); // the first levels afterwards; empty: nothing changes
    QTest::addColumn<int>("countAfter");
    QTest::addColumn<QList<int>>("selectedAfter");
    // The exact text DialogAnswerer records, including the part before the bar. Empty means that
    // no dialog may appear.
    QTest::addColumn<QString>("message");
    const QString deleting = QStringLiteral("Question|You are about to delete levels %1. Do you wish to proceed?");
    // After a delete one level is selected: the one now at the first deleted number, or the last
    // level if that number is gone. Here A3 moves up to 2; deleting 3, 4 and 5 of 5 leaves two
    // levels, so 2 is selected.
    QTest::newRow("delete 2 and 4 of 5") << "LevelDelete1" << 5 << QList<int>{2, 4} << QStringList{"A1", "A3", "A5"} << 3
                                         << QList<int>{2} << deleting.arg("2 and 4");
    QTest::newRow("delete the first two of 3") << "LevelDelete1" << 3 << QList<int>{1, 2} << QStringList{"A3"} << 1
                                               << QList<int>{1} << deleting.arg("1 and 2");
    QTest::newRow("delete the last three of 5") << "LevelDelete1" << 5 << QList<int>{3, 4, 5} << QStringList{"A1", "A2"} << 2
                                                << QList<int>{2} << deleting.arg("3, 4 and 5");
    // The refusal leaves the selection as it was, and comes without the question asked before
    // other deletes.
    QTest::newRow("delete every level") << "LevelDelete1" << 3 << QList<int>{1, 2, 3} << QStringList() << 3 << QList<int>{1, 2, 3}
                                        << "Error|An adventure needs at least one level: all of its 3 levels cannot be deleted.";
    // The copies go in as one block after the last level picked and become the selection: 2 and 3
    // are copied to 4 and 5, and the old A4 moves to 6.
    QTest::newRow("duplicate 2 and 3 of 5") << "LevelDuplicate1" << 5 << QList<int>{2, 3}
                                            << QStringList{"A1", "A2", "A3", "A2", "A3", "A4", "A5"} << 7 << QList<int>{4, 5} << "";
    // Levels picked apart still have their copies side by side, after the later of the two.
    QTest::newRow("duplicate 1 and 5, the last") << "LevelDuplicate1" << 5 << QList<int>{1, 5}
                                                 << QStringList{"A1", "A2", "A3", "A4", "A5", "A1", "A5"} << 7 << QList<int>{6, 7} << "";
    // 98 + 2 = 100 just fits. The titles listed are those of the first three levels; the new ones
    // are checked by the count and the selection.
    QTest::newRow("duplicate two of 98") << "LevelDuplicate1" << 98 << QList<int>{97, 98}
                                         << numbered('A', {1, 2, 3}) << 100 << QList<int>{99, 100} << "";
    // One level would still fit, but 99 + 2 = 101 does not, and nothing is added rather than a
    // part. A full adventure, in the next row, has a message of its own.
    QTest::newRow("duplicate two of 99") << "LevelDuplicate1" << 99 << QList<int>{98, 99} << QStringList() << 99
                                         << QList<int>{98, 99} << "Error|The adventure holds 99 levels: there is no room for 2 more.";
    QTest::newRow("duplicate two of 100") << "LevelDuplicate1" << 100 << QList<int>{1, 2} << QStringList() << 100
                                          << QList<int>{1, 2} << "Error|The adventure already holds 100 levels: there is no room for another.";
    QTest::newRow("move 2 and 3 up") << "LevelMoveUp1" << 5 << QList<int>{2, 3} << QStringList{"A2", "A3", "A1", "A4", "A5"} << 5
                                     << QList<int>{1, 2} << "";
    // Levels picked apart each pass the neighbour above: A2 passes A1 and A4 passes A3, so they
    // end at 1 and 3 and the gap between them stays.
    QTest::newRow("move 2 and 4 up") << "LevelMoveUp1" << 5 << QList<int>{2, 4} << QStringList{"A2", "A1", "A4", "A3", "A5"} << 5
                                     << QList<int>{1, 3} << "";
    // With nowhere to go the move does nothing: no message, no change of order and no undo step.
    QTest::newRow("move a block at the top up") << "LevelMoveUp1" << 5 << QList<int>{1, 2} << QStringList() << 5
                                                << QList<int>{1, 2} << "";
    QTest::newRow("move 1 and 3 down") << "LevelMoveDown1" << 5 << QList<int>{1, 3} << QStringList{"A2", "A1", "A4", "A3", "A5"}
                                       << 5 << QList<int>{2, 4} << "";
    QTest::newRow("move 3 and 4 down to the end") << "LevelMoveDown1" << 5 << QList<int>{3, 4}
                                                  << QStringList{"A1", "A2", "A5", "A3", "A4"} << 5 << QList<int>{4, 5} << "";
    QTest::newRow("move a block at the bottom down") << "LevelMoveDown1" << 5 << QList<int>{4, 5} << QStringList() << 5
                                                     << QList<int>{4, 5} << "";
}

void TestMultiLevel::operationsOnSelectedLevels()
{
    // This local QString hides the helper function of the same name, so the helper has to be
    // called as ::action below.
    QFETCH(QString, action);
    QFETCH(int, count);
    QFETCH(QList<int>, picked);
    QFETCH(QStringList, after);
    QFETCH(int, countAfter);
    QFETCH(QList<int>, selectedAfter);
    QFETCH(QString, message);
    auto window = openWith(*titledAdventure(count, 'A'));
    selectLevels(*window, picked);
    QCOMPARE(selected(*window), picked);
    QCOMPARE(statusText(*window), QStringLiteral("%1 levels selected").arg(picked.size()));
    // Taken after the selection is made, so that whatever differs later comes from the action
    // alone.
    const QByteArray before = recordBytes(window->adventure());
    const int steps = window->document()->undoStack()->count();

    DialogAnswerer answers;
    // One answer serves both kinds of dialog: it lets a delete go ahead after the question, and it
    // closes an error.
    if (!message.isEmpty())
        answers.button(1);
    window->findChild<QAction *>(action)->trigger();
    QApplication::processEvents();
    QVERIFY(answers.allAnswered());
    // Compares the whole list of dialogs, so one too many fails the test as surely as a wrong
    // text.
    QCOMPARE(answers.seen, message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(control<TLblEdit>(window, "EditNoOfLevels")->text(), QString::number(countAfter));
    QCOMPARE(selected(*window), selectedAfter);
    // Rows with no titles are refusals or moves with no effect. They must leave the record byte
    // for byte as it was and put nothing on the undo stack, or Undo would have a step that does
    // nothing.
    if (after.isEmpty()) {
        QVERIFY2(recordBytes(window->adventure()) == before, "nothing changes");
        QCOMPARE(window->document()->undoStack()->count(), steps);
        return;
    }
    QCOMPARE(titles(*window, after.size()), after);
    // However many levels were picked, the action is a single step, so one Undo has to bring all
    // of them back.
    QCOMPARE(window->document()->undoStack()->count(), steps + 1);
    ::action(window, "Undo1")->trigger();
    QVERIFY2(recordBytes(window->adventure()) == before, "one undo puts every level back");
    QCOMPARE(control<TLblEdit>(window, "EditNoOfLevels")->text(), QString::number(count));
    ::action(window, "Redo1")->trigger();
    QCOMPARE(titles(*window, after.size()), after);
}

void TestMultiLevel::copyAndPasteSeveralLevels_data()
{
    QTest::addColumn<int>("count");
    // The level on show in the target, counted from 1; the paste goes in after it. The source
    // always gives A2 and A4.
    QTest::addColumn<int>("shown");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("into 3, after level 1") << 3 << 1 << QStringList{"B1", "A2", "A4", "B2", "B3"} << "";
    QTest::newRow("into 3, after the last") << 3 << 3 << QStringList{"B1", "B2", "B3", "A2", "A4"} << "";
    QTest::newRow("98 and 2 make 100") << 98 << 98 << numbered('B', {1, 2}) << "";
    QTest::newRow("99 and 2 are too many") << 99 << 99 << QStringList()
                                           << "Error|The adventure holds 99 levels: there is no room for 2 more.";
}

void TestMultiLevel::copyAndPasteSeveralLevels()
{
    QFETCH(int, count);
    QFETCH(int, shown);
    QFETCH(QStringList, after);
    QFETCH(QString, refusal);
    auto source = openWith(*titledAdventure(5, 'A'));
    selectLevels(*source, {2, 4});
    ::action(source, "LevelCopy1")->trigger();
    // The levels travel as text that names its own format.
    QVERIFY(QApplication::clipboard()->text().contains(QStringLiteral("\"format\": \"ovik-levels\"")));

    auto target = openWith(*titledAdventure(count, 'B'));
    // pickLevel counts from 0, hence the - 1.
    pickLevel(*target, shown - 1);
    const QByteArray before = recordBytes(target->adventure());
    DialogAnswerer answers;
    if (!refusal.isEmpty())
        answers.button(1);
    ::action(target, "LevelPaste1")->trigger();
    QApplication::processEvents();
    QVERIFY(answers.allAnswered());
    if (!refusal.isEmpty()) {
        QCOMPARE(answers.seen, QStringList{refusal});
        QVERIFY(recordBytes(target->adventure()) == before);
        // The target was just opened, so its stack must still be empty after a refusal.
        QCOMPARE(target->document()->undoStack()->count(), 0);
        return;
    }
    QCOMPARE(answers.seen, QStringList());
    QCOMPARE(control<TLblEdit>(target, "EditNoOfLevels")->text(), QString::number(count + 2));
    // A hundred titles are too many for the table, so the end is compared: index 96 is level 97,
    // the start of B97, B98, A2, A4.
    if (count == 98) {
        QCOMPARE(titles(*target, 100).mid(96), (QStringList{"B97", "B98", "A2", "A4"}));
    } else {
        QCOMPARE(titles(*target, count + 2), after);
    }
    // The pasted levels are whole, their bytes as in the source.
    QVERIFY(std::memcmp(&levelAt(target->adventure(), shown + 1), &levelAt(source->adventure(), 2), sizeof(TLevel)) == 0);
    // The selection moves to the pasted levels, as it does after a duplicate.
    QCOMPARE(selected(*target), (QList<int>{shown + 1, shown + 2}));
    // The index shown, counted from 0, is level shown + 1, the first one pasted: pasting after
    // level 1 puts level 2 on show.
    QCOMPARE(target->currentLevel(), quint8(shown));
    QCOMPARE(target->document()->undoStack()->count(), 1);
    QCOMPARE(::action(target, "Undo1")->text(), QStringLiteral("&Undo Paste 2 levels"));
    ::action(target, "Undo1")->trigger();
    QVERIFY(recordBytes(target->adventure()) == before);
}

void TestMultiLevel::selectionKeys()
{
    auto window = openWith(*titledAdventure(6, 'A'));
    // Watches from before the first click, so that the count at the end takes in all the steps.
    QSignalSpy changes(window->levelsController(), &TLevelsController::selectionChanged);
    QListWidget *list = levelList(*window);
    clickLevel(*window, 2);
    QCOMPARE(selected(*window), QList<int>{2});
    QCOMPARE(statusText(*window), QString());
    list->setFocus();
    // Level 2, clicked before, is the fixed end of the range; each Shift+arrow moves the other
    // end, and the level on show follows it. Two steps down give 2 to 4 with index 3 on show, and
    // one step up gives back 4.
    QTest::keyClick(list, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(list, Qt::Key_Down, Qt::ShiftModifier);
    QApplication::processEvents();
    QCOMPARE(selected(*window), (QList<int>{2, 3, 4}));
    QCOMPARE(window->currentLevel(), quint8(3));
    QCOMPARE(statusText(*window), QStringLiteral("3 levels selected"));
    QTest::keyClick(list, Qt::Key_Up, Qt::ShiftModifier);
    QApplication::processEvents();
    QCOMPARE(selected(*window), (QList<int>{2, 3}));
    QCOMPARE(window->currentLevel(), quint8(2));
    // Ctrl+A here selects every level, not the grid's cells.
    QTest::keyClick(list, Qt::Key_A, Qt::ControlModifier);
    QApplication::processEvents();
    QCOMPARE(selected(*window), (QList<int>{1, 2, 3, 4, 5, 6}));
    QCOMPARE(statusText(*window), QStringLiteral("6 levels selected"));
    // Shift+click reaches from the last clicked level; Ctrl+click adds one.
    clickLevel(*window, 5);
    // The click on 5 fixed one end, so this selects 3 to 5 and drops the rest of the Ctrl+A
    // selection. The Ctrl+click then adds 1 and puts it on show.
    clickLevel(*window, 3, Qt::ShiftModifier);
    clickLevel(*window, 1, Qt::ControlModifier);
    QApplication::processEvents();
    QCOMPARE(selected(*window), (QList<int>{1, 3, 4, 5}));
    QCOMPARE(window->currentLevel(), quint8(0));
    // A plain arrow leaves one level selected: the one on show.
    QTest::keyClick(list, Qt::Key_Down);
    QApplication::processEvents();
    // The arrow starts from level 1, where the Ctrl+click left off, and not from the far end of
    // the selected range.
    QCOMPARE(selected(*window), QList<int>{2});
    QCOMPARE(statusText(*window), QString());
    // The selector picks one level.
    selectLevels(*window, {4, 6});
    // Two levels are selected beforehand, so that this shows the whole selection being replaced
    // and not merely the level on show.
    pickLevel(*window, 0);
    QApplication::processEvents();
    QCOMPARE(selected(*window), QList<int>{1});
    // A lower bound, not an exact number: the steps above alter the selection about a dozen times,
    // and changes reported together still pass.
    QVERIFY(changes.count() >= 8);
}

void TestMultiLevel::changeSelectedLevels()
{
    auto window = openWith(*titledAdventure(4, 'A'));
    selectLevels(*window, {1, 3});
    const QByteArray before = recordBytes(window->adventure());
    DialogAnswerer answers;
    // Runs while the dialog is open, inside the trigger() call below. The click on BtnOK at its
    // end lets that call return.
    answers.then([](QWidget *w) {
        auto *dialog = qobject_cast<QDialog *>(w);
        QCOMPARE(dialog->objectName(), QStringLiteral("ChangeLevelsDialog"));
        // Typing ticks a setting; the others stay as they are even when
        // their values differ from the levels'.
        auto *start = dialog->findChild<QComboBox *>(QStringLiteral("EditStartSpeed"));
        // Clearing the box from code is not typing; the key clicks after it are what ticks the
        // setting.
        start->lineEdit()->clear();
        QTest::keyClicks(start->lineEdit(), QStringLiteral("16"));
        auto *lines = dialog->findChild<QLineEdit *>(QStringLiteral("EditGoalLines"));
        lines->clear();
        // A leading $ marks a hexadecimal number: $20 is stored as 32.
        QTest::keyClicks(lines, QStringLiteral("$20"));
        // Set from code, which does not tick the setting, so this 2 must not reach the levels;
        // their end speed is still 10 afterwards.
        dialog->findChild<QComboBox *>(QStringLiteral("EditEndSpeed"))->setEditText(QStringLiteral("2"));
        dialog->findChild<QCheckBox *>(QStringLiteral("CheckSpeciality"))->setChecked(true);
        dialog->findChild<QComboBox *>(QStringLiteral("ComboSpeciality"))->setCurrentIndex(3);
        dialog->findChild<QCheckBox *>(QStringLiteral("CheckLetters"))->setChecked(true);
        for (const char *letter : {"BoxLetterA", "BoxLetterI"})
            dialog->findChild<QCheckBox *>(QLatin1String(letter))->setChecked(true);
        dialog->findChild<QPushButton *>(QStringLiteral("BtnOK"))->click();
    });
    ::action(window, "ChangeLevels1")->trigger();
    QVERIFY(answers.allAnswered());
    QCOMPARE(answers.unexpected, 0);
    const QByteArray after = recordBytes(window->adventure());
    for (int level : {1, 3}) {
        QCOMPARE(levelByte(after, level, 35), quint8(16));        // start speed, ticked
        QCOMPARE(levelByte(after, level, 36), quint8(10));        // end speed, not ticked: New's 10
        QCOMPARE(levelWord(after, level, 44), 32);                // lines to finish, $20
        QCOMPARE(levelWord(after, level, 48), 500);               // seconds, not ticked
        QCOMPARE(levelByte(after, level, 33), quint8(3));         // speciality High
        QCOMPARE(levelByte(after, level, 1874), quint8(1));       // letter 1, Carrot
        QCOMPARE(levelByte(after, level, 1874 + 8), quint8(1));   // letter 9, Wine
        QCOMPARE(levelByte(after, level, 1874 + 1), quint8(0));   // letter 2 unmarked
    }
    // Only the bytes above changed, in levels 1 and 3 alone.
    QByteArray expected = before;
    // Builds the full record expected from the bytes before, so that a stray write anywhere fails.
    // Setting one byte at 44 is enough for the 32, as the word's higher bytes are 0 already.
    for (int level : {1, 3}) {
        const int at = LevelsStart + (level - 1) * LevelSize;
        expected[at + 35] = char(16);
        expected[at + 44] = char(32);
        expected[at + 33] = char(3);
        for (int letter = 0; letter < 12; ++letter)
            expected[at + 1874 + letter] = char(letter == 0 || letter == 8 ? 1 : 0);
    }
    QVERIFY2(after == expected, "levels 2 and 4 and every other byte stay as they were");
    // Two levels with several settings each still make one step.
    QCOMPARE(window->document()->undoStack()->count(), 1);
    QCOMPARE(::action(window, "Undo1")->text(), QStringLiteral("&Undo Change 2 levels"));
    QCOMPARE(control<TLblComboBox>(window, "CBStartSpeed")->currentText(), QStringLiteral("16")); // level 1 on show
    ::action(window, "Undo1")->trigger();
    QVERIFY2(recordBytes(window->adventure()) == before, "undo gives back the bytes before");
    // The undo has to reach the control on show as well as the record; 5 is the start speed the
    // level was opened with.
    QCOMPARE(control<TLblComboBox>(window, "CBStartSpeed")->currentText(), QStringLiteral("5"));
}

void TestMultiLevel::changeSpecialityAndLetterAppearanceApart_data()
{
    // Values 0 None, 1 Low, 2 Medium, 3 High; -1: not ticked, its list then
    // showing Medium (2), which must not be written.
    QTest::addColumn<int>("speciality");
    QTest::addColumn<int>("letterAppearance");
    // Speciality and letter appearance of levels 1 and 3 afterwards; before,
    // level 1 has None and None, level 3 High and Medium.
    QTest::addColumn<QList<int>>("expected");
    QTest::newRow("Low and High") << 1 << 3 << QList<int>{1, 3, 1, 3};
    QTest::newRow("Medium and Low") << 2 << 1 << QList<int>{2, 1, 2, 1};
    // The unticked list shows 2, which level 3 holds already, so it is the 0 kept by level 1 that
    // proves nothing was written.
    QTest::newRow("speciality alone") << 1 << -1 << QList<int>{1, 0, 1, 2};
    QTest::newRow("letter appearance alone") << -1 << 1 << QList<int>{0, 1, 3, 1};
}

void TestMultiLevel::changeSpecialityAndLetterAppearanceApart()
{
    QFETCH(int, speciality);
    QFETCH(int, letterAppearance);
    QFETCH(QList<int>, expected);
    auto adventure = titledAdventure(4, 'A');
    // Set before the window opens, so that the two levels differ at the start and an unticked
    // setting must keep two different values.
    levelAt(*adventure, 3).Speciality = 3;
    levelAt(*adventure, 3).LetterAppearance = 2;
    auto window = openWith(*adventure);
    selectLevels(*window, {1, 3});
    const QByteArray before = recordBytes(window->adventure());
    DialogAnswerer answers;
    answers.then([speciality, letterAppearance](QWidget *w) {
        // Picked from the list as a user does, which ticks the setting; an
        // unticked one shows a value of its own.
        const auto choose = [w](const char *list, const char *box, int value) {
            auto *combo = w->findChild<QComboBox *>(QLatin1String(list));
            // setCurrentIndex does not emit activated(), which Qt keeps for a choice made by the
            // user. The signal is therefore sent by hand for a picked value and left out for an
            // unticked one, and the check box must agree.
            combo->setCurrentIndex(value < 0 ? 2 : value);
            if (value >= 0)
                emit combo->activated(value);
            QCOMPARE(w->findChild<QCheckBox *>(QLatin1String(box))->isChecked(), value >= 0);
        };
        choose("ComboSpeciality", "CheckSpeciality", speciality);
        choose("ComboLetterAppearance", "CheckLetterAppearance", letterAppearance);
        w->findChild<QPushButton *>(QStringLiteral("BtnOK"))->click();
    });
    ::action(window, "ChangeLevels1")->trigger();
    QVERIFY(answers.allAnswered());
    QCOMPARE(answers.unexpected, 0);
    const QByteArray after = recordBytes(window->adventure());
    const QList<int> got = {levelByte(after, 1, 33), levelByte(after, 1, 34), levelByte(after, 3, 33),
                            levelByte(after, 3, 34)};
    QCOMPARE(got, expected);
    // Those two bytes of levels 1 and 3 and nothing else.
    QByteArray changed = before;
    const int levels[] = {1, 3};
    for (int i = 0; i < 2; ++i) {
        // Level i takes the pair at 2 * i: for level 3, i is 1, so expected[2] and expected[3] go
        // to bytes 33 and 34.
        const int at = LevelsStart + (levels[i] - 1) * LevelSize;
        changed[at + 33] = char(expected[2 * i]);
        changed[at + 34] = char(expected[2 * i + 1]);
    }
    QVERIFY2(after == changed, "levels 2 and 4 and every other byte stay as they were");
}

void TestMultiLevel::changeRefusesValuesOutOfReach_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    // Also tells the width: settings from 40 on are read as 32-bit words, those below as single
    // bytes.
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("stored"); // Refused: refused
    QTest::addColumn<QString>("refusal");
    // Adds four rows for a speed, the two limits and the values just outside them. The name serves
    // both as the row's name and as the words in the message.
    const auto speed = [](const char *name, const char *box, int offset) {
        QTest::addRow("%s 0", name) << box << "0" << offset << 0 << "";
        QTest::addRow("%s 16", name) << box << "16" << offset << 16 << "";
        QTest::addRow("%s -1", name) << box << "-1" << offset << Refused
                                     << QStringLiteral("Error|The %1 must be from 0 to 16, not -1.").arg(QLatin1String(name));
        QTest::addRow("%s 17", name) << box << "17" << offset << Refused
                                     << QStringLiteral("Error|The %1 must be from 0 to 16, not 17.").arg(QLatin1String(name));
    };
    speed("start speed", "EditStartSpeed", 35);
    speed("end speed", "EditEndSpeed", 36);
    QTest::newRow("next elements 0") << "EditNextElements" << "0" << 37 << 0 << "";
    QTest::newRow("next elements 5") << "EditNextElements" << "5" << 37 << 5 << "";
    QTest::newRow("next elements -1") << "EditNextElements" << "-1" << 37 << Refused << "Error|Next elements must be from 0 to 5, not -1.";
    QTest::newRow("next elements 6") << "EditNextElements" << "6" << 37 << Refused << "Error|Next elements must be from 0 to 5, not 6.";
    // Text that is no number gets another message than a number out of range, as it fails before
    // any range is looked at.
    QTest::newRow("speed not a number") << "EditStartSpeed" << "fast" << 35 << Refused << "OVIK|'fast' is not a valid integer value.";
    // These lines have no lower limit at 0: a negative number is stored as a signed word.
    QTest::newRow("lines to finish -5") << "EditGoalLines" << "-5" << 44 << -5 << "";
    QTest::newRow("lines to finish 2147483647") << "EditGoalLines" << "2147483647" << 44 << 2147483647 << "";
    // One more than a signed 32-bit word can hold, so it is refused as no valid integer and not
    // wrapped round to a negative number.
    QTest::newRow("lines to finish 2147483648") << "EditGoalLines" << "2147483648" << 44 << Refused
                                                << "OVIK|'2147483648' is not a valid integer value.";
    // An emptied box still counts as edited: it is refused and not taken as a setting to leave
    // alone.
    QTest::newRow("seconds empty") << "EditGoalSeconds" << "" << 48 << Refused << "OVIK|'' is not a valid integer value.";
    // Digits followed by other characters are refused whole, not read as 12.
    QTest::newRow("speed-up lines 12x") << "EditSpeedUpLines" << "12x" << 40 << Refused << "OVIK|'12x' is not a valid integer value.";
    QTest::newRow("speed-up lines 0") << "EditSpeedUpLines" << "0" << 40 << 0 << "";
}

void TestMultiLevel::changeRefusesValuesOutOfReach()
{
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(int, offset);
    QFETCH(int, stored);
    QFETCH(QString, refusal);
    auto window = openWith(*titledAdventure(3, 'A'));
    selectLevels(*window, {2, 3});
    const QByteArray before = recordBytes(window->adventure());
    DialogAnswerer answers;
    // Filled in by the lambda through references, which is sound because it runs during trigger(),
    // while these variables are alive.
    bool stayedOpen = false;
    QString focused;
    answers.then([box, text, &stayedOpen, &focused](QWidget *w) {
        // The table names either a plain text box or an editable list. For a list no QLineEdit has
        // that name, and the one inside it is used.
        QLineEdit *edit = w->findChild<QLineEdit *>(box);
        if (!edit)
            edit = w->findChild<QComboBox *>(box)->lineEdit();
        // Typed as a user types, which ticks the setting.
        edit->selectAll();
        // Needed for the row with empty text too: keyClicks then sends no key, so this Backspace
        // is the edit that ticks the setting.
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
        w->findChild<QPushButton *>(QStringLiteral("BtnOK"))->click();
        // Refused, the dialog stays open to be mended or cancelled.
        stayedOpen = w->isVisible();
        // The box at fault has the focus, to be mended (a list's text box is its list's).
        if (QWidget *f = w->focusWidget())
            focused = f->objectName().isEmpty() && f->parentWidget() ? f->parentWidget()->objectName() : f->objectName();
        // Without this a refused dialog would stay open and trigger() would not return. An
        // accepted one has closed already and has nothing to cancel.
        if (stayedOpen)
            w->findChild<QPushButton *>(QStringLiteral("BtnCancel"))->click();
    });
    // The second answer in the queue. The error comes up while the lambda above is still clicking
    // BtnOK, so it is dealt with inside the first answer.
    if (stored == Refused)
        answers.button(1);
    ::action(window, "ChangeLevels1")->trigger();
    QVERIFY(answers.allAnswered());
    QCOMPARE(answers.unexpected, 0);
    if (stored == Refused) {
        // Entry 0 is the settings dialog and entry 1 the error. value() gives an empty string if
        // there was no error, so the comparison fails cleanly.
        QCOMPARE(answers.seen.value(1), refusal);
        QCOMPARE(answers.seen.size(), 2);
        QVERIFY(stayedOpen);
        QCOMPARE(focused, box);
        QVERIFY2(recordBytes(window->adventure()) == before, "nothing changes");
        QCOMPARE(window->document()->undoStack()->count(), 0);
        return;
    }
    const QByteArray after = recordBytes(window->adventure());
    for (int level : {2, 3})
        QCOMPARE(offset >= 40 ? levelWord(after, level, offset) : int(levelByte(after, level, offset)), stored);
    // Level 1 was not selected and must keep its value, read with the same width as the others.
    QCOMPARE(offset >= 40 ? levelWord(after, 1, offset) : int(levelByte(after, 1, offset)),
             offset >= 40 ? levelWord(before, 1, offset) : int(levelByte(before, 1, offset)));
}

void TestMultiLevel::panelRowDrawnAgainOnlyForWhatItShows()
{
    auto window = openWith(*titledAdventure(3, 'A'));
    // This pointer is used to the end, so the test depends on the panel updating its rows in place
    // and not making new items.
    QListWidgetItem *first = levelList(*window)->item(0);
    // The key changes when the icon is replaced, so an equal key later means that the row was not
    // drawn again.
    const qint64 drawn = first->icon().cacheKey();
    TLevelSettingsChange change;
    // The start speed is the one setting filled in here, and the row's picture does not show it.
    change.startSpeed = 9;
    // Goes straight to the document without the dialog, as the test is about the panel's answer to
    // a change and not about the input.
    window->document()->changeLevelSettings({1, 2, 3}, change, QStringLiteral("Change 3 levels"));
    QApplication::processEvents();
    QCOMPARE(first->icon().cacheKey(), drawn);
    // One cell of the grid, nothing else, is a new picture.
    control<QTabWidget>(window, "PageControl")->setCurrentIndex(2);
    // The picked item is what the press puts into the cell; it must show up as red in the row's
    // picture.
    selectItem(*window, 0);
    press(*window, cellCentre(10, 20));
    release(*window, cellCentre(10, 20));
    QApplication::processEvents();
    QVERIFY(first->icon().cacheKey() != drawn);
    // The picture has two pixels to a cell and starts at 0, while cells count from 1: cell (10,
    // 20) begins at pixel (18, 38).
    QCOMPARE(first->icon().pixmap(60, 60).toImage().pixel(9 * 2, 19 * 2), qRgb(255, 0, 0));
}

// Supplies main() with a QApplication, which the windows need. The include after it brings in the
// meta-object code, needed here because the class with Q_OBJECT is declared in a .cpp file.
QTEST_MAIN(TestMultiLevel)
#include "tst_multilevel.moc"
