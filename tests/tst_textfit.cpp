// SPDX-License-Identifier: MIT
// Every caption has its room: on every tab, in the About box and in the
// message dialogs, each text measured with its own font fits its control, no
// control sticks out of its parent, and no control covers another's text.
#include "about.h"
#include "compareview.h"
#include "languages.h"
#include "messagedialog.h"
#include "radiogroup.h"
#include "windowfixture.h"
#include "support/windowdriver.h"

#include <QCheckBox>
#include <QDockWidget>
#include <QStatusBar>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

// Opens the editor's windows one after another and gathers complaints about text that is cut,
// covered or crossed by a frame. Each test slot shows a window, hands a widget to problemsUnder
// and fails with the joined messages if the list is not empty. problemsUnder picks the controls
// with showsText, asks fitProblem about their size and uses textRects to compare them with their
// neighbours. main runs the whole set once per language with a fresh test object. A language has
// to be installed before the run starts, because both the windows and the message table take their
// texts from the translator in force.
class TestTextFit : public QObject {
    Q_OBJECT
private slots:
    void everyTab_data();
    void everyTab();
    void aboutBox();
    void otherWindows_data();
    void otherWindows();
    void messageDialogs_data();
    void messageDialogs();
};

namespace {

// Removes every ampersand, so "Save &as..." is measured as "Save as...", the way a control with a
// shortcut letter draws it.
QString plain(QString text) { return text.remove(QLatin1Char('&')); }

// Decides which widgets are checked at all. Classes other than labels, buttons and group boxes,
// such as edit fields and lists, give false and are left out.
bool showsText(const QWidget *w)
{
    // A label that carries a picture counts as having no text.
    if (auto *label = qobject_cast<const QLabel *>(w))
        return !label->text().isEmpty() && label->pixmap().isNull();
    // QToolButton is also a QAbstractButton, so it has to be excluded by name here.
    if (auto *button = qobject_cast<const QAbstractButton *>(w))
        return !button->text().isEmpty() && !qobject_cast<const QToolButton *>(w);
    if (auto *group = qobject_cast<const QGroupBox *>(w))
        return !group->title().isEmpty();
    return false;
}

// Where a control's text lies, in its own coordinates: one rectangle per word,
// so that a box set into the gap of a label's text is allowed.
QList<QRect> textRects(const QWidget *w)
{
    QList<QRect> rects;
    // The widget's own font is used because a bold or larger caption needs more room than the
    // application font would suggest.
    const QFontMetrics metrics(w->font());
    if (auto *label = qobject_cast<const QLabel *>(w)) {
        const QRect area = label->contentsRect();
        // Wrapped or several-line text gets one rectangle around the whole block instead of one
        // per word. The alignment is passed on so that the rectangle lies where the block is
        // drawn.
        if (label->wordWrap() || label->text().contains(QLatin1Char('\n'))) {
            rects << metrics.boundingRect(area, int(label->alignment()) | Qt::TextWordWrap, label->text());
            return rects;
        }
        // QLabel treats "&" as a shortcut mark only when it has a buddy; without one the sign is
        // drawn and has to be measured.
        const QString text = label->buddy() ? plain(label->text()) : label->text();
        // Finds where a single line begins. A centred text of 60 px in an area of 100 px starts 20
        // px from the area's left edge.
        int left = area.left();
        if (label->alignment() & Qt::AlignHCenter)
            left += (area.width() - metrics.horizontalAdvance(text)) / 2;
        else if (label->alignment() & Qt::AlignRight)
            left = area.right() - metrics.horizontalAdvance(text);
        // Each turn skips blanks and then takes one word. In "ab  cd" the first word runs from 0
        // to 2 and the second from 4 to 6. Blanks at the end leave end equal to start, so they add
        // no rectangle.
        for (qsizetype start = 0; start < text.size();) {
            while (start < text.size() && text[start] == QLatin1Char(' '))
                ++start;
            qsizetype end = start;
            while (end < text.size() && text[end] != QLatin1Char(' '))
                ++end;
            if (end > start) {
                // The whole text before the word is measured, blanks included, so the gap between
                // two words stays uncovered by either rectangle.
                const int x = left + metrics.horizontalAdvance(text.left(start));
                rects << QRect(x, area.top(), metrics.horizontalAdvance(text.mid(start, end - start)), area.height());
            }
            start = end;
        }
        return rects;
    }
    if (auto *group = qobject_cast<const QGroupBox *>(w)) {
        // The option is filled by hand because QGroupBox::initStyleOption is protected.
        QStyleOptionGroupBox option;
        option.initFrom(group);
        option.text = group->title();
        option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        rects << group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
        return rects;
    }
    if (auto *button = qobject_cast<const QAbstractButton *>(w)) {
        // A check box's or radio item's text: its contents, a line high, centred.
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        // The style keeps a separate contents rectangle for each kind of button, past the circle
        // or the tick box, so the class decides which one is asked for.
        const QStyle::SubElement element = qobject_cast<const QRadioButton *>(w) ? QStyle::SE_RadioButtonContents
                                           : qobject_cast<const QCheckBox *>(w)  ? QStyle::SE_CheckBoxContents
                                                                                 : QStyle::SE_PushButtonContents;
        const QRect contents = button->style()->subElementRect(element, &option, button);
        const int height = metrics.height();
        // The line is centred in the widget's full height: 24 px of control and 16 px of text give
        // a top of 4.
        rects << QRect(contents.left(), (w->height() - height) / 2, metrics.horizontalAdvance(plain(button->text())), height);
        return rects;
    }
    rects << w->rect();
    return rects;
}

// What is wrong with the room a control gives its text; empty when it fits.
QString fitProblem(const QWidget *w)
{
    const QFontMetrics metrics(w->font());
    if (auto *label = qobject_cast<const QLabel *>(w)) {
        const QRect area = label->contentsRect();
        if (label->wordWrap() || label->text().contains(QLatin1Char('\n'))) {
            // The width is the real one but the height is 10000 px, so the text can wrap as far
            // down as it likes and the result tells the height it needs. The vertical alignment is
            // dropped since just the size of the result is used.
            const QRect needed =
                metrics.boundingRect(QRect(area.topLeft(), QSize(area.width(), 10000)),
                                     int(label->alignment() & Qt::AlignHorizontal_Mask) | Qt::TextWordWrap, label->text());
            // A word longer than the line cannot wrap: it is cut at the side.
            if (needed.width() > area.width())
                return QStringLiteral("needs %1 px, has %2").arg(needed.width()).arg(area.width());
            return needed.height() <= area.height() ? QString()
                                                   : QStringLiteral("needs %1 px of height, has %2").arg(needed.height()).arg(area.height());
        }
        // A label for a control shows its &-letter underlined, not as "&".
        const int width = metrics.horizontalAdvance(label->buddy() ? plain(label->text()) : label->text());
        if (width > area.width())
            return QStringLiteral("needs %1 px, has %2").arg(width).arg(area.width());
        if (metrics.height() > area.height())
            return QStringLiteral("needs %1 px of height, has %2").arg(metrics.height()).arg(area.height());
        return QString();
    }
    if (auto *check = qobject_cast<const QCheckBox *>(w)) {
        QStyleOptionButton option;
        option.initFrom(check);
        option.text = check->text();
        // This is the width the style leaves beside the tick box, which is less than the width of
        // the control.
        const QRect room = check->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, check);
        const int width = metrics.horizontalAdvance(plain(check->text()));
        return width <= room.width() ? QString() : QStringLiteral("needs %1 px, has %2").arg(width).arg(room.width());
    }
    if (auto *radio = qobject_cast<const QRadioButton *>(w)) {
        QStyleOptionButton option;
        option.initFrom(radio);
        option.text = radio->text();
        const QRect room = radio->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, radio);
        const int width = metrics.horizontalAdvance(plain(radio->text()));
        return width <= room.width() ? QString() : QStringLiteral("needs %1 px, has %2").arg(width).arg(room.width());
    }
    if (auto *button = qobject_cast<const QPushButton *>(w)) {
        // The caption needs 8 px more than its text, counted against the whole button: a text of
        // 52 px asks for a button of 60 px.
        const int width = metrics.horizontalAdvance(plain(button->text())) + 8;
        return width <= button->width() ? QString() : QStringLiteral("needs %1 px, has %2").arg(width).arg(button->width());
    }
    if (auto *group = qobject_cast<const QGroupBox *>(w)) {
        // textRects gives exactly one rectangle for a group box, so taking the first needs no
        // check for an empty list.
        const QRect label = textRects(group).constFirst();
        // The blanks at the end show nothing.
        QString title = group->title();
        while (title.endsWith(QLatin1Char(' ')))
            title.chop(1);
        const int width = metrics.horizontalAdvance(title);
        // The title's rectangle must also lie inside the box. A message whose two numbers seem to
        // fit therefore points to a title placed outside.
        if (width > label.width() || !group->rect().contains(label))
            return QStringLiteral("title needs %1 px, has %2").arg(width).arg(label.width());
        return QString();
    }
    return QString();
}

QString describe(const QWidget *w)
{
    // Names a control in a message by its object name, or by its class when it has none, followed
    // by the first 40 characters of its text. Other kinds of widget get empty quotes.
    QString text;
    if (auto *label = qobject_cast<const QLabel *>(w))
        text = label->text();
    else if (auto *button = qobject_cast<const QAbstractButton *>(w))
        text = button->text();
    else if (auto *group = qobject_cast<const QGroupBox *>(w))
        text = group->title();
    return QStringLiteral("%1 \"%2\"").arg(w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                                                      : w->objectName(),
                                            text.left(40));
}

// Walks the visible controls under top and collects every problem.
QStringList problemsUnder(QWidget *top)
{
    QStringList problems;
    // The search goes through all levels below top, but top itself is not in the list.
    const QList<QWidget *> widgets = top->findChildren<QWidget *>();
    for (QWidget *w : widgets) {
        // The pages of a tab widget that are not current are hidden, so a tab has to be made
        // current before its controls are checked. A window's geometry is in screen coordinates
        // and cannot be compared with its parent's.
        if (!w->isVisible() || w->isWindow())
            continue;
        if (showsText(w)) {
            const QString problem = fitProblem(w);
            if (!problem.isEmpty())
                problems << describe(w) + QStringLiteral(": ") + problem;
            // Nothing sticks out of its parent, where it would be cut off.
            QWidget *parent = w->parentWidget();
            // geometry() is in the parent's coordinates, as is the parent's rect(). A control 20
            // px wide at x 90 in a parent of 100 px is reported.
            if (parent && !parent->rect().contains(w->geometry()))
                problems << describe(w) + QStringLiteral(": sticks out of its parent ") + describe(parent);
            // A box's frame must not run through the text of what is in it.
            if (auto *group = qobject_cast<QGroupBox *>(parent)) {
                QStyleOptionGroupBox option;
                option.initFrom(group);
                option.text = group->title();
                option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
                // The contents begin below the title and the top line of the frame, so text that
                // starts above this rectangle meets that line.
                const QRect inside =
                    group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxContents, group);
                for (QRect text : textRects(w)) {
                    // textRects answers in the control's own coordinates; adding its position
                    // brings them into the parent's, where inside and the siblings are given.
                    text.translate(w->pos());
                    if (!group->title().isEmpty() && text.top() < inside.top())
                        problems << describe(w) + QStringLiteral(": crossed by the frame of ") + describe(group);
                }
            }
        }
        // No sibling covers a control's text.
        QWidget *parent = w->parentWidget();
        if (!parent || !showsText(w))
            continue;
        // Direct children of one parent share its coordinates, so their geometries can be compared
        // without mapping.
        for (QWidget *sibling : parent->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (sibling == w || !sibling->isVisible() || sibling->isWindow())
                continue;
            // A box holding the control is its place, not a cover.
            if (sibling->geometry().contains(w->geometry()) && qobject_cast<QGroupBox *>(sibling) == nullptr
                && !showsText(sibling) && sibling->inherits("QFrame"))
                continue;
            for (QRect text : textRects(w)) {
                text.translate(w->pos());
                // The stacking order is not looked at: an overlap with a word counts whichever of
                // the two is drawn on top. A field set between two words touches neither rectangle
                // and passes.
                if (sibling->geometry().intersects(text))
                    problems << describe(sibling) + QStringLiteral(" covers the text of ") + describe(w);
            }
        }
    }
    // A sibling that covers two words of one label adds the same message twice.
    problems.removeDuplicates();
    return problems;
}

} // namespace

void TestTextFit::everyTab_data()
{
    QTest::addColumn<int>("tab");
    // The position in this list is the tab index that everyTab selects, so the order must follow
    // the tabs of PageControl.
    const char *names[] = {"Adventure", "Level settings", "Logical scheme", "Elements", "Letters"};
    for (int tab = 0; tab < 5; ++tab)
        QTest::newRow(names[tab]) << tab;
}

void TestTextFit::everyTab()
{
    QFETCH(int, tab);
    auto window = shownWindow();
    click(window, "BtnNew");
    control<QTabWidget>(window, "PageControl")->setCurrentIndex(tab);
    // Both goal captions.
    for (int type : {0, 1}) {
        control<TRadioGroup>(window, "RGLevelType")->button(type)->click();
        // Lets pending layout work finish before anything is measured.
        QApplication::processEvents();
        QStringList problems = problemsUnder(window->centralWidget());
        // showsText does not know tab bars, so their captions are measured here. A tab needs its
        // text plus 12 px: 60 px of text asks for 72.
        QTabBar *bar = control<QTabWidget>(window, "PageControl")->tabBar();
        for (int i = 0; i < bar->count(); ++i)
            if (bar->tabRect(i).width() < QFontMetrics(bar->font()).horizontalAdvance(bar->tabText(i)) + 12)
                problems << QStringLiteral("tab \"%1\" is cut").arg(bar->tabText(i));
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }
}

void TestTextFit::aboutBox()
{
    auto window = shownWindow();
    // Declared after window, so it is destroyed first and its parent no longer has it among its
    // children.
    TAbout about(window.get());
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    const QStringList problems = problemsUnder(&about);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

void TestTextFit::otherWindows_data()
{
    QTest::addColumn<QString>("name");
    for (const char *name : {"find and replace", "change levels", "compare", "panels", "status bar"})
        QTest::newRow(name) << name;
}

// The dialogs and panels the editor has besides its tabs, at the size they open with.
void TestTextFit::otherWindows()
{
    QFETCH(QString, name);
    auto window = shownWindow();
    click(window, "BtnNew");
    QStringList problems;
    if (name == QLatin1String("find and replace")) {
        ::trigger(window, "FindReplaceCells1");
        // This dialog stays open while the test goes on, so it can be found by name and measured
        // from here.
        auto *find = window->findChild<QDialog *>(QStringLiteral("FindReplaceDialog"));
        QVERIFY(find && QTest::qWaitForWindowExposed(find));
        problems = problemsUnder(find);
    } else if (name == QLatin1String("change levels")) {
        DialogAnswerer answers;
        // The answer is set up before the action is triggered, since the dialog is measured and
        // closed from inside this callback.
        answers.then([&](QWidget *dialog) {
            problems = problemsUnder(dialog);
            dialog->close();
        });
        ::trigger(window, "ChangeLevels1");
        // Without this check a dialog that failed to open would leave problems empty and the row
        // would pass.
        QVERIFY(answers.allAnswered());
    } else if (name == QLatin1String("compare")) {
        TCompareView *compare = window->compareWith(window->adventure(), QStringLiteral("other.zdv"));
        QVERIFY(compare && QTest::qWaitForWindowExposed(compare));
        problems = problemsUnder(compare);
    } else if (name == QLatin1String("panels")) {
        window->setPanelWanted(window->overviewDock(), true);
        window->setPanelWanted(control<QDockWidget>(window, "HistoryDock"), true);
        // The panels lay out after their contents come, later under load.
        for (int wait = 0; wait < 40; ++wait) {
            // Tries up to 40 times, 50 ms apart, so at most about two seconds of waiting. The list
            // is cleared in each round, so the verdict rests on the last layout seen, and the
            // first round without problems ends the loop.
            QTest::qWait(50);
            problems.clear();
            for (QDockWidget *dock : window->findChildren<QDockWidget *>())
                problems += problemsUnder(dock);
            if (problems.isEmpty())
                break;
        }
    } else {
        // The row "status bar" ends up here, as would a new row that has no branch of its own.
        problems = problemsUnder(window->statusBar());
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

void TestTextFit::messageDialogs_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("buttons");
    // In the window's language: each text from the context that asks it.
    const auto session = [](const char *text) { return QCoreApplication::translate("TFileSession", text); };
    QTest::newRow("unsaved work") << session("You have some unsaved work. Save now?")
                                  << QStringList{session("&Yes"), session("&No"), session("Cancel")};
    QTest::newRow("exit") << session("Do you want to exit OVIK?") << QStringList{session("&Yes"), session("&No"), ""};
    QTest::newRow("level beyond the count")
        << QCoreApplication::translate("TOvikMain", "You can not edit Level %1!\rFirst increase Advenure number of "
                                                    "levels\rin the Adventure tab.")
               .arg(7)
        << QStringList{QCoreApplication::translate("TOvikMain", "&OK"), "", ""};
    QTest::newRow("changed elsewhere")
        << session("The file %1 was changed by another program since it was opened or last saved here. Overwrite it?")
               .arg(QStringLiteral("/a/rather/long/path/to/an/adventure.zdv"))
        << QStringList{session("&Overwrite"), session("Save &as..."), session("Cancel")};
}

void TestTextFit::messageDialogs()
{
    QFETCH(QString, text);
    QFETCH(QStringList, buttons);
    auto window = shownWindow();
    QStringList problems;
    // MessageDialog returns once the dialog is closed, so the measuring is queued first and runs
    // in the dialog's own event loop. The captured locals are still alive then.
    QTimer::singleShot(0, [&] {
        QWidget *dialog = QApplication::activeModalWidget();
        if (!dialog) {
            // Recorded as a problem, because an empty list would count as success.
            problems << QStringLiteral("no dialog");
            return;
        }
        problems = problemsUnder(dialog);
        // Closing the dialog lets the call to MessageDialog below return.
        dialog->close();
    });
    // Three captions are read by index, so each row has to supply a list of three entries.
    MessageDialog(text, QStringLiteral("Question"), buttons[0], buttons[1], buttons[2], 32, 1, window.get());
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

// Every case in English, then in each language the editor speaks
// (OVIK_TEXTFIT_LANGUAGES="de pl" picks some).
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QStringList languages = {QString()};
    // Names are separated by blanks. A variable that is set but empty yields no names, so just the
    // English round runs.
    languages += qEnvironmentVariableIsSet("OVIK_TEXTFIT_LANGUAGES")
                     ? qEnvironmentVariable("OVIK_TEXTFIT_LANGUAGES").split(QLatin1Char(' '), Qt::SkipEmptyParts)
                     : editorLanguages();
    int failed = 0;
    for (const QString &language : languages) {
        // The installer returns the language it found. Any other result than the one asked for
        // counts as a failure and the round is skipped, or the English texts would be measured
        // under the wrong heading.
        if (!language.isEmpty() && installEditorLanguage(QLocale(language)) != language) {
            qWarning("no catalog for %s", qPrintable(language));
            ++failed;
            continue;
        }
        std::fprintf(stderr, "== text fit in %s\n", language.isEmpty() ? "English" : qPrintable(language));
        TestTextFit test;
        // qExec returns the number of failed tests, and the sum becomes the exit status. The same
        // arguments go to each round, so a test named on the command line runs in each language.
        failed += QTest::qExec(&test, argc, argv);
        removeEditorLanguage();
    }
    return failed;
}
#include "tst_textfit.moc"
