// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard sheets of each typeface, drawn as the program draws a key at a size of its own.
#include "assetgen.h"

#include "view/keyboardpictures.h"
#include "view/keyboardsheetdrawing.h"
#include "view/letterfonts.h"

#include <cstdio>
#include <cstdlib>

namespace assetgen
{

namespace
{

// A sheet in a substitute font, or lettered too large for its keys, must stop the build rather
// than ship without a word.
keyboardsheet::Lettering requireLettering(LetterTypeface typeface)
{
    if (letterFamily(typeface).isEmpty()) {
        const LetterTypefaceFile& file = letterTypefaceFile(typeface);
        std::fprintf(stderr, "lexibloc_assetgen: cannot load %s (apt-get install %s)\n", file.path,
                     file.package);
        std::exit(1);
    }
    if (const std::optional<QChar> missing = keyboardsheet::missingKeyCharacter(typeface)) {
        std::fprintf(stderr, "lexibloc_assetgen: typeface %d has no U+%04X\n",
                     static_cast<int>(typeface), missing->unicode());
        std::exit(1);
    }
    const std::optional<keyboardsheet::Lettering> lettering =
        keyboardsheet::fittedLettering(typeface);
    if (!lettering) {
        std::fprintf(stderr, "lexibloc_assetgen: typeface %d does not fit in the keys\n",
                     static_cast<int>(typeface));
        std::exit(1);
    }
    return *lettering;
}

} // namespace

void writeKeyboardSheets(const std::filesystem::path& programFolder)
{
    for (int index = 0; index < LetterTypefaceCount; ++index) {
        const auto typeface = static_cast<LetterTypeface>(index);
        const keyboardsheet::Lettering lettering = requireLettering(typeface);
        const std::filesystem::path folder = programFolder / keyboardSheetFolder(typeface);
        std::filesystem::create_directories(folder);
        for (int scheme = 0; scheme < 3; ++scheme) {
            for (int variant = 0; variant < 4; ++variant) {
                savePicture(keyboardsheet::drawLetterSheet(scheme, variant, lettering),
                            folder / KeyboardPictures::letterSheetFileName(scheme, variant), "BMP");
            }
        }
        for (int scheme : {0, 2}) {
            savePicture(keyboardsheet::drawKeypadSheet(scheme, lettering),
                        folder / KeyboardPictures::keypadSheetFileName(scheme), "BMP");
        }
    }
}

} // namespace assetgen
