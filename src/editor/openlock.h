// SPDX-License-Identifier: MIT
#pragma once
// The lock that tells the other editors of this user that a file is open
// here: one per file, in the user's OVIK folder, named after the file's full
// path. It holds what QLockFile writes (the process, read by every editor to
// tell whether the holder still runs) and, on a line after that, when this
// editor started: QLockFile reads its own lines and no further, so editors
// that do not know the line read the lock as before.
#include <QByteArray>
#include <QDateTime>
#include <optional>

class QLockFile;

// When this editor started: the first time it is asked (the file session
// asks as the window is made).
QDateTime editorStartTime();

// The lock's path for the file, its folder made; empty when the folder
// cannot be made.
QByteArray openLockPath(const QByteArray &nativeFileName);

// Adds this editor's start to a lock just taken.
void writeStartTime(const QLockFile &lock);

struct TOtherEditor {
    qint64 processId = 0;
    QDateTime started; // invalid when its lock does not tell (an editor that did not write it)
};

// The running editor, another process than this one, that holds the lock
// at lockPath; nothing when none does, or when the lock is no ordinary file.
std::optional<TOtherEditor> otherEditorHolding(const QByteArray &lockPath);
