/*
 * Keeps a crash copy of unsaved work and offers it back at a later start. The document's signals
 * start a one-shot timer; when it fires, the window's thread takes a snapshot and queues it for a
 * single worker thread, and removals go through the same queue. The copy and its lock file share a
 * random id, and the lock is held for the keeper's lifetime, so a copy whose lock can be taken has
 * lost its editor. copyBytes and readCopy define one file layout between them and must change
 * together.
 */
#include "recoverykeeper.h"

#include "messagedialog.h"
#include "ovikmain.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QUuid>
#include <QtEndian>

namespace {

// readCopy refuses a file that does not begin with this text. If the layout changes, change the
// text too, or older copies would be misread.
const QByteArray CopyMagic = QByteArrayLiteral("OVIK recovery copy 1\n");
const QString CopySuffix = QStringLiteral(".recovery");
const QString LockSuffix = QStringLiteral(".lock");

// Layout: the 21 bytes of CopyMagic, a four-byte name length, the name, then the record as it lies
// in memory. With a name of 10 bytes the record starts at 21 + 4 + 10 = 35.
QByteArray copyBytes(const TAdventure &record, const QByteArray &nativeFileName)
{
    QByteArray bytes = CopyMagic;
    quint32 length = qToLittleEndian(quint32(nativeFileName.size()));
    bytes.append(reinterpret_cast<const char *>(&length), sizeof length);
    bytes.append(nativeFileName);
    bytes.append(reinterpret_cast<const char *>(&record), AdventureRecordSize);
    return bytes;
}

} // namespace

TRecoveryKeeper::TRecoveryKeeper(TOvikMain *window, const QString &folder) : QObject(window), m_window(window), m_folder(folder)
{
    QDir().mkpath(folder);
    // A fresh id for each keeper stops editors running side by side from overwriting each other's
    // copy.
    const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    m_copyPath = QDir(folder).filePath(id + CopySuffix);
    m_lock = std::make_unique<QLockFile>(QDir(folder).filePath(id + LockSuffix));
    m_lock->setStaleLockTime(0); // held as long as this editor runs, however long
    m_lock->tryLock(0);
    m_writer.setMaxThreadCount(1);
    m_delay.setSingleShot(true);
    m_delay.setInterval(WriteDelayMs);
    connect(&m_delay, &QTimer::timeout, this, &TRecoveryKeeper::writeCopy);
    TAdventureDocument *document = window->document();
    connect(document, &TAdventureDocument::recordChanged, this, &TRecoveryKeeper::changed);
    connect(document, &TAdventureDocument::modifiedChanged, this, [this](bool modified) {
        if (modified)
            changed();
        else
            removeCopy();
    });
}

TRecoveryKeeper::~TRecoveryKeeper()
{
    // A clean end: the work was saved or the user chose to leave it.
    removeCopy();
    // The queued removal must finish before the lock is released; otherwise another editor
    // starting now could take the lock, find the copy and offer it as lost work.
    m_writer.waitForDone();
    m_lock->unlock();
}

// A running timer is not restarted: changes at 0, 500 and 1900 ms give one write at 2000 ms that
// holds all three. Restarting it would put the copy off for as long as the user kept editing.
void TRecoveryKeeper::changed()
{
    // At most two seconds after a change, however many follow it.
    if (m_window->isModified() && !m_delay.isActive())
        m_delay.start();
}

void TRecoveryKeeper::writeCopy()
{
    // This method is public and can be called without the timer, so the state is checked here as
    // well.
    if (!m_window->isModified())
        return;
    // A copy of the record is all the window's thread does (a few µs).
    const QByteArray bytes = copyBytes(m_window->adventure(), m_window->document()->nativeFileName());
    // Everything the worker needs is fetched here and captured by value, so the task never touches
    // the window or the document from another thread.
    const DiskState onDisk = m_window->document()->diskState();
    const QString path = m_copyPath;
    m_writer.start([bytes, onDisk, path] {
        // A file just opened counts as unsaved work, but its bytes are the
        // file's own: there is nothing to recover.
        const QByteArray record = bytes.right(AdventureRecordSize);
        // The size is compared first, so the hash is worked out only when the two could be equal.
        if (onDisk.exists && onDisk.size == AdventureRecordSize
            && QCryptographicHash::hash(record, QCryptographicHash::Sha256) == onDisk.hash) {
            // An earlier copy may exist, for example when edits were taken back until the record
            // matched the file again.
            QFile::remove(path);
            return;
        }
        // QSaveFile writes to a temporary file and replaces the target on commit, so a crash or a
        // failed write leaves the previous copy whole.
        QSaveFile file(path);
        if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size())
            file.commit();
    });
}

// Stopping the timer cancels a write not yet queued. One already queued runs before this removal,
// as the pool has a single thread, so it cannot bring the copy back.
void TRecoveryKeeper::removeCopy()
{
    m_delay.stop();
    const QString path = m_copyPath;
    m_writer.start([path] { QFile::remove(path); });
}

// Covers queued tasks only; a change still waiting on m_delay is not written by this call.
void TRecoveryKeeper::flush() { m_writer.waitForDone(); }

// record and nativeFileName are set only when the whole file has passed the checks; on false they
// are untouched.
bool TRecoveryKeeper::readCopy(const QString &path, TAdventure &record, QByteArray &nativeFileName)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Reads no more than the largest copy accepted, one with a name of 65536 bytes.
    const QByteArray bytes = file.read(CopyMagic.size() + 4 + 65536 + AdventureRecordSize);
    if (!bytes.startsWith(CopyMagic) || bytes.size() < CopyMagic.size() + 4)
        return false;
    quint32 length = 0;
    // Copied out with memcpy because the length sits at offset 21, which need not be aligned for a
    // quint32.
    std::memcpy(&length, bytes.constData() + CopyMagic.size(), sizeof length);
    length = qFromLittleEndian(length);
    const qsizetype recordAt = CopyMagic.size() + 4 + qsizetype(length);
    // The size must match exactly, so a copy cut short is refused before the record is read from
    // it.
    if (length > 65536 || bytes.size() != recordAt + AdventureRecordSize)
        return false;
    nativeFileName = bytes.mid(CopyMagic.size() + 4, length);
    std::memcpy(&record, bytes.constData() + recordAt, AdventureRecordSize);
    return true;
}

// Tests each lock by trying to take it, and reads each copy once just to leave out those that
// cannot be used; such files stay in the folder.
QList<TRecoveryCopy> TRecoveryKeeper::orphanedCopies() const
{
    QList<TRecoveryCopy> copies;
    const QDir folder(m_folder);
    for (const QFileInfo &info : folder.entryInfoList({QLatin1Char('*') + CopySuffix}, QDir::Files, QDir::Time)) {
        if (info.absoluteFilePath() == QFileInfo(m_copyPath).absoluteFilePath())
            continue;
        const QString lockPath = folder.filePath(info.completeBaseName() + LockSuffix);
        QLockFile lock(lockPath);
        // Zero turns off expiry by age, so an editor open for hours keeps its lock, while tryLock
        // can still take over one whose process has died.
        lock.setStaleLockTime(0);
        // A lock its editor still holds: that editor is running.
        if (!lock.tryLock(0))
            continue;
        lock.unlock();
        TAdventure record;
        QByteArray name;
        if (!readCopy(info.absoluteFilePath(), record, name))
            continue;
        copies.append({info.absoluteFilePath(), lockPath, name, info.lastModified()});
    }
    return copies;
}

void TRecoveryKeeper::offerRecovery()
{
    bool recovered = false;
    for (const TRecoveryCopy &copy : orphanedCopies()) {
        const QString what = copy.nativeFileName.isEmpty()
                                 ? QStringLiteral("a new adventure")
                                 : QStringLiteral("the adventure %1").arg(QFile::decodeName(copy.nativeFileName));
        const QString message = QStringLiteral("An editor that was not closed properly left unsaved work on %1 "
                                               "(last kept %2). Recover it?")
                                    .arg(what, QLocale().toString(copy.written, QLocale::ShortFormat));
        // Later, and the close box, keep the copy for the next start.
        const int answer = recovered ? MessageDialog(message + QStringLiteral(" (Another copy was just recovered.)"),
                                                     QStringLiteral("Question"), QStringLiteral("&Discard"),
                                                     QStringLiteral("&Later"), QString(), 32, 2, m_window)
                                           + 1
                                     : MessageDialog(message, QStringLiteral("Question"), QStringLiteral("&Recover"),
                                                     QStringLiteral("&Discard"), QStringLiteral("&Later"), 32, 1,
                                                     m_window);
        // 1 recovers, 2 discards, anything else keeps the copy. After a recovery the dialog has
        // only Discard and Later, its buttons 1 and 2; the + 1 above turns them into 2 and 3, so
        // the same tests serve both dialogs.
        if (answer == 1) {
            TAdventure record;
            QByteArray name;
            // The list holds paths, not records, so the file is read again; if that fails now,
            // nothing is deleted.
            if (readCopy(copy.path, record, name)) {
                m_window->recoverAdventure(record, name);
                recovered = true;
                // Deleted only after the window has been handed the record, so a crash before that
                // leaves the copy for the next start.
                QFile::remove(copy.path);
                QFile::remove(copy.lockPath);
            }
        } else if (answer == 2) {
            QFile::remove(copy.path);
            QFile::remove(copy.lockPath);
        }
    }
}
