// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/atomicfile.h"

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

std::string cannotWrite(const std::filesystem::path& path, const std::string& reason)
{
    return "Impossible d'écrire le fichier " + path.string() + " : " + reason + ".";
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
// said here in French.
std::string reasonFor(int error)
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
    case ENOENT:
        return "le dossier n'existe pas";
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

// A new file beside `target`, named "<target>.XXXXXX" so that a leftover can be recognised; it
// is created with the usual permissions (the user's umask applies), never over an existing one.
int createTemporary(const std::filesystem::path& target, std::filesystem::path& temporary)
{
    std::mt19937 generator{std::random_device{}()};
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = target;
        temporary += "." + temporarySuffix(generator);
        const int file =
            ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
        if (file >= 0 || errno != EEXIST) {
            return file;
        }
    }
    return -1;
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
    std::filesystem::path temporary;
    const int file = createTemporary(target, temporary);
    if (file < 0) {
        return {false, cannotWrite(path, reasonFor(errno))};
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
        return {false, cannotWrite(path, reasonFor(error))};
    }
    return {true, {}};
}

#else

WriteResult writeFileAtomically(const std::filesystem::path& path, std::string_view bytes)
{
    if (!isReplaceable(path)) {
        return {false, cannotWrite(path, "ce n'est pas un fichier ordinaire")};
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

void removeSaveLeftovers(const std::filesystem::path& folder,
                         const std::vector<std::string>& fileNames)
{
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        const bool leftover = std::any_of(fileNames.begin(), fileNames.end(), [&](const auto& own) {
            return name.size() == own.size() + 1 + TemporarySuffixLength &&
                   name.compare(0, own.size(), own) == 0 && name[own.size()] == '.' &&
                   std::all_of(name.begin() + static_cast<std::ptrdiff_t>(own.size()) + 1,
                               name.end(), [](char c) {
                                   return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                                          (c >= '0' && c <= '9');
                               });
        });
        std::error_code ignored;
        if (leftover && entry->symlink_status(ignored).type() ==
                            std::filesystem::file_type::regular) {
            std::filesystem::remove(entry->path(), ignored);
        }
    }
}

} // namespace platform
