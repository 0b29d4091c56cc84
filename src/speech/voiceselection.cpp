// SPDX-License-Identifier: GPL-3.0-or-later
#include "speech/voiceselection.h"

#include "speech/speechworker.h"
#include "speech/voicelabels.h"
#include "state/programstate.h"

#include <algorithm>
#include <QString>

namespace
{

// Turns the engine's voice list into a table, picks the voice to start with and sends voice, rate
// and volume to the speech worker. PopulateVoices runs the whole chain: buildVoiceTable orders and
// caps the list, chooseStartupVoice returns an index into it, and ApplyVoice acts on that index.
// The table's vectors run in parallel, so one index must mean the same voice in each of them.
// ApplyVoice sets rateBoostVoice before it calls ApplySpeechRate, which reads it.
constexpr int RateBoost = 2;

bool isFrench(const std::string& language)
{
    // A case-sensitive prefix test: "fr", "fr-ca" and "fr-be" pass, "FR" does not.
    return language.starts_with("fr");
}

bool isFrenchOfFrance(const std::string& language)
{
    return language == "fr-fr" || language == "fr";
}

std::string lowered(const std::string& text)
{
    // Goes through QString because the text is UTF-8: lowering byte by byte would miss accented
    // letters.
    return QString::fromUtf8(text).toLower().toStdString();
}

} // namespace

VoiceTable buildVoiceTable(const std::vector<VoiceInfo>& voices)
{
    std::vector<VoiceInfo> ordered = voices;
    // Stable, so the engine's order survives within each group: de, fr-ca, en, fr-fr becomes
    // fr-ca, fr-fr, de, en. It has to come before the cut below.
    std::stable_partition(ordered.begin(), ordered.end(),
                          [](const VoiceInfo& voice) { return isFrench(voice.language); });
    if (ordered.size() > MaxVoices) {
        ordered.resize(MaxVoices);
    }
    VoiceTable table;
    for (const VoiceInfo& voice : ordered) {
        table.voiceNames.push_back(voice.name);
        table.voiceLabels.push_back(frenchVoiceLabel(voice));
        table.voiceTokenPaths.push_back(voice.identifier);
        table.voiceLanguages.push_back(voice.language);
    }
    return table;
}

StartupVoiceChoice chooseStartupVoice(const VoiceTable& voices)
{
    StartupVoiceChoice choice;
    bool named = false;
    bool virginSeen = false;
    for (int index = 0; index < voices.voiceCount(); ++index) {
        const std::string name = lowered(voices.voiceNames[index]);
        if (name.find("irgin") != std::string::npos) {
            // The loop does not stop here: a later match replaces this one, and an "ortense" voice
            // further on can still set frenchVoiceFound.
            choice.index = index;
            virginSeen = true;
            named = true;
        }
        if (name.find("ortense") != std::string::npos) {
            // An "ortense" voice met before the "irgin" one is overwritten above; this test covers
            // the one met after it.
            if (!virginSeen) {
                choice.index = index;
            }
            choice.frenchVoiceFound = 1;
            named = true;
        }
    }
    const auto& languages = voices.voiceLanguages;
    const auto france = std::find_if(languages.begin(), languages.end(), isFrenchOfFrance);
    const auto french = std::find_if(languages.begin(), languages.end(), isFrench);
    if (french != languages.end()) {
        choice.frenchVoiceFound = 1;
    }
    if (!named) {
        // With fr-ca, fr-fr, de, french points at 0 and france at 1, so index 1 is chosen. An
        // empty table gives 0, which callers must check against the voice count.
        const auto chosen = france != languages.end() ? france : french;
        choice.index = chosen != languages.end() ? static_cast<int>(chosen - languages.begin()) : 0;
    }
    return choice;
}

void PopulateVoices(ProgramState& state, SpeechWorker& speechWorker)
{
    VoiceTable& voices = state.voices;
    voices.frenchVoiceFound = 0;
    trace(state, "start populate voice\n");
    const VoiceTable found = buildVoiceTable(speechWorker.ListVoices());
    // Copied field by field, so that the table's other fields, such as selectedVoiceIndex, keep
    // their values.
    voices.voiceNames = found.voiceNames;
    voices.voiceLabels = found.voiceLabels;
    voices.voiceTokenPaths = found.voiceTokenPaths;
    voices.voiceLanguages = found.voiceLanguages;
    for (int index = 0; index < voices.voiceCount(); ++index) {
        trace(state, "szSubKeyName2 : NA: " + std::to_string(index) +
                         " NI :" + std::to_string(index) + " " + voices.voiceNames[index] + "\n");
    }
    trace(state, "End Registry \n");
    trace(state, "END List desc\n");
    for (int index = 0; index < voices.voiceCount(); ++index) {
        trace(state, "Change Voice ulNumTokens : " + std::to_string(index + 1) + " " +
                         voices.voiceNames[index] + "  \n");
    }
    const StartupVoiceChoice choice = chooseStartupVoice(voices);
    voices.frenchVoiceFound = choice.frenchVoiceFound;
    // False only for an empty table: no voice is then applied and selectedVoiceIndex stays as it
    // was.
    if (choice.index < voices.voiceCount()) {
        // Recorded here because ApplyVoice does not store the index itself.
        voices.selectedVoiceIndex = choice.index;
        ApplyVoice(state, speechWorker, choice.index, true);
    }
    trace(state, "END List desc3\n");
}

void ApplyVoice(ProgramState& state, SpeechWorker& speechWorker, int index, bool startup)
{
    VoiceTable& voices = state.voices;
    if (index < 0 || index >= voices.voiceCount()) {
        return;
    }
    const std::string& identifier = voices.voiceTokenPaths[index];
    // As written, not lowered: a voice identified in capitals gets no boost.
    voices.rateBoostVoice = identifier.find("ortense") != std::string::npos ||
                                    identifier.find("armonie") != std::string::npos
                                ? 1
                                : 0;
    trace(state, "combo voice 2 Win " + std::to_string(index) + " " + identifier + "\n");
    trace(state, "combo voice9 " + identifier + "\n");
    speechWorker.SelectVoiceToken(identifier);
    trace(state, "combo voice10 " + identifier + "\n");
    if (startup) {
        ApplySpeechRate(voices, speechWorker, StartupSpeechRate);
        speechWorker.SetSpeechVolume(StartupSpeechVolume);
    } else {
        ApplySpeechRate(voices, speechWorker, state.speech.panelRate);
        speechWorker.SetSpeechVolume(static_cast<std::uint16_t>(state.speech.panelVolume));
    }
}

void ApplySpeechRate(const VoiceTable& voices, SpeechWorker& speechWorker, int panelRate)
{
    // The boost goes only to the worker and the panel's value is unchanged: a start-up rate of -4
    // is sent as -2 for a boosted voice.
    speechWorker.SetSpeechRate(voices.rateBoostVoice == 1 ? panelRate + RateBoost : panelRate);
}
