// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/hovertick.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{

// Replays short scripts of pointer ticks through hoverTick and checks, after every tick, both the
// step it returns and the bubble text left in the pointer state. Each script row gives the input
// of one tick, then the answer expected for it. Since one PointerState is carried through a
// script, the order of its rows matters: a text has to be met on two ticks in a row before it is
// shown.
struct Tick {
    std::string textNow; // under the pointer at this tick
    bool dialogOpen;
    BubbleStep step;
    std::string bubbleText;
};

struct Case {
    const char* name;
    std::vector<Tick> ticks;
};

TEST(HoverTick, TicksShowOnlyASteadyTextAndNeverAStaleOne)
{
    using enum BubbleStep;
    const Case cases[] = {
        {"a whole tick on the same icon",
         {{"Quitter", false, Keep, ""},
          {"Quitter", false, Show, "Quitter"},
          {"Quitter", false, Show, "Quitter"}}},
        {"another icon waits for its own whole tick",
         {{"Quitter", false, Keep, ""},
          {"Quitter", false, Show, "Quitter"},
          {"Aide", false, Hide, ""},
          {"Aide", false, Show, "Aide"}}},
        // The puzzle's model shown or hidden by a press while the pointer rests on its icon.
        {"the text changed under a still pointer",
         {{"Afficher le modèle", false, Keep, ""},
          {"Afficher le modèle", false, Show, "Afficher le modèle"},
          {"Cacher le modèle", false, Hide, ""},
          {"Cacher le modèle", false, Show, "Cacher le modèle"}}},
        {"off the icons, or out of the view",
         {{"Aide", false, Keep, ""},
          {"Aide", false, Show, "Aide"},
          {"", false, Hide, ""},
          {"", false, Keep, ""}}},
        {"a dialog opened over a bubble",
         {{"Aide", false, Keep, ""},
          {"Aide", false, Show, "Aide"},
          {"Aide", true, Hide, ""},
          {"Aide", true, Hide, ""},
          {"Aide", false, Keep, ""},
          {"Aide", false, Show, "Aide"}}},
    };
    // A fresh PointerState for each case keeps a text remembered from one script from counting as
    // steady in the next.
    for (const auto& [name, ticks] : cases) {
        PointerState pointer;
        for (size_t index = 0; index < ticks.size(); ++index) {
            const Tick& tick = ticks[index];
            // The call comes before the bubbleText check because it updates the pointer state.
            // When "Aide" follows a shown "Quitter", this tick gives Hide with an empty bubble,
            // and the next gives Show.
            EXPECT_EQ(hoverTick(pointer, tick.textNow, tick.dialogOpen), tick.step)
                << name << ", tick " << index;
            EXPECT_EQ(pointer.bubbleText, tick.bubbleText) << name << ", tick " << index;
        }
    }
}

} // namespace
