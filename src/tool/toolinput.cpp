// SPDX-License-Identifier: MIT
#include "toolinput.h"

#include "posixfile.h"
#include "recordsize.h"

#include <QFile>

#include <cstring>
#include <unistd.h>

using namespace posixfile;

namespace {

// A pipe gives its bytes as they come: read until the record is whole. What
// comes after it is never read, so its size beyond the record is not known.
FileResult readRecordFrom(int fd, const QString &name, TAdventure &adventure)
{
    QByteArray bytes(AdventureRecordSize, Qt::Uninitialized);
    qint64 total = 0;
    int error = 0;
    if (!readFully(fd, bytes.data(), AdventureRecordSize, total, error))
        return FileResult::systemFailure(error);
    if (total < AdventureRecordSize) {
        FileResult cut = FileResult::failure(recordSizeText(name, total));
        cut.fileSize = total;
        return cut;
    }
    std::memcpy(&adventure, bytes.constData(), AdventureRecordSize);
    return {};
}

} // namespace

FileResult readRecordInput(const QByteArray &nativePath, TAdventure &adventure, StandardInput dash)
{
    if (dash == StandardInput::Dash && nativePath == "-")
        return readRecordFrom(STDIN_FILENO, QStringLiteral("standard input"), adventure);
    if (!isNamedPipe(nativePath))
        return LoadAdventureFile(nativePath, adventure);
    Descriptor fd;
    const FileResult opened = openNamedPipe(nativePath, fd);
    if (!opened.ok)
        return opened;
    return readRecordFrom(fd.get(), QFile::decodeName(nativePath), adventure);
}
