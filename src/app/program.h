// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/screenmode.h"
#include "effects/rewardplayer.h"
#include "platform/atomicfile.h"
#include "platform/messageboxes.h"
#include "platform/programfolders.h"
#include "platform/soundplayer.h"
#include "platform/timerhost.h"
#include "settings/settingsrecord.h"
#include "speech/boardspeech.h"
#include "speech/speechengine.h"
#include "speech/speechworker.h"
#include "state/programstate.h"
#include "view/fireworkframes.h"
#include "view/viewpictures.h"

#include <QRegion>
#include <QSize>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <string>

class PuzzleMode;
class QPainter;

// What the program asks of the window it is shown in. Each may be left empty: the program then
// does without (no repaint request, no bubble, no frame fit, no dialog, no way to end).
struct ProgramHooks {
    // Repaint a client area changed by a timer tick.
    std::function<void(const QRegion& area)> repaint;
    // Called from the audio's thread when the voice reaches another word: the window has
    // showHeardWord() run on its own thread, soon, and repaints what it returns.
    std::function<void()> heardWordChanged;
    // The hover bubble at client pixels `at`; an empty (Windows-1252) text hides it.
    std::function<void(QPoint at, const std::string& text)> showBubble;
    // Resize the frame so its client area is `clientSize` (unless maximised) and report the new
    // size back through Program::resize.
    std::function<void(QSize clientSize)> fitFrame;
    // A configuration or editing window is open: no bubble over it.
    std::function<bool()> anyDialogVisible;
    // The colour dialog: the chosen colour, nothing when cancelled.
    std::function<std::optional<ColorRef>(ColorRef initial)> chooseColour;
    // Ends the program with an exit status.
    std::function<void(int status)> quit;
    // Shows the configuration panel (hidden first, so it comes to the front).
    std::function<void()> showConfigurationPanel;
    // Shows the exercise editor the same way.
    std::function<void()> showExerciseEditor;
    // The board rewrote the exercise text or its "Fixer l'exercice" state: the editor mirrors
    // them (`state().exercise`).
    std::function<void()> exerciseChanged;
    // The letters' typeface changed (`state().readingAids`): the editor's text follows it.
    std::function<void()> typefaceChanged;
    // Shows the list manager the same way.
    std::function<void()> showListManager;
    // The list manager's "Ouvrir une liste ": the teacher may open a list (through
    // Program::openWordList) before it returns.
    std::function<void()> chooseWordListToOpen;
    // Another list was loaded: the list manager shows its items (`state().words`).
    std::function<void()> wordListChanged;
    // Shows the puzzle panel (hidden first, so it comes to the front).
    std::function<void()> showPuzzlePanel;
    // A puzzle file brought other panel values: the puzzle panel shows `state().puzzle` again.
    std::function<void()> puzzlePanelValuesChanged;
    // "Charger un puzzle", starting in `folder`: the chosen picture or puzzle file, empty when
    // cancelled.
    std::function<std::filesystem::path(const std::filesystem::path& folder)> choosePuzzleToOpen;
    // No French voice was found at start: the prompt offering to install one, shown modally
    // (the start-up goes on once it is closed).
    std::function<void()> showVoicePrompt;
    // "Sauvegarder  le puzzle", proposing `proposed`: the chosen file, empty when cancelled.
    std::function<std::filesystem::path(const std::filesystem::path& proposed)>
        choosePuzzleFileToSave;
};

struct ProgramSetup {
    platform::ProgramFolders folders;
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
};

// The program without its window: it owns the state, the services and the screen modes, and
// takes every input. Each entry point returns the client area to repaint; timer ticks hand
// theirs to the repaint hook.
class Program
{
public:
    explicit Program(ProgramSetup setup);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // The window exists: the animation, deferred start-up and hover timers start.
    void start();

    QRegion press(QPoint point, int buttons);
    QRegion move(QPoint point, int buttons);
    QRegion release(QPoint point);
    QRegion doubleClick(QPoint point, int buttons);
    QRegion tick(int timerId);
    QRegion command(CommandIcon icon);
    // The client area now has `clientSize`; with `reapplyText` the board text is laid out again
    // on the moved cells (not before the window is first shown).
    QRegion resize(QSize clientSize, bool reapplyText);

    // Draws the whole frame for `state().board.clientSize`, with the reward playing over it;
    // reads the state, changes nothing.
    void drawFrame(QPainter& target) const;

    // Whether some handler, generic or of a mode, takes the icon's command.
    bool hasHandler(CommandIcon icon) const;

    // The configuration panel's changes. Each takes effect at once on the screen and in the
    // voice, is repainted through the repaint hook and is saved in the settings file.
    void setAutoPlacement(bool on);
    void setEffectsMuted(bool soundEffects, bool visualEffects);
    void chooseColourScheme(int colourScheme);
    void chooseZoom(int zoomIndex);
    void chooseLineCount(int lineCountIndex);
    void chooseCellsPerLine(int cellsPerLineIndex);
    // Nothing happens when the voice is the one applied last.
    void chooseVoice(int voiceIndex);
    void chooseRate(int sliderPosition); // 0..20, the rate plus 10
    void chooseVolume(int volume);       // 0..100
    // The reading aids, kept in a file of their own at each change rather than in the settings.
    void chooseLetterEcho(LetterEcho echo);
    // Keys and tiles are drawn from the typeface's sheets at once; the editor's text follows.
    void chooseTypeface(LetterTypeface typeface);
    // Starts the voice installer that lies beside the program; a French message says so when
    // it cannot be started. Returns whether it started.
    bool installVoices();
    // The voice prompt's "Installer la voix": the installer starts and, half a second later,
    // the program ends without saving (the voices are found at the next start). When the
    // installer cannot start the program goes on.
    void installVoicesAndQuit();
    // The voice prompt's "Ne plus voir ce message": kept as the marker file's existence.
    void setVoicePromptHidden(bool hidden);
    bool voicePromptHidden() const;
    void showConfigurationPanel();

    // The exercise editor's changes. Texts are Windows-1252.
    // The text box changed: the board follows it, and while the exercise is fixed it is fixed
    // again on the new text.
    void editExerciseText(const std::string& text);
    // "Fixer l'exercice", in the French and mathematics modules.
    void fixExerciseFromEditor(bool on);
    // The editor's "Effacer tout": board and text emptied at once, the exercise no longer fixed.
    void clearExercise();
    // "Ouvrir": the file onto the board (following its module), laid out for the panel's board
    // size. A file that cannot be read leaves the board as it is and says so in French.
    void openExercise(const std::filesystem::path& file);
    // "Enregistrer" and Ctrl+S; a failed save says so in French and leaves the old file whole.
    void saveExercise(const std::filesystem::path& file);
    // Where the open and save dialogs start: the program folder when it is writable.
    std::filesystem::path exerciseFolder() const;
    void showExerciseEditor();

    // The list manager's changes; texts are Windows-1252. Each option is kept for the next run.
    // Opens a word list; one that cannot be read gives an empty list, which the dictation then
    // asks to replace.
    void openWordList(const std::filesystem::path& file);
    // Writes the list manager's text; a French message says so when the file cannot be written.
    void saveWordList(const std::filesystem::path& file, const std::string& text);
    // The list manager's text box changed: its lines are the list now.
    void editWordList(const std::string& text);
    void setRandomDraw(bool on);
    void setHiddenListIcons(bool help, bool solution);
    void chooseAutoAdvance(int index); // a row of the list manager's delay list
    // Where the list dialogs start: the shipped lists, copied to the data folder when the
    // program folder cannot be written.
    std::filesystem::path wordListFolder() const;
    void showListManager();
    // The list manager's open dialog, from the dictation when no list is loaded.
    void chooseWordListToOpen();

    // The puzzle panel's changes. Each is kept at once in the kept puzzle. Outside the puzzle
    // module they are only recorded, and the puzzle is cut again when it comes back.
    void choosePieceCount(int wantedPieces); // 2..1000
    void choosePuzzleZoom(int zoomIndex);    // a row of the zoom list
    void chooseModelZoom(int zoomIndex);
    void setPuzzleOptions(bool soundEffectsOff, bool doubleClickPlacementOff, bool solutionHidden,
                          bool visualEffectsOff);
    void showPuzzlePanel();
    // The puzzle's open and save dialogs, then the file opened or written; a failure is said
    // in French and leaves the puzzle as it was.
    void choosePuzzleToOpen();
    void choosePuzzleFileToSave();
    void openPuzzle(const std::filesystem::path& file);
    void savePuzzle(const std::filesystem::path& file);
    // Where the puzzle dialogs start: the shipped pictures, copied to the data folder when the
    // program folder cannot be written.
    std::filesystem::path puzzleFolder() const;

    void playSound(int number);
    // A reward sequence over the scene; it plays after those already under way.
    void playReward(RewardRequest request);
    // Ends the reward playing and those waiting, without what was to follow them.
    void cancelRewards();
    const RewardPlayer& rewardPlayer() const { return rewards; }
    // A reward's sound from the "sons" folder, or none while the sound or the sound effects
    // are switched off.
    std::filesystem::path rewardSound(const char* fileName) const;
    // Speaks the word at a cell as a landed tile does, starting its reward when one is due.
    void speakWordAt(int col, int line);
    void speakBoard();
    // Silences the voice (StopSpeech), and the word heard is no longer outlined.
    void stopSpeech();
    // The cells of the word the voice has reached become the ones outlined. Returns the area to
    // repaint; nothing when the voice has not moved since.
    QRegion showHeardWord();

    ProgramState& state() { return *programState; }
    const ProgramState& state() const { return *programState; }
    SpeechWorker& speech() { return speechWorker; }
    platform::MessageBoxes& messages() { return *messageBoxes; }
    std::mt19937& random() { return randomGenerator; }
    const ViewPictures& pictures() const { return loadedPictures; }
    FireworkFrameSource& fireworks() { return fireworkFrames; }
    platform::TimerHost& timers() { return *timerHost; }
    bool deferredStartupDone() const { return startupDone; }

private:
    using CommandHandler = void (Program::*)();
    static CommandHandler genericCommand(CommandIcon icon);

    ScreenMode& activeMode() const;
    // The frame as drawn without the reward over it: what a reward plays on.
    void drawScene(QPainter& target) const;
    QImage sceneImage() const;
    QRegion finish();
    bool animationNeeded() const;
    // Changes made outside the view's own calls (a tick, a panel) reach the screen here.
    void repaint(const QRegion& area);
    void runDeferredStartup();
    void startIconFeedback(const std::vector<CommandIcon>& pressed);
    void endIconFeedback();
    void reportFailedSave(const platform::WriteResult& result);
    // `failing` remembers that the file's failure was said.
    void reportFailedSaveOnce(const platform::WriteResult& saved, bool& failing);
    void loadSettings();
    void applySettings(const SettingsRecord& record);
    void ApplyZoomFromSettings(int zoomIndex, int colourScheme);
    void saveSettings();
    void saveReadingAids();
    void reloadCommandIcons();
    // After a panel change: repaint what changed and keep the choice for the next run.
    void panelChanged();
    // Lines or cells per line changed: layout, board text, frame.
    void boardSizeChanged();
    // Asks the window to show the whole board and keyboard.
    void fitFrame();

    void quitCommand();
    void manualCommand();
    void backgroundCommand();
    void soundCommand();
    void keyboardCommand();
    void frenchModuleCommand();
    void mathModuleCommand();
    void listModuleCommand();
    void puzzleModuleCommand();
    // Leaves the active letter module, keeping it (and its board) when the board cannot be
    // saved; the dictation's pending timers end with it.
    void switchTo(Module target);
    void loadWordList(const std::filesystem::path& file);
    // After a puzzle panel change: applied at once in the puzzle module and kept.
    void puzzlePanelChanged(void (PuzzleMode::*apply)());
    // A shipped folder of the program folder, or its copy in the data folder (created when
    // missing) where the program folder cannot be written.
    std::filesystem::path ownFolder(const char* name) const;
    void clearAllCommand();
    void readAloudCommand();
    void stopReadingCommand();

    ProgramHooks hooks;
    std::unique_ptr<platform::TimerHost> timerHost;
    std::unique_ptr<platform::MessageBoxes> messageBoxes;
    std::unique_ptr<platform::SoundPlayer> soundPlayer;
    SpeechWorker speechWorker;
    ViewPictures loadedPictures;
    std::mt19937 randomGenerator;
    std::unique_ptr<ProgramState> programState;
    RewardPlayer rewards;
    std::array<std::unique_ptr<ScreenMode>, ModuleCount> modes; // indexed by Module
    PuzzleMode* puzzle = nullptr;                               // the puzzle's entry in `modes`
    bool startupDone = false;
    bool timersStarted = false; // the window exists: the animation timer may run
    bool settingsSaveFailing = false; // already said; said again only after a save that worked
    bool readingAidsSaveFailing = false; // the same for the reading aids' file
    std::function<bool(const std::filesystem::path&)> programStarter;
    std::function<void(const std::filesystem::path&, std::function<void()>)> documentOpener;
    // What the editor was last told, so that it hears only of changes it did not make.
    std::string mirroredText;
    int mirroredFixed = 0;
    FireworkFrameSource fireworkFrames;
    // The word the voice reached last, handed over from the audio's thread; nothing when it has
    // been shown already. Shared with the calls still on their way after the program is gone.
    struct HeardWordInbox {
        std::mutex lock;
        std::optional<std::vector<QPoint>> latest;
    };
    std::shared_ptr<HeardWordInbox> heardWordInbox = std::make_shared<HeardWordInbox>();
    HeardCells heardCellsReporter() const;
    void outlineHeardWord(std::vector<QPoint> cells);
};
