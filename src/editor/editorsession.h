// SPDX-License-Identifier: MIT
#pragma once
// What the editor is doing, said in one place: whether an adventure is open,
// the level and the part on show, the status message, the questions put to
// the user, and which commands can run now. The window and its parts ask it
// and follow its signals instead of reading each other's widgets; it owns
// nothing visual (questions are asked over the widget it is given).
#include <QObject>
#include <QString>
#include <functional>

class QAction;
class QWidget;
class TAdventureDocument;
struct TShownHeader;
struct TShownLevel;

// The parts of the open adventure, one tab each, in the tabs' order.
enum class TEditorPart { Adventure, LevelSettings, Grid, Elements, Letters };

// Commands that can run only in some states of the session.
enum class TEditorCommand {
    Save,        // Save, Save as and the Save button
    Close,       // Close and the Close button
    CompareWith, // File > Compare with
    LevelCommands // the Level menu, Previous and Next level, Copy and Paste level
};

class TEditorSession : public QObject {
    Q_OBJECT
public:
    explicit TEditorSession(TAdventureDocument &document, QObject *parent = nullptr);

    TAdventureDocument &document() const { return m_document; }

    // An adventure is open: its tabs are on show.
    bool isOpen() const { return m_open; }
    void setOpen(bool open);

    // The level on show (1..100), as the document holds it.
    int levelOnShow() const;
    // The one way to go to another level, as the level selector, the levels
    // panel, find and the overview ask: only a level within the number typed
    // on the Adventure tab; a level past it is refused with a message and
    // level 1 shown instead, a count that is no number with its error, and a
    // number that names no level (below 1, above 100) does nothing. What the
    // level controls show is stored back first (one step, "Show level N").
    // True when a level was shown.
    bool showLevel(int levelNumber);
    // What the level controls show now; the record's own values when unset.
    std::function<TShownLevel()> shownLevel;
    TShownLevel shownLevelNow() const;
    // What the header's boxes show now; the record's own values when unset.
    std::function<TShownHeader()> shownHeader;
    TShownHeader shownHeaderNow() const;
    // The level on show changed in place (a level pasted over it, its
    // settings changed): it is shown whole again, as levelShown says.
    void showLevelAgain() { emit levelShown(levelOnShow()); }

    TEditorPart partOnShow() const { return m_part; }
    void showPart(TEditorPart part);
    // The index of a part's tab.
    static constexpr int tabOf(TEditorPart part) { return int(part); }

    // The status bar's message; timeout in milliseconds, 0 until replaced.
    void showStatusMessage(const QString &text, int timeout = 0);
    void clearStatusMessage() { showStatusMessage(QString()); }

    // Questions and messages are shown over this widget.
    void setDialogParent(QWidget *parent) { m_dialogParent = parent; }
    QWidget *dialogParent() const { return m_dialogParent; }

    // "You have some unsaved work. Save now?" before New, Open, Close, Exit.
    enum class UnsavedWorkAnswer { Save, Drop, Cancel };
    UnsavedWorkAnswer askToSaveUnsavedWork();
    // "Do you want to exit OVIK?", asked when there is nothing unsaved.
    enum class ExitAnswer { Exit, Stay };
    ExitAnswer askToExit();
    // Before Level > Delete: levels names the level or levels ("3", "1, 3 and 5 to 7").
    enum class DeleteAnswer { Delete, Keep };
    DeleteAnswer askToDeleteLevels(const QString &levels, bool several);
    // File > Compare with while the bound file was changed by another program.
    enum class CompareAnswer { FileOnDisk, AnotherFile, Cancel };
    CompareAnswer askWhatToCompareWith(const QString &fileName);
    // A level past the number of levels was picked.
    void tellLevelNotCounted(int levelNumber);

    // Whether command can run now; actions bound to a command are enabled
    // as it is, whenever the session's state changes.
    bool isAvailable(TEditorCommand command) const;
    void bindAvailability(QAction *action, TEditorCommand command);
    void bindAvailability(QWidget *control, TEditorCommand command);

signals:
    void openChanged(bool open);
    // The level on show is another, whatever moved it (showLevel, undo, a
    // take, a level inserted, deleted or moved); once per change.
    void levelOnShowChanged(int levelNumber);
    // showLevel went through: the level is to be shown whole, even when it
    // was on show already.
    void levelShown(int levelNumber);
    void partOnShowChanged(TEditorPart part);
    void statusMessageChanged(const QString &text, int timeout);
    void availabilityChanged();

private:
    void goToLevel(int levelNumber);

    TAdventureDocument &m_document;
    QWidget *m_dialogParent = nullptr;
    bool m_open = false;
    TEditorPart m_part = TEditorPart::Adventure;
};
