// SPDX-License-Identifier: MIT
#include "adventurefile.h"
#include "gridimage.h"
#include "gridpicture.h"
#include "radiogroup.h"
#include "windowfixture.h"
#include "support/windowdriver.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <csignal>
#include <sys/resource.h>

class TestDocument : public QObject {
    Q_OBJECT
private slots:
    void init();

    void exitAtStartAsksToExit();
    void saveWritesTheHeaderTheBoxesShow();
    void exitWithUnsavedWork_data();
    void exitWithUnsavedWork();
    void closeBoxGoesThroughExit();

    void newGivesNewValues();
    void openShowsTheFileAndSavesItBackIdentical();
    void openFailureChangesNothing();
    void openCancelledChangesNothing();

    void saveChecksInOrder_data();
    void saveChecksInOrder();
    void saveChecksConversionError();
    void saveNewAdventureAsksForAFile();
    void saveCancelledWritesNothing();
    void saveWriteFailureKeepsTheWork_data();
    void saveWriteFailureKeepsTheWork();
    void savedNoticeRunsFortyNineTicks();

    void unsavedQuestionCancelAndNo_data();
    void unsavedQuestionCancelAndNo();
    void yesWithAFailedSaveStopsTheCommand();
    void yesWithASaveGoesOn();
    void singleControlEditsAreUnsavedWork_data();
    void singleControlEditsAreUnsavedWork();
    void closeHidesSelectorAndDisablesSave();

    void pickALevel();
    void pickBeyondTheNumberOfLevels_data();
    void pickBeyondTheNumberOfLevels();
    void pickWithABadNumberOfLevels();
    void showLevelControls();
    void goalSwitchOnlyWhenTheTypeChanges();
    void outOfRangeValuesShown();

private:
    QTemporaryDir m_dir;
    QString path(const QString &name) const { return m_dir.filePath(name); }
};

void TestDocument::init()
{
    QVERIFY(m_dir.isValid());
}

void TestDocument::exitAtStartAsksToExit()
{
    auto window = shownWindow();
    DialogAnswerer answers;
    answers.button(2);
    click(window, "BtnExit");
    QCOMPARE(answers.seen, QStringList{"Question|Do you want to exit OVIK?"});
    QVERIFY(window->isVisible());
    answers.button(1);
    click(window, "BtnExit");
    QVERIFY(!window->isVisible());
}

void TestDocument::exitWithUnsavedWork_data()
{
    QTest::addColumn<int>("answer"); // 0 = close box, -1 = Esc
    QTest::addColumn<bool>("ends");
    QTest::newRow("No ends without saving") << 2 << true;
    QTest::newRow("Cancel stays") << 3 << false;
    QTest::newRow("Esc stays") << -1 << false;
    QTest::newRow("close box stays") << 0 << false;
}

void TestDocument::exitWithUnsavedWork()
{
    QFETCH(int, answer);
    QFETCH(bool, ends);
    auto window = shownWindow();
    click(window, "BtnNew");
    DialogAnswerer answers;
    if (answer > 0)
        answers.button(answer);
    else if (answer < 0)
        answers.key(Qt::Key_Escape);
    else
        answers.closeBox();
    click(window, "BtnExit");
    QCOMPARE(answers.seen, QStringList{"Question|You have some unsaved work. Save now?"});
    QCOMPARE(window->isVisible(), !ends);
}

void TestDocument::closeBoxGoesThroughExit()
{
    auto window = shownWindow();
    click(window, "BtnNew");
    DialogAnswerer answers;
    answers.button(3);
    window->close();
    QCOMPARE(answers.seen, QStringList{"Question|You have some unsaved work. Save now?"});
    QVERIFY2(window->isVisible(), "Cancel keeps the window and the work");
    answers.button(2);
    window->close();
    QVERIFY(!window->isVisible());
}

void TestDocument::newGivesNewValues()
{
    auto window = shownWindow();
    // Open a file with everything set, then New over it.
    const QString file = path("full.zdv");
    auto full = validAdventure(5);
    for (TLevel &level : full->Levels) {
        setElements(level, ElementSet::All);
        setAllLetters(level, true);
        cellAt(level, 3, 3).Code = ccSolid;
    }
    openCrafted(*window, file, *full);
    DialogAnswerer answers;
    answers.button(2);
    click(window, "BtnNew");
    QCOMPARE(answers.seen, QStringList{"Question|You have some unsaved work. Save now?"});
    QVERIFY(window->isModified());
    QVERIFY(window->adventureFileName().isEmpty());
    QCOMPARE(window->currentLevel(), quint8(0));
    QCOMPARE(control<QTabWidget>(window, "PageControl")->currentIndex(), 0);
    QCOMPARE(control<TLblComboBox>(window, "CBLevel")->currentText(), QStringLiteral("01"));
    QCOMPARE(control<TLblEdit>(window, "EditNoOfLevels")->text(), QStringLiteral("1"));
    QCOMPARE(control<TLblEdit>(window, "EditAdventureTitle")->text(), QString());
    QVERIFY(control<QLineEdit>(window, "EditTimeToFinish")->isHidden());
    QVERIFY(action(window, "Save1")->isEnabled() && action(window, "Close1")->isEnabled());
    const TAdventure &adventure = window->adventure();
    QCOMPARE(int(adventure.LastLevelIndex), 0);
    for (int n = 1; n <= LevelCount; ++n) {
        const TLevel &level = levelAt(adventure, n);
        QCOMPARE(int(level.Title.Length), 0);
        QCOMPARE(int(level.StartSpeed), 5);
        QCOMPARE(int(cellAt(level, 3, 3).Code), int(ccClear));
        for (quint8 flag : level.Elements)
            QCOMPARE(int(flag), 0);
        for (quint8 flag : level.Letters)
            QCOMPARE(int(flag), 0);
    }
    for (int element = 0; element < ElementCount; ++element)
        QVERIFY(!elementBox(window, element)->isChecked());
    QCOMPARE(control<TGridImage>(window, "GridImage")->picture(), emptyGridPicture());
    // With no file name, Save asks for one.
    answers.cancelFile();
    typeText(control<TLblEdit>(window, "EditAdventureTitle"), "A");
    typeText(control<TLblEdit>(window, "EditLevelTitle"), "L");
    click(window, "BtnSelectAllElements");
    window->BtnSaveClick();
    QCOMPARE(answers.seen.last(), QStringLiteral("FileDialog|Save Zindra Adventure"));
}

void TestDocument::openShowsTheFileAndSavesItBackIdentical()
{
    auto window = shownWindow();
    auto adventure = validAdventure(4);
    setShortStringBytes(adventure->Title, "Zlaté město");
    setShortStringBytes(adventure->Title, QByteArray("Zlat\xE9 m\xECsto"));
    levelAt(*adventure, 1).LevelType = 1;
    levelAt(*adventure, 1).TimeToFinish = 321;
    levelAt(*adventure, 1).Speciality = 2;
    cellAt(levelAt(*adventure, 1), 2, 2).Code = ccCarrot;
    const QString file = path("pack.zdv");
    QVERIFY(writeAdventureFile(file, *adventure));
    const QByteArray original = fileBytes(file);

    openThroughDialog(*window, file);
    QCOMPARE(window->adventureFileName(), file);
    QVERIFY(window->isModified());
    QVERIFY(control<QTabWidget>(window, "PageControl")->isVisible());
    QVERIFY(control<TLblComboBox>(window, "CBLevel")->isVisible());
    QCOMPARE(control<TLblEdit>(window, "EditAdventureTitle")->text(), QString::fromUtf8("Zlaté město"));
    QCOMPARE(control<TLblEdit>(window, "EditNoOfLevels")->text(), QStringLiteral("4"));
    QCOMPARE(control<TLblEdit>(window, "EditLevelTitle")->text(), QStringLiteral("Level 1"));
    QCOMPARE(control<TRadioGroup>(window, "RGLevelType")->itemIndex(), 1);
    QCOMPARE(control<QLabel>(window, "Label1")->text(), QStringLiteral("Seconds to finish level :"));
    QVERIFY(!control<QLineEdit>(window, "EditTimeToFinish")->isHidden());
    QVERIFY(control<QLineEdit>(window, "EditLinesToFinish")->isHidden());
    QCOMPARE(control<QLineEdit>(window, "EditTimeToFinish")->text(), QStringLiteral("321"));
    QCOMPARE(control<TRadioGroup>(window, "RGThemeSpeciality")->itemIndex(), 2);
    QVERIFY(elementBox(window, 0)->isChecked());
    QVERIFY(!elementBox(window, 7)->isChecked());

    DialogAnswerer answers;
    QVERIFY(window->BtnSaveClick());
    QCOMPARE(answers.seen, QStringList());
    QCOMPARE(fileBytes(file), original);
    QVERIFY(!window->isModified());
    QCOMPARE(window->property("SavedNoticeTicks").toInt(), 0);
    QCOMPARE(control<QLabel>(window, "LabelSaved")->text(), QStringLiteral("File saved to ") + file);
}

void TestDocument::openFailureChangesNothing()
{
    auto window = shownWindow();
    const QString good = path("good.zdv");
    openCrafted(*window, good, *validAdventure(2));
    const QByteArray before = recordBytes(window->adventure());
    const QString shortFile = path("short.zdv");
    {
        QFile file(shortFile);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(AdventureRecordSize - 1, '\0'));
    }
    DialogAnswerer answers;
    answers.button(2).chooseFile(shortFile).then([](QWidget *w) { w->close(); });
    click(window, "BtnOpen");
    QCOMPARE(answers.seen.size(), 3);
    QCOMPARE(answers.seen[2],
             QStringLiteral("OVIK|Read beyond end of file: %1 is 191,479 bytes; an adventure is 191,480.").arg(shortFile));
    QCOMPARE(window->adventureFileName(), good);
    QCOMPARE(recordBytes(window->adventure()), before);
    QVERIFY(control<QTabWidget>(window, "PageControl")->isVisible());
}

void TestDocument::openCancelledChangesNothing()
{
    auto window = shownWindow();
    DialogAnswerer answers;
    answers.cancelFile();
    click(window, "BtnOpen");
    QCOMPARE(answers.seen, QStringList{"FileDialog|Open Zindra Adventure"});
    QVERIFY(!control<QTabWidget>(window, "PageControl")->isVisible());
    QVERIFY(!window->isModified());
}

namespace {
using Craft = std::function<void(TOvikMain &)>;
}
Q_DECLARE_METATYPE(Craft)

void TestDocument::saveChecksInOrder_data()
{
    QTest::addColumn<Craft>("craft");
    QTest::addColumn<QString>("message");
    // Changes levels of the record at once, as a crafted state.
    auto level = [](TOvikMain &w, int n, const std::function<void(TLevel &)> &change) {
        craftRecord(w, [&](TAdventure &a) { change(levelAt(a, n)); });
    };
    QTest::newRow("title") << Craft([](TOvikMain &w) { typeText(control<TLblEdit>(w, "EditAdventureTitle"), ""); })
                           << "Adventure title is missing!";
    QTest::newRow("count empty") << Craft([](TOvikMain &w) { control<TLblEdit>(w, "EditNoOfLevels")->setText(""); })
                                 << "Adventure number of levels must be between 1 and 100!";
    QTest::newRow("count 101") << Craft([](TOvikMain &w) { control<TLblEdit>(w, "EditNoOfLevels")->setText("101"); })
                               << "Adventure number of levels must be between 1 and 100!";
    QTest::newRow("count -3") << Craft([](TOvikMain &w) { control<TLblEdit>(w, "EditNoOfLevels")->setText("-3"); })
                              << "Adventure number of levels must be between 1 and 100!";
    const auto slowerAtTheEnd = [](TLevel &l) {
        l.StartSpeed = 9;
        l.EndSpeed = 3;
    };
    QTest::newRow("untitled level 2 first") << Craft([level, slowerAtTheEnd](TOvikMain &w) {
        level(w, 2, [](TLevel &l) { l.Title.Length = 0; });
        level(w, 1, slowerAtTheEnd);
    }) << "Level 2 title is missing!";
    QTest::newRow("speeds") << Craft([level, slowerAtTheEnd](TOvikMain &w) { level(w, 1, slowerAtTheEnd); })
                            << "Level 1. Start speed greated than end speed.";
    QTest::newRow("elements") << Craft([level](TOvikMain &w) {
        level(w, 3, [](TLevel &l) { setElements(l, ElementSet::None); });
    }) << "Level 3. No elements selected!";
    QTest::newRow("letters") << Craft([level](TOvikMain &w) { level(w, 3, [](TLevel &l) { l.LetterAppearance = 1; }); })
                             << "Level 3. No letters selected!";
    QTest::newRow("untitled level 4 of 3 passes")
        << Craft([level](TOvikMain &w) { level(w, 4, [](TLevel &l) { l.Title.Length = 0; }); }) << QString();
}

void TestDocument::saveChecksInOrder()
{
    QFETCH(Craft, craft);
    QFETCH(QString, message);
    auto window = shownWindow();
    const QString file = path("checks.zdv");
    openCrafted(*window, file, *validAdventure(3));
    DialogAnswerer answers; // an emptied number box reports while typing; that is not under test here
    craft(*window);
    const QByteArray onDisk = fileBytes(file);
    if (!message.isEmpty())
        answers.button(1);
    answers.seen.clear();
    const bool saved = window->BtnSaveClick();
    if (message.isEmpty()) {
        QVERIFY(saved);
        QCOMPARE(answers.seen, QStringList());
    } else {
        QVERIFY(!saved);
        QCOMPARE(answers.seen, QStringList{QStringLiteral("Error|") + message});
        QCOMPARE(fileBytes(file), onDisk);
        QVERIFY(window->isModified());
        QCOMPARE(window->property("SavedNoticeTicks").toInt(), -1);
    }
}

void TestDocument::saveChecksConversionError()
{
    auto window = shownWindow();
    click(window, "BtnNew");
    typeText(control<TLblEdit>(window, "EditAdventureTitle"), "T");
    DialogAnswerer answers;
    answers.button(1);
    control<TLblEdit>(window, "EditNoOfLevels")->setText("abc"); // its change handler reports too
    answers.seen.clear();
    answers.button(1);
    QVERIFY(!window->BtnSaveClick());
    QCOMPARE(answers.seen, QStringList{"OVIK|'abc' is not a valid integer value."});
}

void TestDocument::saveNewAdventureAsksForAFile()
{
    auto window = shownWindow();
    click(window, "BtnNew");
    typeText(control<TLblEdit>(window, "EditAdventureTitle"), "New one");
    typeText(control<TLblEdit>(window, "EditLevelTitle"), "First");
    click(window, "BtnSelectClassicElements");
    const QString file = path("new.zdv");
    DialogAnswerer answers;
    answers.chooseFile(file);
    QVERIFY(window->BtnSaveClick());
    QCOMPARE(answers.seen, QStringList{"FileDialog|Save Zindra Adventure"});
    QCOMPARE(window->adventureFileName(), file);
    QVERIFY(!window->isModified());
    auto loaded = zeroAdventure();
    QVERIFY(LoadAdventureFile(file, *loaded).ok);
    QCOMPARE(shortStringBytes(loaded->Title), QByteArray("New one"));
    QCOMPARE(int(loaded->LastLevelIndex), 0);
    // Later saves go to the same file without asking.
    typeText(control<TLblEdit>(window, "EditLevelTitle"), "First level");
    QVERIFY(window->BtnSaveClick());
    QCOMPARE(answers.seen.size(), 1);
    QVERIFY(LoadAdventureFile(file, *loaded).ok);
    QCOMPARE(shortStringBytes(levelAt(*loaded, 1).Title), QByteArray("First level"));
}

void TestDocument::saveCancelledWritesNothing()
{
    auto window = shownWindow();
    click(window, "BtnNew");
    typeText(control<TLblEdit>(window, "EditAdventureTitle"), "T");
    typeText(control<TLblEdit>(window, "EditLevelTitle"), "L");
    click(window, "BtnSelectAllElements");
    window->setModified(false);
    DialogAnswerer answers;
    answers.cancelFile();
    QVERIFY(!window->BtnSaveClick());
    QVERIFY(window->isModified());
    QVERIFY(window->adventureFileName().isEmpty());
    QCOMPARE(answers.seen, QStringList{"FileDialog|Save Zindra Adventure"});
}

void TestDocument::saveWriteFailureKeepsTheWork_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("error");
    QTest::newRow("file-size limit") << "limit" << QStringLiteral("OVIK|I/O error %1.").arg(EFBIG);
    QTest::newRow("folder gone") << "folder gone" << "OVIK|File not found.";
    QTest::newRow("path is a folder") << "folder" << "OVIK|File access denied.";
}

void TestDocument::saveWriteFailureKeepsTheWork()
{
    QFETCH(QString, fault);
    QFETCH(QString, error);
    auto window = shownWindow();
    QTemporaryDir dir;
    const QString file = dir.filePath("kept.zdv");
    openCrafted(*window, file, *validAdventure(2));
    const QByteArray before = fileBytes(file);
    typeText(control<TLblEdit>(window, "EditLevelTitle"), "Changed");
    window->setModified(true);
    if (fault == "folder gone")
        window->document()->setFileName(dir.filePath("gone/kept.zdv"));
    else if (fault == "folder") {
        QVERIFY(QDir(dir.path()).mkdir("sub.zdv"));
        window->document()->setFileName(dir.filePath("sub.zdv"));
    }
    DialogAnswerer answers;
    answers.button(1);
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    if (fault == "limit") {
        rlimit limit = saved;
        limit.rlim_cur = 1000;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    const bool ok = window->BtnSaveClick();
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
    QVERIFY(!ok);
    QCOMPARE(answers.seen, QStringList{error});
    QCOMPARE(fileBytes(file), before);
    QVERIFY2(window->isModified(), "the work is still unsaved");
    QCOMPARE(window->property("SavedNoticeTicks").toInt(), -1);
    QStringList expected{"kept.zdv"};
    if (fault == "folder")
        expected.append("sub.zdv");
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name), expected);
    if (fault == "folder")
        QVERIFY(QDir(dir.filePath("sub.zdv")).isEmpty());
}

void TestDocument::savedNoticeRunsFortyNineTicks()
{
    auto window = shownWindow();
    control<QTimer>(window, "Timer")->stop();
    const QString file = path("notice.zdv");
    openCrafted(*window, file, *validAdventure(1));
    QVERIFY(window->BtnSaveClick());
    QCOMPARE(window->property("SavedNoticeTicks").toInt(), 0);
    int visibleTicks = 0;
    for (int tick = 1; tick <= 50; ++tick) {
        window->TimerTimer();
        visibleTicks += control<QLabel>(window, "LabelSaved")->isVisible() ? 1 : 0;
    }
    QCOMPARE(visibleTicks, 49);
    QCOMPARE(window->property("SavedNoticeTicks").toInt(), 50);
    QVERIFY(!control<QLabel>(window, "LabelSaved")->isVisible());
    window->TimerTimer();
    QCOMPARE(window->property("SavedNoticeTicks").toInt(), -1);
}

void TestDocument::unsavedQuestionCancelAndNo_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("goesOn");
    for (const char *command : {"New", "Open", "Close"}) {
        QTest::addRow("%s Cancel", command) << command << 3 << false;
        QTest::addRow("%s Esc", command) << command << -1 << false;
        QTest::addRow("%s close box", command) << command << 0 << false;
        QTest::addRow("%s No", command) << command << 2 << true;
    }
}

void TestDocument::unsavedQuestionCancelAndNo()
{
    QFETCH(QString, command);
    QFETCH(int, answer);
    QFETCH(bool, goesOn);
    auto window = shownWindow();
    click(window, "BtnNew");
    typeText(control<TLblEdit>(window, "EditAdventureTitle"), "Work");
    DialogAnswerer answers;
    if (answer > 0)
        answers.button(answer);
    else if (answer < 0)
        answers.key(Qt::Key_Escape);
    else
        answers.closeBox();
    if (command == "Open")
        answers.cancelFile();
    if (command == "New")
        click(window, "BtnNew");
    else if (command == "Open")
        click(window, "BtnOpen");
    else
        click(window, "BtnClose");
    QCOMPARE(answers.seen.first(), QStringLiteral("Question|You have some unsaved work. Save now?"));
    QCOMPARE(answers.seen.size(), command == "Open" && goesOn ? 2 : 1);
    if (command == "New")
        QCOMPARE(control<TLblEdit>(window, "EditAdventureTitle")->text().isEmpty(), goesOn);
    if (command == "Close")
        QCOMPARE(control<QTabWidget>(window, "PageControl")->isHidden(), goesOn);
}

void TestDocument::yesWithAFailedSaveStopsTheCommand()
{
    for (const char *command : {"New", "Open", "Close"}) {
        auto window = shownWindow();
        click(window, "BtnNew");
        typeText(control<TLblEdit>(window, "EditAuthor"), "Someone"); // no title: the save check fails
        DialogAnswerer answers;
        answers.button(1).button(1);
        if (QByteArray(command) == "New")
            click(window, "BtnNew");
        else if (QByteArray(command) == "Open")
            click(window, "BtnOpen");
        else
            click(window, "BtnClose");
        QCOMPARE(answers.seen, (QStringList{"Question|You have some unsaved work. Save now?",
                                            "Error|Adventure title is missing!"}));
        QCOMPARE(control<TLblEdit>(window, "EditAuthor")->text(), QStringLiteral("Someone"));
        QVERIFY2(control<QTabWidget>(window, "PageControl")->isVisible(), command);
        QVERIFY(window->isModified());
    }
}

void TestDocument::yesWithASaveGoesOn()
{
    auto window = shownWindow();
    const QString file = path("yes.zdv");
    openCrafted(*window, file, *validAdventure(1));
    typeText(control<TLblEdit>(window, "EditAuthor"), "Changed author");
    DialogAnswerer answers;
    answers.button(1);
    click(window, "BtnClose");
    QVERIFY(control<QTabWidget>(window, "PageControl")->isHidden());
    auto loaded = zeroAdventure();
    QVERIFY(LoadAdventureFile(file, *loaded).ok);
    QCOMPARE(shortStringBytes(loaded->Author), QByteArray("Changed author"));
    QVERIFY(!window->isModified());
}

void TestDocument::singleControlEditsAreUnsavedWork_data()
{
    QTest::addColumn<Craft>("edit");
    QTest::addColumn<bool>("changes");
    QTest::newRow("adventure title") << Craft([](TOvikMain &w) { typeText(control<TLblEdit>(w, "EditAdventureTitle"), "Edited"); }) << true;
    QTest::newRow("level title") << Craft([](TOvikMain &w) { typeText(control<TLblEdit>(w, "EditLevelTitle"), "Edited level"); }) << true;
    QTest::newRow("element box") << Craft([](TOvikMain &w) { elementBox(w, 10)->click(); }) << true;
    QTest::newRow("radio item") << Craft([](TOvikMain &w) { control<TRadioGroup>(w, "RGThemeSpeciality")->button(3)->click(); }) << true;
    QTest::newRow("speed") << Craft([](TOvikMain &w) {
        control<TLblComboBox>(w, "CBEndSpeed")->setCurrentIndex(12);
        emit control<TLblComboBox>(w, "CBEndSpeed")->activated(12);
    }) << true;
    // Edits that leave every byte as it was are no unsaved work.
    QTest::newRow("same title typed") << Craft([](TOvikMain &w) { typeText(control<TLblEdit>(w, "EditLevelTitle"), "Level 1"); }) << false;
    QTest::newRow("selected radio item") << Craft([](TOvikMain &w) { control<TRadioGroup>(w, "RGLevelType")->button(0)->click(); }) << false;
    QTest::newRow("same goal, other spelling") << Craft([](TOvikMain &w) { typeText(control<QLineEdit>(w, "EditLinesToFinish"), "$32"); })
                                               << false;
}

void TestDocument::singleControlEditsAreUnsavedWork()
{
    QFETCH(Craft, edit);
    QFETCH(bool, changes);
    auto window = shownWindow();
    const QString file = path("typing.zdv");
    auto adventure = validAdventure(2);
    levelAt(*adventure, 1).LinesToFinish = 50;
    openCrafted(*window, file, *adventure);
    QVERIFY(window->BtnSaveClick());
    const QByteArray saved = fileBytes(file);
    typeText(control<QLineEdit>(window, "EditLinesToFinish"), "50");
    edit(*window);
    QCOMPARE(window->isModified(), changes);
    DialogAnswerer answers;
    if (!changes) {
        answers.button(2);
        click(window, "BtnExit");
        QCOMPARE(answers.seen, QStringList{"Question|Do you want to exit OVIK?"});
        return;
    }
    // Close asks, and Yes writes the edit: nothing is thrown away unasked.
    answers.button(1);
    click(window, "BtnClose");
    QCOMPARE(answers.seen, QStringList{"Question|You have some unsaved work. Save now?"});
    QVERIFY(control<QTabWidget>(window, "PageControl")->isHidden());
    QVERIFY(fileBytes(file) != saved);
}

void TestDocument::closeHidesSelectorAndDisablesSave()
{
    auto window = shownWindow();
    click(window, "BtnNew");
    DialogAnswerer answers;
    answers.button(2);
    click(window, "BtnClose");
    QVERIFY(!window->isModified());
    QVERIFY(control<TLblComboBox>(window, "CBLevel")->isHidden());
    QVERIFY(control<TEnhLabel>(window, "el_CBLevel")->isHidden());
    QVERIFY(!control<QToolButton>(window, "BtnSave")->isEnabled());
    QVERIFY(!action(window, "Save1")->isEnabled());
    QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
    QVERIFY(!window->BtnSaveClick());
    QCOMPARE(answers.seen.size(), 1);
}

void TestDocument::pickALevel()
{
    auto window = shownWindow();
    auto adventure = validAdventure(5);
    levelAt(*adventure, 5).IncSpeedLines = 77;
    const QString file = path("pick.zdv");
    openCrafted(*window, file, *adventure);
    QVERIFY(window->BtnSaveClick());
    DialogAnswerer answers;
    pickLevel(*window, 4);
    QCOMPARE(answers.seen, QStringList());
    QCOMPARE(window->currentLevel(), quint8(4));
    QCOMPARE(control<TLblEdit>(window, "EditLevelTitle")->text(), QStringLiteral("Level 5"));
    QCOMPARE(control<QLineEdit>(window, "EditIncSpeed")->text(), QStringLiteral("77"));
    QVERIFY(window->isModified());
    window->setModified(false);
    pickLevel(*window, 4); // the level already shown
    QVERIFY(window->isModified());
}

void TestDocument::pickBeyondTheNumberOfLevels_data()
{
    QTest::addColumn<QString>("count");
    QTest::addColumn<int>("pick");
    QTest::addColumn<QString>("message");
    const QString tail = QStringLiteral("!\nFirst increase Advenure number of levels\nin the Adventure tab.");
    QTest::newRow("06 of 5") << "5" << 5 << QStringLiteral("You can not edit Level 6") + tail;
    QTest::newRow("01 of 0") << "0" << 0 << QStringLiteral("You can not edit Level 1") + tail;
    QTest::newRow("100 of 99") << "99" << 99 << QStringLiteral("You can not edit Level 100") + tail;
}

void TestDocument::pickBeyondTheNumberOfLevels()
{
    QFETCH(QString, count);
    QFETCH(int, pick);
    QFETCH(QString, message);
    auto window = shownWindow();
    click(window, "BtnNew");
    pickLevel(*window, 0);
    control<TLblEdit>(window, "EditNoOfLevels")->setText(count);
    DialogAnswerer answers;
    answers.button(1);
    pickLevel(*window, pick);
    QCOMPARE(answers.seen, QStringList{QStringLiteral("Error|") + message});
    QCOMPARE(control<TLblComboBox>(window, "CBLevel")->currentText(), QStringLiteral("01"));
    QCOMPARE(window->currentLevel(), quint8(0));
}

void TestDocument::pickWithABadNumberOfLevels()
{
    auto window = shownWindow();
    click(window, "BtnNew");
    DialogAnswerer answers;
    answers.button(1);
    control<TLblEdit>(window, "EditNoOfLevels")->setText("x");
    answers.seen.clear();
    answers.button(1);
    pickLevel(*window, 2);
    QCOMPARE(answers.seen, QStringList{"OVIK|'x' is not a valid integer value."});
    QCOMPARE(window->currentLevel(), quint8(0));
    QCOMPARE(control<TLblComboBox>(window, "CBLevel")->currentText(), QStringLiteral("03"));
}

void TestDocument::showLevelControls()
{
    auto window = shownWindow();
    auto adventure = validAdventure(3);
    TLevel &level = levelAt(*adventure, 2);
    level.LetterAppearance = 3;
    level.StartSpeed = 7;
    level.EndSpeed = 16;
    level.NextElements = 4;
    level.LinesToFinish = -12;
    level.Elements[17] = 2; // any non-zero byte shows as checked
    level.Letters[11] = 1;
    level.Letters[12] = 1; // no control shows letter 13
    const QString file = path("show.zdv");
    openCrafted(*window, file, *adventure);
    pickLevel(*window, 1);
    QCOMPARE(control<TRadioGroup>(window, "RGLetterAppearance")->itemIndex(), 3);
    QCOMPARE(control<TLblComboBox>(window, "CBStartSpeed")->itemIndex(), 7);
    QCOMPARE(control<TLblComboBox>(window, "CBEndSpeed")->itemIndex(), 16);
    QCOMPARE(control<TComboBox>(window, "CBNextElements")->itemIndex(), 4);
    QCOMPARE(control<QLineEdit>(window, "EditLinesToFinish")->text(), QStringLiteral("-12"));
    QVERIFY(elementBox(window, 17)->isChecked());
    QVERIFY(letterBox(window, 11)->isChecked());
    QVERIFY(!letterBox(window, 10)->isChecked());
    // Checking the box stored 1 for the byte of 2.
    QCOMPARE(int(levelAt(window->adventure(), 2).Elements[17]), 1);
    QCOMPARE(int(levelAt(window->adventure(), 2).Letters[12]), 1);
}

void TestDocument::goalSwitchOnlyWhenTheTypeChanges()
{
    auto window = shownWindow();
    auto adventure = validAdventure(3);
    levelAt(*adventure, 2).LevelType = 1;
    levelAt(*adventure, 3).LevelType = 1;
    const QString file = path("goal.zdv");
    openCrafted(*window, file, *adventure);
    pickLevel(*window, 1);
    QCOMPARE(control<QLabel>(window, "Label1")->text(), QStringLiteral("Seconds to finish level :"));
    QVERIFY(!control<QLineEdit>(window, "EditTimeToFinish")->isHidden());
    QVERIFY(control<QLineEdit>(window, "EditLinesToFinish")->isHidden());
    // Something else changes the caption; a second bonus level leaves it alone.
    control<QLabel>(window, "Label1")->setText("marker");
    pickLevel(*window, 2);
    QCOMPARE(control<QLabel>(window, "Label1")->text(), QStringLiteral("marker"));
    pickLevel(*window, 0);
    QCOMPARE(control<QLabel>(window, "Label1")->text(), QStringLiteral("Lines to finish level :"));
    QVERIFY(control<QLineEdit>(window, "EditTimeToFinish")->isHidden());
}

void TestDocument::outOfRangeValuesShown()
{
    auto window = shownWindow();
    auto adventure = validAdventure(3);
    TLevel &level = levelAt(*adventure, 2);
    level.LevelType = 200;
    level.Speciality = 9;
    level.StartSpeed = 99;
    level.NextElements = 6;
    level.SecondMarker = {255, 3};
    const QString file = path("range.zdv");
    openCrafted(*window, file, *adventure);
    pickLevel(*window, 1);
    QCOMPARE(control<TRadioGroup>(window, "RGLevelType")->itemIndex(), 1);
    QCOMPARE(control<TRadioGroup>(window, "RGThemeSpeciality")->itemIndex(), 3);
    QCOMPARE(control<TLblComboBox>(window, "CBStartSpeed")->itemIndex(), -1);
    QCOMPARE(control<TComboBox>(window, "CBNextElements")->itemIndex(), -1);
    // The changed selections were stored back; the speed selectors were not.
    const TLevel &shown = levelAt(window->adventure(), 2);
    QCOMPARE(int(shown.LevelType), 1);
    QCOMPARE(int(shown.Speciality), 3);
    QCOMPARE(int(shown.StartSpeed), 99);
}

void TestDocument::saveWritesTheHeaderTheBoxesShow()
{
    // Two files whose titles show the same 30 characters; the second's
    // length byte says 40. Opening it leaves the box's text as it was, so
    // only Save's taking the header from the boxes writes a length of 30.
    const QByteArray title(30, 'W');
    auto first = validAdventure(2);
    setShortStringBytes(first->Title, title);
    auto second = validAdventure(3);
    setShortStringBytes(second->Title, title);
    second->Title.Length = 40;
    auto window = shownWindow();
    QVERIFY(writeAdventureFile(path("first.zdv"), *first));
    QVERIFY(writeAdventureFile(path("second.zdv"), *second));
    QVERIFY(window->openAdventureFile(path("first.zdv")));
    QVERIFY(window->openAdventureFile(path("second.zdv")));
    QCOMPARE(control<TLblEdit>(window, "EditAdventureTitle")->text(), QString::fromLatin1(title));
    QVERIFY(window->BtnSaveClick());
    const QByteArray saved = fileBytes(path("second.zdv"));
    QCOMPARE(int(quint8(saved[0])), 30);
    QCOMPARE(saved.mid(1, 30), title);
}

QTEST_MAIN(TestDocument)
#include "tst_document.moc"
