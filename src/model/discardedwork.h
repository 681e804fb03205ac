// SPDX-License-Identifier: MIT
#pragma once
// Work the user chose to drop (No to "Save now?", Reload, a recovery copy
// discarded) is kept aside for a while, so that a wrong answer loses
// nothing: each piece as one private file in a folder of the editor's own,
// with the file it was bound to, the state of that file the work was based
// on, when it was dropped and what it changed. Pieces older than KeptDays
// go at the next start.
#include "adventure.h"
#include "adventurefile.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <functional>

struct TDiscardedCopy {
    QString path;
    QByteArray nativeFileName; // empty for a new adventure
    DiskState base; // the bound file as the work found it
    QDateTime discarded;
    QString changes; // "header changed; 3 levels changed: 2, 5, 7"
};

class TDiscardedWork {
public:
    static constexpr int KeptDays = 14;

    // Pieces are kept in folder; clock tells the time (tests give their own).
    explicit TDiscardedWork(const QString &folder, std::function<QDateTime()> clock = {});

    QString folder() const { return m_folder; }
    QDateTime now() const;

    // Keeps record, bound to nativeFileName as the file was in base; its
    // changes are told against compareWith (the bytes the work started
    // from), or said to be unknown when there is none.
    FileResult keep(const TAdventure &record, const QByteArray &nativeFileName, const DiskState &base,
                    const TAdventure *compareWith) const;
    // Every whole piece, newest first; pieces that cannot be read are left out.
    QList<TDiscardedCopy> copies() const;
    // Whether any piece is kept, without reading them.
    bool isEmpty() const;
    static bool read(const QString &path, TAdventure &record, TDiscardedCopy *copy = nullptr,
                     QString *reason = nullptr);
    bool remove(const QString &path) const;
    // Removes the pieces dropped more than KeptDays ago (a piece that cannot
    // be read by its file's time) and answers how many went. Reads only the
    // first bytes of each: start-up does it.
    int removeExpired() const;

private:
    QString m_folder;
    std::function<QDateTime()> m_clock;
};
