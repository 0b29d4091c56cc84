// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/letterboardmode.h"

#include "app/boardvoice.h"
#include "app/rewards.h"
#include "board/boardfile.h"
#include "board/boardlayout.h"
#include "board/moduleswitch.h"
#include "board/wordreadings.h"
#include "platform/textencoding.h"
#include "state/timerid.h"
#include "view/commandicons.h"
#include "view/draworder.h"
#include "view/scenerenderer.h"

// Turns pointer events, timer ticks and icon commands into operations on the shared ProgramState.
// A press may grab a tile, and move() and release() act only while grabbedTile is set. tick()
// handles the one-shot timers first and then advances the tiles. prepareFrame() must run after the
// tiles change and before the next paint or press, because it rebuilds the order in which they are
// walked.
ProgramState& LetterBoardMode::state() const
{
    return services.state;
}

// A saved board longer than the program reads was shown cut: replacing it with the changed board
// would drop its unread end, so that is done only when the user says so.
platform::WriteResult LetterBoardMode::keep() const
{
    const std::filesystem::path* file = moduleBoardFile(state());
    bool replaceCutFile = false;
    // The pointer is null for a module without a board file, so it is tested before it is
    // dereferenced. After an earlier refusal the question is skipped and replaceCutFile stays
    // false.
    if (file && !cutFileKeptWhole && savingWouldCut(state(), *file)) {
        replaceCutFile = services.messages.askYesNo(
            QStringLiteral("Le tableau enregistré dans %1 est plus long que ce que Lexi-Bloc peut "
                           "lire : l'enregistrer effacera sa fin, qui n'a pas été lue. Voulez-vous "
                           "l'enregistrer quand même ?")
                .arg(QString::fromStdString(file->string())),
            QStringLiteral("Enregistrement"));
        // A no sets the flag, so later calls do not ask again. A yes leaves it false, and the
        // question can return if a save would cut the file once more.
        cutFileKeptWhole = !replaceCutFile;
    }
    return keepModuleBoard(state(), replaceCutFile);
}

void LetterBoardMode::layOut(bool reapplyText)
{
    applyLayout(state(), computeLayout(state()), reapplyText);
}

Palette LetterBoardMode::paletteFor(ColorRef background) const
{
    return paletteForBackground(background);
}

PlacementServices LetterBoardMode::placementServices() const
{
    // The lambda captures this, so the returned services must not outlive the mode. The callers
    // here hold them only as locals.
    return PlacementServices{services.timers,
                             [this](int col, int line) { services.voice.speakWordAt(col, line); }};
}

void LetterBoardMode::press(QPoint point, int buttons)
{
    PlacementServices services = placementServices();
    onBoardPress(state(), services, buttons, point);
}

void LetterBoardMode::move(QPoint point, int buttons)
{
    const TileSet& tileSet = state().tileSet;
    // A negative grabbedTile means that no tile is held. Leaving here keeps the index below from
    // wrapping to a huge size_t.
    if (tileSet.grabbedTile < 0) {
        return;
    }
    // A typed tile still flying to the cursor is not the pointer's to carry.
    const Tile& grabbed = tileSet.tiles[static_cast<size_t>(tileSet.grabbedTile)];
    if (state().panel.autoPlacement && grabbed.placed == 0) {
        return;
    }
    onBoardDrag(state(), buttons, point);
}

void LetterBoardMode::release(QPoint point)
{
    if (state().tileSet.grabbedTile >= 0) {
        PlacementServices services = placementServices();
        onBoardRelease(state(), services, point);
    }
}

void LetterBoardMode::tick(int timerId)
{
    switch (timerId) {
    case WordPickupTimer:
        services.timers.kill(WordPickupTimer);
        if (!state().exercise.fixedExercise) {
            pickUpWord(state());
        }
        break;
    case HiddenWordEffectTimer:
        services.timers.kill(HiddenWordEffectTimer);
        services.rewards.hiddenWordFound();
        break;
    case FixedExerciseEffectTimer:
        services.timers.kill(FixedExerciseEffectTimer);
        recordExerciseSolved();
        services.rewards.fixedExerciseSolved();
        break;
    case DictationEffectTimer:
        services.timers.kill(DictationEffectTimer); // only the dictation has items to reward
        break;
    default:
        break;
    }
    animationSteps();
}

// The exercise is named by its instruction, or by the start of its text when it has none.
void LetterBoardMode::recordExerciseSolved()
{
    const ExerciseState& exercise = state().exercise;
    ProgressEvent event;
    event.kind = ProgressKind::ExerciseSolved;
    QString name = platform::fromWindows1252(exercise.instruction).simplified();
    if (name.isEmpty()) {
        name = platform::fromWindows1252(exercise.editorText).simplified().left(60);
    }
    event.item = name;
    event.rightFirstTime = true;
    services.progress.record(event);
}

void LetterBoardMode::animationSteps()
{
    animateReturns(state());
    PlacementServices services = placementServices();
    animatePlacement(state(), services);
}

std::string LetterBoardMode::hoverText(QPoint point) const
{
    return hoverTextAt(state(), point);
}

std::span<const CommandIcon> LetterBoardMode::commands() const
{
    // The returned span only points at this array, which must be static to outlive the call.
    static constexpr CommandIcon own[] = {CommandIcon::RepeatInstruction, CommandIcon::Config,
                                          CommandIcon::Editor};
    return own;
}

void LetterBoardMode::command(CommandIcon icon)
{
    if (icon == CommandIcon::Config) {
        services.panels.showConfigurationPanel();
    } else if (icon == CommandIcon::Editor) {
        services.panels.showExerciseEditor();
    } else if (icon == CommandIcon::RepeatInstruction && state().display.soundOn) {
        // The instruction is passed as an argument to "%s", so a percent sign in it is not read as
        // a format.
        services.voice.speech().SpeakText("%s", state().exercise.instruction);
    }
}

void LetterBoardMode::prepareFrame()
{
    // Hit-testing and drawing both walk the drawing order: the grabbed tile (or the newest)
    // goes on top.
    TileSet& tileSet = state().tileSet;
    updateDrawOrder(tileSet, false,
                    tileSet.grabbedTile >= 0 ? tileSet.grabbedTile : tileSet.tileCount - 1);
    // Whatever this input did to the letters (a tile landed, moved or left, a text applied), the
    // colours of their words follow before the frame is drawn: a tile lands already coloured.
    followBoardReadings(state());
}

void LetterBoardMode::drawFrame(QPainter& target, const ScenePictures& pictures,
                                std::optional<ColorRef> paper) const
{
    renderScene(target, state(), pictures, paper);
}
