// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/modeservices.h"
#include "app/screenmode.h"
#include "board/tileplacement.h"

// The French and mathematics screens: keys make tiles, tiles are dragged onto the board, words
// are spoken; which keyboard is shown follows the module.
class LetterBoardMode : public ScreenMode
{
public:
    explicit LetterBoardMode(ModeServices services) : services(services) {}

    platform::WriteResult keep() const override;
    bool holdsUnsavedWork() const override { return true; }
    void layOut(bool reapplyText) override;
    Palette paletteFor(ColorRef background) const override;
    void press(QPoint point, int buttons) override;
    void move(QPoint point, int buttons) override;
    void release(QPoint point) override;
    void tick(int timerId) override;
    std::string hoverText(QPoint point) const override;
    std::span<const CommandIcon> commands() const override;
    void command(CommandIcon icon) override;
    void prepareFrame() override;
    void drawFrame(QPainter& target, const ScenePictures& pictures,
                   std::optional<ColorRef> paper) const override;

protected:
    ProgramState& state() const;
    PlacementServices placementServices() const;
    // The tiles' two animation steps, run at every tick of every timer.
    void animationSteps();
    // A fixed exercise solved goes to the progress record.
    void recordExerciseSolved();

    ModeServices services;
    // The user chose to leave the saved board's unread end in place: not asked again this run.
    mutable bool cutFileKeptWhole = false;
};
