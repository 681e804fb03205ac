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
#include <QThreadPool>
#include <QTimer>
#include <memory>

class QWidget;
class TAdventureDocument;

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
    void offerRecovery();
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

private:
    void changed();
    void removeCopy();
    void copyOutcome(const QString &problem);
    void removeStaleLocks(const QString &folder) const;
    static QByteArray posixParent(const QByteArray &folder);

    TAdventureDocument *m_document;
    QWidget *m_dialogParent;
    QString m_folder;
    QString m_id;
    QString m_copyPath;
    QString m_problem;
    std::unique_ptr<QLockFile> m_lock;
    QTimer m_delay;
    // One thread, so writes and removals reach the disk in order, away from
    // the window's thread.
    QThreadPool m_writer;
};
