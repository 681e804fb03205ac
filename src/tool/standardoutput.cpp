// SPDX-License-Identifier: MIT
#include "standardoutput.h"

#include "posixfile.h"

#include <cerrno>
#include <unistd.h>

TStandardOutput::TStandardOutput(int fd) : m_fd(fd) { open(QIODevice::WriteOnly | QIODevice::Unbuffered); }

qint64 TStandardOutput::writeData(const char *data, qint64 size)
{
    // After a failure nothing more is written: the output is broken anyway.
    if (m_error != 0)
        return -1;
    m_written = true;
    if (!posixfile::writeFully(m_fd, data, size, m_error))
        return -1;
    return size;
}

int TStandardOutput::finish()
{
    // A file system may report a failed write only when the file is closed.
    if (m_written && m_fd >= 0) {
        if (::close(m_fd) != 0 && errno != EINTR && m_error == 0)
            m_error = errno;
        m_fd = -1;
    }
    return m_error;
}
