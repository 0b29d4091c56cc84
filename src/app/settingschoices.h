// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/exerciseediting.h"
#include "app/keptchoices.h"
#include "app/programservices.h"
#include "app/voiceinstallation.h"
#include "platform/messageboxes.h"
#include "settings/settingsrecord.h"
#include "speech/speechworker.h"
#include "state/programstate.h"
#include "view/viewpictures.h"

// The configuration panel's side of the program: letter board, keyboard, voice and reading
// aids. Each change takes effect at once on the screen and in the voice, is repainted, and is
// kept for the next run.
class SettingsChoices
{
public:
    struct Services {
        ProgramState& state;
        SpeechWorker& speech;
        ViewPictures& pictures;
        platform::MessageBoxes& messages;
        FrameRequests& frame;
        SaveReports& saves;
        KeptChoices& kept;
        VoiceInstallation& installation;
        ExerciseEditing& editor; // hears of a new typeface, new colours or corrections
    };

    explicit SettingsChoices(Services services) : services(services) {}

    // What the panel shows.
    const ProgramState& state() const { return services.state; }
    // A setting the school locked, by its name in the settings table or the reading aids' file:
    // the panel greys its control, and a choice of it changes nothing.
    bool isLocked(std::string_view name) const { return services.state.school.isLocked(name); }

    void setAutoPlacement(bool on);
    void setEffectsMuted(bool soundEffects, bool visualEffects);
    void chooseColourScheme(int colourScheme);
    void chooseZoom(int zoomIndex);
    void chooseLineCount(int lineCountIndex);
    void chooseCellsPerLine(int cellsPerLineIndex);
    // Nothing happens when the voice is the one applied last.
    void chooseVoice(int voiceIndex);
    void chooseRate(int sliderPosition); // 0..20, the rate plus 10
    void chooseVolume(int volume);       // 0..100
    // The reading aids, kept in a file of their own at each change rather than in the settings.
    void chooseLetterEcho(LetterEcho echo);
    // Keys and tiles are drawn from the typeface's sheets at once; the editor's text follows.
    void chooseTypeface(LetterTypeface typeface);
    // The board's words and the editor's text are coloured after their reading at once.
    void chooseLetterColours(LetterColours colours);
    // Starts the voice installer that lies beside the program; see VoiceInstallation.
    bool installVoices() { return services.installation.installVoices(); }

    // The teacher's pronunciations' file read again and laid over the program's own corrections;
    // its bad lines are reported in one message. Also part of the deferred start-up. The colours
    // of the words follow the new corrections, as the voice does.
    void reloadPronunciations();
    // From the next word built on.
    void chooseSyllableReading(bool on);

    // The deferred start-up applies the choices of the last run, without writing them back,
    // under the school's defaults and locks (see settingsInForce). Returns false on a first run
    // (no file) where the school gives nothing: every choice keeps its start-up value.
    bool applySavedChoices();

private:
    // Records that the setting was chosen by hand; false, and nothing recorded, where it is
    // locked.
    bool chooseByHand(std::string_view name);
    void applySettings(const SettingsRecord& record);
    void applyZoomFromSettings(int zoomIndex, int colourScheme);
    void reloadCommandIcons();
    // After a change: repaint what changed and keep the choice for the next run.
    void panelChanged();
    // Lines or cells per line changed: layout, board text, frame.
    void boardSizeChanged();

    Services services;
};
