// SPDX-License-Identifier: MIT
// The editor session: open or closed, the level and the part on show, the
// status message, the questions by name and the commands' availability,
// first on a document alone, then in the window, where the level selector,
// the levels panel and undo all go through it.
#include "adventuredocument.h"
#include "editorsession.h"
#include "levelshow.h"
#include "levelspanel.h"
#include "recordspans.h"
#include "support/windowdriver.h"
#include "windowfixture.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

// Both declarations let the values travel inside a QVariant: the command as a data column read
// back by QFETCH, the part as a signal argument that partOnShow takes from its spy with
// value<TEditorPart>().
Q_DECLARE_METATYPE(TEditorCommand)
Q_DECLARE_METATYPE(TEditorPart)

namespace {

// A document holding a valid adventure of count levels, showing level 2.
std::unique_ptr<TAdventureDocument> documentOf(int count)
{
    // Levels are counted from 1 here, so levelAt(*record, 1) is the first level. The count has to
    // be at least 2 for the level put on show at the end to exist; the tests ask for 3 or 100.
    auto document = std::make_unique<TAdventureDocument>();
    const std::unique_ptr<TAdventure> record = validAdventure(count);
    document->replaceRecord(*record, QByteArray(), DiskState{}, shownHeader(*record), shownLevel(levelAt(*record, 1)));
    // Starting on level 2 instead of 1 makes a fall back to level 1 visible: it then counts as a
    // change and sends a signal.
    document->setLevelOnShow(2);
    return document;
}

} // namespace

// Each test builds its own document and session, or its own window, so no state passes from one
// test or row to the next. A slot ending in _data fills the table for its namesake, which Qt Test
// then runs once per row.
class TestEditorSession : public QObject {
    Q_OBJECT
private slots:
    void openAndClose();
    void commandsFollowTheState_data();
    void commandsFollowTheState();
    void showLevel_data();
    void showLevel();
    void partOnShow();
    void statusMessage();
    void questionsAnswerByName_data();
    void questionsAnswerByName();
    void windowGoesThroughTheSession_data();
    void windowGoesThroughTheSession();
};

// Four calls to setOpen, of which two change the state, must give exactly two signals: true, then
// false.
void TestEditorSession::openAndClose()
{
    // The session is built on a reference to the document, so the document is declared first and
    // destroyed last. The other tests keep the same order.
    const auto document = documentOf(3);
    TEditorSession session(*document);
    QSignalSpy opened(&session, &TEditorSession::openChanged);
    QVERIFY(!session.isOpen());
    session.setOpen(true);
    QVERIFY(session.isOpen());
    session.setOpen(true); // already open: nothing to announce
    session.setOpen(false);
    QVERIFY(!session.isOpen());
    // Closing a closed session is as silent as opening an open one, which is why the count below
    // stays at 2.
    session.setOpen(false);
    QCOMPARE(opened.count(), 2);
    QCOMPARE(opened.at(0).at(0).toBool(), true);
    QCOMPARE(opened.at(1).at(0).toBool(), false);
}

void TestEditorSession::commandsFollowTheState_data()
{
    QTest::addColumn<TEditorCommand>("command");
    QTest::newRow("save") << TEditorCommand::Save;
    QTest::newRow("close") << TEditorCommand::Close;
    QTest::newRow("compare with") << TEditorCommand::CompareWith;
    QTest::newRow("level commands") << TEditorCommand::LevelCommands;
}

// Binds an action and a button to the same command and checks that both follow isAvailable through
// closed, open and closed again.
void TestEditorSession::commandsFollowTheState()
{
    QFETCH(TEditorCommand, command);
    const auto document = documentOf(3);
    TEditorSession session(*document);
    // The action and the button are declared after the session, so they are destroyed while it
    // still exists.
    QAction action(nullptr);
    QPushButton button;
    session.bindAvailability(&action, command);
    session.bindAvailability(&button, command);
    // The spy starts after the binding, so it counts only what opening and closing send.
    QSignalSpy changed(&session, &TEditorSession::availabilityChanged);
    QVERIFY(!session.isAvailable(command));
    // A new QAction or QPushButton is enabled by default, so being disabled here, before any
    // setOpen call, shows that binding applies the current state at once.
    QVERIFY(!action.isEnabled());
    QVERIFY(!button.isEnabled());
    session.setOpen(true);
    QVERIFY(session.isAvailable(command));
    QVERIFY(action.isEnabled());
    QVERIFY(button.isEnabled());
    session.setOpen(false);
    QVERIFY(!session.isAvailable(command));
    QVERIFY(!action.isEnabled());
    QVERIFY(!button.isEnabled());
    // One signal for opening and one for closing, however many objects are bound and although
    // several commands change together.
    QCOMPARE(changed.count(), 2);
}

void TestEditorSession::showLevel_data()
{
    QTest::addColumn<int>("count");
    // An empty text leaves the document's level count as it came from the record.
    QTest::addColumn<QString>("typedCount");
    QTest::addColumn<int>("picked");
    QTest::addColumn<bool>("wentThrough");
    QTest::addColumn<bool>("refused"); // the "You can not edit Level" message
    QTest::addColumn<bool>("notANumber"); // the count's conversion error
    QTest::addColumn<int>("shownAfter");
    QTest::addColumn<int>("changes"); // levelOnShowChanged
    // The session starts on level 2.
    QTest::newRow("0: no level") << 3 << QString() << 0 << false << false << false << 2 << 0;
    QTest::newRow("1") << 3 << QString() << 1 << true << false << false << 1 << 1;
    // Picking the level already on show succeeds without levelOnShowChanged, yet levelShown is
    // still sent once.
    QTest::newRow("the level on show") << 3 << QString() << 2 << true << false << false << 2 << 0;
    QTest::newRow("the count") << 3 << QString() << 3 << true << false << false << 3 << 1;
    // With 3 levels, picking 4 brings up the message and then shows level 1. The call still
    // returns true, and going from 2 to 1 is one change.
    QTest::newRow("count + 1: level 1 instead") << 3 << QString() << 4 << true << true << false << 1 << 1;
    // A pick of 100 still gets the message and level 1, while 101 is turned away without a word,
    // as the row for it shows.
    QTest::newRow("100 past a count of 3") << 3 << QString() << 100 << true << true << false << 1 << 1;
    QTest::newRow("99 of 100") << 100 << QString() << 99 << true << false << false << 99 << 1;
    QTest::newRow("100 of 100") << 100 << QString() << 100 << true << false << false << 100 << 1;
    QTest::newRow("101: no level") << 100 << QString() << 101 << false << false << false << 2 << 0;
    // Level 1 would be a valid pick, but a count that does not convert stops the call after its
    // message: it returns false and level 2 stays on show.
    QTest::newRow("count typed as text") << 3 << QStringLiteral("three") << 1 << false << false << true << 2 << 0;
}

void TestEditorSession::showLevel()
{
    QFETCH(int, count);
    QFETCH(QString, typedCount);
    QFETCH(int, picked);
    QFETCH(bool, wentThrough);
    QFETCH(bool, refused);
    QFETCH(bool, notANumber);
    QFETCH(int, shownAfter);
    QFETCH(int, changes);
    const auto document = documentOf(count);
    if (!typedCount.isEmpty())
        document->setTypedLevelCount(typedCount);
    TEditorSession session(*document);
    // Both spies start after documentOf has put level 2 on show, so only the pick itself is
    // counted.
    QSignalSpy changed(&session, &TEditorSession::levelOnShowChanged);
    QSignalSpy shown(&session, &TEditorSession::levelShown);
    DialogAnswerer answers;
    // The answer is queued before the call that raises the dialog. Rows without a message queue
    // none, and the check that unexpected is 0 then proves that no dialog came up.
    if (refused || notANumber)
        answers.button(1);
    QCOMPARE(session.showLevel(picked), wentThrough);
    QVERIFY(answers.allAnswered());
    QCOMPARE(answers.unexpected, 0);
    if (refused) {
        QCOMPARE(answers.seen.size(), 1);
        QVERIFY2(answers.seen.constFirst().contains(QStringLiteral("You can not edit Level %1!").arg(picked)),
                 qPrintable(answers.seen.constFirst()));
    }
    QCOMPARE(session.levelOnShow(), shownAfter);
    // The session and the document must name the same level after every pick, refused ones
    // included.
    QCOMPARE(document->levelOnShow(), shownAfter);
    QCOMPARE(changed.count(), changes);
    // constFirst must not be called on an empty list, so the argument is read only in rows that
    // expect a signal. The levelShown check below is guarded for the same reason.
    if (changes)
        QCOMPARE(changed.constFirst().at(0).toInt(), shownAfter);
    // Shown whole once whenever it went through, even on the level already on show.
    QCOMPARE(shown.count(), wentThrough ? 1 : 0);
    if (wentThrough)
        QCOMPARE(shown.constFirst().at(0).toInt(), shownAfter);
}

void TestEditorSession::partOnShow()
{
    // The tabs' order: Adventure, Level settings, Logical scheme, Elements, Letters.
    QCOMPARE(TEditorSession::tabOf(TEditorPart::Adventure), 0);
    QCOMPARE(TEditorSession::tabOf(TEditorPart::LevelSettings), 1);
    QCOMPARE(TEditorSession::tabOf(TEditorPart::Grid), 2);
    QCOMPARE(TEditorSession::tabOf(TEditorPart::Elements), 3);
    QCOMPARE(TEditorSession::tabOf(TEditorPart::Letters), 4);
    const auto document = documentOf(3);
    TEditorSession session(*document);
    QSignalSpy parts(&session, &TEditorSession::partOnShowChanged);
    QCOMPARE(session.partOnShow(), TEditorPart::Adventure);
    // A new session already has Adventure on show, so showing it again sends nothing.
    session.showPart(TEditorPart::Adventure);
    QCOMPARE(parts.count(), 0);
    session.showPart(TEditorPart::Grid);
    // The second call for the same part adds no signal, so the count stays at 1.
    session.showPart(TEditorPart::Grid);
    QCOMPARE(session.partOnShow(), TEditorPart::Grid);
    QCOMPARE(parts.count(), 1);
    QCOMPARE(parts.constFirst().at(0).value<TEditorPart>(), TEditorPart::Grid);
}

void TestEditorSession::statusMessage()
{
    const auto document = documentOf(3);
    TEditorSession session(*document);
    QSignalSpy messages(&session, &TEditorSession::statusMessageChanged);
    session.showStatusMessage(QStringLiteral("Saved"), 6000);
    session.clearStatusMessage();
    QCOMPARE(messages.count(), 2);
    QCOMPARE(messages.at(0).at(0).toString(), QStringLiteral("Saved"));
    QCOMPARE(messages.at(0).at(1).toInt(), 6000);
    // Clearing arrives through the same signal with an empty text. QString compares null and empty
    // as equal, so either one passes.
    QCOMPARE(messages.at(1).at(0).toString(), QString());
}

void TestEditorSession::questionsAnswerByName_data()
{
    QTest::addColumn<QString>("question");
    QTest::addColumn<int>("button"); // 0: the close box
    // The answers come from four different enums, so they are cast to int to share one column.
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("words");
    using U = TEditorSession::UnsavedWorkAnswer;
    const QString unsaved = QStringLiteral("You have some unsaved work. Save now?");
    QTest::newRow("unsaved: yes") << "unsaved" << 1 << int(U::Save) << unsaved;
    QTest::newRow("unsaved: no") << "unsaved" << 2 << int(U::Drop) << unsaved;
    QTest::newRow("unsaved: cancel") << "unsaved" << 3 << int(U::Cancel) << unsaved;
    // The close box counts as Cancel, not as Drop, so dismissing the question does not throw the
    // work away. For exit and delete it likewise gives Stay and Keep.
    QTest::newRow("unsaved: close box") << "unsaved" << 0 << int(U::Cancel) << unsaved;
    using E = TEditorSession::ExitAnswer;
    const QString exit = QStringLiteral("Do you want to exit OVIK?");
    QTest::newRow("exit: yes") << "exit" << 1 << int(E::Exit) << exit;
    QTest::newRow("exit: no") << "exit" << 2 << int(E::Stay) << exit;
    QTest::newRow("exit: close box") << "exit" << 0 << int(E::Stay) << exit;
    using D = TEditorSession::DeleteAnswer;
    QTest::newRow("delete one: yes") << "delete one" << 1 << int(D::Delete)
                                     << QStringLiteral("You are about to delete level 7. Do you wish to proceed?");
    // The caller supplies the level names ready-made, "1 and 3", and the flag passed with them
    // selects the plural "levels".
    QTest::newRow("delete several: no") << "delete several" << 2 << int(D::Keep)
                                        << QStringLiteral("You are about to delete levels 1 and 3. Do you wish to proceed?");
    QTest::newRow("delete one: close box") << "delete one" << 0 << int(D::Keep)
                                           << QStringLiteral("You are about to delete level 7. Do you wish to proceed?");
    using C = TEditorSession::CompareAnswer;
    const QString compare = QStringLiteral("The file a.zdv was changed by another program.");
    QTest::newRow("compare: on disk") << "compare" << 1 << int(C::FileOnDisk) << compare;
    QTest::newRow("compare: another") << "compare" << 2 << int(C::AnotherFile) << compare;
    QTest::newRow("compare: cancel") << "compare" << 3 << int(C::Cancel) << compare;
}

void TestEditorSession::questionsAnswerByName()
{
    QFETCH(QString, question);
    QFETCH(int, button);
    QFETCH(int, answer);
    QFETCH(QString, words);
    const auto document = documentOf(3);
    TEditorSession session(*document);
    QWidget owner;
    session.setDialogParent(&owner);
    DialogAnswerer answers;
    if (button == 0)
        answers.closeBox();
    else
        answers.button(button);
    // Stays at -1 if the row's question matches none of the branches below.
    int given = -1;
    if (question == QLatin1String("unsaved"))
        given = int(session.askToSaveUnsavedWork());
    else if (question == QLatin1String("exit"))
        given = int(session.askToExit());
    else if (question == QLatin1String("delete one"))
        given = int(session.askToDeleteLevels(QStringLiteral("7"), false));
    else if (question == QLatin1String("delete several"))
        given = int(session.askToDeleteLevels(QStringLiteral("1 and 3"), true));
    else if (question == QLatin1String("compare"))
        given = int(session.askWhatToCompareWith(QStringLiteral("a.zdv")));
    QVERIFY(answers.allAnswered());
    QCOMPARE(answers.seen.size(), 1);
    // The row's words need only be part of what the dialog showed.
    QVERIFY2(answers.seen.constFirst().contains(words), qPrintable(answers.seen.constFirst()));
    QCOMPARE(given, answer);
}

void TestEditorSession::windowGoesThroughTheSession_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("level selector") << "selector";
    QTest::newRow("levels panel") << "panel";
    QTest::newRow("undo") << "undo";
}

void TestEditorSession::windowGoesThroughTheSession()
{
    QFETCH(QString, how);
    // Declared before the window, so the directory holding the open file is removed only after the
    // window is gone.
    QTemporaryDir dir;
    auto window = shownWindow();
    openCrafted(*window, dir.filePath(QStringLiteral("five.zdv")), *validAdventure(5));
    const TWindowDriver drive(*window);
    auto *selector = drive.control<QComboBox>(QStringLiteral("CBLevel"));
    TEditorSession *session = window->editorSession();
    QVERIFY(session);
    QVERIFY(session->isOpen());
    QCOMPARE(session->levelOnShow(), 1);
    TAdventureDocument *document = window->document();
    // Level 4 differs from the level on show just before each action, 1 for the selector and the
    // panel and 2 for undo, so every route has a real change to make.
    int expected = 4;
    if (how == QLatin1String("undo")) {
        // A change on level 4, then level 2 on show: undo goes back to level 4.
        session->showLevel(4);
        TStep step;
        step.name = QStringLiteral("a cell");
        // The step carries the place of the change, level 4 and its grid, and undo is expected to
        // return there.
        step.place = {4, TRecordPart::Grid};
        // Covers the first cell's worth of bytes in level 4's grid, the same cell that the edit
        // below reaches as 1, 1.
        const ByteRange cell = levelFieldRange(4, int(offsetof(TLevel, Grid)), int(sizeof(TCell)));
        // Flipping the lowest bit alters the value whatever it was, so the edit is a real change
        // that can be undone.
        QVERIFY(document->edit({cell}, step, [&](TAdventure &record) { cellAt(levelAt(record, 4), 1, 1).Variant ^= 1; }));
        session->showLevel(2);
        QCOMPARE(selector->currentIndex(), 1);
    }
    // Created after the undo preparation, whose own moves to levels 4 and 2 must not be counted.
    QSignalSpy changed(session, &TEditorSession::levelOnShowChanged);
    if (how == QLatin1String("selector")) {
        // The selector's entries count from 0, so level 4 is entry 3.
        drive.pick(QStringLiteral("CBLevel"), expected - 1);
    } else if (how == QLatin1String("panel")) {
        // Sends the panel's own signal directly, with no mouse click involved.
        emit drive.control<TLevelsPanel>(QStringLiteral("LevelsPanel"))->levelClicked(expected);
    } else {
        drive.trigger(QStringLiteral("Undo1"));
    }
    // Exactly one change: the selector following to entry 3 must not come back as a second one.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.constFirst().at(0).toInt(), expected);
    QCOMPARE(session->levelOnShow(), expected);
    QCOMPARE(selector->currentIndex(), expected - 1);
    // The title field shows that the level's contents were loaded too, not just its number: "Level
    // 4" here.
    QCOMPARE(drive.control<QLineEdit>(QStringLiteral("EditLevelTitle"))->text(), QStringLiteral("Level %1").arg(expected));
}

QTEST_MAIN(TestEditorSession)
#include "tst_editorsession.moc"
