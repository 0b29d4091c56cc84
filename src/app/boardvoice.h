// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/timerhost.h"
#include "speech/followedspeech.h"
#include "speech/speechengine.h"
#include "speech/speechworker.h"
#include "state/programstate.h"

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <QPoint>
#include <vector>

// The voice that reads the board: the word of a landed tile, the whole board, and texts of the
// modes; the word being heard is outlined on the board as the voice reaches it.
class BoardVoice
{
public:
    // `heardWordChanged` is called from the audio's thread when the voice reaches another word:
    // the window then has showHeardWord() run on its own thread, soon. It may be empty.
    BoardVoice(ProgramState& state, platform::TimerHost& timers,
               std::unique_ptr<SpeechEngine> engine, std::function<void()> heardWordChanged);

    SpeechWorker& speech() { return speechWorker; }

    // Speaks the word at a cell as a landed tile does, starting its reward when one is due.
    void speakWordAt(int col, int line);
    void speakBoard();
    // Silences the voice (StopSpeech), and the word heard is no longer outlined.
    void stopSpeech();
    // The cells of the word the voice has reached become the ones outlined, damaging the old
    // and the new outline; nothing when the voice has not moved since.
    void showHeardWord();
    // The voice goes on, but the word it has reached is no longer outlined (until it reaches
    // another one and showHeardWord() is run again).
    void hideHeardWord();

private:
    HeardCells heardCellsReporter() const;
    void outlineHeardWord(HeardWord heard);

    ProgramState& state;
    platform::TimerHost& timers;
    std::function<void()> heardWordChanged;
    SpeechWorker speechWorker;
    // The word and group the voice reached last, handed over from the audio's thread; nothing when
    // it has been shown already. Shared with the calls still on their way after the voice is gone.
    struct HeardWordInbox {
        std::mutex lock;
        std::optional<HeardWord> latest;
    };
    std::shared_ptr<HeardWordInbox> heardWordInbox = std::make_shared<HeardWordInbox>();
};
