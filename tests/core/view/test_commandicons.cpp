// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/boardlayout.h"
#include "board/keyboardchanges.h"
#include "platform/textencoding.h"
#include "state/programstate.h"
#include "support/goldenimage.h"
#include "view/commandicons.h"
#include "view/loadedscenepictures.h"
#include "view/scenerenderer.h"
#include "view/viewpictures.h"

#include <gtest/gtest.h>
#include <QPainter>

namespace
{

// Checks where the command icons lie, which of them answer to the mouse, the order they are drawn
// in and how they look. Most tests build a ProgramState, have layoutCommandIcons fill the
// rectangles in its command bar, and then ask about a point taken from one of them, so layout has
// to come before any lookup. One test paints the bars and compares them with stored images, and
// the last covers the colours derived from the background. The program's texts are Windows-1252,
// which platformText converts for comparison with the UTF-8 literals used here.
std::string platformText(const std::string& cp1252)
{
    return platform::windows1252ToUtf8(cp1252);
}

using enum CommandIcon;

// The enum value is the index into the rectangles. The result means something only after
// layoutCommandIcons has run on this state.
QRect rectOf(const ProgramState& state, CommandIcon icon)
{
    return state.commandBar.iconRects[static_cast<size_t>(icon)];
}

QPoint centreOf(const ProgramState& state, CommandIcon icon)
{
    return rectOf(state, icon).center();
}

// The order has to match the array of modules in stateOn, which is indexed with these values.
enum class Screen { French, Math, List, Puzzle };

ProgramState stateOn(Screen screen)
{
    ProgramState state;
    state.module = std::array{Module::French, Module::Mathematics, Module::List,
                              Module::Puzzle}[static_cast<size_t>(screen)];
    // Uses the icon scale a new state starts with, in a client area of 1200 x 850. Points written
    // as plain numbers in the tests refer to that size.
    layoutCommandIcons(state.commandBar, state.keyboard.iconScale, 1200, 850);
    return state;
}

TEST(CommandIcons, LayoutFollowsTheZoomStepAndTheClientEdges)
{
    struct Case {
        float iconScale;
        // Follows from 72 px pictures: 72 * 0.625 = 45, and 72 * 0.67 = 48.24 becomes 48.
        int size;
        // The steps are not all equal: at size 45 they are 56, 56 and 57. Adding one rounded step
        // again and again would not reproduce these numbers.
        std::array<int, 4> moduleTops;
        // At size 45 the quit icon starts at 1250, but an icon at 1300 - 91 = 1209 would reach
        // 1254, so this one moves to 1200. At size 36 it ends at 1245, clear of the quit icon at
        // 1259, and stays.
        int manualLeft; // at R - 91 unless that is closer than 5 px to the quit icon
        // Gives way in the same manner, to the manual icon: at size 45 its usual 1159 would run
        // into 1200, so it goes to 1150 and leaves 5 px between them.
        int backgroundLeft;
    };
    const Case cases[] = {
        {0.5F, 36, {45, 90, 135, 180}, 1300 - 91, 1300 - 141},
        {0.625F, 45, {46, 102, 158, 215}, 1300 - 5 - 45 - 5 - 45, 1300 - 100 - 5 - 45},
        {0.67F, 48, {46, 107, 167, 227}, 1300 - 5 - 48 - 5 - 48, 1300 - 106 - 5 - 48},
    };
    for (const auto& [iconScale, size, tops, manualLeft, backgroundLeft] : cases) {
        CommandBar bar;
        layoutCommandIcons(bar, iconScale, 1300, 900);
        const auto at = [&](CommandIcon icon) { return bar.iconRects[static_cast<size_t>(icon)]; };
        EXPECT_EQ(bar.iconSize, size) << iconScale;
        EXPECT_EQ(at(Quit), QRect(1300 - 5 - size, 5, size, size)) << iconScale;
        EXPECT_EQ(at(Manual).topLeft(), QPoint(manualLeft, 5)) << iconScale;
        EXPECT_EQ(at(Background).topLeft(), QPoint(backgroundLeft, 5)) << iconScale;
        // The right edge is what stays fixed, 182 px from the client's right, so a larger icon
        // grows to the left. The sound and list manager icons behave alike, whereas ReadAloud is
        // placed from the left edge and does not move with width or scale.
        EXPECT_EQ(at(Config).topLeft(), QPoint(1300 - 182 - size, 5)) << iconScale;
        EXPECT_EQ(at(Sound).topLeft(), QPoint(1300 - 361 - size, 5)) << iconScale;
        EXPECT_EQ(at(ClearAll).topLeft(), QPoint(1300 - 5 - size, 900 - 5 - size)) << iconScale;
        EXPECT_EQ(at(ListManager).topLeft(), QPoint(1300 - 441 - size, 5)) << iconScale;
        EXPECT_EQ(at(ReadAloud).topLeft(), QPoint(274, 5)) << iconScale;
        EXPECT_EQ(at(ModuleFrench).top(), tops[0]) << iconScale;
        EXPECT_EQ(at(ModuleMath).top(), tops[1]) << iconScale;
        EXPECT_EQ(at(ModuleList).top(), tops[2]) << iconScale;
        EXPECT_EQ(at(ModulePuzzle).top(), tops[3]) << iconScale;
    }
}

// Whether two icons of one screen overlap, or one leaves the client area: what is wrong, empty
// when nothing is.
std::string overlaps(const ProgramState& state, QSize client)
{
    // Nothing is hidden, so the check covers the fullest set of icons the screen can show.
    const std::vector<CommandIcon> shown = iconsInDrawingOrder(state.module, {});
    std::string faults;
    for (size_t a = 0; a < shown.size(); ++a) {
        if (!QRect(QPoint(0, 0), client).contains(rectOf(state, shown[a]))) {
            faults += " " + std::to_string(static_cast<int>(shown[a])) + " outside;";
        }
        // Starting after a reports each pair once and never compares an icon with itself.
        for (size_t b = a + 1; b < shown.size(); ++b) {
            // Rectangles that merely touch do not intersect: one covering x 0 to 35 and the next
            // starting at 36 is accepted.
            if (rectOf(state, shown[a]).intersects(rectOf(state, shown[b]))) {
                faults += " " + std::to_string(static_cast<int>(shown[a])) + " on " +
                          std::to_string(static_cast<int>(shown[b])) + ";";
            }
        }
    }
    return faults;
}

// The order also decides which bar comes first in the stored images, so changing it changes what
// they are compared with.
constexpr Module everyModule[] = {Module::French, Module::Mathematics, Module::List,
                                  Module::Puzzle};

// The window as fitted to the board: every keyboard zoom (1, 1.25, 1.5, 1.75, 2) and board width.
TEST(CommandIcons, NoTwoIconsOverlapInTheFittedWindow)
{
    for (int zoomIndex = 0; zoomIndex < 5; ++zoomIndex) {
        for (const int cellsPerLine : {16, 22, 30, 40}) {
            for (const Module module : everyModule) {
                ProgramState state;
                state.module = module;
                state.board.cellsPerLine = cellsPerLine;
                // Zoom and board width both have to be set before the fitted size is asked for,
                // and the layout then needs that size as well as the new icon scale.
                applyZoomScales(state, zoomIndex);
                const QSize client = fittedClientSize(state);
                layoutCommandIcons(state.commandBar, state.keyboard.iconScale, client.width(),
                                   client.height());
                EXPECT_EQ(overlaps(state, client), "")
                    << "zoom " << zoomIndex << ", " << cellsPerLine << " cells, module "
                    << static_cast<int>(module);
            }
        }
    }
}

// Any size the window can be given by hand, down to the smallest it accepts.
TEST(CommandIcons, NoTwoIconsOverlapInAnyWindowDownToTheSmallest)
{
    for (const float iconScale : {0.5F, 0.625F, 0.67F}) {
        const QSize smallest = commandBarMinimumSize(iconScale);
        // The narrowest permitted window must still fit in the 1200 px default, or the program
        // would start below its own minimum.
        EXPECT_LE(smallest.width(), 1200) << "the default window is too narrow at " << iconScale;
        for (const Module module : everyModule) {
            ProgramState state;
            state.module = module;
            // Every width is tried, one pixel at a time, because some icons are anchored to the
            // left and others to the right, and a collision could exist for a few widths only. The
            // height stays at its smallest.
            for (int width = smallest.width(); width <= 2600; ++width) {
                const QSize client(width, smallest.height());
                layoutCommandIcons(state.commandBar, iconScale, width, client.height());
                const std::string faults = overlaps(state, client);
                // Stops at the first bad width; otherwise one misplaced icon could repeat its
                // message for more than a thousand widths.
                ASSERT_EQ(faults, "") << width << " px wide at " << iconScale << ", module "
                                      << static_cast<int>(module);
            }
        }
    }
}

// The top bars of the four screens one under the other, drawn from the program's own pictures
// in the window fitted to the default board: one picture per icon size (zoom 1, 1.25, and 1.5
// to 2, which share one).
TEST(CommandIcons, TopBarsOfEveryScreenAtEachIconSize)
{
    const struct {
        int zoomIndex;
        const char* name;
    } zooms[] = {{0, "iconbar-zoom1"}, {1, "iconbar-zoom1.25"}, {2, "iconbar-zoom1.5"}};
    for (const auto& [zoomIndex, name] : zooms) {
        ProgramState state;
        state.board.cellsPerLine = 22;
        applyZoomScales(state, zoomIndex);
        const QSize client = fittedClientSize(state);
        ViewPictures pictures;
        // The scale set by applyZoomScales is used here, so the pictures are loaded for the same
        // size the layout gives the icons.
        loadCommandIcons(pictures.commandIcons, state.commandBar, LEXIBLOC_APP_DIR,
                         state.keyboard.iconScale);
        layoutCommandIcons(state.commandBar, state.keyboard.iconScale, client.width(),
                           client.height());
        // The icon with 5 px above and below it: size 36 gives bars of 46 px, and 184 px for all
        // four.
        const int barHeight = 5 + state.commandBar.iconSize + 5;
        QImage bars(client.width(), barHeight * 4, QImage::Format_RGB32);
        bars.fill(Qt::white);
        QPainter painter(&bars);
        for (int index = 0; index < 4; ++index) {
            state.module = everyModule[index];
            // Each screen is painted at full client size, since the layout also places icons lower
            // down, and only its top strip is copied into the result.
            QImage screen(client, QImage::Format_RGB32);
            screen.fill(QColor(77, 228, 223));
            QPainter onScreen(&screen);
            drawCommandIcons(onScreen, state, LoadedScenePictures(pictures));
            // Painting has to be finished before the image is used as a source just below.
            onScreen.end();
            painter.drawImage(QPoint(0, index * barHeight), screen,
                              QRect(0, 0, client.width(), barHeight));
        }
        painter.end();
        expectGolden(bars, QStringLiteral("commandicons"), QString::fromLatin1(name));
    }
}

TEST(CommandIcons, HoverTextsOnEachScreen)
{
    struct Case {
        Screen screen;
        CommandIcon icon;
        std::string text; // UTF-8 here, Windows-1252 in the program
    };
    const Case cases[] = {
        {Screen::French, Quit, "Quitter Lexi-Bloc"},
        {Screen::French, Sound, "Couper le son"},
        {Screen::French, ModuleFrench, "Module Français"},
        {Screen::French, ModuleMath, "Module Mathématique"},
        {Screen::French, RepeatInstruction, "Répéter la consigne"},
        {Screen::French, Keyboard, "Masquer le clavier"},
        {Screen::French, ClearAll, "Effacer tout"},
        {Screen::French, PuzzleLoad, ""}, // not on this screen: nothing
        {Screen::Math, Editor, "Module d'édition"},
        // The list module's repeat icon lies on the French one and its text wins.
        {Screen::List, ListRepeat, "Répéter la consigne"},
        {Screen::List, ListSolution, "Affiche la solution"},
        {Screen::List, ListManager, "Gestion des listes de mots"},
        {Screen::List, Editor, "Module d'édition"},
        {Screen::Puzzle, ModuleList, "Module Liste"},
        {Screen::Puzzle, ModuleFrench, ""},
        {Screen::Puzzle, PuzzleSave, "Sauvegarder le puzzle"},
        {Screen::Puzzle, PuzzleModel, "Afficher le modèle du puzzle"},
        {Screen::Puzzle, ClearAll, ""},
        {Screen::Puzzle, Config, "Configuration"},
    };
    for (const auto& [screen, icon, text] : cases) {
        const ProgramState state = stateOn(screen);
        // The question is asked about a point, not an icon, so whichever icon answers there
        // supplies the text. A text does not imply that a press is accepted: the editor icon on
        // the list screen has one but takes no press, while ModuleFrench on the puzzle screen is
        // the reverse.
        EXPECT_EQ(platformText(hoverTextAt(state, centreOf(state, icon))), text)
            << static_cast<int>(icon);
    }
}

TEST(CommandIcons, SwitchTextsFollowTheirState)
{
    ProgramState state = stateOn(Screen::French);
    state.display.soundOn = 0;
    state.display.keyboardShown = 0;
    // The text names what a click would do, not the present state: with the sound off it offers to
    // restore it.
    EXPECT_EQ(platformText(hoverTextAt(state, centreOf(state, Sound))), "Rétablir le son");
    EXPECT_EQ(platformText(hoverTextAt(state, centreOf(state, Keyboard))), "Afficher le clavier");
    EXPECT_EQ(IconPictures::fileName(iconPicture(Sound, state.display)),
              std::string("Hpoff36.bmp"));
    EXPECT_EQ(IconPictures::fileName(iconPicture(Keyboard, state.display)),
              std::string("clavieroff36.bmp"));
    EXPECT_EQ(IconPictures::fileName(iconPicture(PuzzleSolution, state.display)),
              std::string("iconraz36.bmp"));
}

TEST(CommandIcons, HoverTextsIgnoreTheEdgesOfTheIcons)
{
    const ProgramState state = stateOn(Screen::French);
    const QRect quit = rectOf(state, Quit);
    EXPECT_EQ(hoverTextAt(state, quit.topLeft()), "Quitter Lexi-Bloc");
    // The bottom right of a QRect is its last pixel inside, so this corner still belongs to the
    // icon and one pixel further right is the first outside.
    EXPECT_EQ(hoverTextAt(state, quit.bottomRight()), "Quitter Lexi-Bloc");
    EXPECT_EQ(hoverTextAt(state, quit.bottomRight() + QPoint(1, 0)), "");
    EXPECT_EQ(hoverTextAt(state, QPoint(600, 400)), "");
}

TEST(CommandIcons, OnlyIconsOfTheCurrentScreenTakeAPress)
{
    struct Case {
        Screen screen;
        // The flags go by position: the first hides ListHelp, the second ListSolution and the
        // third PuzzleSolution.
        HiddenIcons hidden;
        CommandIcon pressedAt;
        // A list, so the comparison also shows that no second icon at the same point reacts. That
        // matters for RepeatInstruction and ListRepeat, which share a place and are told apart by
        // the screen alone.
        std::vector<CommandIcon> pressed;
    };
    const Case cases[] = {
        {Screen::French, {}, Sound, {Sound}},
        {Screen::French, {}, PuzzleScatter, {}},
        {Screen::French, {}, ListHelp, {}},
        {Screen::List, {}, ListHelp, {ListHelp}},
        {Screen::List, {1, 0, 0}, ListHelp, {}},
        {Screen::List, {0, 1, 0}, ListSolution, {}},
        {Screen::List, {}, Editor, {}},
        {Screen::List, {}, ListRepeat, {ListRepeat}},
        {Screen::French, {}, RepeatInstruction, {RepeatInstruction}},
        {Screen::Puzzle, {}, ClearAll, {}},
        {Screen::Puzzle, {0, 0, 1}, PuzzleSolution, {}},
        {Screen::Puzzle, {}, ModuleFrench, {ModuleFrench}},
    };
    for (const auto& [screen, hidden, pressedAt, pressed] : cases) {
        ProgramState state = stateOn(screen);
        // Set after the layout, which has already given the icon its rectangle, so there is still
        // a centre to press and the empty answer comes from the flag.
        state.commandBar.hidden = hidden;
        EXPECT_EQ(iconsPressedAt(state, centreOf(state, pressedAt)), pressed)
            << static_cast<int>(pressedAt);
    }
}

TEST(CommandIcons, DrawingOrderPerScreen)
{
    const std::vector<CommandIcon> french = {
        Background,        Manual, Quit,      ModuleMath,  ModuleFrench, ModulePuzzle,
        ModuleList,        Sound,  ReadAloud, StopReading, ClearAll,     Config,
        RepeatInstruction, Editor, Keyboard};
    EXPECT_EQ(iconsInDrawingOrder(stateOn(Screen::French).module, {}), french);

    const std::vector<CommandIcon> list = {
        Background, Manual,      Quit,      ModuleMath,  ModuleFrench, ModulePuzzle,
        ModuleList, Sound,       ReadAloud, StopReading, ClearAll,     Config,
        Keyboard,   ListManager, NextWord,  ListRepeat,  ListSolution};
    // The first flag removes ListHelp from the order and leaves the others where they were. The
    // editor icon is absent on this screen even with no flag set.
    EXPECT_EQ(iconsInDrawingOrder(stateOn(Screen::List).module, {1, 0, 0}), list);

    const std::vector<CommandIcon> puzzle = {Background,    Manual,         Quit,        ModuleMath,
                                             ModuleFrench,  ModulePuzzle,   ModuleList,  Sound,
                                             PuzzleScatter, PuzzleSolution, PuzzleModel, Config,
                                             PuzzleLoad,    PuzzleSave};
    EXPECT_EQ(iconsInDrawingOrder(stateOn(Screen::Puzzle).module, {}), puzzle);
}

// Cells are 10 darker in each channel. The panel is 20 darker in red and blue and 40 in green: 77,
// 228, 223 becomes 57, 188, 203. Each channel stops at 0 by itself, so 5, 35, 15 gives a cell of
// 0, 25, 5 and a black panel.
TEST(CommandIcons, BackgroundColourDarkensIntoCellAndPanelColours)
{
    struct Case {
        ColorRef background;
        ColorRef cell;
        ColorRef panel;
    };
    const Case cases[] = {
        {rgb(77, 228, 223), rgb(67, 218, 213), rgb(57, 188, 203)},
        {rgb(0, 0, 0), rgb(0, 0, 0), rgb(0, 0, 0)},
        {rgb(5, 35, 15), rgb(0, 25, 5), rgb(0, 0, 0)},
        {rgb(255, 255, 255), rgb(245, 245, 245), rgb(235, 215, 235)},
    };
    for (const auto& [background, cell, panel] : cases) {
        const Palette palette = paletteForBackground(background);
        EXPECT_EQ(palette.backgroundColour, background);
        EXPECT_EQ(palette.cellColour, cell) << std::hex << background;
        EXPECT_EQ(palette.keyboardPanelColour, panel) << std::hex << background;
    }
}

} // namespace
