// SPDX-License-Identifier: MIT
// Stands in for ovik as git mergetool's program in tests: the editor's own
// start-up, merge window and exit status, with the steps a person would take
// read from OVIK_TEST_MERGE_STEPS (separated by ';'):
//   ours:N theirs:N mark:N  take or mark conflict row N
//   author:TEXT             types TEXT into the Author box (a hand edit)
//   answer:N                the next question is answered with button N
//   save saveclose          Save merge, Save and close
//   closebox esc exit       closes the merge window, presses Esc in it,
//                           closes the main window
//   geometry                prints the merge window's frame and the
//                           screen's available area (x y width height each)
// The questions seen are printed on standard error, one a line.
#include "../support/windowdriver.h"
#include "../dialoganswerer.h"
#include "compareview.h"
#include "editorrun.h"
#include "editorstartup.h"
#include "labeledcontrol.h"
#include "ovikmain.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <cstdio>

namespace {

void takeStep(TOvikMain &window, DialogAnswerer &answers, const QString &step)
{
    TCompareView *view = window.compareView();
    const QString verb = step.section(QLatin1Char(':'), 0, 0);
    const QString value = step.section(QLatin1Char(':'), 1);
    const auto chooseConflict = [view, &value] { view->CompareConflicts->setCurrentRow(value.toInt()); };
    if (verb == QLatin1String("ours")) {
        chooseConflict();
        view->BtnTakeOurs->click();
    } else if (verb == QLatin1String("theirs")) {
        chooseConflict();
        view->BtnTakeTheirs->click();
    } else if (verb == QLatin1String("mark")) {
        chooseConflict();
        view->BtnMarkSettled->click();
    } else if (verb == QLatin1String("author")) {
        control<TLblEdit>(window, "EditAuthor")->setText(value);
    } else if (verb == QLatin1String("answer")) {
        answers.button(value.toInt());
    } else if (verb == QLatin1String("save")) {
        view->BtnMergeSave->click();
    } else if (verb == QLatin1String("saveclose")) {
        view->BtnMergeSaveClose->click();
    } else if (verb == QLatin1String("closebox")) {
        view->close();
    } else if (verb == QLatin1String("esc")) {
        QTest::keyClick(view, Qt::Key_Escape);
    } else if (verb == QLatin1String("geometry")) {
        const QRect frame = view->frameGeometry();
        const QRect available = view->screen()->availableGeometry();
        std::fprintf(stderr, "geometry: %d %d %d %d %d %d %d %d\n", frame.x(), frame.y(), frame.width(), frame.height(),
                     available.x(), available.y(), available.width(), available.height());
    } else if (verb == QLatin1String("exit")) {
        window.close();
    } else {
        std::fprintf(stderr, "unknown step %s\n", qPrintable(step));
        QCoreApplication::exit(3);
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QByteArrayList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QByteArray(argv[i]);
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("OVIK"));
    const TEditorCommandLine commandLine = readEditorCommandLine(arguments);
    if (commandLine.exitStatus)
        return *commandLine.exitStatus;
    DialogAnswerer answers;
    const QStringList steps = qEnvironmentVariable("OVIK_TEST_MERGE_STEPS").split(QLatin1Char(';'), Qt::SkipEmptyParts);
    const int status = runEditor(commandLine, [&answers, steps](TOvikMain &window) {
        QTimer::singleShot(0, &window, [&window, &answers, steps] {
            for (const QString &step : steps)
                takeStep(window, answers, step);
        });
    });
    for (const QString &seen : answers.seen)
        std::fprintf(stderr, "asked: %s\n", qPrintable(QString(seen).replace(QLatin1Char('\n'), QLatin1Char(' '))));
    return status;
}
