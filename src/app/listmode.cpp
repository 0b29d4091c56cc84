// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/listmode.h"

#include "app/boardvoice.h"
#include "app/rewards.h"
#include "board/boardoperations.h"
#include "board/boardtext.h"
#include "board/dictation.h"
#include "platform/textencoding.h"
#include "state/timerid.h"

#include <algorithm>
#include <filesystem>
#include <iterator>

namespace
{

// Runs a dictation around one record, `attempt`, which says what the child has done on the current
// item. `nextItem` closes the previous attempt, lays out an item, opens a new attempt and speaks
// the instruction. Presses, releases and ticks then add newly misplaced letters to it, until the
// celebration tick records the item and starts the reward, or `solution` records it first. Both
// paths end in `advanceAfterSpeech`, which waits for the words to be heard before a timer calls
// `nextItem` again. `stopAutoAdvance` breaks that chain at whatever stage it has reached.
const QString NoListMessage = QStringLiteral(
    "Ouvrez un fichier de liste de mots ou phrases avant l'utilisation de cette commande.");

} // namespace

void ListMode::leave()
{
    stopAutoAdvance();
}

void ListMode::press(QPoint point, int buttons)
{
    // The base class handles the input first, so that the count below sees the board as the press
    // left it.
    LetterBoardMode::press(point, buttons);
    countWrongLetters();
}

void ListMode::release(QPoint point)
{
    LetterBoardMode::release(point);
    countWrongLetters();
}

// Only letters that became wrong since the last look are counted: with {2} before and {2, 5} now,
// one is added, and a wrong letter left in place is not counted again. `std::set_difference` needs
// both lists sorted in ascending order.
void ListMode::countWrongLetters()
{
    std::vector<int> misplaced = misplacedLetters(state().board, state().cells);
    if (attempt.open) {
        std::vector<int> added;
        std::set_difference(misplaced.begin(), misplaced.end(), attempt.misplaced.begin(),
                            attempt.misplaced.end(), std::back_inserter(added));
        attempt.wrongLetters += static_cast<int>(added.size());
    }
    // Kept up to date even with no attempt open, so that the next comparison starts from the
    // current board.
    attempt.misplaced = std::move(misplaced);
}

// Closing the attempt here makes the first recorded ending the only one: a later call for the same
// item finds it closed and writes nothing.
void ListMode::recordItem(ItemEnd end)
{
    const std::string* item = currentItem(state());
    if (!attempt.open || !item) {
        return;
    }
    attempt.open = false;
    ProgressEvent event;
    event.kind = ProgressKind::DictationItem;
    event.list =
        QString::fromStdString(std::filesystem::path(state().wordList.listPath).stem().string());
    event.item = platform::fromWindows1252(spokenItem(*item));
    event.wrongLetters = attempt.wrongLetters;
    event.helps = attempt.helps;
    event.solutionShown = end == ItemEnd::SolutionShown;
    // A clock set back during the item would give a negative duration, so it is held at zero.
    event.seconds =
        static_cast<int>(std::max<qint64>(attempt.laidOut.secsTo(services.progress.now()), 0));
    event.rightFirstTime =
        end == ItemEnd::Written && attempt.wrongLetters == 0 && attempt.helps == 0;
    services.progress.record(event);
}

void ListMode::prepareFrame()
{
    LetterBoardMode::prepareFrame();
    placeCursorOnTargetCells(state());
}

std::span<const CommandIcon> ListMode::commands() const
{
    // This list replaces the base class's instead of adding to it. `Program::command` passes on
    // only the icons found here, once its generic commands are ruled out.
    static constexpr CommandIcon own[] = {CommandIcon::NextWord,    CommandIcon::ListRepeat,
                                          CommandIcon::ListHelp,    CommandIcon::ListSolution,
                                          CommandIcon::ListManager, CommandIcon::Config};
    return own;
}

void ListMode::command(CommandIcon icon)
{
    const HiddenIcons& hidden = state().commandBar.hidden;
    switch (icon) {
    case CommandIcon::NextWord:
        nextItem();
        break;
    case CommandIcon::ListRepeat:
        repeatInstruction();
        break;
    case CommandIcon::ListHelp:
        // A hidden icon's command is refused here too, however the call arrives.
        if (!hidden.listHelp) {
            help();
        }
        break;
    case CommandIcon::ListSolution:
        if (!hidden.listSolution) {
            solution();
        }
        break;
    case CommandIcon::ListManager:
        services.panels.showListManager();
        break;
    default:
        LetterBoardMode::command(icon);
        break;
    }
}

void ListMode::tick(int timerId)
{
    ProgramState& s = state();
    switch (timerId) {
    case AutoAdvanceTimer:
        services.timers.kill(AutoAdvanceTimer);
        nextItem();
        break;
    case SolutionSpeechTimer:
        services.timers.kill(SolutionSpeechTimer);
        if (const std::string* item = currentItem(s); item && s.display.soundOn) {
            services.voice.speech().SpeakText("%s", spokenItem(*item));
        }
        advanceAfterSpeech();
        break;
    case DictationEffectTimer: {
        // An item celebrated already, or no item on the board: the tick ends here.
        if (!firstCelebration(s.celebration, s.words)) {
            for (const int timer :
                 {HiddenWordEffectTimer, FixedExerciseEffectTimer, DictationEffectTimer}) {
                services.timers.kill(timer);
            }
            return;
        }
        // Killed before anything else, so that one completed item is recorded and rewarded once.
        services.timers.kill(DictationEffectTimer);
        recordItem(ItemEnd::Written);
        const PlacedBounds& bounds = s.celebration.placedBounds;
        // Bounds whose maximum lies below their minimum enclose nothing: the item stays recorded,
        // but no reward plays and no automatic passage follows.
        if (bounds.maxX < bounds.minX || bounds.maxY < bounds.minY) {
            return;
        }
        reward();
        break;
    }
    default:
        LetterBoardMode::tick(timerId);
        break;
    }
    // A mark other than zero means that queued words are still awaited. It is reset before the
    // timer starts, so the delay is counted once; a delay of 3 gives 3000 ms.
    int& mark = s.celebration.advanceAfterMark;
    if (mark != 0 && services.voice.speech().hasBeenHeard(mark)) {
        mark = 0;
        services.timers.start(AutoAdvanceTimer, s.wordList.autoAdvanceDelay * 1000);
    }
    // These three timers do not reach the base class's tick, so the tiles' animation steps are run
    // for them here.
    if (timerId == AutoAdvanceTimer || timerId == SolutionSpeechTimer ||
        timerId == DictationEffectTimer) {
        animationSteps();
    }
    // A typed letter lands on its cell in a tick.
    countWrongLetters();
}

void ListMode::nextItem()
{
    // Comes first, so that a pending passage or reward cannot act on the item about to be laid
    // out.
    stopAutoAdvance();
    ProgramState& s = state();
    // An item left half written is recorded as not written; one left untouched says nothing.
    if (attempt.wrongLetters > 0 || attempt.helps > 0 || s.tileSet.tileCount > s.tileSet.keyCount) {
        recordItem(ItemEnd::Left);
    }
    // Reset only after the old item is recorded. The attempt stays closed through the early
    // returns below, so an item that could not be laid out is never recorded.
    attempt = {};
    clearForNextItem(s);
    if (s.words.items.empty()) {
        services.messages.showMessage(NoListMessage);
        services.panels.chooseWordListToOpen(); // a list opened there gives its first item at once
    }
    const std::string* item = advanceToNextItem(s, services.random);
    if (!item) {
        return;
    }
    if (const std::optional<QString> message = layOutItem(s, *item)) {
        services.messages.showMessage(*message);
        return;
    }
    attempt.open = true;
    attempt.laidOut = services.progress.now();
    speakInstruction(*item);
}

void ListMode::repeatInstruction()
{
    if (const std::string* item = currentItem(state())) {
        speakInstruction(*item);
    }
}

void ListMode::help()
{
    if (giveHelp(state())) {
        ++attempt.helps;
    }
    // The comparison list is refreshed without counting, so that what the help changed on the
    // board is not charged to the child as wrong letters.
    attempt.misplaced = misplacedLetters(state().board, state().cells);
    syncText(state());
}

void ListMode::solution()
{
    ProgramState& s = state();
    stopAutoAdvance();
    // Recorded before the solution fills the board: with the attempt closed, the letters it places
    // can neither count as errors nor pass for the child's own writing.
    recordItem(ItemEnd::SolutionShown);
    showSolution(s);
    attempt.misplaced.clear();
    syncText(s);
    if (currentItem(s) && s.display.soundOn) {
        // The item is spoken half a second later, by the `SolutionSpeechTimer` tick, which then
        // calls `advanceAfterSpeech` itself.
        services.timers.start(SolutionSpeechTimer, 500);
    } else {
        advanceAfterSpeech();
    }
}

// The spoken congratulation and the passage to the next item follow the reward's picture.
void ListMode::reward()
{
    // The item is looked up when the callback runs, not when the reward starts. With the sound off
    // the congratulation is skipped, but the passage to the next item still follows.
    services.rewards.dictationItemWritten([this] {
        ProgramState& s = state();
        if (const std::string* item = currentItem(s); item && s.display.soundOn) {
            speakCongratulation(*item);
        }
        advanceAfterSpeech();
    });
}

void ListMode::speakInstruction(const std::string& item)
{
    if (!state().display.soundOn) {
        return;
    }
    // Whatever is still being spoken is stopped, so that a repeated instruction is heard at once
    // and not after the earlier one.
    services.voice.stopSpeech();
    SpeechWorker& speech = services.voice.speech();
    if (isSentence(item)) {
        speech.SpeakText("\xC9"
                         "cris la phrase : %s!",
                         spokenItem(item));
    } else {
        speech.SpeakText("\xC9"
                         "cris le mot : %s!",
                         spokenItem(item));
    }
}

void ListMode::speakCongratulation(const std::string& item)
{
    services.voice.stopSpeech();
    SpeechWorker& speech = services.voice.speech();
    // "écris" in Windows-1252, split so that the escape does not swallow the "c".
    if (isSentence(item)) {
        speech.SpeakText("Bravo!!! tu as \xE9"
                         "cris la phrase ::: %s!",
                         spokenItem(item));
    } else {
        speech.SpeakText("Bravo!!! tu as \xE9"
                         "cris le mot ::: %s!",
                         spokenItem(item));
    }
}

void ListMode::advanceAfterSpeech()
{
    ProgramState& s = state();
    if (s.wordList.autoAdvanceDelay <= 0) {
        return;
    }
    // Queued behind the words already sent to speech; `tick` watches for it. A zero mark leaves
    // nothing to wait for, so the delay starts immediately.
    s.celebration.advanceAfterMark = services.voice.speech().queueHeardMark();
    if (s.celebration.advanceAfterMark == 0) {
        services.timers.start(AutoAdvanceTimer, s.wordList.autoAdvanceDelay * 1000);
    }
}

void ListMode::stopAutoAdvance()
{
    for (const int timer : {AutoAdvanceTimer, SolutionSpeechTimer, DictationEffectTimer}) {
        services.timers.kill(timer);
    }
    // A reward still playing would congratulate the child on the item that follows.
    services.rewards.cancel();
    // A mark left standing would let a later tick start `AutoAdvanceTimer` again, although it has
    // just been killed.
    state().celebration.advanceAfterMark = 0;
}
