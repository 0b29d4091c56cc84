// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/wordlistediting.h"

#include "app/ownfolder.h"
#include "board/wordlist.h"
#include "settings/settingstable.h"

void WordListEditing::loadWordList(const std::filesystem::path& file)
{
    state.celebration.currentWordIndex = -1;
    state.words.fileOrderItems.clear();
    if (!file.empty()) {
        state.words.fileOrderItems = readWordListFile(file).value_or(std::vector<std::string>{});
    }
    orderList(state.words, state.wordList.randomDraw != 0, random);
    if (wordListChanged) {
        wordListChanged();
    }
}

void WordListEditing::openWordList(const std::filesystem::path& file)
{
    state.wordList.listPath = file.string();
    kept.saveSettings();
    loadWordList(file);
}

void WordListEditing::saveWordList(const std::filesystem::path& file, const std::string& text)
{
    if (!saveList(file, text).ok) {
        messages.showMessage(QStringLiteral("problème d'ouverture du  fichier %1 !")
                                 .arg(QString::fromStdString(file.string())));
    }
}

void WordListEditing::editWordList(const std::string& text)
{
    rebuildListFromText(state.words, text);
}

void WordListEditing::setRandomDraw(bool on)
{
    state.wordList.randomDraw = on ? 1 : 0;
    orderList(state.words, on, random);
    kept.saveSettings();
}

void WordListEditing::setHiddenListIcons(bool help, bool solution)
{
    CommandBar& bar = state.commandBar;
    bar.hidden.listHelp = help ? 1 : 0;
    bar.hidden.listSolution = solution ? 1 : 0;
    for (const CommandIcon icon : {CommandIcon::ListHelp, CommandIcon::ListSolution}) {
        state.damage += bar.iconRects[static_cast<size_t>(icon)];
    }
    kept.saveSettings();
    frame.repaintChanges();
}

void WordListEditing::chooseAutoAdvance(int index)
{
    WordListChoices& choices = state.wordList;
    choices.autoAdvanceIndex = clampedSetting(SettingId::AutoAdvanceIndex, index);
    choices.autoAdvanceDelay =
        selectedSetting(SettingId::AutoAdvanceIndex, choices.autoAdvanceIndex);
    kept.saveSettings();
}

std::filesystem::path WordListEditing::wordListFolder() const
{
    return ownFolder(state.paths, "Liste-de-mots");
}
