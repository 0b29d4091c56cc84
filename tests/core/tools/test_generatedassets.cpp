// SPDX-License-Identifier: GPL-3.0-or-later
// The files the asset generator lays beside the program, checked as the program will meet them.
#include "platform/picture.h"
#include "platform/textencoding.h"
#include "profiles/profilepictures.h"
#include "view/iconpictures.h"
#include "view/keyboardpictures.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <set>

namespace
{

// Opens the pictures, sounds and word lists under a folder fixed at build time and checks their
// sizes, formats and bytes. Pictures go through the program's own decoder except where the
// container format itself is wanted, and many file names come from the tables the program loads
// from. Sounds and word lists are read as raw bytes by readAll. The tests share only this path and
// that function, so their order does not matter, but the assets must have been generated before
// they run.
const std::filesystem::path AppFolder = LEXIBLOC_APP_DIR;

// A file that cannot be opened gives an empty string, the same as an empty file, so callers check
// the length before relying on offsets. The file is opened without text translation, which keeps
// "\r\n" visible to the word list test.
std::string readAll(const std::filesystem::path& path)
{
    QFile file(QString::fromStdString(path.string()));
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}

TEST(GeneratedAssets, EveryPictureTheProgramLoadsIsThereAtItsSize)
{
    std::set<std::string> iconFiles;
    for (int index = 0; index < IconPictureCount; ++index) {
        iconFiles.insert(IconPictures::fileName(static_cast<IconPicture>(index)));
    }
    EXPECT_EQ(iconFiles.size(), 25U); // "consigne36.bmp" serves two icons
    for (const std::string& name : iconFiles) {
        // A picture that is missing or cannot be decoded has size 0 x 0, so the size comparison
        // also covers its absence.
        const QImage icon = platform::decodePictureFile(AppFolder / "resb" / name);
        EXPECT_EQ(icon.size(), QSize(72, 72)) << name;
    }
    // Eleven frames, with the number after the extension: "feu-artifice.bmp0" up to
    // "feu-artifice.bmp10".
    for (int frame = 0; frame <= 10; ++frame) {
        const std::string name = "feu-artifice.bmp" + std::to_string(frame);
        EXPECT_EQ(platform::decodePictureFile(AppFolder / "resb" / name).size(), QSize(1200, 850))
            << name;
    }
    for (int scheme = 0; scheme < KeyboardPictures::ColourSchemes; ++scheme) {
        for (int variant = 0; variant < KeyboardPictures::Variants; ++variant) {
            const char* name = KeyboardPictures::letterSheetFileName(scheme, variant);
            EXPECT_EQ(platform::decodePictureFile(AppFolder / "resb" / name).size(),
                      keyboardsheet::letterSheetSize())
                << name;
        }
        // The keypad has one sheet per colour scheme, whereas the letters have one per scheme and
        // variant.
        const char* keypad = KeyboardPictures::keypadSheetFileName(scheme);
        EXPECT_EQ(platform::decodePictureFile(AppFolder / "resb" / keypad).size(),
                  keyboardsheet::keypadSheetSize())
            << keypad;
    }
}

TEST(GeneratedAssets, PuzzlePicturesOfferEveryFormatAndBothOrientations)
{
    EXPECT_FALSE(platform::decodePictureFile(AppFolder / "Puzzles" / "plumeto.jpg").isNull());
    std::set<QByteArray> formats;
    int landscape = 0;
    // Square pictures are counted here too, because landscape requires the width to be strictly
    // greater.
    int portrait = 0;
    const QDir folder(QString::fromStdString((AppFolder / "Puzzles").string()));
    const QStringList names = folder.entryList(QDir::Files);
    for (const QString& name : names) {
        QImageReader reader(folder.filePath(name));
        formats.insert(reader.format()); // read from the content, before decoding
        const QImage picture = reader.read();
        ASSERT_FALSE(picture.isNull()) << name.toStdString();
        (picture.width() > picture.height() ? landscape : portrait) += 1;
    }
    EXPECT_GE(names.size(), 6);
    // An exact set: a picture of a fourth format in the folder fails just as a missing format
    // does.
    EXPECT_EQ(formats, (std::set<QByteArray>{"bmp", "gif", "jpeg"}));
    EXPECT_GE(landscape, 1);
    EXPECT_GE(portrait, 1);
}

TEST(GeneratedAssets, SoundsAreShortSixteenBitPcm)
{
    struct Case {
        const char* name;
        double longest; // seconds
    };
    const Case cases[] = {{"trash.wav", 3},         {"applaud.wav", 3},  {"cassepuzzle.wav", 3},
                          {"musiquepuzzle.wav", 8}, {"cheminée.wav", 3}, {"caillou.wav", 3},
                          {"brume.wav", 3}};
    for (const Case& c : cases) {
        // The names are UTF-8, and u8path says so; for "cheminée.wav" a plain narrow string could
        // be read in another encoding on some platforms.
        const std::string wav = readAll(AppFolder / "sons" / std::filesystem::u8path(c.name));
        // 44 bytes is the header with nothing after it: 12 for RIFF, 24 for the format chunk and 8
        // for the data chunk's own header. Stopping here keeps the fixed offsets below inside the
        // string.
        ASSERT_GT(wav.size(), 44U) << c.name;
        auto field = [&wav](std::size_t at, int bytes) {
            std::uint32_t value = 0;
            for (int byte = 0; byte < bytes; ++byte) {
                // WAV numbers are little-endian, so byte n is shifted by 8 * n: 0x10 0x00 gives
                // 16. The cast to unsigned char comes first because a negative char such as 0x80
                // would otherwise be widened with ones and spoil the higher bytes.
                value |= static_cast<std::uint32_t>(static_cast<unsigned char>(wav[at + byte]))
                         << (8 * byte);
            }
            return value;
        };
        EXPECT_EQ(wav.substr(0, 4), "RIFF") << c.name;
        EXPECT_EQ(wav.substr(8, 8), "WAVEfmt ") << c.name;
        EXPECT_EQ(field(20, 2), 1U) << c.name << ": PCM";
        EXPECT_EQ(field(34, 2), 16U) << c.name << ": bits per sample";
        // Finding "data" at 36 confirms that no other chunk lies between it and the format, which
        // the reads at 40 and 44 depend on.
        EXPECT_EQ(wav.substr(36, 4), "data") << c.name;
        // Data bytes divided by bytes per second. One side is a double so that 44100 bytes at
        // 88200 a second gives 0.5 and not 0.
        const double seconds = static_cast<double>(field(40, 4)) / field(28, 4);
        EXPECT_GT(seconds, 0.3) << c.name;
        EXPECT_LT(seconds, c.longest) << c.name;
        // The declared length must reach exactly the end of the file, so neither truncated sound
        // nor trailing chunks pass.
        EXPECT_EQ(wav.size(), 44 + field(40, 4)) << c.name;
    }
}

TEST(GeneratedAssets, WordListsAreWindows1252LinesReadyForDictation)
{
    const QDir folder(QString::fromStdString((AppFolder / "Liste-de-mots").string()));
    const QStringList names = folder.entryList({QStringLiteral("*.txt")}, QDir::Files);
    EXPECT_GE(names.size(), 3);
    for (const QString& name : names) {
        const std::string bytes = readAll(folder.filePath(name).toStdString());
        ASSERT_FALSE(bytes.empty()) << name.toStdString();
        EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n") << name.toStdString();
        const QStringList lines = platform::fromWindows1252(bytes).split(QStringLiteral("\r\n"));
        // The closing "\r\n" makes split return one more, empty, element: "a\r\nb\r\n" gives "a",
        // "b" and "". The loop stops before it, so an empty line found here is a real one.
        for (qsizetype index = 0; index + 1 < lines.size(); ++index) {
            EXPECT_FALSE(lines[index].trimmed().isEmpty()) << name.toStdString() << " " << index;
            EXPECT_FALSE(lines[index].contains(u'\n')) << name.toStdString();
            // A consequence for the lists: they cannot contain a genuine question mark, as it
            // could not be told from a failed conversion.
            EXPECT_FALSE(lines[index].contains(u'?'))
                << "unconvertible character in " << name.toStdString();
        }
    }
    const std::string sentences = readAll(AppFolder / "Liste-de-mots" / "phrases-courtes.txt");
    // Looks for the single byte 0x9C, "œ" in Windows-1252. The same sentence saved as UTF-8 would
    // have two bytes there and not be found.
    EXPECT_NE(sentences.find("La poule pond un \x9C"
                             "uf.\r\n"),
              std::string::npos);
}

// Each a drawing of its own on a transparent ground, for the tile's colour to show around it.
TEST(GeneratedAssets, ChildrensPicturesAreDifferentDrawingsAtTheTilesSize)
{
    std::set<QByteArray> drawings;
    for (const ProfilePicture& picture : profilePictures()) {
        const std::string id(picture.id);
        const QImage image = platform::decodePictureFile(profilePicturePath(AppFolder, id));
        ASSERT_EQ(image.size(), QSize(ProfilePictureSize, ProfilePictureSize)) << id;
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << id;
        EXPECT_EQ(qAlpha(image.pixel(ProfilePictureSize / 2, ProfilePictureSize / 2)), 255) << id;
        // One common format makes the bytes comparable whatever each file was stored as. At four
        // bytes a pixel the rows need no padding, so only the pixels count.
        const QImage pixels = image.convertToFormat(QImage::Format_ARGB32);
        drawings.insert(QByteArray(reinterpret_cast<const char*>(pixels.constBits()),
                                   static_cast<qsizetype>(pixels.sizeInBytes())));
    }
    // Two identical drawings collapse into one entry of the set, which leaves it smaller than the
    // list.
    EXPECT_EQ(drawings.size(), profilePictures().size());
    EXPECT_GE(profilePictures().size(), 12U);
}

TEST(GeneratedAssets, ApplicationIconIsThere)
{
    EXPECT_EQ(platform::decodePictureFile(AppFolder / "lexi-bloc.png").size(), QSize(256, 256));
}

} // namespace
