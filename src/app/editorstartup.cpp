// SPDX-License-Identifier: MIT
#include "editorstartup.h"
#include "languages.h"

#include "about.h"
#include "discardedwork.h"
#include "ovikmain.h"
#include "recoverykeeper.h"
#include "windowmemory.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScreen>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTimer>
#include <cstdio>
#include <memory>

// Reads the command line into a plain result, then builds the editor window in two stages.
// startEditor places and shows a bare window first; the slower work (the rest of the window, crash
// recovery, opening the file) waits in one callback that runs after the first paint, or after a
// second if no paint comes. That callback writes back into the caller's TEditorStartup, so the
// session must outlive it. Kept work and the user's adventures go in subfolders of one data
// folder.
QString editorDataFolder() { return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation); }

// Defined here, where TOvikMain is a complete type: the header only declares it, and unique_ptr
// needs the whole type to delete the window.
TEditorStartup::TEditorStartup() = default;
TEditorStartup::~TEditorStartup() = default;

// Decides in stages: a parse error, then --help, then --version, then the rules on how options and
// files combine. An exitStatus in the result means the answer is already printed and the other
// fields keep their defaults.
TEditorCommandLine readEditorCommandLine(const QByteArrayList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Zindra Adventure Level Editor: edits the adventure files "
                                                    "of the Zindra falling-block puzzle game."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption resetWindow(QStringLiteral("reset-window"),
                                         QStringLiteral("Forget the window's size, place and panels kept from the "
                                                        "last time, and start with the window as first made."));
    parser.addOption(resetWindow);
    const QCommandLineOption compare(QStringLiteral("compare"),
                                     QStringLiteral("Open the first of two files, A and B, and show it beside the "
                                                    "second, every difference marked: ovik --compare A B."));
    const QCommandLineOption merge(QStringLiteral("merge"),
                                   QStringLiteral("Merge OURS and THEIRS, both from BASE, and settle their conflicts "
                                                  "in the editor: ovik --merge BASE OURS THEIRS -o OUT (the form of "
                                                  "a git mergetool). Exit status 0 when every conflict was settled "
                                                  "and OUT saved, 1 otherwise."));
    const QCommandLineOption output({QStringLiteral("o"), QStringLiteral("output")},
                                    QStringLiteral("The file a merge is saved to."), QStringLiteral("OUT"));
    const QCommandLineOption language(QStringLiteral("language"),
                                      QStringLiteral("Speak CODE (en, %1) instead of the language the "
                                                     "system asks for.")
                                          .arg(editorLanguages().join(QStringLiteral(", "))),
                                      QStringLiteral("CODE"));
    parser.addOptions({compare, merge, output, language});
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("An adventure file (.zdv) to open."),
                                 QStringLiteral("[FILE]"));
    // The parser works on text, so the names are decoded for it; the original bytes are looked up
    // again below.
    QStringList text;
    for (const QByteArray &argument : arguments)
        text << QFile::decodeName(argument);
    TEditorCommandLine result;
    // parse() reports a mistake and returns, where process() would end the program itself. Bad
    // usage goes to standard error with status 2, help that was asked for to standard output with
    // 0.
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
    // The counts checked here are relied on later: startCompare is handed compare[0] and
    // compare[1] with no further test, and a merge reads three files.
    const qsizetype given = parser.positionalArguments().size();
    const char *wrong = nullptr;
    if (parser.isSet(compare) && parser.isSet(merge))
        wrong = "ovik compares or merges, not both.";
    else if (parser.isSet(compare) && given != 2)
        wrong = "ovik --compare needs two files: A and B.";
    else if (parser.isSet(merge) && (given != 3 || !parser.isSet(output)))
        wrong = "ovik --merge needs BASE OURS THEIRS -o OUT.";
    else if (!parser.isSet(compare) && !parser.isSet(merge) && given > 1)
        wrong = "ovik opens one file at a time.";
    // Stays empty without --language, which stands for the system's language.
    QString spoken;
    // Skipped when a mistake is already found, so the first one is reported. The cuts at '.', '_'
    // and '-' turn "de_DE.UTF-8" into "de_DE" and then "de".
    if (!wrong && parser.isSet(language)) {
        // "de" or a locale's name such as "de_DE.UTF-8".
        spoken = parser.value(language).section(QLatin1Char('.'), 0, 0).section(QLatin1Char('_'), 0, 0)
                     .section(QLatin1Char('-'), 0, 0).toLower();
        if (spoken != QLatin1String("en") && !editorLanguages().contains(spoken))
            wrong = "ovik --language takes one of the codes listed below.";
    }
    if (wrong) {
        std::fprintf(stderr, "%s\n\n%s", wrong, qPrintable(parser.helpText()));
        result.exitStatus = 2;
        return result;
    }
    result.resetWindow = parser.isSet(resetWindow);
    result.language = spoken;
    // Each file's own bytes: the argument that decoded to the text given.
    const auto bytesOf = [&arguments](const QString &wanted) {
        // Index 0 is the program's own name. The search runs from the end, so of two arguments
        // that decode alike the last is taken.
        for (int i = int(arguments.size()) - 1; i >= 1; --i)
            if (QFile::decodeName(arguments[i]) == wanted)
                return arguments[i];
        // Reached when the text is only part of an argument, as in --output=OUT, where no whole
        // argument decodes to OUT.
        return QFile::encodeName(wanted);
    };
    QByteArrayList files;
    for (const QString &positional : parser.positionalArguments())
        files << bytesOf(positional);
    if (parser.isSet(compare))
        result.compare = files;
    else if (parser.isSet(merge))
        result.merge = files;
    else if (!files.isEmpty())
        result.file = files.constFirst();
    if (parser.isSet(output))
        result.output = bytesOf(parser.value(output));
    return result;
}

QString prepareAdventuresFolder()
{
    const QString beside = QCoreApplication::applicationDirPath() + QStringLiteral("/Adventures");
    if (QFileInfo(beside).isDir())
        return QString();
    // Installed (e.g. in /usr/bin): the user's own folder, made once, with the sample in it.
    const QString mine = editorDataFolder() + QStringLiteral("/Adventures");
    // A folder that already exists is left as it is, so a sample the user deleted does not come
    // back.
    if (QFileInfo(mine).isDir())
        return mine;
    QDir().mkpath(mine);
    const QString relative = QStringLiteral("ovik/Adventures/Sample.zdv");
    // Looks first relative to the program: from /usr/bin this is /usr/share. Only then are the
    // standard data locations searched.
    QString sample = QCoreApplication::applicationDirPath() + QStringLiteral("/../share/") + relative;
    if (!QFileInfo::exists(sample))
        sample = QStandardPaths::locate(QStandardPaths::GenericDataLocation, relative);
    // With no sample found the new folder is simply empty, and it is still returned.
    if (!sample.isEmpty())
        QFile::copy(sample, mine + QStringLiteral("/Sample.zdv"));
    return mine;
}

// Centres first, then pulls in from the right and bottom, and last from the left and top, so the
// top left corner wins when the window is too big. With an area from 0 and 800 wide, a window of
// 1000 goes from -100 to -200 and ends at 0. The + 1 is there because QRect::right() is left +
// width - 1.
QPoint windowPlace(const QSize &size, const QRect &available)
{
    QPoint place(available.left() + (available.width() - size.width()) / 2,
                 available.top() + (available.height() - size.height()) / 2);
    place.setX(qMin(place.x(), available.right() + 1 - size.width()));
    place.setY(qMin(place.y(), available.bottom() + 1 - size.height()));
    place.setX(qMax(place.x(), available.left()));
    place.setY(qMax(place.y(), available.top()));
    return place;
}

// The callbacks set on the window hold the keeper as a bare pointer, which works because the
// window owns it. The window's discarded work is read once here, so keepDiscardedWorkIn must have
// been called before if the keeper is to share it.
TRecoveryKeeper *keepRecoveryFor(TOvikMain *window, const QString &folder)
{
    auto *keeper = new TRecoveryKeeper(window->document(), window, folder);
    QObject::connect(keeper, &TRecoveryKeeper::notice, window,
                     [window](const QString &text, int milliseconds) { window->statusBar()->showMessage(text, milliseconds); });
    QObject::connect(keeper, &TRecoveryKeeper::recoverRequested, window, &TOvikMain::recoverAdventure);
    keeper->setDiscardedWork(window->discardedWork());
    keeper->setBeforeRecovering([window] { return window->askToSaveUnsavedWork(); });
    window->setOpenOffer([keeper](const QByteArray &nativePath) { return keeper->offerCopyOf(nativePath); });
    // File > Recover: on while something waits.
    window->setRecoverNow([keeper] { return keeper->hasWaitingWork(); },
                          [keeper] { keeper->offerRecovery(TRecoveryKeeper::Offer::Asked); });
    // Each offer can change whether something still waits, so the menu entry is worked out again
    // after it.
    QObject::connect(keeper, &TRecoveryKeeper::offered, window, &TOvikMain::updateRecoverNow);
    return keeper;
}

void startEditor(TEditorStartup &session, const QByteArray &file, TWindowMemory memory)
{
    // Built only as far as the first paint needs; completeWindow below makes the rest.
    session.window = std::make_unique<TOvikMain>(nullptr, TOvikMain::Build::AfterFirstPaint);
    TOvikMain *window = session.window.get();
    const QString adventures = prepareAdventuresFolder();
    if (!adventures.isEmpty())
        window->setAdventuresFolder(adventures);
    // Must come before restoreWindow, which would otherwise bring back the very state to be
    // forgotten.
    if (memory == TWindowMemory::ForgetFirst)
        forgetWindow();
    // Placed before it is shown: moving a shown window costs a round trip
    // to the window system.
    if (memory == TWindowMemory::Off || !restoreWindow(*window)) {
        const QScreen *screen = window->screen();
        // Shrunk before it is placed, since windowPlace needs the final size.
        if (screen)
            window->resize(window->size().boundedTo(screen->availableGeometry().size()));
        if (screen)
            window->move(windowPlace(window->frameGeometry().size(), screen->availableGeometry()));
    }
    // A window started with ForgetFirst is remembered again as it ends; only Off leaves nothing
    // behind.
    if (memory != TWindowMemory::Off)
        QObject::connect(window, &TOvikMain::ending, window, [window] { rememberWindow(*window); });
    window->show();
    // Its frame may be known now: on the screen, title bar to status bar.
    fitOnScreen(*window);
    fitOnScreenWhenRestored(*window);
    // Once the window is up: the rest of it, the file asked for, then any
    // work a crash left behind.
    auto started = std::make_shared<bool>(false);
    // A bare pointer: the callback fills in about, recovery and started after this function has
    // returned.
    TEditorStartup *owner = &session;
    // Before anything is opened: the work the first question drops is kept.
    const QString discarded = editorDataFolder() + QStringLiteral("/discarded");
    window->keepDiscardedWorkIn(discarded, session.clock);
    auto finish = [window, file, started, owner] {
        // Both the paint and the timer call this. The flag is shared by the two copies of the
        // lambda and set before any work, so a timer that fires while a question is still open
        // does not start everything again.
        if (*started)
            return;
        *started = true;
        // The window system's frame is known now.
        fitOnScreen(*window);
        window->completeWindow();
        owner->about = new TAbout(window);
        window->setAboutBox(owner->about);
        // Its folders, its lock (flushed to the disk) and the sweep for
        // ended editors' locks wait for the first paint too.
        owner->recovery = keepRecoveryFor(window, editorDataFolder() + QStringLiteral("/recovery"));
        if (!file.isEmpty())
            window->openAdventureFile(file);
        // After the file asked for, which may already have offered its own copy through the open
        // offer.
        owner->recovery->offerRecovery();
        // Dropped work older than it is kept goes; only the first bytes of
        // each piece are read.
        window->discardedWork()->removeExpired();
        window->updateRecoverDiscarded();
        // Runs before started is set, so started also means that any compare or merge has had its
        // turn.
        if (owner->onStarted)
            owner->onStarted();
        owner->started = true;
    };
    // Queued, so the work begins after the paint event has been handled and does not hold up the
    // first picture.
    QObject::connect(window, &TOvikMain::firstPainted, window, finish, Qt::QueuedConnection);
    QTimer::singleShot(1000, window, finish); // a window never painted (started minimised)
}
