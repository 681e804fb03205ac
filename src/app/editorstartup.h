// SPDX-License-Identifier: MIT
#pragma once
// What the ovik program does before its event loop: the command line, the
// window and its About box, crash recovery, and the file to open.
#include <QByteArrayList>
#include <QDateTime>
#include <QPoint>
#include <QRect>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class TAbout;
class TOvikMain;
class TRecoveryKeeper;

// A started editor: its window and what the start made for it.
struct TEditorStartup {
    TEditorStartup();
    ~TEditorStartup();
    std::unique_ptr<TOvikMain> window;
    TAbout *about = nullptr; // owned by the window
    TRecoveryKeeper *recovery = nullptr; // owned by the window
    bool started = false; // the window complete, the file opened and every offer of recovery answered
    // Run once the window is complete and the file opened (--compare, --merge).
    std::function<void()> onStarted;
    // The time discarded work is kept by and expires by; empty: the clock's.
    std::function<QDateTime()> clock;
};

struct TEditorCommandLine {
    std::optional<int> exitStatus; // set when the program ends at once
    QByteArray file; // the file to open, as the bytes it was given
    bool resetWindow = false; // --reset-window: forget the window's size, place and panels
    QByteArrayList compare; // --compare A B: A opened, B beside it
    QByteArrayList merge; // --merge BASE OURS THEIRS
    QByteArray output; // -o OUT of --merge
    QString language; // --language CODE: "en" or an editor language; empty: the system's
};

// Reads the command line (arguments as the bytes given: file names need not
// be text). --help, --version and bad usage are answered here, before any
// window or display is needed.
TEditorCommandLine readEditorCommandLine(const QByteArrayList &arguments);

// Where a window of size goes on a screen's available area: centred, moved
// in so that it fits, and where it cannot fit, its top left corner (title
// bar and menus) at the area's top left, so that it can be reached.
QPoint windowPlace(const QSize &size, const QRect &available);

// Crash recovery for window's document: copies kept in folder, notices in
// the window's status bar, recovered work shown in the window, copies of a
// file offered as it is opened, File > Recover offering what waits, and
// copies discarded kept with the window's discarded work (when it keeps any).
TRecoveryKeeper *keepRecoveryFor(TOvikMain *window, const QString &folder);

// Whether the window comes back as it was left and is kept as it ends.
enum class TWindowMemory {
    Off,         // the design size, centred (tests, children of tests)
    Remember,    // the program
    ForgetFirst, // the program started with --reset-window
};

// Shows the window, then opens the file and offers work a crash left behind.
void startEditor(TEditorStartup &session, const QByteArray &file, TWindowMemory memory = TWindowMemory::Off);

// Where the file dialogs open for a program with no Adventures folder beside
// it (an installed one): the user's own, made on first start with the sample
// copied in. Empty when the program has its own.
QString prepareAdventuresFolder();

// The folder of the editor's own files (crash recovery, discarded work) and
// the user's adventures, under the user's data location.
QString editorDataFolder();
