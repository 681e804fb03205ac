// SPDX-License-Identifier: MIT
#include "editorrun.h"
#include "editorstartup.h"
#include "languages.h"

#include <QApplication>

namespace {

void nameTheProgram()
{
    QCoreApplication::setApplicationName(QStringLiteral("OVIK"));
    QCoreApplication::setApplicationVersion(QStringLiteral(OVIK_VERSION));
}
} // namespace

int main(int argc, char *argv[])
{
    QByteArrayList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QByteArray(argv[i]);
    TEditorCommandLine commandLine;
    {
        // --help and --version need no display.
        QCoreApplication reader(argc, argv);
        nameTheProgram();
        commandLine = readEditorCommandLine(arguments);
    }
    if (commandLine.exitStatus)
        return *commandLine.exitStatus;
    QApplication app(argc, argv);
    nameTheProgram();
    // Before any window: every text is translated as it is made.
    if (commandLine.language != QLatin1String("en"))
        installEditorLanguage(commandLine.language.isEmpty() ? QLocale::system() : QLocale(commandLine.language));
    return runEditor(commandLine);
}
