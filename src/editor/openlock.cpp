// SPDX-License-Identifier: MIT
#include "openlock.h"

#include "privatefiles.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QLockFile>
#include <QSysInfo>
#include <cstdlib>

namespace {

const QByteArray StartedKey = QByteArrayLiteral("started ");
// QLockFile's lines are a few dozen bytes each.
constexpr qint64 LockLimit = 4096;

} // namespace

QDateTime editorStartTime()
{
    static const QDateTime started = QDateTime::currentDateTime();
    return started;
}

QByteArray openLockPath(const QByteArray &nativeFileName)
{
    char *real = ::realpath(nativeFileName.constData(), nullptr);
    const QByteArray path = real ? QByteArray(real) : nativeFileName;
    std::free(real);
    const QByteArray folder = ovikDataFolder() + "/open";
    if (!makePrivateFolder(ovikDataFolder()).ok || !makePrivateFolder(folder).ok)
        return QByteArray();
    return folder + '/' + QCryptographicHash::hash(path, QCryptographicHash::Sha1).toHex() + ".lock";
}

void writeStartTime(const QLockFile &lock)
{
    // With its offset from UTC: read the same in any time zone.
    const QDateTime started = editorStartTime();
    QFile file(lock.fileName());
    if (file.open(QIODevice::WriteOnly | QIODevice::Append))
        file.write(StartedKey + started.toOffsetFromUtc(started.offsetFromUtc()).toString(Qt::ISODateWithMs).toLatin1()
                   + '\n');
}

std::optional<TOtherEditor> otherEditorHolding(const QByteArray &lockPath)
{
    // A pipe or a folder at the lock's name is never opened: it would hold
    // the editor.
    if (lockPath.isEmpty() || !QFile::exists(QFile::decodeName(lockPath)) || !lockFileProblem(lockPath).isEmpty())
        return std::nullopt;
    QLockFile lock(QFile::decodeName(lockPath));
    lock.setStaleLockTime(0);
    // Taken: nobody holds it (the lock of an editor that has ended goes).
    if (lock.tryLock(0)) {
        lock.unlock();
        return std::nullopt;
    }
    TOtherEditor other;
    QString host;
    QString application;
    if (lock.error() != QLockFile::LockFailedError || !lock.getLockInfo(&other.processId, &host, &application))
        return std::nullopt;
    if (other.processId == QCoreApplication::applicationPid() && host == QSysInfo::machineHostName())
        return std::nullopt; // this editor
    QByteArray bytes;
    if (readPrivateFile(lockPath, LockLimit, bytes).ok)
        for (const QByteArray &line : bytes.split('\n'))
            if (line.startsWith(StartedKey))
                other.started = QDateTime::fromString(QString::fromLatin1(line.mid(StartedKey.size())), Qt::ISODateWithMs);
    return other;
}
