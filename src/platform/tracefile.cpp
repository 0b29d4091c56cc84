// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/tracefile.h"

#ifndef _WIN32
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <fstream>
#endif

namespace platform {

namespace {

#ifndef _WIN32

// Only into a regular file (created when missing): opening a pipe for writing would wait for a
// reader, and a device is no trace. O_NONBLOCK makes a pipe without reader fail at once.
// O_NOFOLLOW: a link named like the trace, planted or left behind, would have the start truncate
// (or create) whatever file it points to.
void writeTrace(const std::filesystem::path& path, std::string_view text, bool append)
{
    const int file = ::open(path.c_str(),
                            O_WRONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC | O_NOCTTY | O_NOFOLLOW |
                                (append ? O_APPEND : 0),
                            0644);
    if (file < 0) {
        return;
    }
    struct stat status = {};
    if (::fstat(file, &status) == 0 && S_ISREG(status.st_mode) &&
        (append || ::ftruncate(file, 0) == 0)) {
        for (size_t written = 0; written < text.size();) {
            const ssize_t count = ::write(file, text.data() + written, text.size() - written);
            if (count < 0 && errno == EINTR) {
                continue;
            }
            if (count <= 0) {
                break;
            }
            written += static_cast<size_t>(count);
        }
    }
    ::close(file);
}

#else

void writeTrace(const std::filesystem::path& path, std::string_view text, bool append)
{
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::symlink_status(path, error);
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        return;
    }
    std::ofstream file(path, std::ios::binary | (append ? std::ios::app : std::ios::trunc));
    if (file) {
        file.write(text.data(), static_cast<std::streamsize>(text.size()));
    }
}

#endif

} // namespace

void beginTraceFile(const std::filesystem::path& path, std::string_view firstLine)
{
    writeTrace(path, firstLine, false);
}

void appendTraceLine(const std::filesystem::path& path, std::string_view line)
{
    writeTrace(path, line, true);
}

} // namespace platform
