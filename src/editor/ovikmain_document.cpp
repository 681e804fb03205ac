// SPDX-License-Identifier: MIT
// Document commands: New, Open, Save with its checks, Close, Exit, and the
// saved notice.
#include "ovikmain.h"

#include "adventurediff.h"
#include "adventurefile.h"
#include "adventureops.h"
#include "codepage.h"
#include "enhlabel.h"
#include "errorbox.h"
#include "filewriter.h"
#include "privatefiles.h"
#include "labeledcontrol.h"
#include "messagedialog.h"
#include "savechecks.h"
#include "wholenumber.h"

#include <QAction>
#include <QCryptographicHash>
#include <QDir>
#include <QLockFile>
#include <QStandardPaths>
#include <QStatusBar>
#include <cstdlib>
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QTabWidget>
#include <QToolButton>

namespace {
QByteArray posixFolderOf(const QByteArray &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    return slash > 0 ? path.left(slash) : QByteArrayLiteral("/");
}

const QString UnsavedWorkQuestion = QStringLiteral("You have some unsaved work. Save now?");
}

// New, Open and Close begin here. They go on only when the work is saved or
// the user chose to drop it: a save that did not happen stops the command.
bool TOvikMain::askToSaveUnsavedWork()
{
    if (!isModified())
        return true;
    switch (MessageDialog(UnsavedWorkQuestion, QStringLiteral("Question"), QStringLiteral("&Yes"),
                          QStringLiteral("No"), QStringLiteral("Cancel"), 32, 1, this)) {
    case 1:
        return BtnSaveClick();
    case 2:
        return true;
    default:
        return false;
    }
}

void TOvikMain::BtnNewClick()
{
    if (!askToSaveUnsavedWork())
        return;
    SavedNoticeTicks = -1;
    enterAdventureOpenState();
    m_openLock.reset();
    // New's values are no edit of the user's: they start a new history.
    m_document->newAdventure(shownByHeaderBoxes(), shownByLevelControls());
}

void TOvikMain::BtnOpenClick()
{
    if (!askToSaveUnsavedWork())
        return;
    if (!runFileDialog(OpenDialog))
        return;
    openAdventureFile(OpenDialog->selectedFiles().constFirst());
}

bool TOvikMain::openAdventureFile(const QString &path)
{
    if (!fileNameIsExact(path)) {
        showErrorBox(this, InexactFileNameError);
        return false;
    }
    return openAdventureFile(nativeFileName(path));
}

bool TOvikMain::openAdventureFile(const QByteArray &nativePath)
{
    SavedNoticeTicks = -1;
    completeWindow();
    const FileResult loaded = m_document->openFile(nativePath, shownByHeaderBoxes(), shownByLevelControls());
    if (!loaded.ok) {
        showErrorBox(this, loaded.error);
        return false;
    }
    enterAdventureOpenState();
    lockOpenFile();
    removeStrandedTemporaries(posixFolderOf(m_document->nativeFileName()));
    emit adventureOpened(m_document->fileName());
    return true;
}

void TOvikMain::lockOpenFile()
{
    m_openLock.reset();
    const QByteArray name = m_document->nativeFileName();
    if (name.isEmpty())
        return;
    // One lock per file, named after the file's full path.
    char *real = ::realpath(name.constData(), nullptr);
    const QByteArray path = real ? QByteArray(real) : name;
    std::free(real);
    const QByteArray folder = ovikDataFolder() + "/open";
    if (!makePrivateFolder(ovikDataFolder()).ok || !makePrivateFolder(folder).ok)
        return;
    const QByteArray lockName = QCryptographicHash::hash(path, QCryptographicHash::Sha1).toHex() + ".lock";
    const QString lockPath = QFile::decodeName(folder + '/' + lockName);
    // A pipe or a folder at the lock's name is never opened: it would hold
    // the editor.
    const QString problem = lockFileProblem(folder + '/' + lockName);
    if (!problem.isEmpty()) {
        statusBar()->showMessage(QStringLiteral("The lock %1 is ignored: %2.").arg(lockPath, problem), 30000);
        return;
    }
    m_openLock = std::make_unique<QLockFile>(lockPath);
    m_openLock->setStaleLockTime(0);
    if (m_openLock->tryLock(0))
        return;
    qint64 pid = 0;
    QString host, application;
    m_openLock->getLockInfo(&pid, &host, &application);
    m_openLock.reset();
    statusBar()->showMessage(
        QStringLiteral("This adventure is also open in another editor (process %1); saving here may overwrite "
                       "changes made there.")
            .arg(pid),
        30000);
}

void TOvikMain::recoverAdventure(const TAdventure &record, const QByteArray &nativePath, const DiskState &base)
{
    SavedNoticeTicks = -1;
    completeWindow();
    m_document->replaceRecord(record, nativePath, base, shownByHeaderBoxes(), shownByLevelControls());
    enterAdventureOpenState();
    lockOpenFile();
}

void TOvikMain::showOpenedAdventure()
{
    // New, Open and Recover: the record is shown whole, from its first level.
    if (!PageControl)
        return;
    EditTimeToFinish->hide();
    CBLevel->show();
    CBLevel->setItemIndex(levelOnShow() - 1);
    displayHeader();
    displayLevel(levelOnShow(), AllLevelParts);
    updateTitle();
}

bool TOvikMain::BtnSaveClick() { return saveAdventure(false); }

bool TOvikMain::SaveAs1Click() { return saveAdventure(true); }

bool TOvikMain::saveAdventure(bool chooseName)
{
    // A disabled command does nothing, whoever calls it.
    if (!Save1->isEnabled())
        return false;
    const bool titleEmpty = adventure().Title.Length == 0;
    const QString countText = m_document->typedLevelCount();
    qint64 count = 0;
    if (!titleEmpty && !countText.isEmpty()) {
        const std::optional<qint32> value = readWholeNumber(countText);
        if (!value)
            return false;
        count = *value;
    }
    const QString failure = saveCheckFailure(adventure(), titleEmpty, count);
    if (!failure.isEmpty()) {
        MessageDialog(failure, QStringLiteral("Error"), QStringLiteral("&OK"), QString(), QString(), 48, 1, this);
        return false;
    }

    // Save as asks for a name whatever the adventure is bound to.
    QByteArray path = chooseName ? QByteArray() : m_document->nativeFileName();
    WriteOptions options;
    options.backupFolder = defaultBackupFolder();
    FileResult saved;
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
        }
        if (!path.isEmpty()) {
            StoreAdventureHeader();
            saved = SaveAdventureFile(path, adventure(), options);
            if (saved.changedElsewhere)
                continue;
        }
        break;
    }
    if (path.isEmpty()) {
        options.expected.reset();
        if (!runFileDialog(SaveDialog)) {
            setModified(true);
            return false;
        }
        const QString chosen = SaveDialog->selectedFiles().constFirst();
        if (!fileNameIsExact(chosen)) {
            showErrorBox(this, InexactFileNameError);
            return false;
        }
        path = nativeFileName(chosen);
        StoreAdventureHeader();
        saved = SaveAdventureFile(path, adventure(), options);
    }
    if (!saved.ok) {
        showErrorBox(this, saved.error);
        return false;
    }
    const bool renamed = path != m_document->nativeFileName();
    m_document->setNativeFileName(path);
    m_document->rememberDiskState();
    m_document->rememberFileBytes();
    updateTitle();
    if (renamed)
        lockOpenFile();
    const QString shown = m_document->fileName();
    // The notice keeps left of the level selector: a long path is shortened
    // in the middle, whole in its tool tip and in the status bar.
    const QString notice = QStringLiteral("File saved to ") + shown;
    const int room = el_CBLevel->x() - LabelSaved->x() - 8;
    LabelSaved->setText(LabelSaved->fontMetrics().elidedText(notice, Qt::ElideMiddle, room - 4));
    LabelSaved->setToolTip(notice);
    LabelSaved->adjustSize();
    statusBar()->showMessage(QStringLiteral("Saved to ") + shown, 6000);
    SavedNoticeTicks = 0;
    setModified(false);
    emit adventureSaved(shown);
    return true;
}

TOvikMain::OverwriteAnswer TOvikMain::askBeforeOverwritingChanges(DiskState &agreed)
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
    // The answer that writes nothing is the default, for Enter and Esc alike.
    switch (SafeMessageDialog(QStringLiteral("The file %1 was changed by another program since it was opened or last "
                                         "saved here. Overwrite it?")
                              .arg(m_document->fileName()),
                          QStringLiteral("Question"), QStringLiteral("&Overwrite"), QStringLiteral("Save &as..."),
                          QStringLiteral("Cancel"), 32, 3, this, changesOnDisk())) {
    case 1:
        return OverwriteAnswer::Overwrite;
    case 2:
        return OverwriteAnswer::SaveAs;
    default:
        return OverwriteAnswer::Cancel;
    }
}

void TOvikMain::checkFileOnDisk()
{
    m_diskCheckScheduled = false;
    // Only an open adventure bound to a file, and never over another dialog.
    if (!PageControl || PageControl->isHidden() || m_document->nativeFileName().isEmpty()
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
    const bool unsaved = isModified() && m_document->hasRealChanges();
    const QString message =
        unsaved ? QStringLiteral("The file %1 was changed by another program. Reload it from disk? Reloading throws "
                                 "away your unsaved work.")
                      .arg(m_document->fileName())
                : QStringLiteral("The file %1 was changed by another program. Reload it?").arg(m_document->fileName());
    // The first button is the one Enter presses (the focus starts on it).
    const QString reload = QStringLiteral("&Reload");
    const QString keep = QStringLiteral("&Keep mine");
    const int answer = SafeMessageDialog(message, QStringLiteral("Question"), unsaved ? keep : reload,
                                         unsaved ? reload : keep, QString(), 32, 1, this, changesOnDisk());
    if (answer == (unsaved ? 2 : 1))
        openAdventureFile(m_document->nativeFileName());
}

QStringList TOvikMain::changesOnDisk() const
{
    // What the file holds now against the record here, as ovik-tool diff tells it.
    auto onDisk = std::make_unique<TAdventure>();
    if (!LoadAdventureFile(m_document->nativeFileName(), *onDisk).ok)
        return QStringList();
    return shortDifferenceLines(adventureDifferences(*onDisk, adventure()), ChangesShown);
}

void TOvikMain::BtnCloseClick()
{
    if (!Close1->isEnabled() || !askToSaveUnsavedWork())
        return;
    setModified(false);
    m_document->clearHistory();
    m_openLock.reset();
    enterNoAdventureState();
}

void TOvikMain::BtnExitClick()
{
    if (isModified()) {
        switch (MessageDialog(UnsavedWorkQuestion, QStringLiteral("Question"), QStringLiteral("&Yes"),
                              QStringLiteral("&No"), QStringLiteral("Cancel"), 32, 1, this)) {
        case 1:
            BtnSaveClick();
            return;
        case 2:
            endProgram();
            return;
        default:
            return;
        }
    }
    if (MessageDialog(QStringLiteral("Do you want to exit OVIK?"), QStringLiteral("Question"), QStringLiteral("&Yes"),
                      QStringLiteral("&No"), QString(), 32, 1, this)
        == 1)
        endProgram();
}

void TOvikMain::TimerTimer()
{
    if (SavedNoticeTicks >= 0)
        SavedNoticeTicks = SavedNoticeTicks < 50 ? SavedNoticeTicks + 1 : -1;
    LabelSaved->setVisible(SavedNoticeTicks >= 1 && SavedNoticeTicks <= 49);
}

void TOvikMain::ShowAdventureHeader()
{
    displayHeader();
    setModified(true);
}

void TOvikMain::StoreAdventureHeader()
{
    // The boxes already hold what the record holds; this is no edit of its own.
    m_document->storeHeaderForSave();
}
