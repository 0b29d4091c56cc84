// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/atomicfile.h"

#include <QSaveFile>
#include <QString>

namespace platform {

WriteResult writeFileAtomically(const std::filesystem::path& path, std::string_view bytes)
{
    // Only a regular file is ever replaced. A link is followed to the regular file it names,
    // which is written in place of it (the link stays); a link to a device, a pipe or a
    // folder, or to nothing at all, is refused, so that no device node or unrelated place is
    // ever turned into a file of the program's.
    std::error_code error;
    if (std::filesystem::symlink_status(path, error).type() !=
            std::filesystem::file_type::not_found &&
        !std::filesystem::is_regular_file(path, error)) {
        return {false, "Impossible d'écrire le fichier " + path.string() +
                           " : ce n'est pas un fichier ordinaire."};
    }
    QSaveFile file(QString::fromStdString(path.string()));
    if (!file.open(QIODevice::WriteOnly)) {
        return {false, "Impossible d'écrire le fichier " + path.string() + " : " +
                           file.errorString().toStdString()};
    }
    const auto size = static_cast<qint64>(bytes.size());
    if (file.write(bytes.data(), size) != size || !file.commit()) {
        return {false, "Impossible d'écrire le fichier " + path.string() + " : " +
                           file.errorString().toStdString()};
    }
    return {true, {}};
}

} // namespace platform
