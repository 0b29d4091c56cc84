// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/boardoperations.h"
#include "support/boardfixture.h"
#include "support/faketimerhost.h"
#include "support/recordingspeechengine.h"
#include "support/tempfolder.h"
#include "support/testviewsetup.h"
#include "view/commandicons.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

// The real view on the generated assets, driven by simulated mouse events; speech is recorded.
struct ChildAtTheBoard {
    TempFolder data;
    FakeTimerHost* timers = nullptr;
    RecordingSpeechEngine* speech = nullptr;
    std::unique_ptr<CLexiBlocView> view;

    ChildAtTheBoard()
    {
        auto fakeTimers = std::make_unique<FakeTimerHost>();
        timers = fakeTimers.get();
        ViewSetup setup = testViewSetup(data.path(), std::move(fakeTimers));
        setup.programFolder = LEXIBLOC_APP_DIR;
        auto engine = std::make_unique<RecordingSpeechEngine>();
        speech = engine.get();
        setup.speechEngine = std::move(engine);
        view = std::make_unique<CLexiBlocView>(std::move(setup));
        view->resize(1200, 850);
        view->show();
        view->OnCreate();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(view.get()));
        timers->advance(700); // the deferred start-up: voices and settings
    }

    const ProgramState& state() const { return view->state(); }
    QPoint keyCentre(char ch) const
    {
        for (int k = 0; k < state().tileSet.keyCount; ++k) {
            const Tile& key = state().tileSet.tiles[static_cast<size_t>(k)];
            if (key.ch == static_cast<unsigned char>(ch)) {
                return QPoint(key.x + key.width / 2, key.y + key.height / 2);
            }
        }
        ADD_FAILURE() << "no key " << ch;
        return {};
    }
    QPoint cellCentre(int col, int line) const { return cellRect(state().board, col, line).center(); }
    QPoint iconCentre(CommandIcon icon) const
    {
        return state().commandBar.iconRects[static_cast<size_t>(icon)].center();
    }

    void drag(QPoint from, QPoint to)
    {
        QTest::mousePress(view.get(), Qt::LeftButton, {}, from);
        QTest::mouseMove(view.get(), (from + to) / 2);
        QTest::mouseMove(view.get(), to);
        QTest::mouseRelease(view.get(), Qt::LeftButton, {}, to);
        expectBoardInvariants(state());
    }
    void click(QPoint at) { QTest::mouseClick(view.get(), Qt::LeftButton, {}, at); }
    std::string line(int index) const { return boardLine(state(), index); }
};

TEST(PointerScenarios, AKeyPressMakesATileThatADragPutsOnTheBoardAndSpeaks)
{
    ChildAtTheBoard child;
    const int before = child.state().tileSet.tileCount;
    QTest::mousePress(child.view.get(), Qt::LeftButton, {}, child.keyCentre('l'));
    EXPECT_EQ(child.state().tileSet.tileCount, before + 1);
    QTest::mouseMove(child.view.get(), child.cellCentre(2, 1));
    QTest::mouseRelease(child.view.get(), Qt::LeftButton, {}, child.cellCentre(2, 1));
    child.drag(child.keyCentre('a'), child.cellCentre(3, 1) + QPoint(8, -6));
    EXPECT_EQ(child.line(1).substr(2, 2), "la");
    const std::vector<std::string> spoken = child.speech->waitForTexts(2);
    ASSERT_EQ(spoken.size(), 2U);
    EXPECT_EQ(spoken.back(), "la");
    // The screen shows the tile on its cell: its picture differs from an empty cell.
    const QImage screen = child.view->grab().toImage();
    const QRect cell = cellRect(child.state().board, 3, 1);
    EXPECT_NE(screen.pixelColor(cell.center()), screen.pixelColor(cellRect(child.state().board, 9, 1).center()));
}

TEST(PointerScenarios, ADoubleClickOnAKeyLeavesNoLooseTile)
{
    ChildAtTheBoard child;
    const int before = child.state().tileSet.tileCount;
    // What a desktop delivers for a double click: the second press comes with a double click.
    const QPoint key = child.keyCentre('e');
    QTest::mousePress(child.view.get(), Qt::LeftButton, {}, key);
    QTest::mouseRelease(child.view.get(), Qt::LeftButton, {}, key);
    QTest::mousePress(child.view.get(), Qt::LeftButton, {}, key);
    QTest::mouseDClick(child.view.get(), Qt::LeftButton, {}, key);
    QTest::mouseRelease(child.view.get(), Qt::LeftButton, {}, key);
    // Both letters were let go on the keyboard: thrown away, none left lying on the key.
    EXPECT_EQ(child.state().tileSet.tileCount, before);
    EXPECT_EQ(child.state().tileSet.grabbedTile, -1);
}

TEST(PointerScenarios, SwitchingModulesKeepsEachModulesBoard)
{
    ChildAtTheBoard child;
    child.drag(child.keyCentre('o'), child.cellCentre(0, 0));
    child.drag(child.keyCentre('u'), child.cellCentre(1, 0));
    child.click(child.iconCentre(CommandIcon::ModuleMath));
    EXPECT_EQ(child.state().module, Module::Mathematics);
    EXPECT_EQ(child.state().tileSet.keyCount, 20);
    EXPECT_EQ(child.line(0).substr(0, 2), "  ");
    child.drag(child.keyCentre('7'), child.cellCentre(4, 2));
    child.click(child.iconCentre(CommandIcon::ModuleFrench));
    EXPECT_EQ(child.state().module, Module::French);
    EXPECT_EQ(child.line(0).substr(0, 2), "ou");
    child.click(child.iconCentre(CommandIcon::ModuleMath));
    EXPECT_EQ(child.line(2).substr(4, 1), "7");
    EXPECT_TRUE(std::filesystem::exists(child.data.path() / "defautabc"));
    EXPECT_TRUE(std::filesystem::exists(child.data.path() / "defautm"));
}

TEST(PointerScenarios, ClearAllSendsTheTilesSpinningHomeAndEmptiesTheBoard)
{
    ChildAtTheBoard child;
    for (int col = 0; col < 3; ++col) {
        child.drag(child.keyCentre("bus"[col]), child.cellCentre(col, 3));
    }
    child.click(child.iconCentre(CommandIcon::ClearAll));
    EXPECT_EQ(child.state().exercise.clearPending, 1);
    child.timers->advance(10000);
    EXPECT_EQ(child.state().exercise.clearPending, 0);
    EXPECT_EQ(child.state().tileSet.tileCount, child.state().tileSet.keyCount);
    EXPECT_EQ(child.line(3).substr(0, 3), "   ");
}

TEST(PointerScenarios, TheSoundIconSilencesSpeechAtOnce)
{
    ChildAtTheBoard child;
    child.click(child.iconCentre(CommandIcon::Sound));
    EXPECT_EQ(child.state().display.soundOn, 0);
    const size_t before = child.speech->texts().size();
    child.drag(child.keyCentre('r'), child.cellCentre(0, 0));
    QTest::qWait(100);
    EXPECT_EQ(child.speech->texts().size(), before) << "nothing is spoken with the sound off";
}

} // namespace
