// SPDX-License-Identifier: MIT
#include "recoverykeeper.h"

#include "bytefields.h"
#include "filewriter.h"
#include "messagedialog.h"
#include "adventuredocument.h"
#include "discardedwork.h"
#include "privatefiles.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QWidget>
#include <QUuid>
#include <QtEndian>
#include <cerrno>
#include <cstdlib>

namespace {

const QByteArray CopyMagic = QByteArrayLiteral("OVIK recovery copy 2\n");
const QByteArray OldCopyMagic = QByteArrayLiteral("OVIK recovery copy 1\n");
const QString CopySuffix = QStringLiteral(".recovery");
const QString LockSuffix = QStringLiteral(".lock");
// A copy is written to "<id>.t" + six characters, then renamed.
const QString TemporaryInfix = QStringLiteral(".t");
constexpr int HashSize = 32;
constexpr qint64 CopyLimit = 1024 * 1024;

using ByteFields::append;
using ByteFields::take;

QByteArray copyBytes(const TAdventure &record, const QByteArray &nativeFileName, const DiskState &base)
{
    QByteArray bytes = CopyMagic;
    append(bytes, QDateTime::currentMSecsSinceEpoch());
    append(bytes, quint32(nativeFileName.size()));
    bytes.append(nativeFileName);
    append(bytes, quint8(base.exists));
    append(bytes, base.size);
    append(bytes, base.modifiedNs);
    append(bytes, base.inode);
    bytes.append(base.hash.leftJustified(HashSize, '\0', true));
    bytes.append(reinterpret_cast<const char *>(&record), AdventureRecordSize);
    return bytes;
}

// The check sum that tells a whole copy, added by the writing thread.
QByteArray sealed(QByteArray bytes)
{
    bytes.append(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256));
    return bytes;
}

// The editor a file of the folder belongs to: the name up to its first dot.
QString ownerId(const QString &fileName) { return fileName.section(QLatin1Char('.'), 0, 0); }

QString homeShortened(const QString &path)
{
    const QString home = QDir::homePath();
    return path.startsWith(home + QLatin1Char('/')) ? QStringLiteral("~") + path.mid(home.size()) : path;
}

QString problemText(const FileResult &failure, const QString &folder)
{
    const QString where = homeShortened(QFileInfo(folder).absolutePath());
    if (failure.systemError == ENOSPC || failure.systemError == EDQUOT)
        //: Status bar; %1 is the folder whose disk is full.
        return QCoreApplication::translate("TRecoveryKeeper", "Crash recovery is off: no space left in %1").arg(where);
    QString cause = describeFailure(failure);
    if (!cause.isEmpty())
        cause[0] = cause[0].toLower();
    //: Status bar; %1 is why copies cannot be written, %2 the folder they go to.
    return QCoreApplication::translate("TRecoveryKeeper", "Crash recovery is off: %1 (%2)").arg(cause, homeShortened(folder));
}

// Takes locks of editors that have ended (QLockFile tells them by their
// process), which removes them; locks that are not ordinary files are left.
void removeStaleLocksIn(const QString &folder, const QString &keep)
{
    for (const QString &name : QDir(folder).entryList({QLatin1Char('*') + LockSuffix}, QDir::Files | QDir::Hidden)) {
        const QString path = QDir(folder).filePath(name);
        if (path == keep || !lockFileProblem(QFile::encodeName(path)).isEmpty())
            continue;
        QLockFile lock(path);
        lock.setStaleLockTime(0);
        if (lock.tryLock(0))
            lock.unlock();
    }
}

// The same file whatever name it was reached by.
QByteArray realName(const QByteArray &path)
{
    char *real = ::realpath(path.constData(), nullptr);
    const QByteArray name = real ? QByteArray(real) : absoluteFileName(path);
    std::free(real);
    return name;
}

} // namespace

TRecoveryKeeper::TRecoveryKeeper(TAdventureDocument *document, QWidget *dialogParent, const QString &folder)
    : QObject(dialogParent), m_document(document), m_dialogParent(dialogParent), m_folder(folder)
{
    m_id = QUuid::createUuid().toString(QUuid::Id128);
    m_copyPath = QDir(folder).filePath(m_id + CopySuffix);
    m_writer.setMaxThreadCount(1);
    m_delay.setSingleShot(true);
    m_delay.setInterval(WriteDelayMs);
    connect(&m_delay, &QTimer::timeout, this, &TRecoveryKeeper::writeCopy);
    connect(this, &TRecoveryKeeper::problemChanged, this, [this](const QString &problem) {
        if (!problem.isEmpty())
            emit notice(problem, 0);
        else
            emit notice(tr("Crash recovery is on again"), 6000);
    });
    // The OVIK folder and this one are the user's alone.
    const QByteArray native = QFile::encodeName(folder);
    FileResult made = makePrivateFolder(posixParent(native));
    if (made.ok)
        made = makePrivateFolder(native);
    m_lock = std::make_unique<QLockFile>(QDir(folder).filePath(m_id + LockSuffix));
    m_lock->setStaleLockTime(0); // held as long as this editor runs, however long
    if (made.ok) {
        m_lock->tryLock(0);
        removeStaleLocks(folder);
    } else {
        m_problem = problemText(made, folder);
        QMetaObject::invokeMethod(
            this, [this] { emit problemChanged(m_problem); }, Qt::QueuedConnection);
    }
    connect(document, &TAdventureDocument::recordChanged, this, &TRecoveryKeeper::changed);
    connect(document, &TAdventureDocument::modifiedChanged, this, [this](bool modified) {
        if (modified)
            changed();
        else
            removeCopy();
    });
    // Work begun before the keeper was made is kept as well.
    changed();
}

TRecoveryKeeper::~TRecoveryKeeper()
{
    // A clean end: the work was saved or the user chose to leave it.
    removeCopy();
    m_writer.waitForDone();
    m_lock->unlock();
}

QByteArray TRecoveryKeeper::posixParent(const QByteArray &folder)
{
    const qsizetype slash = folder.lastIndexOf('/');
    return slash > 0 ? folder.left(slash) : folder;
}

void TRecoveryKeeper::removeStaleLocks(const QString &folder) const
{
    removeStaleLocksIn(folder, m_lock->fileName());
    removeStaleLocksIn(QFileInfo(folder).absolutePath() + QStringLiteral("/open"), QString());
}

void TRecoveryKeeper::changed()
{
    // Never quiet: a change made while copies cannot be written says so again.
    if (!m_problem.isEmpty() && m_document->isModified())
        emit problemChanged(m_problem);
    // At most two seconds after a change, however many follow it.
    if (m_document->isModified() && !m_delay.isActive())
        m_delay.start();
}

void TRecoveryKeeper::writeCopy()
{
    if (!m_document->isModified())
        return;
    // A copy of the record is all the window's thread does (a few µs).
    const DiskState onDisk = m_document->diskState();
    const QByteArray bytes = copyBytes(m_document->record(), m_document->nativeFileName(), onDisk);
    const QByteArray folder = QFile::encodeName(m_folder);
    const QByteArray name = QFile::encodeName(m_id + CopySuffix);
    const QByteArray temporary = QFile::encodeName(m_id + TemporaryInfix);
    const QString path = m_copyPath;
    m_writer.start([this, bytes, onDisk, folder, name, temporary, path] {
        // A file just opened counts as unsaved work, but its bytes are the
        // file's own: there is nothing to recover.
        const QByteArray record = bytes.right(AdventureRecordSize);
        if (onDisk.exists && onDisk.size == AdventureRecordSize
            && QCryptographicHash::hash(record, QCryptographicHash::Sha256) == onDisk.hash) {
            QFile::remove(path);
            return;
        }
        FileResult written = makePrivateFolder(folder);
        if (written.ok)
            written = writePrivateFile(folder, name, temporary, sealed(bytes));
        const QString problem = written.ok ? QString() : problemText(written, QFile::decodeName(folder));
        QMetaObject::invokeMethod(
            this, [this, problem] { copyOutcome(problem); }, Qt::QueuedConnection);
    });
}

void TRecoveryKeeper::copyOutcome(const QString &problem)
{
    if (problem == m_problem)
        return;
    m_problem = problem;
    if (problem.isEmpty() && !m_lock->isLocked())
        m_lock->tryLock(0);
    emit problemChanged(problem);
}

void TRecoveryKeeper::removeCopy()
{
    m_delay.stop();
    const QString path = m_copyPath;
    m_writer.start([path] { QFile::remove(path); });
}

void TRecoveryKeeper::flush()
{
    m_writer.waitForDone();
    QCoreApplication::sendPostedEvents(this);
}

bool TRecoveryKeeper::readCopy(const QString &path, TAdventure &record, QByteArray &nativeFileName, DiskState *base,
                               QDateTime *written, QString *reason)
{
    const auto damaged = [reason](const QString &why) {
        if (reason)
            *reason = why;
        return false;
    };
    QByteArray bytes;
    const FileResult read = readPrivateFile(QFile::encodeName(path), CopyLimit, bytes);
    if (!read.ok)
        return damaged(read.error);
    qsizetype at = CopyMagic.size();
    DiskState state = DiskState::unknown();
    QDateTime time;
    if (bytes.startsWith(CopyMagic)) {
        if (bytes.size() < at + 8 + 4 + HashSize
            || QCryptographicHash::hash(QByteArrayView(bytes).first(bytes.size() - HashSize), QCryptographicHash::Sha256)
                   != bytes.right(HashSize))
            //: Why a recovery copy cannot be read; shown after its file name.
            return damaged(tr("the copy is incomplete"));
        time = QDateTime::fromMSecsSinceEpoch(take<qint64>(bytes, at));
    } else if (bytes.startsWith(OldCopyMagic)) {
        // Copies of an earlier version of the editor: no base, no check sum.
        time = QFileInfo(path).lastModified();
    } else {
        //: Why a recovery copy cannot be read; shown after its file name.
        return damaged(tr("this is not a recovery copy"));
    }
    if (bytes.size() < at + 4)
        return damaged(tr("the copy is incomplete"));
    const quint32 length = take<quint32>(bytes, at);
    const bool current = bytes.startsWith(CopyMagic);
    const qsizetype stateSize = current ? 1 + 8 + 8 + 8 + HashSize : 0;
    const qsizetype expected = at + qsizetype(length) + stateSize + AdventureRecordSize + (current ? HashSize : 0);
    if (length > 65536 || bytes.size() != expected)
        return damaged(tr("the copy is incomplete"));
    nativeFileName = bytes.mid(at, length);
    at += length;
    if (current) {
        state = DiskState();
        state.exists = take<quint8>(bytes, at) != 0;
        state.size = take<qint64>(bytes, at);
        state.modifiedNs = take<qint64>(bytes, at);
        state.inode = take<quint64>(bytes, at);
        state.hash = bytes.mid(at, HashSize);
        at += HashSize;
        if (!state.exists)
            state = DiskState();
    }
    std::memcpy(&record, bytes.constData() + at, AdventureRecordSize);
    if (base)
        *base = state;
    if (written)
        *written = time;
    return true;
}

QList<TRecoveryCopy> TRecoveryKeeper::orphanedCopies(QList<TDamagedCopy> *damaged, QStringList *notices) const
{
    QList<TRecoveryCopy> copies;
    const QDir folder(m_folder);
    QMap<QString, QStringList> byEditor;
    for (const QString &name : folder.entryList(QDir::Files | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot))
        byEditor[ownerId(name)].append(name);
    for (auto it = byEditor.cbegin(); it != byEditor.cend(); ++it) {
        const QString &id = it.key();
        if (id == m_id)
            continue;
        const QString lockPath = folder.filePath(id + LockSuffix);
        const QString lockProblem = lockFileProblem(QFile::encodeName(lockPath));
        if (!lockProblem.isEmpty()) {
            // Never opened: a pipe there would hold the editor.
            if (notices)
                //: Status bar; %1 is the lock file, %2 what is wrong with it.
                notices->append(tr("The lock %1 is ignored: %2.").arg(lockPath, lockProblem));
            continue;
        }
        QLockFile lock(lockPath);
        lock.setStaleLockTime(0);
        // A lock its editor still holds: that editor is running.
        if (!lock.tryLock(0))
            continue;
        lock.unlock();
        QStringList files;
        TRecoveryCopy newest;
        TDamagedCopy broken;
        for (const QString &name : it.value()) {
            const QString path = folder.filePath(name);
            if (name.endsWith(LockSuffix))
                continue;
            files << path;
            const bool copy = name == id + CopySuffix || name.startsWith(id + TemporaryInfix);
            if (!copy)
                continue;
            TAdventure record;
            TRecoveryCopy candidate;
            QString reason;
            if (!readCopy(path, record, candidate.nativeFileName, &candidate.base, &candidate.written, &reason)) {
                if (broken.path.isEmpty() || name == id + CopySuffix)
                    broken = {path, reason, {}};
                continue;
            }
            // A kill at the rename leaves the newest copy under its temporary name.
            if (newest.path.isEmpty() || candidate.written > newest.written) {
                candidate.path = path;
                newest = candidate;
            }
        }
        if (files.isEmpty())
            continue;
        if (!newest.path.isEmpty()) {
            newest.files = files;
            copies.append(newest);
        } else if (damaged && !broken.path.isEmpty()) {
            broken.files = files;
            damaged->append(broken);
        }
    }
    std::sort(copies.begin(), copies.end(),
              [](const TRecoveryCopy &a, const TRecoveryCopy &b) { return a.written > b.written; });
    return copies;
}

void TRecoveryKeeper::offerRecovery(Offer offer)
{
    const auto removeAll = [](const QStringList &files) {
        for (const QString &file : files)
            QFile::remove(file);
    };

    // Saves written in place that an ended editor or tool left half done.
    for (const InterruptedWrite &write : interruptedWrites(defaultBackupFolder())) {
        const QString file = QFile::decodeName(write.targetPath);
        //: %1 is the adventure file.
        const QString gone = tr("A save of %1 was interrupted, and the file is no longer there. Write back the "
                                "content it had before that save?");
        //: %1 is the adventure file.
        const QString halfDone = tr("A save of %1 was interrupted before it ended: the file may hold part of the new "
                                    "content and part of the old. Put back the content it had before that save?");
        const QString message = (write.target == InterruptedWrite::Target::Gone ? gone : halfDone).arg(file);
        //: "Question" is the dialog's title; the mnemonics of its answers are unique.
        const int answer = MessageDialog(message, tr("Question"), tr("&Put back"), tr("&Discard"), tr("&Later"), 32, 1,
                                         m_dialogParent, 3);
        if (answer == 1) {
            const FileResult restored = restoreInterruptedWrite(write);
            if (!restored.ok)
                //: %1 is the adventure file, %2 why it could not be written.
                MessageDialog(tr("%1 could not be put back: %2.").arg(file, restored.error),
                              //: The title of an error message.
                              tr("Error"), tr("&OK"), QString(), QString(), 48, 1, m_dialogParent);
        } else if (answer == 2) {
            discardInterruptedWrite(write);
        }
    }

    QList<TDamagedCopy> damaged;
    QStringList notices;
    const QList<TRecoveryCopy> copies = orphanedCopies(&damaged, &notices);
    if (!notices.isEmpty())
        emit notice(notices.join(QLatin1Char(' ')), 30000);
    if (!damaged.isEmpty()) {
        QStringList lines;
        for (const TDamagedCopy &copy : damaged)
            //: One line of a list: a recovery copy's file name (%1) and why it cannot be read (%2).
            lines << tr("%1: %2").arg(QFileInfo(copy.path).fileName(), copy.reason);
        //: %1 is a list of copies, one a line.
        const QString message = tr("Recovery copies left by editors that were not closed properly "
                                   "cannot be read:\n%1\nDiscard them?")
                                    .arg(lines.join(QLatin1Char('\n')));
        if (MessageDialog(message, tr("Question"), tr("&Discard"), tr("&Keep"), QString(), 32, 1, m_dialogParent, 2)
            == 1)
            for (const TDamagedCopy &copy : damaged)
                removeAll(copy.files);
    }

    bool recovered = false;
    for (const TRecoveryCopy &copy : copies) {
        if (offer == Offer::AtStart && m_putOff.contains(copy.path))
            continue;
        const QString kept = QLocale().toString(copy.written, QLocale::ShortFormat);
        const QString file = QFile::decodeName(copy.nativeFileName);
        const bool untitled = copy.nativeFileName.isEmpty();
        QString message;
        if (!recovered && untitled)
            //: %1 is when the copy was last written.
            message = tr("An editor that was not closed properly left unsaved work on a new adventure "
                         "(last kept %1). Recover it?").arg(kept);
        else if (!recovered)
            //: %1 is the adventure file, %2 when the copy was last written.
            message = tr("An editor that was not closed properly left unsaved work on the adventure %1 "
                         "(last kept %2). Recover it?").arg(file, kept);
        else if (untitled)
            //: %1 is when the copy was last written. Asked after another copy was recovered: only one can be.
            message = tr("An editor that was not closed properly left unsaved work on a new adventure "
                         "(last kept %1). Recover it? (Another copy was just recovered.)").arg(kept);
        else
            //: %1 is the adventure file, %2 when the copy was last written. Asked after another copy was
            //: recovered: only one can be.
            message = tr("An editor that was not closed properly left unsaved work on the adventure %1 "
                         "(last kept %2). Recover it? (Another copy was just recovered.)").arg(file, kept);
        // Later, the close box and Esc keep the copy for the next start; once
        // a copy was recovered, Enter too.
        const int answer = recovered ? SafeMessageDialog(message, tr("Question"), tr("&Discard"), tr("&Later"), QString(),
                                                         32, 2, m_dialogParent, 2)
                                           + 1
                                     : MessageDialog(message, tr("Question"), tr("&Recover"), tr("&Discard"),
                                                     tr("&Later"), 32, 1, m_dialogParent, 3);
        if (answer == 1) {
            // The window's own work first, as Open asks of it.
            if (offer == Offer::Asked && m_beforeRecovering && !m_beforeRecovering())
                continue;
            TAdventure record;
            QByteArray name;
            DiskState base;
            if (readCopy(copy.path, record, name, &base)) {
                emit recoverRequested(record, name, base);
                recovered = true;
                removeAll(copy.files);
            }
        } else if (answer == 2) {
            if (keepDiscarded(copy))
                removeAll(copy.files);
        }
    }
    emit offered();
}

bool TRecoveryKeeper::keepDiscarded(const TRecoveryCopy &copy)
{
    if (!m_discarded)
        return true;
    auto record = std::make_unique<TAdventure>();
    QByteArray name;
    DiskState base;
    if (!readCopy(copy.path, *record, name, &base))
        return true; // nothing whole to keep
    // What the work changed in the file as it is now.
    auto onDisk = std::make_unique<TAdventure>();
    const bool known = !name.isEmpty() && LoadAdventureFile(name, *onDisk).ok;
    const FileResult kept = m_discarded->keep(*record, name, base, known ? onDisk.get() : nullptr);
    if (!kept.ok)
        //: Status bar; %1 is why the copy could not be kept among the discarded work.
        emit notice(tr("The recovery copy was not discarded: it could not be kept aside (%1). It is offered again "
                       "at the next start.")
                        .arg(describeFailure(kept)),
                    30000);
    return kept.ok;
}

bool TRecoveryKeeper::hasWaitingWork() const
{
    QList<TDamagedCopy> damaged;
    return !orphanedCopies(&damaged).isEmpty() || !damaged.isEmpty()
           || !interruptedWrites(defaultBackupFolder()).isEmpty();
}

bool TRecoveryKeeper::offerCopyOf(const QByteArray &nativePath)
{
    const QByteArray wanted = realName(nativePath);
    TRecoveryCopy waiting;
    // Newest first: the newest copy of this file's work is offered.
    for (const TRecoveryCopy &copy : orphanedCopies())
        if (!copy.nativeFileName.isEmpty() && realName(copy.nativeFileName) == wanted) {
            waiting = copy;
            break;
        }
    if (waiting.path.isEmpty())
        return false;
    //: %1 is the adventure file, %2 when the copy was last written.
    const QString message = tr("An editor that was not closed properly left unsaved work on the adventure %1 "
                               "(last kept %2). Recover that work, or open the file as it is on disk? Opening the "
                               "file keeps the work in File > Recover discarded work; Later keeps it for File > "
                               "Recover.")
                                .arg(QFile::decodeName(waiting.nativeFileName),
                                     QLocale().toString(waiting.written, QLocale::ShortFormat));
    // Later, the close box and Esc open the file and keep the copy waiting.
    //: Answers; the mnemonics are unique within the question.
    const int answer = MessageDialog(message, tr("Question"), tr("&Recover"), tr("&Open the file"), tr("&Later"), 32,
                                     1, m_dialogParent, 3);
    bool recovered = false;
    if (answer == 1) {
        TAdventure record;
        QByteArray name;
        DiskState base;
        if (readCopy(waiting.path, record, name, &base)) {
            emit recoverRequested(record, name, base);
            recovered = true;
            for (const QString &file : waiting.files)
                QFile::remove(file);
        }
    } else if (answer == 2 && keepDiscarded(waiting)) {
        for (const QString &file : waiting.files)
            QFile::remove(file);
    } else {
        m_putOff.insert(waiting.path);
    }
    emit offered();
    return recovered;
}
