// SPDX-License-Identifier: GPL-3.0-or-later
#include "speech/speechworker.h"

#include "phonetics/builtinpronunciations.h"
#include "platform/textencoding.h"

#include <algorithm>

SpeechWorker::SpeechWorker(std::unique_ptr<SpeechEngine> engine)
    : voice(std::move(engine)),
      pronunciations(std::make_shared<const PronunciationTable>(builtInPronunciations())),
      workerThread([this] { WorkerLoop(); })
{
}

void SpeechWorker::SetPronunciations(PronunciationTable table)
{
    pronunciations.store(std::make_shared<const PronunciationTable>(std::move(table)));
}

SpeechWorker::~SpeechWorker()
{
    {
        std::lock_guard guard(lock);
        stopping = true;
        pending.clear();
    }
    wakeEvent.notify_one();
    // The engine synthesises on this worker's thread: a purge cuts a long text short, so the
    // thread ends at once.
    if (voice) {
        voice->purge();
    }
    workerThread.join();
}

void SpeechWorker::queueEntry(Entry entry)
{
    {
        std::lock_guard guard(lock);
        // A mark takes no room worth counting, and a lost mark would leave its waiter waiting.
        if (stopping || (entry.mark == 0 && pending.size() >= MaxPendingTexts)) {
            return;
        }
        pending.push_back(std::move(entry));
    }
    wakeEvent.notify_one();
}

int SpeechWorker::SpeakFollowed(std::string text, SpeechEngine::WordHeard onWord,
                                SpeechEngine::PhonemeHeard onPhoneme)
{
    if (!voice) {
        return 0;
    }
    queueEntry({std::move(text), 0, std::move(onWord), std::move(onPhoneme), false});
    return 1;
}

int SpeechWorker::SpeakOwnPhonemes(std::string utf8Text, SpeechEngine::WordHeard onWord,
                                   SpeechEngine::PhonemeHeard onPhoneme)
{
    if (!voice) {
        return 0;
    }
    queueEntry({std::move(utf8Text), 0, std::move(onWord), std::move(onPhoneme), true});
    return 1;
}

std::shared_ptr<const PronunciationTable> SpeechWorker::Pronunciations() const
{
    return pronunciations.load();
}

int SpeechWorker::queueHeardMark()
{
    if (!voice) {
        return 0;
    }
    queueEntry({{}, ++lastMark, {}, {}, false});
    return lastMark;
}

bool SpeechWorker::hasBeenHeard(int mark) const
{
    return mark <= heardMark.load();
}

void SpeechWorker::WorkerLoop()
{
    for (;;) {
        Entry entry;
        {
            std::unique_lock guard(lock);
            // The predicate is tested under the lock that shutdown takes to set `stopping`, so
            // the end of the program cannot slip in between the test and the sleep.
            wakeEvent.wait(guard, [this] { return stopping || !pending.empty(); });
            if (stopping) {
                return;
            }
            entry = std::move(pending.front());
            pending.pop_front();
        }
        if (entry.mark != 0) {
            voice->waitUntilDone();
            heardMark.store(entry.mark);
            continue;
        }
        speakEntry(std::move(entry));
    }
}

void SpeechWorker::speakEntry(Entry entry)
{
    if (entry.text.empty()) {
        return;
    }
    if (entry.ownPhonemes) {
        voice->speakPhonemes(entry.text, std::move(entry.onWord), std::move(entry.onPhoneme));
        return;
    }
    // Windows-1252 decoded properly: the euro sign and the curly quotes of 0x80..0x9F are
    // letters, not control codes. Each byte becomes one character, so a character's index in
    // the decoded text is its byte's index in `entry.text`.
    PronouncedText pronounced =
        pronunciations.load()->apply(platform::windows1252ToUtf8(entry.text));
    SpeechEngine::WordHeard onWord;
    SpeechEngine::PhonemeHeard onPhoneme;
    if (entry.onPhoneme) {
        onPhoneme = [heard = std::move(entry.onPhoneme),
                     sources = pronounced.sources](int character, std::string_view phoneme) {
            if (character >= 0 && static_cast<std::size_t>(character) < sources.size()) {
                heard(sources[static_cast<std::size_t>(character)], phoneme);
            }
        };
    }
    if (entry.onWord) {
        // The engine tells where it is in the corrected text; the caller knows its own.
        onWord = [heard = std::move(entry.onWord),
                  sources = std::move(pronounced.sources)](int character) {
            if (character < 0) {
                heard(-1);
            } else if (static_cast<std::size_t>(character) < sources.size()) {
                heard(sources[static_cast<std::size_t>(character)]);
            }
        };
    }
    if (pronounced.hasPhonemes) {
        voice->speakPhonemes(pronounced.text, std::move(onWord), std::move(onPhoneme));
    } else if (onWord || onPhoneme) {
        voice->speakFollowed(pronounced.text, std::move(onWord), std::move(onPhoneme));
    } else {
        voice->speak(pronounced.text);
    }
}

// The purge itself guarantees silence: no sample of a purged text reaches the device after it
// returns. Waiting for the engine as well would also wait for the next text of the queue, which
// may already be under way, and keep the child waiting for nothing.
void SpeechWorker::StopSpeech()
{
    if (voice) {
        voice->purge();
    }
}

void SpeechWorker::WaitUntilSpoken()
{
    if (voice) {
        voice->waitUntilDone();
    }
}

void SpeechWorker::SelectVoiceToken(std::string_view identifier)
{
    if (voice) {
        voice->selectVoice(identifier);
    }
}

void SpeechWorker::SetSpeechRate(long rate)
{
    if (voice) {
        voice->setRate(static_cast<int>(std::clamp(rate, -10L, 10L)));
    }
}

void SpeechWorker::SetSpeechVolume(std::uint16_t volume)
{
    if (voice) {
        voice->setVolume(std::min<int>(volume, 100));
    }
}

std::vector<VoiceInfo> SpeechWorker::ListVoices() const
{
    return voice ? voice->voices() : std::vector<VoiceInfo>{};
}
