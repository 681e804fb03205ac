// SPDX-License-Identifier: MIT
#include "toolinput.h"

#include "posixfile.h"

#include <cstring>
#include <unistd.h>

using namespace posixfile;

namespace {

// A pipe gives its bytes as they come: read until the record is whole.
FileResult readRecordFrom(int fd, TAdventure &adventure)
{
    QByteArray bytes(AdventureRecordSize, Qt::Uninitialized);
    qint64 total = 0;
    int error = 0;
    if (!readFully(fd, bytes.data(), AdventureRecordSize, total, error))
        return FileResult::systemFailure(error);
    if (total < AdventureRecordSize)
        return FileResult::failure(QStringLiteral("Read beyond end of file"));
    std::memcpy(&adventure, bytes.constData(), AdventureRecordSize);
    return {};
}

} // namespace

FileResult readRecordInput(const QByteArray &nativePath, TAdventure &adventure, StandardInput dash)
{
    if (dash == StandardInput::Dash && nativePath == "-")
        return readRecordFrom(STDIN_FILENO, adventure);
    if (!isNamedPipe(nativePath))
        return LoadAdventureFile(nativePath, adventure);
    Descriptor fd;
    const FileResult opened = openNamedPipe(nativePath, fd);
    if (!opened.ok)
        return opened;
    return readRecordFrom(fd.get(), adventure);
}
