// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/screenmode.h"

class Program;

// The picture puzzle's screen. Its pieces, files and commands come with the puzzle itself;
// until then the screen shows its icons and takes no pointer action.
class PuzzleMode final : public ScreenMode
{
public:
    explicit PuzzleMode(Program& program) : program(program) {}

    void press(QPoint, int) override {}
    void move(QPoint, int) override {}
    void release(QPoint) override {}
    void tick(int) override {}
    std::string hoverText(QPoint point) const override;
    std::span<const CommandIcon> commands() const override { return {}; }
    void command(CommandIcon) override {}
    void prepareFrame() override;
    void drawFrame(QPainter& target, const ScenePictures& pictures) const override;

private:
    Program& program;
};
