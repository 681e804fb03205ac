// SPDX-License-Identifier: MIT
#include "dialoganswerer.h"
#include "messagedialog.h"

#include <QScreen>
#include <QStyle>
#include <QtTest>

// Checks the message box in two ways. The tests of layout, default button, position and icon build
// a TMessageDialog and inspect its children without running it. The tests of answers call
// MessageDialog or SafeMessageDialog, which return only once the box has ended, so the key, click
// or callback is queued on a DialogAnswerer before the call and the returned button number is
// compared after it. Most boxes share one owner widget, which stays on show once a test has shown
// it.
class TestMessageDialog : public QObject {
    Q_OBJECT
private slots:
    void layout_data();
    void layout();
    void longMessageWraps();
    void tallMessagePushesButtonsDown();
    void carriageReturnsBreakLines();
    void defaultButton_data();
    void defaultButton();
    void focusStartsOnButtonOne();
    void centredOverTheOwner();
    void answers_data();
    void answers();
    void escapeWithoutCancelButtonDoesNothing();
    void questionsGiveTheirSafeAnswer_data();
    void questionsGiveTheirSafeAnswer();
    void letterAloneAnswersOnAButton_data();
    void letterAloneAnswersOnAButton();
    void icons_data();
    void icons();

private:
    // A member rather than a static, because a widget can be made only once the application object
    // exists. The dialogs built on the stack go before it, so it never deletes them as its
    // children.
    QWidget m_owner;
};

namespace {

// Buttons are found by object name, Button1 upwards. A button that was not made gives null, which
// the layout test uses to prove that there is no further one.
QPushButton *button(const QDialog &dialog, int number)
{
    return dialog.findChild<QPushButton *>(QStringLiteral("Button%1").arg(number));
}

// Works out independently the rectangle the message should take, wrapped at half the width of the
// dialog's screen.
QRect measure(const TMessageDialog &dialog, const QString &text)
{
    const int half = dialog.screen()->geometry().width() / 2;
    QString shown = text;
    // The dialog shows carriage returns as line breaks, so they have to be turned into line feeds
    // before measuring.
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // The height of 0 does not clip: with word wrap the width is the limit, and the result grows
    // downwards as far as the text needs.
    return QFontMetrics(dialog.font()).boundingRect(QRect(0, 0, half, 0), Qt::TextWordWrap, shown);
}

} // namespace

void TestMessageDialog::layout_data()
{
    // An offset runs from the middle of the dialog to a button's left edge. With buttons 77 wide,
    // -81 and 4 leave a gap of 8: -81 + 77 = -4.
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QList<int>>("offsets");
    QTest::newRow("one") << QStringList{"&OK", "", ""} << QList<int>{-38};
    QTest::newRow("two") << QStringList{"&Yes", "No", ""} << QList<int>{-81, 4};
    QTest::newRow("three") << QStringList{"&Yes", "No", "Cancel"} << QList<int>{-123, -38, 46};
    // The third caption counts only when there is a second, so this dialog has one button, placed
    // as in the first row.
    QTest::newRow("third without second") << QStringList{"&OK", "", "Cancel"} << QList<int>{-38};
}

void TestMessageDialog::layout()
{
    QFETCH(QStringList, captions);
    QFETCH(QList<int>, offsets);
    const QString text = QStringLiteral("Do you want to exit OVIK?");
    TMessageDialog dialog(text, "Question", captions[0], captions[1], captions[2], 32, 1, &m_owner);
    const int th = dialog.textHeight();
    // The unit for the vertical spacing is the height of one line of these letters in the dialog's
    // own font, so the expected values follow the font.
    QCOMPARE(th, QFontMetrics(dialog.font()).boundingRect("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz").height());
    // Whole-number division: a text height of 15 puts the top at 15 + 7 = 22.
    const int top = th + th / 2;
    const QRect measured = measure(dialog, text);
    auto *icon = dialog.findChild<QLabel *>("Icon");
    auto *message = dialog.findChild<QLabel *>("Message");
    QCOMPARE(icon->geometry(), QRect(20, top, 32, 32));
    // The text starts at 72: a margin of 20, the icon's 32 and another 20.
    QCOMPARE(message->geometry(), QRect(72, top, measured.width(), measured.height()));
    // The 102 is the 72 to the left of the text and 30 to its right.
    const int width = measured.width() + 102;
    QCOMPARE(dialog.width(), width);
    const int buttonTop = top + qMax(32, measured.height()) + 20;
    QCOMPARE(dialog.height(), buttonTop + 23 + th);
    QCOMPARE(dialog.buttonCount(), offsets.size());
    for (int i = 0; i < offsets.size(); ++i)
        QCOMPARE(button(dialog, i + 1)->geometry(), QRect(width / 2 + offsets[i], buttonTop, 77, 23));
    // One number past the last expected button must find nothing.
    QCOMPARE(button(dialog, offsets.size() + 1), nullptr);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Question"));
    QCOMPARE(button(dialog, 1)->text(), captions[0]);
}

void TestMessageDialog::longMessageWraps()
{
    // About 2200 characters, much wider than half a screen, so the text has to wrap.
    const QString text = QString("many words ").repeated(200).trimmed();
    TMessageDialog dialog(text, "Error", "&OK", "", "", 48, 1, &m_owner);
    const int half = dialog.screen()->geometry().width() / 2;
    auto *message = dialog.findChild<QLabel *>("Message");
    QVERIFY(message->wordWrap());
    QVERIFY(message->width() <= half);
    // The lower bound catches a text wrapped far too early; with words this short, the lines come
    // close to the limit.
    QVERIFY(message->width() > half / 2);
    QCOMPARE(message->width(), measure(dialog, text).width());
    QCOMPARE(dialog.width(), message->width() + 102);
}

void TestMessageDialog::tallMessagePushesButtonsDown()
{
    const QString text = QStringLiteral("one\rtwo\rthree\rfour\rfive");
    TMessageDialog dialog(text, "Error", "&OK", "", "", 48, 1, &m_owner);
    auto *message = dialog.findChild<QLabel *>("Message");
    // A condition for the next check: were the text no taller than the icon, the icon would decide
    // where the buttons go.
    QVERIFY(message->height() > 32);
    QCOMPARE(button(dialog, 1)->y(), message->y() + message->height() + 20);
}

void TestMessageDialog::carriageReturnsBreakLines()
{
    const QChar cr(13);
    const QString text = QStringLiteral("You can not edit Level 7!") + cr + "First increase Advenure number of levels" + cr
                         + "in the Adventure tab.";
    TMessageDialog dialog(text, "Error", "&OK", "", "", 48, 1, &m_owner);
    auto *message = dialog.findChild<QLabel *>("Message");
    // The label holds line feeds in place of the carriage returns, so splitting at them gives the
    // three lines.
    QCOMPARE(message->text().split(QLatin1Char('\n')).size(), 3);
    const QFontMetrics metrics(dialog.font());
    // The middle line is the widest and sets the width. The 10000 pixels keep it from wrapping
    // while it is measured.
    QCOMPARE(message->width(), metrics.boundingRect(QRect(0, 0, 10000, 0), Qt::TextWordWrap,
                                                    QStringLiteral("First increase Advenure number of levels")).width());
    QVERIFY(message->height() >= 3 * metrics.height() - 2);
}

void TestMessageDialog::defaultButton_data()
{
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<int>("requested");
    QTest::addColumn<int>("expected"); // 0: none
    QTest::newRow("1") << QStringList{"a", "b", "c"} << 1 << 1;
    QTest::newRow("2") << QStringList{"a", "b", "c"} << 2 << 2;
    QTest::newRow("3") << QStringList{"a", "b", "c"} << 3 << 3;
    // A number that names none of the three buttons falls back to the first.
    QTest::newRow("7 means 1") << QStringList{"a", "b", "c"} << 7 << 1;
    // A valid number whose button is absent does not fall back: no button is the default then.
    QTest::newRow("2 without second") << QStringList{"a", "", ""} << 2 << 0;
    QTest::newRow("3 without third") << QStringList{"a", "b", ""} << 3 << 0;
    // Without a second caption the third button is not made, so there is nothing to mark.
    QTest::newRow("3 with third but no second") << QStringList{"a", "", "c"} << 3 << 0;
}

void TestMessageDialog::defaultButton()
{
    QFETCH(QStringList, captions);
    QFETCH(int, requested);
    QFETCH(int, expected);
    TMessageDialog dialog("Text", "Question", captions[0], captions[1], captions[2], 32, requested, &m_owner);
    // Checks each button there is, so a second default would show up too. An expected 0 matches no
    // button, as the numbers start at 1.
    for (int i = 1; i <= dialog.buttonCount(); ++i)
        QCOMPARE(button(dialog, i)->isDefault(), i == expected);
}

// The default asked for is button 2, yet the focus must be on button 1: the two are set apart from
// each other.
void TestMessageDialog::focusStartsOnButtonOne()
{
    m_owner.show();
    DialogAnswerer answers;
    bool focused = false;
    // Runs while the box is open. It notes where the focus is, then presses button 2 so that the
    // call below can return.
    answers.then([&focused](QWidget *w) {
        focused = QApplication::focusWidget() == button(*qobject_cast<QDialog *>(w), 1);
        button(*qobject_cast<QDialog *>(w), 2)->click();
    });
    QCOMPARE(MessageDialog("Text", "Question", "&Yes", "No", "Cancel", 32, 2, &m_owner), 2);
    QVERIFY(focused);
}

void TestMessageDialog::centredOverTheOwner()
{
    // An owner of its own, because the position is worked out from a known place and size.
    QWidget owner;
    owner.setGeometry(100, 80, 600, 400);
    owner.show();
    // The frame's size is dependable only after the window system has put the window on show.
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    TMessageDialog dialog("Centred", "Question", "&Yes", "No", "", 32, 1, &owner);
    const QRect frame = owner.frameGeometry();
    // The dialog is placed before it is ever shown. For an owner frame of 600 x 400 at (100, 80),
    // a dialog of 300 x 100 goes to (250, 230).
    QCOMPARE(dialog.pos(), QPoint(frame.left() + (frame.width() - dialog.width()) / 2,
                                  frame.top() + (frame.height() - dialog.height()) / 2));
}

void TestMessageDialog::answers_data()
{
    QTest::addColumn<int>("buttons");
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("result");
    QTest::newRow("button 1 of 3") << 3 << "1" << 1;
    QTest::newRow("button 2 of 3") << 3 << "2" << 2;
    QTest::newRow("button 3 of 3") << 3 << "3" << 3;
    QTest::newRow("Esc in 3 cancels") << 3 << "esc" << 3;
    QTest::newRow("close box in 3 cancels") << 3 << "close" << 3;
    QTest::newRow("close box in 2 answers 2") << 2 << "close" << 2;
    // The close box answers 2 even when there is no button 2, so a caller with a single button can
    // get a number that no button has.
    QTest::newRow("close box in 1 answers 2") << 1 << "close" << 2;
    QTest::newRow("Enter presses default 1") << 2 << "enter" << 1;
    QTest::newRow("accelerator Y") << 3 << "alt+y" << 1;
}

void TestMessageDialog::answers()
{
    QFETCH(int, buttons);
    QFETCH(QString, action);
    QFETCH(int, result);
    m_owner.show();
    DialogAnswerer answers;
    if (action == "esc")
        answers.key(Qt::Key_Escape);
    else if (action == "close")
        answers.closeBox();
    else if (action == "enter")
        answers.key(Qt::Key_Return);
    else if (action == "alt+y")
        answers.then([](QWidget *w) { QTest::keyClick(w, Qt::Key_Y, Qt::AltModifier); });
    else
        answers.button(action.toInt());
    // An empty caption means no button. The & in "&Yes" is what makes Alt+Y work.
    const QString captions[3] = {"&Yes", buttons > 1 ? "No" : "", buttons > 2 ? "Cancel" : ""};
    QCOMPARE(MessageDialog("Question?", "Question", captions[0], captions[1], captions[2], 32, 1, &m_owner), result);
}

void TestMessageDialog::escapeWithoutCancelButtonDoesNothing()
{
    m_owner.show();
    for (int buttons : {1, 2}) {
        // A new answerer for each pass, so that nothing queued for one box is left for the next.
        DialogAnswerer answers;
        bool stillOpen = false;
        // Esc must leave the box open, so the callback has to end it with button 1, or the call
        // below would never return.
        answers.then([&stillOpen](QWidget *w) {
            QTest::keyClick(w, Qt::Key_Escape);
            stillOpen = w->isVisible();
            button(*qobject_cast<QDialog *>(w), 1)->click();
        });
        QCOMPARE(MessageDialog("Text", "Error", "&OK", buttons > 1 ? "No" : "", "", 48, 1, &m_owner), 1);
        QVERIFY(stillOpen);
    }
}

void TestMessageDialog::questionsGiveTheirSafeAnswer_data()
{
    // The safe column is the number passed to SafeMessageDialog: Esc and the close box answer with
    // it, while Enter presses the default button.
    QTest::addColumn<int>("buttons");
    QTest::addColumn<int>("defaultButton");
    QTest::addColumn<int>("safe");
    QTest::addColumn<QString>("way");
    QTest::addColumn<int>("result");
    // The answer named, not the number of buttons, decides.
    QTest::newRow("Yes/No: close box") << 2 << 1 << 2 << "close" << 2;
    QTest::newRow("Yes/No: Esc") << 2 << 1 << 2 << "esc" << 2;
    QTest::newRow("Yes/No: Enter stays Yes") << 2 << 1 << 2 << "enter" << 1;
    QTest::newRow("safe first of two: close box") << 2 << 2 << 1 << "close" << 1;
    QTest::newRow("safe first of two: Esc") << 2 << 2 << 1 << "esc" << 1;
    // Default and safe answer differ here, so the row tells the two apart: Enter gives 2 where Esc
    // gives 1.
    QTest::newRow("safe first of two: Enter presses the default") << 2 << 2 << 1 << "enter" << 2;
    QTest::newRow("Yes/No/Cancel: close box") << 3 << 1 << 3 << "close" << 3;
    QTest::newRow("Yes/No/Cancel: Esc") << 3 << 1 << 3 << "esc" << 3;
    QTest::newRow("safe second of three: close box") << 3 << 1 << 2 << "close" << 2;
    QTest::newRow("safe second of three: Esc") << 3 << 1 << 2 << "esc" << 2;
    QTest::newRow("Esc in the changes box") << 2 << 1 << 2 << "esc in changes" << 2;
}

void TestMessageDialog::questionsGiveTheirSafeAnswer()
{
    QFETCH(int, buttons);
    QFETCH(int, defaultButton);
    QFETCH(int, safe);
    QFETCH(QString, way);
    QFETCH(int, result);
    m_owner.show();
    DialogAnswerer answers;
    if (way == "close")
        answers.closeBox();
    else if (way == "esc")
        answers.key(Qt::Key_Escape);
    else if (way == "enter")
        answers.key(Qt::Key_Return);
    else
        answers.then([](QWidget *w) {
            // The list of changes is brought up first, since a widget that is not on show cannot
            // hold the focus.
            w->findChild<QPushButton *>("ShowChanges")->click();
            auto *box = w->findChild<QWidget *>("Changes");
            box->setFocus();
            QTest::keyClick(box, Qt::Key_Escape);
        });
    const QString captions[3] = {"&Yes", "&No", buttons > 2 ? "Cancel" : ""};
    QCOMPARE(SafeMessageDialog("Question?", "Question", captions[0], captions[1], captions[2], 32, defaultButton,
                               &m_owner, safe, {"a change"}),
             result);
    // The right result alone would not reveal an answer left in the queue or a box that was not
    // expected.
    QVERIFY(answers.allAnswered());
    QCOMPARE(answers.unexpected, 0);
}

void TestMessageDialog::letterAloneAnswersOnAButton_data()
{
    QTest::addColumn<bool>("question"); // given a safe answer
    QTest::addColumn<QString>("focus"); // "button" or "changes"
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    // With 0 the test ends the box itself through Cancel, so the call then returns 3.
    QTest::addColumn<int>("result"); // 0: nothing happens
    QTest::newRow("N answers No") << true << "button" << int(Qt::Key_N) << int(Qt::NoModifier) << 2;
    QTest::newRow("Y answers Yes") << true << "button" << int(Qt::Key_Y) << int(Qt::NoModifier) << 1;
    QTest::newRow("Shift+N answers No") << true << "button" << int(Qt::Key_N) << int(Qt::ShiftModifier) << 2;
    QTest::newRow("Alt+N answers No") << true << "button" << int(Qt::Key_N) << int(Qt::AltModifier) << 2;

    // Ctrl is the modifier that stops the letter; Shift and Alt in the rows above do not.
    QTest::newRow("Ctrl+N does nothing") << true << "button" << int(Qt::Key_N) << int(Qt::ControlModifier) << 0;
    QTest::newRow("a letter of no button does nothing") << true << "button" << int(Qt::Key_Q) << int(Qt::NoModifier) << 0;
    QTest::newRow("N in the changes box does nothing") << true << "changes" << int(Qt::Key_N) << int(Qt::NoModifier) << 0;
    // Error boxes and other dialogs keep Alt for their letters.
    QTest::newRow("not a question: N does nothing") << false << "button" << int(Qt::Key_N) << int(Qt::NoModifier) << 0;
}

void TestMessageDialog::letterAloneAnswersOnAButton()
{
    QFETCH(bool, question);
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, result);
    m_owner.show();
    DialogAnswerer answers;
    bool stillOpen = false;
    answers.then([&](QWidget *w) {
        // The key goes to the widget with the focus rather than to the dialog, because the same
        // letter answers on a button and does nothing in the list.
        QWidget *target = QApplication::focusWidget();
        if (focus == "changes") {
            w->findChild<QPushButton *>("ShowChanges")->click();
            target = w->findChild<QWidget *>("Changes");
            target->setFocus();
        }
        QVERIFY(target && target->window() == w);
        QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        // A shortcut presses its button a moment later, as a click is shown.
        QTest::qWait(300);
        stillOpen = w->isVisible();
        // A box that the key left open is ended with Cancel, or the call would not return.
        if (stillOpen)
            button(*qobject_cast<QDialog *>(w), 3)->click();
    });
    // NoSafeButton turns the same box into one that is not a question, which is what the last row
    // needs.
    const int answer = SafeMessageDialog("Save now?", "Question", "&Yes", "&No", "Cancel", 32, 1, &m_owner,
                                         question ? 3 : NoSafeButton, {"a change"});
    QVERIFY(answers.allAnswered());
    // Whether the box was still open tells a key without effect from one that pressed Cancel, as
    // both would return 3.
    QCOMPARE(stillOpen, result == 0);
    QCOMPARE(answer, result == 0 ? 3 : result);
}

void TestMessageDialog::icons_data()
{
    QTest::addColumn<int>("kind");
    // The four kinds with an icon of the style name it here; 128 and any unknown number show the
    // application's icon.
    QTest::addColumn<int>("standard"); // -1: the application's icon
    QTest::newRow("16 stop") << 16 << int(QStyle::SP_MessageBoxCritical);
    QTest::newRow("32 question") << 32 << int(QStyle::SP_MessageBoxQuestion);
    QTest::newRow("48 exclamation") << 48 << int(QStyle::SP_MessageBoxWarning);
    QTest::newRow("64 information") << 64 << int(QStyle::SP_MessageBoxInformation);
    QTest::newRow("128 application") << 128 << -1;
    QTest::newRow("unknown index") << 12345 << -1;
}

void TestMessageDialog::icons()
{
    QFETCH(int, kind);
    QFETCH(int, standard);
    // A plain magenta square cannot be mistaken for a standard icon. It is set before the dialog
    // is built and stays the application's icon afterwards.
    QPixmap appIcon(32, 32);
    appIcon.fill(Qt::magenta);
    QApplication::setWindowIcon(QIcon(appIcon));
    TMessageDialog dialog("Text", "Question", "&Yes", "", "", kind, 1, &m_owner);
    const QImage shown = dialog.findChild<QLabel *>("Icon")->pixmap().toImage();
    // The dialog's own style supplies the expected icon, so the test holds whatever style is in
    // use.
    const QIcon expectedIcon = standard >= 0 ? dialog.style()->standardIcon(QStyle::StandardPixmap(standard))
                                             : QApplication::windowIcon();
    // Compared as images, pixel by pixel, at the 32 x 32 the icon label has.
    QCOMPARE(shown, expectedIcon.pixmap(32, 32).toImage());
}

QTEST_MAIN(TestMessageDialog)
#include "tst_messagedialog.moc"
