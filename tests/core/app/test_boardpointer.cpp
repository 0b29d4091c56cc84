// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/boardoperations.h"
#include "support/boardfixture.h"
#include "support/recordingspeechengine.h"
#include "support/tempfolder.h"
#include "support/testprogram.h"

#include <gtest/gtest.h>
#include <QTest>

namespace
{

using enum CommandIcon;

// The program on the generated assets after its deferred start-up, driven through its pointer
// entry points as the window hands the mouse over; speech is recorded.
struct ChildAtTheBoard {
    // Declared before test, so it is destroyed after the program that works in it.
    TempFolder data;
    RecordingSpeechEngine* speech = nullptr; // owned by the program's speech worker
    std::unique_ptr<TestProgram> test;

    ChildAtTheBoard()
    {
        // The raw pointer is taken before the move, which leaves engine null. It stays usable only
        // as long as test, which takes over the ownership.
        auto engine = std::make_unique<RecordingSpeechEngine>();
        speech = engine.get();
        test = std::make_unique<TestProgram>(data.path(), std::move(engine));
        program().start();
        test->timers->advance(700); // the deferred start-up: voices and settings
    }

    Program& program() { return *test->program; }
    const ProgramState& state() const { return test->program->state(); }
    // A returned QPoint(), that is (0, 0), counts as "no such key". The check is an EXPECT because
    // an ASSERT returns without a value, which a function returning QPoint cannot do.
    QPoint key(char ch) const
    {
        const QPoint centre = keyCentre(state(), ch);
        EXPECT_NE(centre, QPoint()) << "no key " << ch;
        return centre;
    }
    QPoint cellCentre(int col, int line) const
    {
        return cellRect(state().board, col, line).center();
    }

    // Goes through the midpoint, so the program sees two moves with the button down before the
    // drop; every drag then ends with a check that board and tiles still agree.
    void drag(QPoint from, QPoint to)
    {
        program().press(from, Qt::LeftButton);
        program().move((from + to) / 2, Qt::LeftButton);
        program().move(to, Qt::LeftButton);
        program().release(to);
        expectBoardInvariants(state());
    }
    void click(CommandIcon icon)
    {
        const QPoint at = state().commandBar.iconRects[static_cast<size_t>(icon)].center();
        program().press(at, Qt::LeftButton);
        program().release(at);
    }
    std::string line(int index) const { return boardLine(state(), index); }
};

TEST(PointerScenarios, SwitchingModulesKeepsEachModulesBoard)
{
    ChildAtTheBoard child;
    child.drag(child.key('o'), child.cellCentre(0, 0));
    child.drag(child.key('u'), child.cellCentre(1, 0));
    child.click(ModuleMath);
    EXPECT_EQ(child.state().module, Module::Mathematics);
    EXPECT_EQ(child.state().tileSet.keyCount, 20);
    EXPECT_EQ(child.line(0).substr(0, 2), "  ");
    child.drag(child.key('7'), child.cellCentre(4, 2));
    child.click(ModuleFrench);
    EXPECT_EQ(child.state().module, Module::French);
    EXPECT_EQ(child.line(0).substr(0, 2), "ou");
    child.click(ModuleMath);
    EXPECT_EQ(child.line(2).substr(4, 1), "7");
    // By now French has been left twice and mathematics once, so a file is expected for each of
    // the two boards.
    EXPECT_TRUE(std::filesystem::exists(child.data.path() / "defautabc"));
    EXPECT_TRUE(std::filesystem::exists(child.data.path() / "defautm"));
}

TEST(PointerScenarios, ClearAllSendsTheTilesSpinningHomeAndEmptiesTheBoard)
{
    ChildAtTheBoard child;
    for (int col = 0; col < 3; ++col) {
        // Indexing the literal gives 'b', 'u' and 's' for columns 0, 1 and 2.
        child.drag(child.key("bus"[col]), child.cellCentre(col, 3));
    }
    child.click(ClearAll);
    // The click only starts the clearing: it stays pending until the fake clock has let the tiles
    // finish their way.
    EXPECT_EQ(child.state().exercise.clearPending, 1);
    child.test->timers->advance(10000);
    EXPECT_EQ(child.state().exercise.clearPending, 0);
    // The keys are tiles too, so equal counts mean that no tile is left besides them.
    EXPECT_EQ(child.state().tileSet.tileCount, child.state().tileSet.keyCount);
    EXPECT_EQ(child.line(3).substr(0, 3), "   ");
}

TEST(PointerScenarios, TheSoundIconSilencesSpeechAtOnce)
{
    ChildAtTheBoard child;
    child.click(Sound);
    EXPECT_EQ(child.state().display.soundOn, 0);
    // Counted after the click, so that whatever was spoken before it does not matter.
    const size_t before = child.speech->texts().size();
    child.drag(child.key('r'), child.cellCentre(0, 0));
    // Real time, not the fake clock: the speech worker needs it to pass on a text it should not
    // have received.
    QTest::qWait(100);
    EXPECT_EQ(child.speech->texts().size(), before) << "nothing is spoken with the sound off";
}

} // namespace
