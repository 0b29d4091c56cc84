// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QSize>
#include <string_view>
#include <vector>

// The command icons: one plain pictogram per command on a coloured square button, so that a
// child who cannot read yet still knows what each one does. The generator draws the files in
// "resb" at the nominal size; the program draws an icon again at the size a big or dense screen
// shows it, so that its edges are never a stretched picture.
constexpr int CommandIconFileSize = 72;

// The names of the icon files, as in "resb".
std::vector<const char*> commandIconFileNames();

// The picture of the icon file `fileName`, drawn into `size` pixels; null for a name no icon has.
QImage drawCommandIcon(std::string_view fileName, QSize size);
