// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/dialogs/profileicon.h"

#include "profiles/profilepictures.h"

#include <QPixmap>

QIcon profileIcon(const std::filesystem::path& assetFolder, std::string_view pictureId)
{
    const QPixmap drawing(
        QString::fromStdString(profilePicturePath(assetFolder, pictureId).string()));
    QIcon icon(drawing);
    // A selected child keeps the colours a child knows the drawing by, not the list's tint.
    icon.addPixmap(drawing, QIcon::Selected);
    return icon;
}
