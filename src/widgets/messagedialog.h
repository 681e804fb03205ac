// SPDX-License-Identifier: MIT
#pragma once
// The modal dialog of every question and every error the user can mend.
#include <QDialog>

class QLabel;
class QPushButton;

namespace MessageDialogLayout {
constexpr int IconLeft = 20;
constexpr int IconSize = 32;
constexpr int TextLeft = 72;
constexpr int ButtonWidth = 77;
constexpr int ButtonHeight = 23;
} // namespace MessageDialogLayout

// No answer is safer than another: the close box and Esc act as in any
// message dialog.
constexpr int NoSafeButton = 0;

// The dialog itself, exposed so tests and callers can inspect what is shown.
class TMessageDialog : public QDialog {
    Q_OBJECT
public:
    TMessageDialog(const QString &msgText, const QString &dlgCaption, const QString &button1Caption,
                   const QString &button2Caption, const QString &button3Caption, int iconKind, int defaultButton,
                   QWidget *ownerForm);

    int buttonCount() const { return m_buttonCount; }
    // The button the keyboard focus starts on (1 unless a question of ours
    // wants Enter to press a safer one).
    void setFocusButton(int number) { m_focusButton = number; }
    // Makes the dialog one of our questions: the close box and Esc give this
    // answer, the one that changes nothing, and while a button has the focus
    // the underlined letter of an answer presses it without Alt.
    void setSafeButton(int number) { m_safeButton = number; }
    // A "Show changes" button below the others that opens a box with these
    // lines (what another program changed, for example).
    void setDetails(const QStringList &lines);
    int textHeight() const { return m_textHeight; }

public slots:
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    bool pressLetterOfAnAnswer(QKeyEvent *event);

    int m_buttonCount = 1;
    int m_textHeight = 0;
    QPushButton *m_firstButton = nullptr;
    int m_focusButton = 1;
    int m_safeButton = NoSafeButton;
};

// Returns the number of the button pressed (1, 2 or 3). Closing the dialog
// answers 3 where a third (cancel) button exists, else 2; a question given
// its safe button answers that to the close box and to Esc.
int MessageDialog(const QString &msgText, const QString &dlgCaption, const QString &button1Caption,
                  const QString &button2Caption, const QString &button3Caption, int iconKind, int defaultButton,
                  QWidget *ownerForm, int safeButton = NoSafeButton);

// The same question with the keyboard focus, and so Enter, on the default
// button: for questions whose first answer would overwrite or drop work.
int SafeMessageDialog(const QString &msgText, const QString &dlgCaption, const QString &button1Caption,
                      const QString &button2Caption, const QString &button3Caption, int iconKind, int defaultButton,
                      QWidget *ownerForm, int safeButton, const QStringList &details = QStringList());
