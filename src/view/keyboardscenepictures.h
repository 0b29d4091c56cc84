// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "view/keyboardpictures.h"
#include "view/scenepictures.h"

// The scene's pictures taken from the keyboard sheets and glyph table loaded at start.
class KeyboardScenePictures final : public ScenePictures
{
public:
    explicit KeyboardScenePictures(const KeyboardPictures& keyboard) : keyboard(keyboard) {}

    const QImage* keyboardSheet(const KeyboardPictureChoice& choice) const override;
    QImage glyph(const GlyphRef& ref) const override;

private:
    const KeyboardPictures& keyboard;
};
