// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "phonetics/pronunciationtable.h"
#include "speech/speechengine.h"
#include "speech/speechformat.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// The program's one way to speak. Callers on the GUI thread queue texts (Windows-1252) and go
// on at once; a thread of its own hands them to the engine in order, so the GUI never waits on
// the synthesiser. Constructed with no engine, the program is silent and every call is a no-op.
class SpeechWorker
{
public:
    static constexpr std::size_t MaxPendingTexts = 1000;

    explicit SpeechWorker(std::unique_ptr<SpeechEngine> engine);
    ~SpeechWorker();
    SpeechWorker(const SpeechWorker&) = delete;
    SpeechWorker& operator=(const SpeechWorker&) = delete;

    // Returns 1 when there is a voice, whether or not the text found room in the queue, and 0
    // when there is none. Words from the board, lists or files go in as arguments of "%s".
    template <speechformat::Argument... Args>
    int SpeakText(SpeechFormat<std::type_identity_t<Args>...> format, const Args&... args)
    {
        if (!voice) {
            return 0;
        }
        queueEntry({formatSpeech<Args...>(format, args...), 0, {}, {}, false});
        return 1;
    }

    // A board's text (Windows-1252), spoken as SpeakText("%s", text) speaks it, with `onWord`
    // told, from the audio's thread, the index in `text` of each word's first character as the
    // word starts to be heard, then -1 once all of it has been heard. StopSpeech drops the calls
    // still to come.
    // With `onPhoneme`, each phoneme is told too, with the index of its word's first character.
    int SpeakFollowed(std::string text, SpeechEngine::WordHeard onWord,
                      SpeechEngine::PhonemeHeard onPhoneme = {});
    // Phonemes the program built itself, between "[[" and "]]" in UTF-8 (the syllables of a word
    // read one at a time), spoken as they stand, without the corrections; followed as above,
    // the indexes being those of `utf8Text`'s characters. Never a text that came from outside.
    int SpeakOwnPhonemes(std::string utf8Text, SpeechEngine::WordHeard onWord,
                         SpeechEngine::PhonemeHeard onPhoneme);

    // The corrections the voice reads the next text with (for the word analysis, so the letter
    // groups followed are those heard). Any thread.
    std::shared_ptr<const PronunciationTable> Pronunciations() const;

    // The corrections every text gets before the engine, from the next text on; the worker
    // starts with the program's own. Any thread.
    void SetPronunciations(PronunciationTable table);

    // Silences the voice, audio already on its way to the device included. Texts still
    // waiting in this worker's own queue are spoken afterwards.
    void StopSpeech();
    // Blocks until the engine has spoken what it has been handed so far.
    void WaitUntilSpoken();
    // A mark behind the texts queued so far, for waiting without blocking: hasBeenHeard()
    // turns true once they have all been spoken or silenced. Without a voice it is at once.
    int queueHeardMark();
    bool hasBeenHeard(int mark) const;
    // An identifier from ListVoices(); empty selects the engine's default voice.
    void SelectVoiceToken(std::string_view identifier);
    // -10..10, 0 the engine's normal rate.
    void SetSpeechRate(long rate);
    // 0..100.
    void SetSpeechVolume(std::uint16_t volume);
    std::vector<VoiceInfo> ListVoices() const;

private:
    // A text to speak, or (with a mark) the point to report once everything before is heard.
    struct Entry {
        std::string text;
        int mark = 0;
        SpeechEngine::WordHeard onWord; // may be empty
        SpeechEngine::PhonemeHeard onPhoneme; // may be empty
        bool ownPhonemes = false; // UTF-8 phonemes of the program's: no decoding, no corrections
    };

    void queueEntry(Entry entry);
    void WorkerLoop();
    void speakEntry(Entry entry);

    std::unique_ptr<SpeechEngine> voice;
    std::deque<Entry> pending;
    std::condition_variable wakeEvent;
    std::mutex lock; // guards `pending` and `stopping`, nothing else
    bool stopping = false;
    int lastMark = 0;              // GUI thread only
    std::atomic<int> heardMark{0}; // written by the worker thread
    // Replaced whole, so the worker's text in progress keeps the table it started with.
    std::atomic<std::shared_ptr<const PronunciationTable>> pronunciations;
    std::thread workerThread;      // last: started once everything above exists
};
