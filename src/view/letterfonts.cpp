// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/letterfonts.h"

#include <array>
#include <optional>
#include <QFontDatabase>
#include <QStringList>

namespace
{

// Indexed by LetterTypeface.
constexpr LetterTypefaceFile TypefaceFiles[LetterTypefaceCount] = {
    {"/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf", "fonts-liberation"},
    {"/usr/share/fonts/truetype/andika/Andika-Bold.ttf", "fonts-sil-andika"},
    {"/usr/share/fonts/opentype/opendyslexic/OpenDyslexic-Bold.otf", "fonts-opendyslexic"},
};

// Both the file table and the family cache are indexed through here, so a value outside the enum
// lands on entry 0, Liberation Sans's, instead of reading past their ends.
int indexOf(LetterTypeface typeface)
{
    const int index = static_cast<int>(typeface);
    return index >= 0 && index < LetterTypefaceCount ? index : 0;
}

} // namespace

const LetterTypefaceFile& letterTypefaceFile(LetterTypeface typeface)
{
    return TypefaceFiles[indexOf(typeface)];
}

QString letterFamily(LetterTypeface typeface)
{
    // Loaded once per run: the font database keeps what it was given.
    static std::array<std::optional<QString>, LetterTypefaceCount> families;
    // A reference, so that the assignments below fill the cache itself. No value means the file
    // has not been tried yet; an empty string means it was tried and failed, so a missing file is
    // not loaded again at each call.
    std::optional<QString>& family = families[static_cast<std::size_t>(indexOf(typeface))];
    if (!family) {
        const int id =
            QFontDatabase::addApplicationFont(QString::fromUtf8(letterTypefaceFile(typeface).path));
        // A failed load gives the id -1, for which Qt returns an empty list, so this one test
        // covers failure too.
        const QStringList loaded = QFontDatabase::applicationFontFamilies(id);
        if (!loaded.isEmpty()) {
            family = loaded.first();
        } else {
            // Liberation Sans has always fallen back on the family of that name.
            family = typeface == LetterTypeface::LiberationSans ? QStringLiteral("Liberation Sans")
                                                                : QString();
        }
    }
    return *family;
}

QFont letterFont(int pixelSize, LetterTypeface typeface)
{
    QFont font(letterFamily(typeface));
    font.setBold(true);
    // Pixels rather than points, so that the screen's resolution does not change the letter's
    // size.
    font.setPixelSize(pixelSize);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}
