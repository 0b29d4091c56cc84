// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/viewfixture.h"

#include <gtest/gtest.h>
#include <QTest>

namespace
{

// Squares with a white top edge stand for the keyboard switch's two pictures, alone in a program
// folder of their own: the edge shows whether the picture lies in its place or one pixel in.
struct IconFolder {
    TempFolder program;

    IconFolder()
    {
        std::filesystem::create_directory(program.path() / "resb");
        const std::pair<const char*, QColor> pictures[] = {{"clavieron36.bmp", Qt::darkGreen},
                                                           {"clavieroff36.bmp", Qt::darkRed}};
        for (const auto& [name, colour] : pictures) {
            QImage square(72, 72, QImage::Format_RGB32);
            square.fill(colour);
            for (int x = 0; x < 72; ++x) {
                square.setPixel(x, 0, qRgb(255, 255, 255));
                square.setPixel(x, 1, qRgb(255, 255, 255));
            }
            square.save(QString::fromStdString((program.path() / "resb" / name).string()));
        }
    }
};

// The view on those pictures, pressed with simulated clicks. The folder comes first, so it is
// painted before the view loads it.
struct PressedView : IconFolder, ViewFixture {
    PressedView() : ViewFixture({.programFolder = program.path()}) {}

    QRect rectOf(CommandIcon icon) const
    {
        return state().commandBar.iconRects[static_cast<size_t>(icon)];
    }
};

TEST(IconPress, SwitchesToggleAndThePressedIconShowsForTwoHundredMilliseconds)
{
    PressedView pressed;
    const QRect keyboard = pressed.rectOf(CommandIcon::Keyboard);
    const QImage before = pressed.screen().copy(keyboard);

    // The top edge of the picture (two rows at icon scale 0.5: one row) is white in its place.
    const QPoint secondRow = keyboard.topLeft() + QPoint(keyboard.width() / 2, 1);
    const auto shows = [&](QColor colour) {
        return pressed.screen().pixelColor(secondRow) == colour;
    };
    EXPECT_EQ(before.pixelColor(keyboard.center() - keyboard.topLeft()), QColor(Qt::darkGreen));

    pressed.click(CommandIcon::Keyboard);
    EXPECT_EQ(pressed.state().display.keyboardShown, 0);
    EXPECT_TRUE(shows(Qt::white)) << "the pressed picture is drawn one pixel in";
    pressed.timers->advance(150);
    EXPECT_TRUE(shows(Qt::white)) << "still pressed after 150 ms";
    pressed.timers->advance(50);
    EXPECT_TRUE(shows(Qt::darkRed)) << "released after 200 ms, in its place";
    EXPECT_EQ(pressed.screen().pixelColor(keyboard.center()), QColor(Qt::darkRed))
        << "the switch shows its new state";

    pressed.click(CommandIcon::Sound);
    pressed.click(CommandIcon::Keyboard);
    EXPECT_EQ(pressed.state().display.soundOn, 0);
    EXPECT_EQ(pressed.state().display.keyboardShown, 1);
}

TEST(IconPress, APressWhereNoIconIsShownGivesNoFeedback)
{
    PressedView pressed;
    // The puzzle's scatter icon has no place on the French screen.
    const QImage before = pressed.screen();
    pressed.click(CommandIcon::PuzzleScatter);
    EXPECT_EQ(pressed.screen(), before);
    QTest::mouseClick(pressed.view, Qt::LeftButton, {}, QPoint(600, 400));
    EXPECT_EQ(pressed.screen(), before);
    EXPECT_EQ(pressed.state().pointer.buttonDown, 0);
}

TEST(IconPress, BackgroundColourDerivesTheOtherColoursOrKeepsThemOnCancel)
{
    PressedView pressed;
    const Palette initial = pressed.state().palette;
    pressed.click(CommandIcon::Background);
    EXPECT_EQ(pressed.state().palette.backgroundColour, initial.backgroundColour);
    EXPECT_EQ(pressed.state().palette.cellColour, initial.cellColour);

    pressed.colourToChoose = QColor(0, 0, 0);
    pressed.click(CommandIcon::Background);
    const Palette& palette = pressed.state().palette;
    EXPECT_EQ(palette.backgroundColour, rgb(0, 0, 0));
    EXPECT_EQ(palette.cellColour, rgb(0, 0, 0));
    EXPECT_EQ(palette.keyboardPanelColour, rgb(0, 0, 0));
    EXPECT_EQ(pressed.screen().pixelColor(600, 400), QColor(0, 0, 0));
}

} // namespace
