#pragma once
// Crash recovery: while the open adventure holds unsaved work, a copy of it
// (the record and the file it belongs to) is written, at most two seconds
// after a change, to a folder of the editor's own. A clean save, close or
// exit removes it. Each running editor holds a lock beside its copy, so the
// next editor to start can tell a copy whose editor died and offer it back.
#include "adventure.h"

#include <QDateTime>
#include <QLockFile>
#include <QObject>
#include <QThreadPool>
#include <QTimer>
#include <memory>

class TOvikMain;

struct TRecoveryCopy {
    QString path; // the copy itself
    QString lockPath;
    QByteArray nativeFileName; // the adventure's file; empty for a new adventure
    QDateTime written;
};

class TRecoveryKeeper : public QObject {
    Q_OBJECT
public:
    static constexpr int WriteDelayMs = 2000;

    TRecoveryKeeper(TOvikMain *window, const QString &folder);
    ~TRecoveryKeeper() override;

    QString copyPath() const { return m_copyPath; }
    // The copies left by editors that are no longer running, newest first.
    QList<TRecoveryCopy> orphanedCopies() const;
    // Asks about each orphaned copy: Recover (one at most), Discard or Later.
    void offerRecovery();
    static bool readCopy(const QString &path, TAdventure &record, QByteArray &nativeFileName);

    // Waits until every copy written or removed so far is on disk (tests).
    void flush();
    // Hands a copy of the unsaved work to the writing thread; the window's
    // thread only copies the record.
    void writeCopy();

private:
    void changed();
    void removeCopy();

    TOvikMain *m_window;
    QString m_folder;
    QString m_copyPath;
    std::unique_ptr<QLockFile> m_lock;
    QTimer m_delay;
    // One thread, so writes and removals reach the disk in order, away from
    // the window's thread.
    QThreadPool m_writer;
};
