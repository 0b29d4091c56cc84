// SPDX-License-Identifier: GPL-3.0-or-later
#include "puzzle/puzzlefile.h"
#include "support/tempfolder.h"

#include <bit>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <sys/stat.h>

namespace
{

// Pins down the binary puzzle format: its byte layout, the files that are refused and the stored
// values that are corrected on reading. The tests start from one sample puzzle, encode it or
// compare it with bytes laid out by hand, then decode the result and compare whole puzzles.
// Refusal and correction cases alter a valid encoding through the little-endian helpers, so each
// failure can be traced to one change. The last part of the path goes through real files, where a
// file that cannot be read gets a different message from one whose contents are damaged.
const std::string DamagedFile = "Ce fichier n'est pas un puzzle de Lexi-Bloc, ou il est abîmé.";

// Places a little-endian 32-bit value at an offset, whatever the host's byte order.
void put(std::string& bytes, std::size_t offset, std::uint32_t bits)
{
    // The lowest byte goes first: 0x00102030 is stored as 30 20 10 00. The four bytes must already
    // exist, since indexing does not grow the string.
    for (std::size_t byte = 0; byte < 4; ++byte) {
        bytes[offset + byte] = static_cast<char>((bits >> (8 * byte)) & 0xFFU);
    }
}

void putInt(std::string& bytes, std::size_t offset, std::int32_t value)
{
    // The conversion to unsigned wraps modulo 2^32, which gives the two's complement pattern: -103
    // becomes 0xFFFFFF99, stored as 99 FF FF FF.
    put(bytes, offset, static_cast<std::uint32_t>(value));
}

void putFloat(std::string& bytes, std::size_t offset, float value)
{
    // Copies the bit pattern instead of converting the number: 0.5 is stored as 0x3F000000, not as
    // 0.
    put(bytes, offset, std::bit_cast<std::uint32_t>(value));
}

// Every field of a piece differs from the others, including those a piece does not use, so a
// field stored at another's offset shows.
Tile unusualPiece()
{
    // Apart from ch, the values count up from 101 in the order of the fields, so a wrong number in
    // a failed comparison points to the field it came from. The negative x shows that the sign is
    // kept.
    return {.sourceX = 101,
            .sourceY = 102,
            .x = -103,
            .y = 104,
            .homeRelX = 105,
            .homeRelY = 106,
            .homeX = 107,
            .homeY = 108,
            .dropX = 109,
            .dropY = 110,
            .ch = 0xE9,
            .atHome = 111,
            .placed = 112,
            .col = 113,
            .line = 114,
            .width = 115,
            .height = 116,
            .kind = 117,
            .type = 118,
            .group = 119,
            .glyph = 120,
            .glyphPressed = 121,
            .spinning = 122,
            .sourceKey = 123,
            .pieceDone = 124,
            .visible = 125,
            .fixed = 126};
}

// A piece as the puzzle keeps one, flying home.
Tile ordinaryPiece()
{
    // Fields that decoding forces to a fixed value already hold it here: placed and visible are 1,
    // col, line and group are -1, and type, glyph, glyphPressed and fixed are 0. The piece
    // therefore comes back unchanged, which the correction test relies on.
    return {.sourceX = 201,
            .sourceY = 202,
            .x = 203,
            .y = -204,
            .homeRelX = 205,
            .homeRelY = 206,
            .homeX = 207,
            .homeY = 208,
            .dropX = 209,
            .dropY = 210,
            .ch = 0,
            .atHome = 0,
            .placed = 1,
            .col = -1,
            .line = -1,
            .width = 215,
            .height = 216,
            .kind = 0,
            .type = 0,
            .group = -1,
            .glyph = 0,
            .glyphPressed = 0,
            .spinning = 0,
            .sourceKey = 1,
            .pieceDone = 0,
            .visible = 1,
            .fixed = 0};
}

// The settings here lie within the accepted ranges, so decoding leaves them alone. A test that
// needs other pieces or another path changes its own copy.
PuzzleFile twoPiecePuzzle()
{
    PuzzleFile puzzle;
    puzzle.imagePath = "/home/classe/Puzzles/château.jpg";
    puzzle.columns = 6;
    puzzle.rows = 4;
    puzzle.piecesPlacedWithHelp = 3;
    puzzle.piecesPlaced = 11;
    puzzle.modelZoom = 0.5F;
    puzzle.puzzleZoom = 1.25F;
    puzzle.wantedPieces = 24;
    // Not the entries of these zooms: a zoom and its entry are kept even when they disagree.
    puzzle.puzzleZoomIndex = 12;
    puzzle.modelZoomIndex = 2;
    puzzle.soundEffectsOff = 1;
    puzzle.visualEffectsOff = 0;
    puzzle.doubleClickPlacementOff = 1;
    puzzle.solutionHidden = 1;
    puzzle.backgroundColour = 0x00102030;
    puzzle.cellColour = 0x00405060;
    puzzle.keyboardPanelColour = 0x00708090;
    puzzle.pieces = {unusualPiece(), ordinaryPiece()};
    return puzzle;
}

TEST(PuzzleFile, MatchesTheLayoutWrittenByHand)
{
    // A header of 1068 bytes is followed by 108 bytes for each piece, 1284 in all. Filling with
    // zeros supplies the terminator of the path, the unused rest of its 1000 bytes and the padding
    // in the records.
    std::string expected(1068 + 2 * 108, '\0');
    const std::string path = "/home/classe/Puzzles/château.jpg";
    expected.replace(0, path.size(), path);
    // The integer fields follow the path from offset 1000 on. Offsets 1016 and 1020 are left out
    // because they hold the two zooms as floats, and 1064 holds the number of pieces.
    for (const auto& [offset, value] : {std::pair{1000, 6},
                                        {1004, 4},
                                        {1008, 3},
                                        {1012, 11},
                                        {1024, 24},
                                        {1028, 12},
                                        {1032, 2},
                                        {1036, 1},
                                        {1040, 0},
                                        {1044, 1},
                                        {1048, 1},
                                        {1052, 0x00102030},
                                        {1056, 0x00405060},
                                        {1060, 0x00708090},
                                        {1064, 2}}) {
        putInt(expected, static_cast<std::size_t>(offset), value);
    }
    put(expected, 1016, 0x3F000000); // 0.5
    put(expected, 1020, 0x3FA00000); // 1.25

    std::size_t record = 1068;
    // Offset 40 is missing because the character takes a single byte there. Offsets 80 and 84
    // expect 0 although the piece holds glyphs 120 and 121: glyphs are not saved.
    for (const auto& [offset, value] :
         {std::pair{0, 101}, {4, 102},  {8, -103}, {12, 104},  {16, 105}, {20, 106}, {24, 107},
          {28, 108},         {32, 109}, {36, 110}, {44, 111},  {48, 112}, {52, 113}, {56, 114},
          {60, 115},         {64, 116}, {68, 117}, {72, 118},  {76, 119}, {80, 0},   {84, 0},
          {88, 122},         {92, 123}, {96, 124}, {100, 125}, {104, 126}}) {
        putInt(expected, record + static_cast<std::size_t>(offset), value);
    }
    expected[record + 40] = '\xE9'; // then three zero bytes of padding

    // The second record starts at 1068 + 108 = 1176. Its character is 0, so the zero fill already
    // covers offset 40.
    record += 108;
    for (const auto& [offset, value] :
         {std::pair{0, 201}, {4, 202},  {8, 203},  {12, -204}, {16, 205}, {20, 206}, {24, 207},
          {28, 208},         {32, 209}, {36, 210}, {44, 0},    {48, 1},   {52, -1},  {56, -1},
          {60, 215},         {64, 216}, {68, 0},   {72, 0},    {76, -1},  {80, 0},   {84, 0},
          {88, 0},           {92, 1},   {96, 0},   {100, 1},   {104, 0}}) {
        putInt(expected, record + static_cast<std::size_t>(offset), value);
    }

    const PuzzleFile puzzle = twoPiecePuzzle();
    EXPECT_EQ(encodePuzzleFile(puzzle), expected);

    // The unusual piece comes back as a piece: free, visible, without glyphs.
    PuzzleFile readBack = puzzle;
    Tile& piece = readBack.pieces[0];
    // Out-of-range flags such as atHome = 111 come back as 1, while values such as kind = 117 and
    // sourceKey = 123 are kept as stored.
    piece.atHome = piece.placed = piece.spinning = piece.pieceDone = piece.visible = 1;
    piece.col = piece.line = piece.group = -1;
    piece.type = piece.glyph = piece.glyphPressed = piece.fixed = 0;
    // Decoding the bytes written by hand, not the encoder's output, keeps a mistake shared by
    // encoder and decoder from cancelling out.
    const PuzzleFileRead decoded = decodePuzzleFile(expected);
    ASSERT_TRUE(decoded.puzzle) << decoded.error;
    EXPECT_EQ(*decoded.puzzle, readBack);
    EXPECT_EQ(decoded.error, "");
}

TEST(PuzzleFile, EveryFieldSurvivesSavingAndReading)
{
    PuzzleFile puzzle = twoPiecePuzzle();
    puzzle.pieces.clear();
    for (int index = 0; index < 24; ++index) {
        // Steps of 1000 keep the pieces apart: the first uses 1001 to 1010, the last 24001 to
        // 24010, so a coordinate read from the wrong record shows.
        const int base = 1000 * (index + 1);
        // Only fields that survive reading vary. The others hold the values decoding forces on
        // them, otherwise the final comparison would fail on a correct file.
        puzzle.pieces.push_back({.sourceX = base + 1,
                                 .sourceY = base + 2,
                                 .x = -base - 3,
                                 .y = base + 4,
                                 .homeRelX = base + 5,
                                 .homeRelY = base + 6,
                                 .homeX = base + 7,
                                 .homeY = base + 8,
                                 .dropX = base + 9,
                                 .dropY = -base - 10,
                                 .ch = 'A' + index,
                                 .atHome = index % 2,
                                 .placed = 1,
                                 .col = -1,
                                 .line = -1,
                                 .width = 80 + index,
                                 .height = 90 + index,
                                 .kind = index % 3,
                                 .type = 0,
                                 .group = -1,
                                 .glyph = 0,
                                 .glyphPressed = 0,
                                 .spinning = index % 5 == 0 ? 1 : 0,
                                 .sourceKey = 23 - index,
                                 .pieceDone = index % 3 == 0 ? 1 : 0,
                                 .visible = 1,
                                 .fixed = 0});
    }
    TempFolder folder;
    const std::filesystem::path file = folder.path() / "animaux de la ferme.pz";
    const platform::WriteResult written = writePuzzleFile(file, puzzle);
    ASSERT_TRUE(written.ok) << written.error;
    // 1068 + 24 * 108 = 3660 bytes, with nothing after the last record.
    EXPECT_EQ(std::filesystem::file_size(file), 3660U);

    const PuzzleFileRead read = readPuzzleFile(file);
    ASSERT_TRUE(read.puzzle) << read.error;
    EXPECT_EQ(*read.puzzle, puzzle);
}

// The damage function changes a fresh copy of a valid encoding in place, so the rows do not affect
// one another.
struct CorruptCase {
    const char* name;
    std::function<void(std::string&)> damage;
};

TEST(PuzzleFile, RefusesWhatIsNoPuzzleWithAMessage)
{
    const std::string valid = *encodePuzzleFile(twoPiecePuzzle());
    const auto headerWithCount = [](std::int32_t count, std::size_t records) {
        return [count, records](std::string& bytes) {
            // Resizing cuts the records off or adds zeroed ones, independently of the count
            // written next. With (2, 0) the count promises two records that are absent; with
            // (5000, 5000) count and size agree, so the number of pieces alone is the reason to
            // refuse.
            bytes.resize(1068 + 108 * records);
            putInt(bytes, 1064, count);
        };
    };
    // Size and count must match exactly in both directions: two records with a count of 3 are
    // refused, and so are three records with a count of 2. In the float rows, 0x7FC00000 is a NaN
    // and 0x7F800000 is infinity. A thousand letters fill the whole path field and leave no
    // terminating zero.
    const CorruptCase cases[] = {
        {"empty", [](std::string& bytes) { bytes.clear(); }},
        {"one byte short", [](std::string& bytes) { bytes.pop_back(); }},
        {"header only", headerWithCount(2, 0)},
        {"no pieces", headerWithCount(0, 0)},
        {"more pieces than the table holds", headerWithCount(5000, 5000)},
        {"negative count", headerWithCount(-1, 0)},
        {"count larger than the records", [](std::string& bytes) { putInt(bytes, 1064, 3); }},
        {"a record more than counted", [](std::string& bytes) { bytes.append(108, '\0'); }},
        {"model zoom no number", [](std::string& bytes) { put(bytes, 1016, 0x7FC00000); }},
        {"infinite puzzle zoom", [](std::string& bytes) { put(bytes, 1020, 0x7F800000); }},
        {"path without terminator",
         [](std::string& bytes) { bytes.replace(0, 1000, std::string(1000, 'a')); }},
    };
    for (const CorruptCase& corrupt : cases) {
        SCOPED_TRACE(corrupt.name);
        std::string bytes = valid;
        corrupt.damage(bytes);
        const PuzzleFileRead read = decodePuzzleFile(bytes);
        EXPECT_FALSE(read.puzzle);
        EXPECT_EQ(read.error, DamagedFile);
    }
}

TEST(PuzzleFile, ReadsOnlyARegularFileOfPuzzleSize)
{
    TempFolder folder;
    const std::filesystem::path pipe = folder.path() / "tube.pz";
    // Nobody writes to this pipe, so a reader that waited for data would hang the test instead of
    // failing it.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    std::filesystem::create_directory(folder.path() / "dossier.pz");
    // One byte more than a header with 2000 records, 217069 bytes. It is turned away as
    // unreadable, not as damaged.
    folder.write("immense.pz", std::string(1068 + 108 * 2000 + 1, '\0'));

    // The folder "cle" is never created, so the link dangles. That counts as out of reach, unlike
    // a name with nothing behind it at all.
    std::filesystem::create_symlink(folder.path() / "cle" / "partie.pz", folder.path() / "lien.pz");

    // Out of reach: something is there that may hold a puzzle once it can be read, so the kept
    // puzzle is not replaced. Missing or too long for a puzzle, nothing is lost by replacing it.
    const struct {
        std::filesystem::path path;
        bool outOfReach;
    } cases[] = {
        {pipe, true},
        {"/dev/zero", true},
        {folder.path() / "dossier.pz", true},
        {folder.path() / "lien.pz", true},
        {folder.path() / "absent.pz", false},
        {folder.path() / "immense.pz", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.string());
        const PuzzleFileRead read = readPuzzleFile(c.path);
        EXPECT_FALSE(read.puzzle);
        EXPECT_EQ(read.error, "Impossible de lire le fichier " + c.path.string() + ".");
        EXPECT_EQ(read.outOfReach, c.outOfReach);
    }
}

// One function writes the raw value into the encoded bytes, the other makes the matching change to
// a copy of the base puzzle. Comparing whole puzzles also catches a correction that spills over
// into another field.
struct CorrectionCase {
    const char* name;
    std::function<void(std::string&)> store;
    std::function<void(PuzzleFile&)> expect;
};

TEST(PuzzleFile, CorrectsOutOfRangeValuesAsItAlwaysDid)
{
    PuzzleFile base = twoPiecePuzzle();
    // Two ordinary pieces replace the sample's unusual one, which decoding would alter by itself
    // and so blur every comparison.
    base.pieces = {ordinaryPiece(), ordinaryPiece()};
    const std::string valid = *encodePuzzleFile(base);
    const std::size_t firstPiece = 1068;
    // Bad values are replaced by a fixed default, not moved to the nearest limit: a puzzle zoom of
    // 2.5 becomes 1.0, and both 0 and 1001 wanted pieces become 25. The limits themselves are
    // accepted, as the rows for 2.0, 0.2, 1000 and entry 15 show. A corrected zoom leaves its
    // entry alone.
    const CorrectionCase cases[] = {
        {"model zoom too small", [](std::string& b) { putFloat(b, 1016, 0.1F); },
         [](PuzzleFile& p) { p.modelZoom = 0.4F; }},
        {"model zoom at the top", [](std::string& b) { putFloat(b, 1016, 2.0F); },
         [](PuzzleFile& p) { p.modelZoom = 2.0F; }},
        {"puzzle zoom too large", [](std::string& b) { putFloat(b, 1020, 2.5F); },
         [](PuzzleFile& p) { p.puzzleZoom = 1.0F; }},
        {"puzzle zoom at the bottom", [](std::string& b) { putFloat(b, 1020, 0.2F); },
         [](PuzzleFile& p) { p.puzzleZoom = 0.2F; }},
        {"no pieces wanted", [](std::string& b) { putInt(b, 1024, 0); },
         [](PuzzleFile& p) { p.wantedPieces = 25; }},
        {"too many pieces wanted", [](std::string& b) { putInt(b, 1024, 1001); },
         [](PuzzleFile& p) { p.wantedPieces = 25; }},
        {"most pieces wanted", [](std::string& b) { putInt(b, 1024, 1000); },
         [](PuzzleFile& p) { p.wantedPieces = 1000; }},
        {"puzzle zoom entry past the list", [](std::string& b) { putInt(b, 1028, 16); },
         [](PuzzleFile& p) {
             // A bad entry also resets its zoom, even though the stored 1.25 is valid in itself.
             // Entry 16 becomes 9 and the zoom 1.0.
             p.puzzleZoomIndex = 9;
             p.puzzleZoom = 1.0F;
         }},
        {"last puzzle zoom entry", [](std::string& b) { putInt(b, 1028, 15); },
         [](PuzzleFile& p) { p.puzzleZoomIndex = 15; }},
        {"model zoom entry before the list", [](std::string& b) { putInt(b, 1032, -1); },
         [](PuzzleFile& p) {
             // The same pairing for the model: entry -1 becomes 3, and the valid zoom of 0.5 gives
             // way to 0.4.
             p.modelZoomIndex = 3;
             p.modelZoom = 0.4F;
         }},
        {"box states other than 0 and 1",
         [](std::string& b) {
             // Any value other than zero counts as set, negative ones included: 5 and -1 both read
             // as 1.
             putInt(b, 1040, 5);
             putInt(b, 1044, -1);
         },
         [](PuzzleFile& p) { p.visualEffectsOff = p.doubleClickPlacementOff = 1; }},
        {"stored glyph", [=](std::string& b) { putInt(b, firstPiece + 80, 7); },
         [](PuzzleFile&) {}},
        {"record that is no free piece",
         [=](std::string& b) {
             // These offsets are relative to the second record, so atHome at 44 lands on 1068 +
             // 108 + 44 = 1220. The first piece stays as it was and shows whether a correction
             // reaches the wrong record.
             for (const auto& [offset, value] : {std::pair{44, 9},
                                                 {48, 0},
                                                 {52, 4},
                                                 {56, 5},
                                                 {72, 2},
                                                 {76, 6},
                                                 {84, 8},
                                                 {88, 3},
                                                 {96, -2},
                                                 {100, 0},
                                                 {104, 1}}) {
                 putInt(b, firstPiece + 108 + static_cast<std::size_t>(offset), value);
             }
         },
         [](PuzzleFile& p) {
             // Of the eleven values written, only three leave a trace: 9, 3 and -2 each become 1.
             // The other eight fields return to those of a free, visible piece, for example col
             // from 4 to -1 and fixed from 1 to 0.
             p.pieces[1].atHome = p.pieces[1].spinning = p.pieces[1].pieceDone = 1;
         }},
    };
    for (const CorrectionCase& correction : cases) {
        SCOPED_TRACE(correction.name);
        std::string bytes = valid;
        correction.store(bytes);
        PuzzleFile expected = base;
        correction.expect(expected);
        const PuzzleFileRead read = decodePuzzleFile(bytes);
        ASSERT_TRUE(read.puzzle) << read.error;
        EXPECT_EQ(*read.puzzle, expected);
    }
}

TEST(PuzzleFile, KeepsOnlyAPathThatFitsWithItsTerminator)
{
    PuzzleFile puzzle = twoPiecePuzzle();
    // The slash and 998 letters make 999 bytes, which with the terminating zero exactly fill the
    // 1000-byte field.
    puzzle.imagePath = "/" + std::string(998, 'p');
    const std::optional<std::string> bytes = encodePuzzleFile(puzzle);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(decodePuzzleFile(*bytes).puzzle->imagePath, puzzle.imagePath);

    // With 1000 bytes there is no room left for the terminator. Encoding then gives nothing
    // instead of a shortened path, and writing reports an error without creating the file.
    puzzle.imagePath += 'p';
    EXPECT_FALSE(encodePuzzleFile(puzzle));
    TempFolder folder;
    const platform::WriteResult written = writePuzzleFile(folder.path() / "long.pz", puzzle);
    EXPECT_FALSE(written.ok);
    EXPECT_EQ(written.error,
              "Le chemin de l'image est trop long pour être gardé dans le fichier du puzzle.");
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "long.pz"));
}

} // namespace
