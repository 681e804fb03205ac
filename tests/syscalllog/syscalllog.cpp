// SPDX-License-Identifier: MIT
// Loaded into a program with LD_PRELOAD: records each flush to disk and each
// rename it makes, in order, to the file $OVIK_SYSCALL_LOG ("fsync PATH",
// "rename FROM TO"), then does what was asked. Tests read the order.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

void record(const char *what, const char *first, const char *second)
{
    const char *log = std::getenv("OVIK_SYSCALL_LOG");
    if (!log)
        return;
    const int saved = errno;
    char line[8300];
    const int length = std::snprintf(line, sizeof line, "%s %s%s%s\n", what, first, second ? " " : "", second ? second : "");
    const int fd = ::open(log, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (fd >= 0) {
        if (::write(fd, line, size_t(length < int(sizeof line) ? length : int(sizeof line) - 1)) < 0) {
        }
        ::close(fd);
    }
    errno = saved;
}

// The file behind a descriptor.
void recordDescriptor(const char *what, int fd)
{
    char link[64];
    char path[4097];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t length = ::readlink(link, path, sizeof path - 1);
    path[length > 0 ? length : 0] = '\0';
    record(what, path, nullptr);
}

template <class Function> Function next(const char *name)
{
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" {

int fsync(int fd)
{
    recordDescriptor("fsync", fd);
    return next<int (*)(int)>("fsync")(fd);
}

int fdatasync(int fd)
{
    recordDescriptor("fsync", fd);
    return next<int (*)(int)>("fdatasync")(fd);
}

int rename(const char *from, const char *to)
{
    record("rename", from, to);
    return next<int (*)(const char *, const char *)>("rename")(from, to);
}

int renameat(int fromFolder, const char *from, int toFolder, const char *to)
{
    record("rename", from, to);
    return next<int (*)(int, const char *, int, const char *)>("renameat")(fromFolder, from, toFolder, to);
}

int renameat2(int fromFolder, const char *from, int toFolder, const char *to, unsigned int flags)
{
    record("rename", from, to);
    return next<int (*)(int, const char *, int, const char *, unsigned int)>("renameat2")(fromFolder, from, toFolder, to,
                                                                                         flags);
}
}
