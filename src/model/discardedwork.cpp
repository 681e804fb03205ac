// SPDX-License-Identifier: MIT
#include "discardedwork.h"

#include "bytefields.h"
#include "changesummary.h"
#include "privatefiles.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QUuid>
#include <QtEndian>
#include <algorithm>
#include <cstring>
#include <sys/stat.h>

namespace {

// Keeps discarded adventures as files in one folder and removes them once they are older than
// KeptDays. keep writes a piece as header, time, native file name, state of the base file, change
// summary, record and a SHA-256 digest of all before it. read takes the fields back in the same
// order and widths, so the two must change together. copies lists the pieces that read accepts,
// while removeExpired goes by names and ages and so also clears damaged pieces and leftover
// temporaries.
const QByteArray Magic = QByteArrayLiteral("OVIK discarded work 1\n");
const QString Suffix = QStringLiteral(".discarded");
// A piece is written to "<id>.t" + six characters, then renamed.
const QString TemporaryInfix = QStringLiteral(".t");
// The 32 hex digits are the id that keep makes; the strict match leaves other files in the folder
// alone.
const QRegularExpression TemporaryName(QStringLiteral("^[0-9a-f]{32}\\.t.{6}$"));
constexpr int HashSize = 32;
constexpr qint64 PieceLimit = 1024 * 1024;
constexpr quint32 NameLimit = 65536;
// The cast comes first because in int the product would overflow from 25 days on.
constexpr qint64 KeptMs = qint64(TDiscardedWork::KeptDays) * 24 * 60 * 60 * 1000;

using ByteFields::append;
using ByteFields::take;

// The file's own time, never through a link: for what cannot be read.
QDateTime modifiedAt(const QString &path)
{
    struct stat info;
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return QDateTime();
    return QDateTime::fromMSecsSinceEpoch(qint64(info.st_mtim.tv_sec) * 1000 + info.st_mtim.tv_nsec / 1000000);
}

QString incomplete()
{
    //: Why a piece of discarded work cannot be read.
    return QCoreApplication::translate("TDiscardedWork", "the copy is incomplete");
}

} // namespace

TDiscardedWork::TDiscardedWork(const QString &folder, std::function<QDateTime()> clock)
    : m_folder(folder), m_clock(std::move(clock))
{
}

QDateTime TDiscardedWork::now() const { return m_clock ? m_clock() : QDateTime::currentDateTime(); }

FileResult TDiscardedWork::keep(const TAdventure &record, const QByteArray &nativeFileName, const DiskState &base,
                                const TAdventure *compareWith) const
{
    // The summary is worked out now and stored as text, so it can be shown later without the other
    // adventure.
    const QString changes = compareWith ? changeSummary(*compareWith, record)
                                        //: What a piece of discarded work changed, when there was nothing to compare it with.
                                        : QCoreApplication::translate("TDiscardedWork", "not compared: no file to compare with");
    QByteArray bytes = Magic;
    // The argument types set the field widths, 8 bytes for the time and 4 for a length, and must
    // match the take calls in read.
    append(bytes, now().toMSecsSinceEpoch());
    append(bytes, quint32(nativeFileName.size()));
    bytes.append(nativeFileName);
    append(bytes, quint8(base.exists));
    append(bytes, base.size);
    append(bytes, base.modifiedNs);
    append(bytes, base.inode);
    // Padded with zeros or cut to exactly 32 bytes, since read expects a fixed width.
    bytes.append(base.hash.leftJustified(HashSize, '\0', true));
    const QByteArray text = changes.toUtf8();
    append(bytes, quint32(text.size()));
    bytes.append(text);
    // This is the raw memory of the struct: a change in TAdventure's layout changes the file
    // format.
    bytes.append(reinterpret_cast<const char *>(&record), AdventureRecordSize);
    bytes.append(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256));

    // The OVIK folder and this one are the user's alone.
    const QByteArray folder = QFile::encodeName(m_folder);
    const qsizetype slash = folder.lastIndexOf('/');
    FileResult made = slash > 0 ? makePrivateFolder(folder.left(slash)) : FileResult();
    if (made.ok)
        made = makePrivateFolder(folder);
    if (!made.ok)
        return made;
    const QString id = QUuid::createUuid().toString(QUuid::Id128);
    return writePrivateFile(folder, QFile::encodeName(id + Suffix), QFile::encodeName(id + TemporaryInfix), bytes);
}

// Fills record and copy only when every check has passed; on failure both stay as they were and
// reason, if given, says why.
bool TDiscardedWork::read(const QString &path, TAdventure &record, TDiscardedCopy *copy, QString *reason)
{
    const auto damaged = [reason](const QString &why) {
        if (reason)
            *reason = why;
        return false;
    };
    QByteArray bytes;
    const FileResult read = readPrivateFile(QFile::encodeName(path), PieceLimit, bytes);
    if (!read.ok)
        return damaged(read.error);
    if (!bytes.startsWith(Magic))
        //: Why a piece of discarded work cannot be read.
        return damaged(QCoreApplication::translate("TDiscardedWork", "this is not discarded work"));
    constexpr qsizetype StateSize = 1 + 8 + 8 + 8 + HashSize;
    qsizetype at = Magic.size();
    // The smallest piece has an empty name and an empty text: header + 8 + 4 + 57 + 4 + record +
    // 32 bytes. The size test must come before the digest test, which cuts 32 bytes off the end.
    if (bytes.size() < at + 8 + 4 + StateSize + 4 + AdventureRecordSize + HashSize
        || QCryptographicHash::hash(QByteArrayView(bytes).first(bytes.size() - HashSize), QCryptographicHash::Sha256)
               != bytes.right(HashSize))
        return damaged(incomplete());
    TDiscardedCopy found;
    found.path = path;
    found.discarded = QDateTime::fromMSecsSinceEpoch(take<qint64>(bytes, at));
    const quint32 nameSize = take<quint32>(bytes, at);
    // The name length shifts all that follows, so room for the state and the text length is
    // checked again.
    if (nameSize > NameLimit || bytes.size() < at + qsizetype(nameSize) + StateSize + 4)
        return damaged(incomplete());
    found.nativeFileName = bytes.mid(at, nameSize);
    at += nameSize;
    DiskState state;
    state.exists = take<quint8>(bytes, at) != 0;
    state.size = take<qint64>(bytes, at);
    state.modifiedNs = take<qint64>(bytes, at);
    state.inode = take<quint64>(bytes, at);
    state.hash = bytes.mid(at, HashSize);
    at += HashSize;
    // A missing base comes back as a default DiskState, not with the zero padding as its hash.
    found.base = state.exists ? state : DiskState();
    const quint32 textSize = take<quint32>(bytes, at);
    // Equality, not a minimum: no byte may be left over, and the memcpy below stays inside the
    // data.
    if (bytes.size() != at + qsizetype(textSize) + AdventureRecordSize + HashSize)
        return damaged(incomplete());
    found.changes = QString::fromUtf8(bytes.mid(at, textSize));
    at += textSize;
    std::memcpy(&record, bytes.constData() + at, AdventureRecordSize);
    if (copy)
        *copy = found;
    return true;
}

QList<TDiscardedCopy> TDiscardedWork::copies() const
{
    QList<TDiscardedCopy> found;
    const QDir folder(m_folder);
    auto record = std::make_unique<TAdventure>();
    for (const QString &name : folder.entryList({QLatin1Char('*') + Suffix}, QDir::Files | QDir::System | QDir::Hidden)) {
        TDiscardedCopy copy;
        // Pieces that fail to read are skipped without a word, so this list can be empty while
        // isEmpty returns false.
        if (read(folder.filePath(name), *record, &copy))
            found.append(copy);
    }
    std::stable_sort(found.begin(), found.end(),
                     [](const TDiscardedCopy &a, const TDiscardedCopy &b) { return a.discarded > b.discarded; });
    return found;
}

bool TDiscardedWork::isEmpty() const
{
    return QDir(m_folder).entryList({QLatin1Char('*') + Suffix}, QDir::Files | QDir::System | QDir::Hidden).isEmpty();
}

bool TDiscardedWork::remove(const QString &path) const { return QFile::remove(path); }

int TDiscardedWork::removeExpired() const
{
    const QDir folder(m_folder);
    const qint64 now = this->now().toMSecsSinceEpoch();
    int removed = 0;
    for (const QString &name : folder.entryList(QDir::Files | QDir::System | QDir::Hidden)) {
        const bool piece = name.endsWith(Suffix);
        // "<id>.discarded", or "<id>.tXXXXXX" that a writer left behind.
        if (!piece && !TemporaryName.match(name).hasMatch())
            continue; // not ours
        const QString path = folder.filePath(name);
        QDateTime when;
        QByteArray start;
        // Only the time after the header is needed, so no digest is checked: a piece damaged
        // further on still ages by its own date.
        if (piece && readPrivateFile(QFile::encodeName(path), Magic.size() + 8, start).ok && start.startsWith(Magic)
            && start.size() == Magic.size() + 8) {
            qsizetype at = Magic.size();
            when = QDateTime::fromMSecsSinceEpoch(take<qint64>(start, at));
        } else {
            // Temporaries, and pieces whose header or time cannot be read, age by the file's
            // modification time.
            when = modifiedAt(path);
        }
        // A piece exactly KeptDays old stays, as does one dated in the future or without a valid
        // time; a failed removal is not counted.
        if (when.isValid() && now - when.toMSecsSinceEpoch() > KeptMs && QFile::remove(path))
            ++removed;
    }
    return removed;
}
