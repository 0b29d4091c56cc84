// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "view/scenepictures.h"
#include "view/viewpictures.h"

// The scene's pictures taken from those the view holds: keyboard sheets, glyph table and command
// icons.
class LoadedScenePictures final : public ScenePictures
{
public:
    explicit LoadedScenePictures(const ViewPictures& loaded) : loaded(loaded) {}

    const QImage* keyboardSheet(const KeyboardPictureChoice& choice) const override;
    QImage glyph(const GlyphRef& ref) const override;
    QImage inkedGlyph(const GlyphRef& ref, const QColor& ink) const override;
    QImage commandIcon(IconPicture icon) const override;
    const ShownPictures* shown() const override { return &loaded.shown; }

private:
    const ViewPictures& loaded;
};
