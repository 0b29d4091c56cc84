// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/puzzlemode.h"

#include "app/rewards.h"
#include "board/tileplacement.h"
#include "platform/atomicfile.h"
#include "platform/messageboxes.h"
#include "puzzle/puzzlefile.h"
#include "puzzle/puzzlemodel.h"
#include "puzzle/puzzleplay.h"
#include "puzzle/puzzlestorage.h"
#include "state/clientarea.h"
#include "state/timerid.h"
#include "view/commandicons.h"
#include "view/draworder.h"
#include "view/puzzlerenderer.h"
#include "view/soundeffects.h"

#include <cmath>
#include <QLocale>

namespace
{

// What the puzzle panel sets, kept aside while the kept puzzle is read back.
struct PanelValues {
    PuzzleState puzzle;
    int soundEffectsOff = 0;
    int solutionHidden = 0;
};

PanelValues panelValues(const ProgramState& state)
{
    return {state.puzzle, state.display.puzzleEffectsMuted, state.commandBar.hidden.puzzleSolution};
}

void applyPanelValues(ProgramState& state, const PanelValues& values)
{
    PuzzleState& puzzle = state.puzzle;
    puzzle.wantedPieces = values.puzzle.wantedPieces;
    puzzle.puzzleZoom = values.puzzle.puzzleZoom;
    puzzle.puzzleZoomIndex = values.puzzle.puzzleZoomIndex;
    puzzle.modelZoom = values.puzzle.modelZoom;
    puzzle.modelZoomIndex = values.puzzle.modelZoomIndex;
    puzzle.doubleClickPlacementOff = values.puzzle.doubleClickPlacementOff;
    puzzle.visualEffectsOff = values.puzzle.visualEffectsOff;
    state.display.puzzleEffectsMuted = values.soundEffectsOff;
    state.commandBar.hidden.puzzleSolution = values.solutionHidden;
}

// Says how large a picture may be, and offers the picture's own shape at that size, which is
// what the teacher has to save it as.
std::string tooLargeMessage(const std::string& file, const platform::OversizedPicture& picture)
{
    const QLocale french(QLocale::French, QLocale::France);
    const double shrink = std::sqrt(
        static_cast<double>(picture.largestPixelCount) /
        (static_cast<double>(picture.size.width()) * static_cast<double>(picture.size.height())));
    const auto side = [shrink](int length) {
        return static_cast<int>(std::floor(length * shrink));
    };
    const double millions =
        std::floor(static_cast<double>(picture.largestPixelCount) / 100'000.0) / 10.0;
    return QStringLiteral("Impossible d'ouvrir l'image %1 : elle est trop grande (%2 × %3 "
                          "pixels). Lexi-Bloc ouvre les images comme celle-ci jusqu'à %4 millions "
                          "de pixels, par exemple %5 × %6 pixels : enregistrez-la plus petite "
                          "avant de l'ouvrir.")
        .arg(platform::shortenedForMessage(QString::fromStdString(file)))
        .arg(picture.size.width())
        .arg(picture.size.height())
        .arg(french.toString(millions, 'f', 1))
        .arg(side(picture.size.width()))
        .arg(side(picture.size.height()))
        .toStdString();
}

} // namespace

ProgramState& PuzzleMode::state() const
{
    return services.state;
}

Palette PuzzleMode::paletteFor(ColorRef background) const
{
    // Its panel is a shade darker than the letter screens'.
    return puzzlePaletteForBackground(background);
}

void PuzzleMode::enter()
{
    ProgramState& s = state();
    if (!s.puzzle.visualEffectsOff) {
        fireworks.prepare(s.paths.assetFolder);
    }
    const PanelValues panel = panelValues(s);
    const bool panelChanged = std::exchange(s.puzzle.rebuildPending, 0) != 0;
    // A kept puzzle that no longer opens is replaced by a new one; the child asked for nothing.
    // One only out of reach is kept for when it can be read again.
    const PuzzleLoad kept = loadPuzzleFile(s.paths.puzzleStateFilePath);
    keptPuzzleOutOfReach = kept.outOfReach;
    if (kept.outOfReach) {
        sayKeptPuzzleOutOfReach(kept);
    }
    bool ready = kept.error.empty();
    if (!ready) {
        ready = cutFromPicture(s.paths.puzzleImagePath);
    }
    if (panelChanged) {
        applyPanelValues(s, panel);
        rebuildWithZoom();
        ready = !pictures.puzzleBitmap.isNull();
    }
    if (!ready) {
        // No picture: the frame shows empty rather than the keys as pieces.
        s.tileSet.keyCount = s.tileSet.tileCount = 0;
        s.tileSet.grabbedTile = -1;
    }
    services.rewards.playSound(PuzzleMusicSound);
    s.damage += wholeClient(s.board);
}

void PuzzleMode::leave()
{
    pictures = {};
    fireworksWaiting = false;
    fireworks.release();
}

platform::WriteResult PuzzleMode::keep() const
{
    // Kept already, as far as it can be: the kept puzzle stays for when it can be read again.
    if (state().tileSet.keyCount <= 0 || keptPuzzleOutOfReach) {
        return {true, {}};
    }
    return savePuzzleFile(state().paths.puzzleStateFilePath);
}

platform::WriteResult PuzzleMode::savePuzzleFile(const std::filesystem::path& file) const
{
    if (state().tileSet.keyCount <= 0) {
        return {false, "Il n'y a pas de puzzle à sauvegarder : son image n'a pas pu être lue."};
    }
    return writePuzzleFile(file, capturePuzzle(state()));
}

std::string PuzzleMode::open(const std::filesystem::path& file)
{
    ProgramState& s = state();
    const std::string text = file.string();
    const size_t dot = text.rfind('.');
    // As the puzzle always told them apart: only a lower-case ".pz" is a puzzle file.
    if (dot != std::string::npos && text.substr(dot + 1) == "pz") {
        return loadPuzzleFile(file).error;
    }
    PictureRefusal refusal;
    if (!cutFromPicture(file, &refusal)) {
        const QSize decodedSize = refusal.decodedSize;
        if (refusal.oversized) {
            return tooLargeMessage(text, *refusal.oversized);
        }
        if (!decodedSize.isEmpty()) {
            // Fitted into the puzzle's box, one side comes to less than a pixel, or to more
            // pieces along the other than a puzzle holds.
            return QStringLiteral("Impossible d'ouvrir l'image %1 : elle est trop allongée "
                                  "(%2 × %3 pixels) pour être découpée en puzzle.")
                .arg(QString::fromStdString(text))
                .arg(decodedSize.width())
                .arg(decodedSize.height())
                .toStdString();
        }
        return QStringLiteral("Impossible d'ouvrir l'image %1 : ce n'est pas une image que "
                              "Lexi-Bloc sait lire.")
            .arg(platform::shortenedForMessage(QString::fromStdString(text)))
            .toStdString();
    }
    s.puzzle.piecesPlaced = 0;
    s.puzzle.piecesPlacedWithHelp = 0;
    return {};
}

PuzzleMode::PuzzleLoad PuzzleMode::loadPuzzleFile(const std::filesystem::path& file)
{
    // A save of this file that was killed left its temporary beside it.
    platform::removeSaveLeftoversBeside(file);
    const PuzzleFileRead read = readPuzzleFile(file);
    if (!read.puzzle) {
        return {read.error, read.outOfReach};
    }
    PuzzleRestore restored = restorePuzzle(state(), pictures, *read.puzzle);
    return {std::move(restored.error), restored.pictureMissing};
}

void PuzzleMode::sayKeptPuzzleOutOfReach(const PuzzleLoad& load)
{
    if (std::exchange(keptPuzzleOutOfReachSaid, true)) {
        return;
    }
    services.messages.showNotice(
        QStringLiteral("Le puzzle gardé n'a pas pu être repris. %1\nIl est conservé tel quel et "
                       "reviendra quand il pourra de nouveau être ouvert ; en attendant, voici un "
                       "autre puzzle, qui ne sera pas gardé.")
            .arg(QString::fromStdString(load.error)));
}

bool PuzzleMode::cutFromPicture(const std::filesystem::path& file, PictureRefusal* refusal)
{
    ProgramState& s = state();
    PuzzlePictures decoded = loadPuzzlePicture(file);
    if (refusal != nullptr) {
        refusal->decodedSize = decoded.picture.isNull() ? QSize(0, 0) : decoded.naturalSize;
        refusal->oversized = decoded.oversized;
    }
    renderPuzzleBitmap(decoded, s.puzzle.puzzleZoom);
    const std::optional<PuzzleGrid> grid =
        computePuzzleGrid(decoded.puzzleBitmap.size(), s.puzzle.wantedPieces);
    if (!grid) {
        return false; // the puzzle on screen stays as it was
    }
    renderModelBitmap(decoded, s.puzzle);
    pictures = std::move(decoded);
    s.paths.puzzleImagePath = file;
    cutPuzzle(s, *grid);
    return true;
}

// From the picture decoded before; a picture that could not be read is tried again.
void PuzzleMode::rebuildFromPicture()
{
    ProgramState& s = state();
    if (pictures.picture.isNull()) {
        cutFromPicture(s.paths.puzzleImagePath);
        return;
    }
    buildPuzzle(s, pictures);
}

void PuzzleMode::rebuildWithZoom()
{
    renderPuzzleBitmap(pictures, state().puzzle.puzzleZoom);
    rebuildFromPicture();
    rebuildModel();
}

void PuzzleMode::rebuildModel()
{
    renderModelBitmap(pictures, state().puzzle);
    state().damage += wholeClient(state().board);
}

void PuzzleMode::press(QPoint point, int buttons)
{
    ProgramState& s = state();
    s.exercise.fixedExercise = 0;
    s.pointer.hoverText.clear();
    s.pointer.bubbleText.clear();
    pressedOnFinishedPuzzle =
        s.tileSet.keyCount > 0 && countPlacedPieces(s.tileSet) == s.tileSet.keyCount;
    onPuzzlePress(s, point, buttons);
}

void PuzzleMode::move(QPoint point, int buttons)
{
    onPuzzleDrag(state(), point, buttons);
}

void PuzzleMode::release(QPoint)
{
    if (onPuzzleRelease(state()) == PieceDrop::PuzzleComplete) {
        // A piece of a finished puzzle taken and put back finishes nothing new.
        if (!pressedOnFinishedPuzzle) {
            recordPuzzleFinished();
        }
        celebratePuzzle();
    }
}

void PuzzleMode::doubleClick(QPoint point, int)
{
    if (!state().puzzle.doubleClickPlacementOff) {
        onPuzzleDoubleClick(state(), point);
    }
}

// Applause, then two passes of fireworks over the whole window; a completion while they play
// (or wait for their frames) adds nothing, so clicks on a finished puzzle cannot pile up minutes
// of fireworks.
// The puzzle is named by its picture; the pieces the program placed are its helps.
void PuzzleMode::recordPuzzleFinished()
{
    ProgressEvent finished;
    finished.kind = ProgressKind::PuzzleFinished;
    finished.item = QString::fromStdString(state().paths.puzzleImagePath.filename().string());
    finished.helps = state().puzzle.piecesPlacedWithHelp;
    finished.rightFirstTime = finished.helps == 0;
    services.progress.record(finished);
}

void PuzzleMode::celebratePuzzle()
{
    if (fireworksWaiting || services.rewards.playing() == RewardSequence::Pictures) {
        return;
    }
    services.rewards.playSound(ApplauseSound);
    if (state().puzzle.visualEffectsOff) {
        return;
    }
    fireworks.prepare(state().paths.assetFolder);
    fireworksWaiting = true;
    startFireworksWhenReady();
}

// The frames are decoded since the puzzle opened; a puzzle finished sooner than that has its
// fireworks a few ticks after the applause rather than a frozen window.
void PuzzleMode::startFireworksWhenReady()
{
    if (!fireworksWaiting) {
        return;
    }
    const FireworkFrames* frames = fireworks.frames();
    if (frames == nullptr) {
        return;
    }
    fireworksWaiting = false;
    RewardRequest show;
    show.sequence = RewardSequence::Pictures;
    show.area = wholeClient(state().board);
    show.count = 2;
    show.pictures.assign(frames->begin(), frames->end());
    services.rewards.play(std::move(show));
}

void PuzzleMode::tick(int timerId)
{
    switch (timerId) {
    case AnimationTimer:
    case HoverTimer:
    case DeferredStartupTimer:
        break;
    default:
        // A letter screen's timer still running from before the switch has nothing to do here.
        services.timers.kill(timerId);
        break;
    }
    startFireworksWhenReady();
    animateReturns(state());
}

std::string PuzzleMode::hoverText(QPoint point) const
{
    return hoverTextAt(state(), point);
}

std::span<const CommandIcon> PuzzleMode::commands() const
{
    static constexpr CommandIcon own[] = {CommandIcon::PuzzleLoad,     CommandIcon::PuzzleSave,
                                          CommandIcon::PuzzleScatter,  CommandIcon::PuzzleModel,
                                          CommandIcon::PuzzleSolution, CommandIcon::Config};
    return own;
}

void PuzzleMode::command(CommandIcon icon)
{
    ProgramState& s = state();
    switch (icon) {
    case CommandIcon::PuzzleLoad:
        services.panels.choosePuzzleToOpen();
        break;
    case CommandIcon::PuzzleSave:
        services.panels.choosePuzzleFileToSave();
        break;
    case CommandIcon::PuzzleScatter:
        scatterPieces(s, services.random);
        services.rewards.playSound(PuzzleScatterSound);
        break;
    case CommandIcon::PuzzleModel:
        s.display.puzzleModelShown = !s.display.puzzleModelShown;
        s.damage += wholeClient(s.board);
        break;
    case CommandIcon::PuzzleSolution:
        if (!s.commandBar.hidden.puzzleSolution) {
            showPuzzleSolution(s);
        }
        break;
    case CommandIcon::Config:
        services.panels.showPuzzlePanel();
        break;
    default:
        break;
    }
}

void PuzzleMode::prepareFrame()
{
    // Finished pieces lie under loose ones; the grabbed piece (or the last) goes on top.
    TileSet& tileSet = state().tileSet;
    updateDrawOrder(tileSet, true,
                    tileSet.grabbedTile >= 0 ? tileSet.grabbedTile : tileSet.tileCount - 1);
}

void PuzzleMode::drawFrame(QPainter& target, const ScenePictures& scene,
                           std::optional<ColorRef> paper) const
{
    renderPuzzle(target, state(), scene, pictures, paper);
}
