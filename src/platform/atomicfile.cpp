// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/atomicfile.h"

#include <QSaveFile>
#include <QString>

namespace platform {

WriteResult writeFileAtomically(const std::filesystem::path& path, std::string_view bytes)
{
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
