// SPDX-License-Identifier: MIT
#pragma once
// Answers the modal dialogs a test's actions open: message dialogs, error
// boxes and file dialogs, in the order they appear.
#include "messagedialog.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <deque>
#include <functional>

class DialogAnswerer : public QObject {
public:
    using Answer = std::function<void(QWidget *)>;

    // Only the newest answerer answers; an older one waits until it is gone.
    DialogAnswerer() : m_previous(active())
    {
        active() = this;
        connect(&m_poll, &QTimer::timeout, this, &DialogAnswerer::poll);
        m_poll.start(5);
    }

    // Presses button 1, 2 or 3 of the next message dialog.
    DialogAnswerer &button(int number)
    {
        m_answers.push_back([number](QWidget *w) {
            if (auto *box = qobject_cast<QMessageBox *>(w)) {
                if (number <= box->buttons().size())
                    box->buttons().at(number - 1)->click();
                return;
            }
            if (auto *button = w->findChild<QPushButton *>(QStringLiteral("Button%1").arg(number)))
                button->click();
        });
        return *this;
    }
    // Closes the next dialog as its close box does (a close event, which
    // rejects the dialog).
    DialogAnswerer &closeBox()
    {
        m_answers.push_back([](QWidget *w) { w->close(); });
        return *this;
    }
    // Presses a key in the next dialog where its keyboard focus is, as a
    // user does; the dialog gets what the focused control leaves.
    DialogAnswerer &key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        m_answers.push_back([key, modifiers](QWidget *w) {
            QWidget *focused = w->focusWidget();
            QTest::keyClick(focused && focused->isVisible() ? focused : w, key, modifiers);
        });
        return *this;
    }
    DialogAnswerer &chooseFile(const QString &path)
    {
        m_answers.push_back([path](QWidget *w) {
            auto *dialog = qobject_cast<QFileDialog *>(w);
            // Type the path into the name box and press Enter, as a user does.
            auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            name->setText(path);
            QTest::keyClick(name, Qt::Key_Return);
        });
        return *this;
    }
    DialogAnswerer &cancelFile()
    {
        m_answers.push_back([](QWidget *w) { qobject_cast<QDialog *>(w)->reject(); });
        return *this;
    }
    DialogAnswerer &then(const Answer &answer)
    {
        m_answers.push_back(answer);
        return *this;
    }

    // "Caption|text" of every dialog seen, in order.
    QStringList seen;
    bool allAnswered() const { return m_answers.empty(); }
    // Dialogs no answer was left for, and dialogs an answer left open.
    int unexpected = 0;

    ~DialogAnswerer() override { active() = m_previous; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Hide) {
            watched->setProperty("answered", false);
            if (watched == m_lastAnswered)
                m_lastAnswered = nullptr;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    static DialogAnswerer *&active()
    {
        static DialogAnswerer *current = nullptr;
        return current;
    }

    void poll()
    {
        if (active() != this)
            return;
        QWidget *w = QApplication::activeModalWidget();
        // A dialog the answer did not close is counted and let go, so the
        // test goes on to fail instead of waiting for ever.
        if (w && w == m_lastAnswered && w->isVisible() && m_answeredFor.elapsed() > StuckMs) {
            ++unexpected;
            m_lastAnswered = nullptr;
            if (auto *dialog = qobject_cast<QDialog *>(w))
                dialog->done(QDialog::Rejected);
            return;
        }
        if (!w || w->property("answered").toBool() || !w->isVisible())
            return;
        m_lastAnswered = w;
        m_answeredFor.start();
        w->setProperty("answered", true);
        // The same dialog object may be shown again later (the window keeps its file dialogs).
        w->installEventFilter(this);
        seen << describe(w);
        Answer answer;
        if (m_answers.empty()) {
            ++unexpected;
            answer = [](QWidget *d) { d->close(); };
        } else {
            answer = m_answers.front();
            m_answers.pop_front();
        }
        QPointer<QWidget> guard(w);
        QTimer::singleShot(0, w, [guard, answer] {
            if (guard)
                answer(guard);
        });
    }

    static QString describe(QWidget *w)
    {
        if (auto *box = qobject_cast<QMessageBox *>(w))
            return box->windowTitle() + QLatin1Char('|') + box->text();
        if (qobject_cast<QFileDialog *>(w))
            return QStringLiteral("FileDialog|") + w->windowTitle();
        if (auto *message = w->findChild<QLabel *>(QStringLiteral("Message")))
            return w->windowTitle() + QLatin1Char('|') + message->text();
        return w->windowTitle();
    }

    static constexpr int StuckMs = 5000;
    DialogAnswerer *m_previous;
    QPointer<QWidget> m_lastAnswered;
    QElapsedTimer m_answeredFor;
    QTimer m_poll;
    std::deque<Answer> m_answers;
};
