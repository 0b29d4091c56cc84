// SPDX-License-Identifier: GPL-3.0-or-later
// Usage: lexibloc_assetgen <program folder> <word list sources>
// Writes resb/ (with the children's pictures in resb/eleves/, with the keyboard sheets of the other
// typefaces in resb/andika/ and resb/opendyslexic/), sons/, Puzzles/, Liste-de-mots/ and the
// application icon "lexi-bloc.png" into the program folder, with the icon's desktop theme sizes
// under icons/ (installed elsewhere).
#include "assetgen.h"
#include "profiles/profilepictures.h"

#include <cstdio>
#include <cstdlib>
#include <QGuiApplication>

namespace assetgen
{

void savePicture(const QImage& picture, const std::filesystem::path& path, const char* format,
                 int quality)
{
    if (!picture.save(QString::fromStdString(path.string()), format, quality)) {
        std::fprintf(stderr, "lexibloc_assetgen: cannot write %s\n", path.c_str());
        std::exit(1);
    }
}

} // namespace assetgen

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <program folder> <word list sources>\n", argv[0]);
        return 2;
    }
    QGuiApplication app(argc, argv);
    const std::filesystem::path programFolder = argv[1];
    for (const char* folder : {"resb", ProfilePictureFolder, "sons", "Puzzles", "Liste-de-mots"}) {
        std::filesystem::create_directories(programFolder / folder);
    }
    assetgen::writeKeyboardSheets(programFolder);
    assetgen::writeCommandIcons(programFolder / "resb");
    assetgen::writeFireworkFrames(programFolder / "resb");
    assetgen::writeProfilePictures(programFolder / ProfilePictureFolder);
    assetgen::writePuzzlePictures(programFolder / "Puzzles");
    assetgen::writeSoundEffects(programFolder / "sons");
    assetgen::writeWordLists(argv[2], programFolder / "Liste-de-mots");
    assetgen::writeApplicationIcon(programFolder / "lexi-bloc.png");
    return 0;
}
