// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/modeservices.h"
#include "app/screenmode.h"
#include "platform/atomicfile.h"
#include "puzzle/puzzlepictures.h"
#include "view/fireworkframes.h"

#include <filesystem>
#include <string>

// The picture puzzle's screen: a picture cut into pieces that the child scatters and puts back
// into the frame, one drag at a time, with a double click or the solution for help.
class PuzzleMode final : public ScreenMode
{
public:
    PuzzleMode(ModeServices services, FireworkFrameSource& fireworks)
        : services(services), fireworks(fireworks)
    {
    }

    // The module comes on screen: the kept puzzle as it was left, else a new one cut from the
    // picture, with what the puzzle panel changed meanwhile applied. A kept puzzle that is only
    // out of reach (its file unreadable, its picture on a stick taken away) is said once a run
    // and left as it is until it comes back; the child plays a new one meanwhile.
    void enter() override;
    // The module goes: its pictures are let go (the puzzle was kept first).
    void leave() override;
    // Writes the puzzle on screen to the kept puzzle file; nothing to write without pieces, nor
    // over a kept puzzle that was out of reach when the module came.
    platform::WriteResult keep() const override;
    // The puzzle lays its pieces out itself when it is cut.
    void layOut(bool) override {}
    Palette paletteFor(ColorRef background) const override;
    // The puzzle's colours travel with the puzzle.
    bool keepsOwnColours() const override { return true; }

    void press(QPoint point, int buttons) override;
    void move(QPoint point, int buttons) override;
    void release(QPoint point) override;
    // A double click sends a piece home rather than grabbing it again.
    void doubleClick(QPoint point, int buttons) override;
    void tick(int timerId) override;
    bool waitsForTicks() const override { return fireworksWaiting; }
    std::string hoverText(QPoint point) const override;
    std::span<const CommandIcon> commands() const override;
    void command(CommandIcon icon) override;
    void prepareFrame() override;
    void drawFrame(QPainter& target, const ScenePictures& pictures,
                   std::optional<ColorRef> paper) const override;

    // "Charger un puzzle": a ".pz" file brings a saved puzzle back, anything else is a picture
    // to cut a new puzzle from. Returns a French message when nothing could be opened; the
    // puzzle on screen is then left as it was.
    [[nodiscard]] std::string open(const std::filesystem::path& file);
    [[nodiscard]] platform::WriteResult savePuzzleFile(const std::filesystem::path& file) const;

    // The pieces cut again for the number of pieces, assembled; the counters are kept.
    void rebuildFromPicture();
    // The same at another puzzle zoom, with the model drawn again too.
    void rebuildWithZoom();
    // The model thumbnail drawn again at the model zoom.
    void rebuildModel();

private:
    struct PuzzleLoad {
        std::string error; // French; empty when the puzzle is on screen
        bool outOfReach =
            false; // the file or its picture could not be read, the puzzle may be whole
    };

    ProgramState& state() const;
    // Why a picture gave no puzzle. `decodedSize` is the picture's own size when it decoded
    // (0 x 0 when it did not): a picture that decodes yet cannot be cut is too thin or too wide.
    struct PictureRefusal {
        QSize decodedSize;
        std::optional<platform::OversizedPicture> oversized;
    };
    bool cutFromPicture(const std::filesystem::path& file, PictureRefusal* refusal = nullptr);
    // A saved puzzle back on screen; a French message when it cannot be.
    PuzzleLoad loadPuzzleFile(const std::filesystem::path& file);
    // Said once a run: the kept puzzle could not be brought back and is left as it is.
    void sayKeptPuzzleOutOfReach(const PuzzleLoad& load);
    void recordPuzzleFinished();
    void celebratePuzzle();
    // The fireworks of a celebration, once their frames are decoded.
    void startFireworksWhenReady();

    ModeServices services;
    FireworkFrameSource& fireworks;
    PuzzlePictures pictures;
    bool fireworksWaiting = false; // a celebration waits for its frames
    // The press that began the drag found every piece on its slot already.
    bool pressedOnFinishedPuzzle = false;
    // Since the module came: the kept puzzle file holds a puzzle that could not be read, which
    // no puzzle of this visit may replace.
    bool keptPuzzleOutOfReach = false;
    bool keptPuzzleOutOfReachSaid = false;
};
