// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/appendfile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform
{

AppendFile::~AppendFile()
{
    close();
}

WriteResult AppendFile::open(const std::filesystem::path& path)
{
    close();
    // Non-blocking, so that a pipe put in the file's place cannot hold the program on its open.
    const int file = ::open(
        path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0666);
    if (file < 0) {
        return {false, writeFailure(path, errno)};
    }
    struct stat status = {};
    if (::fstat(file, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(file);
        return {false, notARegularFile(path)};
    }
    ::fcntl(file, F_SETFL, O_APPEND);
    descriptor = file;
    openPath = path;
    return {true, {}};
}

void AppendFile::close()
{
    if (descriptor >= 0) {
        ::close(descriptor);
        descriptor = -1;
    }
}

bool AppendFile::stillNamedBy(const std::filesystem::path& path) const
{
    struct stat named = {};
    struct stat open = {};
    return descriptor >= 0 && path == openPath && ::stat(path.c_str(), &named) == 0 &&
           ::fstat(descriptor, &open) == 0 && named.st_dev == open.st_dev &&
           named.st_ino == open.st_ino;
}

std::uint64_t AppendFile::size() const
{
    struct stat status = {};
    if (descriptor < 0 || ::fstat(descriptor, &status) != 0) {
        return 0;
    }
    return static_cast<std::uint64_t>(status.st_size);
}

std::string AppendFile::readAt(std::uint64_t offset, std::size_t count) const
{
    // The descriptor is write-only: the bytes are read through a second one of the same file.
    std::string bytes;
    if (descriptor < 0) {
        return bytes;
    }
    const int reader = ::open(openPath.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (reader < 0) {
        return bytes;
    }
    bytes.resize(count);
    const ssize_t got = ::pread(reader, bytes.data(), count, static_cast<off_t>(offset));
    ::close(reader);
    bytes.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
    return bytes;
}

WriteResult AppendFile::append(std::string_view bytes)
{
    if (descriptor < 0) {
        return {false, writeFailure(openPath, EBADF)};
    }
    // A record is a few hundred bytes: one write takes it whole unless the disk fills up, and
    // what a short write left out follows at once rather than being lost.
    while (!bytes.empty()) {
        const ssize_t count = ::write(descriptor, bytes.data(), bytes.size());
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            return {false, writeFailure(openPath, count < 0 ? errno : ENOSPC)};
        }
        bytes.remove_prefix(static_cast<std::size_t>(count));
    }
    return {true, {}};
}

} // namespace platform
