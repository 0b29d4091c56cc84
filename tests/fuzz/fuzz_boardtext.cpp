// SPDX-License-Identifier: GPL-3.0-or-later
// The board's text form, as the exercise editor sends it to the board at each keystroke, and the
// text the board writes back.
#include "board/boardtext.h"
#include "fuzzsupport.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

namespace
{

// The first byte chooses the module, the board size and "Fixer l'exercice"; the rest is text.
struct Setting {
    bool mathematics;
    int boardSize;
    bool fixed;
};

Setting settingOf(std::uint8_t byte)
{
    return {(byte & 1U) != 0, (byte >> 1U) % BoardSizes, (byte & 0x80U) != 0};
}

bool noPlacedTile(const ProgramState& state)
{
    if (state.tileSet.tileCount != state.tileSet.keyCount) {
        return false;
    }
    for (const auto& row : state.cells.cellText) {
        for (const char ch : row) {
            if (ch != ' ') {
                return false;
            }
        }
    }
    return true;
}

// The text written back lays the same tiles again. A link may come back split where the text
// had a blank or a character without a key inside it, and the last cell of the arrays always
// starts a run of its own; links are never joined.
void requireSameTilesAgain(const ProgramState& first, const ProgramState& second)
{
    require(first.tileSet.tileCount == second.tileSet.tileCount, "as many tiles again");
    std::unordered_map<int, int> linkBefore;
    for (int i = first.tileSet.keyCount; i < first.tileSet.tileCount; ++i) {
        const Tile& before = first.tileSet.tiles[static_cast<std::size_t>(i)];
        const Tile& after = second.tileSet.tiles[static_cast<std::size_t>(i)];
        require(before.col == after.col && before.line == after.line && before.ch == after.ch &&
                    before.kind == after.kind && before.visible == after.visible,
                "the same tile again");
        if (after.group > 0) {
            require(before.group > 0, "no link where there was none");
            const auto [link, added] = linkBefore.try_emplace(after.group, before.group);
            require(added || link->second == before.group, "links never joined");
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    startGuiApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) {
        return 0;
    }
    const Setting setting = settingOf(data[0]);
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

    static ProgramState& state = *new ProgramState;
    static ProgramState& again = *new ProgramState;
    state = startBoard(setting.mathematics, setting.boardSize);
    state.exercise.fixedExercise = setting.fixed ? 1 : 0;
    applyText(state, text);
    requireBoardInvariants(state);

    const std::size_t open = text.find('"');
    if (open == std::string_view::npos) {
        require(state.exercise.instruction.empty(), "no instruction without a quote");
    } else if (text.find('"', open + 1) == std::string_view::npos) {
        require(noPlacedTile(state), "an unpaired quote leaves the board empty");
    }
    if (setting.fixed) {
        return 0;
    }

    syncText(state);
    const std::string written = state.exercise.editorText;
    again = startBoard(setting.mathematics, setting.boardSize);
    applyText(again, written);
    requireBoardInvariants(again);
    require(again.exercise.instruction == state.exercise.instruction, "instruction again");
    requireSameTilesAgain(state, again);
    syncText(again);
    require(again.exercise.editorText == written, "the written text is written the same again");
    return 0;
}
