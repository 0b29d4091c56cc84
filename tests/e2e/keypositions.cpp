// SPDX-License-Identifier: GPL-3.0-or-later
// For the end-to-end tests: where the program lays out its keys and cells for a client size, so
// that a script can press them on the real window. Prints "key <char> <x> <y>" for every
// character key of the first page, "page <x> <y>" for the key that turns the page, "key2 <char>
// <x> <y>" for every letter key of the second page in lower case (the character in UTF-8) and
// "cell <col> <line> <x> <y>" for the cells in play, line by line (centres, client pixels).
// A client larger than the picture shows it enlarged, as the view does: the positions are where
// the enlarged picture shows them.
// Usage: keypositions <client width> <client height>
#include "app/startstate.h"
#include "board/boardoperations.h"
#include "board/keyboard.h"
#include "board/boardlayout.h"
#include "platform/textencoding.h"
#include "view/commandicons.h"
#include "view/picturefit.h"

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
    const QSize client(std::atoi(argv[1]), std::atoi(argv[2]));
    StartOptions options;
    options.clientSize = client;
    const auto atClientSize = buildStartState({path, path}, options);
    const QSize picture = fittedClientSize(*atClientSize)
                              .expandedTo(commandBarMinimumSize(atClientSize->keyboard.iconScale));
    const PictureFit fit = fitPicture(client, picture, false);
    options.clientSize = fit.sceneSize;
    const auto state = buildStartState({path, path}, options);
    const auto shown = [&fit](int x, int y) { return fit.windowPosition(QPoint(x, y)); };
    for (int k = 0; k < state->tileSet.keyCount; ++k) {
        const Tile& key = state->tileSet.tiles[static_cast<size_t>(k)];
        if (key.type == 0 && key.ch > ' ' && key.ch < 0x7F) {
            const QPoint at = shown(key.x + key.width / 2, key.y + key.height / 2);
            std::printf("key %c %d %d\n", key.ch, at.x(), at.y());
        }
    }
    const std::string_view secondPage = frenchCharacters(LowerSecondPage);
    for (int k = 0; k < state->tileSet.keyCount; ++k) {
        const Tile& key = state->tileSet.tiles[static_cast<size_t>(k)];
        const QPoint at = shown(key.x + key.width / 2, key.y + key.height / 2);
        const int x = at.x();
        const int y = at.y();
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
            const QPoint centre = fit.windowPosition(cellRect(state->board, col, line).center());
            std::printf("cell %d %d %d %d\n", col, line, centre.x(), centre.y());
        }
    }
    return 0;
}
