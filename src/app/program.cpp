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
#include "board/boardtext.h"
#include "board/keyboardchanges.h"
#include "board/moduleswitch.h"
#include "board/tileplacement.h"
#include "board/wordlist.h"
#include "effects/effectarea.h"
#include "platform/programfolders.h"
#include "platform/shell.h"
#include "settings/readingaidsfile.h"
#include "settings/settingsfile.h"
#include "speech/boardspeech.h"
#include "speech/voiceselection.h"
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

QRect wholeClient(const ProgramState& state)
{
    return {QPoint(0, 0), state.board.clientSize};
}

} // namespace

Program::Program(ProgramSetup setup)
    : hooks(std::move(setup.hooks)), timerHost(std::move(setup.timers)),
      messageBoxes(std::move(setup.messages)), soundPlayer(std::move(setup.sounds)),
      speechWorker(std::move(setup.speechEngine)),
      randomGenerator(setup.randomSeed ? *setup.randomSeed : std::random_device{}()),
      rewards({*timerHost, *soundPlayer, [this] { return sceneImage(); },
               [this](const QRect& area) { programState->damage += area; }, setup.effectSources}),
      programStarter(setup.startProgram ? std::move(setup.startProgram)
                                        : [](const std::filesystem::path& program) {
                                              return platform::startProgram(program);
                                          }),
      documentOpener(setup.openDocument ? std::move(setup.openDocument) : platform::openDocument),
      fireworkFrames(setup.decodeFireworks ? std::move(setup.decodeFireworks)
                                           : loadFireworkFrames)
{
    PictureLoading loading{loadedPictures, *messageBoxes};
    programState = buildStartState(setup.folders, {}, &loading);
    modes[static_cast<size_t>(Module::French)] = std::make_unique<LetterBoardMode>(*this);
    modes[static_cast<size_t>(Module::Mathematics)] = std::make_unique<LetterBoardMode>(*this);
    modes[static_cast<size_t>(Module::List)] = std::make_unique<ListMode>(*this);
    auto puzzleMode = std::make_unique<PuzzleMode>(*this);
    puzzle = puzzleMode.get();
    modes[static_cast<size_t>(Module::Puzzle)] = std::move(puzzleMode);
    activeMode().prepareFrame();
    timerHost->setTickHandler([this](int id) { repaint(tick(id)); });
}

Program::~Program() = default;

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
    if (timersStarted && !timerHost->isRunning(AnimationTimer) && animationNeeded()) {
        timerHost->start(AnimationTimer, 50);
    }
    activeMode().prepareFrame();
    const ExerciseState& exercise = programState->exercise;
    if (exercise.editorText != mirroredText || exercise.fixedExercise != mirroredFixed) {
        mirroredText = exercise.editorText;
        mirroredFixed = exercise.fixedExercise;
        if (hooks.exerciseChanged) {
            hooks.exerciseChanged();
        }
    }
    return std::exchange(programState->damage, QRegion());
}

QRegion Program::press(QPoint point, int buttons)
{
    ProgramState& s = *programState;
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
    PointerState& pointer = programState->pointer;
    pointer.buttons = buttons;
    pointer.mousePosition = point;
    pointer.hoverText = activeMode().hoverText(point);
    if (pointer.hoverText.empty()) {
        pointer.bubbleText.clear();
        if (hooks.showBubble) {
            hooks.showBubble({}, {});
        }
    }
    activeMode().move(point, buttons);
    return finish();
}

QRegion Program::release(QPoint point)
{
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
        rewards.tick();
        return finish();
    case InstallerQuitTimer:
        timerHost->kill(InstallerQuitTimer);
        if (hooks.quit) {
            hooks.quit(0);
        }
        return finish();
    case HoverTimer: {
        const bool dialogOpen = hooks.anyDialogVisible && hooks.anyDialogVisible();
        if (hoverTick(s.pointer, dialogOpen) && hooks.showBubble) {
            hooks.showBubble(s.pointer.mousePosition, s.pointer.bubbleText);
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
    ProgramState& s = *programState;
    rewards.cutShort(); // its pictures no longer match the window; the congratulation still comes
    s.board.clientSize = clientSize;
    layoutCommandIcons(s.commandBar, s.keyboard.iconScale, clientSize.width(), clientSize.height());
    // The puzzle lays its pieces out itself.
    if (s.module != Module::Puzzle) {
        applyLayout(s, computeLayout(s), reapplyText);
    }
    s.damage += wholeClient(s);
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
    PopulateVoices(*programState, speechWorker);
    trace(*programState, "End populate voice\n");
    // The choices of the last run are read only once the prompt is answered.
    if (!programState->voices.frenchVoiceFound && !voicePromptHidden() && hooks.showVoicePrompt) {
        hooks.showVoicePrompt();
    } else if (programState->voices.voiceCount() == 0) {
        // Without the prompt, silence would look like a broken program.
        messageBoxes->showNotice(QStringLiteral(
            "Aucune voix de synthèse vocale n'a été trouvée sur cet ordinateur : Lexi-Bloc "
            "fonctionne, mais ne lira rien à voix haute. Le mode d'emploi explique comment "
            "installer une voix."));
    }
    loadSettings();
    fitFrame();
}

void Program::drawScene(QPainter& target) const
{
    const LoadedScenePictures pictures(loadedPictures);
    activeMode().drawFrame(target, pictures);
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
    if (const std::optional<EffectOverlay>& overlay = rewards.overlay()) {
        target.drawImage(overlay->topLeft, overlay->picture);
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
void Program::reportFailedSave(const platform::WriteResult& result)
{
    if (!result.ok) {
        messageBoxes->showNotice(QString::fromStdString(result.error));
    }
}

// The board the child was working on is kept when the program ends from the quit icon.
void Program::quitCommand()
{
    if (const std::filesystem::path* file = moduleBoardFile(*programState)) {
        reportFailedSave(saveBoardFile(*programState, *file));
    }
    if (programState->module == Module::Puzzle) {
        reportFailedSave(puzzle->savePuzzleState());
    }
    if (messageBoxes->askYesNo(QStringLiteral("Voulez-vous quitter Lexi-Bloc ?"),
                               QStringLiteral("Confirmation")) &&
        hooks.quit) {
        hooks.quit(0);
    }
}

void Program::manualCommand()
{
    const std::filesystem::path manual =
        programState->paths.programFolder / "Documentation-Lexi-Bloc.pdf";
    const QString where = QString::fromStdString(manual.string());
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
    if (!hooks.chooseColour) {
        return;
    }
    if (const std::optional<ColorRef> chosen =
            hooks.chooseColour(programState->palette.backgroundColour)) {
        const bool inPuzzle = programState->module == Module::Puzzle;
        // The puzzle's colours travel with the puzzle, and its panel is a shade darker.
        programState->palette =
            inPuzzle ? puzzlePaletteForBackground(*chosen) : paletteForBackground(*chosen);
        programState->damage += wholeClient(*programState);
        if (inPuzzle) {
            reportFailedSave(puzzle->savePuzzleState());
        }
        saveSettings();
    }
}

void Program::soundCommand()
{
    DisplayToggles& display = programState->display;
    display.soundOn = !display.soundOn;
    if (!display.soundOn) {
        stopSpeech();
    }
}

void Program::keyboardCommand()
{
    programState->display.keyboardShown = !programState->display.keyboardShown;
    programState->damage += wholeClient(*programState);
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
    const Module left = s.module;
    if (left == target) {
        return;
    }
    if (left == Module::Puzzle) {
        const platform::WriteResult kept = puzzle->savePuzzleState();
        reportFailedSave(kept);
        if (!kept.ok) {
            return; // the puzzle stays on screen rather than being lost
        }
    }
    const platform::WriteResult saved = switchModule(s, target);
    reportFailedSave(saved);
    if (!saved.ok) {
        return;
    }
    rewards.cancel();
    // The board being read aloud is no longer on screen: its words would be outlined on another.
    stopSpeech();
    s.damage += wholeClient(s); // another set of icons, another board
    if (left == Module::Puzzle) {
        puzzle->leave();
    }
    if (target == Module::Puzzle) {
        puzzle->enterPuzzleModule();
    }
    if (left == Module::List) {
        // A word must not come by itself on the next visit.
        for (const int timer : {AutoAdvanceTimer, SolutionSpeechTimer, DictationEffectTimer}) {
            timerHost->kill(timer);
        }
        s.celebration.advanceAfterMark = 0;
    }
}

void Program::clearAllCommand()
{
    playSound(TrashSound);
    clearBoard(*programState);
}

void Program::readAloudCommand()
{
    speakBoard();
}

void Program::stopReadingCommand()
{
    stopSpeech();
}

void Program::playSound(int number)
{
    ::playSound(*programState, *soundPlayer, number);
}

void Program::playReward(RewardRequest request)
{
    rewards.play(std::move(request));
}

void Program::cancelRewards()
{
    rewards.cancel();
}

std::filesystem::path Program::rewardSound(const char* fileName) const
{
    const ProgramState& s = *programState;
    if (!s.display.soundOn || s.display.effectsMuted) {
        return {};
    }
    return s.paths.programFolder / "sons" / fileName;
}

void Program::speakWordAt(int col, int line)
{
    const std::optional<SpokenWord> word =
        SpeakWordAt(*programState, speechWorker, col, line, heardCellsReporter());
    if (!word) {
        return;
    }
    if (programState->exercise.fixedExercise) {
        programState->celebration.effectArea =
            effectAreaAround(programState->board, word->columns, word->line);
    }
    if (word->hiddenWordFound) {
        timerHost->start(HiddenWordEffectTimer, 50);
    }
}

void Program::speakBoard()
{
    SpeakBoard(*programState, speechWorker, heardCellsReporter());
}

HeardCells Program::heardCellsReporter() const
{
    return [inbox = heardWordInbox, wake = hooks.heardWordChanged](const std::vector<QPoint>& cells) {
        {
            std::lock_guard guard(inbox->lock);
            inbox->latest = cells;
        }
        if (wake) {
            wake();
        }
    };
}

void Program::outlineHeardWord(std::vector<QPoint> cells)
{
    ProgramState& s = *programState;
    if (cells != s.heardWord.cells) {
        s.damage += heardWordOutline(s);
        s.heardWord.cells = std::move(cells);
        s.damage += heardWordOutline(s);
    }
}

QRegion Program::showHeardWord()
{
    std::optional<std::vector<QPoint>> latest;
    {
        std::lock_guard guard(heardWordInbox->lock);
        latest = std::exchange(heardWordInbox->latest, std::nullopt);
    }
    if (latest) {
        outlineHeardWord(std::move(*latest));
    }
    return finish();
}

// Once the purge has returned no word of the texts it dropped can be reported any more; what
// was reported before it and not shown yet is dropped here.
void Program::stopSpeech()
{
    speechWorker.StopSpeech();
    {
        std::lock_guard guard(heardWordInbox->lock);
        heardWordInbox->latest.reset();
    }
    outlineHeardWord({});
}

void Program::showConfigurationPanel()
{
    if (hooks.showConfigurationPanel) {
        hooks.showConfigurationPanel();
    }
}

// The deferred start-up applies the choices of the last run, without writing them back.
void Program::loadSettings()
{
    ProgramState& s = *programState;
    const std::optional<std::string> bytes = readSettingsFile(s.paths.settingsFilePath);
    if (!bytes) {
        return; // a first run: every choice keeps its start-up value
    }
    const int wasLoading = std::exchange(s.display.settingsLoading, 1);
    applySettings(decodeSettings(*bytes, s.voices.voiceCount()));
    loadWordList(s.wordList.listPath);
    chooseVoice(s.voices.selectedVoiceIndex);
    s.display.settingsLoading = wasLoading;
}

void Program::applySettings(const SettingsRecord& record)
{
    ProgramState& s = *programState;
    s.palette = {record.backgroundColour, record.cellColour, record.keyboardPanelColour};
    s.panel.colourIndex = record.colourScheme;
    s.commandBar.hidden.listHelp = record.hideHelpIcon;
    s.commandBar.hidden.listSolution = record.hideSolutionIcon;
    s.wordList.randomDraw = record.randomDraw;
    s.wordList.listPath = record.wordListPath;
    s.panel.zoomIndex = record.zoomIndex;
    s.panel.lineCountIndex = record.lineCountIndex;
    s.panel.cellsPerLineIndex = record.cellsPerLineIndex;
    if (record.voiceIndex >= 0) {
        s.voices.selectedVoiceIndex = record.voiceIndex;
    }
    s.display.effectsMuted = record.soundEffectsOff;
    s.display.visualEffectsMuted = record.visualEffectsOff;
    s.panel.autoPlacement = record.autoPlacement;
    s.wordList.autoAdvanceDelay = record.autoAdvanceDelay;
    s.wordList.autoAdvanceIndex = record.autoAdvanceIndex;
    s.speech.panelRate = record.rateSlider - 10;
    ApplyZoomFromSettings(record.zoomIndex, record.colourScheme);
}

// One rebuild at the saved zoom, colours and board size, keys included, so that the keys are
// never drawn at one zoom on cells of another.
void Program::ApplyZoomFromSettings(int zoomIndex, int colourScheme)
{
    ProgramState& s = *programState;
    // A letter placed in the instant before is kept: the board is saved first, and stays on
    // screen if that fails.
    reportFailedSave(changeKeyboardZoom(s, zoomIndex, colourScheme, BoardOnScreen::Keep));
    reloadCommandIcons();
    s.damage += wholeClient(s);
}

// A choices file that cannot be written costs only the next run's choices; a message at every
// click of the panel would cost more, so it is said once, until a save works again.
void Program::reportFailedSaveOnce(const platform::WriteResult& saved, bool& failing)
{
    if (!saved.ok && !failing) {
        reportFailedSave(saved);
    }
    failing = !saved.ok;
}

void Program::saveSettings()
{
    reportFailedSaveOnce(SaveSettings(*programState), settingsSaveFailing);
}

void Program::saveReadingAids()
{
    reportFailedSaveOnce(
        writeReadingAids(programState->paths.readingAidsFilePath, programState->readingAids),
        readingAidsSaveFailing);
}

void Program::chooseLetterEcho(LetterEcho echo)
{
    programState->readingAids.letterEcho = echo;
    saveReadingAids();
}

void Program::chooseTypeface(LetterTypeface typeface)
{
    ProgramState& s = *programState;
    if (s.readingAids.typeface == typeface) {
        return;
    }
    s.readingAids.typeface = typeface;
    loadedPictures.keyboard = loadKeyboardSheets(s.paths.programFolder, *messageBoxes, typeface);
    saveReadingAids();
    if (hooks.typefaceChanged) {
        hooks.typefaceChanged();
    }
    s.damage += wholeClient(s);
    repaint(finish());
}

void Program::reloadCommandIcons()
{
    ProgramState& s = *programState;
    loadCommandIcons(loadedPictures.commandIcons, s.commandBar, s.paths.programFolder,
                     s.keyboard.iconScale);
    layoutCommandIcons(s.commandBar, s.keyboard.iconScale, s.board.clientSize.width(),
                       s.board.clientSize.height());
}

void Program::panelChanged()
{
    saveSettings();
    repaint(finish());
}

void Program::repaint(const QRegion& area)
{
    if (hooks.repaint && !area.isEmpty()) {
        hooks.repaint(area);
    }
}

void Program::setAutoPlacement(bool on)
{
    programState->panel.autoPlacement = on ? 1 : 0;
    programState->damage += wholeClient(*programState);
    panelChanged();
}

void Program::setEffectsMuted(bool soundEffects, bool visualEffects)
{
    programState->display.effectsMuted = soundEffects ? 1 : 0;
    programState->display.visualEffectsMuted = visualEffects ? 1 : 0;
    panelChanged();
}

void Program::chooseColourScheme(int colourScheme)
{
    ProgramState& s = *programState;
    s.panel.colourIndex = std::clamp(colourScheme, 0, 2);
    reportFailedSave(changeColourScheme(s, s.panel.colourIndex, BoardOnScreen::Keep));
    panelChanged();
}

void Program::chooseZoom(int zoomIndex)
{
    ProgramState& s = *programState;
    s.panel.zoomIndex = std::clamp(zoomIndex, 0, 4);
    if (s.module == Module::Puzzle) {
        return; // the puzzle's pieces have their own size
    }
    reportFailedSave(
        changeKeyboardZoom(s, s.panel.zoomIndex, s.panel.colourIndex, BoardOnScreen::Keep));
    reloadCommandIcons();
    panelChanged();
    fitFrame();
}

void Program::chooseLineCount(int lineCountIndex)
{
    ProgramState& s = *programState;
    s.panel.lineCountIndex = std::clamp(lineCountIndex, 0, BoardLines - 1);
    s.board.lineCount = s.panel.lineCountIndex + 1;
    boardSizeChanged();
}

void Program::chooseCellsPerLine(int cellsPerLineIndex)
{
    ProgramState& s = *programState;
    s.panel.cellsPerLineIndex = std::clamp(cellsPerLineIndex, 0, BoardColumns / 2 - 1);
    s.board.cellsPerLine = 2 * s.panel.cellsPerLineIndex + 2;
    boardSizeChanged();
}

void Program::boardSizeChanged()
{
    ProgramState& s = *programState;
    if (s.module == Module::Puzzle) {
        panelChanged(); // the letter board takes the new size when it comes back
        return;
    }
    applyLayout(s, computeLayout(s), false);
    // What no longer fits is dropped from the board.
    applyText(s, s.exercise.editorText);
    s.damage += wholeClient(s);
    panelChanged();
    fitFrame();
}

void Program::fitFrame()
{
    if (hooks.fitFrame) {
        hooks.fitFrame(fittedClientSize(*programState));
    }
}

void Program::chooseVoice(int voiceIndex)
{
    VoiceTable& voices = programState->voices;
    if (voiceIndex == voices.appliedVoiceIndex || voiceIndex < 0 ||
        voiceIndex >= voices.voiceCount()) {
        return;
    }
    voices.appliedVoiceIndex = voiceIndex;
    voices.selectedVoiceIndex = voiceIndex;
    trace(*programState, "combo voice " + std::to_string(voiceIndex) + "\n");
    ApplyVoice(*programState, speechWorker, voiceIndex, false);
    panelChanged();
}

void Program::chooseRate(int sliderPosition)
{
    programState->speech.panelRate = std::clamp(sliderPosition, 0, 20) - 10;
    ApplySpeechRate(programState->voices, speechWorker, programState->speech.panelRate);
    panelChanged();
}

void Program::chooseVolume(int volume)
{
    programState->speech.panelVolume = std::clamp(volume, 0, 100);
    speechWorker.SetSpeechVolume(static_cast<std::uint16_t>(programState->speech.panelVolume));
    panelChanged();
}

bool Program::installVoices()
{
    const std::filesystem::path installer = programState->paths.programFolder / "vocalsetup";
    if (!programStarter(installer)) {
        messageBoxes->showMessage(
            QStringLiteral("Le programme d'installation des voix n'a pas pu être lancé : %1")
                .arg(QString::fromStdString(installer.string())));
        return false;
    }
    return true;
}

void Program::installVoicesAndQuit()
{
    if (installVoices()) {
        timerHost->start(InstallerQuitTimer, 500);
    }
}

void Program::setVoicePromptHidden(bool hidden)
{
    const std::filesystem::path& marker = programState->paths.voicePromptMarkerPath;
    std::error_code ignored;
    if (!hidden) {
        std::filesystem::remove(marker, ignored);
    } else if (!std::filesystem::exists(marker, ignored)) {
        // The prompt comes back at the next start when the marker cannot be written, as
        // nothing is lost by that.
        (void)platform::writeFileAtomically(marker, {});
    }
}

bool Program::voicePromptHidden() const
{
    std::error_code ignored;
    return std::filesystem::exists(programState->paths.voicePromptMarkerPath, ignored);
}

void Program::showExerciseEditor()
{
    if (hooks.showExerciseEditor) {
        hooks.showExerciseEditor();
    }
}

void Program::editExerciseText(const std::string& text)
{
    ProgramState& s = *programState;
    s.exercise.editorText = text;
    mirroredText = text; // the editor already shows it
    if (s.module == Module::Puzzle) {
        return; // no board to show it on: the records are pieces
    }
    if (s.exercise.fixedExercise) {
        fixExerciseFromEditor(true);
        return;
    }
    applyText(s, text);
    repaint(finish());
}

void Program::fixExerciseFromEditor(bool on)
{
    ProgramState& s = *programState;
    if (s.module == Module::List || s.module == Module::Puzzle) {
        return;
    }
    s.exercise.fixedExercise = on ? 1 : 0;
    mirroredFixed = s.exercise.fixedExercise;
    applyText(s, s.exercise.editorText);
    fixExercise(s, on);
    s.damage += wholeClient(s);
    repaint(finish());
}

void Program::clearExercise()
{
    ProgramState& s = *programState;
    resetBoardWithoutAnimation(s);
    invalidateChangedCells(s, true);
    s.damage += wholeClient(s);
    repaint(finish());
}

void Program::openExercise(const std::filesystem::path& file)
{
    ProgramState& s = *programState;
    if (s.module == Module::Puzzle) {
        switchTo(Module::French); // an exercise needs a board; the puzzle is kept first
        if (s.module == Module::Puzzle) {
            return;
        }
    }
    const std::string error = openExerciseFile(s, file);
    if (!error.empty()) {
        messageBoxes->showMessage(QString::fromStdString(error));
        return;
    }
    applyLayout(s, computeLayout(s), true);
    if (s.exercise.fixedExercise) {
        fixExercise(s, true);
    }
    s.damage += wholeClient(s);
    repaint(finish());
    fitFrame();
}

void Program::saveExercise(const std::filesystem::path& file)
{
    reportFailedSave(saveBoardFile(*programState, file));
}

std::filesystem::path Program::exerciseFolder() const
{
    const Paths& paths = programState->paths;
    return platform::isWritableFolder(paths.programFolder) ? paths.programFolder : paths.dataFolder;
}

void Program::loadWordList(const std::filesystem::path& file)
{
    ProgramState& s = *programState;
    s.celebration.currentWordIndex = -1;
    s.words.fileOrderItems.clear();
    if (!file.empty()) {
        s.words.fileOrderItems = readWordListFile(file).value_or(std::vector<std::string>{});
    }
    orderList(s.words, s.wordList.randomDraw != 0, randomGenerator);
    if (hooks.wordListChanged) {
        hooks.wordListChanged();
    }
}

void Program::openWordList(const std::filesystem::path& file)
{
    programState->wordList.listPath = file.string();
    saveSettings();
    loadWordList(file);
}

void Program::saveWordList(const std::filesystem::path& file, const std::string& text)
{
    if (!saveList(file, text).ok) {
        messageBoxes->showMessage(QStringLiteral("problème d'ouverture du  fichier %1 !")
                                      .arg(QString::fromStdString(file.string())));
    }
}

void Program::editWordList(const std::string& text)
{
    rebuildListFromText(programState->words, text);
}

void Program::setRandomDraw(bool on)
{
    programState->wordList.randomDraw = on ? 1 : 0;
    orderList(programState->words, on, randomGenerator);
    saveSettings();
}

void Program::setHiddenListIcons(bool help, bool solution)
{
    ProgramState& s = *programState;
    s.commandBar.hidden.listHelp = help ? 1 : 0;
    s.commandBar.hidden.listSolution = solution ? 1 : 0;
    s.damage += iconRect(s, CommandIcon::ListHelp);
    s.damage += iconRect(s, CommandIcon::ListSolution);
    panelChanged();
}

void Program::chooseAutoAdvance(int index)
{
    WordListChoices& choices = programState->wordList;
    choices.autoAdvanceIndex = std::clamp(index, 0, static_cast<int>(AutoAdvanceDelays.size()) - 1);
    choices.autoAdvanceDelay = AutoAdvanceDelays[static_cast<size_t>(choices.autoAdvanceIndex)];
    saveSettings();
}

std::filesystem::path Program::wordListFolder() const
{
    return ownFolder("Liste-de-mots");
}

std::filesystem::path Program::ownFolder(const char* name) const
{
    const Paths& paths = programState->paths;
    const std::filesystem::path shipped = paths.programFolder / name;
    if (paths.dataFolder == paths.programFolder) {
        return shipped;
    }
    // The teacher's own files go beside copies of the shipped ones, which are never overwritten.
    const std::filesystem::path own = paths.dataFolder / name;
    std::error_code ignored;
    std::filesystem::create_directories(own, ignored);
    std::filesystem::copy(shipped, own,
                          std::filesystem::copy_options::skip_existing |
                              std::filesystem::copy_options::recursive,
                          ignored);
    return own;
}

void Program::showListManager()
{
    if (hooks.showListManager) {
        hooks.showListManager();
    }
}

void Program::chooseWordListToOpen()
{
    if (hooks.chooseWordListToOpen) {
        hooks.chooseWordListToOpen();
    }
}

void Program::showPuzzlePanel()
{
    if (hooks.showPuzzlePanel) {
        hooks.showPuzzlePanel();
    }
}

void Program::puzzlePanelChanged(void (PuzzleMode::*apply)())
{
    ProgramState& s = *programState;
    if (s.module != Module::Puzzle) {
        s.puzzle.rebuildPending = 1;
        return;
    }
    if (apply) {
        (puzzle->*apply)();
    }
    reportFailedSave(puzzle->savePuzzleState());
    repaint(finish());
}

void Program::choosePieceCount(int wantedPieces)
{
    programState->puzzle.wantedPieces = std::clamp(wantedPieces, 2, 1000);
    puzzlePanelChanged(&PuzzleMode::rebuildFromPicture);
}

void Program::choosePuzzleZoom(int zoomIndex)
{
    PuzzleState& kept = programState->puzzle;
    kept.puzzleZoomIndex = std::clamp(zoomIndex, 0, static_cast<int>(zoomSteps.size()) - 1);
    kept.puzzleZoom = zoomSteps[static_cast<size_t>(kept.puzzleZoomIndex)];
    puzzlePanelChanged(&PuzzleMode::rebuildWithZoom);
}

void Program::chooseModelZoom(int zoomIndex)
{
    PuzzleState& kept = programState->puzzle;
    kept.modelZoomIndex = std::clamp(zoomIndex, 0, static_cast<int>(zoomSteps.size()) - 1);
    kept.modelZoom = zoomSteps[static_cast<size_t>(kept.modelZoomIndex)];
    puzzlePanelChanged(&PuzzleMode::rebuildModel);
}

void Program::setPuzzleOptions(bool soundEffectsOff, bool doubleClickPlacementOff,
                               bool solutionHidden, bool visualEffectsOff)
{
    ProgramState& s = *programState;
    s.display.puzzleEffectsMuted = soundEffectsOff ? 1 : 0;
    s.puzzle.doubleClickPlacementOff = doubleClickPlacementOff ? 1 : 0;
    s.commandBar.hidden.puzzleSolution = solutionHidden ? 1 : 0;
    s.puzzle.visualEffectsOff = visualEffectsOff ? 1 : 0;
    s.damage += iconRect(s, CommandIcon::PuzzleSolution);
    puzzlePanelChanged(nullptr);
}

void Program::choosePuzzleToOpen()
{
    if (!hooks.choosePuzzleToOpen) {
        return;
    }
    const std::filesystem::path chosen = hooks.choosePuzzleToOpen(puzzleFolder());
    if (!chosen.empty()) {
        openPuzzle(chosen);
    }
}

void Program::choosePuzzleFileToSave()
{
    if (!hooks.choosePuzzleFileToSave) {
        return;
    }
    // Beside the pictures, named after the picture, in a folder the user may write to.
    const std::filesystem::path proposed =
        puzzleFolder() / (programState->paths.puzzleImagePath.filename().string() + ".pz");
    const std::filesystem::path chosen = hooks.choosePuzzleFileToSave(proposed);
    if (!chosen.empty()) {
        savePuzzle(chosen);
    }
}

void Program::openPuzzle(const std::filesystem::path& file)
{
    if (programState->module != Module::Puzzle) {
        return;
    }
    const std::string error = puzzle->open(file);
    if (!error.empty()) {
        messageBoxes->showMessage(QString::fromStdString(error));
        return;
    }
    programState->damage += wholeClient(*programState);
    if (hooks.puzzlePanelValuesChanged) {
        hooks.puzzlePanelValuesChanged();
    }
}

void Program::savePuzzle(const std::filesystem::path& file)
{
    reportFailedSave(puzzle->savePuzzleFile(file));
}

std::filesystem::path Program::puzzleFolder() const
{
    return ownFolder("Puzzles");
}
