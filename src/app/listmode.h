// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/letterboardmode.h"

#include <string>

// The dictation screen: the program speaks an item of the word list, the board shows one empty
// cell per letter, and the child fills them with tiles. A completed item is rewarded and, with
// a delay chosen in the list manager, the next one comes by itself.
class ListMode final : public LetterBoardMode
{
public:
    using LetterBoardMode::LetterBoardMode;

    // A word must not come by itself on the next visit.
    void leave() override;
    void tick(int timerId) override;
    std::span<const CommandIcon> commands() const override;
    void command(CommandIcon icon) override;
    void prepareFrame() override;

    // "Mot ou phrase suivante", and the automatic passage.
    void nextItem();

private:
    void repeatInstruction();
    void help();
    void solution();
    void reward();
    void speakInstruction(const std::string& item);
    void speakCongratulation(const std::string& item);
    // The automatic passage, when a delay is chosen: counted from the moment the words just
    // queued have been heard, so that the next instruction never cuts them short.
    void advanceAfterSpeech();
    void stopAutoAdvance();
};
