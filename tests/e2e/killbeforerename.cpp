// SPDX-License-Identifier: GPL-3.0-or-later
// For the end-to-end tests: preloaded into the program (LD_PRELOAD), it kills the program with
// SIGKILL at the moment a save would rename its finished temporary over the file named in
// KILL_BEFORE_RENAME (a file name, without its folder), the worst moment for a save to die:
// everything written, nothing in place. Every other rename goes through untouched.
// With KILL_IN_WRITE set to a file name, the first write to a file of that name puts only the
// first half of its bytes on disk and kills the program then: a line cut in its middle, the
// worst moment for a file that only grows.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <limits.h>
#include <signal.h>
#include <sys/types.h>
#include <unistd.h>

namespace
{

bool isNamed(const char* path, const char* variable)
{
    const char* watched = std::getenv(variable);
    if (watched == nullptr || *watched == '\0' || path == nullptr) {
        return false;
    }
    const char* slash = std::strrchr(path, '/');
    return std::strcmp(slash != nullptr ? slash + 1 : path, watched) == 0;
}

// Whether the descriptor writes to a file of the name KILL_IN_WRITE gives.
bool writesTheWatchedFile(int descriptor)
{
    static const char* const watched = std::getenv("KILL_IN_WRITE");
    if (watched == nullptr || *watched == '\0') {
        return false;
    }
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", descriptor);
    char target[PATH_MAX];
    const ssize_t length = ::readlink(link, target, sizeof target - 1);
    if (length <= 0) {
        return false;
    }
    target[length] = '\0';
    return isNamed(target, "KILL_IN_WRITE");
}

} // namespace

extern "C" ssize_t write(int descriptor, const void* bytes, size_t count)
{
    using Write = ssize_t (*)(int, const void*, size_t);
    static const auto next = reinterpret_cast<Write>(::dlsym(RTLD_NEXT, "write"));
    if (count > 1 && writesTheWatchedFile(descriptor)) {
        next(descriptor, bytes, count / 2);
        ::kill(::getpid(), SIGKILL);
    }
    return next(descriptor, bytes, count);
}

extern "C" int rename(const char* from, const char* to)
{
    if (isNamed(to, "KILL_BEFORE_RENAME")) {
        ::kill(::getpid(), SIGKILL);
    }
    using Rename = int (*)(const char*, const char*);
    static const auto next = reinterpret_cast<Rename>(::dlsym(RTLD_NEXT, "rename"));
    return next(from, to);
}
