// SPDX-License-Identifier: MIT
#pragma once
// Small POSIX pieces shared by the file readers and writers of this library.
#include "adventurefile.h"

#include <QByteArray>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace posixfile {

// Closes a descriptor when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : m_fd(fd) {}
    ~Descriptor() { reset(); }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int get() const { return m_fd; }
    int release()
    {
        const int fd = m_fd;
        m_fd = -1;
        return fd;
    }
    void reset(int fd = -1)
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = fd;
    }

private:
    int m_fd;
};

// "Not an ordinary file (a named pipe)" and the like; a folder is refused as
// the platform refuses it.
FileResult notOrdinaryFile(mode_t mode);

// Opens an existing path for reading without ever waiting on it (a pipe with
// no writer would otherwise hold the program) and makes sure it is an
// ordinary file.
FileResult openOrdinaryFile(const QByteArray &nativePath, Descriptor &fd, struct stat &info);

// Opens path with flags (never waiting on it) and makes sure it is an
// ordinary file.
FileResult openRegularFile(const QByteArray &path, int flags, Descriptor &fd, struct stat &info);

// Whether path (links followed) is a named pipe, such as bash's <(...) gives.
bool isNamedPipe(const QByteArray &path);
// Opens a named pipe for reading without waiting for a writer to come:
// reads then wait for the bytes of a writer there is, and end at once when
// there is none, so a forgotten pipe never holds the program.
FileResult openNamedPipe(const QByteArray &path, Descriptor &fd);

bool readFully(int fd, char *buffer, qint64 size, qint64 &total, int &error);
bool writeFully(int fd, const char *bytes, qint64 size, int &error);
// At offset, or at the file's position when offset is negative.
bool writeFullyAt(int fd, const char *bytes, qint64 size, qint64 offset, int &error);

QByteArray folderOf(const QByteArray &path);
QByteArray baseNameOf(const QByteArray &path);
// Makes what the rename or unlink did in a folder reach the disk.
void syncFolder(const QByteArray &folder);
// Whether the process that made one of our files has ended.
bool processHasEnded(qint64 pid);

} // namespace posixfile
