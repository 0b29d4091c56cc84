// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>

struct KeyboardGeometry {
    QPoint keyboardOrigin{0, 0};
    QPoint letterKeyboardOrigin{310, 470};
    QPoint mathKeyboardOrigin{430, 470};
    float keyScale = 1.0F; // key pitch is keyScale * 47 + 2 pixels
    float iconScale = 0.5F;

    bool operator==(const KeyboardGeometry&) const = default;
};
