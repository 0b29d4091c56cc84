// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/wordlistediting.h"

#include "app/ownfolder.h"
#include "platform/atomicfile.h"
#include "platform/textencoding.h"
#include "settings/settingstable.h"

#include <system_error>

namespace
{

// Moves a word list between its file, the program state and the list manager's text box. Opening,
// start-up and the starting list all end in takeList, which replaces the items, the shown text and
// what is remembered of the file together; a later save needs that memory to know what the box
// could not show. Edits in the box change the words in the state at once and reach the disk only
// through saveWordList. The draw, icon and delay choices first pass chooseByHand, which refuses a
// locked setting, and are then saved with the settings.
bool sameFile(const std::filesystem::path& a, const std::filesystem::path& b)
{
    std::error_code error;
    return !a.empty() && std::filesystem::equivalent(a, b, error);
}

// Short words whose letters each say their usual sound: a child's first dictation.
constexpr const char* StartingListName = "mots-simples";

} // namespace

void WordListEditing::takeList(const std::filesystem::path& file, WordListFile list,
                               bool isStartingList)
{
    startingListInUse = isStartingList;
    // An index into the old list could point at an unrelated word of the new one, or past its end.
    state.celebration.currentWordIndex = -1;
    state.words.fileOrderItems = std::move(list.items);
    // Comes after the new items are in place, since the order is drawn up from them.
    orderList(state.words, state.wordList.randomDraw != 0, random);
    shownText = std::move(list.text);
    openedFile = file;
    unshownRest = std::move(list.rest);
    openedCutShort = list.cutShort;
    // Called last, so that a window reading the words, text or file in use from here finds the new
    // list throughout. With no window attached the function is empty, and calling it would throw.
    if (wordListChanged) {
        wordListChanged();
    }
}

void WordListEditing::loadWordList(const std::filesystem::path& file)
{
    // Stays empty both for an empty path and for a failed read; the read's error is not shown
    // here.
    std::optional<WordListFile> list;
    if (!file.empty()) {
        list = readWordList(file).list;
    }
    // Path and content fall back together, so a failed read also clears openedFile and
    // listInUseLine says that no list is open. Moving the content out leaves the optional engaged,
    // so both tests of it agree.
    takeList(list ? file : std::filesystem::path(), list ? std::move(*list) : WordListFile{});
}

void WordListEditing::loadStartingList()
{
    // Read where the program ships it, not from the teacher's copies, which may have been
    // edited under the same name.
    const std::filesystem::path file =
        state.paths.assetFolder / "Liste-de-mots" / (std::string(StartingListName) + ".txt");
    std::optional<WordListFile> list = readWordList(file).list;
    if (!list) {
        // The starting-list flag stays false here, so the list is not announced as in use when it
        // could not be read.
        takeList({}, WordListFile{});
        return;
    }
    takeList(file, std::move(*list), true);
}

QString WordListEditing::listInUseLine() const
{
    // Tested before openedFile, which the starting list fills in as well.
    if (startingListInUse) {
        return QStringLiteral("Pour commencer, la dictée prend la liste « %1 » livrée avec "
                              "Lexi-Bloc ; « Ouvrir une liste » en choisit une autre.")
            .arg(QLatin1String(StartingListName));
    }
    if (openedFile.empty()) {
        return QStringLiteral("Aucune liste n'est ouverte : « Ouvrir une liste » en choisit une.");
    }
    return QStringLiteral("Liste ouverte : « %1 »")
        .arg(platform::shortenedForMessage(QString::fromStdString(openedFile.filename().string())));
}

void WordListEditing::openWordList(const std::filesystem::path& file)
{
    WordListRead read = readWordList(file);
    // Nothing has been changed yet, so returning here keeps the list and path in use.
    if (!read.list) {
        messages.showMessage(read.error);
        return;
    }
    // A save of this list killed before its rename left its temporary beside it.
    platform::removeSaveLeftoversBeside(file);
    // A list the school imposes comes back at the next start; this one is for the session.
    if (!state.school.isLocked(settingRow(SettingId::WordListPath).name)) {
        kept.keepChosenByHand(state.chosenSettings, settingRow(SettingId::WordListPath).name);
        state.wordList.listPath = file.string();
        kept.saveSettings();
    }
    // Taken out before the list is moved away on the next line.
    const bool itemsLeftOut = read.list->itemsLeftOut;
    takeList(file, std::move(*read.list));
    // Said here, where the teacher chose the list, rather than at each start before the child.
    if (itemsLeftOut) {
        messages.showMessage(
            QStringLiteral("La liste « %1 » contient plus de %2 mots ou phrases : seuls les %2 "
                           "premiers mots sont utilisés pour la dictée.")
                .arg(
                    platform::shortenedForMessage(QString::fromStdString(file.filename().string())))
                .arg(MaxListItems));
    }
}

void WordListEditing::saveWordList(const std::filesystem::path& chosen, const QString& text)
{
    // The target may differ from the chosen file, so the checks and messages below use the target.
    const SaveTarget target =
        ownSaveTarget(chosen, state.school.sharedFolders, wordListFolders().own);
    const std::filesystem::path& file = target.file;
    QString whole = text;
    if (!unshownRest.isEmpty()) {
        // Without this line end the last shown item and the first unshown one would merge: "chat"
        // and "chien" would become "chatchien". An empty box gets none, which would add a blank
        // first line.
        if (!whole.isEmpty() && !whole.endsWith(QLatin1Char('\n'))) {
            whole += QLatin1Char('\n');
        }
        whole += unshownRest;
    }
    // Looks at the unshown lines too, as keeping the list whole writes them as well.
    const bool foreignCharacters = !fitsWindows1252(whole);
    bool keepWhole = false;
    if (foreignCharacters || !unshownRest.isEmpty()) {
        QString losses;
        if (foreignCharacters) {
            losses += QStringLiteral("\n– des caractères que ce format ne connaît pas (ils "
                                     "deviendraient des « ? ») ;");
        }
        if (!unshownRest.isEmpty()) {
            losses += QStringLiteral("\n– la fin du fichier, que la fenêtre ne peut pas montrer ;");
        }
        keepWhole = messages.askYesNo(
            QStringLiteral("Enregistrée au format habituel des listes, cette liste perdrait :%1\n\n"
                           "Garder la liste entière ?\n(Oui : rien n'est perdu, la liste est "
                           "enregistrée en UTF-8 si besoin. Non : le texte de la fenêtre est "
                           "enregistré au format habituel.)")
                .arg(losses),
            QStringLiteral("Enregistrer la liste"));
    }
    // What lies past the part that was read is in neither the box nor unshownRest, so even the
    // whole text would drop it from this file. Under another name the original stays intact. After
    // a "Non" the teacher has accepted the loss, and the save goes on.
    if (keepWhole && openedCutShort && sameFile(openedFile, file)) {
        messages.showMessage(
            QStringLiteral("La liste %1 est trop grande pour être lue en entier : l'enregistrer "
                           "par-dessus elle-même en perdrait la fin. Enregistrez-la sous un autre "
                           "nom.")
                .arg(platform::shortenedForMessage(QString::fromStdString(file.string()))));
        return;
    }
    // UTF-8 is used only for a list kept whole that needs it: with "ł" in the text, "Oui" writes
    // everything in UTF-8 and "Non" writes the box's text in the usual form. If only unshown lines
    // were at stake, "Oui" writes them in the usual form too.
    const platform::WriteResult result =
        saveList(file, keepWhole ? whole : text, keepWhole && foreignCharacters);
    if (!result.ok) {
        messages.showMessage(QString::fromStdString(result.error));
    } else if (target.movedToOwnFolder) {
        messages.showMessage(movedSaveNote(file));
    }
}

void WordListEditing::editWordList(const QString& text)
{
    // The Unicode text is kept beside the converted words, so a character Windows-1252 lacks is
    // still there for listText. The file in use and its unshown lines stay as they are for the
    // next save.
    shownText = text;
    rebuildListFromText(state.words, platform::toWindows1252(text));
}

QString WordListEditing::pasteIntoList(QStringView before, QStringView pasted, QStringView after)
{
    QString fits = pasteThatFits(before, pasted, after);
    if (fits.size() < pasted.size()) {
        messages.showMessage(
            QStringLiteral("Le texte collé dépasse ce qu'une liste peut contenir (%1 mots ou "
                           "phrases de %2 caractères) : seul son début a été collé.")
                .arg(MaxListItems)
                .arg(MaxTypedItemLength));
    }
    return fits;
}

bool WordListEditing::chooseByHand(SettingId id)
{
    if (isLocked(id)) {
        return false;
    }
    // Only marks the choice in memory; the caller sets the value and then saves the settings.
    kept.keepChosenByHand(state.chosenSettings, settingRow(id).name);
    return true;
}

void WordListEditing::setRandomDraw(bool on)
{
    if (!chooseByHand(SettingId::RandomDraw)) {
        return;
    }
    state.wordList.randomDraw = on ? 1 : 0;
    // Reorders the items already in memory, without reading the file again.
    orderList(state.words, on, random);
    kept.saveSettings();
}

void WordListEditing::setHiddenListIcons(bool help, bool solution)
{
    CommandBar& bar = state.commandBar;
    // Both boxes come at each click: only the one that changed was chosen.
    if ((bar.hidden.listHelp != 0) != help && chooseByHand(SettingId::HideHelpIcon)) {
        bar.hidden.listHelp = help ? 1 : 0;
    }
    // The comparison must stay first, because chooseByHand records the choice as it answers. With
    // both icons shown, a call with help true and solution false records and hides the help icon
    // alone.
    if ((bar.hidden.listSolution != 0) != solution && chooseByHand(SettingId::HideSolutionIcon)) {
        bar.hidden.listSolution = solution ? 1 : 0;
    }
    for (const CommandIcon icon : {CommandIcon::ListHelp, CommandIcon::ListSolution}) {
        state.damage += bar.iconRects[static_cast<size_t>(icon)];
    }
    kept.saveSettings();
    frame.repaintChanges();
}

void WordListEditing::chooseAutoAdvance(int index)
{
    if (!chooseByHand(SettingId::AutoAdvanceDelay)) {
        return;
    }
    WordListChoices& choices = state.wordList;
    // Brought into range before it is used to look up the delay, so that index and delay always
    // match.
    choices.autoAdvanceIndex = clampedSetting(SettingId::AutoAdvanceIndex, index);
    choices.autoAdvanceDelay =
        selectedSetting(SettingId::AutoAdvanceIndex, choices.autoAdvanceIndex);
    kept.saveSettings();
}

MaterialFolders WordListEditing::wordListFolders() const
{
    return ownAndSharedFolders(state.paths, Material::WordLists, state.school.sharedFolders);
}
