// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/boardfile.h"

#include "state/programstate.h"
#include "board/boardoperations.h"
#include "board/boardtext.h"
#include "platform/regularfile.h"
#include "platform/textencoding.h"


namespace
{

// Enough bytes for 32601 characters even when each one is a three-byte UTF-8 sequence.
constexpr std::streamsize BytesToRead = 4 * BoardFileCharacterLimit;

// A read cut short may end inside a UTF-8 sequence, which would make a UTF-8 file look like
// Windows-1252 as a whole: the partial sequence goes (it lies beyond the kept characters).
void dropPartialUtf8Tail(std::string& bytes)
{
    size_t continuation = 0;
    while (continuation < 3 && continuation < bytes.size() &&
           (static_cast<unsigned char>(bytes[bytes.size() - 1 - continuation]) & 0xC0) == 0x80) {
        ++continuation;
    }
    if (continuation == bytes.size()) {
        return;
    }
    const auto lead = static_cast<unsigned char>(bytes[bytes.size() - 1 - continuation]);
    const size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    if (length > continuation + 1) {
        bytes.resize(bytes.size() - 1 - continuation);
    }
}

// CR LF (Windows), LF and a lone CR (older Mac editors) all end a line: a file of lone CRs
// would otherwise be one long header line, and its text lost.
std::string withLfLineEnds(std::string_view bytes)
{
    std::string text;
    text.reserve(bytes.size());
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\r') {
            text += bytes[i];
            continue;
        }
        text += '\n';
        if (i + 1 < bytes.size() && bytes[i + 1] == '\n') {
            ++i;
        }
    }
    return text;
}

bool startsWith(std::string_view line, std::string_view prefix)
{
    return line.substr(0, prefix.size()) == prefix;
}

} // namespace

BoardFileContent parseBoardFile(std::string_view bytes)
{
    std::string text = withLfLineEnds(platform::decodeTextFile(bytes));
    BoardFileContent content;
    if (text.size() > BoardFileCharacterLimit) {
        text.resize(BoardFileCharacterLimit);
        content.cut = true;
    }
    // The header is at most the four marker lines at the very start, so a "$" or "#" that a
    // teacher typed in the exercise itself stays part of the text.
    size_t headerEnd = 0;
    for (int headerLine = 0; headerLine < 4 && headerEnd < text.size(); ++headerLine) {
        const size_t lineEnd = text.find('\n', headerEnd);
        const std::string_view line = std::string_view(text).substr(
            headerEnd, lineEnd == std::string::npos ? std::string::npos : lineEnd - headerEnd);
        if (startsWith(line, "$1")) {
            content.module = 1;
        } else if (startsWith(line, "$2")) {
            content.module = 2;
        } else if (startsWith(line, "#")) {
            content.fixedExercise = startsWith(line, "#1") ? 1 : 0;
        } else if (!startsWith(line, "$X") && !startsWith(line, "$Y")) {
            break;
        }
        headerEnd = lineEnd == std::string::npos ? text.size() : lineEnd + 1;
    }
    content.boardText = text.substr(headerEnd);
    return content;
}

std::string formatBoardFile(const ProgramState& state)
{
    std::string bytes = state.module == Module::Mathematics ? "$2\r\n" : "$1\r\n";
    bytes += "$X" + std::to_string(state.panel.cellsPerLineIndex) + "\r\n";
    bytes += "$Y" + std::to_string(state.panel.lineCountIndex) + "\r\n";
    bytes += state.exercise.fixedExercise ? "#1\r\n" : "#0\r\n";
    bytes += platform::withCrLfLineEnds(state.exercise.editorText);
    return bytes;
}

BoardFileRead readBoardFile(const std::filesystem::path& path)
{
    // A pipe or a device named like a board would block the program or never end.
    std::optional<std::string> bytes =
        platform::readRegularFileStart(path, static_cast<size_t>(BytesToRead));
    if (!bytes) {
        return {std::nullopt, "Impossible d'ouvrir le fichier " + path.string()};
    }
    const bool readToTheLimit = bytes->size() == static_cast<size_t>(BytesToRead);
    if (readToTheLimit) {
        dropPartialUtf8Tail(*bytes);
    }
    BoardFileContent content = parseBoardFile(*bytes);
    content.cut = content.cut || readToTheLimit;
    return {std::move(content), {}};
}

platform::WriteResult saveBoardFile(ProgramState& state, const std::filesystem::path& path)
{
    std::optional<ExerciseState::CutBoard>& cut = state.exercise.cutBoard;
    std::string bytes = formatBoardFile(state);
    if (cut && cut->file == path && cut->asLoaded == bytes) {
        return {true, {}};
    }
    platform::WriteResult written = platform::writeFileAtomically(path, bytes);
    if (written.ok && cut && cut->file == path) {
        cut.reset(); // the file now holds the board; what it had beyond is gone
    }
    return written;
}

void putBoardOnScreen(ProgramState& state, const BoardFileContent& content)
{
    ExerciseState& exercise = state.exercise;
    exercise.cutBoard.reset();
    exercise.editorText = content.boardText;
    exercise.fixedExercise = content.fixedExercise;
    if (state.module == Module::Puzzle) {
        return;
    }
    applyText(state, exercise.editorText);
    if (state.module != Module::List) {
        fixExercise(state, exercise.fixedExercise != 0);
    }
    state.damage += boardArea(state.board);
}

std::optional<int> loadBoardFile(ProgramState& state, const std::filesystem::path& path)
{
    const BoardFileRead read = readBoardFile(path);
    if (!read.content) {
        return std::nullopt;
    }
    putBoardOnScreen(state, *read.content);
    if (read.content->cut) {
        state.exercise.cutBoard = ExerciseState::CutBoard{path, formatBoardFile(state)};
    }
    return read.content->module;
}

const std::filesystem::path* moduleBoardFile(const ProgramState& state)
{
    switch (state.module) {
    case Module::French: return &state.paths.letterBoardFilePath;
    case Module::Mathematics: return &state.paths.mathBoardFilePath;
    case Module::List:
    case Module::Puzzle: return nullptr;
    }
    return nullptr;
}
