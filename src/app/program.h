// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/boardvoice.h"
#include "app/exerciseediting.h"
#include "app/keptchoices.h"
#include "app/modeservices.h"
#include "app/programservices.h"
#include "app/progresslog.h"
#include "app/progressviewing.h"
#include "app/puzzlepanelchoices.h"
#include "app/rewards.h"
#include "app/screenmode.h"
#include "app/settingschoices.h"
#include "app/voiceinstallation.h"
#include "app/wordlistediting.h"
#include "effects/rewardplayer.h"
#include "platform/messageboxes.h"
#include "platform/programfolders.h"
#include "platform/soundplayer.h"
#include "platform/timerhost.h"
#include "speech/speechengine.h"
#include "state/programstate.h"
#include "view/bubbleplacement.h"
#include "view/fireworkframes.h"
#include "view/viewpictures.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <QObject>
#include <QRegion>
#include <QSize>
#include <random>
#include <string>

class QPainter;

// What the program asks of the window it is shown in. Each may be left empty: the program then
// does without (no repaint request, no bubble, no frame fit, no dialog, no way to end). The
// panels' own windows attach themselves to their facets.
struct ProgramHooks {
    // Repaint a client area changed by a timer tick.
    std::function<void(const QRegion& area)> repaint;
    // Called from the audio's thread when the voice reaches another word: the window has
    // showHeardWord() run on its own thread, soon, and repaints what it returns.
    std::function<void()> heardWordChanged;
    // The hover bubble with its Windows-1252 text near the pointer, clear of the other icons;
    // an empty text hides it.
    std::function<void(const BubbleSpot& spot, const std::string& text)> showBubble;
    // Resize the frame so its client area is `clientSize` (unless maximised) and report the new
    // size back through Program::resize.
    std::function<void(QSize clientSize)> fitFrame;
    // A configuration or editing window, or any modal window, is open: no bubble over it.
    std::function<bool()> anyDialogVisible;
    // The colour dialog: the chosen colour, nothing when cancelled.
    std::function<std::optional<ColorRef>(ColorRef initial)> chooseColour;
    // Ends the program with an exit status.
    std::function<void(int status)> quit;
    // No French voice was found at start: the prompt offering to install one, shown modally
    // (the start-up goes on once it is closed).
    std::function<void()> showVoicePrompt;
    // The panels, each brought to the front (hidden first, so it comes to the front).
    std::function<void()> showConfigurationPanel;
    std::function<void()> showExerciseEditor;
    std::function<void()> showListManager;
    std::function<void()> showPuzzlePanel;
    // The list manager's "Ouvrir une liste ": the teacher may open a list (through the word
    // list facet) before it returns.
    std::function<void()> chooseWordListToOpen;
};

struct ProgramSetup {
    platform::ProgramFolders folders;
    SchoolSetup school; // none: a home computer
    std::unique_ptr<platform::TimerHost> timers;
    std::unique_ptr<platform::MessageBoxes> messages;
    std::unique_ptr<platform::SoundPlayer> sounds;
    std::unique_ptr<SpeechEngine> speechEngine; // null: the program is silent
    ProgramHooks hooks;
    // The seed of the program's one random generator; none: a seed from the system.
    std::optional<std::uint32_t> randomSeed;
    // Chance and clock of the reward pictures; empty: the product's.
    EffectSources effectSources;
    // Starts a program beside this one, detached; false when it could not start. Empty: the
    // desktop's.
    std::function<bool(const std::filesystem::path& program)> startProgram;
    // Opens a document with the desktop's application for it, calling `failed` (maybe later)
    // when there is none. Empty: the desktop's.
    std::function<void(const std::filesystem::path& document, std::function<void()> failed)>
        openDocument;
    // Decodes the puzzle's firework frames (on a thread of its own). Empty: from the files.
    FireworkFrameSource::Decoder decodeFireworks;
    // The clock of the progress record's dates and times. Empty: the system's.
    std::function<QDateTime()> clock;
};

// The program without its window: it owns the state, the services, the screen modes and the
// panels' facets, and takes every input. Each entry point returns the client area to repaint;
// timer ticks and panel changes hand theirs to the repaint hook. It never asks which module is
// on screen: the active mode answers.
class Program : private FrameRequests,
                private SaveReports,
                private ModuleSwitching,
                private PanelRequests
{
public:
    explicit Program(ProgramSetup setup);
    ~Program() override;
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // The window exists: the animation, deferred start-up and hover timers start.
    void start();

    QRegion press(QPoint point, int buttons);
    QRegion move(QPoint point, int buttons);
    QRegion release(QPoint point);
    QRegion doubleClick(QPoint point, int buttons);
    // The pointer left the view, or a modal window took the input: no bubble until it comes
    // back and rests on an icon again.
    void pointerLeft();
    QRegion tick(int timerId);
    QRegion command(CommandIcon icon);
    // The client area now has `clientSize`; with `reapplyText` the board text is laid out again
    // on the moved cells (not before the window is first shown).
    QRegion resize(QSize clientSize, bool reapplyText);
    // How many device pixels one of the scene's pixels spans (the window's fit times the screen's
    // density): keys shown larger are drawn from the sheets of a larger zoom, decoded by the next
    // entry point.
    void setDeviceScale(double devicePixelsPerPixel) { deviceScale = devicePixelsPerPixel; }
    // The cells of the word the voice has reached become the ones outlined. Returns the area to
    // repaint; nothing when the voice has not moved since.
    QRegion showHeardWord();
    // The window is being closed by the desktop (its close box, the end of the session): the
    // active module's work is kept as the quit icon keeps it, without the quit icon's question,
    // since closing already says "quit"; only work that would be lost asks first. Returns whether
    // the window may close.
    bool closeWindow();
    // Another child's files are about to take the place of these: the work is kept as
    // closeWindow keeps it, and only work that would be lost asks first. Returns whether the
    // other child may be opened.
    bool keepForAnotherChild();

    // Draws the whole frame for `state().board.clientSize`, with the reward playing over it;
    // reads the state, changes nothing.
    void drawFrame(QPainter& target) const;
    // The frame for paper: as drawn with `screenBackground`, else on white where the screen shows
    // its background colour, which saves a page of ink. On white a playing reward is left out:
    // its frames are pictures of the screen, background and all.
    void drawPrintedFrame(QPainter& target, bool screenBackground) const;

    // Whether some handler, generic or of a mode, takes the icon's command.
    bool hasHandler(CommandIcon icon) const;

    // The facets: what each panel or window changes, and nothing else.
    SettingsChoices& settingsChoices() { return settings; }
    ExerciseEditing& exerciseEditing() { return exerciseEditor; }
    WordListEditing& wordListEditing() { return wordLists; }
    PuzzlePanelChoices& puzzlePanelChoices() { return *puzzlePanel; }
    VoiceInstallation& voiceInstallation() { return installation; }
    ProgressViewing& progressViewing() { return progressView; }

    // For the window's sound test and for tests: what is on screen and under way.
    ProgramState& state() { return *programState; }
    const ProgramState& state() const { return *programState; }
    SpeechWorker& speech() { return boardVoice.speech(); }
    Rewards& rewards() { return modeRewards; }
    const RewardPlayer& rewardPlayer() const { return rewardPlayback; }
    const ViewPictures& pictures() const { return loadedPictures; }
    FireworkFrameSource& fireworks() { return fireworkFrames; }
    bool deferredStartupDone() const { return startupDone; }

private:
    using CommandHandler = void (Program::*)();
    static CommandHandler genericCommand(CommandIcon icon);

    // The services lent to the modes and facets.
    void repaintChanges() override;
    void fitFrame() override;
    void reportFailedSave(const platform::WriteResult& result) override;
    // Leaves the active module, keeping it (and its board) when what it keeps cannot be saved.
    void switchTo(Module target) override;
    void showConfigurationPanel() override;
    void showExerciseEditor() override;
    void showListManager() override;
    void showPuzzlePanel() override;
    void chooseWordListToOpen() override;
    void choosePuzzleToOpen() override;
    void choosePuzzleFileToSave() override;

    ScreenMode& activeMode() const;
    ModeServices modeServices();
    // The frame as drawn without the reward over it: what a reward plays on.
    void drawScene(QPainter& target, std::optional<ColorRef> paper = std::nullopt) const;
    QImage sceneImage() const;
    QRegion finish();
    // Decodes the keyboard sheets the frame is about to need, and lets go of the others.
    void keepSheetsShown();
    bool animationNeeded() const;
    void repaint(const QRegion& area);
    void runDeferredStartup();
    void startIconFeedback(const std::vector<CommandIcon>& pressed);
    // Input came: the hover timer watches the pointer again (see the hover tick).
    void wakeHoverTimer();
    void showBubble();
    void hideBubble();
    void endIconFeedback();

    void quitCommand();
    // Keeps the active module's work before the program ends, saying a failed save; true when
    // nothing the child did would be lost by ending now.
    bool keepBeforeEnding();
    void manualCommand();
    void backgroundCommand();
    void soundCommand();
    void keyboardCommand();
    void frenchModuleCommand();
    void mathModuleCommand();
    void listModuleCommand();
    void puzzleModuleCommand();
    void clearAllCommand();
    void readAloudCommand();
    void stopReadingCommand();

    ProgramHooks hooks;
    std::unique_ptr<platform::TimerHost> timerHost;
    std::unique_ptr<platform::MessageBoxes> messageBoxes;
    std::unique_ptr<platform::SoundPlayer> soundPlayer;
    ViewPictures loadedPictures;
    std::mt19937 randomGenerator;
    std::unique_ptr<ProgramState> programState;
    BoardVoice boardVoice;
    RewardPlayer rewardPlayback;
    Rewards modeRewards;
    FireworkFrameSource fireworkFrames;
    std::function<void(const std::filesystem::path&, std::function<void()>)> documentOpener;
    KeptChoices kept;
    VoiceInstallation installation;
    ExerciseEditing exerciseEditor;
    SettingsChoices settings;
    WordListEditing wordLists;
    ProgressLog progressLog;
    ProgressViewing progressView;
    std::array<std::unique_ptr<ScreenMode>, ModuleCount> modes; // indexed by Module
    std::unique_ptr<PuzzlePanelChoices> puzzlePanel;            // made with the puzzle's mode
    bool startupDone = false;
    bool timersStarted = false; // the window exists: the animation timer may run
    double deviceScale = 1.0;
    // Parent of the desktop's answers still awaited; last, so that it goes first and no answer
    // reaches a program half destroyed.
    QObject documentQueries;
};
