// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/program.h"

#include "app/hovertick.h"
#include "app/letterboardmode.h"
#include "app/listmode.h"
#include "app/puzzlemode.h"
#include "app/startstate.h"
#include "board/boardfile.h"
#include "board/boardlayout.h"
#include "board/boardoperations.h"
#include "board/moduleswitch.h"
#include "board/tileplacement.h"
#include "platform/messageboxes.h"
#include "platform/shell.h"
#include "settings/settingstable.h"
#include "speech/voiceselection.h"
#include "state/clientarea.h"
#include "state/timerid.h"
#include "view/commandicons.h"
#include "view/loadedscenepictures.h"
#include "view/scenerenderer.h"
#include "view/soundeffects.h"

#include <algorithm>
#include <QPainter>
#include <utility>

namespace
{

// Ticks of the 50 ms animation timer a pressed icon stays drawn pressed.
constexpr int IconFeedbackTicks = 4;

QRect iconRect(const ProgramState& state, CommandIcon icon)
{
    return state.commandBar.iconRects[static_cast<size_t>(icon)];
}

// A window the program asks for; nothing without a window.
void callHook(const std::function<void()>& hook)
{
    if (hook) {
        hook();
    }
}

std::unique_ptr<ProgramState> startState(const platform::ProgramFolders& folders,
                                         const SchoolSetup& school, ViewPictures& pictures,
                                         platform::MessageBoxes& messages)
{
    PictureLoading loading{pictures, messages};
    StartOptions options;
    options.school = school;
    return buildStartState(folders, options, &loading);
}

// Asked before the program ends with a board it could not keep.
const QString endingLosesABoard = QStringLiteral(
    "Un tableau n'a pas pu être enregistré : il sera perdu. Voulez-vous quitter Lexi-Bloc ?");
// Asked before another child's files replace a board that could not be kept.
const QString changingChildLosesABoard =
    QStringLiteral("Un tableau n'a pas pu être enregistré : il sera perdu. Voulez-vous changer "
                   "d'élève quand même ?");

} // namespace

Program::Program(ProgramSetup setup)
    : hooks(std::move(setup.hooks)), timerHost(std::move(setup.timers)),
      messageBoxes(std::move(setup.messages)), soundPlayer(std::move(setup.sounds)),
      randomGenerator(setup.randomSeed ? *setup.randomSeed : std::random_device{}()),
      programState(startState(setup.folders, setup.school, loadedPictures, *messageBoxes)),
      boardVoice(*programState, *timerHost, std::move(setup.speechEngine), hooks.heardWordChanged),
      // A reward's frames are made from the scene as it starts, and stand over the board: the
      // word heard is no longer outlined from then on, neither in them nor around them.
      rewardPlayback({*timerHost, *soundPlayer,
                      [this] {
                          boardVoice.hideHeardWord();
                          return sceneImage();
                      },
                      [this](const QRect& area) { programState->damage += area; },
                      setup.effectSources}),
      modeRewards(*programState, rewardPlayback, *soundPlayer, randomGenerator),
      fireworkFrames(setup.decodeFireworks ? std::move(setup.decodeFireworks) : loadFireworkFrames),
      documentOpener(setup.openDocument
                         ? std::move(setup.openDocument)
                         : [this](const std::filesystem::path& document,
                                  std::function<void()> failed) {
                               platform::openDocument(document, documentQueries,
                                                      std::move(failed));
                           }),
      kept(*programState, *this),
      installation(
          programState->paths, *messageBoxes, *timerHost,
          setup.startProgram ? std::move(setup.startProgram)
                             : [](const std::filesystem::path&
                                      program) { return platform::startProgram(program); }),
      exerciseEditor(*programState, *messageBoxes, *this, *this, *this),
      settings({*programState, boardVoice.speech(), loadedPictures, *messageBoxes, *this, *this,
                kept, installation, exerciseEditor}),
      wordLists(*programState, randomGenerator, *messageBoxes, *this, kept),
      progressLog(programState->paths, *this, std::move(setup.clock)),
      progressView(programState->paths, wordLists)
{
    modes[static_cast<size_t>(Module::French)] = std::make_unique<LetterBoardMode>(modeServices());
    modes[static_cast<size_t>(Module::Mathematics)] =
        std::make_unique<LetterBoardMode>(modeServices());
    modes[static_cast<size_t>(Module::List)] = std::make_unique<ListMode>(modeServices());
    auto puzzleMode = std::make_unique<PuzzleMode>(modeServices(), fireworkFrames);
    puzzlePanel = std::make_unique<PuzzlePanelChoices>(*programState, *puzzleMode, *messageBoxes,
                                                       static_cast<FrameRequests&>(*this),
                                                       static_cast<SaveReports&>(*this));
    modes[static_cast<size_t>(Module::Puzzle)] = std::move(puzzleMode);
    activeMode().prepareFrame();
    timerHost->setTickHandler([this](int id) { repaint(tick(id)); });
}

Program::~Program() = default;

ModeServices Program::modeServices()
{
    return {*programState, *timerHost,  *messageBoxes, randomGenerator,
            boardVoice,    modeRewards, *this,         progressLog};
}
void Program::start()
{
    timersStarted = true;
    timerHost->start(AnimationTimer, 50);
    timerHost->start(DeferredStartupTimer, 600);
    timerHost->start(HoverTimer, 500);
}

ScreenMode& Program::activeMode() const
{
    return *modes[static_cast<size_t>(programState->module)];
}

// The animation timer runs only while a tick can change something, so that a program at rest
// sleeps instead of waking twenty times a second. Whatever sets something moving passes through
// finish(), which wakes the timer again.
bool Program::animationNeeded() const
{
    const ProgramState& s = *programState;
    return tilesInMotion(s) || s.commandBar.feedbackTicksLeft > 0 ||
           s.celebration.advanceAfterMark != 0 || activeMode().waitsForTicks();
}

// Every entry point ends here: the frame is prepared for the next paint and what changed is
// handed over for repainting.
QRegion Program::finish()
{
    keepSheetsShown();
    if (timersStarted && !timerHost->isRunning(AnimationTimer) && animationNeeded()) {
        timerHost->start(AnimationTimer, 50);
    }
    activeMode().prepareFrame();
    exerciseEditor.mirrorBoardChanges();
    // What the board's files had to say (a file that could not be read, or only in part),
    // once each, without a box to close before the child goes on. Not before the deferred
    // start-up: a notice shown while the window is still being mapped ends up behind it.
    if (startupDone) {
        for (const std::string& notice : std::exchange(programState->exercise.notices, {})) {
            messageBoxes->showNotice(QString::fromStdString(notice));
        }
    }
    return std::exchange(programState->damage, QRegion());
}

// Before the frame is prepared, so that a new zoom or colour scheme appears in its own pictures
// in the very frame that shows it: never a key without its letter.
void Program::keepSheetsShown()
{
    const KeyboardState& keys = programState->keys;
    loadedPictures.keyboard.keep(KeptSheets::onScreen(keys.zoomIndex,
                                                      zoomStepShown(keys.zoomIndex, deviceScale),
                                                      keys.colourScheme),
                                 *messageBoxes);
}

QRegion Program::press(QPoint point, int buttons)
{
    wakeHoverTimer();
    ProgramState& s = *programState;
    // The child has acted: the bubble goes, and comes back only after a new rest, with the text
    // of what the press left under the pointer.
    hideBubble();
    s.pointer.hoverText.clear();
    s.pointer.lastHoverText.clear();
    s.pointer.buttonDown = 1;
    s.pointer.buttons = buttons;
    const std::vector<CommandIcon> pressed = iconsPressedAt(s, point);
    QRegion changed;
    if (pressed.empty()) {
        activeMode().press(point, buttons);
    } else {
        startIconFeedback(pressed);
        for (const CommandIcon icon : pressed) {
            changed += command(icon);
        }
    }
    return changed + finish();
}

QRegion Program::doubleClick(QPoint point, int buttons)
{
    wakeHoverTimer();
    ProgramState& s = *programState;
    s.pointer.buttonDown = 1;
    s.pointer.buttons = buttons;
    if (iconsPressedAt(s, point).empty()) {
        activeMode().doubleClick(point, buttons);
        return finish();
    }
    return press(point, buttons);
}

QRegion Program::move(QPoint point, int buttons)
{
    wakeHoverTimer();
    PointerState& pointer = programState->pointer;
    pointer.buttons = buttons;
    pointer.mousePosition = point;
    pointer.overView = 1;
    pointer.hoverText = activeMode().hoverText(point);
    // Off the icons, or onto another one: a bubble naming what the pointer left goes at once.
    if (pointer.hoverText != pointer.bubbleText) {
        hideBubble();
    }
    activeMode().move(point, buttons);
    return finish();
}

void Program::pointerLeft()
{
    PointerState& pointer = programState->pointer;
    pointer.overView = 0;
    pointer.hoverText.clear();
    pointer.lastHoverText.clear();
    hideBubble();
}

void Program::wakeHoverTimer()
{
    if (timersStarted && !timerHost->isRunning(HoverTimer)) {
        timerHost->start(HoverTimer, 500);
    }
}

void Program::showBubble()
{
    if (!hooks.showBubble) {
        return;
    }
    const ProgramState& s = *programState;
    BubbleSpot spot{s.pointer.mousePosition, s.board.clientSize, {}};
    for (const CommandIcon icon : iconsInDrawingOrder(s.module, s.commandBar.hidden)) {
        spot.icons.push_back(iconRect(s, icon));
    }
    hooks.showBubble(spot, s.pointer.bubbleText);
}

void Program::hideBubble()
{
    programState->pointer.bubbleText.clear();
    if (hooks.showBubble) {
        hooks.showBubble({}, {});
    }
}

QRegion Program::release(QPoint point)
{
    wakeHoverTimer();
    ProgramState& s = *programState;
    s.pointer.buttonDown = 0;
    s.pointer.buttons = 0;
    activeMode().release(point);
    s.tileSet.dragGroup.clear();
    return finish();
}

QRegion Program::tick(int timerId)
{
    ProgramState& s = *programState;
    switch (timerId) {
    case DeferredStartupTimer:
        timerHost->kill(DeferredStartupTimer);
        runDeferredStartup();
        break;
    case AnimationTimer:
        if (s.commandBar.feedbackTicksLeft > 0 && --s.commandBar.feedbackTicksLeft == 0) {
            endIconFeedback();
        }
        break;
    case EffectFrameTimer:
        // Not an animation tick: the tiles keep their pace while a reward plays.
        rewardPlayback.tick();
        return finish();
    case InstallerQuitTimer:
        timerHost->kill(InstallerQuitTimer);
        if (hooks.quit) {
            hooks.quit(0);
        }
        return finish();
    case HoverTimer: {
        const bool dialogOpen = hooks.anyDialogVisible && hooks.anyDialogVisible();
        const std::string textNow =
            s.pointer.overView ? activeMode().hoverText(s.pointer.mousePosition) : std::string();
        switch (hoverTick(s.pointer, textNow, dialogOpen)) {
        case BubbleStep::Show:
            showBubble();
            break;
        case BubbleStep::Hide:
            hideBubble();
            break;
        case BubbleStep::Keep:
            break;
        }
        // Off the icons, with the bubble of the icon it rests on already shown, or under a
        // dialog, a still pointer leaves the next tick nothing to do: the timer sleeps until the
        // next input rather than waking the program twice a second.
        if (dialogOpen || textNow.empty() || s.pointer.bubbleText == textNow) {
            timerHost->kill(HoverTimer);
        }
        break;
    }
    default:
        break;
    }
    activeMode().tick(timerId);
    if (timerId == AnimationTimer && !animationNeeded()) {
        timerHost->kill(AnimationTimer);
    }
    return finish();
}

QRegion Program::resize(QSize clientSize, bool reapplyText)
{
    wakeHoverTimer(); // the icons may have moved under the pointer
    ProgramState& s = *programState;
    rewardPlayback
        .cutShort(); // its pictures no longer match the window; the congratulation still comes
    s.board.clientSize = clientSize;
    layoutCommandIcons(s.commandBar, s.keyboard.iconScale, clientSize.width(), clientSize.height());
    activeMode().layOut(reapplyText);
    s.damage += wholeClient(s.board);
    return finish();
}

void Program::runDeferredStartup()
{
    // A tick already queued when the timer was killed must not run the start-up again.
    if (startupDone) {
        return;
    }
    startupDone = true;
    trace(*programState, "Init populate voice\n");
    PopulateVoices(*programState, boardVoice.speech());
    trace(*programState, "End populate voice\n");
    // The choices of the last run are read only once the prompt is answered. Once told not
    // to come back, nothing is said of a missing voice, whether French or any voice at all.
    if (!programState->voices.frenchVoiceFound && !installation.voicePromptHidden()) {
        callHook(hooks.showVoicePrompt);
    }
    // Said once, to whoever starts the program, rather than at every choice it bears on.
    if (const std::string& problems = programState->school.defaultsProblems; !problems.empty()) {
        messageBoxes->showMessage(QString::fromStdString(problems));
    }
    settings.reloadPronunciations();
    // A first run has no list chosen: the dictation must work at the child's first click.
    if (settings.applySavedChoices() && !programState->wordList.listPath.empty()) {
        wordLists.loadWordList(programState->wordList.listPath);
    } else {
        wordLists.loadStartingList();
    }
    fitFrame();
    // Voices and saved choices are in place: the program is ready for the child.
    trace(*programState, "End deferred start-up\n");
}

void Program::drawScene(QPainter& target, std::optional<ColorRef> paper) const
{
    const LoadedScenePictures pictures(loadedPictures);
    activeMode().drawFrame(target, pictures, paper);
    drawPressedIcons(target, *programState, pictures);
}

QImage Program::sceneImage() const
{
    QImage scene(programState->board.clientSize, QImage::Format_RGB32);
    QPainter painter(&scene);
    drawScene(painter);
    return scene;
}

void Program::drawFrame(QPainter& target) const
{
    drawScene(target);
    if (const std::optional<EffectOverlay>& overlay = rewardPlayback.overlay()) {
        target.drawImage(overlay->topLeft, overlay->picture);
    }
}

void Program::drawPrintedFrame(QPainter& target, bool screenBackground) const
{
    if (screenBackground) {
        drawFrame(target);
    } else {
        drawScene(target, rgb(255, 255, 255));
    }
}

// The pressed icon is drawn one pixel in for 200 ms; the wait runs on the animation timer so
// painting, speech and clicks go on meanwhile.
void Program::startIconFeedback(const std::vector<CommandIcon>& pressed)
{
    endIconFeedback();
    CommandBar& bar = programState->commandBar;
    bar.pressedIcons = pressed;
    bar.feedbackTicksLeft = IconFeedbackTicks;
    for (const CommandIcon icon : pressed) {
        programState->damage += iconRect(*programState, icon);
    }
}

void Program::endIconFeedback()
{
    CommandBar& bar = programState->commandBar;
    for (const CommandIcon icon : bar.pressedIcons) {
        programState->damage += iconRect(*programState, icon);
    }
    bar.pressedIcons.clear();
    bar.feedbackTicksLeft = 0;
}

QRegion Program::command(CommandIcon icon)
{
    wakeHoverTimer(); // the icon's text may change under a still pointer
    if (const CommandHandler handler = genericCommand(icon)) {
        (this->*handler)();
    } else {
        const auto own = activeMode().commands();
        if (std::find(own.begin(), own.end(), icon) != own.end()) {
            activeMode().command(icon);
        }
    }
    return finish();
}

// The commands that mean the same on every screen that shows their icon. The modes' own follow
// in their `commands()`; an icon in neither has no command yet.
Program::CommandHandler Program::genericCommand(CommandIcon icon)
{
    using enum CommandIcon;
    static constexpr std::pair<CommandIcon, CommandHandler> table[] = {
        {Quit, &Program::quitCommand},
        {Manual, &Program::manualCommand},
        {Background, &Program::backgroundCommand},
        {Sound, &Program::soundCommand},
        {ModulePuzzle, &Program::puzzleModuleCommand},
        {Keyboard, &Program::keyboardCommand},
        {ModuleFrench, &Program::frenchModuleCommand},
        {ModuleMath, &Program::mathModuleCommand},
        {ModuleList, &Program::listModuleCommand},
        {ClearAll, &Program::clearAllCommand},
        {ReadAloud, &Program::readAloudCommand},
        {StopReading, &Program::stopReadingCommand},
    };
    for (const auto& [tableIcon, handler] : table) {
        if (tableIcon == icon) {
            return handler;
        }
    }
    return nullptr;
}

bool Program::hasHandler(CommandIcon icon) const
{
    return genericCommand(icon) != nullptr ||
           std::any_of(modes.begin(), modes.end(), [icon](const auto& mode) {
               const auto own = mode->commands();
               return std::find(own.begin(), own.end(), icon) != own.end();
           });
}

// The child may go on meanwhile: what was on screen stays there, and the next save may work.
// An empty message is a failure said already.
void Program::reportFailedSave(const platform::WriteResult& result)
{
    if (!result.ok && !result.error.empty()) {
        messageBoxes->showNotice(QString::fromStdString(result.error));
    }
}

void Program::repaintChanges()
{
    repaint(finish());
}

void Program::repaint(const QRegion& area)
{
    if (hooks.repaint && !area.isEmpty()) {
        hooks.repaint(area);
    }
}

void Program::fitFrame()
{
    if (hooks.fitFrame) {
        hooks.fitFrame(fittedClientSize(*programState));
    }
}

// A board held only in memory ends with the program: the question says so.
bool Program::keepBeforeEnding()
{
    const platform::WriteResult saved = activeMode().keep();
    reportFailedSave(saved);
    return saved.ok && !unsavedBoardHeld(*programState);
}

void Program::quitCommand()
{
    const bool loses = !keepBeforeEnding();
    if (messageBoxes->askYesNo(loses ? endingLosesABoard
                                     : QStringLiteral("Voulez-vous quitter Lexi-Bloc ?"),
                               QStringLiteral("Confirmation")) &&
        hooks.quit) {
        hooks.quit(0);
    }
}

bool Program::closeWindow()
{
    return keepBeforeEnding() ||
           messageBoxes->askYesNo(endingLosesABoard, QStringLiteral("Confirmation"));
}

bool Program::keepForAnotherChild()
{
    return keepBeforeEnding() ||
           messageBoxes->askYesNo(changingChildLosesABoard, QStringLiteral("Confirmation"));
}

void Program::manualCommand()
{
    const std::filesystem::path& manual = programState->paths.manualPath;
    const QString where = platform::shortenedForMessage(QString::fromStdString(manual.string()));
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(manual, ignored)) {
        messageBoxes->showNotice(
            QStringLiteral("Le mode d'emploi est introuvable : il devrait se trouver ici : %1")
                .arg(where));
        return;
    }
    documentOpener(manual, [this, where] {
        messageBoxes->showNotice(QStringLiteral("Aucun programme de cet ordinateur n'a pu ouvrir "
                                                "le mode d'emploi. Vous le trouverez ici : %1")
                                     .arg(where));
    });
}

void Program::backgroundCommand()
{
    // The command sets the three colours of the palette together.
    constexpr std::array paletteSettings = {SettingId::BackgroundColour, SettingId::CellColour,
                                            SettingId::KeyboardPanelColour};
    const bool ownColours = activeMode().keepsOwnColours();
    const SchoolSetup& school = programState->school;
    if (!hooks.chooseColour ||
        (!ownColours &&
         std::any_of(paletteSettings.begin(), paletteSettings.end(),
                     [&](SettingId id) { return school.isLocked(settingRow(id).name); }))) {
        return;
    }
    if (const std::optional<ColorRef> chosen =
            hooks.chooseColour(programState->palette.backgroundColour)) {
        programState->palette = activeMode().paletteFor(*chosen);
        programState->damage += wholeClient(programState->board);
        if (ownColours) {
            reportFailedSave(activeMode().keep());
        } else {
            for (const SettingId id : paletteSettings) {
                kept.keepChosenByHand(programState->chosenSettings, settingRow(id).name);
            }
        }
        kept.saveSettings();
    }
}

void Program::soundCommand()
{
    DisplayToggles& display = programState->display;
    display.soundOn = !display.soundOn;
    if (!display.soundOn) {
        boardVoice.stopSpeech();
    }
}

void Program::keyboardCommand()
{
    programState->display.keyboardShown = !programState->display.keyboardShown;
    programState->damage += wholeClient(programState->board);
}

void Program::frenchModuleCommand()
{
    switchTo(Module::French);
}

void Program::mathModuleCommand()
{
    switchTo(Module::Mathematics);
}

// The dictation starts on an empty board: nothing is laid out until the first item is asked for.
void Program::listModuleCommand()
{
    switchTo(Module::List);
}

void Program::puzzleModuleCommand()
{
    switchTo(Module::Puzzle);
}

void Program::switchTo(Module target)
{
    ProgramState& s = *programState;
    s.exercise.fixedExercise = 0;
    if (s.module == target) {
        return;
    }
    // The child is never held on one screen by a save that cannot work: a board is held in
    // memory until it can be saved, and what cannot be held is left behind only on request.
    const platform::WriteResult saved = activeMode().keep();
    if (!saved.ok) {
        if (activeMode().holdsUnsavedWork()) {
            reportFailedSave(saved);
        } else if (!messageBoxes->askYesNo(QString::fromStdString(saved.error) +
                                               QStringLiteral("\n\nContinuer sans enregistrer ?"),
                                           QStringLiteral("Enregistrement impossible"))) {
            return;
        }
    }
    rewardPlayback.cancel();
    // The board being read aloud is no longer on screen: its words would be outlined on another.
    boardVoice.stopSpeech();
    activeMode().leave();
    changeModule(s, target);
    s.damage += wholeClient(s.board); // another set of icons, another board
    activeMode().enter();
}

void Program::clearAllCommand()
{
    modeRewards.playSound(TrashSound);
    clearBoard(*programState);
}

void Program::readAloudCommand()
{
    boardVoice.speakBoard();
}

void Program::stopReadingCommand()
{
    boardVoice.stopSpeech();
}

QRegion Program::showHeardWord()
{
    if (rewardPlayback.playing()) {
        boardVoice.hideHeardWord();
    } else {
        boardVoice.showHeardWord();
    }
    return finish();
}

void Program::showConfigurationPanel()
{
    callHook(hooks.showConfigurationPanel);
}

void Program::showExerciseEditor()
{
    callHook(hooks.showExerciseEditor);
}

void Program::showListManager()
{
    callHook(hooks.showListManager);
}

void Program::showPuzzlePanel()
{
    callHook(hooks.showPuzzlePanel);
}

void Program::chooseWordListToOpen()
{
    callHook(hooks.chooseWordListToOpen);
}

void Program::choosePuzzleToOpen()
{
    puzzlePanel->choosePuzzleToOpen();
}

void Program::choosePuzzleFileToSave()
{
    puzzlePanel->choosePuzzleFileToSave();
}
