// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/keptchoices.h"
#include "app/programservices.h"
#include "app/sharedmaterial.h"
#include "board/wordlist.h"
#include "platform/messageboxes.h"
#include "settings/settingstable.h"
#include "state/programstate.h"

#include <filesystem>
#include <functional>
#include <random>
#include <string>

// The list manager's side of the program: the word list of the dictation and its choices, each
// kept for the next run. The list's items are Windows-1252, the list manager's text Unicode.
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
    // The list as the list manager's box shows it, one item a line, in Unicode.
    const QString& listText() const { return shownText; }
    const WordListChoices& choices() const { return state.wordList; }
    const HiddenIcons& hiddenIcons() const { return state.commandBar.hidden; }
    const Paths& paths() const { return state.paths; }
    // A choice the school locked (by its name in the settings table): greyed, and unchanged.
    bool isLocked(SettingId id) const { return state.school.isLocked(settingRow(id).name); }

    // Opens a word list and keeps its path for the next run. One that cannot be read is said so
    // in French, and the list and path in use stay; one with items beyond the limit is said so
    // too, the items beyond kept aside for a save.
    void openWordList(const std::filesystem::path& file);
    // The list of the last run at start-up, without keeping the choice again; one that cannot be
    // read gives an empty list, which the dictation then asks to replace.
    void loadWordList(const std::filesystem::path& file);
    // The dictation's list while none has been chosen (a first run): the shipped beginners'
    // list, not kept as a choice, so that the first list the teacher opens is the one
    // remembered. Missing, it gives an empty list, as an unreadable chosen one does.
    void loadStartingList();
    // The list manager's line on the list the dictation uses: the starting list is named as
    // such, so that the teacher knows it was not chosen.
    QString listInUseLine() const;
    // Writes the list manager's text; a file chosen in a shared folder is written in the own
    // folder instead, and the teacher told where. Where the lists' usual form would lose something
    // (a character that Windows-1252 lacks, the lines beyond the item limit of the list opened),
    // the teacher is asked first whether to keep the list whole. A French message says why a
    // file could not be written.
    void saveWordList(const std::filesystem::path& file, const QString& text);
    // The list manager's text box changed: its lines are the list now.
    void editWordList(const QString& text);
    // What a paste into the list manager's box may bring (`before` and `after` are the box's
    // text around it); a paste cut to what a list holds is said so.
    QString pasteIntoList(QStringView before, QStringView pasted, QStringView after);
    void setRandomDraw(bool on);
    void setHiddenListIcons(bool help, bool solution);
    void chooseAutoAdvance(int index); // a row of the list manager's delay list
    // Where the list dialogs start and what they show: the own lists (the shipped ones, copied
    // to the data folder when the program folder cannot be written), then the school's.
    MaterialFolders wordListFolders() const;

private:
    ProgramState& state;
    std::mt19937& random;
    platform::MessageBoxes& messages;
    FrameRequests& frame;
    KeptChoices& kept;
    std::function<void()> wordListChanged;
    QString shownText;
    // The list opened: the lines beyond its item limit, kept for a save, and whether its file
    // went on past what was read.
    std::filesystem::path openedFile;
    QString unshownRest;
    bool openedCutShort = false;
    bool startingListInUse = false;

    void takeList(const std::filesystem::path& file, WordListFile list,
                  bool isStartingList = false);
    // Records that the setting was chosen by hand; false, and nothing recorded, where the
    // school locked it.
    bool chooseByHand(SettingId id);
};
