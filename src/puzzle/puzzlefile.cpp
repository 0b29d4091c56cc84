// SPDX-License-Identifier: GPL-3.0-or-later
#include "puzzle/puzzlefile.h"

#include "platform/messageboxes.h"
#include "platform/regularfile.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <system_error>
#include <utility>

namespace
{

// Converts a puzzle to and from a fixed byte layout and moves those bytes to and from disk.
// Writing encodes the whole puzzle in memory before the file is touched; reading fetches the bytes
// under a size limit, then checks length, count and path before any piece is decoded. Encoder and
// decoder walk the fields in the same order and share the two member-pointer tables for the
// pieces, so a change to one side must be made on the other. Floats travel as their raw bits,
// which is why their format is asserted here.
static_assert(std::numeric_limits<float>::is_iec559, "floats are stored as IEEE 754 binary32");

// 1068 + 108 × 2000 = 217068 bytes, the most that readPuzzleFile asks for.
constexpr std::size_t MaxPuzzleFileBytes =
    PuzzleHeaderBytes + static_cast<std::size_t>(PieceRecordBytes) * MaxStoredPieces;

constexpr std::size_t ColumnsOffset = PuzzlePathBytes;
// The count is the last header field, so the first piece record starts right after it, at 1068.
constexpr std::size_t PieceCountOffset = 1064;
static_assert(PieceCountOffset + 4 == PuzzleHeaderBytes);

// Storage order of a piece record: ten integers, the character byte with three bytes of
// padding, then sixteen integers.
constexpr std::array<int Tile::*, 10> FieldsBeforeCharacter{
    &Tile::sourceX,  &Tile::sourceY, &Tile::x,     &Tile::y,     &Tile::homeRelX,
    &Tile::homeRelY, &Tile::homeX,   &Tile::homeY, &Tile::dropX, &Tile::dropY};
// The order of these entries is the file format, independent of the order in which Tile declares
// its members. Moving an entry would make existing files read into the wrong fields.
constexpr std::array<int Tile::*, 16> FieldsAfterCharacter{
    &Tile::atHome,    &Tile::placed,    &Tile::col,          &Tile::line,
    &Tile::width,     &Tile::height,    &Tile::kind,         &Tile::type,
    &Tile::group,     &Tile::glyph,     &Tile::glyphPressed, &Tile::spinning,
    &Tile::sourceKey, &Tile::pieceDone, &Tile::visible,      &Tile::fixed};
// 4 × 10 + 4 + 4 × 16 = 108: a field added to either table without changing the record size stops
// the build.
static_assert(4 * FieldsBeforeCharacter.size() + 4 + 4 * FieldsAfterCharacter.size() ==
              PieceRecordBytes);

constexpr const char* DamagedFileMessage =
    "Ce fichier n'est pas un puzzle de Lexi-Bloc, ou il est abîmé.";

// These repeat the initial values of PuzzleFile, so a corrected field ends up like that of a fresh
// puzzle.
constexpr float DefaultModelZoom = 0.4F;
constexpr float DefaultPuzzleZoom = 1.0F;
constexpr int DefaultWantedPieces = 25;
constexpr int DefaultPuzzleZoomIndex = 9;
constexpr int DefaultModelZoomIndex = 3;
constexpr int ZoomListEntries = 16;

// Bytes are placed one by one so the file is the same whatever the host's byte order.
void appendInt(std::string& bytes, std::int32_t value)
{
    const auto bits = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) {
        // The lowest byte goes first: 1000 is 0x000003E8 and is stored as E8 03 00 00.
        bytes.push_back(static_cast<char>((bits >> shift) & 0xFFU));
    }
}

void appendFloat(std::string& bytes, float value)
{
    appendInt(bytes, static_cast<std::int32_t>(std::bit_cast<std::uint32_t>(value)));
}

// Does no bounds check of its own: the caller must have made sure that four bytes exist from
// offset on.
std::uint32_t bitsAt(std::string_view bytes, std::size_t offset)
{
    std::uint32_t bits = 0;
    // Starts from the last byte, the most significant one, so E8 03 00 00 builds up to 0x000003E8.
    // The cast to unsigned char keeps a byte such as 0xE8 from being sign-extended over the higher
    // bits where char is signed.
    for (std::size_t index = 4; index-- > 0;) {
        bits = bits << 8 | static_cast<unsigned char>(bytes[offset + index]);
    }
    return bits;
}

std::int32_t intAt(std::string_view bytes, std::size_t offset)
{
    return static_cast<std::int32_t>(bitsAt(bytes, offset));
}

float floatAt(std::string_view bytes, std::size_t offset)
{
    return std::bit_cast<float>(bitsAt(bytes, offset));
}

int zeroOrOne(std::int32_t value)
{
    return value != 0 ? 1 : 0;
}

// The bounds are compared in double, as the format's zooms always were: 0.2F itself is kept.
float zoomOrDefault(float zoom, float fallback)
{
    const auto value = static_cast<double>(zoom);
    // A NaN would fail both comparisons and be returned as it is, so decodePuzzleFile has to
    // refuse such values before calling this.
    return value < 0.2 || value > 2.0 ? fallback : zoom;
}

void appendPiece(std::string& bytes, const Tile& tile)
{
    // Glyph handles belong to the running program; a stored one would mean nothing when read.
    Tile stored = tile;
    stored.glyph = 0;
    stored.glyphPressed = 0;
    for (int Tile::*field : FieldsBeforeCharacter) {
        appendInt(bytes, stored.*field);
    }
    // Only the low byte of the character is stored; the three zero bytes after it keep the next
    // integer at offset 44 of the record.
    bytes.push_back(static_cast<char>(stored.ch & 0xFF));
    bytes.append(3, '\0');
    for (int Tile::*field : FieldsAfterCharacter) {
        appendInt(bytes, stored.*field);
    }
}

// Whatever a record claims, it comes back as a free, visible puzzle piece: the fields a piece
// does not use could otherwise put it on a board cell, in a group or behind a stale glyph.
Tile decodePiece(std::string_view record)
{
    Tile tile;
    std::size_t offset = 0;
    for (int Tile::*field : FieldsBeforeCharacter) {
        tile.*field = intAt(record, offset);
        offset += 4;
    }
    // Read as unsigned so that a character such as 0xE9 comes back as 233 and not as a negative
    // number.
    tile.ch = static_cast<unsigned char>(record[offset]);
    // Steps over the character and its three padding bytes, whose content is ignored.
    offset += 4;
    for (int Tile::*field : FieldsAfterCharacter) {
        tile.*field = intAt(record, offset);
        offset += 4;
    }
    // The assignments from here on must come after the loops, since they override what the record
    // held. Position, size, source and kind stay as stored.
    tile.atHome = zeroOrOne(tile.atHome);
    tile.placed = 1;
    tile.col = -1;
    tile.line = -1;
    tile.type = 0;
    tile.group = -1;
    tile.glyph = 0;
    tile.glyphPressed = 0;
    tile.spinning = zeroOrOne(tile.spinning);
    tile.pieceDone = zeroOrOne(tile.pieceDone);
    tile.visible = 1;
    tile.fixed = 0;
    return tile;
}

// outOfReach keeps its default of false, so damaged content is never reported as a file out of
// reach; readPuzzleFile sets the flag itself where it applies.
PuzzleFileRead refused(std::string error)
{
    return {std::nullopt, std::move(error)};
}

} // namespace

std::optional<std::string> encodePuzzleFile(const PuzzleFile& puzzle)
{
    // The path needs its terminator inside the field.
    if (puzzle.imagePath.size() >= static_cast<std::size_t>(PuzzlePathBytes)) {
        return std::nullopt;
    }
    std::string bytes;
    bytes.reserve(PuzzleHeaderBytes + PieceRecordBytes * puzzle.pieces.size());
    bytes += puzzle.imagePath;
    // Fills the rest of the field with zeros. As the path has at most 999 bytes, at least one zero
    // follows it and serves as the terminator.
    bytes.resize(PuzzlePathBytes, '\0');
    // From here each append continues where the last one ended, with no offset written down. The
    // order of the lists is therefore the header layout, and decodePuzzleFile must read in the
    // same order.
    for (const int field :
         {puzzle.columns, puzzle.rows, puzzle.piecesPlacedWithHelp, puzzle.piecesPlaced}) {
        appendInt(bytes, field);
    }
    appendFloat(bytes, puzzle.modelZoom);
    appendFloat(bytes, puzzle.puzzleZoom);
    for (const int field : {puzzle.wantedPieces, puzzle.puzzleZoomIndex, puzzle.modelZoomIndex,
                            puzzle.soundEffectsOff, puzzle.visualEffectsOff,
                            puzzle.doubleClickPlacementOff, puzzle.solutionHidden}) {
        appendInt(bytes, field);
    }
    for (const ColorRef colour :
         {puzzle.backgroundColour, puzzle.cellColour, puzzle.keyboardPanelColour}) {
        appendInt(bytes, static_cast<std::int32_t>(colour));
    }
    appendInt(bytes, static_cast<std::int32_t>(puzzle.pieces.size()));
    for (const Tile& piece : puzzle.pieces) {
        appendPiece(bytes, piece);
    }
    return bytes;
}

PuzzleFileRead decodePuzzleFile(std::string_view bytes)
{
    // The length must match the count exactly: a short file would leave pieces half read and a
    // longer one is something else with a lucky header.
    if (bytes.size() < static_cast<std::size_t>(PuzzleHeaderBytes)) {
        return refused(DamagedFileMessage);
    }
    const std::int32_t pieceCount = intAt(bytes, PieceCountOffset);
    // The count is limited before it is multiplied, so a negative or huge one never reaches the
    // size computation. With 25 pieces the length must be 1068 + 108 × 25 = 3768 bytes.
    if (pieceCount <= 0 || pieceCount > MaxStoredPieces ||
        bytes.size() != PuzzleHeaderBytes + static_cast<std::size_t>(PieceRecordBytes) *
                                                static_cast<std::size_t>(pieceCount)) {
        return refused(DamagedFileMessage);
    }
    const std::string_view pathField = bytes.substr(0, PuzzlePathBytes);
    // The path ends at the first NUL; whatever follows it within the field is ignored.
    const std::size_t pathEnd = pathField.find('\0');
    if (pathEnd == std::string_view::npos) {
        return refused(DamagedFileMessage);
    }

    PuzzleFile puzzle;
    puzzle.imagePath = std::string(pathField.substr(0, pathEnd));
    std::size_t offset = ColumnsOffset;
    // Each call consumes four bytes, so the calls below must stay in file order. The length check
    // above covers the whole header, which keeps these reads inside the bytes.
    const auto nextInt = [&bytes, &offset] {
        const std::int32_t value = intAt(bytes, offset);
        offset += 4;
        return value;
    };
    puzzle.columns = nextInt();
    puzzle.rows = nextInt();
    puzzle.piecesPlacedWithHelp = nextInt();
    puzzle.piecesPlaced = nextInt();
    const float modelZoom = floatAt(bytes, offset);
    const float puzzleZoom = floatAt(bytes, offset + 4);
    // Moves past both floats, from 1016 to 1024, where nextInt carries on.
    offset += 8;
    // No range check can be made on a value that is no number; such a file was not written by
    // the program.
    if (!std::isfinite(modelZoom) || !std::isfinite(puzzleZoom)) {
        return refused(DamagedFileMessage);
    }
    puzzle.modelZoom = zoomOrDefault(modelZoom, DefaultModelZoom);
    puzzle.puzzleZoom = zoomOrDefault(puzzleZoom, DefaultPuzzleZoom);
    puzzle.wantedPieces = nextInt();
    if (puzzle.wantedPieces < 1 || puzzle.wantedPieces > 1000) {
        puzzle.wantedPieces = DefaultWantedPieces;
    }
    // A zoom and its list entry are kept as stored even when they disagree; only an entry
    // outside the list resets both.
    puzzle.puzzleZoomIndex = nextInt();
    // This runs after the zooms have been set, so the default replaces even a valid stored zoom:
    // index 16 with zoom 1.5 becomes index 9 with zoom 1.0.
    if (puzzle.puzzleZoomIndex < 0 || puzzle.puzzleZoomIndex >= ZoomListEntries) {
        puzzle.puzzleZoomIndex = DefaultPuzzleZoomIndex;
        puzzle.puzzleZoom = DefaultPuzzleZoom;
    }
    puzzle.modelZoomIndex = nextInt();
    if (puzzle.modelZoomIndex < 0 || puzzle.modelZoomIndex >= ZoomListEntries) {
        puzzle.modelZoomIndex = DefaultModelZoomIndex;
        puzzle.modelZoom = DefaultModelZoom;
    }
    for (int* box : {&puzzle.soundEffectsOff, &puzzle.visualEffectsOff,
                     &puzzle.doubleClickPlacementOff, &puzzle.solutionHidden}) {
        *box = zeroOrOne(nextInt());
    }
    for (ColorRef* colour :
         {&puzzle.backgroundColour, &puzzle.cellColour, &puzzle.keyboardPanelColour}) {
        *colour = static_cast<ColorRef>(nextInt());
    }

    puzzle.pieces.reserve(static_cast<std::size_t>(pieceCount));
    // The exact length check guarantees that the last record is complete, so every substr here
    // yields a full 108 bytes.
    for (std::size_t record = PuzzleHeaderBytes; record < bytes.size();
         record += PieceRecordBytes) {
        puzzle.pieces.push_back(decodePiece(bytes.substr(record, PieceRecordBytes)));
    }
    return {std::move(puzzle), {}};
}

PuzzleFileRead readPuzzleFile(const std::filesystem::path& path)
{
    const std::optional<std::string> bytes = platform::readRegularFile(path, MaxPuzzleFileBytes);
    if (!bytes) {
        // The failed read does not tell its reason, so the file system is asked again below to set
        // outOfReach.
        PuzzleFileRead read = refused("Impossible de lire le fichier " +
                                         platform::shortenedForMessage(path.string()) + ".");
        std::error_code error;
        // On failure file_size returns the largest possible value, which would pass as too long;
        // the final test of error, evaluated after that call, rules this out.
        const bool tooLong = std::filesystem::is_regular_file(path, error) &&
                             std::filesystem::file_size(path, error) > MaxPuzzleFileBytes && !error;
        // symlink_status does not follow a link, so a link whose target is gone still counts as
        // present. A status that cannot be determined is not not_found either, and also counts as
        // out of reach.
        read.outOfReach = std::filesystem::symlink_status(path, error).type() !=
                              std::filesystem::file_type::not_found &&
                          !tooLong;
        return read;
    }
    return decodePuzzleFile(*bytes);
}

platform::WriteResult writePuzzleFile(const std::filesystem::path& path, const PuzzleFile& puzzle)
{
    const std::optional<std::string> bytes = encodePuzzleFile(puzzle);
    // An overlong picture path is the only case in which the encoder returns nothing, so this
    // message always fits. The file on disk has not been touched at this point.
    if (!bytes) {
        return {false, "Le chemin de l'image est trop long pour être gardé dans le fichier du "
                       "puzzle."};
    }
    return platform::writeFileAtomically(path, *bytes);
}
