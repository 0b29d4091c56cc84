// SPDX-License-Identifier: GPL-3.0-or-later
#include "puzzle/puzzlefile.h"
#include "puzzle/puzzlemodel.h"
#include "state/timerid.h"
#include "support/tempfolder.h"
#include "support/testprogram.h"

#include <gtest/gtest.h>
#include <QRegularExpression>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <future>
#include <iostream>
#include <thread>
#include <unistd.h>

using enum CommandIcon;

namespace
{

constexpr int Left = 1; // the button flags of a plain left press

// The puzzle module through the program core, on the shipped default picture (24 pieces).
class PuzzleScenario : public testing::Test
{
protected:
    // Kept when startProgram() makes a new program, so the next one finds the files the last one
    // left, as after a real restart.
    TempFolder folder;
    std::unique_ptr<TestProgram> test;

    PuzzleScenario() { startProgram(); }

    void startProgram()
    {
        // The old program is destroyed before the new one is made. A plain assignment would build
        // the new one first, and two programs would be using the same folder at once.
        test.reset();
        test = std::make_unique<TestProgram>(folder.path(), nullptr, 7);
        program().start();
        test->timers->advance(600); // the deferred start-up
    }

    Program& program() { return *test->program; }
    ProgramState& state() { return program().state(); }

    // The firework frames are decoded on a thread of their own from the moment the puzzle
    // opens; this waits (ten seconds at most) until they are.
    bool fireworksDecoded()
    {
        // Looks once a millisecond and stops at the first sight of the frames. The look after the
        // loop tells success from running out of time.
        for (int i = 0; i < 10000 && program().fireworks().frames() == nullptr; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return program().fireworks().frames() != nullptr;
    }
    const Tile& piece(int index) { return state().tileSet.tiles[static_cast<size_t>(index)]; }
    // Where the piece lies now, against slot(), where it belongs in the assembled picture. The
    // tests take a piece as placed when the two are equal.
    QPoint corner(int index) { return {piece(index).x, piece(index).y}; }
    QPoint slot(int index) { return {piece(index).homeRelX, piece(index).homeRelY}; }

    std::vector<std::string> sounds()
    {
        // File names without their folders, in the order played, so the tests do not depend on
        // where the sounds are installed.
        std::vector<std::string> names;
        for (const auto& path : *test->soundsPlayed) {
            names.push_back(path.filename().string());
        }
        return names;
    }
    long count(const std::string& sound)
    {
        const std::vector<std::string> played = sounds();
        return std::count(played.begin(), played.end(), sound);
    }

    // Carries the piece by a point inside it onto its slot, as the child does.
    void dragHome(int index)
    {
        // The same offset of 8 pixels is used at both ends, so the piece travels by slot minus
        // corner. From (300, 200) to a slot at (100, 50), it is taken at (308, 208) and let go at
        // (111, 54). That alone would leave its corner at (103, 46), so the program has to snap it
        // the last few pixels.
        const QPoint grab = corner(index) + QPoint(8, 8);
        const QPoint target = slot(index) + QPoint(8, 8);
        program().press(grab, Left);
        program().move((grab + target) / 2, Left);
        program().move(target + QPoint(3, -4), Left);
        program().release(target + QPoint(3, -4));
    }

    std::vector<QPoint> corners()
    {
        // In the order of the piece indices, not of drawing, so two lists taken at different times
        // compare piece by piece even if the drawing order has changed between them.
        std::vector<QPoint> all;
        for (int i = 0; i < state().tileSet.keyCount; ++i) {
            all.push_back(corner(i));
        }
        return all;
    }

    // The loose pieces, last drawn (topmost) first: each can be grabbed where it lies.
    std::vector<int> loosePiecesTopFirst()
    {
        std::vector<int> loose;
        const TileSet& tiles = state().tileSet;
        // drawOrder gives the tile index at each drawing position, the last being on top. With
        // three loose pieces drawn as 2, 0, 1, the result is 1, 0, 2.
        for (int position = tiles.tileCount - 1; position >= 0; --position) {
            const int index = tiles.drawOrder[static_cast<size_t>(position)];
            if (corner(index) != slot(index)) {
                loose.push_back(index);
            }
        }
        return loose;
    }
};

} // namespace

TEST_F(PuzzleScenario, AWholeGameEndsWithApplauseAndTwoPassesOfFireworks)
{
    program().command(ModulePuzzle);
    ASSERT_EQ(state().module, Module::Puzzle);
    EXPECT_EQ(sounds().back(), "musiquepuzzle.wav");
    // Waited for before the game is played, so that the last piece can start the fireworks at
    // once. The check of the sequence right after the loop needs this.
    ASSERT_TRUE(fireworksDecoded());
    ASSERT_EQ(state().tileSet.keyCount, 24);
    program().command(PuzzleScatter);
    EXPECT_EQ(sounds().back(), "cassepuzzle.wav");

    // Each time the topmost loose piece, so that no other lies over the point it is taken by.
    for (std::vector<int> loose = loosePiecesTopFirst(); !loose.empty();
         loose = loosePiecesTopFirst()) {
        // No reward may begin while a piece is still loose.
        ASSERT_FALSE(program().rewardPlayer().playing()) << loose.size() << " pieces left";
        dragHome(loose.front());
        // Ends the test at a drop that missed its slot; the piece would otherwise stay in the list
        // and the loop could go on without end.
        ASSERT_EQ(corner(loose.front()), slot(loose.front()));
    }
    EXPECT_EQ(state().puzzle.piecesPlaced, 24);
    EXPECT_EQ(count("applaud.wav"), 1);
    EXPECT_EQ(program().rewardPlayer().sequence(), RewardSequence::Pictures);
    // A click on the finished puzzle during the fireworks adds none.
    dragHome(0);
    EXPECT_EQ(count("applaud.wav"), 1);
    // Nor a second line in the progress record: its header and one puzzle.
    const std::string progress = folder.read("progres.tsv");
    EXPECT_EQ(std::count(progress.begin(), progress.end(), '\n'), 2) << progress;
    EXPECT_NE(progress.find("\npuzzle\t"), std::string::npos) << progress;
    // 22 frames of 300 ms last 6600 ms: still playing at 6550, over at 6650. The drags before this
    // move no timer, so the count starts at the last piece.
    test->timers->advance(300 * 22 - 50);
    EXPECT_TRUE(program().rewardPlayer().playing()) << "22 frames of 300 ms";
    test->timers->advance(100);
    EXPECT_FALSE(program().rewardPlayer().playing());
}

// A puzzle finished before its firework frames are decoded gets its applause at once and its
// fireworks as soon as they are: the window never waits for the decoding. The frames are freed
// when the puzzle is left.
TEST_F(PuzzleScenario, TheCelebrationNeverWaitsForItsFrames)
{
    // Held by shared pointers because both the test and the decoder, on its own thread, use them.
    // The test fulfils the promise to let the decoder go on; the flag brings back whether it had
    // to give up waiting.
    auto goOn = std::make_shared<std::promise<void>>();
    auto keptWaiting = std::make_shared<bool>(false);
    test = std::make_unique<TestProgram>(
        folder.path(), nullptr, 7, [goOn, keptWaiting](ProgramSetup& setup) {
            // Holds the decoding back until the test allows it. A promise gives its future once
            // and throws at a second request, so this decoder serves a single opening of the
            // puzzle.
            setup.decodeFireworks = [goOn, keptWaiting](const std::filesystem::path&) {
                // Had the window waited for this, it would wait until the timeout.
                *keptWaiting = goOn->get_future().wait_for(std::chrono::seconds(10)) !=
                               std::future_status::ready;
                FireworkFrames frames;
                for (int frame = 0; frame < FireworkFrameCount; ++frame) {
                    // Plain pictures will do: the test looks at whether an overlay is there, not
                    // at what it shows.
                    frames[static_cast<size_t>(frame)] = QImage(120, 85, QImage::Format_RGB32);
                    frames[static_cast<size_t>(frame)].fill(QColor(frame * 20, 0, 0));
                }
                return frames;
            };
        });
    program().start();
    test->timers->advance(600);
    program().command(ModulePuzzle);
    program().command(PuzzleScatter);
    for (std::vector<int> loose = loosePiecesTopFirst(); !loose.empty();
         loose = loosePiecesTopFirst()) {
        dragHome(loose.front());
    }
    EXPECT_EQ(count("applaud.wav"), 1);
    EXPECT_FALSE(program().rewardPlayer().playing());
    // The animation timer sleeps when nothing moves. Here it must stay awake although the pieces
    // are at rest, or nothing would notice that the frames have arrived.
    EXPECT_TRUE(test->timers->isRunning(AnimationTimer)) << "the ticks look for the frames";
    dragHome(0); // a click on the finished puzzle meanwhile adds nothing
    EXPECT_EQ(count("applaud.wav"), 1);

    goOn->set_value();
    ASSERT_TRUE(fireworksDecoded());
    // False means the promise ended the wait. Had the window blocked on the decoding, this thread
    // could not have reached set_value() and the decoder would have run into its ten seconds.
    EXPECT_FALSE(*keptWaiting);
    // One period of the animation timer is enough for a tick to find the frames and start the
    // fireworks.
    test->timers->advance(50);
    EXPECT_EQ(program().rewardPlayer().sequence(), RewardSequence::Pictures);
    ASSERT_TRUE(program().rewardPlayer().overlay().has_value());
    test->timers->advance(300 * 22);
    EXPECT_FALSE(program().rewardPlayer().playing());

    program().command(ModuleFrench);
    EXPECT_EQ(program().fireworks().frames(), nullptr);
}

TEST_F(PuzzleScenario, ADoubleClickSendsAPieceHomeWithoutGrabbingIt)
{
    program().command(ModulePuzzle);
    program().command(PuzzleScatter);
    // The topmost piece, so that the point taken inside it belongs to no other piece.
    const int index = loosePiecesTopFirst().front();
    const QPoint at = corner(index) + QPoint(10, 10);
    // The desktop's double click: press, release, then the double click and its release.
    program().press(at, Left);
    program().release(at);
    program().doubleClick(at, Left);
    // -1 means no tile is held. Were the piece still grabbed after the double click, the pointer
    // would carry it while it travels home.
    EXPECT_EQ(state().tileSet.grabbedTile, -1);
    program().release(at);
    // Sixty periods of the 50 ms animation timer, time enough for the piece to reach its slot.
    test->timers->advance(50 * 60);
    EXPECT_EQ(corner(index), slot(index));
    EXPECT_EQ(state().puzzle.piecesPlacedWithHelp, 1);

    // With the panel's box, a double click does nothing.
    program().puzzlePanelChoices().setPuzzleOptions(false, true, false, false);
    const int other = loosePiecesTopFirst().front();
    const QPoint before = corner(other);
    program().doubleClick(before + QPoint(10, 10), Left);
    test->timers->advance(50 * 60);
    EXPECT_EQ(corner(other), before);
}

TEST_F(PuzzleScenario, CompletedByTheSolutionThereIsNeitherApplauseNorFireworks)
{
    program().command(ModulePuzzle);
    program().command(PuzzleScatter);
    program().command(PuzzleSolution);
    test->timers->advance(50 * 60);
    // The expected list is built in index order, the order corners() uses: after the solution,
    // each of the 24 pieces must lie exactly on its own slot.
    EXPECT_EQ(corners(), [&] {
        std::vector<QPoint> slots;
        for (int i = 0; i < 24; ++i) {
            slots.push_back(slot(i));
        }
        return slots;
    }());
    // The solution counts its pieces as placed with help, as the double click does for one piece.
    EXPECT_EQ(state().puzzle.piecesPlacedWithHelp, 24);
    EXPECT_EQ(count("applaud.wav"), 0);
    EXPECT_FALSE(program().rewardPlayer().playing());
}

TEST_F(PuzzleScenario, ThePanelsBoxesSilenceTheApplauseOrTheFireworks)
{
    // One box ticked at a time, so each is shown to silence its own effect and leave the other:
    // the first case expects fireworks without applause, the second applause without fireworks.
    struct Case {
        bool soundEffectsOff;
        bool visualEffectsOff;
        int applause;
        bool fireworks;
    };
    for (const Case c : {Case{true, false, 0, true}, Case{false, true, 1, false}}) {
        startProgram();
        program().command(ModulePuzzle);
        // The four flags are, in order: sound effects off, double click off, solution button
        // hidden, visual effects off. All are bools, so a swap would compile unnoticed.
        program().puzzlePanelChoices().setPuzzleOptions(c.soundEffectsOff, false, false,
                                                        c.visualEffectsOff);
        // Needed in the second case as well: without it, missing fireworks could just mean that
        // the frames were not ready yet.
        ASSERT_TRUE(fireworksDecoded());
        program().command(PuzzleScatter);
        for (std::vector<int> loose = loosePiecesTopFirst(); !loose.empty();
             loose = loosePiecesTopFirst()) {
            dragHome(loose.front());
        }
        EXPECT_EQ(count("applaud.wav"), c.applause);
        EXPECT_EQ(program().rewardPlayer().playing(), c.fireworks);
        program().command(ModuleFrench);
    }
}

TEST_F(PuzzleScenario, ThePuzzleIsFoundAsItWasLeftAndAsItWasAtQuitting)
{
    program().command(ModulePuzzle);
    program().command(PuzzleScatter);
    dragHome(loosePiecesTopFirst().front());
    const std::vector<QPoint> left = corners();
    // A copy, because state() returns a reference to the live state, which the changes of module
    // below go on altering.
    const PuzzleState counters = state().puzzle;
    program().command(ModuleFrench);
    EXPECT_EQ(state().tileSet.keyCount, 41) << "the letter keyboard is back";
    program().command(ModulePuzzle);
    EXPECT_EQ(corners(), left);
    EXPECT_EQ(state().puzzle.piecesPlaced, counters.piecesPlaced);

    *test->messages->answer = true;
    // The comparison above covers a change of module. Quitting and starting a new program on the
    // same folder shows that the puzzle also comes back from its file.
    program().command(Quit);
    startProgram();
    program().command(ModulePuzzle);
    EXPECT_EQ(corners(), left);
    EXPECT_EQ(state().puzzle.piecesPlaced, counters.piecesPlaced);
}

TEST_F(PuzzleScenario, ThePanelOutsideThePuzzleOnlyRecordsItsValuesUntilItComesBack)
{
    program().command(ModulePuzzle);
    program().command(ModuleFrench);
    // A copy of the whole letter keyboard, so that a change to a single key by the panel would
    // show.
    const TileSet keys = state().tileSet;
    program().puzzlePanelChoices().choosePieceCount(12);
    program().puzzlePanelChoices().choosePuzzleZoom(4); // 0.5
    program().puzzlePanelChoices().setPuzzleOptions(false, false, true, false);
    EXPECT_EQ(state().tileSet, keys) << "the keys stay keys";
    program().command(ModulePuzzle);
    EXPECT_EQ(state().tileSet.keyCount, 12);
    // 266 / 4 is 66.5 and 200 / 3 is 66.7; both are cut down to 66 whole pixels.
    EXPECT_EQ(state().board.cellSize, QSize(66, 66)) << "266 x 200, 4 x 3";
    EXPECT_EQ(state().commandBar.hidden.puzzleSolution, 1);
    EXPECT_EQ(countPlacedPieces(state().tileSet), 12) << "assembled";
}

TEST_F(PuzzleScenario, EachPanelChangeInThePuzzleIsKeptAtOnce)
{
    program().command(ModulePuzzle);
    program().puzzlePanelChoices().choosePieceCount(100);
    // Read from the disk while the puzzle is still open: neither leaving the module nor quitting
    // has had a chance to write it.
    const PuzzleFileRead kept = readPuzzleFile(state().paths.puzzleStateFilePath);
    ASSERT_TRUE(kept.puzzle);
    EXPECT_EQ(kept.puzzle->wantedPieces, 100);
    // The number asked for and the number cut are checked apart: the saved pieces are compared
    // with those on the board, not with 100.
    EXPECT_EQ(kept.puzzle->pieces.size(), static_cast<size_t>(state().tileSet.keyCount));
    program().puzzlePanelChoices().chooseModelZoom(15);
    EXPECT_EQ(state().puzzle.modelSize, QSize(1066, 800));
    EXPECT_EQ(readPuzzleFile(state().paths.puzzleStateFilePath).puzzle->modelZoomIndex, 15);
}

TEST_F(PuzzleScenario, WhatCannotBeOpenedIsSaidInFrenchAndThePuzzleStays)
{
    folder.write("abime.jpg", "pas une image");
    // Ten bytes longer than a header, so a whole header can be read, yet the content is no puzzle.
    folder.write("abime.pz", std::string(PuzzleHeaderBytes + 10, '\0'));
    // Pictures that decode well but cannot be cut: fitted into the puzzle's box, one side comes
    // to less than a pixel. Saying they are no pictures would send the teacher looking for a
    // damaged file.
    for (const QSize size : {QSize(20000, 3), QSize(3, 20000)}) {
        // In a box 1000 pixels wide, 20000 x 3 would be fitted to a height of 0.15 pixel. The
        // second size tries the same on the other side.
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        ASSERT_TRUE(picture.save(
            QString::fromStdString((folder.path() / (std::to_string(size.width()) + "x" +
                                                     std::to_string(size.height()) + ".png"))
                                       .string())));
    }
    // Each arg() fills the lowest numbered marker left, so the path, the width and the height must
    // be given in this order.
    const auto shape = [this](const char* name, int width, int height) {
        return QStringLiteral("Impossible d'ouvrir l'image %1 : elle est trop allongée (%2 × %3 "
                              "pixels) pour être découpée en puzzle.")
            .arg(QString::fromStdString((folder.path() / name).string()))
            .arg(width)
            .arg(height);
    };
    struct Case {
        const char* name;
        QString said; // empty: the saved puzzle's reader has its own messages
    };
    // "absent.pz" is never created: it stands for a file that is not there, against "abime.pz",
    // which is there but damaged.
    const Case cases[] = {
        {"abime.jpg",
         QStringLiteral("Impossible d'ouvrir l'image %1 : ce n'est pas une image que Lexi-Bloc "
                        "sait lire.")
             .arg(QString::fromStdString((folder.path() / "abime.jpg").string()))},
        {"abime.pz", {}},
        {"absent.pz", {}},
        {"20000x3.png", shape("20000x3.png", 20000, 3)},
        {"3x20000.png", shape("3x20000.png", 3, 20000)},
        // 64 bits a pixel: 384 MiB decoded, over the 256 MiB decoding limit.
        {"8000x6000-16-bit.png",
         QStringLiteral("Impossible d'ouvrir l'image %1 : elle est trop grande (8000 × 6000 "
                        "pixels). Lexi-Bloc ouvre les images comme celle-ci jusqu'à 33,5 millions "
                        "de pixels, par exemple 6688 × 5016 pixels : enregistrez-la plus petite "
                        "avant de l'ouvrir.")
             .arg(QString::fromStdString((folder.path() / "8000x6000-16-bit.png").string()))},
    };
    // At 8 bytes a pixel, 256 MiB hold 33 554 432 pixels, the 33,5 million of the message. The
    // size it suggests, 6688 x 5016, makes 33 547 008, just under that.
    std::filesystem::copy_file(std::filesystem::path(LEXIBLOC_TEST_DATA_DIR) / "pictures" /
                                   "8000x6000-16-bit.png",
                               folder.path() / "8000x6000-16-bit.png");
    program().command(ModulePuzzle);
    program().command(PuzzleScatter);
    // A full copy, taken after scattering. A failed opening that touched the pieces, the picture's
    // path or the counters would make the comparison fail.
    const ProgramState before = state();
    // The loop variable hides the fixture's member of the same name, hence this->test inside the
    // loop.
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const qsizetype shown = this->test->messages->shown->size();
        program().puzzlePanelChoices().openPuzzle(folder.path() / test.name);
        EXPECT_EQ(state(), before);
        // Exactly one more message than before this case. The assertion also makes sure that
        // back() below has something to read.
        ASSERT_EQ(this->test->messages->shown->size(), shown + 1);
        if (!test.said.isEmpty()) {
            EXPECT_EQ(this->test->messages->shown->back().toStdString(), test.said.toStdString());
        }
    }
}

TEST_F(PuzzleScenario, APictureOrASavedPuzzleOpensInItsPlace)
{
    program().command(ModulePuzzle);
    program().command(PuzzleScatter);
    dragHome(loosePiecesTopFirst().front());
    program().puzzlePanelChoices().savePuzzle(folder.path() / "essai");
    // Taken after saving, with one piece home and the rest scattered; opening the other picture
    // replaces this layout before the saved one is asked for again.
    const std::vector<QPoint> saved = corners();

    const std::filesystem::path picture =
        std::filesystem::path(LEXIBLOC_APP_DIR) / "Puzzles" / "fusee.gif";
    program().puzzlePanelChoices().openPuzzle(picture);
    EXPECT_EQ(state().paths.puzzleImagePath, picture);
    EXPECT_EQ(state().puzzle.piecesPlaced, 0) << "a new picture starts the count again";
    EXPECT_EQ(countPlacedPieces(state().tileSet), state().tileSet.keyCount) << "assembled";

    // Saved without an extension, as typed; renamed to ".pz" to open as a puzzle.
    std::filesystem::rename(folder.path() / "essai", folder.path() / "essai.pz");
    program().puzzlePanelChoices().openPuzzle(folder.path() / "essai.pz");
    EXPECT_EQ(corners(), saved);
    // The count comes back from the saved file: opening the picture had set it to 0.
    EXPECT_EQ(state().puzzle.piecesPlaced, 1);
    EXPECT_TRUE(test->messages->shown->isEmpty());
}

// The kept puzzle's file or picture out of reach for a while (a stick taken away, a file no
// longer readable): it is said once, the child plays another puzzle meanwhile, and the kept one
// is neither replaced nor lost; it comes back with what it needs.
TEST_F(PuzzleScenario, AKeptPuzzleOutOfReachIsSaidOnceAndKeptForWhenItComesBack)
{
    struct Case {
        const char* what;
        bool keptFileOnTheStick; // the kept file itself a link to the stick
        bool unreadable;         // the kept file readable by no one
    };
    const Case cases[] = {
        {"its picture on a stick taken away", false, false},
        {"the kept file a link to a stick taken away", true, false},
        {"the kept file unreadable", false, true},
    };
    // A plain folder plays the stick. Renaming it breaks the paths that lead into it, as
    // unplugging would, and renaming it back mends them.
    const std::filesystem::path stick = folder.path() / "cle";
    const std::filesystem::path away = folder.path() / "cle-ailleurs";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Permissions do not stop the superuser from reading, so the kept file would stay within
        // reach and the case would prove nothing. The other cases still run.
        if (c.unreadable && ::geteuid() == 0) {
            std::cout << "[ SKIPPED  ] " << c.what << ": the superuser reads any file\n";
            continue;
        }
        // The program of the previous case is ended before its folder is emptied, so that it
        // cannot write there afterwards. Each case then starts from nothing.
        test.reset();
        for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
            std::filesystem::remove_all(entry.path());
        }
        std::filesystem::create_directories(stick);
        std::filesystem::copy_file(
            std::filesystem::path(LEXIBLOC_APP_DIR) / "Puzzles" / "fusee.gif", stick / "fusee.gif");
        startProgram();
        program().command(ModulePuzzle);
        program().puzzlePanelChoices().openPuzzle(stick / "fusee.gif");
        program().command(PuzzleScatter);
        dragHome(loosePiecesTopFirst().front());
        const std::vector<QPoint> left = corners();
        program().command(ModuleFrench);
        const std::filesystem::path keptFile = state().paths.puzzleStateFilePath;
        // Where the bytes really are: on the stick when the kept file is a link, otherwise the
        // kept file itself. They are compared through this path at the end.
        const std::filesystem::path keptBytes =
            c.keptFileOnTheStick ? stick / "defautpuz" : keptFile;
        if (c.keptFileOnTheStick) {
            // Done once leaving the puzzle has written the kept file. The file moves to the stick
            // and a link takes its place, which leads nowhere while the stick is away.
            std::filesystem::rename(keptFile, keptBytes);
            std::filesystem::create_symlink(keptBytes, keptFile);
        }
        const std::string saved = folder.read(std::filesystem::relative(keptBytes, folder.path()));
        const auto takeAway = [&] {
            if (c.unreadable) {
                // Reading is taken away but the owner may still write, so the comparison of the
                // bytes further down would show a program that wrote over the file.
                std::filesystem::permissions(keptFile, std::filesystem::perms::owner_write);
            } else {
                std::filesystem::rename(stick, away);
            }
        };
        const auto bringBack = [&] {
            if (c.unreadable) {
                std::filesystem::permissions(keptFile, std::filesystem::perms(0644));
            } else {
                std::filesystem::rename(away, stick);
            }
        };

        *test->messages->answer = true;
        // The program quits while everything is still within reach. The loss is met by the next
        // start, whose messages are the ones counted below.
        program().command(Quit);
        takeAway();
        startProgram();
        // Two visits, since the notice must not come back at the second. Scattering changes the
        // other puzzle each time, so leaving has something new that must not be written over the
        // kept one.
        for (int visit = 0; visit < 2; ++visit) {
            program().command(ModulePuzzle);
            ASSERT_EQ(state().module, Module::Puzzle);
            EXPECT_GT(state().tileSet.keyCount, 0) << "another puzzle to play meanwhile";
            program().command(PuzzleScatter);
            program().command(ModuleFrench);
            EXPECT_EQ(state().module, Module::French) << "leaving is never refused";
        }
        // A panel change in the puzzle keeps the puzzle at once, elsewhere too.
        program().command(ModulePuzzle);
        program().puzzlePanelChoices().choosePieceCount(12);
        *test->messages->answer = true;
        program().command(Quit);
        // Covers the whole run since the stick went away: both visits, the panel change and the
        // quitting. The filter sets other notices aside, and the one expected must be a notice,
        // not a message.
        const QStringList said = test->messages->notices->filter(
            QRegularExpression(QStringLiteral("^Le puzzle gardé n'a pas pu être repris\\.")));
        EXPECT_EQ(said.size(), 1) << test->messages->notices->join(u'|').toStdString();
        EXPECT_TRUE(test->messages->shown->isEmpty());

        bringBack();
        // The kept file holds the same bytes as before it went out of reach, so nothing done
        // meanwhile was written into it.
        EXPECT_EQ(folder.read(std::filesystem::relative(keptBytes, folder.path())), saved);
        startProgram();
        program().command(ModulePuzzle);
        EXPECT_EQ(state().paths.puzzleImagePath, stick / "fusee.gif");
        // The layout left before the loss is back with its own picture, not the twelve pieces
        // chosen in between.
        EXPECT_EQ(corners(), left);
        EXPECT_TRUE(test->messages->notices->filter(QStringLiteral("puzzle")).isEmpty());
    }
}
