// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/regularfile.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#ifndef _WIN32
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <fstream>
#include <system_error>
#endif

namespace platform
{

#ifndef _WIN32

namespace
{

class Descriptor
{
public:
    explicit Descriptor(int descriptor) : descriptor(descriptor) {}
    ~Descriptor()
    {
        if (descriptor >= 0) {
            ::close(descriptor);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return descriptor; }
    int release() { return std::exchange(descriptor, -1); }

private:
    int descriptor;
};

// A descriptor of `path` in blocking mode, only when it is a regular file; `size` receives its
// size. O_NONBLOCK lets a pipe with no writer open at once instead of hanging; the type is then
// checked on the descriptor itself, so the file cannot be swapped between check and read.
int openRegularFile(const std::filesystem::path& path, std::uintmax_t& size)
{
    Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    struct stat status = {};
    if (file.get() < 0 || ::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode) ||
        status.st_size < 0) {
        return -1;
    }
    const int flags = ::fcntl(file.get(), F_GETFL);
    if (flags < 0 || ::fcntl(file.get(), F_SETFL, flags & ~O_NONBLOCK) != 0) {
        return -1;
    }
    size = static_cast<std::uintmax_t>(status.st_size);
    return file.release();
}

} // namespace

std::optional<std::string> readRegularFileStart(const std::filesystem::path& path,
                                                std::size_t maxBytes)
{
    std::uintmax_t size = 0;
    const Descriptor file(openRegularFile(path, size));
    if (file.get() < 0) {
        return std::nullopt;
    }
    // Sized to the file, not to the limit: most files are far below it. A byte more shows a file
    // still growing, which is followed up to the limit.
    std::string bytes(static_cast<std::size_t>(std::min<std::uintmax_t>(size + 1, maxBytes)), '\0');
    std::size_t length = 0;
    while (length < maxBytes) {
        if (length == bytes.size()) {
            bytes.resize(std::min(maxBytes, length + std::max<std::size_t>(length, 4096)));
        }
        const ssize_t count = ::read(file.get(), bytes.data() + length, bytes.size() - length);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0) {
            return std::nullopt;
        }
        if (count == 0) {
            break;
        }
        length += static_cast<std::size_t>(count);
    }
    bytes.resize(length);
    return bytes;
}

std::optional<std::string> readRegularFile(const std::filesystem::path& path, std::size_t maxBytes)
{
    std::uintmax_t size = 0;
    const Descriptor file(openRegularFile(path, size));
    if (file.get() < 0 || size > maxBytes) {
        return std::nullopt;
    }

    // Room for a byte past the size fstat saw shows a file still growing; it is followed up to
    // the limit and no further.
    std::string bytes(static_cast<std::size_t>(size) + 1, '\0');
    std::size_t length = 0;
    while (true) {
        if (length == bytes.size()) {
            if (length > maxBytes) {
                return std::nullopt;
            }
            bytes.resize(length + std::min(length, maxBytes - length) + 1);
        }
        const ssize_t count = ::read(file.get(), bytes.data() + length, bytes.size() - length);
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            return std::nullopt;
        }
        if (count == 0) {
            break;
        }
        length += static_cast<std::size_t>(count);
    }
    if (length > maxBytes) {
        return std::nullopt;
    }
    bytes.resize(length);
    return bytes;
}

#else

std::optional<std::string> readRegularFile(const std::filesystem::path& path, std::size_t maxBytes)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        return std::nullopt;
    }
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error || size > maxBytes) {
        return std::nullopt;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    // One byte more than allowed tells a file that grew since the size was taken.
    std::string bytes(maxBytes + 1, '\0');
    file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (file.bad() || static_cast<std::size_t>(file.gcount()) > maxBytes) {
        return std::nullopt;
    }
    bytes.resize(static_cast<std::size_t>(file.gcount()));
    return bytes;
}

std::optional<std::string> readRegularFileStart(const std::filesystem::path& path,
                                                std::size_t maxBytes)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        return std::nullopt;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    std::string bytes(maxBytes, '\0');
    file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (file.bad()) {
        return std::nullopt;
    }
    bytes.resize(static_cast<std::size_t>(file.gcount()));
    return bytes;
}

#endif

} // namespace platform
