// SPDX-License-Identifier: MIT
// The editor in each language it carries: the catalogs load, from the
// command line or the system's settings; every text of the window, its
// menus, panels, dialogs and questions is translated, Qt's own dialogs
// included; menus keep their &-letters apart; and the editor's font has the
// language's letters.
#include "about.h"
#include "compareview.h"
#include "editorfont.h"
#include "editorstartup.h"
#include "languages.h"
#include "radiogroup.h"
#include "windowfixture.h"
#include "support/windowdriver.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDockWidget>
#include <QFileDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QRadioButton>
#include <QRawFont>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolButton>

// Compares the live editor in English with the same editor under each language, and asks the
// translators, the command-line reader and the font directly about the rest. The installed
// language is state of the whole application, so the English texts have to be gathered before
// installEditorLanguage is called. The free functions collect the material: walkTheEditor lists
// texts under keys that do not depend on the language, and mnemonicGroups sorts them by the
// window, menu or page that shares a set of letters. The program also starts itself as a child
// process, to see which language a given environment leads to.
class TestLanguages : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this after each test and each row, also when a check has failed halfway, so no
    // language is carried over into the next English walk.
    void cleanup() { removeEditorLanguage(); }
    void languageOption_data();
    void languageOption();
    void followsTheSystem_data();
    void followsTheSystem();
    void catalogsLoad_data();
    void catalogsLoad();
    void aLanguageReplacesTheOneBefore_data();
    void aLanguageReplacesTheOneBefore();
    void nothingLeftInEnglish_data();
    void nothingLeftInEnglish();
    void mnemonicsApart_data();
    void mnemonicsApart();
    void lettersInTheFont_data();
    void lettersInTheFont();
};

namespace {

// Each code here becomes a row of the tests that use catalogsLoad_data. A new code needs its
// letters in lettersOf as well, and perhaps an entry in keptAsIs.
const char *const Languages[] = {"cs", "de", "hu", "pl", "sk"};

// Letters of each language that English has not.
QString lettersOf(const QString &language)
{
    static const QHash<QString, QString> letters = {
        {QStringLiteral("cs"), QStringLiteral("čďěňřšťůžČĎĚŇŘŠŤŮŽáéíóúý")},
        {QStringLiteral("sk"), QStringLiteral("ľĺôäŕčďňšťžĽĹÔÄŔ")},
        {QStringLiteral("pl"), QStringLiteral("ąćęłńóśźżĄĆĘŁŃÓŚŹŻ")},
        {QStringLiteral("hu"), QStringLiteral("őűáéíóöúüŐŰ")},
        {QStringLiteral("de"), QStringLiteral("äöüßÄÖÜ")},
    };
    // A language without an entry gives an empty string. nothingLeftInEnglish then fails, as no
    // letter can be found, while lettersInTheFont has nothing to loop over.
    return letters.value(language);
}

// One text seen on the walk. Several texts can have the same key, such as the items of one combo
// box, so two walks are matched by position and the key only confirms that the positions agree.
struct TText {
    QString key;  // where it was seen: the same in every language
    QString text;
};

// Every text a control shows or speaks, in a stable order.
void addTexts(QList<TText> &texts, const QString &where, QWidget *w)
{
    // Built from names that are not translated. A QLabel named Version met under "about" gives
    // "about/QLabel:Version", and its text is then filed under "about/QLabel:Version.text".
    const QString key = where + QLatin1Char('/') + QString::fromLatin1(w->metaObject()->className())
                        + QLatin1Char(':') + w->objectName();
    // Empty texts are left out. A text that is empty in only one language therefore makes the two
    // lists differ in length, which nothingLeftInEnglish checks first.
    auto add = [&](const char *what, const QString &text) {
        if (!text.isEmpty())
            texts.append({key + QLatin1Char('.') + QLatin1String(what), text});
    };
    // These are separate tests, not a chain of else, since tips, accessible texts and actions are
    // still to be read from a widget whatever its kind.
    if (auto *label = qobject_cast<QLabel *>(w))
        add("text", label->text());
    if (auto *button = qobject_cast<QAbstractButton *>(w))
        add("text", button->text());
    if (auto *group = qobject_cast<QGroupBox *>(w))
        add("title", group->title());
    if (auto *tabs = qobject_cast<QTabWidget *>(w))
        for (int i = 0; i < tabs->count(); ++i)
            add("tab", tabs->tabText(i));
    if (auto *combo = qobject_cast<QComboBox *>(w)) {
        // The file dialog's folders are the disk's, not ours.
        if (combo->objectName() != QLatin1String("lookInCombo"))
            for (int i = 0; i < combo->count(); ++i)
                add("item", combo->itemText(i));
    }
    if (auto *edit = qobject_cast<QLineEdit *>(w))
        add("placeholder", edit->placeholderText());
    if (auto *view = qobject_cast<QAbstractItemView *>(w); view && view->model()) {
        for (int column = 0; column < view->model()->columnCount(); ++column)
            add("header", view->model()->headerData(column, Qt::Horizontal).toString());
    }
    if (auto *dock = qobject_cast<QDockWidget *>(w))
        add("title", dock->windowTitle());
    // A widget inside another may have a title that is not on show, so the title is read only from
    // windows; docks, which show theirs in place, are handled above.
    if (w->isWindow())
        add("window title", w->windowTitle());
    add("tool tip", w->toolTip());
    add("status tip", w->statusTip());
    add("accessible name", w->accessibleName());
    add("accessible description", w->accessibleDescription());
    for (QAction *action : w->actions()) {
        add("action", action->text());
        // Without a tip of its own, an action offers its text as one. A tip that only repeats the
        // text without the & is dropped, or one untranslated action would be reported twice, as
        // "&File" and as "File".
        add("action tip", action->toolTip() == QString(action->text()).remove(QLatin1Char('&')) ? QString()
                                                                                                  : action->toolTip());
    }
}

void addTextsUnder(QList<TText> &texts, const QString &where, QWidget *top)
{
    addTexts(texts, where, top);
    // findChildren goes through all levels but leaves out the top widget itself, hence the call
    // before it. Its order follows the widget tree, which lets two walks be compared index by
    // index.
    for (QWidget *w : top->findChildren<QWidget *>())
        addTexts(texts, where, w);
}

// Collects what every modal dialog that trigger opens shows, and closes it
// as its close box does.
void addQuestionTexts(QList<TText> &texts, const QString &where, const std::function<void()> &trigger)
{
    // The answers must be queued before the trigger, which does not return while a modal dialog is
    // open. Up to four dialogs in a row are read and closed, since closing one may bring up the
    // next; the first is filed as where plus 0, the second as where plus 1. Answers left over are
    // not an error here.
    DialogAnswerer answers;
    for (int i = 0; i < 4; ++i)
        answers.then([&texts, where, i](QWidget *dialog) {
            addTextsUnder(texts, where + QString::number(i), dialog);
            dialog->close();
        });
    trigger();
}

// The whole editor, as far as a walk reaches it: every tab with both kinds
// of level, the menus, the panels, the dialogs and the questions.
QList<TText> walkTheEditor()
{
    QList<TText> texts;
    auto window = shownWindow();
    click(window, "BtnNew");
    // The whole central widget is read again for each tab and level type, because controls can
    // change with either. The many repeats do no harm, as nothingLeftInEnglish reports a text only
    // once.
    for (int tab = 0; tab < control<QTabWidget>(window, "PageControl")->count(); ++tab) {
        control<QTabWidget>(window, "PageControl")->setCurrentIndex(tab);
        for (int type : {0, 1}) {
            control<TRadioGroup>(window, "RGLevelType")->button(type)->click();
            // Lets pending events run, so that what the click set off is in place before the texts
            // are read.
            QApplication::processEvents();
            addTextsUnder(texts, QStringLiteral("tab%1-%2").arg(tab).arg(type), window->centralWidget());
        }
    }
    // Qt's own overflow menu (no name) holds what did not fit a narrow bar once.
    for (QMenu *menu : window->menuBar()->findChildren<QMenu *>())
        if (!menu->objectName().isEmpty())
            addTexts(texts, QStringLiteral("menu"), menu);
    // The key uses the action's object name, as the text is the very thing that changes with the
    // language.
    for (QAction *action : window->menuBar()->actions())
        texts.append({QStringLiteral("menu bar/") + action->objectName(), action->text()});
    addTextsUnder(texts, QStringLiteral("status"), window->statusBar());
    window->setPanelWanted(window->overviewDock(), true);
    window->setPanelWanted(control<QDockWidget>(window, "HistoryDock"), true);
    QApplication::processEvents();
    for (QDockWidget *dock : window->findChildren<QDockWidget *>())
        addTextsUnder(texts, QStringLiteral("dock"), dock);

    // The box is read without being shown; its texts are there once it is built.
    TAbout about(window.get());
    addTextsUnder(texts, QStringLiteral("about"), &about);
    ::trigger(window, "FindReplaceCells1");
    // This dialog is not modal: the trigger has already returned, so the dialog is looked up by
    // name and no answer is queued for it.
    if (auto *find = window->findChild<QDialog *>(QStringLiteral("FindReplaceDialog")))
        addTextsUnder(texts, QStringLiteral("find"), find);
    addQuestionTexts(texts, QStringLiteral("change levels"), [&] { ::trigger(window, "ChangeLevels1"); });
    // The adventure is compared with itself, as only the words of the view matter here and not any
    // differences.
    if (TCompareView *compare = window->compareWith(window->adventure(), QStringLiteral("other.zdv")))
        addTextsUnder(texts, QStringLiteral("compare"), compare);

    // The questions, each answered the safe way.
    addQuestionTexts(texts, QStringLiteral("reset high scores"), [&] { click(window, "BtnResetHighScores"); });
    control<QTabWidget>(window, "PageControl")->setCurrentIndex(2);
    addQuestionTexts(texts, QStringLiteral("clear grid"), [&] { click(window, "BtnClearAllBricks"); });
    addQuestionTexts(texts, QStringLiteral("delete level"), [&] { ::trigger(window, "LevelDelete1"); });
    // Qt's own file dialog, with nothing unsaved to ask about first.
    window->document()->setModified(false);
    addQuestionTexts(texts, QStringLiteral("open"), [&] { click(window, "BtnOpen"); });
    // One typed letter makes the document modified, so that New and Exit have something to ask
    // about. Closing the question refuses it, which keeps the window in use for the next step.
    typeText(control<TLblEdit>(window, "EditAdventureTitle"), QStringLiteral("x"));
    addQuestionTexts(texts, QStringLiteral("new over work"), [&] { click(window, "BtnNew"); });
    addQuestionTexts(texts, QStringLiteral("exit"), [&] { click(window, "BtnExit"); });
    // Takes the modified mark off again, so there is no unsaved work left when the window goes at
    // the return.
    window->document()->setModified(false);
    return texts;
}

// Words that are the same in every language: names and units.
bool onlyNames(QString text)
{
    // These pieces are cut out wherever they stand, and a text passes if no word is left. "Ctrl+S"
    // leaves "+S", a single letter, and counts as names only; "OVIK, version 1.0 " leaves
    // "version" and so must be translated.
    static const QRegularExpression names(QStringLiteral(
        "OVIK|Zindra|ovik-tool|Liberation Sans Narrow|[A-Za-z]?[0-9]+[a-z]?|P[12]|x|\\.zdv|\\*\\.\\w+|px|Ctrl|Shift|Alt|"
        "F\\d+|Esc|PgUp|PgDn|Del|Qt"));
    // The & goes first, since one standing inside a name would keep the pattern from matching it.
    text.remove(QLatin1Char('&'));
    text.remove(names);
    // A word is two or more letters in a row: the class takes word characters and leaves out
    // digits and the underscore. Single letters, such as those of key names, are let through.
    static const QRegularExpression word(QStringLiteral("[^\\W\\d_]{2,}"));
    return !word.match(text).hasMatch();
}

// Texts a translator may rightly keep as the English has them.
QSet<QString> keptAsIs(const QString &language)
{
    // "OK" is the word of every one of these desktops.
    QStringList list = {QStringLiteral("OK"), QStringLiteral("&OK")};
    // The match is on the whole text, with its & and its spaces, so each form needs an entry of
    // its own, such as "E-mail" and "E-mail :".
    static const QHash<QString, QStringList> kept = {
        {QStringLiteral("cs"), {QStringLiteral("E-mail"), QStringLiteral("E-mail :")}},
        // Level is the German word for a game's level; Name is Qt's own file dialog's heading.
        {QStringLiteral("de"), {QStringLiteral("Level"), QStringLiteral("&Level"), QStringLiteral("Name")}},
        {QStringLiteral("hu"), {}},
        {QStringLiteral("pl"), {}},
        {QStringLiteral("sk"), {QStringLiteral("E-mail :"), QStringLiteral("E-mail")}},
    };
    list += kept.value(language);
    return QSet<QString>(list.begin(), list.end());
}

// Gives the letter after the first single &, in lower case so that &S and &s count as the same, or
// an empty string when there is none. "Save &as..." gives "a". The loop stops one short of the
// end, so an & in the last place has no letter to give.
QString mnemonicOf(const QString &text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        // A double & stands for a plain ampersand, so both are stepped over: in "R&&D &x" the
        // letter is "x", not "d".
        if (text[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return text.mid(i + 1, 1).toLower();
    }
    return QString();
}

// The &-letters used twice among texts, each with the texts that share it.
QStringList sharedMnemonics(const QStringList &texts)
{
    QMultiHash<QString, QString> byLetter;
    for (const QString &text : texts)
        if (const QString letter = mnemonicOf(text); !letter.isEmpty())
            byLetter.insert(letter, text);
    QStringList shared;
    // uniqueKeys gives each letter once, however many texts use it, so the list's length is the
    // number of letters shared and not the number of texts.
    for (const QString &letter : byLetter.uniqueKeys())
        if (byLetter.count(letter) > 1)
            shared << letter + QStringLiteral(": ") + QStringList(byLetter.values(letter)).join(QStringLiteral(" | "));
    // The hash has no fixed order; sorting keeps the messages the same from run to run.
    shared.sort();
    return shared;
}

// Every group of controls that shares one set of &-letters: each menu, the
// menu bar, each tab page and each dialog.
QHash<QString, QStringList> mnemonicGroups()
{
    // Uses the language installed at the time of the call, which is why mnemonicsApart calls it
    // both before and after installing one. The group names are fixed English words, so the groups
    // of the two calls can be matched.
    QHash<QString, QStringList> groups;
    auto window = shownWindow();
    click(window, "BtnNew");
    for (QAction *action : window->menuBar()->actions())
        groups[QStringLiteral("menu bar")] << action->text();
    for (QMenu *menu : window->menuBar()->findChildren<QMenu *>()) {
        if (menu->objectName().isEmpty())
            continue;
        const QString name = QStringLiteral("menu ") + menu->objectName();
        // Texts without an & are gathered too; mnemonicOf gives nothing for them, so they count
        // neither as shared nor as having a letter.
        for (QAction *action : menu->actions())
            if (!action->isSeparator())
                groups[name] << action->text();
    }
    // Takes the texts of labels, buttons and group boxes, the controls here that can carry an
    // &-letter, from all levels below the given widget.
    auto controls = [](QWidget *top) {
        QStringList texts;
        for (QWidget *w : top->findChildren<QWidget *>()) {
            if (auto *label = qobject_cast<QLabel *>(w))
                texts << label->text();
            else if (auto *button = qobject_cast<QAbstractButton *>(w))
                texts << button->text();
            else if (auto *group = qobject_cast<QGroupBox *>(w))
                texts << group->title();
        }
        return texts;
    };
    // Each page is a group of its own: only one is in front at a time, so two pages may use the
    // same letter.
    for (int tab = 0; tab < control<QTabWidget>(window, "PageControl")->count(); ++tab)
        groups[QStringLiteral("tab %1").arg(tab)] = controls(control<QTabWidget>(window, "PageControl")->widget(tab));
    ::trigger(window, "FindReplaceCells1");
    if (auto *find = window->findChild<QDialog *>(QStringLiteral("FindReplaceDialog")))
        groups[QStringLiteral("find and replace")] = controls(find);
    DialogAnswerer answers;
    // The texts are read while the dialog is open, and closing it lets the trigger below return.
    answers.then([&](QWidget *dialog) {
        groups[QStringLiteral("change levels")] = controls(dialog);
        dialog->close();
    });
    ::trigger(window, "ChangeLevels1");
    // The buttons of each question, and of the compare window, as they are asked for.
    const auto words = [](const char *context, std::initializer_list<const char *> texts) {
        QStringList list;
        for (const char *text : texts)
            list << QCoreApplication::translate(context, text);
        return list;
    };
    // This button belongs to another context than the rest of its row, so it is looked up apart
    // and added to the two questions that offer it.
    const QString showChanges = QCoreApplication::translate("TMessageDialog", "Show &changes");
    groups[QStringLiteral("question: unsaved work")] = words("TFileSession", {"&Yes", "&No", "Cancel"});
    groups[QStringLiteral("question: overwrite")] =
        words("TFileSession", {"&Overwrite", "Save &as...", "Cancel"}) << showChanges;
    groups[QStringLiteral("question: reload")] = words("TFileSession", {"&Reload", "&Keep mine"}) << showChanges;
    groups[QStringLiteral("question: interrupted save")] = words("TRecoveryKeeper", {"&Put back", "&Discard", "&Later"});
    groups[QStringLiteral("question: recovery")] = words("TRecoveryKeeper", {"&Recover", "&Discard", "&Later"});
    groups[QStringLiteral("question: damaged copies")] = words("TRecoveryKeeper", {"&Discard", "&Keep"});
    groups[QStringLiteral("question: compare with")] = words("TOvikMain", {"The &file on disk", "&Another file..."});
    groups[QStringLiteral("compare window")] = words(
        "TCompareView", {"Take &level", "Take l&ine", "Take &cells", "Take &ours", "Take &theirs", "&Save merge", "Take &all"});
    return groups;
}

} // namespace

void TestLanguages::languageOption_data()
{
    QTest::addColumn<QByteArrayList>("arguments");
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("exitStatus"); // -1: the editor starts
    // An empty language means that no option was given, which is not the same as "en", where
    // English was asked for.
    QTest::newRow("none") << QByteArrayList{"ovik"} << "" << -1;
    QTest::newRow("cs") << QByteArrayList{"ovik", "--language", "cs"} << "cs" << -1;
    QTest::newRow("de with a file") << QByteArrayList{"ovik", "--language", "de", "a.zdv"} << "de" << -1;
    // Only the language part of a locale's name counts: pl_PL.UTF-8 is read as pl.
    QTest::newRow("a locale's name") << QByteArrayList{"ovik", "--language=pl_PL.UTF-8"} << "pl" << -1;
    QTest::newRow("upper case") << QByteArrayList{"ovik", "--language", "HU"} << "hu" << -1;
    QTest::newRow("English") << QByteArrayList{"ovik", "--language", "en"} << "en" << -1;
    // The language column is a mere filler in the rows that end with status 2, as the test does
    // not look at it there.
    QTest::newRow("a language not carried") << QByteArrayList{"ovik", "--language", "fr"} << "" << 2;
    QTest::newRow("no code") << QByteArrayList{"ovik", "--language"} << "" << 2;
}

void TestLanguages::languageOption()
{
    QFETCH(QByteArrayList, arguments);
    QFETCH(QString, language);
    QFETCH(int, exitStatus);
    const TEditorCommandLine line = readEditorCommandLine(arguments);
    // An exit status that is not set means the editor goes on to start; -1 stands for that, so one
    // column covers both outcomes.
    QCOMPARE(line.exitStatus.value_or(-1), exitStatus);
    if (exitStatus == -1)
        QCOMPARE(line.language, language);
}

void TestLanguages::followsTheSystem_data()
{
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QString>("language");
    QTest::newRow("LANG Czech") << QStringList{"LANG=cs_CZ.UTF-8"} << "cs";
    QTest::newRow("LANG German") << QStringList{"LANG=de_DE.UTF-8"} << "de";
    QTest::newRow("LANG Austrian German") << QStringList{"LANG=de_AT.UTF-8"} << "de";
    QTest::newRow("LANG Hungarian") << QStringList{"LANG=hu_HU.UTF-8"} << "hu";
    QTest::newRow("LC_ALL over LANG") << QStringList{"LC_ALL=pl_PL.UTF-8", "LANG=de_DE.UTF-8"} << "pl";
    QTest::newRow("LC_MESSAGES over LANG") << QStringList{"LC_MESSAGES=sk_SK.UTF-8", "LANG=en_US.UTF-8"} << "sk";
    // French is not carried, so the list moves on to Czech. The list also wins over LANG, which
    // asks for Slovak here.
    QTest::newRow("LANGUAGE list, first carried")
        << QStringList{"LANGUAGE=fr:cs:sk", "LANG=sk_SK.UTF-8"} << "cs";
    // An empty answer means that no catalog was installed and the editor stays in English.
    QTest::newRow("French: English") << QStringList{"LANG=fr_FR.UTF-8"} << "";
    QTest::newRow("English") << QStringList{"LANG=en_US.UTF-8"} << "";
    QTest::newRow("C") << QStringList{"LANG=C"} << "";
}

// Starts this same program again with a chosen environment, because the system's locale belongs to
// a process and cannot be changed dependably in the middle of a test run. main answers the child's
// option with the language it picked.
void TestLanguages::followsTheSystem()
{
    QFETCH(QStringList, environment);
    QFETCH(QString, language);
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The four variables that choose a language are removed first, so the settings of the machine
    // running the tests cannot sway the result. The rest of the environment stays, as the child
    // may need it to start.
    for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        env.remove(QLatin1String(name));
    // Splits at the first equals sign: "LC_ALL=pl_PL.UTF-8" gives the name LC_ALL and the value
    // pl_PL.UTF-8.
    for (const QString &setting : environment)
        env.insert(setting.section(QLatin1Char('='), 0, 0), setting.section(QLatin1Char('='), 1));
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child-language")});
    QVERIFY(child.waitForFinished(30000));
    // Trimming takes off the newline that the child prints, so a child that stays in English
    // compares equal to the empty string.
    QCOMPARE(QString::fromUtf8(child.readAllStandardOutput()).trimmed(), language);
}

void TestLanguages::catalogsLoad_data()
{
    QTest::addColumn<QString>("language");
    for (const char *language : Languages)
        QTest::newRow(language) << language;
}

// translate returns the source text when no installed catalog has it. A result that differs from
// the English therefore shows that a catalog is at work, and the plain English after the removal
// shows that it is gone.
void TestLanguages::catalogsLoad()
{
    QFETCH(QString, language);
    QCOMPARE(editorLanguages().contains(language), true);
    QCOMPARE(installEditorLanguage(QLocale(language)), language);
    // Ours; Qt's own file dialog, from Qt's catalog; and its standard
    // buttons, which ours carry where Qt's catalog lacks them.
    QVERIFY(QCoreApplication::translate("TOvikMain", "&File") != QLatin1String("&File"));
    QVERIFY(QCoreApplication::translate("QFileDialog", "Look in:") != QLatin1String("Look in:"));
    QVERIFY(QCoreApplication::translate("QPlatformTheme", "Cancel") != QLatin1String("Cancel"));
    removeEditorLanguage();
    QCOMPARE(QCoreApplication::translate("TOvikMain", "&File"), QStringLiteral("&File"));
}

void TestLanguages::aLanguageReplacesTheOneBefore_data()
{
    QTest::addColumn<QString>("first");      // installed before, none when empty
    QTest::addColumn<QString>("firstApply"); // Qt's Apply in the first language
    QTest::addColumn<QString>("second");     // the locale installed over it
    QTest::addColumn<QString>("language");   // what installing the second answers
    // Ours (File), and two of Qt's: Apply is in the Czech, German, Hungarian
    // and Polish catalogs of Qt but not the Slovak one, so a catalog left
    // from the first language would show there.
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("apply");
    QTest::addColumn<QString>("lookIn");
    const QString czechApply = QStringLiteral("Použít"), slovakFile = QStringLiteral("&Súbor"),
                  slovakLookIn = QStringLiteral("Hľadať v:");
    QTest::newRow("Czech, then Slovak") << "cs" << czechApply << "sk" << "sk" << slovakFile << "Apply" << slovakLookIn;
    QTest::newRow("German, then Slovak") << "de" << "Anwenden" << "sk" << "sk" << slovakFile << "Apply" << slovakLookIn;
    QTest::newRow("Slovak, then Polish") << "sk" << "Apply" << "pl" << "pl" << "&Plik" << "Zastosuj" << "Szukaj w:";
    // Nothing takes the place of Polish here, yet it must still be removed: the answer is empty
    // and all three texts are English again.
    QTest::newRow("Polish, then French (not carried)")
        << "pl" << "Zastosuj" << "fr" << "" << "&File" << "Apply" << "Look in:";
    QTest::newRow("Czech, then English") << "cs" << czechApply << "en" << "" << "&File" << "Apply" << "Look in:";
    QTest::newRow("French alone") << "" << "" << "fr" << "" << "&File" << "Apply" << "Look in:";
}

void TestLanguages::aLanguageReplacesTheOneBefore()
{
    QFETCH(QString, first);
    QFETCH(QString, firstApply);
    QFETCH(QString, second);
    QFETCH(QString, language);
    QFETCH(QString, file);
    QFETCH(QString, apply);
    QFETCH(QString, lookIn);
    // An empty first language means starting from plain English, as in the row with French alone.
    if (!first.isEmpty()) {
        QCOMPARE(installEditorLanguage(QLocale(first)), first);
        // The first language is in place: something of it could stay behind.
        QVERIFY(QCoreApplication::translate("TOvikMain", "&File") != QLatin1String("&File"));
        QVERIFY(QCoreApplication::translate("QFileDialog", "Look in:") != QLatin1String("Look in:"));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Apply"), firstApply);
    }
    // No removal is asked for between the two installs, so installing the second has to clear the
    // first by itself, including the catalog with Qt's texts.
    QCOMPARE(installEditorLanguage(QLocale(second)), language);
    QCOMPARE(QCoreApplication::translate("TOvikMain", "&File"), file);
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Apply"), apply);
    QCOMPARE(QCoreApplication::translate("QFileDialog", "Look in:"), lookIn);
}

// Qt Test finds a data slot by the test's name plus _data, so each test needs one of its own even
// where the rows are the same.
void TestLanguages::nothingLeftInEnglish_data() { catalogsLoad_data(); }

void TestLanguages::nothingLeftInEnglish()
{
    QFETCH(QString, language);
    // This walk must come before the install below, since a window takes its texts from the
    // language in force when it is built.
    const QList<TText> english = walkTheEditor();
    QCOMPARE(installEditorLanguage(QLocale(language)), language);
    const QList<TText> translated = walkTheEditor();
    // The loop below uses one index for both lists, so their lengths have to agree first; a
    // failure here ends the test before an index can run past the end.
    QCOMPARE(translated.size(), english.size());
    const QSet<QString> kept = keptAsIs(language);
    QStringList left;
    QSet<QString> seen;
    for (qsizetype i = 0; i < english.size(); ++i) {
        QCOMPARE(translated[i].key, english[i].key);
        if (translated[i].text != english[i].text)
            continue;
        // A text equal to its English is reported unless it is made of names only or is on the
        // kept list. The set keeps a text met on several tabs from being listed more than once.
        if (!onlyNames(english[i].text) && !kept.contains(english[i].text) && !seen.contains(english[i].text)) {
            seen.insert(english[i].text);
            left << english[i].key + QStringLiteral(": \"") + english[i].text + QLatin1Char('"');
        }
    }
    // The message of a failure is cut short: every text is listed here.
    for (const QString &text : left)
        qInfo().noquote() << "left in English:" << text;
    QVERIFY2(left.isEmpty(), qPrintable(QStringLiteral("%1 texts left in English:\n").arg(left.size())
                                        + left.join(QLatin1Char('\n'))));
    // The language's own letters are there, as the font has them.
    const QString letters = lettersOf(language);
    QString all;
    for (const TText &text : translated)
        all += text.text;
    // One of the letters is enough, as the editor's texts need not use all of them.
    QVERIFY2(std::any_of(letters.cbegin(), letters.cend(), [&](QChar c) { return all.contains(c); }),
             qPrintable(letters));
    // The walk saw the window: its tabs, menus, dialogs and questions.
    QVERIFY2(english.size() > 500, qPrintable(QString::number(english.size())));
}

void TestLanguages::mnemonicsApart_data() { catalogsLoad_data(); }

void TestLanguages::mnemonicsApart()
{
    QFETCH(QString, language);
    // Taken before the install, as the English is the measure for both checks below.
    const QHash<QString, QStringList> english = mnemonicGroups();
    QCOMPARE(installEditorLanguage(QLocale(language)), language);
    const QHash<QString, QStringList> translated = mnemonicGroups();
    QStringList problems;
    for (auto group = translated.cbegin(); group != translated.cend(); ++group) {
        // Where the English shares a letter, the translation may share as many.
        const QStringList shared = sharedMnemonics(group.value());
        // Numbers are compared, not the letters themselves: if the English menu shares one letter,
        // the translation may share one too, even a different one, but two are a problem. A group
        // the English does not have counts as sharing none.
        if (shared.size() > sharedMnemonics(english.value(group.key())).size())
            problems << group.key() + QStringLiteral(": ") + shared.join(QStringLiteral("; "));
        int withLetter = 0;
        // Each text adds 0 or 1, as the test gives a bool.
        for (const QString &text : group.value())
            withLetter += !mnemonicOf(text).isEmpty();
        int englishWithLetter = 0;
        for (const QString &text : english.value(group.key()))
            englishWithLetter += !mnemonicOf(text).isEmpty();
        // Without this, a translation could keep its letters apart simply by dropping them. Having
        // more letters than the English is accepted.
        if (withLetter < englishWithLetter)
            problems << group.key() + QStringLiteral(": %1 texts with an &-letter, the English has %2")
                                          .arg(withLetter)
                                          .arg(englishWithLetter);
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

void TestLanguages::lettersInTheFont_data() { catalogsLoad_data(); }

// No language is installed here; its letters are checked against the font alone.
void TestLanguages::lettersInTheFont()
{
    QFETCH(QString, language);
    const QString letters = lettersOf(language);
    const QFont font = editorFont();
    // QFontInfo tells which font was really found, not which was asked for, so a substitute for a
    // missing font is noticed.
    QCOMPARE(QFontInfo(font).family(), QStringLiteral("Liberation Sans Narrow"));
    // A QRawFont stands for one font without fallback. Ordinary drawing would borrow a missing
    // letter from another font and so hide the gap.
    const QRawFont raw = QRawFont::fromFont(font);
    QVERIFY(raw.isValid());
    for (const QChar letter : letters)
        QVERIFY2(raw.supportsCharacter(letter), qPrintable(QString(letter)));
}

int main(int argc, char *argv[])
{
    // The child of followsTheSystem: the language the system's settings pick.
    if (argc == 2 && qstrcmp(argv[1], "--child-language") == 0) {
        // No window is needed to pick a language, so the child makes do with the core application.
        // This branch has to come before qExec, which would take the argument for one of its own
        // options.
        QCoreApplication app(argc, argv);
        const QString language = installEditorLanguage(QLocale::system());
        std::fputs(qPrintable(language + QLatin1Char('\n')), stdout);
        return 0;
    }
    // Written out instead of using QTEST_MAIN, because the child's branch above has to run first.
    QApplication app(argc, argv);
    TestLanguages test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_languages.moc"
