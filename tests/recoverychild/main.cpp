// SPDX-License-Identifier: MIT
// The editor started as the ovik program starts it, with a script in place of
// the user, for the crash-recovery test:
//   ovik_recovery_child edit FILE EXPECTED  opens FILE, edits, waits until the
//       recovery copy is written, writes the record to EXPECTED, prints READY
//       and waits to be killed;
//   ovik_recovery_child answer N RESULT [save]  answers the recovery question
//       with button N (1 Recover, 2 Discard, 3 Later; "1,3" answers the
//       first question with 1 and every later one with 3), saves when asked
//       to, writes the window's record to RESULT, prints each question
//       ("DIALOG text"), the bound file name and the status bar's message,
//       and ends cleanly;
//   ovik_recovery_child exit FILE           opens FILE, edits, waits for the
//       copy, then leaves through Exit without saving;
//   ovik_recovery_child save FILE           opens FILE, edits and saves,
//       printing SAVED or NOT SAVED and the errors shown.
#include "editorstartup.h"
#include "labeledcontrol.h"
#include "ovikmain.h"
#include "recoverykeeper.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QStatusBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <cstdio>

namespace {

void edit(TOvikMain &window)
{
    window.EditLevelTitle->setText(QStringLiteral("Kept by recovery"));
    window.EditAuthor->setText(QStringLiteral("Crash Tester"));
    window.BtnSelectAllLetters->click();
}

void waitForCopy(TEditorSession &session)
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

// Presses button number of each dialog that comes up, as the user would;
// an error box is answered with its one button and its text printed.
void answerDialogs(QList<int> numbers)
{
    auto *timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, [numbers]() mutable {
        QWidget *dialog = QApplication::activeModalWidget();
        if (auto *box = qobject_cast<QMessageBox *>(dialog)) {
            std::printf("ERROR %s\n", qPrintable(box->text()));
            std::fflush(stdout);
            box->buttons().constFirst()->click();
        } else if (dialog && !dialog->property("answered").toBool()) {
            const int number = numbers.size() > 1 ? numbers.takeFirst() : numbers.value(0, 1);
            if (auto *message = dialog->findChild<QLabel *>(QStringLiteral("Message")))
                std::printf("DIALOG %s\n", qPrintable(message->text().replace(QLatin1Char('\n'), QLatin1Char(' '))));
            std::fflush(stdout);
            dialog->setProperty("answered", true);
            if (auto *button = dialog->findChild<QPushButton *>(QStringLiteral("Button%1").arg(number)))
                button->click();
        }
    });
    timer->start(20);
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
    TEditorSession session;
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
            answerDialogs({2}); // "You have some unsaved work. Save now?": &No
            session.window->BtnExitClick();
        });
        return app.exec();
    }
    if (mode == QLatin1String("save")) {
        // Opens FILE, changes the author and saves: "SAVED" or the error shown.
        answerDialogs({1});
        startEditor(session, QFile::encodeName(args[2]));
        QTimer::singleShot(100, [&] {
            session.window->EditAuthor->setText(QStringLiteral("Saved under a limit"));
            std::printf(session.window->BtnSaveClick() ? "SAVED\n" : "NOT SAVED\n");
            std::fflush(stdout);
            session.window.reset();
            QCoreApplication::exit(0);
        });
        return app.exec();
    }
    if (mode == QLatin1String("answer")) {
        QList<int> numbers;
        for (const QString &number : args[2].split(QLatin1Char(',')))
            numbers << number.toInt();
        answerDialogs(numbers);
        startEditor(session, QByteArray());
        QTimer::singleShot(500, [&] {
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
        return app.exec();
    }
    return 2;
}
