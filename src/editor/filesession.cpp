// SPDX-License-Identifier: MIT
#include "filesession.h"

#include "adventuredocument.h"
#include "editorsession.h"

#include "adventurefile.h"
#include "adventureops.h"
#include "codepage.h"
#include "discardedwork.h"
#include "discardedworkdialog.h"
#include "enhlabel.h"
#include "errorbox.h"
#include "filewriter.h"
#include "privatefiles.h"
#include "recordsize.h"
#include "labeledcontrol.h"
#include "messagedialog.h"
#include "openlock.h"
#include "outsidechanges.h"
#include "savechecks.h"
#include "wholenumber.h"

#include <QAction>
#include <QCryptographicHash>
#include <QDir>
#include <QLockFile>
#include <QStandardPaths>
#include <QStatusBar>
#include <cstring>
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QTabWidget>
#include <QToolButton>
#include <QCompleter>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QListView>
#include <QSplitter>
#include <QStyle>
#include <QTimer>
#include <QTreeView>
#include <sys/stat.h>

TFileSession::TFileSession(TEditorSession &session, TAdventureDocument *document, QWidget &window)
    : QObject(&window), m_session(session), m_document(document), m_window(window)
{
    // The start other editors are told of is when the window is made.
    editorStartTime();
}

TFileSession::~TFileSession() = default;

void TFileSession::setFileDialogs(QFileDialog *open, QFileDialog *save)
{
    m_openDialog = open;
    m_saveDialog = save;
}

void TFileSession::keepDiscardedWorkIn(const QString &folder, const std::function<QDateTime()> &clock)
{
    // The folder is looked at later (after the first paint, as the File menu opens).
    m_discarded = std::make_unique<TDiscardedWork>(folder, clock);
}

namespace {
QByteArray posixFolderOf(const QByteArray &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    return slash > 0 ? path.left(slash) : QByteArrayLiteral("/");
}

// The same file, however it is named (links, relative names).
bool sameFile(const QByteArray &a, const QByteArray &b)
{
    struct stat first {};
    struct stat second {};
    return ::stat(a.constData(), &first) == 0 && ::stat(b.constData(), &second) == 0 && first.st_dev == second.st_dev
           && first.st_ino == second.st_ino;
}
}

// New, Open and Close begin here. They go on only when the work is saved or
// the user chose to drop it: a save that did not happen stops the command.
bool TFileSession::askToSaveUnsavedWork()
{
    if (!m_document->isModified())
        return true;
    switch (m_session.askToSaveUnsavedWork()) {
    case TEditorSession::UnsavedWorkAnswer::Save:
        return save();
    case TEditorSession::UnsavedWorkAnswer::Drop:
        keepDroppedWork();
        return true;
    case TEditorSession::UnsavedWorkAnswer::Cancel:
        break;
    }
    return false;
}

void TFileSession::keepDroppedWork()
{
    const TDiscardedWork *kept = m_discarded.get();
    if (!kept || !m_document->isModified() || !m_document->hasRealChanges())
        return;
    const TAdventure &record = m_document->record();
    const QByteArray name = m_document->nativeFileName();
    // No, then Cancel in the file dialog, then No again: the same work once.
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(name + '\0');
    hash.addData(QByteArrayView(reinterpret_cast<const char *>(&record), AdventureRecordSize));
    if (hash.result() == m_lastKept)
        return;
    // What changed is told against the bytes the work started from: the
    // file's as last read or written (New's values for a new adventure),
    // else the file's as it is now.
    auto startedFrom = std::make_unique<TAdventure>();
    bool known = m_document->fileBytes().size() == AdventureRecordSize;
    if (known)
        std::memcpy(startedFrom.get(), m_document->fileBytes().constData(), AdventureRecordSize);
    else if (!name.isEmpty())
        known = LoadAdventureFile(name, *startedFrom).ok;
    const FileResult written = kept->keep(record, name, m_document->diskState(), known ? startedFrom.get() : nullptr);
    if (written.ok) {
        m_lastKept = hash.result();
        emit discardedWorkChanged();
    } else {
        //: Status bar; %1 is why the work could not be written.
        m_session.showStatusMessage(tr("The work dropped could not be kept aside: %1").arg(describeFailure(written)),
                                    30000);
    }
}

void TFileSession::newAdventure()
{
    if (!askToSaveUnsavedWork())
        return;
    emit savedNotice(QString());
    m_readOnly = false;
    emit adventureShown();
    m_openLock.reset();
    // New's values are no edit of the user's: they start a new history.
    m_document->newAdventure(m_session.shownHeaderNow(), m_session.shownLevelNow());
}

void TFileSession::openWithDialog()
{
    if (!askToSaveUnsavedWork())
        return;
    emit wholeWindowNeeded();
    if (!runFileDialog(m_openDialog))
        return;
    openAdventureFile(m_openDialog->selectedFiles().constFirst());
}

bool TFileSession::openAdventureFile(const QString &path)
{
    if (!fileNameIsExact(path)) {
        showErrorBox(&m_window, inexactFileNameError());
        return false;
    }
    return openAdventureFile(nativeFileName(path));
}

bool TFileSession::openAdventureFile(const QByteArray &nativePath)
{
    emit wholeWindowNeeded();
    bool readOnly = false;
    switch (askAboutOtherEditor(nativePath)) {
    case OtherEditorAnswer::ReadOnly:
        readOnly = true;
        break;
    case OtherEditorAnswer::Anyway:
        break;
    case OtherEditorAnswer::Cancel:
        return false;
    }
    if (m_openOffer && m_openOffer(nativePath)) {
        emit opened(m_document->fileName());
        return true;
    }
    return loadAdventureFile(nativePath, readOnly);
}

TFileSession::OtherEditorAnswer TFileSession::askAboutOtherEditor(const QByteArray &nativePath)
{
    const std::optional<TOtherEditor> other = otherEditorHolding(openLockPath(nativePath));
    if (!other)
        return OtherEditorAnswer::Anyway;
    const QString name = QFileInfo(QFile::decodeName(nativePath)).fileName();
    //: A question when a file is opened; %1 is the file's name, %2 when the other editor started.
    const QString message =
        other->started.isValid()
            ? tr("%1 is open in another OVIK editor, started %2. If it is opened here too, saving in either editor "
                 "may overwrite the changes saved in the other.")
                  .arg(name, QLocale().toString(other->started.toLocalTime(), QStringLiteral("d MMM yyyy HH:mm")))
            //: A question when a file is opened; %1 is the file's name.
            : tr("%1 is open in another OVIK editor. If it is opened here too, saving in either editor may overwrite "
                 "the changes saved in the other.")
                  .arg(name);
    // Enter opens it read-only, which risks nothing; Esc and the close box
    // leave everything as it was.
    switch (MessageDialog(message, tr("Question"),
                          //: Answer buttons; mnemonics unique within the question.
                          tr("Open &read-only"), tr("Open &anyway"), tr("Cancel"), 32, 1, &m_window, 3)) {
    case 1:
        return OtherEditorAnswer::ReadOnly;
    case 2:
        return OtherEditorAnswer::Anyway;
    default:
        return OtherEditorAnswer::Cancel;
    }
}

bool TFileSession::loadAdventureFile(const QByteArray &nativePath, bool readOnly)
{
    emit savedNotice(QString());
    emit wholeWindowNeeded();
    const auto accept = [this, &nativePath](const FileResult &read) { return askToOpenLongerFile(nativePath, read); };
    const FileResult loaded =
        m_document->openFile(nativePath, m_session.shownHeaderNow(), m_session.shownLevelNow(), accept);
    if (!loaded.ok) {
        // No error: the user chose not to open it.
        if (!loaded.error.isEmpty())
            showErrorBox(&m_window, loaded.error);
        return false;
    }
    m_readOnly = readOnly;
    emit adventureShown();
    // Read-only, the other editor keeps the file: nothing here to tell a third.
    if (readOnly)
        m_openLock.reset();
    else
        lockOpenFile();
    emit fileStateChanged();
    removeStrandedTemporaries(posixFolderOf(m_document->nativeFileName()));
    emit opened(m_document->fileName());
    return true;
}

bool TFileSession::askToOpenLongerFile(const QByteArray &nativePath, const FileResult &read)
{
    if (read.fileSize <= AdventureRecordSize)
        return true;
    // Opening loses nothing yet (Save asks again), so Open is the default;
    // the close box and Esc open nothing.
    //: %1 says what the file holds ("FILE is 191,481 bytes; an adventure is 191,480: the 1 byte after it
    //: will not be kept"), %2 is an adventure's size ("191,480 bytes")
    const QString message = tr("%1. Open the adventure in its first %2?")
                                .arg(recordSizeText(QFile::decodeName(nativePath), read.fileSize),
                                     bytesText(AdventureRecordSize));
    return MessageDialog(message, tr("Question"),
                         //: Answer button of the question before opening a file longer than an adventure
                         tr("&Open"), tr("Cancel"), QString(), 32, 1, &m_window, 2)
           == 1;
}

bool TFileSession::askToDropBytesAfterRecord(const QByteArray &nativePath, qint64 sizeOnDisk)
{
    if (sizeOnDisk <= AdventureRecordSize)
        return true;
    // The answer that writes nothing is the default, as for every question
    // before a save destroys something.
    //: %1 is an adventure's size ("191,480 bytes"), %2 what the file holds after it ("1 byte"), %3 the
    //: file's path
    const QString message = tr("Saving writes %1: the %2 after the record in %3 will be lost.")
                                .arg(bytesText(AdventureRecordSize), bytesText(sizeOnDisk - AdventureRecordSize),
                                     QFile::decodeName(nativePath));
    return SafeMessageDialog(message, tr("Question"),
                             //: Answer button of the question before a save drops the bytes after the record
                             tr("&Save"), tr("Cancel"), QString(), 32, 2, &m_window, 2)
           == 1;
}

void TFileSession::lockOpenFile()
{
    m_openLock.reset();
    const QByteArray name = m_document->nativeFileName();
    if (name.isEmpty())
        return;
    const QByteArray nativeLockPath = openLockPath(name);
    if (nativeLockPath.isEmpty())
        return;
    const QString lockPath = QFile::decodeName(nativeLockPath);
    // A pipe or a folder at the lock's name is never opened: it would hold
    // the editor.
    const QString problem = lockFileProblem(nativeLockPath);
    if (!problem.isEmpty()) {
        //: Status bar; %1 is the lock file's path, %2 says what is wrong with it.
        m_session.showStatusMessage(tr("The lock %1 is ignored: %2.").arg(lockPath, problem), 30000);
        return;
    }
    m_openLock = std::make_unique<QLockFile>(lockPath);
    m_openLock->setStaleLockTime(0);
    if (m_openLock->tryLock(0)) {
        writeStartTime(*m_openLock);
        return;
    }
    qint64 pid = 0;
    QString host, application;
    m_openLock->getLockInfo(&pid, &host, &application);
    m_openLock.reset();
    m_session.showStatusMessage(
        //: Status bar; %1 is the process id of the other editor.
        tr("This adventure is also open in another editor (process %1); saving here may overwrite "
           "changes made there.")
            .arg(pid),
        30000);
}

void TFileSession::recoverAdventure(const TAdventure &record, const QByteArray &nativePath, const DiskState &base)
{
    emit savedNotice(QString());
    emit wholeWindowNeeded();
    m_document->replaceRecord(record, nativePath, base, m_session.shownHeaderNow(), m_session.shownLevelNow());
    m_readOnly = false;
    emit adventureShown();
    lockOpenFile();
    emit fileStateChanged();
}

bool TFileSession::save() { return saveAdventure(false); }

bool TFileSession::saveAs() { return saveAdventure(true); }

bool TFileSession::saveAdventure(bool chooseName)
{
    // A disabled command does nothing, whoever calls it.
    if (!m_session.isAvailable(TEditorCommand::Save))
        return false;
    const bool titleEmpty = m_document->record().Title.Length == 0;
    const QString countText = m_document->typedLevelCount();
    qint64 count = 0;
    if (!titleEmpty && !countText.isEmpty()) {
        const std::optional<qint32> value = parseWholeNumber(countText);
        if (!value) {
            showErrorBox(&m_window, conversionErrorText(countText));
            return false;
        }
        count = *value;
    }
    const QString failure = saveCheckFailure(m_document->record(), titleEmpty, count);
    if (!failure.isEmpty()) {
        //: Caption of an error message dialog.
        MessageDialog(failure, tr("Error"), tr("&OK"), QString(), QString(), 48, 1, &m_window);
        return false;
    }

    // Save as asks for a name whatever the adventure is bound to; so does
    // Save for a file opened read-only.
    QByteArray path = chooseName || m_readOnly ? QByteArray() : m_document->nativeFileName();
    WriteOptions options;
    options.backupFolder = defaultBackupFolder();
    FileResult saved;
    // Bytes after the record in the file are asked about once a save.
    bool dropAgreed = false;
    // The file is looked at again just before it is replaced; a change made
    // in between is asked about as well.
    for (;;) {
        if (!path.isEmpty()) {
            DiskState agreed;
            switch (askBeforeOverwritingChanges(agreed)) {
            case OverwriteAnswer::Overwrite:
                break;
            case OverwriteAnswer::SaveAs:
                path.clear();
                break;
            case OverwriteAnswer::Cancel:
                return false;
            }
            options.expected = agreed;
            if (!path.isEmpty() && !dropAgreed) {
                if (agreed.exists && !askToDropBytesAfterRecord(path, agreed.size))
                    return false;
                dropAgreed = true;
            }
        }
        if (!path.isEmpty()) {
            m_document->storeHeaderForSave();
            saved = SaveAdventureFile(path, m_document->record(), options);
            if (saved.changedElsewhere)
                continue;
        }
        break;
    }
    if (path.isEmpty()) {
        options.expected.reset();
        emit wholeWindowNeeded();
        if (!runFileDialog(m_saveDialog)) {
            m_document->setModified(true);
            return false;
        }
        const QString chosen = m_saveDialog->selectedFiles().constFirst();
        if (!fileNameIsExact(chosen)) {
            showErrorBox(&m_window, inexactFileNameError());
            return false;
        }
        path = nativeFileName(chosen);
        if (m_readOnly && sameFile(path, m_document->nativeFileName())) {
            MessageDialog(
                //: %1 is the adventure file's name.
                tr("%1 is open read-only here, as it is open in another OVIK editor. Save it under another name.")
                    .arg(QFileInfo(m_document->fileName()).fileName()),
                tr("Error"), tr("&OK"), QString(), QString(), 48, 1, &m_window);
            m_document->setModified(true);
            return false;
        }
        // Save as onto the open file itself drops its bytes after the record
        // as Save does; another file is replaced whole, as the dialog asked.
        if (path == m_document->nativeFileName() && !askToDropBytesAfterRecord(path, readDiskState(path).size))
            return false;
        m_document->storeHeaderForSave();
        saved = SaveAdventureFile(path, m_document->record(), options);
    }
    if (!saved.ok) {
        showErrorBox(&m_window, saved.error);
        return false;
    }
    const bool renamed = path != m_document->nativeFileName();
    m_readOnly = false;
    m_document->setNativeFileName(path);
    m_document->rememberDiskState();
    m_document->rememberFileBytes();
    emit fileStateChanged();
    if (renamed)
        lockOpenFile();
    const QString shown = m_document->fileName();
    emit savedNotice(shown);
    //: Status bar; %1 is the file's path.
    m_session.showStatusMessage(tr("Saved to %1").arg(shown), 6000);
    m_document->setModified(false);
    emit savedTo(shown);
    return true;
}

TFileSession::OverwriteAnswer TFileSession::askBeforeOverwritingChanges(DiskState &agreed)
{
    const DiskState &known = m_document->diskState();
    agreed = known;
    if (!known.exists)
        return OverwriteAnswer::Overwrite;
    const DiskState now = readDiskState(m_document->nativeFileName(), known);
    agreed = now;
    // A file that has gone holds nothing to overwrite: the save makes it again.
    if (now == known || !now.exists)
        return OverwriteAnswer::Overwrite;
    // The answer that writes nothing is the default, for Enter, Esc and the
    // close box alike.
    //: %1 is the adventure file's path.
    switch (SafeMessageDialog(tr("The file %1 was changed by another program since it was opened or last "
                                 "saved here. Overwrite it?")
                                  .arg(m_document->fileName()),
                              tr("Question"),
                              //: Answer buttons; mnemonics unique within the question, "Show &changes" included.
                              tr("&Overwrite"), tr("Save &as..."), tr("Cancel"), 32, 3, &m_window, 3,
                              changesOnDisk())) {
    case 1:
        return OverwriteAnswer::Overwrite;
    case 2:
        return OverwriteAnswer::SaveAs;
    default:
        return OverwriteAnswer::Cancel;
    }
}

void TFileSession::checkFileOnDisk()
{
    // Only an open adventure bound to a file, and never over another dialog.
    if (!m_session.isOpen() || m_document->nativeFileName().isEmpty()
        || QApplication::activeModalWidget())
        return;
    const DiskState &known = m_document->diskState();
    if (!known.exists)
        return;
    const DiskState now = readDiskState(m_document->nativeFileName(), known);
    if (now == known || now == m_diskStateOffered || !now.exists)
        return;
    m_diskStateOffered = now;
    // With real unsaved work the answer that keeps it is the default; an
    // adventure only opened, shown or saved here has nothing to lose.
    const bool unsaved = m_document->isModified() && m_document->hasRealChanges();
    const QString message =
        //: %1 is the adventure file's path.
        unsaved ? tr("The file %1 was changed by another program. Reload it from disk? Reloading throws "
                     "away your unsaved work.")
                      .arg(m_document->fileName())
                //: %1 is the adventure file's path.
                : tr("The file %1 was changed by another program. Reload it?").arg(m_document->fileName());
    // The buttons stand in one order, the answer to "Reload it?" first as
    // Yes stands before No; Enter presses the default, the focus starts on
    // it. The close box and Esc keep the editor's work whatever the case.
    enum { Reload = 1, KeepMine = 2 };
    const int answer = SafeMessageDialog(message, tr("Question"),
                                         //: Answer buttons; mnemonics unique within the question, "Show &changes" included.
                                         tr("&Reload"), tr("&Keep mine"), QString(), 32, unsaved ? KeepMine : Reload,
                                         &m_window, KeepMine, changesOnDisk());
    // Read again as it was opened, asking nothing more.
    if (answer == Reload) {
        keepDroppedWork();
        loadAdventureFile(m_document->nativeFileName(), m_readOnly);
    }
}

QStringList TFileSession::changesOnDisk() const
{
    TOutsideChange change;
    change.record = &m_document->record();
    auto onDisk = std::make_unique<TAdventure>();
    const FileResult read = LoadAdventureFile(m_document->nativeFileName(), *onDisk);
    if (read.ok)
        change.onDisk = onDisk.get();
    else
        change.unreadable = read.error;
    auto lastReadOrWritten = std::make_unique<TAdventure>();
    if (m_document->fileBytes().size() == AdventureRecordSize) {
        std::memcpy(lastReadOrWritten.get(), m_document->fileBytes().constData(), AdventureRecordSize);
        change.lastReadOrWritten = lastReadOrWritten.get();
    }
    return outsideChangeLines(change, ChangesShown);
}

void TFileSession::close()
{
    if (!m_session.isAvailable(TEditorCommand::Close) || !askToSaveUnsavedWork())
        return;
    m_document->setModified(false);
    m_document->clearHistory();
    m_openLock.reset();
    m_readOnly = false;
    emit adventureClosed();
}

void TFileSession::exit()
{
    if (m_document->isModified()) {
        switch (m_session.askToSaveUnsavedWork()) {
        case TEditorSession::UnsavedWorkAnswer::Save:
            save();
            return;
        case TEditorSession::UnsavedWorkAnswer::Drop:
            keepDroppedWork();
            emit exitAgreed();
            return;
        case TEditorSession::UnsavedWorkAnswer::Cancel:
            return;
        }
    }
    if (m_session.askToExit() == TEditorSession::ExitAnswer::Exit)
        emit exitAgreed();
}


QString TFileSession::adventuresFolder() const
{
    return m_adventuresFolder.isEmpty() ? m_programAdventuresFolder : m_adventuresFolder;
}

bool TFileSession::runFileDialog(QFileDialog *dialog)
{
    const QString adventures = adventuresFolder();
    if (m_dialogFolderChosen)
        dialog->setDirectory(m_lastDialogFolder);
    else if (!adventures.isEmpty() && QDir(adventures).exists())
        dialog->setDirectory(adventures);
    // The size, type and date columns and the side bar as wide as what they
    // show, each time the dialog opens and again once its folder is read.
    const auto fitColumns = [dialog] {
        if (auto *details = dialog->findChild<QTreeView *>(QStringLiteral("treeView")))
            for (int column = 1; column < details->header()->count(); ++column)
                details->resizeColumnToContents(column);
        auto *sidebar = dialog->findChild<QListView *>(QStringLiteral("sidebar"));
        auto *splitter = dialog->findChild<QSplitter *>(QStringLiteral("splitter"));
        if (sidebar && splitter && splitter->count() == 2) {
            const int wanted = sidebar->sizeHintForColumn(0) + 2 * sidebar->frameWidth()
                               + sidebar->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 8;
            const QList<int> sizes = splitter->sizes();
            if (sizes.value(0) < wanted)
                splitter->setSizes({wanted, qMax(0, sizes.value(0) + sizes.value(1) - wanted)});
        }
    };
    QMetaObject::Connection fit;
    if (auto *files = dialog->findChild<QFileSystemModel *>())
        fit = connect(files, &QFileSystemModel::directoryLoaded, dialog, [dialog, fitColumns] {
            QTimer::singleShot(0, dialog, fitColumns);
        });
    QTimer::singleShot(0, dialog, fitColumns);
    const bool accepted = dialog->exec() == QDialog::Accepted && !dialog->selectedFiles().isEmpty();
    disconnect(fit);
    // Enter in the name box accepts the dialog while its completion list may
    // still be up: it must not stay behind and take the next click.
    for (QCompleter *completer : dialog->findChildren<QCompleter *>())
        if (completer->popup())
            completer->popup()->hide();
    if (accepted) {
        // Once the user has gone elsewhere, the dialogs open where the user last was.
        const QString folder = QFileInfo(dialog->selectedFiles().constFirst()).absolutePath();
        if (m_dialogFolderChosen || QDir(folder) != QDir(adventures)) {
            m_dialogFolderChosen = true;
            m_lastDialogFolder = folder;
        }
    }
    return accepted;
}

void TFileSession::recoverDiscardedWork()
{
    const TDiscardedWork *kept = m_discarded.get();
    if (!kept || kept->isEmpty())
        return;
    TDiscardedWorkDialog dialog(*kept, &m_window);
    const bool chosen = dialog.exec() == QDialog::Accepted && !dialog.chosen().isEmpty();
    emit discardedWorkChanged();
    if (!chosen || !askToSaveUnsavedWork())
        return;
    auto record = std::make_unique<TAdventure>();
    TDiscardedCopy copy;
    QString reason;
    if (!TDiscardedWork::read(dialog.chosen(), *record, &copy, &reason)) {
        //: %1 is why the discarded work cannot be read.
        showErrorBox(&m_window, tr("The discarded work cannot be read: %1.").arg(reason));
        return;
    }
    recoverAdventure(*record, copy.nativeFileName, copy.base);
    // Unsaved work in the window now: crash recovery keeps it, and dropping
    // it again keeps it here again.
    kept->remove(copy.path);
    m_lastKept.clear();
    emit discardedWorkChanged();
}

void TFileSession::openDroppedFile(const QByteArray &nativePath)
{
    if (askToSaveUnsavedWork())
        openAdventureFile(nativePath);
}

