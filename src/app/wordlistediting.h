// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/keptchoices.h"
#include "app/programservices.h"
#include "platform/messageboxes.h"
#include "state/programstate.h"

#include <filesystem>
#include <functional>
#include <random>
#include <string>

// The list manager's side of the program: the word list of the dictation and its choices, each
// kept for the next run. Texts are Windows-1252.
class WordListEditing
{
public:
    WordListEditing(ProgramState& state, std::mt19937& random, platform::MessageBoxes& messages,
                    FrameRequests& frame, KeptChoices& kept)
        : state(state), random(random), messages(messages), frame(frame), kept(kept)
    {
    }

    // Another list was loaded: the list manager shows its items. May be left empty.
    void attachWindow(std::function<void()> listChanged)
    {
        wordListChanged = std::move(listChanged);
    }
    const WordList& words() const { return state.words; }
    const WordListChoices& choices() const { return state.wordList; }
    const HiddenIcons& hiddenIcons() const { return state.commandBar.hidden; }
    const Paths& paths() const { return state.paths; }

    // Opens a word list; one that cannot be read gives an empty list, which the dictation then
    // asks to replace.
    void openWordList(const std::filesystem::path& file);
    // The list of the last run at start-up, without keeping the choice again.
    void loadWordList(const std::filesystem::path& file);
    // Writes the list manager's text; a French message says so when the file cannot be written.
    void saveWordList(const std::filesystem::path& file, const std::string& text);
    // The list manager's text box changed: its lines are the list now.
    void editWordList(const std::string& text);
    void setRandomDraw(bool on);
    void setHiddenListIcons(bool help, bool solution);
    void chooseAutoAdvance(int index); // a row of the list manager's delay list
    // Where the list dialogs start: the shipped lists, copied to the data folder when the
    // program folder cannot be written.
    std::filesystem::path wordListFolder() const;

private:
    ProgramState& state;
    std::mt19937& random;
    platform::MessageBoxes& messages;
    FrameRequests& frame;
    KeptChoices& kept;
    std::function<void()> wordListChanged;
};
