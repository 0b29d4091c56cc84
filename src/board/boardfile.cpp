// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/boardfile.h"

#include "board/boardoperations.h"
#include "board/boardtext.h"
#include "platform/messageboxes.h"
#include "platform/regularfile.h"
#include "platform/textencoding.h"
#include "state/programstate.h"

#include <algorithm>
#include <unistd.h>
#include <utility>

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

std::string formatHeader(const ProgramState& state)
{
    std::string bytes = state.module == Module::Mathematics ? "$2\r\n" : "$1\r\n";
    bytes += "$X" + std::to_string(state.panel.cellsPerLineIndex) + "\r\n";
    bytes += "$Y" + std::to_string(state.panel.lineCountIndex) + "\r\n";
    bytes += state.exercise.fixedExercise ? "#1\r\n" : "#0\r\n";
    return bytes;
}

// What a file holds as far as a board goes: "Fixer l'exercice" and the text as the reader gives
// it back. The module marker and the board size are left out: a board file belongs to one
// module, and the reader takes the board size from the settings.
std::string heldForm(int fixedExercise, std::string_view text)
{
    return (fixedExercise ? "1" : "0") + withLfLineEnds(text);
}

std::string heldForm(const ProgramState& state)
{
    return heldForm(state.exercise.fixedExercise, state.exercise.editorText);
}

const ExerciseState::BoardFileRecord* findRecord(const ProgramState& state,
                                                 const std::filesystem::path& path)
{
    const std::vector<ExerciseState::BoardFileRecord>& files = state.exercise.files;
    const std::filesystem::path wanted = path.lexically_normal();
    const auto found = std::find_if(files.begin(), files.end(),
                                    [&](const auto& record) { return record.file == wanted; });
    return found == files.end() ? nullptr : &*found;
}

ExerciseState::BoardFileRecord* findRecord(ProgramState& state, const std::filesystem::path& path)
{
    return const_cast<ExerciseState::BoardFileRecord*>(findRecord(std::as_const(state), path));
}

ExerciseState::BoardFileRecord& recordFor(ProgramState& state, const std::filesystem::path& path)
{
    if (ExerciseState::BoardFileRecord* record = findRecord(state, path)) {
        return *record;
    }
    ExerciseState::BoardFileRecord record;
    record.file = path.lexically_normal();
    state.exercise.files.push_back(std::move(record));
    return state.exercise.files.back();
}

std::string whyUnreadable(const std::filesystem::path& path)
{
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::file_status link = fs::symlink_status(path, error);
    if (link.type() == fs::file_type::not_found) {
        return "il n'existe pas";
    }
    const fs::file_status target = fs::status(path, error);
    if (target.type() == fs::file_type::not_found) {
        return "c'est un lien qui ne mène à aucun fichier";
    }
    if (target.type() == fs::file_type::directory) {
        return "c'est un dossier";
    }
    if (target.type() != fs::file_type::regular) {
        return "ce n'est pas un fichier ordinaire";
    }
    if (::access(path.c_str(), R_OK) != 0) {
        return "vous n'avez pas le droit de le lire";
    }
    return "la lecture a échoué";
}

std::string tooLongToReadWhole(const std::filesystem::path& path)
{
    return "Le fichier " + platform::shortenedForMessage(path.string()) + " est plus long que les " +
           std::to_string(BoardFileCharacterLimit) +
           " caractères que Lexi-Bloc peut lire : seul son début est montré, et il ne sera pas "
           "remplacé sans votre accord.";
}

// Both the user's saves and the module's own: a text the reader would give back cut is not
// written, nor a save that would drop the unread end of a file without the user's consent.
platform::WriteResult writeBoard(ProgramState& state, const std::filesystem::path& path,
                                 ExerciseState::BoardFileRecord* record, bool replaceCutFile)
{
    const std::string bytes = formatBoardFile(state);
    if (withLfLineEnds(bytes).size() > BoardFileCharacterLimit) {
        return {false, "Impossible d'enregistrer le fichier " + platform::shortenedForMessage(path.string()) +
                           " : le texte dépasse les " + std::to_string(boardTextRoom(state)) +
                           " caractères qu'un tableau peut relire. Raccourcissez-le d'abord."};
    }
    if (record && record->cut && !replaceCutFile) {
        return {false, "Le fichier " + platform::shortenedForMessage(path.string()) +
                           " n'a pas été remplacé : il est plus long que ce que Lexi-Bloc peut "
                           "lire, et sa fin serait perdue."};
    }
    platform::WriteResult written = platform::writeFileAtomically(path, bytes);
    if (written.ok && record) {
        record->held = heldForm(state);
        record->cut = false;
        record->unreadable = false;
    }
    return written;
}

// A board read from a file is remembered as what that file holds, so that keeping it unchanged
// writes nothing.
void noteRead(ProgramState& state, const std::filesystem::path& path,
              const BoardFileContent& content)
{
    ExerciseState::BoardFileRecord& record = recordFor(state, path);
    record.held = heldForm(content.fixedExercise, content.boardText);
    record.unreadable = false;
    if (content.cut && !record.cut) {
        state.exercise.notices.push_back(tooLongToReadWhole(path));
        record.failureSaid = true; // the notice says that the file will not be replaced
    }
    record.cut = content.cut;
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
    return formatHeader(state) + platform::withCrLfLineEnds(state.exercise.editorText);
}

size_t boardTextRoom(const ProgramState& state)
{
    return BoardFileCharacterLimit - withLfLineEnds(formatHeader(state)).size();
}

BoardFileRead readBoardFile(const std::filesystem::path& path)
{
    // A pipe or a device named like a board would block the program or never end.
    std::optional<std::string> bytes =
        platform::readRegularFileStart(path, static_cast<size_t>(BytesToRead));
    if (!bytes) {
        const std::string why = whyUnreadable(path);
        return {std::nullopt, "Impossible d'ouvrir le fichier " + platform::shortenedForMessage(path.string()) + " : " + why + ".",
                why == "il n'existe pas"};
    }
    const bool readToTheLimit = bytes->size() == static_cast<size_t>(BytesToRead);
    if (readToTheLimit) {
        dropPartialUtf8Tail(*bytes);
    }
    BoardFileContent content = parseBoardFile(*bytes);
    content.cut = content.cut || readToTheLimit;
    return {std::move(content), {}};
}

bool savingWouldCut(const ProgramState& state, const std::filesystem::path& path)
{
    const ExerciseState::BoardFileRecord* record = findRecord(state, path);
    return record && record->cut && record->held != heldForm(state);
}

platform::WriteResult saveBoardFile(ProgramState& state, const std::filesystem::path& path,
                                    bool replaceCutFile)
{
    ExerciseState::BoardFileRecord* record = findRecord(state, path);
    if (record && record->cut && record->held == heldForm(state)) {
        return {true, {}}; // the file holds this board and more
    }
    return writeBoard(state, path, record, replaceCutFile);
}

platform::WriteResult keepBoardFile(ProgramState& state, const std::filesystem::path& path,
                                    bool replaceCutFile)
{
    ExerciseState::BoardFileRecord& record = recordFor(state, path);
    if (record.held == heldForm(state)) {
        record.unsavedText.reset();
        return {true, {}};
    }
    platform::WriteResult written =
        record.unreadable
            ? platform::WriteResult{false, "Le fichier " + platform::shortenedForMessage(path.string()) +
                                               " n'a pas été remplacé : il n'a pas pu être lu."}
            : writeBoard(state, path, &record, replaceCutFile);
    if (written.ok) {
        record.unsavedText.reset();
        record.failureSaid = false;
        return written;
    }
    record.unsavedText = state.exercise.editorText;
    record.unsavedFixed = state.exercise.fixedExercise;
    if (std::exchange(record.failureSaid, true)) {
        written.error.clear();
    }
    return written;
}

bool unsavedBoardHeld(const ProgramState& state)
{
    const std::vector<ExerciseState::BoardFileRecord>& files = state.exercise.files;
    return std::any_of(files.begin(), files.end(),
                       [](const auto& record) { return record.unsavedText.has_value(); });
}

void putBoardOnScreen(ProgramState& state, const BoardFileContent& content)
{
    ExerciseState& exercise = state.exercise;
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

std::optional<int> openBoardFile(ProgramState& state, const std::filesystem::path& path,
                                 const BoardFileRead& read)
{
    if (!read.content) {
        return std::nullopt;
    }
    putBoardOnScreen(state, *read.content);
    noteRead(state, path, *read.content);
    return read.content->module;
}

std::optional<int> loadBoardFile(ProgramState& state, const std::filesystem::path& path)
{
    ExerciseState::BoardFileRecord& record = recordFor(state, path);
    if (record.unsavedText) {
        putBoardOnScreen(state, {0, record.unsavedFixed, *record.unsavedText});
        return 0;
    }
    const BoardFileRead read = readBoardFile(path);
    if (read.absent) {
        // Nothing kept yet: the file holds the empty board, which needs no writing.
        record.held = heldForm(0, "");
        record.unreadable = false;
    } else if (!read.content) {
        record.held.reset();
        if (!std::exchange(record.unreadable, true)) {
            state.exercise.notices.push_back(
                read.error + " Ce tableau n'est pas montré, et Lexi-Bloc ne remplacera pas ce "
                             "fichier : ce qui est fait sur ce tableau ne sera pas gardé.");
            record.failureSaid = true;
        }
    }
    return openBoardFile(state, path, read);
}

const std::filesystem::path* moduleBoardFile(const ProgramState& state)
{
    switch (state.module) {
    case Module::French:
        return &state.paths.letterBoardFilePath;
    case Module::Mathematics:
        return &state.paths.mathBoardFilePath;
    case Module::List:
    case Module::Puzzle:
        return nullptr;
    }
    return nullptr;
}
