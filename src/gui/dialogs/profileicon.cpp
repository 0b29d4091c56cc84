// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/dialogs/profileicon.h"

#include "profiles/profilepictures.h"

#include <QPixmap>

QIcon profileIcon(const std::filesystem::path& programFolder, std::string_view pictureId)
{
    return QIcon(
        QPixmap(QString::fromStdString(profilePicturePath(programFolder, pictureId).string())));
}
