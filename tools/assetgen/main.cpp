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
#include <QFontDatabase>
#include <QGuiApplication>

namespace assetgen
{

namespace
{

struct TypefaceFile {
    const char* path;
    const char* package; // named in the message when the file is missing
};

// Indexed by LetterTypeface.
constexpr TypefaceFile TypefaceFiles[LetterTypefaceCount] = {
    {"/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf", "fonts-liberation"},
    {"/usr/share/fonts/truetype/andika/Andika-Bold.ttf", "fonts-sil-andika"},
    {"/usr/share/fonts/opentype/opendyslexic/OpenDyslexic-Bold.otf", "fonts-opendyslexic"},
};

QString loadTypeface(LetterTypeface typeface)
{
    const TypefaceFile& file = TypefaceFiles[static_cast<int>(typeface)];
    const int id = QFontDatabase::addApplicationFont(QString::fromUtf8(file.path));
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (!families.isEmpty()) {
        return families.first();
    }
    // Liberation Sans has always fallen back on the family of that name. Another typeface must
    // not: a machine's substitute would be drawn into that typeface's sheets without a word.
    if (typeface == LetterTypeface::LiberationSans) {
        return QStringLiteral("Liberation Sans");
    }
    std::fprintf(stderr, "lexibloc_assetgen: cannot load %s (apt-get install %s)\n", file.path,
                 file.package);
    std::exit(1);
}

} // namespace

QFont letterFont(int pixelSize, LetterTypeface typeface)
{
    static QString families[LetterTypefaceCount];
    QString& family = families[static_cast<int>(typeface)];
    if (family.isEmpty()) {
        family = loadTypeface(typeface);
    }
    QFont font(family);
    font.setBold(true);
    font.setPixelSize(pixelSize);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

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
