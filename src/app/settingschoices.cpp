// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/settingschoices.h"

#include "board/boardlayout.h"
#include "board/boardtext.h"
#include "board/keyboardchanges.h"
#include "phonetics/builtinpronunciations.h"
#include "phonetics/pronunciationfile.h"
#include "settings/settingsfile.h"
#include "settings/settingsinforce.h"
#include "settings/settingstable.h"
#include "speech/voiceselection.h"
#include "state/clientarea.h"
#include "view/commandicons.h"
#include "view/keyboardpictures.h"

#include <utility>

// Carries choices from the configuration panel and the last run into the shared program state,
// then on to the voice, the keyboard pictures and the editor. chooseByHand is the gate for
// settings that can be locked: it refuses a locked name and records the rest as chosen by hand.
// Behind it, a chooser changes the state, adds damage where the board looks different, and ends by
// saving and asking for a repaint. Saved settings enter through applySavedChoices, which raises
// settingsLoading so that the gate lets them through without recording them. Anything drawn from a
// cached reading must have that reading marked out of date before the editor is told.
void SettingsChoices::reloadPronunciations()
{
    const PronunciationFile file =
        readPronunciationFile(services.state.paths.pronunciationsFilePath);
    // The built-in corrections are the base and the file is laid on top, so the order of these two
    // calls matters.
    PronunciationTable table = builtInPronunciations();
    table.setAll(file.table);
    ProgramState& s = services.state;
    // The state takes its own copy here, before the table is moved to the speech worker below;
    // after that move its contents can no longer be relied on.
    s.readings.corrections = std::make_shared<const PronunciationTable>(table);
    s.readings.current = false;
    services.speech.SetPronunciations(std::move(table));
    services.editor.readingsChanged();
    services.frame.repaintChanges();
    if (file.unreadable) {
        services.messages.showMessage(
            QStringLiteral(u"Le fichier «\u00a0prononciations\u00a0» n'a pas pu être lu\u00a0: ce "
                           u"n'est pas un fichier texte ordinaire."));
    } else if (!file.badLines.empty()) {
        QStringList numbers;
        for (const int line : file.badLines) {
            numbers.append(QString::number(line));
        }
        services.messages.showMessage(
            QStringLiteral(u"Dans le fichier «\u00a0prononciations\u00a0», ces lignes n'ont pas "
                           u"été comprises et sont ignorées\u00a0: %1.")
                .arg(numbers.join(QStringLiteral(u", "))));
    }
}

bool SettingsChoices::applySavedChoices()
{
    ProgramState& s = services.state;
    const std::optional<std::string> bytes = readSettingsFile(s.paths.settingsFilePath);
    const SchoolSetup& school = s.school;
    if (!bytes && school.defaults.empty() && school.locked.empty() &&
        school.defaultWordListPath.empty()) {
        return false;
    }
    // Stays empty when there is no settings file but the school gives something; settingsInForce
    // is then asked without a saved record.
    std::optional<SettingsRecord> saved;
    if (bytes) {
        saved = decodeSettings(*bytes, s.voices.voiceCount());
        // Only while no record of hand-made choices exists are they worked out from the saved
        // settings; an existing record is left as it is.
        if (!s.chosenSettings.recorded) {
            inferChosenSettings(s.chosenSettings, *saved);
        }
    }
    // Raised before anything is applied, since chooseVoice below goes through chooseByHand. The
    // earlier value is put back afterwards rather than zero, so a caller that had already raised
    // it keeps it raised.
    const int wasLoading = std::exchange(s.display.settingsLoading, 1);
    SettingsRecord inForce = settingsInForce(saved, s.chosenSettings, school);
    // A school's voice beyond those installed here is no voice: the one chosen at start stays.
    if (inForce.voiceIndex >= s.voices.voiceCount()) {
        inForce.voiceIndex = -1;
    }
    applySettings(inForce);
    // A negative index, one out of range or the voice already applied makes this call return
    // without doing anything.
    chooseVoice(s.voices.selectedVoiceIndex);
    s.display.settingsLoading = wasLoading;
    return true;
}

void SettingsChoices::applySettings(const SettingsRecord& record)
{
    // The record must be in the state first: the zoom rebuild that follows works on that same
    // state.
    applySettingsRecord(record, services.state);
    applyZoomFromSettings(record.zoomIndex, record.colourScheme);
}

// One rebuild at the saved zoom, colours and board size, keys included, so that the keys are
// never drawn at one zoom on cells of another.
void SettingsChoices::applyZoomFromSettings(int zoomIndex, int colourScheme)
{
    ProgramState& s = services.state;
    // A letter placed in the instant before is kept: the board is saved first, and stays on
    // screen if that fails.
    services.saves.reportFailedSave(
        changeKeyboardZoom(s, zoomIndex, colourScheme, BoardOnScreen::Keep));
    // Comes after the zoom change, which sets the icon scale that the icons are loaded and laid
    // out with.
    reloadCommandIcons();
    s.damage += wholeClient(s.board);
}

// True means the caller may go on, whether or not anything was recorded. Because a true answer
// normally leaves a record behind, callers put this test last, after the checks that would make
// the choice pointless.
bool SettingsChoices::chooseByHand(std::string_view name)
{
    // The saved settings being applied have been through the locks already.
    if (services.state.display.settingsLoading != 0) {
        return true;
    }
    if (isLocked(name)) {
        return false;
    }
    services.kept.keepChosenByHand(services.state.chosenSettings, name);
    return true;
}

void SettingsChoices::chooseLetterEcho(LetterEcho echo)
{
    if (!chooseByHand("echo")) {
        return;
    }
    services.state.readingAids.letterEcho = echo;
    services.kept.saveReadingAids();
}

void SettingsChoices::chooseTypeface(LetterTypeface typeface)
{
    ProgramState& s = services.state;
    // The comparison comes first, so picking the typeface already in use neither reloads the
    // sheets nor counts as a choice made by hand.
    if (s.readingAids.typeface == typeface || !chooseByHand("police")) {
        return;
    }
    s.readingAids.typeface = typeface;
    // kept() is read from the old sheets before the assignment replaces them, so the new typeface
    // is loaded for the same selection. The editor is told only once the new sheets are in place.
    services.pictures.keyboard = loadKeyboardSheets(s.paths.assetFolder, services.messages,
                                                    typeface, services.pictures.keyboard.kept());
    services.kept.saveReadingAids();
    services.editor.typefaceChanged();
    s.damage += wholeClient(s.board);
    services.frame.repaintChanges();
}

void SettingsChoices::chooseLetterColours(LetterColours colours)
{
    ProgramState& s = services.state;
    if (s.readingAids.colours == colours || !chooseByHand("couleurs")) {
        return;
    }
    s.readingAids.colours = colours;
    // The colours follow the words' readings, so these are marked out of date before the editor is
    // told and the board repainted.
    s.readings.current = false;
    services.kept.saveReadingAids();
    services.editor.readingsChanged();
    s.damage += wholeClient(s.board);
    services.frame.repaintChanges();
}

void SettingsChoices::reloadCommandIcons()
{
    ProgramState& s = services.state;
    loadCommandIcons(services.pictures.commandIcons, s.commandBar, s.paths.assetFolder,
                     s.keyboard.iconScale);
    layoutCommandIcons(s.commandBar, s.keyboard.iconScale, s.board.clientSize.width(),
                       s.board.clientSize.height());
}

// Callers add their damage to the state before this call, as the repaint covers only what has been
// marked as changed.
void SettingsChoices::panelChanged()
{
    services.kept.saveSettings();
    services.frame.repaintChanges();
}

void SettingsChoices::setAutoPlacement(bool on)
{
    if (!chooseByHand(settingRow(SettingId::AutoPlacement).name)) {
        return;
    }
    ProgramState& s = services.state;
    s.panel.autoPlacement = on ? 1 : 0;
    s.damage += wholeClient(s.board);
    panelChanged();
}

// Each box is judged on its own, and compared with the state before chooseByHand is asked.
// Clicking the visual box therefore records nothing for the sound box, and a lock on one does not
// hold back the other.
void SettingsChoices::setEffectsMuted(bool soundEffects, bool visualEffects)
{
    DisplayToggles& display = services.state.display;
    // The panel sends both boxes at each click: only the one that changed was chosen.
    if ((display.effectsMuted != 0) != soundEffects &&
        chooseByHand(settingRow(SettingId::SoundEffectsOff).name)) {
        display.effectsMuted = soundEffects ? 1 : 0;
    }
    if ((display.visualEffectsMuted != 0) != visualEffects &&
        chooseByHand(settingRow(SettingId::VisualEffectsOff).name)) {
        display.visualEffectsMuted = visualEffects ? 1 : 0;
    }
    panelChanged();
}

void SettingsChoices::chooseColourScheme(int colourScheme)
{
    if (!chooseByHand(settingRow(SettingId::ColourScheme).name)) {
        return;
    }
    ProgramState& s = services.state;
    // The clamped index is stored, and the board is recoloured from that stored value rather than
    // from the argument.
    s.panel.colourIndex = clampedSetting(SettingId::ColourScheme, colourScheme);
    services.saves.reportFailedSave(
        changeColourScheme(s, s.panel.colourIndex, BoardOnScreen::Keep));
    panelChanged();
}

void SettingsChoices::chooseZoom(int zoomIndex)
{
    if (!chooseByHand(settingRow(SettingId::ZoomIndex).name)) {
        return;
    }
    ProgramState& s = services.state;
    s.panel.zoomIndex = clampedSetting(SettingId::ZoomIndex, zoomIndex);
    if (s.module == Module::Puzzle) {
        return; // the puzzle's pieces have their own size
    }
    services.saves.reportFailedSave(
        changeKeyboardZoom(s, s.panel.zoomIndex, s.panel.colourIndex, BoardOnScreen::Keep));
    reloadCommandIcons();
    panelChanged();
    services.frame.fitFrame();
}

void SettingsChoices::chooseLineCount(int lineCountIndex)
{
    if (!chooseByHand(settingRow(SettingId::LineCount).name)) {
        return;
    }
    ProgramState& s = services.state;
    s.panel.lineCountIndex = clampedSetting(SettingId::LineCountIndex, lineCountIndex);
    // The panel keeps an index while the board needs the count it stands for; the index is clamped
    // first so that the lookup starts from a valid one.
    s.board.lineCount = selectedSetting(SettingId::LineCountIndex, s.panel.lineCountIndex);
    boardSizeChanged();
}

void SettingsChoices::chooseCellsPerLine(int cellsPerLineIndex)
{
    if (!chooseByHand(settingRow(SettingId::CellsPerLine).name)) {
        return;
    }
    ProgramState& s = services.state;
    s.panel.cellsPerLineIndex = clampedSetting(SettingId::CellsPerLineIndex, cellsPerLineIndex);
    s.board.cellsPerLine = selectedSetting(SettingId::CellsPerLineIndex, s.panel.cellsPerLineIndex);
    boardSizeChanged();
}

void SettingsChoices::boardSizeChanged()
{
    ProgramState& s = services.state;
    if (s.module == Module::Puzzle) {
        panelChanged(); // the letter board takes the new size when it comes back
        return;
    }
    // The layout comes before the text, because the text is placed on the cells that the layout
    // has just produced.
    applyLayout(s, computeLayout(s), false);
    // What no longer fits is dropped from the board.
    applyText(s, s.exercise.editorText);
    s.damage += wholeClient(s.board);
    panelChanged();
    services.frame.fitFrame();
}

void SettingsChoices::chooseVoice(int voiceIndex)
{
    ProgramState& s = services.state;
    VoiceTable& voices = s.voices;
    // Valid indices run from 0 to voiceCount() - 1: with 3 voices, 2 is accepted and 3 is refused.
    // The lock is asked last, so a refused index is never recorded as a choice.
    if (voiceIndex == voices.appliedVoiceIndex || voiceIndex < 0 ||
        voiceIndex >= voices.voiceCount() ||
        !chooseByHand(settingRow(SettingId::VoiceIndex).name)) {
        return;
    }
    // Both indices move together; the applied one is what makes a repeated choice of the same
    // voice stop at the test above.
    voices.appliedVoiceIndex = voiceIndex;
    voices.selectedVoiceIndex = voiceIndex;
    trace(s, "combo voice " + std::to_string(voiceIndex) + "\n");
    ApplyVoice(s, services.speech, voiceIndex, false);
    panelChanged();
}

void SettingsChoices::chooseRate(int sliderPosition)
{
    if (!chooseByHand(settingRow(SettingId::RateSlider).name)) {
        return;
    }
    ProgramState& s = services.state;
    // The slider cannot go below 0, so the rate is shifted: position 0 gives -10, 10 gives 0 and
    // 20 gives 10. Clamping comes before the subtraction, as the limits are those of the slider.
    s.speech.panelRate = clampedSetting(SettingId::RateSlider, sliderPosition) - RateSliderOffset;
    ApplySpeechRate(s.voices, services.speech, s.speech.panelRate);
    panelChanged();
}

void SettingsChoices::chooseVolume(int volume)
{
    ProgramState& s = services.state;
    // Clamped before the conversion to an unsigned 16-bit value below, where -1 would otherwise
    // turn into 65535.
    s.speech.panelVolume = SpeechVolumeRange.clamp(volume);
    services.speech.SetSpeechVolume(static_cast<std::uint16_t>(s.speech.panelVolume));
    panelChanged();
}

void SettingsChoices::chooseSyllableReading(bool on)
{
    if (!chooseByHand("syllabes")) {
        return;
    }
    // Nothing on the board changes with this choice, so it is saved with the reading aids and no
    // repaint is asked for.
    services.state.readingAids.syllableReading = on;
    services.kept.saveReadingAids();
}
