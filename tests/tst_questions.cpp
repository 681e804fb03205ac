// SPDX-License-Identifier: MIT
// Every way out of every question the window asks: the close box and Esc
// give the answer that changes nothing, Enter the default, a letter alone
// the answer it underlines; the record and the file are compared byte for
// byte after each.
#include "adventurefile.h"
#include "windowfixture.h"
#include "support/windowdriver.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// Several values raise the same question by the same control and differ only in the state prepared
// first: Exit and ExitUnsaved both click BtnExit, but only the second has an edited author. A new
// value needs a case in the switch that raises it and a look at the list that decides whether the
// author is edited.
enum class Question {
    NewUnsaved,
    OpenUnsaved,
    CloseUnsaved,
    ExitUnsaved,
    Exit,
    ResetHighScores,
    ClearGrid,
    DeleteLevel,
    ReloadNothingUnsaved,
    ReloadUnsaved,
    Overwrite,
};

// What the answer did.
enum class After {
    Nothing, // record, file and window as they were
    SavedThenNew, // the file holds the record as it was; a new adventure is shown
    Saved, // the file holds the record as it was; the record stays
    // Checked by the file's bytes and the hidden page control; the record left in memory is not
    // compared.
    SavedThenClosed,
    Reloaded, // the record holds the file
    RecordChanged, // the record changed, the file did not
    Ended, // the program ended; record and file as they were
};

// Three levels, a high score and a drawn cell: each question's answer has
// something to change.
std::unique_ptr<TAdventure> fixture()
{
    // Each call builds a separate adventure owned by the caller, so the copy that plays the other
    // program's file can be altered without touching the one opened in the window.
    auto adventure = validAdventure(3);
    setShortStringBytes(adventure->HighScores[0].Name, "Champion");
    adventure->HighScores[0].Score = 12345;
    cellAt(levelAt(*adventure, 1), 5, 7).Code = 2;
    return adventure;
}

// New, Open, Close and Exit share these words, so the text cannot tell them apart; the state
// afterwards does.
const QString UnsavedWork = QStringLiteral("Question|You have some unsaved work. Save now?");

} // namespace

// The macro specialises a Qt template, so it must stand at global scope, outside the unnamed
// namespace. The enums need it to travel through the test table as QVariants.
Q_DECLARE_METATYPE(Question)
Q_DECLARE_METATYPE(After)

class TestQuestions : public QObject {
    Q_OBJECT
private slots:
    void everyWayOut_data();
    void everyWayOut();
};

// Builds 42 rows: eleven questions with three ways out each, and nine single letters. The column
// names must match those fetched in everyWayOut.
void TestQuestions::everyWayOut_data()
{
    QTest::addColumn<Question>("question");
    QTest::addColumn<QString>("way"); // close, esc, enter, or a letter pressed alone
    QTest::addColumn<After>("after");
    QTest::addColumn<QString>("asked");

    // Only Enter's result varies by question; the loop below gives the close box and Esc
    // After::Nothing throughout.
    struct Row {
        const char *name;
        Question question;
        QString asked;
        After onEnter;
    };
    // Open expects Saved on Enter because the test cancels the file dialog that follows the save.
    // Exit with unsaved work expects Saved too: the work is written and the window is still
    // visible.
    const Row rows[] = {
        {"New, unsaved work", Question::NewUnsaved, UnsavedWork, After::SavedThenNew},
        {"Open, unsaved work", Question::OpenUnsaved, UnsavedWork, After::Saved},
        {"Close, unsaved work", Question::CloseUnsaved, UnsavedWork, After::SavedThenClosed},
        {"Exit, unsaved work", Question::ExitUnsaved, UnsavedWork, After::Saved},
        {"Exit", Question::Exit, QStringLiteral("Question|Do you want to exit OVIK?"), After::Ended},
        {"reset high scores", Question::ResetHighScores,
         QStringLiteral("Question|You are about to reset high scores. Do you wish to proceed?"), After::RecordChanged},
        {"clear grid", Question::ClearGrid,
         QStringLiteral("Question|You are about to clear the whole grid. Do you wish to proceed?"),
         After::RecordChanged},
        {"delete level", Question::DeleteLevel,
         QStringLiteral("Question|You are about to delete level 1. Do you wish to proceed?"), After::RecordChanged},
        {"reload, nothing unsaved", Question::ReloadNothingUnsaved,
         QStringLiteral("Question|The file %1 was changed by another program. Reload it?"), After::Reloaded},
        // With real unsaved work Enter keeps it.
        {"reload, unsaved work", Question::ReloadUnsaved,
         QStringLiteral("Question|The file %1 was changed by another program. Reload it from disk? Reloading throws "
                        "away your unsaved work."),
         After::Nothing},
        // The default of the overwrite question writes nothing.
        {"overwrite", Question::Overwrite,
         QStringLiteral("Question|The file %1 was changed by another program since it was opened or last saved here. "
                        "Overwrite it?"),
         After::Nothing},
    };
    for (const Row &row : rows) {
        QTest::addRow("%s: close box", row.name) << row.question << "close" << After::Nothing << row.asked;
        QTest::addRow("%s: Esc", row.name) << row.question << "esc" << After::Nothing << row.asked;
        QTest::addRow("%s: Enter", row.name) << row.question << "enter" << row.onEnter << row.asked;
    }
    // The underlined letter alone, on the button that has the focus.
    QTest::newRow("New, unsaved work: N") << Question::NewUnsaved << "n" << After::RecordChanged << UnsavedWork;
    // N drops the work: the window goes, while the file keeps the bytes it had before the
    // question.
    QTest::newRow("Exit, unsaved work: N") << Question::ExitUnsaved << "n" << After::Ended << UnsavedWork;
    QTest::newRow("Exit, unsaved work: Y") << Question::ExitUnsaved << "y" << After::Saved << UnsavedWork;
    QTest::newRow("Exit: N") << Question::Exit << "n" << After::Nothing << "Question|Do you want to exit OVIK?";
    QTest::newRow("reset high scores: N")
        << Question::ResetHighScores << "n" << After::Nothing
        << "Question|You are about to reset high scores. Do you wish to proceed?";
    QTest::newRow("reset high scores: Y")
        << Question::ResetHighScores << "y" << After::RecordChanged
        << "Question|You are about to reset high scores. Do you wish to proceed?";
    // The letter takes the answer Enter does not: the typed author is lost and the record becomes
    // the file's.
    QTest::newRow("reload, unsaved work: R")
        << Question::ReloadUnsaved << "r" << After::Reloaded
        << "Question|The file %1 was changed by another program. Reload it from disk? Reloading throws away your "
           "unsaved work.";
    // Here Enter would reload, so K shows that the other answer keeps the record even with nothing
    // unsaved.
    QTest::newRow("reload, nothing unsaved: K")
        << Question::ReloadNothingUnsaved << "k" << After::Nothing
        << "Question|The file %1 was changed by another program. Reload it?";
    // Saved means that the file now holds the typed author in place of the other program's.
    QTest::newRow("overwrite: O") << Question::Overwrite << "o" << After::Saved
                                  << "Question|The file %1 was changed by another program since it was opened or "
                                     "last saved here. Overwrite it?";
}

// Runs once per row: it prepares the file and the window, takes both snapshots, queues the answer,
// raises the question, then compares. The snapshots must follow every edit and precede the
// question, or the preparation would count as the answer's effect.
void TestQuestions::everyWayOut()
{
    QFETCH(Question, question);
    QFETCH(QString, way);
    QFETCH(After, after);
    QFETCH(QString, asked);
    // Declared before the window, so it is destroyed after it and the folder outlasts the window
    // that uses the file.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString file = folder.filePath(QStringLiteral("asked.zdv"));
    // Puts the row's own path in place of %1; texts without the marker stay as they are.
    asked = asked.arg(file);
    auto window = shownWindow();
    openCrafted(*window, file, *fixture());
    QVERIFY(window->BtnSaveClick());

    // True for New, Open, Close and Exit with unsaved work, for ReloadUnsaved and for Overwrite,
    // which needs a record that differs from the file.
    const bool unsaved = question != Question::Exit && question != Question::ResetHighScores
                         && question != Question::ClearGrid && question != Question::DeleteLevel
                         && question != Question::ReloadNothingUnsaved;
    if (unsaved)
        typeText(control<TLblEdit>(window, "EditAuthor"), QStringLiteral("Mine"));
    if (question == Question::ReloadNothingUnsaved || question == Question::ReloadUnsaved
        || question == Question::Overwrite) {
        // Written straight to disk, behind the window's back. The other author makes the file
        // differ from the record, so a reload, an overwrite and no action can be told apart by
        // bytes.
        auto theirs = fixture();
        setShortStringBytes(theirs->Author, "Theirs");
        QVERIFY(writeAdventureFile(file, *theirs));
    }
    const QByteArray recordBefore = recordBytes(window->adventure());
    const QByteArray fileBefore = fileBytes(file);
    // A missing or short file stops the row here, before it can serve as a basis for comparison.
    QCOMPARE(fileBefore.size(), AdventureRecordSize);

    // Answers are queued before the question is raised, because the checks after the switch expect
    // them to be used up already. A letter becomes a key by its distance from 'a': "n" gives 13,
    // and Key_A + 13 is Key_N. The letter must be lower case; "Y" would give -8 and so Key_9.
    DialogAnswerer answers;
    if (way == QLatin1String("close"))
        answers.closeBox();
    else if (way == QLatin1String("esc"))
        answers.key(Qt::Key_Escape);
    else if (way == QLatin1String("enter"))
        answers.key(Qt::Key_Return);
    else
        answers.key(Qt::Key(Qt::Key_A + (way.at(0).unicode() - 'a')));
    // Open's Yes saves, then shows the file dialog.
    if (question == Question::OpenUnsaved && after == After::Saved)
        answers.cancelFile();

    switch (question) {
    case Question::NewUnsaved: click(window, "BtnNew"); break;
    case Question::OpenUnsaved: click(window, "BtnOpen"); break;
    case Question::CloseUnsaved: click(window, "BtnClose"); break;
    case Question::ExitUnsaved:
    case Question::Exit: click(window, "BtnExit"); break;
    case Question::ResetHighScores: click(window, "BtnResetHighScores"); break;
    case Question::ClearGrid: click(window, "BtnClearAllBricks"); break;
    case Question::DeleteLevel: ::trigger(window, "LevelDelete1"); break;
    // No button raises this question; activating the window does. The active window is cleared
    // first so that setting it again is a real change. The question may come later from the event
    // loop, hence the polling, and the short wait lets work after the answer finish.
    case Question::ReloadNothingUnsaved:
    case Question::ReloadUnsaved:
        QApplication::setActiveWindow(nullptr);
        QApplication::setActiveWindow(window.get());
        QTRY_VERIFY(answers.allAnswered());
        QTest::qWait(50);
        break;
    // The result is not checked here, since some rows expect the save to be refused; the file's
    // bytes decide.
    case Question::Overwrite: window->BtnSaveClick(); break;
    }
    QVERIFY(answers.allAnswered());
    // value(0) yields an empty string if no question came, so the comparison fails instead of
    // reading out of range. Only the first dialog is compared, as Open may show a file dialog
    // after it.
    QCOMPARE(answers.seen.value(0), asked);
    QCOMPARE(answers.unexpected, 0);

    const QByteArray recordAfter = recordBytes(window->adventure());
    const QByteArray fileAfter = fileBytes(file);
    switch (after) {
    case After::Nothing:
        QVERIFY2(recordAfter == recordBefore, "the record changed");
        QVERIFY2(fileAfter == fileBefore, "the file changed");
        QVERIFY(window->isVisible());
        QVERIFY(control<QTabWidget>(window, "PageControl")->isVisible());
        QCOMPARE(window->adventureFileName(), file);
        break;
    case After::SavedThenNew:
        // The record held the typed author when the snapshot was taken and the file did not, so
        // equality proves that a save took place.
        QVERIFY2(fileAfter == recordBefore, "the work was not saved");
        QCOMPARE(window->adventureFileName(), QString());
        QVERIFY(recordAfter != recordBefore);
        break;
    case After::Saved:
        QVERIFY2(fileAfter == recordBefore, "the work was not saved");
        QVERIFY2(recordAfter == recordBefore, "the record changed");
        QVERIFY(window->isVisible());
        QCOMPARE(window->adventureFileName(), file);
        break;
    case After::SavedThenClosed:
        QVERIFY2(fileAfter == recordBefore, "the work was not saved");
        // isHidden looks at the tab widget itself; isVisible would also be false if only its
        // window were hidden.
        QVERIFY(control<QTabWidget>(window, "PageControl")->isHidden());
        break;
    case After::Reloaded:
        QVERIFY2(recordAfter == fileBefore, "the record is not the file's");
        QVERIFY2(fileAfter == fileBefore, "the file changed");
        break;
    // For New with N the change is the new adventure replacing the unsaved one; for the other rows
    // it is an edit in memory that has not been saved.
    case After::RecordChanged:
        QVERIFY2(recordAfter != recordBefore, "the record did not change");
        QVERIFY2(fileAfter == fileBefore, "the file changed");
        break;
    case After::Ended:
        // The window is hidden but the object still exists, so its record can still be read and
        // compared.
        QVERIFY(!window->isVisible());
        QVERIFY2(recordAfter == recordBefore, "the record changed");
        QVERIFY2(fileAfter == fileBefore, "the file changed");
        break;
    }
}

// Widgets need a QApplication, which this macro creates. The moc file is included below because
// the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestQuestions)
#include "tst_questions.moc"
