// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/listmode.h"

#include "board/boardoperations.h"

void ListMode::prepareFrame()
{
    LetterBoardMode::prepareFrame();
    placeCursorOnTargetCells(state());
}

std::span<const CommandIcon> ListMode::commands() const
{
    static constexpr CommandIcon own[] = {CommandIcon::Config};
    return own;
}
