// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/soundeffects.h"

#include "state/programstate.h"
#include "gui/services/qtsoundplayer.h"
#include "support/capturingsoundplayer.h"

#include <gtest/gtest.h>
#include <QStringList>

namespace
{

const std::filesystem::path AppFolder = LEXIBLOC_APP_DIR;

TEST(PlaySound, EachNumberPlaysItsFileFromTheSoundFolder)
{
    ProgramState state;
    state.paths.assetFolder = "/opt/lexi-bloc";
    CapturingSoundPlayer player;
    for (const int number : {0, 1, 2, 4}) {
        playSound(state, player, number);
    }
    playSound(state, player, 3); // no effect has number 3
    playSound(state, player, -1);
    const std::vector<std::filesystem::path> expected = {
        "/opt/lexi-bloc/sons/trash.wav", "/opt/lexi-bloc/sons/applaud.wav",
        "/opt/lexi-bloc/sons/cassepuzzle.wav", "/opt/lexi-bloc/sons/musiquepuzzle.wav"};
    EXPECT_EQ(*player.played, expected);
}

TEST(PlaySound, SwitchesDecideWhetherAnEffectIsHeard)
{
    struct Case {
        int soundOn;
        int puzzleMode;
        int effectsMuted;       // configuration panel's box
        int puzzleEffectsMuted; // puzzle panel's box
        bool heard;
    };
    const Case cases[] = {
        {1, 0, 0, 0, true},  {0, 0, 0, 0, false}, {0, 1, 0, 0, false},
        {1, 0, 1, 0, false}, {1, 0, 0, 1, true}, // outside the puzzle the puzzle box is ignored
        {1, 1, 0, 1, false}, {1, 1, 1, 0, true}, // in the puzzle the main box is ignored
        {1, 1, 0, 0, true},
    };
    for (const Case& c : cases) {
        ProgramState state;
        state.display.soundOn = c.soundOn;
        state.module = c.puzzleMode ? Module::Puzzle : Module::French;
        state.display.effectsMuted = c.effectsMuted;
        state.display.puzzleEffectsMuted = c.puzzleEffectsMuted;
        CapturingSoundPlayer player;
        playSound(state, player, ApplauseSound);
        EXPECT_EQ(player.played->size(), c.heard ? 1U : 0U)
            << c.soundOn << c.puzzleMode << c.effectsMuted << c.puzzleEffectsMuted;
    }
}

// On a machine without a sound device (CI) playing must stay silent and print nothing; with one,
// the same calls play and still print nothing.
TEST(QtSoundPlayer, PlaysPrintNothingEvenWithoutAudioOutput)
{
    static QStringList messages;
    messages.clear();
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& text) { messages.append(text); });
    {
        platform::QtSoundPlayer player;
        for (const char* name : {"trash.wav", "applaud.wav", "trash.wav", "missing.wav"}) {
            player.play(AppFolder / "sons" / name);
        }
    }
    qInstallMessageHandler(previous);
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'\n').toStdString();
}

} // namespace
