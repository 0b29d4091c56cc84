// SPDX-License-Identifier: GPL-3.0-or-later
// For the end-to-end tests: where the program lays out its keys and cells for a client size, so
// that a script can press them on the real window. Prints "key <char> <x> <y>" for every
// character key of the first page, "page <x> <y>" for the key that turns the page, "key2 <char>
// <x> <y>" for every letter key of the second page in lower case (the character in UTF-8) and
// "cell <col> <line> <x> <y>" for the cells in play, line by line (centres, client pixels).
// Usage: keypositions <client width> <client height>
#include "app/startstate.h"
#include "board/boardoperations.h"
#include "board/keyboard.h"
#include "platform/textencoding.h"

#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: keypositions <client width> <client height>\n");
        return 2;
    }
    // As the program starts, in a folder of its own so that no saved board or trace is touched.
    const QTemporaryDir folder;
    if (!folder.isValid()) {
        std::fprintf(stderr, "keypositions: no temporary folder\n");
        return 1;
    }
    const std::filesystem::path path = folder.path().toStdString();
    StartOptions options;
    options.clientSize = QSize(std::atoi(argv[1]), std::atoi(argv[2]));
    const auto state = buildStartState({path, path}, options);
    for (int k = 0; k < state->tileSet.keyCount; ++k) {
        const Tile& key = state->tileSet.tiles[static_cast<size_t>(k)];
        if (key.type == 0 && key.ch > ' ' && key.ch < 0x7F) {
            std::printf("key %c %d %d\n", key.ch, key.x + key.width / 2, key.y + key.height / 2);
        }
    }
    const std::string_view secondPage = frenchCharacters(LowerSecondPage);
    for (int k = 0; k < state->tileSet.keyCount; ++k) {
        const Tile& key = state->tileSet.tiles[static_cast<size_t>(k)];
        const int x = key.x + key.width / 2;
        const int y = key.y + key.height / 2;
        if (key.type == PageSwitchKey) {
            std::printf("page %d %d\n", x, y);
        }
        const char ch = secondPage[static_cast<size_t>(k)];
        if (key.type == CharacterKey && ch != ' ' && ch != NoKeyMark) {
            std::printf("key2 %s %d %d\n", platform::windows1252ToUtf8({&ch, 1}).c_str(), x, y);
        }
    }
    for (int line = 0; line < state->board.lineCount; ++line) {
        for (int col = 0; col < state->board.cellsPerLine; ++col) {
            const QPoint centre = cellRect(state->board, col, line).center();
            std::printf("cell %d %d %d %d\n", col, line, centre.x(), centre.y());
        }
    }
    return 0;
}
