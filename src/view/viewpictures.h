// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "view/iconpictures.h"
#include "view/keyboardpictures.h"
#include "view/shownpictures.h"

#include <QSize>

// The pictures the view draws from for the whole run.
struct ViewPictures {
    KeyboardPictures keyboard; // the sheets of the zoom and colours on screen
    IconPictures commandIcons; // reloaded whenever the keyboard is rebuilt for a new zoom
    QSize lastFittedSize;      // the size the last fitted puzzle picture was rendered at
    ShownPictures shown;       // keys and icons at the size a big or dense screen shows them
};
