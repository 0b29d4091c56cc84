// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/boardvoice.h"

#include "board/boardspeech.h"
#include "board/effectarea.h"
#include "state/timerid.h"
#include "view/scenerenderer.h"

#include <utility>

// Has the board's words spoken and moves the outline of the heard word along with the voice. Two
// threads meet in one slot guarded by a mutex: the reporter fills it from the audio's thread and
// then calls the wake-up, and showHeardWord() empties it and moves the outline. The slot keeps
// just the latest word, so one overwritten before it is shown is skipped.
BoardVoice::BoardVoice(ProgramState& state, platform::TimerHost& timers,
                       std::unique_ptr<SpeechEngine> engine, std::function<void()> heardWordChanged)
    : state(state), timers(timers), heardWordChanged(std::move(heardWordChanged)),
      speechWorker(std::move(engine))
{
}

void BoardVoice::speakWordAt(int col, int line)
{
    const std::optional<SpokenWord> word =
        SpeakWordAt(state, speechWorker, col, line, heardCellsReporter());
    if (!word) {
        return;
    }
    if (state.exercise.fixedExercise) {
        state.celebration.effectArea = effectAreaAround(state.board, word->columns, word->line);
    }
    if (word->hiddenWordFound) {
        timers.start(HiddenWordEffectTimer, 50);
    }
}

void BoardVoice::speakBoard()
{
    SpeakBoard(state, speechWorker, heardCellsReporter());
}

HeardCells BoardVoice::heardCellsReporter() const
{
    // Captures the shared inbox and a copy of the callback, not `this`, so that a late call
    // touches no member of a destroyed voice.
    return [inbox = heardWordInbox, wake = heardWordChanged](const std::vector<QPoint>& word,
                                                             const std::vector<QPoint>& group) {
        {
            std::lock_guard guard(inbox->lock);
            inbox->latest = HeardWord{word, group};
        }
        // Outside the guard's scope: a callback that ran showHeardWord() directly would otherwise
        // lock the same mutex twice.
        if (wake) {
            wake();
        }
    };
}

void BoardVoice::outlineHeardWord(HeardWord heard)
{
    if (heard != state.heardWord) {
        // The outline is computed from state.heardWord, so the old one must be damaged before the
        // assignment.
        state.damage += heardWordOutline(state);
        state.heardWord = std::move(heard);
        state.damage += heardWordOutline(state);
    }
}

void BoardVoice::showHeardWord()
{
    std::optional<HeardWord> latest;
    {
        std::lock_guard guard(heardWordInbox->lock);
        latest = std::exchange(heardWordInbox->latest, std::nullopt);
    }
    if (latest) {
        outlineHeardWord(std::move(*latest));
    }
}

// Once the purge has returned no word of the texts it dropped can be reported any more; what
// was reported before it and not shown yet is dropped here.
void BoardVoice::stopSpeech()
{
    speechWorker.StopSpeech();
    hideHeardWord();
}

void BoardVoice::hideHeardWord()
{
    {
        std::lock_guard guard(heardWordInbox->lock);
        heardWordInbox->latest.reset();
    }
    outlineHeardWord({});
}
