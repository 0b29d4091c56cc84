// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/commandicons.h"

#include "platform/textencoding.h"
#include "state/programstate.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <QString>

namespace
{

using enum CommandIcon;

// Indexes by the enumerator's numeric value, so each CommandIcon must stay a valid index into
// iconRects. The result refers into `bar`: layoutCommandIcons and keepRightRowApart change the
// layout by writing through it.
QRect& rectOf(CommandBar& bar, CommandIcon icon)
{
    return bar.iconRects[static_cast<size_t>(icon)];
}

const QRect& rectOf(const CommandBar& bar, CommandIcon icon)
{
    return bar.iconRects[static_cast<size_t>(icon)];
}

bool outsidePuzzle(Module module)
{
    return module != Module::Puzzle;
}

bool inList(Module module)
{
    return module == Module::List;
}

// Empty pixels kept between two icons of the bar, as between the bar and the window's edges.
constexpr int IconGap = 5;

// The icons that follow the right edge of the client area, from the edge leftwards. Their places
// are fixed distances from the edge, some counting the icon's size and some not: from the second
// zoom step on, the manual's icon would lie on the quit icon, so each is moved left of its
// right-hand neighbour when it would come closer than the gap.
constexpr std::array rightRow = {Quit,   Manual,   Background, Config,
                                 Editor, Keyboard, Sound,      ListManager};

// ClearAll also follows the right edge but sits at the bottom, so it stays out of rightRow:
// keepRightRowApart must not push it along the top bar.
bool isRightAnchored(CommandIcon icon)
{
    return icon == ClearAll || std::find(rightRow.begin(), rightRow.end(), icon) != rightRow.end();
}

// Works leftwards from the quit icon, which stays where it is. Each icon is compared with a
// neighbour already in its final place, so one shift passes on to the next. With 72 px icons and
// the edge at 1000, Quit starts at 923; Manual moves from 909 to 846, then Background from 859 to
// 769.
void keepRightRowApart(CommandBar& bar)
{
    for (size_t index = 1; index < rightRow.size(); ++index) {
        const QRect& neighbour = rectOf(bar, rightRow[index - 1]);
        QRect& icon = rectOf(bar, rightRow[index]);
        // QRect::right() is the last pixel inside the rectangle, hence the extra 1 when counting
        // the free pixels between the two.
        if (neighbour.left() - icon.right() - 1 < IconGap) {
            icon.moveLeft(neighbour.left() - IconGap - icon.width());
        }
    }
}

bool overlapVertically(const QRect& a, const QRect& b)
{
    // Both bounds are inclusive rows: rows 5 to 40 and 45 to 80 do not overlap, while sharing a
    // single row counts as overlapping.
    return a.top() <= b.bottom() && b.top() <= a.bottom();
}

// The texts are written here in UTF-8 and kept in Windows-1252 like every text of the program.
std::string cp1252(const char* utf8)
{
    return platform::toWindows1252(QString::fromUtf8(utf8));
}

} // namespace

// Places every icon, shown or not, so positions do not depend on the module; whoever uses a
// rectangle has to check visibility separately. All rectangles are written afresh, so shifts from
// an earlier layout do not add up when it runs again.
void layoutCommandIcons(CommandBar& bar, float iconScale, int clientRight, int clientBottom)
{
    const int s = static_cast<int>(72 * iconScale);
    bar.iconSize = s;
    const int r = clientRight;
    const int b = clientBottom;
    const auto place = [&](CommandIcon icon, int x, int y) {
        rectOf(bar, icon) = QRect(x, y, s, s);
    };
    // Only the offset `k` grows with the scale; the 40 px above it do not. At scale 0.5 the French
    // icon starts at 45 and ends before 81, and the mathematics icon starts at 90.
    const auto moduleTop = [&](int k) {
        return 40 + static_cast<int>(static_cast<float>(k) * iconScale);
    };

    place(Quit, r - 5 - s, 5);
    place(Manual, r - 91, 5);
    place(Background, r - 141, 5);
    place(Config, r - 182 - s, 5);
    place(Sound, r - 361 - s, 5);
    place(ModuleFrench, 5, moduleTop(10));
    place(ModuleMath, 5, moduleTop(100));
    place(ModuleList, 5, moduleTop(190));
    place(ModulePuzzle, 5, moduleTop(280));
    place(ClearAll, r - 5 - s, b - 5 - s);
    place(Editor, r - 241 - s, 5);
    place(Keyboard, r - 301 - s, 5);
    place(ReadAloud, 274, 5);
    place(StopReading, 324, 5);
    place(RepeatInstruction, 394, 5);
    place(ListManager, r - 441 - s, 5);
    place(NextWord, 184, 5);
    // Same place as RepeatInstruction. isIconShown gives this one to the list module and the other
    // to French and mathematics, so the two are never shown together.
    place(ListRepeat, 394, 5);
    place(ListHelp, 504, 5);
    place(ListSolution, 574, 5);
    place(PuzzleLoad, 105, 5);
    place(PuzzleSave, 175, 5);
    place(PuzzleScatter, 425, 5);
    place(PuzzleSolution, 489, 5);
    place(PuzzleModel, 554, 5);
    // Has to come last, as it compares rectangles that must all have been placed.
    keepRightRowApart(bar);
}

// Width is the largest need of any pair of a left-fixed and a right-anchored icon shown together
// and sharing rows. At scale 0.5 the icons are 36 px: ListSolution ends before 610 and ListManager
// starts 477 px from the edge, so the width is 610 + 5 + 477 = 1092. The height is 221, set by the
// puzzle module's icon.
QSize commandBarMinimumSize(float iconScale)
{
    // Laid out on a client area larger than any screen, the right-anchored icons keep their
    // distances to the edge; the narrowest client keeps each of them clear of every icon fixed on
    // the left that it could meet, on every screen.
    constexpr int Far = 100000;
    CommandBar bar;
    layoutCommandIcons(bar, iconScale, Far, Far);
    // Default flags rather than those of the running program, so the minimum does not change with
    // the icons hidden at the moment.
    const HiddenIcons allShown{};
    int width = 0;
    // The maximum is taken over all four modules, so that switching module never asks for a wider
    // window.
    for (const Module module :
         {Module::French, Module::Mathematics, Module::List, Module::Puzzle}) {
        for (size_t a = 0; a < CommandIconCount; ++a) {
            const auto fixed = static_cast<CommandIcon>(a);
            // ClearAll is skipped here and not in rightRow either, so it has no part in the width;
            // the height below makes room for it.
            if (isRightAnchored(fixed) || !isIconShown(fixed, module, allShown)) {
                continue;
            }
            for (const CommandIcon anchored : rightRow) {
                const QRect& left = rectOf(bar, fixed);
                const QRect& right = rectOf(bar, anchored);
                if (isIconShown(anchored, module, allShown) && overlapVertically(left, right)) {
                    // `left.right() + 1` is the first free column after the fixed icon, and `Far -
                    // right.left()` is the distance from the anchored icon's left side to the
                    // edge, which stays the same for any client width.
                    width = std::max(width, left.right() + 1 + IconGap + (Far - right.left()));
                }
            }
        }
    }
    // Every icon inside the client area, the clear-all icon below the bar.
    const int s = bar.iconSize;
    const int belowModules = rectOf(bar, ModulePuzzle).bottom() + 1 + IconGap;
    const int belowBar = 5 + s + IconGap + s + 5;
    return {width, std::max(belowModules, belowBar)};
}

// The one rule for visibility, shared by pressing, drawing and the minimum size. A flag of 0 in
// `hidden` means shown. The kiosk flag removes Quit and Config in every module, while the other
// flags matter only inside their own module.
bool isIconShown(CommandIcon icon, Module module, const HiddenIcons& hidden)
{
    switch (icon) {
    case Quit:
    case Config:
        return hidden.kiosk == 0;
    case Manual:
    case Background:
    case Sound:
    case ModuleFrench:
    case ModuleMath:
    case ModuleList:
    case ModulePuzzle:
        return true;
    case ClearAll:
    case Keyboard:
    case ReadAloud:
    case StopReading:
        return outsidePuzzle(module);
    case Editor:
    case RepeatInstruction:
        return outsidePuzzle(module) && !inList(module);
    case ListManager:
    case NextWord:
    case ListRepeat:
        return inList(module);
    case ListHelp:
        return inList(module) && hidden.listHelp == 0;
    case ListSolution:
        return inList(module) && hidden.listSolution == 0;
    case PuzzleLoad:
    case PuzzleSave:
    case PuzzleScatter:
    case PuzzleModel:
        return module == Module::Puzzle;
    case PuzzleSolution:
        return module == Module::Puzzle && hidden.puzzleSolution == 0;
    }
    // Reached only by a value that is no enumerator. The switch has no default, so compilers can
    // warn when a new icon is not handled.
    return false;
}

// Returns every shown icon containing the point, not just the first, so overlapping icons all
// react. An icon absent from feedbackOrder would never react to a press.
std::vector<CommandIcon> iconsPressedAt(const ProgramState& state, QPoint point)
{
    static constexpr std::array feedbackOrder = {
        ModuleFrench, ModuleMath,  ModulePuzzle, ModuleList,    ClearAll,
        Quit,         Background,  Manual,       Keyboard,      Sound,
        Config,       ListManager, NextWord,     ListRepeat,    ListHelp,
        ListSolution, PuzzleLoad,  PuzzleSave,   PuzzleScatter, PuzzleSolution,
        PuzzleModel,  Editor,      ReadAloud,    StopReading,   RepeatInstruction};
    std::vector<CommandIcon> pressed;
    for (const CommandIcon icon : feedbackOrder) {
        // Hidden icons keep their rectangles, so the visibility test is needed: in the list module
        // a point on ListRepeat also lies in RepeatInstruction's rectangle.
        if (isIconShown(icon, state.module, state.commandBar.hidden) &&
            rectOf(state.commandBar, icon).contains(point)) {
            pressed.push_back(icon);
        }
    }
    return pressed;
}

// Later icons are painted over earlier ones where they overlap, so the sequence matters. A new
// icon must be added here as well as to isIconShown, or it is never drawn.
std::vector<CommandIcon> iconsInDrawingOrder(Module module, const HiddenIcons& hidden)
{
    std::vector<CommandIcon> order = {Background,   Manual,       Quit,       ModuleMath,
                                      ModuleFrench, ModulePuzzle, ModuleList, Sound};
    if (outsidePuzzle(module)) {
        order.insert(order.end(), {ReadAloud, StopReading, ClearAll, Config});
        if (!inList(module)) {
            order.insert(order.end(), {RepeatInstruction, Editor});
        }
        order.push_back(Keyboard);
        if (inList(module)) {
            order.insert(order.end(), {ListManager, NextWord, ListRepeat, ListHelp, ListSolution});
        }
    } else {
        order.insert(order.end(),
                     {PuzzleScatter, PuzzleSolution, PuzzleModel, Config, PuzzleLoad, PuzzleSave});
    }
    // Applies the `hidden` flags, which the lists above do not consider; the remaining icons keep
    // their relative order.
    std::erase_if(order, [&](CommandIcon icon) { return !isIconShown(icon, module, hidden); });
    return order;
}

std::string hoverTextAt(const ProgramState& state, QPoint point)
{
    const Module module = state.module;
    const DisplayToggles& display = state.display;
    std::string text;
    // Each hit replaces the text of an earlier one, so the order of the calls below decides
    // between overlapping icons. Under the kiosk flag Quit and Config give no text.
    const auto test = [&](CommandIcon icon, const char* utf8) {
        if (rectOf(state.commandBar, icon).contains(point) &&
            (state.commandBar.hidden.kiosk == 0 || (icon != Quit && icon != Config))) {
            text = cp1252(utf8);
        }
    };

    // The text names what a click will do, while iconPicture shows the present state: with the
    // sound on, the picture is SoundOn and the text offers to cut it.
    test(Sound, display.soundOn ? "Couper le son" : "Rétablir le son");
    test(Quit, "Quitter Lexi-Bloc");
    test(Manual, "Manuel utilisateur Lexi-Bloc");
    test(Config, "Configuration");
    test(Background, "Choisir la couleur du fond");
    if (!outsidePuzzle(module)) {
        test(PuzzleSave, "Sauvegarder le puzzle");
        test(PuzzleLoad, "Charger un puzzle");
        test(PuzzleScatter, "Disperser les pièces du puzzle");
        test(PuzzleModel, display.puzzleModelShown ? "Cacher le modèle du puzzle"
                                                   : "Afficher le modèle du puzzle");
        test(PuzzleSolution, "Solution du puzzle");
        test(ModuleList, "Module Liste");
        // The puzzle screen ends here, so the tests below run only for the other three modules.
        return text;
    }
    test(ClearAll, "Effacer tout");
    test(ModuleFrench, "Module Français");
    test(ModuleMath, "Module Mathématique");
    test(Editor, "Module d'édition");
    test(ModulePuzzle, "Module Puzzle");
    test(ModuleList, "Module Liste");
    if (inList(module)) {
        test(ListManager, "Gestion des listes de mots");
    }
    test(Keyboard, display.keyboardShown ? "Masquer le clavier" : "Afficher le clavier");
    test(RepeatInstruction, "Répéter la consigne");
    test(ReadAloud, "Lecture vocale du texte");
    test(StopReading, "Stopper la lecture vocale");
    if (inList(module)) {
        test(NextWord, "Mot ou phrase suivante");
        test(ListRepeat, "Répéter la consigne");
        test(ListHelp, "Aide");
        test(ListSolution, "Affiche la solution");
    }
    return text;
}

// Only Sound and Keyboard depend on `display`; the puzzle model's switch changes its hover text
// but not its picture.
IconPicture iconPicture(CommandIcon icon, const DisplayToggles& display)
{
    switch (icon) {
    case Quit: return IconPicture::Quit;
    case Manual: return IconPicture::Manual;
    case Background: return IconPicture::BackgroundColour;
    case Config: return IconPicture::Configuration;
    case Sound: return display.soundOn ? IconPicture::SoundOn : IconPicture::SoundOff;
    case ModuleFrench: return IconPicture::FrenchModule;
    case ModuleMath: return IconPicture::MathModule;
    case ModuleList: return IconPicture::ListModule;
    case ModulePuzzle: return IconPicture::PuzzleModule;
    case ClearAll: return IconPicture::ClearAll;
    case Editor: return IconPicture::Editor;
    case Keyboard:
        return display.keyboardShown ? IconPicture::KeyboardShown : IconPicture::KeyboardHidden;
    case ReadAloud: return IconPicture::ReadAloud;
    case StopReading: return IconPicture::StopReading;
    case RepeatInstruction: return IconPicture::RepeatInstruction;
    case ListManager: return IconPicture::ListManager;
    case NextWord: return IconPicture::NextWord;
    case ListRepeat: return IconPicture::ListRepeat;
    case ListHelp: return IconPicture::ListHelp;
    case ListSolution: return IconPicture::ListSolution;
    case PuzzleLoad: return IconPicture::PuzzleLoad;
    case PuzzleSave: return IconPicture::PuzzleSave;
    case PuzzleScatter: return IconPicture::PuzzleScatter;
    case PuzzleSolution: return IconPicture::PuzzleModule; // the same picture as the module
    case PuzzleModel: return IconPicture::PuzzleModel;
    }
    return IconPicture::Quit;
}

namespace
{

// Shift 0 gives red, 8 green and 16 blue; the mask drops everything above the chosen byte.
int channel(ColorRef colour, int shift)
{
    return static_cast<int>((colour >> shift) & 0xFF);
}

// Stops at 0, as a negative channel would not fit in its byte when the colour is packed again.
int darker(int value, int by)
{
    return std::max(0, value - by);
}

ColorRef darkerBy(ColorRef colour, int red, int green, int blue)
{
    return rgb(darker(channel(colour, 0), red), darker(channel(colour, 8), green),
               darker(channel(colour, 16), blue));
}

} // namespace

Palette puzzlePaletteForBackground(ColorRef background)
{
    const ColorRef cell = darkerBy(background, 10, 10, 10);
    // The panel is darkened from the cell, not from the background, so the steps add up: a channel
    // of 255 gives 245 and 235, one of 15 gives 5 and 0.
    return {background, cell, darkerBy(cell, 10, 10, 10)};
}

Palette paletteForBackground(ColorRef background)
{
    const ColorRef cell = darkerBy(background, 10, 10, 10);
    // Green loses 30 instead of 10, which tints the panel towards magenta: white gives a cell of
    // (245, 245, 245) and a panel of (235, 215, 235).
    return {background, cell, darkerBy(cell, 10, 30, 10)};
}
