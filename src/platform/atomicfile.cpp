// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/atomicfile.h"

#include "platform/messageboxes.h"

#include <algorithm>
#include <random>
#include <system_error>

#ifndef _WIN32
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <QSaveFile>
#include <QString>
#endif

namespace platform
{

namespace
{

constexpr std::size_t TemporarySuffixLength = 6;
// Between a file's name and the random suffix of its temporaries: it marks them as the
// program's, so that a leftover can be removed beside a user's file without ever taking one of
// the user's own ("liste.backup") for it.
constexpr std::string_view TemporaryTag = ".lexibloc-";

bool isRandomSuffix(std::string_view suffix)
{
    return suffix.size() == TemporarySuffixLength &&
           std::all_of(suffix.begin(), suffix.end(), [](char c) {
               return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
           });
}

// Whether `name` is a temporary of a save of `own`; `earlierShape` also takes the untagged
// "<own>.XXXXXX" of the earlier versions.
bool isTemporaryOf(std::string_view name, std::string_view own, bool earlierShape)
{
    if (name.size() <= own.size() || name.substr(0, own.size()) != own) {
        return false;
    }
    const std::string_view rest = name.substr(own.size());
    if (rest.starts_with(TemporaryTag)) {
        return isRandomSuffix(rest.substr(TemporaryTag.size()));
    }
    return earlierShape && rest.front() == '.' && isRandomSuffix(rest.substr(1));
}

// Removes the regular files of `folder` whose names `isLeftover` accepts; a folder or a link of
// such a name is someone else's.
template <typename Predicate>
void removeLeftovers(const std::filesystem::path& folder, Predicate isLeftover)
{
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        std::error_code ignored;
        if (isLeftover(entry->path().filename().string()) &&
            entry->symlink_status(ignored).type() == std::filesystem::file_type::regular) {
            std::filesystem::remove(entry->path(), ignored);
        }
    }
}

constexpr const char* WriteProtected = "le fichier est protégé contre l'écriture";

std::string cannotWrite(const std::filesystem::path& path, const std::string& reason)
{
    return "Impossible d'écrire le fichier " + shortenedForMessage(path.string()) + " : " + reason +
           ".";
}

// Only a regular file is ever replaced. A link is followed to the regular file it names, which
// is written in place of it (the link stays); a link to a device, a pipe or a folder, or to
// nothing at all, is refused, so that no device node or unrelated place is ever turned into a
// file of the program's.
bool isReplaceable(const std::filesystem::path& path)
{
    std::error_code error;
    const auto type = std::filesystem::symlink_status(path, error).type();
    // `none`: the path could not even be looked at; the write that follows says why.
    return type == std::filesystem::file_type::not_found ||
           type == std::filesystem::file_type::none ||
           std::filesystem::is_regular_file(path, error);
}

#ifndef _WIN32

// The system's own texts are English whatever the child's language, so the usual causes are
// said here in French. `target` is the file being written: some folders that exist refuse new
// files with the code of a missing folder (the system's own, such as /proc).
std::string reasonFor(int error, const std::filesystem::path& target)
{
    switch (error) {
    case EACCES:
    case EPERM:
        return "vous n'avez pas le droit d'écrire à cet endroit";
    case ENOSPC:
    case EDQUOT:
        return "le disque est plein";
    case EROFS:
        return "le disque est en lecture seule";
    case ENOENT: {
        std::error_code ignored;
        const std::filesystem::path folder = target.parent_path();
        return std::filesystem::is_directory(folder.empty() ? "." : folder, ignored)
                   ? "on ne peut pas écrire dans ce dossier"
                   : "le dossier n'existe pas";
    }
    case ENOTDIR:
        return "le chemin passe par un fichier qui n'est pas un dossier";
    case EISDIR:
        return "c'est un dossier";
    case ENAMETOOLONG:
        return "le nom du fichier est trop long";
    case EIO:
        return "le disque ne répond pas correctement";
    case EMFILE:
    case ENFILE:
        return "trop de fichiers sont ouverts";
    default:
        return "erreur du système n° " + std::to_string(error);
    }
}

std::string temporarySuffix(std::mt19937& generator)
{
    static constexpr std::string_view characters =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::uniform_int_distribution<std::size_t> pick(0, characters.size() - 1);
    std::string suffix(TemporarySuffixLength, ' ');
    std::generate(suffix.begin(), suffix.end(), [&] { return characters[pick(generator)]; });
    return suffix;
}

// A new file beside `target`, named "<target>.lexibloc-XXXXXX" so that a leftover can be
// recognised; it is created with the usual permissions (the user's umask applies), never over an
// existing one.
int createTemporary(const std::filesystem::path& target, std::filesystem::path& temporary)
{
    std::mt19937 generator{std::random_device{}()};
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = target;
        temporary += std::string(TemporaryTag) + temporarySuffix(generator);
        const int file =
            ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
        if (file >= 0 || errno != EEXIST) {
            return file;
        }
    }
    return -1;
}

// A rename ignores the permissions of the file it replaces, so a file its owner made read-only
// would silently be replaced; it is refused instead. Without any write permission it is
// refused even for a user the system lets write anywhere.
bool isWriteProtected(const std::filesystem::path& target)
{
    struct stat status = {};
    if (::stat(target.c_str(), &status) != 0) {
        return false; // a new file
    }
    return (status.st_mode & 0222) == 0 ||
           (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0 &&
            (errno == EACCES || errno == EPERM));
}

bool writeAll(int file, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t count = ::write(file, bytes.data(), bytes.size());
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(count));
    }
    return true;
}

#endif

} // namespace

#ifndef _WIN32

WriteResult writeFileAtomically(const std::filesystem::path& path, std::string_view bytes)
{
    if (!isReplaceable(path)) {
        return {false, cannotWrite(path, "ce n'est pas un fichier ordinaire")};
    }
    std::error_code ignored;
    const std::filesystem::path target = std::filesystem::is_symlink(path, ignored)
                                             ? std::filesystem::canonical(path, ignored)
                                             : path;
    if (isWriteProtected(target)) {
        return {false, cannotWrite(path, WriteProtected)};
    }
    removeSaveLeftoversBeside(target);
    std::filesystem::path temporary;
    const int file = createTemporary(target, temporary);
    if (file < 0) {
        return {false, cannotWrite(path, reasonFor(errno, target))};
    }
    // The replaced file keeps the permissions it was given.
    struct stat old = {};
    bool done = (::stat(target.c_str(), &old) != 0 || ::fchmod(file, old.st_mode & 07777) == 0) &&
                writeAll(file, bytes) && ::fdatasync(file) == 0;
    int error = errno;
    if (::close(file) != 0 && done) {
        done = false;
        error = errno;
    }
    if (done && ::rename(temporary.c_str(), target.c_str()) != 0) {
        done = false;
        error = errno;
    }
    if (!done) {
        ::unlink(temporary.c_str());
        return {false, cannotWrite(path, reasonFor(error, target))};
    }
    return {true, {}};
}

#else

WriteResult writeFileAtomically(const std::filesystem::path& path, std::string_view bytes)
{
    if (!isReplaceable(path)) {
        return {false, cannotWrite(path, "ce n'est pas un fichier ordinaire")};
    }
    std::error_code error;
    if (std::filesystem::exists(path, error) &&
        (std::filesystem::status(path, error).permissions() &
         std::filesystem::perms::owner_write) == std::filesystem::perms::none) {
        return {false, cannotWrite(path, WriteProtected)};
    }
    QSaveFile file(QString::fromStdWString(path.wstring()));
    const auto size = static_cast<qint64>(bytes.size());
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes.data(), size) != size ||
        !file.commit()) {
        return {false, cannotWrite(path, "l'écriture a échoué")};
    }
    return {true, {}};
}

#endif

std::string writeFailure(const std::filesystem::path& path, int error)
{
#ifndef _WIN32
    return cannotWrite(path, reasonFor(error, path));
#else
    return cannotWrite(path, "l'écriture a échoué (erreur n° " + std::to_string(error) + ")");
#endif
}

std::string notARegularFile(const std::filesystem::path& path)
{
    return cannotWrite(path, "ce n'est pas un fichier ordinaire");
}

void removeSaveLeftovers(const std::filesystem::path& folder,
                         const std::vector<std::string>& fileNames)
{
    removeLeftovers(folder, [&fileNames](const std::string& name) {
        return std::any_of(fileNames.begin(), fileNames.end(), [&name](const std::string& own) {
            return isTemporaryOf(name, own, true);
        });
    });
}

void removeSaveLeftoversBeside(const std::filesystem::path& file)
{
    std::error_code error;
    const std::filesystem::path target =
        std::filesystem::is_symlink(file, error) ? std::filesystem::canonical(file, error) : file;
    if (error || target.filename().empty()) {
        return;
    }
    const std::string own = target.filename().string();
    const std::filesystem::path folder = target.parent_path();
    removeLeftovers(folder.empty() ? std::filesystem::path(".") : folder,
                    [&own](const std::string& name) { return isTemporaryOf(name, own, false); });
}

} // namespace platform
