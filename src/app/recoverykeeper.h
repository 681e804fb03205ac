// SPDX-License-Identifier: MIT
#pragma once
// Crash recovery: while the open adventure holds unsaved work, a copy of it
// (the record, the file it belongs to and the state of that file the work
// is based on) is written, at most two seconds after a change, to a folder
// of the editor's own that only the user can read. A clean save, close or
// exit removes it. Each running editor holds a lock beside its copy, so the
// next editor to start can tell a copy whose editor died and offer it back.
// When copies cannot be written the window says so, at once and at every
// change, until they can again.
#include "adventure.h"
#include "adventurefile.h"

#include <QDateTime>
#include <QLockFile>
#include <QObject>
#include <QSet>
#include <QThreadPool>
#include <QTimer>
#include <functional>
#include <memory>

class QWidget;
class TAdventureDocument;
class TDiscardedWork;

struct TRecoveryCopy {
    QString path; // the newest whole copy of that editor's work
    QStringList files; // every file that editor left: copies, temporaries, its lock
    QByteArray nativeFileName; // the adventure's file; empty for a new adventure
    DiskState base; // that file as the work found it
    QDateTime written;
};

// A copy that cannot be read, and why.
struct TDamagedCopy {
    QString path;
    QString reason;
    QStringList files;
};

class TRecoveryKeeper : public QObject {
    Q_OBJECT
public:
    static constexpr int WriteDelayMs = 2000;

    // Keeps copies of document's unsaved work in folder; questions are asked
    // over dialogParent, which owns the keeper.
    TRecoveryKeeper(TAdventureDocument *document, QWidget *dialogParent, const QString &folder);
    ~TRecoveryKeeper() override;

    QString copyPath() const { return m_copyPath; }
    // The copies left by editors that are no longer running, newest first;
    // copies that cannot be read go to damaged, notices about locks that
    // are not ordinary files to notices.
    QList<TRecoveryCopy> orphanedCopies(QList<TDamagedCopy> *damaged = nullptr, QStringList *notices = nullptr) const;
    // Offers what an editor that died left behind: saves it interrupted,
    // damaged copies, then each copy: Recover (one at most), Discard or Later.
    // At start the copies already put off by the offer on opening their file
    // are left out; asked for (File > Recover), Recover first lets the
    // window's own work be saved or dropped.
    enum class Offer { AtStart, Asked };
    void offerRecovery(Offer offer = Offer::AtStart);
    // Whether anything is left to offer (File > Recover is on while it is).
    bool hasWaitingWork() const;
    // Opening nativePath: when a copy of that file's work waits, offers it:
    // Recover (answers true: the copy is shown instead of the file), Open the
    // file (the copy goes to the discarded work) or Later (it keeps waiting).
    bool offerCopyOf(const QByteArray &nativePath);
    // Copies discarded are kept there first (when one cannot be, it stays).
    void setDiscardedWork(const TDiscardedWork *kept) { m_discarded = kept; }
    // Asked before a Recover that File > Recover offers: false keeps the copy.
    void setBeforeRecovering(const std::function<bool()> &ask) { m_beforeRecovering = ask; }
    static bool readCopy(const QString &path, TAdventure &record, QByteArray &nativeFileName, DiskState *base = nullptr,
                         QDateTime *written = nullptr, QString *reason = nullptr);

    // Why copies cannot be written now; empty while they can.
    QString problem() const { return m_problem; }
    // Waits until every copy written or removed so far is on disk (tests).
    void flush();
    // Hands a copy of the unsaved work to the writing thread; the window's
    // thread only copies the record.
    void writeCopy();

signals:
    void problemChanged(const QString &problem);
    // Something the status bar is to say, for milliseconds (0: until replaced).
    void notice(const QString &text, int milliseconds);
    // The user chose to recover this work.
    void recoverRequested(const TAdventure &record, const QByteArray &nativeFileName, const DiskState &base);
    // An offer was answered: what waits may have changed.
    void offered();

private:
    void changed();
    void removeCopy();
    void copyOutcome(const QString &problem);
    void removeStaleLocks(const QString &folder) const;
    // Keeps a copy about to be discarded among the discarded work; false
    // (said in the status bar) when it could not be.
    bool keepDiscarded(const TRecoveryCopy &copy);
    static QByteArray posixParent(const QByteArray &folder);

    TAdventureDocument *m_document;
    QWidget *m_dialogParent;
    QString m_folder;
    QString m_id;
    QString m_copyPath;
    QString m_problem;
    const TDiscardedWork *m_discarded = nullptr;
    std::function<bool()> m_beforeRecovering;
    QSet<QString> m_putOff; // copies the offer on opening their file kept for later
    std::unique_ptr<QLockFile> m_lock;
    QTimer m_delay;
    // One thread, so writes and removals reach the disk in order, away from
    // the window's thread.
    QThreadPool m_writer;
};
