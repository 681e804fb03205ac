// SPDX-License-Identifier: MIT
// The editor started as the ovik program starts it, with a script in place of
// the user, for the crash-recovery test:
//   ovik_recovery_child edit FILE EXPECTED  opens FILE, edits, waits until the
//       recovery copy is written, writes the record to EXPECTED, prints READY
//       and waits to be killed;
//   ovik_recovery_child answer N RESULT [save]  answers the recovery question
//       with button N (1 Recover, 2 Discard, 3 Later; "1,3" answers the
//       first question with 1 and every later one with 3; "close", "esc",
//       "enter" and a small letter close the dialog or press that key),
//       saves when asked
//       to, writes the window's record to RESULT, prints each question
//       ("DIALOG text"), the bound file name and the status bar's message,
//       and ends cleanly;
//   ovik_recovery_child exit FILE           opens FILE, edits, waits for the
//       copy, then leaves through Exit without saving;
//   ovik_recovery_child save FILE           opens FILE, edits and saves,
//       printing SAVED or NOT SAVED and the errors shown;
//   ovik_recovery_child discard WHEN FILE WAY EDITS RECORD
//       with the clock standing at WHEN (ISO, e.g. 2024-03-01T12:00:00Z),
//       opens FILE ("-": none, New instead), makes EDITS ("-" none; "h" the author, a number that
//       level's title), writes the record to RECORD and ends the work by WAY:
//       "new", "close" or "exit" answered No, or "reload" after another
//       program rewrote FILE, answered Reload; prints each question;
//   ovik_recovery_child discarded WHEN ACTION ROW ANSWERS RESULT [FILE]
//       with the clock at WHEN, starts (opening FILE), prints whether File >
//       Recover discarded work is on ("ENABLED 1"), opens its dialog, prints
//       each row ("ROW file|time|changes"), then ACTION on row ROW (from 0):
//       "open", "delete" or "close"; message dialogs get ANSWERS as above.
//       Writes the window's record to RESULT and prints the bound file
//       ("BOUND name"), "MODIFIED 1" and "REAL 1" (real unsaved work).
//   ovik_recovery_child hold FILE           opens FILE, prints READY once it
//       has it open and waits to be killed.
#include "../support/windowdriver.h"
#include "adventurefile.h"
#include "editorstartup.h"
#include "labeledcontrol.h"
#include "../testadventures.h"
#include "ovikmain.h"
#include "recoverykeeper.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QStatusBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <cstdio>

namespace {

void edit(TOvikMain &window)
{
    control<TLblEdit>(window, "EditLevelTitle")->setText(QStringLiteral("Kept by recovery"));
    control<TLblEdit>(window, "EditAuthor")->setText(QStringLiteral("Crash Tester"));
    control<QPushButton>(window, "BtnSelectAllLetters")->click();
}

void waitForCopy(TEditorStartup &session)
{
    while (!QFile::exists(session.recovery->copyPath())) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        session.recovery->flush();
    }
}

void writeRecord(const TOvikMain &window, const QString &path)
{
    QFile out(path);
    if (out.open(QIODevice::WriteOnly))
        out.write(reinterpret_cast<const char *>(&window.adventure()), AdventureRecordSize);
}

// A key pressed where the dialog's keyboard focus is.
void pressKey(QWidget *dialog, Qt::Key key)
{
    QWidget *focused = dialog->focusWidget() ? dialog->focusWidget() : dialog;
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(focused, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    if (dialog->isVisible())
        QCoreApplication::sendEvent(focused, &release);
}

// Answers each dialog that comes up as the user would: a button's number,
// or the close box, Esc or Enter; an error box is answered with its one
// button and its text printed.
void answerDialogs(QStringList answers)
{
    auto *timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, [answers]() mutable {
        QWidget *dialog = QApplication::activeModalWidget();
        if (auto *box = qobject_cast<QMessageBox *>(dialog)) {
            std::printf("ERROR %s\n", qPrintable(box->text()));
            std::fflush(stdout);
            box->buttons().constFirst()->click();
        } else if (dialog && !dialog->property("answered").toBool()
                   && dialog->objectName() != QLatin1String("DiscardedWorkDialog")) {
            const QString answer = answers.size() > 1 ? answers.takeFirst() : answers.value(0, QStringLiteral("1"));
            if (auto *message = dialog->findChild<QLabel *>(QStringLiteral("Message")))
                std::printf("DIALOG %s\n", qPrintable(message->text().replace(QLatin1Char('\n'), QLatin1Char(' '))));
            std::fflush(stdout);
            dialog->setProperty("answered", true);
            if (answer == QLatin1String("close"))
                dialog->close();
            else if (answer == QLatin1String("esc"))
                pressKey(dialog, Qt::Key_Escape);
            else if (answer == QLatin1String("enter"))
                pressKey(dialog, Qt::Key_Return);
            else if (answer.size() == 1 && answer.at(0).isLower())
                pressKey(dialog, Qt::Key(Qt::Key_A + (answer.at(0).unicode() - 'a')));
            else if (auto *button = dialog->findChild<QPushButton *>(QStringLiteral("Button%1").arg(answer)))
                button->click();
        }
    });
    timer->start(20);
}

// The discarded work's dialog, once it is up: its rows printed, then action
// on row.
void driveDiscardedWork(const QString &action, int row)
{
    auto *timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, [timer, action, row] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog || dialog->objectName() != QLatin1String("DiscardedWorkDialog"))
            return;
        timer->stop();
        auto *list = dialog->findChild<QTreeWidget *>(QStringLiteral("DiscardedWorkList"));
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            const QTreeWidgetItem *item = list->topLevelItem(i);
            std::printf("ROW %s|%s|%s\n", qPrintable(item->text(0)), qPrintable(item->text(1)),
                        qPrintable(item->text(2)));
        }
        std::fflush(stdout);
        list->setCurrentItem(list->topLevelItem(row));
        if (action == QLatin1String("open")) {
            dialog->findChild<QPushButton *>(QStringLiteral("BtnOpenDiscarded"))->click();
        } else if (action == QLatin1String("delete")) {
            // The question is answered by answerDialogs; what is left is printed.
            dialog->findChild<QPushButton *>(QStringLiteral("BtnDeleteDiscarded"))->click();
            std::printf("LEFT %d\n", list->topLevelItemCount());
            std::fflush(stdout);
            dialog->findChild<QPushButton *>(QStringLiteral("BtnCloseDiscarded"))->click();
        } else {
            dialog->findChild<QPushButton *>(QStringLiteral("BtnCloseDiscarded"))->click();
        }
    });
    timer->start(20);
}

std::function<QDateTime()> clockAt(const QString &when)
{
    const QDateTime time = QDateTime::fromString(when, Qt::ISODate);
    return [time] { return time; };
}

// Edits as "h,2,5": the author, then the titles of levels 2 and 5.
void makeEdits(TOvikMain &window, const QString &edits)
{
    if (edits == QLatin1String("-"))
        return;
    for (const QString &edit : edits.split(QLatin1Char(','))) {
        if (edit == QLatin1String("h")) {
            control<TLblEdit>(window, "EditAuthor")->setText(QStringLiteral("Discarding Tester"));
            continue;
        }
        window.ShowLevel(quint8(edit.toInt()));
        control<TLblEdit>(window, "EditLevelTitle")->setText(QStringLiteral("Dropped ") + edit);
    }
    window.ShowLevel(1);
}

int discard(TEditorStartup &session, const QStringList &args)
{
    session.clock = clockAt(args.value(2));
    const QString file = args.value(3);
    const QString way = args.value(4);
    answerDialogs({way == QLatin1String("reload") ? QStringLiteral("1") : QStringLiteral("2")});
    startEditor(session, file == QLatin1String("-") ? QByteArray() : QFile::encodeName(file));
    auto *ready = new QTimer(qApp);
    QObject::connect(ready, &QTimer::timeout, [&session, ready, args, file, way] {
        if (!session.started || QApplication::activeModalWidget())
            return;
        ready->stop();
        TOvikMain &window = *session.window;
        // No file: the work is on a new adventure.
        if (file == QLatin1String("-"))
            window.BtnNewClick();
        makeEdits(window, args.value(5));
        writeRecord(window, args.value(6));
        if (way == QLatin1String("new")) {
            window.BtnNewClick();
        } else if (way == QLatin1String("close")) {
            window.BtnCloseClick();
        } else if (way == QLatin1String("exit")) {
            window.BtnExitClick();
            return; // the program ends
        } else if (way == QLatin1String("reload")) {
            // Another program rewrites the file; the window, made active, offers to reload it.
            auto theirs = validAdventure(5);
            setShortStringBytes(theirs->Author, "Theirs");
            if (!SaveAdventureFile(file, *theirs).ok)
                std::printf("NOT WRITTEN\n");
            QApplication::setActiveWindow(nullptr);
            QApplication::setActiveWindow(&window);
        }
        // Once every question is answered.
        auto *done = new QTimer(qApp);
        QObject::connect(done, &QTimer::timeout, [&session, done] {
            if (QApplication::activeModalWidget())
                return;
            done->stop();
            std::printf("DONE %s\n", qPrintable(session.window->adventureFileName()));
            std::fflush(stdout);
            session.window.reset();
            QCoreApplication::exit(0);
        });
        done->start(300);
    });
    ready->start(100);
    return qApp->exec();
}

int discarded(TEditorStartup &session, const QStringList &args)
{
    session.clock = clockAt(args.value(2));
    const QString action = args.value(3);
    const int row = args.value(4).toInt();
    answerDialogs(args.value(5).split(QLatin1Char(',')));
    startEditor(session, QFile::encodeName(args.value(7)));
    auto *ready = new QTimer(qApp);
    QObject::connect(ready, &QTimer::timeout, [&session, ready, args, action, row] {
        if (!session.started || QApplication::activeModalWidget())
            return;
        ready->stop();
        TOvikMain &window = *session.window;
        std::printf("ENABLED %d\n", int(::action(window, "RecoverDiscarded1")->isEnabled()));
        std::fflush(stdout);
        driveDiscardedWork(action, row);
        ::action(window, "RecoverDiscarded1")->trigger();
        writeRecord(window, args.value(6));
        std::printf("BOUND %s\n", qPrintable(window.adventureFileName()));
        std::printf("MODIFIED %d\n", int(window.isModified()));
        std::printf("REAL %d\n", int(window.document()->hasRealChanges()));
        std::printf("ENABLED %d\n", int(::action(window, "RecoverDiscarded1")->isEnabled()));
        std::fflush(stdout);
        session.window.reset();
        QCoreApplication::exit(0);
    });
    ready->start(100);
    return qApp->exec();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("OVIK"));
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 3)
        return 2;
    const QString mode = args[1];
    TEditorStartup session;
    if (mode == QLatin1String("discard"))
        return discard(session, args);
    if (mode == QLatin1String("discarded"))
        return discarded(session, args);
    if (mode == QLatin1String("edit") || mode == QLatin1String("exit")) {
        startEditor(session, QFile::encodeName(args[2]));
        QTimer::singleShot(100, [&] {
            edit(*session.window);
            waitForCopy(session);
            if (mode == QLatin1String("edit")) {
                writeRecord(*session.window, args.value(3));
                std::printf("READY\n");
                std::fflush(stdout);
                return;
            }
            answerDialogs({QStringLiteral("2")}); // "You have some unsaved work. Save now?": &No
            session.window->BtnExitClick();
        });
        return app.exec();
    }
    if (mode == QLatin1String("save")) {
        // Opens FILE, changes the author and saves: "SAVED" or the error shown.
        answerDialogs({QStringLiteral("1")});
        startEditor(session, QFile::encodeName(args[2]));
        QTimer::singleShot(100, [&] {
            control<TLblEdit>(session.window, "EditAuthor")->setText(QStringLiteral("Saved under a limit"));
            std::printf(session.window->BtnSaveClick() ? "SAVED\n" : "NOT SAVED\n");
            std::fflush(stdout);
            session.window.reset();
            QCoreApplication::exit(0);
        });
        return app.exec();
    }
    if (mode == QLatin1String("hold")) {
        startEditor(session, QFile::encodeName(args[2]));
        auto *ready = new QTimer(&app);
        QObject::connect(ready, &QTimer::timeout, [&, ready] {
            if (!session.started)
                return;
            ready->stop();
            std::printf("READY\n");
            std::fflush(stdout);
        });
        ready->start(20);
        return app.exec();
    }
    if (mode == QLatin1String("answer")) {
        answerDialogs(args[2].split(QLatin1Char(',')));
        startEditor(session, QByteArray());
        // Once the start has offered everything and every question is
        // answered (a slow machine may take longer than a moment).
        auto *done = new QTimer(&app);
        QObject::connect(done, &QTimer::timeout, [&, done] {
            if (!session.started || QApplication::activeModalWidget())
                return;
            done->stop();
            if (args.value(4) == QLatin1String("save"))
                std::printf(session.window->BtnSaveClick() ? "SAVED\n" : "NOT SAVED\n");
            writeRecord(*session.window, args.value(3));
            std::printf("%s\n", qPrintable(session.window->adventureFileName()));
            std::printf("STATUS %s\n", qPrintable(session.window->statusBar()->currentMessage()));
            std::fflush(stdout);
            // A clean end, as after Exit: the window and its keeper go.
            session.window.reset();
            QCoreApplication::exit(0);
        });
        done->start(500);
        return app.exec();
    }
    return 2;
}
