// SPDX-License-Identifier: MIT
#include "messagedialog.h"

#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

using namespace MessageDialogLayout;

namespace {

// Picks the style's picture for the four icon kinds known here. Any other kind gives a null icon,
// which sends the constructor on to its fallbacks.
QIcon iconFor(int iconKind, const QStyle *style)
{
    switch (iconKind) {
    case 16: return style->standardIcon(QStyle::SP_MessageBoxCritical);
    case 32: return style->standardIcon(QStyle::SP_MessageBoxQuestion);
    case 48: return style->standardIcon(QStyle::SP_MessageBoxWarning);
    case 64: return style->standardIcon(QStyle::SP_MessageBoxInformation);
    default: return {};
    }
}

int screenWidth(const QWidget *owner)
{
    const QScreen *screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->geometry().width() : 1024;
}

} // namespace

// Places everything by hand, without a layout: the text is measured first, and the width, the
// button row and the height follow from it. The size is fixed at the end, so a text or font
// changed later would not be fitted again; only setDetails enlarges the dialog.
TMessageDialog::TMessageDialog(const QString &msgText, const QString &dlgCaption, const QString &button1Caption,
                               const QString &button2Caption, const QString &button3Caption, int iconKind,
                               int defaultButton, QWidget *ownerForm)
    : QDialog(ownerForm, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                             | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint)
{
    setObjectName(QStringLiteral("MessageDialog"));
    setWindowTitle(dlgCaption);
    // A window does not inherit its parent's font, so the owner's is copied. This must come before
    // the metrics below, or the text would be measured in one font and drawn in another.
    if (ownerForm) {
        QFont font = ownerForm->font();
        setFont(font);
    }
    const QFontMetrics metrics(font());
    m_textHeight = metrics.boundingRect(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")).height();
    const int top = m_textHeight + m_textHeight / 2;

    auto *icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("Icon"));
    icon->setGeometry(IconLeft, top, IconSize, IconSize);
    QIcon picture = iconFor(iconKind, style());
    // The fallbacks go from the application's icon to the style's computer icon, which serves when
    // the application has set none.
    if (picture.isNull())
        picture = QApplication::windowIcon();
    if (picture.isNull())
        picture = style()->standardIcon(QStyle::SP_ComputerIcon);
    icon->setPixmap(picture.pixmap(IconSize, IconSize));

    // A carriage return breaks the line, as a newline does.
    QString shown = msgText;
    // The pair is replaced first: if each \r were replaced on its own, "a\r\nb" would show an
    // empty line between a and b.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // The text wraps at half the screen's width, 960 pixels on a screen of 1920. The height of 0
    // sets no limit: the rectangle returned is as tall as the wrapped text.
    const QRect measured = metrics.boundingRect(QRect(0, 0, screenWidth(ownerForm) / 2, 0),
                                                Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, shown);
    auto *text = new QLabel(shown, this);
    text->setObjectName(QStringLiteral("Message"));
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    text->setContentsMargins(0, 0, 0, 0);
    text->setGeometry(TextLeft, top, measured.width(), measured.height());

    const int width = TextLeft + measured.width() + 30;
    // A third caption without a second is dropped, so the numbers of the buttons shown have no
    // gap.
    const QString captions[3] = {button1Caption, button2Caption, button2Caption.isEmpty() ? QString() : button3Caption};
    m_buttonCount = captions[1].isEmpty() ? 1 : (captions[2].isEmpty() ? 2 : 3);
    const int half = width / 2;
    // Left edges relative to the middle, one row per button count. With a text 200 wide the dialog
    // is 302 wide and half is 151, so two buttons start at 70 and 155, 8 pixels apart.
    static const int offsets[3][3] = {{-38, 0, 0}, {-81, 4, 0}, {-123, -38, 46}};
    const int buttonTop = top + qMax(IconSize, measured.height()) + 20;
    for (int i = 0; i < m_buttonCount; ++i) {
        auto *button = new QPushButton(captions[i], this);
        button->setObjectName(QStringLiteral("Button%1").arg(i + 1));
        button->setGeometry(half + offsets[m_buttonCount - 1][i], buttonTop, ButtonWidth, ButtonHeight);
        // An auto-default button becomes the default while it has the focus, so Enter presses the
        // focused answer, even where another was made the default below.
        button->setAutoDefault(true);
        const int result = i + 1;
        connect(button, &QPushButton::clicked, this, [this, result] { done(result); });
        const bool isDefault = defaultButton == 2 ? i == 1 : defaultButton == 3 ? i == 2 : i == 0;
        button->setDefault(isDefault);
        if (i == 0)
            m_firstButton = button;
    }
    setFixedSize(width, buttonTop + ButtonHeight + m_textHeight);

    if (ownerForm) {
        const QRect owner = ownerForm->frameGeometry();
        move(owner.left() + (owner.width() - this->width()) / 2, owner.top() + (owner.height() - height()) / 2);
    }
}

// Places the focus after the base class has handled the event. The button is looked up by its
// object name, so those names must stay "Button1" to "Button3"; a number without a button falls
// back to the first.
void TMessageDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    auto *focused = findChild<QPushButton *>(QStringLiteral("Button%1").arg(m_focusButton));
    if (!focused)
        focused = m_firstButton;
    if (focused)
        focused->setFocus(Qt::OtherFocusReason);
}

void TMessageDialog::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        // Only a third button is a cancel button; otherwise Esc does nothing,
        // unless the question has an answer that changes nothing.
        if (m_safeButton != NoSafeButton)
            done(m_safeButton);
        else if (m_buttonCount == 3)
            done(3);
        // Esc ends here even when it does nothing: QDialog would call reject(), which answers 2 in
        // a two-button question.
        event->accept();
        return;
    }
    if (m_safeButton != NoSafeButton && pressLetterOfAnAnswer(event))
        return;
    QDialog::keyPressEvent(event);
}

bool TMessageDialog::pressLetterOfAnAnswer(QKeyEvent *event)
{
    // As desktop dialogs do: N answers "&No" while a button has the focus.
    // In the changes box a letter stays a letter.
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)
        || !qobject_cast<QPushButton *>(focusWidget()))
        return false;
    // The "Show changes" button is found here too, so its letter opens and closes the list just as
    // an answer's letter presses the answer.
    for (QPushButton *button : findChildren<QPushButton *>()) {
        const QKeySequence letter = QKeySequence::mnemonic(button->text());
        if (letter.isEmpty() || !button->isVisible() || !button->isEnabled())
            continue;
        // The mnemonic of "&No" is Alt+N, and key() leaves out the Alt, so a plain N matches, with
        // or without Shift.
        if (letter[0].key() == Qt::Key(event->key())) {
            event->accept();
            button->click();
            return true;
        }
    }
    return false;
}

void TMessageDialog::reject()
{
    // Reached by the close box. In a three-button question the second answer
    // discards unsaved work, so closing means cancel there.
    if (m_safeButton != NoSafeButton)
        done(m_safeButton);
    else
        done(m_buttonCount == 3 ? 3 : 2);
}

int MessageDialog(const QString &msgText, const QString &dlgCaption, const QString &button1Caption,
                  const QString &button2Caption, const QString &button3Caption, int iconKind, int defaultButton,
                  QWidget *ownerForm, int safeButton)
{
    TMessageDialog dialog(msgText, dlgCaption, button1Caption, button2Caption, button3Caption, iconKind,
                          defaultButton, ownerForm);
    dialog.setSafeButton(safeButton);
    const int result = dialog.exec();
    // A result that is no button number counts as 2, for example the 0 of done(QDialog::Rejected).
    return result >= 1 && result <= 3 ? result : 2;
}

// Builds on the size the constructor fixed, and each call with lines adds another button and box,
// so call it once, before the dialog is shown. An empty list leaves the dialog as it was.
void TMessageDialog::setDetails(const QStringList &lines)
{
    if (lines.isEmpty())
        return;
    const int closedHeight = height() + ButtonHeight + 8;
    //: Opens the list of changes; mnemonic unique among the question's buttons, and the same letter as "Hide &changes".
    auto *toggle = new QPushButton(tr("Show &changes"), this);
    toggle->setObjectName(QStringLiteral("ShowChanges"));
    toggle->setCheckable(true);
    // Enter on this button then goes to the dialog's default answer; Space, a click or its letter
    // toggles the list.
    toggle->setAutoDefault(false);
    // The height ends with a margin of one text height, so this lands 4 pixels below the answers.
    // At height 115 and text height 16 it starts at 103, and the closed dialog grows to 146, where
    // the box begins.
    toggle->setGeometry(IconLeft, height() - m_textHeight + 4, toggle->sizeHint().width(), ButtonHeight);
    auto *box = new QPlainTextEdit(lines.join(QLatin1Char('\n')), this);
    box->setObjectName(QStringLiteral("Changes"));
    box->setReadOnly(true);
    box->setLineWrapMode(QPlainTextEdit::NoWrap);
    const int boxHeight = 12 * fontMetrics().lineSpacing();
    const int boxWidth = qMax(width() - 2 * IconLeft, 480);
    box->setGeometry(IconLeft, closedHeight, boxWidth, boxHeight);
    box->hide();
    const int closedWidth = width();
    setFixedSize(closedWidth, closedHeight);
    // The closed sizes are captured because width() and height() give the open size by the time
    // the list is closed again.
    connect(toggle, &QPushButton::toggled, this, [this, box, toggle, closedWidth, closedHeight, boxWidth, boxHeight](bool open) {
        box->setVisible(open);
        //: Closes the list of changes; mnemonic unique among the question's buttons.
        toggle->setText(open ? tr("Hide &changes") : tr("Show &changes"));
        setFixedSize(open ? qMax(closedWidth, boxWidth + 2 * IconLeft) : closedWidth,
                     open ? closedHeight + boxHeight + m_textHeight : closedHeight);
    });
}

// The setters run before exec(), since showEvent reads the focus button as the dialog appears.
int SafeMessageDialog(const QString &msgText, const QString &dlgCaption, const QString &button1Caption,
                      const QString &button2Caption, const QString &button3Caption, int iconKind, int defaultButton,
                      QWidget *ownerForm, int safeButton, const QStringList &details)
{
    TMessageDialog dialog(msgText, dlgCaption, button1Caption, button2Caption, button3Caption, iconKind,
                          defaultButton, ownerForm);
    dialog.setFocusButton(defaultButton);
    dialog.setSafeButton(safeButton);
    dialog.setDetails(details);
    const int result = dialog.exec();
    return result >= 1 && result <= 3 ? result : 2;
}
