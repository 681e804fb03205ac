// SPDX-License-Identifier: MIT
#pragma once
// The open adventure's life as a file: New, Open, Save and Save as with
// their checks, Close and Exit, the questions about unsaved work and about
// changes made by other programs, the lock that tells a second editor and
// the question asked when another editor has the file open, the file
// dialogs' folder, and files dropped on the window.
#include "adventurefile.h"

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class QDateTime;
class QFileDialog;
class QLockFile;
class QWidget;
class TAdventureDocument;
class TDiscardedWork;
class TEditorSession;
struct TAdventure;

class TFileSession : public QObject {
    Q_OBJECT
public:
    // Questions and messages are shown over window.
    TFileSession(TEditorSession &session, TAdventureDocument *document, QWidget &window);
    ~TFileSession() override;

    // The Open and Save dialogs, once the window has built them.
    void setFileDialogs(QFileDialog *open, QFileDialog *save);
    // Work dropped by No, Reload and Exit is kept in folder (none is kept
    // until this is called); clock tells the time, for tests.
    void keepDiscardedWorkIn(const QString &folder, const std::function<QDateTime()> &clock);
    const TDiscardedWork *discardedWork() const { return m_discarded.get(); }

    void newAdventure();
    void openWithDialog();
    // Open's work once a path is chosen: the file's errors are shown as Open
    // shows them. The questions asked here: when another editor has the
    // file open, whether to open it read-only, anyway or not at all; the
    // offer of a crash's copy of that file's work, when one waits; and
    // before opening a file longer than an adventure.
    bool openAdventureFile(const QString &path);
    bool openAdventureFile(const QByteArray &nativePath);
    // Asked before a file is opened: answers true when it showed work of
    // its own in the file's place (a recovered copy), and the file is not read.
    using OpenOffer = std::function<bool(const QByteArray &nativePath)>;
    void setOpenOffer(const OpenOffer &offer) { m_openOffer = offer; }
    // File > Recover discarded work: the list, and the piece chosen shown as
    // unsaved work once the open adventure's work is saved or dropped.
    void recoverDiscardedWork();
    void recoverAdventure(const TAdventure &record, const QByteArray &nativePath, const DiskState &base);
    bool save();
    bool saveAs();
    void close();
    void exit();
    // New, Open and Close begin here: true once the work is saved or dropped.
    bool askToSaveUnsavedWork();
    // When the window becomes active: has another program changed the file?
    void checkFileOnDisk();
    void openDroppedFile(const QByteArray &nativePath);
    void setAdventuresFolder(const QString &folder) { m_adventuresFolder = folder; }
    // The Adventures folder beside the program, used when none was set.
    void setProgramAdventuresFolder(const QString &folder) { m_programAdventuresFolder = folder; }
    // Opened read-only: Save asks for another name, and never writes the file.
    bool isReadOnly() const { return m_readOnly; }

signals:
    void opened(const QString &path);
    void savedTo(const QString &path);
    // What the window does for the session: be whole (tabs, file dialogs),
    // show an adventure afresh (New, Open, Recover) or none (Close), tell
    // of a save for a moment (path empty: stop telling), show the file's
    // name and state again, offer the discarded work again, end the program.
    void wholeWindowNeeded();
    void adventureShown();
    void adventureClosed();
    void savedNotice(const QString &path);
    void fileStateChanged();
    void discardedWorkChanged();
    void exitAgreed();

private:
    // Reads the file into the window, as Open and Reload do.
    bool loadAdventureFile(const QByteArray &nativePath, bool readOnly);
    enum class OtherEditorAnswer { ReadOnly, Anyway, Cancel };
    OtherEditorAnswer askAboutOtherEditor(const QByteArray &nativePath);
    // The open adventure's real unsaved work, about to be dropped, kept
    // aside among the discarded work.
    void keepDroppedWork();
    bool saveAdventure(bool chooseName);
    // A file longer than an adventure: open its record? True for any other.
    bool askToOpenLongerFile(const QByteArray &nativePath, const FileResult &read);
    // Saving over a file of sizeOnDisk bytes drops what follows the record:
    // go on? True when nothing follows it.
    bool askToDropBytesAfterRecord(const QByteArray &nativePath, qint64 sizeOnDisk);
    enum class OverwriteAnswer { Overwrite, SaveAs, Cancel };
    // agreed becomes the file's state the answer was given for.
    OverwriteAnswer askBeforeOverwritingChanges(DiskState &agreed);
    // What another program changed in the file and what the user changed
    // here, for the questions about outside changes: at most ChangesShown
    // lines a side.
    static constexpr int ChangesShown = 50;
    QStringList changesOnDisk() const;
    void lockOpenFile();
    // The file dialogs: in the adventures folder while it exists and the user
    // has not picked a file elsewhere; nothing of them left on screen after.
    bool runFileDialog(QFileDialog *dialog);
    QString adventuresFolder() const;

    TEditorSession &m_session;
    TAdventureDocument *m_document;
    QWidget &m_window;
    QFileDialog *m_openDialog = nullptr;
    QFileDialog *m_saveDialog = nullptr;
    std::unique_ptr<TDiscardedWork> m_discarded;
    QString m_programAdventuresFolder;
    // Held while a file is open here, so that a second editor opening it is told.
    std::unique_ptr<QLockFile> m_openLock;
    bool m_readOnly = false;
    DiskState m_diskStateOffered; // the outside change already offered to reload
    bool m_dialogFolderChosen = false;
    QString m_lastDialogFolder;
    QString m_adventuresFolder; // set by the program when it lives apart from its Adventures
    OpenOffer m_openOffer;
    QByteArray m_lastKept; // the hash of the work last kept aside, so that it is kept once
};
