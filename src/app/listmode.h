// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/letterboardmode.h"

#include <QDateTime>
#include <string>
#include <vector>

// The dictation screen: the program speaks an item of the word list, the board shows one empty
// cell per letter, and the child fills them with tiles. A completed item is rewarded and, with
// a delay chosen in the list manager, the next one comes by itself.
class ListMode final : public LetterBoardMode
{
public:
    using LetterBoardMode::LetterBoardMode;

    // A word must not come by itself on the next visit.
    void leave() override;
    void press(QPoint point, int buttons) override;
    void release(QPoint point) override;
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
    // The letters the last input dropped wrong on the item's cells are counted.
    void countWrongLetters();
    // How the item on the board ended: written by the child to its last letter, given by the
    // solution, or left unfinished for the next one.
    enum class ItemEnd { Written, SolutionShown, Left };
    // Its line goes to the progress record.
    void recordItem(ItemEnd end);

    // What the child did on the item on the board, for the progress record.
    struct ItemAttempt {
        bool open = false; // an item is laid out and not recorded yet
        QDateTime laidOut;
        int wrongLetters = 0;
        int helps = 0;
        std::vector<int> misplaced; // misplacedLetters after the last input
    };
    ItemAttempt attempt;
};
