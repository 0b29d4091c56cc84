// SPDX-License-Identifier: GPL-3.0-or-later
// Saved boards and exercise files as the program opens them: read, put on the board, saved
// again and read back.
#include "board/boardfile.h"
#include "fuzzsupport.h"
#include "platform/textencoding.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    startGuiApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const BoardFileContent content = parseBoardFile(bytes);
    require(content.module >= 0 && content.module <= 2, "module marker");
    require(content.fixedExercise == 0 || content.fixedExercise == 1, "fixed marker");
    require(content.boardText.size() <= BoardFileCharacterLimit, "character limit");
    require(content.boardText.find('\r') == std::string::npos, "board text ends lines in LF");

    // Boards are large: the working copies live for the whole run rather than on the stack.
    static ProgramState& first = *new ProgramState;
    static ProgramState& second = *new ProgramState;
    // Opening a file that names a module switches to it first.
    const bool mathematics = content.module == 2;
    for (int boardSize = 0; boardSize < BoardSizes; ++boardSize) {
        first = startBoard(mathematics, boardSize);
        putBoardOnScreen(first, content);
        requireBoardInvariants(first);
        require(first.exercise.editorText == content.boardText, "editor shows the file's text");
        require(first.exercise.fixedExercise == content.fixedExercise, "fixed as the file says");
        if (first.exercise.fixedExercise) {
            require(first.cells.exerciseText == first.cells.cellText, "fixed exercise text");
        }

        const std::string saved = formatBoardFile(first);
        for (std::size_t i = saved.find('\n'); i != std::string::npos;
             i = saved.find('\n', i + 1)) {
            require(i > 0 && saved[i - 1] == '\r', "saved lines end in CR LF");
        }
        const BoardFileContent again = parseBoardFile(saved);
        require(again.module == (mathematics ? 2 : 1), "saved module marker read back");
        require(again.fixedExercise == content.fixedExercise, "saved fixed marker read back");
        // A Windows-1252 text whose bytes also happen to be UTF-8 (such as "Ã©") reads back as
        // UTF-8: the format cannot tell the two apart, so such texts are not compared.
        if (platform::decodeTextFile(saved) != saved) {
            continue;
        }
        require(content.boardText.starts_with(again.boardText), "saved text read back");
        // The header lines count against the character limit: a text read up to the limit
        // loses its end when saved again, and the two boards may then differ.
        if (again.boardText != content.boardText) {
            require(saved.size() > BoardFileCharacterLimit, "saved text cut below the limit");
            continue;
        }
        second = startBoard(mathematics, boardSize);
        putBoardOnScreen(second, again);
        require(sameBoard(first, second), "a saved board reads back the same");
    }
    return 0;
}
