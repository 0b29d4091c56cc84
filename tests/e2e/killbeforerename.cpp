// SPDX-License-Identifier: GPL-3.0-or-later
// For the end-to-end tests: preloaded into the program (LD_PRELOAD), it kills the program with
// SIGKILL at the moment a save would rename its finished temporary over the file named in
// KILL_BEFORE_RENAME (a file name, without its folder), the worst moment for a save to die:
// everything written, nothing in place. Every other rename goes through untouched.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <signal.h>
#include <unistd.h>

namespace
{

bool isTheWatchedFile(const char* path)
{
    const char* watched = std::getenv("KILL_BEFORE_RENAME");
    if (watched == nullptr || *watched == '\0' || path == nullptr) {
        return false;
    }
    const char* slash = std::strrchr(path, '/');
    return std::strcmp(slash != nullptr ? slash + 1 : path, watched) == 0;
}

} // namespace

extern "C" int rename(const char* from, const char* to)
{
    if (isTheWatchedFile(to)) {
        ::kill(::getpid(), SIGKILL);
    }
    using Rename = int (*)(const char*, const char*);
    static const auto next = reinterpret_cast<Rename>(::dlsym(RTLD_NEXT, "rename"));
    return next(from, to);
}
