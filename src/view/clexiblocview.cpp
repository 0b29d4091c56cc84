// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/clexiblocview.h"

#include "app/hovertick.h"
#include "board/boardfile.h"
#include "board/boardoperations.h"
#include "board/keyboard.h"
#include "board/keyboardchanges.h"
#include "board/moduleswitch.h"
#include "platform/qtmessageboxes.h"
#include "platform/qtsoundplayer.h"
#include "platform/qttimerhost.h"
#include "platform/shell.h"
#include "platform/textencoding.h"
#include "platform/tracefile.h"
#include "speech/boardspeech.h"
#include "speech/deviceaudiosink.h"
#include "speech/espeakengine.h"
#include "speech/voiceselection.h"
#include "view/commandicons.h"
#include "view/drawinghelpers.h"
#include "view/draworder.h"
#include "view/layout.h"
#include "view/loadedscenepictures.h"
#include "view/scenerenderer.h"
#include "view/soundeffects.h"

#include <QApplication>
#include <QColorDialog>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <algorithm>

namespace
{

// Runs the main window as a loop of input, state change and repaint. Mouse events and timer ticks
// call board operations on the one program state; these collect changed areas in its damage
// region, which repaintDamage hands to Qt. Painting renders the whole scene into a back buffer,
// copies the exposed part to the screen and draws pressed icons on top. Construction fills in
// missing services, then loads pictures and lays out the keyboard; OnCreate must follow, since no
// timer runs before it.
std::unique_ptr<SpeechEngine> speechEngineFor(ViewSetup& setup)
{
    // Moving the engine out leaves the setup's pointer empty, so this can supply the engine once
    // per setup.
    if (setup.speechEngine) {
        return std::move(setup.speechEngine);
    }
    return EspeakEngine::create(std::make_unique<DeviceAudioSink>());
}

} // namespace

// The setup is taken by value and emptied member by member. The speech worker is initialised
// first, following the declaration order, so its engine is taken while the setup is still whole.
CLexiBlocView::CLexiBlocView(ViewSetup setup, QWidget* parent)
    : QWidget(parent), speechWorker(speechEngineFor(setup)), timers(std::move(setup.timers)),
      messages(std::move(setup.messages)),
      bubbleHost(std::move(setup.showBubble)), colourChooser(std::move(setup.chooseColour)),
      quitProgram(std::move(setup.quit)), sounds(std::move(setup.sounds))
{
    if (!timers) {
        timers = std::make_unique<platform::QtTimerHost>();
    }
    if (!messages) {
        messages = std::make_unique<platform::QtMessageBoxes>();
    }
    if (!colourChooser) {
        // A cancelled dialog returns an invalid colour; it becomes an empty optional, which
        // chooseBackgroundColour takes as no change.
        colourChooser = [](const QColor& initial) -> std::optional<QColor> {
            const QColor chosen = QColorDialog::getColor(initial);
            return chosen.isValid() ? std::optional(chosen) : std::nullopt;
        };
    }
    if (!quitProgram) {
        quitProgram = [](int status) { QCoreApplication::exit(status); };
    }
    if (!sounds) {
        sounds = std::make_unique<platform::QtSoundPlayer>();
    }
    // The handler keeps a plain pointer to this view, which owns the timer host, so the host must
    // not tick once the view is being destroyed.
    timers->setTickHandler([this](int id) { OnTimer(id); });
    // Qt no longer clears the background before a paint event, which avoids flicker but obliges
    // OnDraw to cover every exposed pixel.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Without tracking, Qt reports moves only while a button is held, and hover texts would not
    // follow a free pointer.
    setMouseTracking(true);

    // Asset paths are built from the program folder rather than by changing the current
    // directory, so nothing depends on where the program was started from.
    programState.paths = makePaths(setup.programFolder, setup.dataFolder);
    // This has to wait for makePaths, which gives the trace file its place.
    if (programState.display.traceEnabled) {
        platform::beginTraceFile(programState.paths.traceFilePath, "Start test \n");
    }

    trace(programState, "dlgopenlist2\n");
    trace(programState, "InitBitmapBack\n");
    viewPictures.fireworkFrames = loadFireworkFrames(programState.paths.programFolder);
    trace(programState, "dlgEdit\n");
    trace(programState, "dlgconfigABC\n");
    trace(programState, "InitDS\n");
    trace(programState, "dlgconfigP\n");
    trace(programState, "InitBitmap\n");
    // The loader is handed the message boxes, so the default for a null one has to be in place by
    // now.
    viewPictures.keyboard = loadKeyboardSheets(programState.paths.programFolder, *messages);
    trace(programState, "OpenB\n");
    loadCommandIcons(viewPictures.commandIcons, programState.commandBar,
                     programState.paths.programFolder, programState.keyboard.iconScale);
    layoutCommandIcons(programState.commandBar, programState.keyboard.iconScale, 1200, 850);
    trace(programState, "InitialiseKey\n");
    buildKeyboard(programState);
    trace(programState, "ChangeFontZ\n");
    // The zoom change works on the keys that buildKeyboard has just made, so the two calls keep
    // this order.
    changeKeyboardZoom(programState, programState.panel.zoomIndex, programState.panel.colourIndex,
                       BoardOnScreen::Restore);
    trace(programState, "OnReadDefaut\n");
}

// Members are destroyed in reverse order of declaration, so the speech worker goes last, after
// everything that may still call it.
CLexiBlocView::~CLexiBlocView() = default;

// Two of these timers keep running; the deferred start-up one is stopped by OnTimer at its first
// tick, about 600 ms after this call.
void CLexiBlocView::OnCreate()
{
    timers->start(AnimationTimer, 50);
    timers->start(DeferredStartupTimer, 600);
    timers->start(HoverTimer, 500);
}

// Whatever the id, each tick ends by advancing the flying tiles and repainting the damage. A hover
// tick therefore moves tiles too, not just the 50 ms animation tick.
void CLexiBlocView::OnTimer(int id)
{
    switch (id) {
    case DeferredStartupTimer:
        timers->kill(DeferredStartupTimer);
        runDeferredStartup();
        break;
    case AnimationTimer:
        // The first test keeps an idle counter at zero instead of letting it go negative. Set to
        // 4, it falls 3, 2, 1, 0, and the fourth tick ends the feedback.
        if (feedbackTicksLeft > 0 && --feedbackTicksLeft == 0) {
            endIconFeedback();
        }
        break;
    case WordPickupTimer:
        // Killing a repeating timer at its first tick makes it a single delay: the press lifts its
        // word once.
        timers->kill(WordPickupTimer);
        // During a fixed exercise a long press does not lift the word.
        if (!programState.exercise.fixedExercise) {
            pickUpWord(programState);
        }
        break;
    case HiddenWordEffectTimer:
    case FixedExerciseEffectTimer:
    case DictationEffectTimer:
        timers->kill(id); // the reward effects have no picture yet: the timers end quietly
        break;
    case HoverTimer:
        // The hover check is told whether a dialog is open, and the bubble appears at the last
        // recorded pointer position when the check returns true.
        if (hoverTick(programState.pointer, anyDialogVisible())) {
            const QPoint at = programState.pointer.mousePosition;
            showBubble(at.x(), at.y(), programState.pointer.bubbleText);
        }
        break;
    default:
        break;
    }
    runEveryTickSteps();
    repaintDamage();
}

void CLexiBlocView::playSound(int number)
{
    ::playSound(programState, *sounds, number);
}

void CLexiBlocView::runDeferredStartup()
{
    // A tick already queued when the timer was killed must not run the start-up again.
    if (startupDone) {
        return;
    }
    // Set before the work begins, so that a further tick arriving during it would return at the
    // test above.
    startupDone = true;
    trace(programState, "Init populate voice\n");
    PopulateVoices(programState, speechWorker);
    trace(programState, "End populate voice\n");
    fitFrameToContent();
}

void CLexiBlocView::fitFrameToContent()
{
    QWidget* frame = window();
    // A view without a parent is its own window and has no surrounding frame to fit; a maximised
    // or full-screen frame keeps its size.
    if (frame == this || frame->isMaximized() || frame->isFullScreen()) {
        return;
    }
    // The view fills the frame, so the frame takes the size the content needs; its top-left
    // corner stays where it is.
    frame->resize(frame->size() - size() + fittedFrameSize(programState));
    programState.board.clientSize = size();
    // Qt sends no resize event when the size was already right, so the layout is computed here as
    // well. Unlike resizeEvent, this also does so in puzzle mode.
    computeLayout(programState, isVisible());
    repaintDamage();
}

// update() only queues a paint and merges areas, so calling this after each event is cheap. The
// region is emptied once handed over, or the same area would be repainted at every tick.
void CLexiBlocView::repaintDamage()
{
    if (!programState.damage.isEmpty()) {
        update(programState.damage);
        programState.damage = QRegion();
    }
}

void CLexiBlocView::OnMouseMove(QPoint point)
{
    PointerState& pointer = programState.pointer;
    pointer.mousePosition = point;
    pointer.hoverText = hoverTextAt(programState, point);
    // Leaving a spot that has hover text hides the bubble at once, without waiting for the next
    // 500 ms hover tick.
    if (pointer.hoverText.empty()) {
        pointer.bubbleText.clear();
        showBubble(0, 0, {});
    }
    const TileSet& tileSet = programState.tileSet;
    // A grabbed index of -1 means no tile is held; this test must come before the index is used on
    // the array below.
    if (tileSet.grabbedTile < 0 || programState.module.puzzleMode) {
        return;
    }
    const Tile& grabbed = tileSet.tiles[static_cast<size_t>(tileSet.grabbedTile)];
    // With automatic placement on, a tile not yet placed is being flown to the cursor by the
    // animation, so the mouse must not pull it as well.
    if (programState.panel.autoPlacement && grabbed.placed == 0) {
        return;
    }
    onBoardDrag(programState, pointerButtons, point);
    repaintDamage();
}

// The feedback comes first because it also flips the keyboard and sound switches that the commands
// then rely on. The board receives the press only if no icon was hit.
void CLexiBlocView::OnLButtonDown(QPoint point, int buttons)
{
    programState.pointer.buttonDown = 1;
    pointerButtons = buttons;
    iconPressFeedback(point);
    const std::vector<CommandIcon> commands = iconsPressedAt(programState, hiddenIcons, point);
    if (commands.empty()) {
        // Hit-testing walks the drawing order: bring it up to date with tiles made since the
        // last paint, so that quick clicks find what is really on top.
        TileSet& tileSet = programState.tileSet;
        // These are the arguments OnDraw uses, the grabbed tile or else the newest one, so
        // hit-testing and the picture agree on the order.
        updateDrawOrder(tileSet, programState.module.puzzleMode != 0,
                        tileSet.grabbedTile >= 0 ? tileSet.grabbedTile : tileSet.tileCount - 1);
        PlacementServices services = placementServices();
        onBoardPress(programState, services, buttons, point);
    }
    for (const CommandIcon icon : commands) {
        carryOutCommand(icon);
    }
    repaintDamage();
}

void CLexiBlocView::OnLButtonUp(QPoint point)
{
    programState.pointer.buttonDown = 0;
    pointerButtons = 0;
    // The release handler runs before the drag group is emptied, so it still sees the tiles that
    // moved together. The group is emptied even when no tile was held.
    if (programState.tileSet.grabbedTile >= 0) {
        PlacementServices services = placementServices();
        onBoardRelease(programState, services, point);
    }
    programState.tileSet.dragGroup.clear();
    repaintDamage();
}

// The result refers to this view's timers and calls back into it, so it is built for each
// operation and must not outlive the view. Its speech callback goes through the member
// SpeakWordAt, which may also start an effect timer.
PlacementServices CLexiBlocView::placementServices()
{
    return PlacementServices{*timers, [this](int col, int line) { SpeakWordAt(col, line); }};
}

// The pressed icon is drawn one pixel in for 200 ms, over the screen rather than in the back
// buffer; the wait runs on the animation timer so painting, speech and clicks go on meanwhile.
void CLexiBlocView::iconPressFeedback(QPoint point)
{
    const std::vector<CommandIcon> pressed = iconsPressedAt(programState, hiddenIcons, point);
    if (pressed.empty()) {
        return;
    }
    // A second press within the delay would replace the icon list, so the earlier icons are first
    // queued for redrawing; otherwise they would stay shifted on screen.
    endIconFeedback();
    for (const CommandIcon icon : pressed) {
        if (icon == CommandIcon::Keyboard) {
            programState.display.keyboardShown = !programState.display.keyboardShown;
        } else if (icon == CommandIcon::Sound) {
            programState.display.soundOn = !programState.display.soundOn;
            // Switching the sound off also cuts speech already under way.
            if (!programState.display.soundOn) {
                speechWorker.StopSpeech();
            }
        }
        update(programState.commandBar.iconRects[static_cast<size_t>(icon)]);
    }
    pressedIcons = pressed;
    // The animation timer is already running, so the first of the four ticks can come early: the
    // feedback lasts between about 150 and 200 ms.
    feedbackTicksLeft = 4;
}

// Queues the icons' areas before forgetting them; the next paint copies the unshifted picture over
// them. With no icon pressed it does nothing.
void CLexiBlocView::endIconFeedback()
{
    for (const CommandIcon icon : pressedIcons) {
        update(programState.commandBar.iconRects[static_cast<size_t>(icon)]);
    }
    pressedIcons.clear();
    feedbackTicksLeft = 0;
}

void CLexiBlocView::paintIconFeedback(QPainter& screen) const
{
    for (const CommandIcon icon : pressedIcons) {
        const QImage& picture =
            viewPictures.commandIcons[iconPicture(icon, programState.display)];
        const QRect rect = programState.commandBar.iconRects[static_cast<size_t>(icon)];
        // The picture fills its icon; moved in by a pixel, its right and bottom edges are cut.
        screen.drawImage(rect.topLeft() + QPoint(1, 1), picture,
                         QRect(0, 0, rect.width() - 1, rect.height() - 1));
    }
}

void CLexiBlocView::carryOutCommand(CommandIcon icon)
{
    switch (icon) {
    case CommandIcon::Quit:
        // Saving comes before the question, so the board is written even when the answer is no.
        saveActiveBoard();
        if (messages->askYesNo(QStringLiteral("Voulez-vous quitter Lexi-Bloc ?"),
                               QStringLiteral("Confirmation"))) {
            quitProgram(0);
        }
        break;
    case CommandIcon::Manual:
        platform::openDocument(programState.paths.programFolder / "Documentation-Lexi-Bloc.pdf");
        break;
    case CommandIcon::Background:
        chooseBackgroundColour();
        break;
    case CommandIcon::Keyboard:
        // iconPressFeedback has already switched the keyboard's visibility; flipping it here too
        // would undo that. What remains is to repaint the whole view.
        update();
        break;
    case CommandIcon::ModuleFrench:
        programState.exercise.fixedExercise = 0;
        switchModule(programState, Module::French);
        break;
    case CommandIcon::ModuleMath:
        programState.exercise.fixedExercise = 0;
        switchModule(programState, Module::Mathematics);
        break;
    case CommandIcon::ModuleList:
        programState.exercise.fixedExercise = 0;
        break;
    case CommandIcon::ClearAll:
        playSound(TrashSound);
        clearBoard(programState);
        break;
    case CommandIcon::RepeatInstruction:
        if (programState.display.soundOn) {
            // The instruction is passed as an argument and not as the format, so a percent sign in
            // it is not read as a directive.
            speechWorker.SpeakText("%s", programState.exercise.instruction);
        }
        break;
    case CommandIcon::ReadAloud:
        SpeakBoard();
        break;
    case CommandIcon::StopReading:
        speechWorker.StopSpeech();
        break;
    default:
        break;
    }
}

// The board the child was working on is kept when the program ends from the quit icon; the
// list module's board is the dictation's and is not kept.
void CLexiBlocView::saveActiveBoard()
{
    if (programState.module.listMode || programState.module.puzzleMode) {
        return;
    }
    // Letters and mathematics have separate files, so saving one board leaves the other's file
    // alone.
    const auto& path = programState.module.mathMode ? programState.paths.mathBoardFilePath
                                                    : programState.paths.letterBoardFilePath;
    const platform::WriteResult saved = saveBoardFile(programState, path);
    // A failed save is reported but does not stop the quit command, which goes on to its question.
    if (!saved.ok) {
        messages->showMessage(QString::fromStdString(saved.error));
    }
}

void CLexiBlocView::chooseBackgroundColour()
{
    const std::optional<QColor> chosen = colourChooser(toQColor(programState.palette.backgroundColour));
    if (!chosen) {
        return;
    }
    // The whole palette is rebuilt from the chosen colour, so the full view is repainted rather
    // than a damage region.
    programState.palette = paletteForBackground(rgb(chosen->red(), chosen->green(), chosen->blue()));
    update();
}

// The program's texts are Windows-1252 bytes and are converted here for Qt. Without a bubble host
// the call does nothing.
void CLexiBlocView::showBubble(int x, int y, const std::string& text)
{
    if (bubbleHost) {
        bubbleHost(this, x, y, platform::fromWindows1252(text));
    }
}

void CLexiBlocView::SpeakWordAt(int col, int line)
{
    // The leading :: selects the free function; lookup would otherwise stop at the member of the
    // same name. A true result starts the effect timer, which OnTimer stops at its first tick.
    if (::SpeakWordAt(programState, speechWorker, col, line)) {
        timers->start(HiddenWordEffectTimer, 50);
    }
}

void CLexiBlocView::SpeakBoard()
{
    ::SpeakBoard(programState, speechWorker);
}

// The changes made here reach the screen through the repaintDamage call that follows in OnTimer.
void CLexiBlocView::runEveryTickSteps()
{
    animateReturns(programState);
    PlacementServices services = placementServices();
    animatePlacement(programState, services);
}

bool CLexiBlocView::anyDialogVisible() const
{
    // An empty dialog list gives false.
    return std::any_of(modelessDialogs.begin(), modelessDialogs.end(),
                       [](const QWidget* dialog) { return dialog->isVisible(); });
}

void CLexiBlocView::paintEvent(QPaintEvent* event)
{
    OnDraw(event->region());
}

void CLexiBlocView::OnDraw(const QRegion& area)
{
    TileSet& tileSet = programState.tileSet;
    // Reordering comes before rendering, so the scene shows tiles added or grabbed since the last
    // paint.
    updateDrawOrder(tileSet, programState.module.puzzleMode != 0,
                    tileSet.grabbedTile >= 0 ? tileSet.grabbedTile : tileSet.tileCount - 1);
    programState.board.clientSize = size();
    // A resize drops the buffer, so the next paint allocates one of the new size. A failed
    // allocation leaves a null image, and the scene is then drawn straight to the screen.
    if (backBuffer.size() != size()) {
        backBuffer = QImage(size(), QImage::Format_RGB32);
    }
    const LoadedScenePictures pictures(viewPictures);
    QPainter screen(this);
    if (backBuffer.isNull()) {
        renderScene(screen, programState, pictures, hiddenIcons); // no memory for the back buffer
    } else {
        {
            // The inner block ends this painter before the buffer is read for the copy below.
            QPainter scene(&backBuffer);
            renderScene(scene, programState, pictures, hiddenIcons);
        }
        for (const QRect& rect : area) {
            screen.drawImage(rect, backBuffer, rect);
        }
    }
    // What the drawing itself changed (a restored board) and this paint did not show.
    const QRegion rest = programState.damage - area;
    programState.damage = QRegion();
    if (!rest.isEmpty()) {
        update(rest);
    }
    // Drawn last and outside the back buffer, so the pressed look leaves no trace in the stored
    // scene.
    paintIconFeedback(screen);
}

void CLexiBlocView::mouseMoveEvent(QMouseEvent* event)
{
    // The buttons are recorded before the move is handled, because OnMouseMove passes them on to
    // the drag.
    pointerButtons = static_cast<int>(event->buttons());
    OnMouseMove(event->position().toPoint());
}

void CLexiBlocView::mousePressEvent(QMouseEvent* event)
{
    // Other buttons are ignored, though the set passed on includes any that are held together with
    // the left one.
    if (event->button() == Qt::LeftButton) {
        OnLButtonDown(event->position().toPoint(), static_cast<int>(event->buttons()));
    }
}

void CLexiBlocView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        OnLButtonUp(event->position().toPoint());
    }
}

void CLexiBlocView::resizeEvent(QResizeEvent* event)
{
    backBuffer = QImage();
    programState.board.clientSize = size();
    // In puzzle mode a resize updates the client size and drops the buffer but leaves the layout
    // as it is.
    if (!programState.module.puzzleMode) {
        computeLayout(programState, isVisible());
    }
    QWidget::resizeEvent(event);
}
