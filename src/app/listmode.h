// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/letterboardmode.h"

// The dictation screen: a letter board on which only the word's target cells are shown. Its
// own commands and word lists come with the dictation itself.
class ListMode final : public LetterBoardMode
{
public:
    using LetterBoardMode::LetterBoardMode;

    std::span<const CommandIcon> commands() const override;
    void prepareFrame() override;
};
