// SPDX-License-Identifier: MIT
#pragma once
// The user's own OVIK folder (~/.local/share/OVIK): crash-recovery copies,
// locks and the backups of saves written in place. What is kept there is
// the user's unsaved work, so it is readable by the user alone and never
// reached through a link somebody else planted.
#include "adventurefile.h"

#include <QByteArray>
#include <QString>

// ~/.local/share/OVIK, or $XDG_DATA_HOME/OVIK.
QByteArray ovikDataFolder();
// Where in-place saves keep the old bytes until the new ones are on disk.
QByteArray defaultBackupFolder();

// Makes folder and any missing parents; the folder itself ends with mode
// 0700 (a folder of ours with wider bits is narrowed). A link or anything
// but a folder at that name is refused.
FileResult makePrivateFolder(const QByteArray &folder);

// Writes folder/name with mode 0600 through a new temporary file whose name
// begins with temporaryPrefix, renamed over name once all of it is on disk.
// A link planted at name is replaced, never followed.
FileResult writePrivateFile(const QByteArray &folder, const QByteArray &name, const QByteArray &temporaryPrefix,
                            const QByteArray &bytes);

// Reads at most limit bytes of an ordinary file, never through a link and
// never waiting on a pipe.
FileResult readPrivateFile(const QByteArray &path, qint64 limit, QByteArray &bytes);

// Why a lock file at path cannot be used (a link, a pipe, a folder, ...), or
// an empty text when it is absent or an ordinary file. A lock is then opened
// only when it is fine, so a pipe planted there never holds the program.
QString lockFileProblem(const QByteArray &path);
