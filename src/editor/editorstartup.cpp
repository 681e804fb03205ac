/*
 * Turns the program's raw arguments into a file to open or an exit status, and brings up the main
 * window. readEditorCommandLine prints help, version and errors itself but does not end the
 * program: it returns status 0 for an answered request and 2 for wrong usage. startEditor fills
 * the session with the window, its about box and the recovery keeper, then leaves opening the file
 * to the event loop.
 */
#include "editorstartup.h"

#include "about.h"
#include "ovikmain.h"
#include "recoverykeeper.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFile>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>
#include <cstdio>

QString editorDataFolder() { return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation); }

TEditorSession::TEditorSession() = default;
TEditorSession::~TEditorSession() = default;

TEditorCommandLine readEditorCommandLine(const QByteArrayList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Zindra Adventure Level Editor: edits the adventure files "
                                                    "of the Zindra falling-block puzzle game."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("An adventure file (.zdv) to open."),
                                 QStringLiteral("[FILE]"));
    QStringList text;
    for (const QByteArray &argument : arguments)
        text << QFile::decodeName(argument);
    TEditorCommandLine result;
    // parse only reports failure, where QCommandLineParser's process would exit by itself. It
    // takes the first argument as the program's name.
    if (!parser.parse(text)) {
        std::fprintf(stderr, "%s\n\n%s", qPrintable(parser.errorText()), qPrintable(parser.helpText()));
        result.exitStatus = 2;
        return result;
    }
    if (parser.isSet(help)) {
        std::fputs(qPrintable(parser.helpText()), stdout);
        result.exitStatus = 0;
        return result;
    }
    if (parser.isSet(version)) {
        std::printf("%s %s\n", qPrintable(QCoreApplication::applicationName()),
                    qPrintable(QCoreApplication::applicationVersion()));
        result.exitStatus = 0;
        return result;
    }
    if (parser.positionalArguments().size() > 1) {
        std::fprintf(stderr, "ovik opens one file at a time.\n\n%s", qPrintable(parser.helpText()));
        result.exitStatus = 2;
        return result;
    }
    // The file's own bytes: the argument that decoded to the positional one.
    if (!parser.positionalArguments().isEmpty()) {
        const QString wanted = parser.positionalArguments().constFirst();
        // Decoding can lose bytes that are invalid in the locale, so the raw argument is kept
        // instead of encoding the text again. Index 0, the program's name, is passed over.
        for (int i = int(arguments.size()) - 1; i >= 1 && result.file.isEmpty(); --i)
            if (QFile::decodeName(arguments[i]) == wanted)
                result.file = arguments[i];
    }
    return result;
}

void startEditor(TEditorSession &session, const QByteArray &file)
{
    session.window = std::make_unique<TOvikMain>();
    session.about = new TAbout(session.window.get());
    session.window->setAboutBox(session.about);
    session.recovery = new TRecoveryKeeper(session.window.get(), editorDataFolder() + QStringLiteral("/recovery"));
    TOvikMain *window = session.window.get();
    window->show();
    // Moves the window by the distance between the two centres: screen centre x 960, frame centre
    // x 400 and position x 100 give 660.
    if (const QScreen *screen = window->screen())
        window->move(screen->availableGeometry().center() - window->frameGeometry().center() + window->pos());
    // The timer's lambda copies these pointers, so it holds no reference to session.
    TRecoveryKeeper *recovery = session.recovery;
    // Once the window is up: the file asked for, then any work a crash left.
    QTimer::singleShot(0, window, [window, recovery, file] {
        if (!file.isEmpty())
            window->openAdventureFile(file);
        // Runs whether or not a file was given or opened.
        recovery->offerRecovery();
    });
}
