// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/program.h"
#include "board/boardfile.h"
#include "board/boardoperations.h"
#include "board/boardtext.h"
#include "board/keyboardchanges.h"
#include "board/tileplacement.h"
#include "state/timerid.h"
#include "support/boardfixture.h"
#include "support/openedurls.h"
#include "support/standinxdgmime.h"
#include "support/tempfolder.h"
#include "support/testprogram.h"

#include <functional>
#include <gtest/gtest.h>
#include <QDesktopServices>
#include <QImage>
#include <QPainter>
#include <QTest>

namespace
{

using enum CommandIcon;

// The rectangle is looked up at the moment of the call, and the enum value is its index in
// iconRects. A point kept across a module switch may therefore no longer lie on the icon, so tests
// that switch modules ask again before each click.
QPoint centreOf(const Program& program, CommandIcon icon)
{
    return program.state().commandBar.iconRects[static_cast<size_t>(icon)].center();
}

// QImage leaves its pixels uninitialised, so two of these images can be relied on to compare equal
// only if drawFrame covers the whole client area. The size comes from the state, so a resize has
// to be done before painting.
QImage paint(const Program& program)
{
    QImage image(program.state().board.clientSize, QImage::Format_RGB32);
    QPainter painter(&image);
    program.drawFrame(painter);
    return image;
}

// Names the records that differ, so a failure says what painting changed.
void expectSameState(const ProgramState& before, const ProgramState& after)
{
    // EXPECT_TRUE on the comparison prints the expression itself, which names the record without
    // needing a way to print its contents. These are EXPECT and not ASSERT so that one run lists
    // all the records that differ.
    EXPECT_TRUE(before.module == after.module);
    EXPECT_TRUE(before.display == after.display);
    EXPECT_TRUE(before.palette == after.palette);
    EXPECT_TRUE(before.board == after.board);
    EXPECT_TRUE(before.keyboard == after.keyboard);
    EXPECT_TRUE(before.tileSet == after.tileSet);
    EXPECT_TRUE(before.puzzle == after.puzzle);
    EXPECT_TRUE(before.commandBar == after.commandBar);
    EXPECT_TRUE(before.paths == after.paths);
    EXPECT_TRUE(before.pointer == after.pointer);
    EXPECT_TRUE(before.celebration == after.celebration);
    EXPECT_TRUE(before.cells == after.cells);
    EXPECT_TRUE(before.exercise == after.exercise);
    EXPECT_TRUE(before.keys == after.keys);
    EXPECT_TRUE(before.panel == after.panel);
    EXPECT_TRUE(before.drag == after.drag);
    EXPECT_TRUE(before.damage == after.damage);
    EXPECT_TRUE(before.voices == after.voices);
    EXPECT_TRUE(before.speech == after.speech);
    // Comes last as a net: a part of the state that has no line of its own above can still make
    // the test fail here.
    EXPECT_TRUE(before == after);
}

// One row of the painting test. bringAbout runs once the program is built and before the state is
// copied, so it may change anything it likes; only what painting changes afterwards counts.
struct Screen {
    // Also becomes the suffix of the test's name, so it has to be unique among the rows and made
    // of letters and digits.
    const char* name;
    const char* savedBoard;                   // "defautabc", empty for none
    std::function<void(Program&)> bringAbout; // through the program's own entry points
};

// GoogleTest finds this overload by its name and argument type. Without it a failing row would be
// shown as the raw bytes of the struct.
void PrintTo(const Screen& screen, std::ostream* out)
{
    *out << screen.name;
}

class PaintingChangesNothing : public testing::TestWithParam<Screen>
{
};

// Painting may be asked for at any moment and any number of times, so it must depend on the state
// alone. Two paints in a row catch a frame that alters what the next one draws; the copy taken
// before them catches a change that would not show in the image.
TEST_P(PaintingChangesNothing, TwoPaintsGiveOneImageAndLeaveTheStateAsItWas)
{
    TempFolder folder;
    // Tests the first character: an empty string means no file is written. The pointer itself must
    // not be null.
    if (*GetParam().savedBoard) {
        folder.write("defautabc", GetParam().savedBoard);
    }
    TestProgram test(folder.path());
    Program& program = *test.program;
    // An ASSERT that fails inside bringAbout returns from that lambda only. The test is marked as
    // failed, but the paints below still run.
    GetParam().bringAbout(program);
    const ProgramState before = program.state();
    const QImage first = paint(program);
    const QImage second = paint(program);
    EXPECT_TRUE(first == second);
    expectSameState(before, program.state());
}

// Gives 8 lines of 40 letters, 320 in all. The 19 and 7 in the header are the same values that the
// FullBoard row puts in cellsPerLineIndex and lineCountIndex, so change them together.
std::string fullBoard()
{
    std::string text;
    for (int line = 0; line < 8; ++line) {
        text += "lesenfantsjouentdanslejardinavecunballon\n"; // 40 letters
    }
    return "$1\r\n$X19\r\n$Y7\r\n#0\r\n" + text;
}

INSTANTIATE_TEST_SUITE_P(
    Screens, PaintingChangesNothing,
    testing::Values(
        Screen{"FrenchScreenWithASavedBoard", "$1\r\n$X10\r\n$Y5\r\n#0\r\nle [chat]\r\nboit",
               [](Program&) {}},
        Screen{"FullBoard", "",
               [](Program& program) {
                   ProgramState& state = program.state();
                   state.panel.lineCountIndex = 7;
                   state.panel.cellsPerLineIndex = 19;
                   // A local folder, separate from the one the program was given. It goes when the
                   // lambda ends, so the board has to be loaded in here and not later.
                   TempFolder board;
                   board.write("full.txt", fullBoard());
                   (void)changeKeyboardZoom(state, 0, 0, BoardOnScreen::Restore);
                   loadBoardFile(state, board.path() / "full.txt");
                   program.resize(QSize(1800, 1000), true);
               }},
        Screen{"MathematicsScreen", "", [](Program& program) { program.command(ModuleMath); }},
        Screen{"PendingClearWithSpinningTiles", "$1\r\n$X10\r\n$Y5\r\n#0\r\nchat",
               [](Program& program) {
                   // A complete click starts the clearing, then two ticks given by hand move the
                   // tiles part of the way. The assertion on clearPending proves that the clearing
                   // is still under way; if the animation ever ended within two ticks, this row
                   // would paint an ordinary screen.
                   program.press(centreOf(program, ClearAll), Qt::LeftButton);
                   program.release(centreOf(program, ClearAll));
                   program.tick(AnimationTimer);
                   program.tick(AnimationTimer);
                   ASSERT_EQ(program.state().exercise.clearPending, 1);
               }},
        Screen{"IconDrawnPressedWithAutomaticPlacement", "$1\r\n$X10\r\n$Y5\r\n#1\r\nm[u]r",
               [](Program& program) {
                   program.state().panel.autoPlacement = 1;
                   // There is no release, on purpose: the frame has to be painted while the button
                   // is still down on the icon.
                   program.press(centreOf(program, Keyboard), Qt::LeftButton);
               }},
        Screen{"ListScreenWithAWordWaitingForTheCursor", "",
               [](Program& program) {
                   ProgramState& state = program.state();
                   state.module = Module::List;
                   state.panel.autoPlacement = 1;
                   state.cells.targetCell[1][3] = state.cells.targetCell[1][4] = 1;
                   state.board.cursorPending = 1;
                   program.move(QPoint(600, 400), 0); // any input prepares the frame
                   ASSERT_EQ(state.board.cursorCol, 3);
               }}),
    [](const testing::TestParamInfo<Screen>& info) { return std::string(info.param.name); });

TEST(Program, EveryIconOfTheBarHasACommand)
{
    TempFolder folder;
    TestProgram test(folder.path());
    // Walks the enum by number from 0 to CommandIconCount - 1, so a new icon counted there is
    // tested without touching this test.
    for (int icon = 0; icon < CommandIconCount; ++icon) {
        EXPECT_TRUE(test.program->hasHandler(static_cast<CommandIcon>(icon))) << icon;
    }
}

// A folder in the way of the saved board makes its save fail, as a full disk would. The child
// hears of it once, in French, without a box to close before going on.
TEST(Program, AFailedSaveIsReportedAndTheChildsBoardStays)
{
    // The first three changes go through the program, which reports a failed save itself, so they
    // return a result that is simply ok. The last calls changeKeyboardZoom directly and hands back
    // its real result, since there the caller is the one told of the failure.
    const std::vector<std::pair<const char*, std::function<platform::WriteResult(Program&)>>>
        cases = {
            {"module switch and back",
             [](Program& program) {
                 program.command(ModuleMath);
                 EXPECT_EQ(program.state().module, Module::Mathematics);
                 program.command(ModuleFrench);
                 return platform::WriteResult{true, {}};
             }},
            {"quit icon, answered no",
             [](Program& program) {
                 program.command(Quit);
                 return platform::WriteResult{true, {}};
             }},
            {"keyboard zoom from the panel",
             [](Program& program) {
                 program.settingsChoices().chooseZoom(2);
                 return platform::WriteResult{true, {}};
             }},
            {"keyboard zoom",
             [](Program& program) {
                 return changeKeyboardZoom(program.state(), 2, 0, BoardOnScreen::Keep);
             }},
        };
    for (const auto& [name, change] : cases) {
        TempFolder folder;
        TestProgram test(folder.path());
        Program& program = *test.program;
        // Made after the program is built, so that what stands in the way is met when saving and
        // not while the program is being set up.
        std::filesystem::create_directory(folder.path() / "defautabc");
        // The exercise text and the tiles on the board are kept separately, so a test that puts a
        // word on the board sets both. Both are checked again at the end.
        program.state().exercise.editorText = "chat";
        applyText(program.state(), "chat");
        const platform::WriteResult result = change(program);
        const QStringList& notices = *test.messages->notices;
        // Either the program gave one notice, or the failure came back in the result. Where the
        // result is ok, no notice at all or a second one fails the row.
        EXPECT_TRUE(notices.size() == 1 || !result.ok) << name;
        EXPECT_TRUE(test.messages->shown->isEmpty()) << name;
        for (const QString& notice : notices) {
            EXPECT_TRUE(notice.startsWith(QStringLiteral("Impossible d'écrire le fichier ")) &&
                        notice.endsWith(QStringLiteral(" : ce n'est pas un fichier ordinaire.")))
                << name << ": " << notice.toStdString();
        }
        EXPECT_EQ(boardLine(program.state(), 0).substr(0, 4), "chat") << name;
        EXPECT_EQ(program.state().exercise.editorText, "chat") << name;
        expectBoardInvariants(program.state());
    }
}

// A save that cannot work (a full disk, a folder or a pipe in place of the file) never holds the
// child on one screen: a board is held in memory and comes back with its module, what went wrong
// is said once until a save works again; the puzzle, which cannot be held, is left only when the
// user chooses to go on without saving it.
TEST(Program, ASaveThatCannotWorkNeverHoldsTheChildOnAScreen)
{
    TempFolder folder;
    TestProgram test(folder.path());
    Program& program = *test.program;
    program.start();
    // Lets the deferred start-up finish. Notices it gives are then cleared, so the counts below
    // include only those about saving.
    test.timers->advance(600);
    test.messages->notices->clear(); // no voice on the test machine
    const std::filesystem::path board = folder.path() / "defautabc";
    std::filesystem::create_directory(board);
    program.state().exercise.editorText = "chat";
    applyText(program.state(), "chat");
    // A reference to the live list, not a copy: the counts below grow as the program gives more
    // notices.
    const QStringList& notices = *test.messages->notices;
    // French is left three times and its save fails three times, yet one notice is expected after
    // the loop. The word must come back each time, which can only be from memory, as a folder
    // stands where the file would be.
    for (int visit = 0; visit < 3; ++visit) {
        program.command(ModuleMath);
        EXPECT_EQ(program.state().module, Module::Mathematics);
        program.command(ModuleFrench);
        EXPECT_EQ(program.state().module, Module::French);
        EXPECT_EQ(boardLine(program.state(), 0).substr(0, 4), "chat") << visit;
    }
    EXPECT_EQ(notices.size(), 1) << notices.join(QStringLiteral("\n")).toStdString();
    ASSERT_FALSE(notices.isEmpty());
    EXPECT_TRUE(notices[0].startsWith(QStringLiteral("Impossible d'écrire le fichier ")))
        << notices[0].toStdString();

    // With the folder gone, the next switch writes the file. That success is what allows a notice
    // to be given again: once the folder is back, the following failure brings the count from 1 to
    // 2.
    std::filesystem::remove(board);
    program.command(ModuleMath);
    EXPECT_EQ(parseBoardFile(folder.read("defautabc")).boardText, "chat");
    program.command(ModuleFrench);
    std::filesystem::remove(board);
    std::filesystem::create_directory(board);
    program.state().exercise.editorText = "rat";
    applyText(program.state(), "rat");
    program.command(ModuleMath);
    EXPECT_EQ(notices.size(), 2) << "said again: a save had worked since";
    // Leaving a board that cannot be saved never asks anything in this test; the puzzle below is
    // what brings the first question.
    EXPECT_TRUE(test.messages->asked->isEmpty());

    program.command(ModulePuzzle);
    ASSERT_EQ(program.state().module, Module::Puzzle);
    // Read only once the puzzle is on screen, as the path is taken from the state. Removing a file
    // that does not exist is no error for std::filesystem::remove, so it does not matter whether
    // one was written.
    const std::filesystem::path puzzle = program.state().paths.puzzleStateFilePath;
    std::filesystem::remove(puzzle);
    std::filesystem::create_directory(puzzle);
    *test.messages->answer = false;
    // Answered no, the switch is given up and the puzzle stays. Answered yes, the same command
    // goes through and French comes back with "rat", which was held in memory all the while
    // because its file is still blocked.
    program.command(ModuleFrench);
    EXPECT_EQ(program.state().module, Module::Puzzle);
    ASSERT_EQ(test.messages->asked->size(), 1);
    EXPECT_TRUE(
        test.messages->asked->at(0).endsWith(QStringLiteral("Continuer sans enregistrer ?")))
        << test.messages->asked->at(0).toStdString();
    *test.messages->answer = true;
    program.command(ModuleFrench);
    EXPECT_EQ(program.state().module, Module::French);
    EXPECT_EQ(boardLine(program.state(), 0).substr(0, 3), "rat");
    *test.messages->answer = false;
    // "rat" has still not reached the disk, so quitting has to warn that it would be lost. The
    // last question is the one examined, as those about the puzzle are in the list before it.
    program.command(Quit);
    EXPECT_TRUE(test.messages->asked->back().contains(QStringLiteral("il sera perdu")))
        << test.messages->asked->back().toStdString();
}

// A saved board longer than the program reads (from an older version, or made by hand) is shown
// cut; changing a letter and leaving the module replaces it only when the user says so.
TEST(Program, ABoardFileReadInPartIsReplacedOnlyWhenTheUserSaysSo)
{
    std::string longFile = "$1\r\n$X10\r\n$Y5\r\n#0\r\n";
    // Grows the file to at least 901120 bytes, far beyond the 32601 characters named in the
    // notice. The lines are numbered so that the start of the board can be recognised.
    for (int line = 0; longFile.size() < 880 * 1024; ++line) {
        longFile += "ligne " + std::to_string(line) + "\r\n";
    }
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes ? "yes" : "no");
        TempFolder folder;
        folder.write("defautabc", longFile);
        TestProgram test(folder.path());
        Program& program = *test.program;
        program.start();
        // A notice shown while the window is still being mapped would end up behind it.
        test.timers->advance(100);
        EXPECT_TRUE(test.messages->notices->isEmpty()) << "a notice before the window settled";
        test.timers->advance(500);
        const QStringList& notices = *test.messages->notices;
        // Counts only the notices with this text, since start-up may give others, for instance
        // about a missing voice.
        EXPECT_EQ(notices.filter(QStringLiteral("plus long que les 32601 caractères")).size(), 1)
            << notices.join(QStringLiteral("\n")).toStdString();
        program.exerciseEditing().editExerciseText("x" + program.state().exercise.editorText);
        *test.messages->answer = yes;
        // Two visits but one question: the answer must hold for the second visit too. The edited
        // board returns under both answers, so a no protects the file without costing the child
        // the change.
        for (int visit = 0; visit < 2; ++visit) {
            program.command(ModuleMath);
            ASSERT_EQ(program.state().module, Module::Mathematics);
            program.command(ModuleFrench);
            EXPECT_EQ(boardLine(program.state(), 0).substr(0, 8), "xligne 0");
        }
        ASSERT_EQ(test.messages->asked->size(), 1);
        EXPECT_TRUE(test.messages->asked->at(0).contains(QStringLiteral("effacera sa fin")));
        const std::string kept = folder.read("defautabc");
        if (yes) {
            // The header takes 19 characters, so 23 reach just past it to the "xlig" of the edited
            // text. The bound of 40000 leaves room for the shortened board and is far below the
            // size of the original file.
            EXPECT_EQ(kept.substr(0, 23), "$1\r\n$X10\r\n$Y5\r\n#0\r\nxlig");
            EXPECT_LT(kept.size(), 40000U);
        } else {
            EXPECT_EQ(kept, longFile);
        }
    }
}

// The same for an exercise the teacher opens and saves over itself from the editor.
TEST(Program, AnExerciseOpenedInPartIsSavedOverItselfOnlyWhenTheTeacherSaysSo)
{
    // One unbroken line of 40000 letters, enough to pass the limit of 32601 characters.
    const std::string longFile = "$1\r\n$X10\r\n$Y5\r\n#0\r\n" + std::string(40000, 'a');
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes ? "yes" : "no");
        TempFolder folder;
        folder.write("exercice.txt", longFile);
        TestProgram test(folder.path());
        test.program->start();
        test.timers->advance(600);
        ExerciseEditing& editor = test.program->exerciseEditing();
        editor.openExercise(folder.path() / "exercice.txt");
        EXPECT_EQ(test.messages->notices->filter(QStringLiteral("plus long que")).size(), 1);
        editor.editExerciseText("chat");
        *test.messages->answer = yes;
        // Saving to the path the exercise was opened from is what brings the question. With a no
        // the file must stay identical, byte for byte, although the editor now holds "chat".
        editor.saveExercise(folder.path() / "exercice.txt");
        EXPECT_EQ(test.messages->asked->size(), 1);
        EXPECT_EQ(folder.read("exercice.txt"), yes ? "$1\r\n$X10\r\n$Y5\r\n#0\r\nchat" : longFile);
        // The answer given above is still in force, so in the no round a question here would stop
        // the copy from being written. Finding it complete in both rounds shows that the
        // protection concerns the opened path alone.
        editor.saveExercise(folder.path() / "copie.txt");
        EXPECT_EQ(folder.read("copie.txt"), "$1\r\n$X10\r\n$Y5\r\n#0\r\nchat")
            << "elsewhere: no question";
    }
}

// No application for PDF files, or no manual in its folder: the icon says where the manual is
// (or should be) rather than doing nothing. Installed, that folder is not the program's.
TEST(Program, TheManualIconSaysWhereTheManualIsWhenItCannotOpenIt)
{
    // In the last row the value of opens plays no part: with no manual in the folder, the opener
    // must not be called at all.
    const struct {
        const char* what;
        bool manualThere;
        bool opens;
        const char* notice; // the start of it; none: no notice
    } cases[] = {
        {"a viewer opens it", true, true, nullptr},
        {"no viewer", true, false,
         "Aucun programme de cet ordinateur n'a pu ouvrir le mode d'emploi"},
        {"no manual", false, true, "Le mode d'emploi est introuvable"},
    };
    for (const auto& c : cases) {
        TempFolder manualFolder;
        TempFolder dataFolder;
        const std::filesystem::path manual = manualFolder.path() / "Documentation-Lexi-Bloc.pdf";
        if (c.manualThere) {
            manualFolder.write("Documentation-Lexi-Bloc.pdf", "%PDF-1.4");
        }
        std::vector<std::filesystem::path> opened;
        TestProgram test(dataFolder.path(), nullptr, std::nullopt, [&](ProgramSetup& setup) {
            setup.folders.manualFolder = manualFolder.path();
            // Takes the place of the desktop's opener, noting each path and calling failed at once
            // where no viewer is supposed to exist. It refers to locals, which is why opened is
            // declared before the program that holds this function.
            setup.openDocument = [&](const std::filesystem::path& document,
                                     const std::function<void()>& failed) {
                opened.push_back(document);
                if (!c.opens) {
                    failed();
                }
            };
        });
        test.program->command(Manual);
        EXPECT_EQ(opened,
                  c.manualThere ? std::vector{manual} : std::vector<std::filesystem::path>{})
            << c.what;
        const QStringList& notices = *test.messages->notices;
        ASSERT_EQ(notices.size(), c.notice ? 1 : 0) << c.what;
        if (c.notice) {
            EXPECT_TRUE(notices.front().startsWith(QString::fromUtf8(c.notice))) << c.what;
            // The path ends the notice even when the file is missing, so that the user learns
            // where it should be put.
            EXPECT_TRUE(notices.front().endsWith(QString::fromStdString(manual.string())))
                << c.what;
        }
    }
}

TEST(Program, QuitAsksOnceAndEndsOnlyOnYes)
{
    TempFolder folder;
    std::vector<int> quitStatuses;
    TestProgram test(folder.path(), nullptr, std::nullopt, [&quitStatuses](ProgramSetup& setup) {
        // Records the status instead of ending the process. The list is declared before the
        // program, so it outlives the hook that refers to it.
        setup.hooks.quit = [&quitStatuses](int status) { quitStatuses.push_back(status); };
    });
    const QPoint quit = centreOf(*test.program, Quit);
    test.program->press(quit, Qt::LeftButton);
    test.program->release(quit);
    ASSERT_EQ(test.messages->asked->size(), 1);
    EXPECT_EQ(test.messages->asked->front(),
              QStringLiteral("Confirmation: Voulez-vous quitter Lexi-Bloc ?"));
    // The first click is answered no, as no answer has been set yet, and the hook must not have
    // been called. The refusal is not remembered: the second click asks again, and the yes ends
    // the program with status 0.
    EXPECT_TRUE(quitStatuses.empty());

    *test.messages->answer = true;
    test.program->press(quit, Qt::LeftButton);
    test.program->release(quit);
    EXPECT_EQ(test.messages->asked->size(), 2);
    EXPECT_EQ(quitStatuses, std::vector<int>{0});
}

// The close box of the window (or the session's end) keeps the child's work as the quit icon
// does, without asking again whether to quit; only a board that would be lost asks first.
TEST(Program, ClosingTheWindowKeepsTheBoardAndAsksOnlyWhenItWouldBeLost)
{
    // The program begins in French, so only Mathematics needs a command first. Each module has its
    // own file, and closing has to write the one of the module on screen.
    for (const std::string module : {"French", "Mathematics"}) {
        SCOPED_TRACE(module);
        TempFolder folder;
        TestProgram test(folder.path());
        Program& program = *test.program;
        if (module == "Mathematics") {
            program.command(ModuleMath);
        }
        program.state().exercise.editorText = "chat";
        applyText(program.state(), "chat");
        EXPECT_TRUE(program.closeWindow());
        EXPECT_TRUE(test.messages->asked->isEmpty());
        const char* file = module == "French" ? "defautabc" : "defautm";
        EXPECT_EQ(parseBoardFile(folder.read(file)).boardText, "chat");
    }

    TempFolder folder;
    TestProgram test(folder.path());
    Program& program = *test.program;
    std::filesystem::create_directory(folder.path() / "defautabc");
    program.state().exercise.editorText = "chat";
    applyText(program.state(), "chat");
    // With the save blocked, closeWindow returns whatever the user answers: no keeps the window,
    // yes lets it close. Each call asks anew, and the board is still whole after both.
    for (const bool answer : {false, true}) {
        *test.messages->answer = answer;
        EXPECT_EQ(program.closeWindow(), answer);
        EXPECT_TRUE(test.messages->asked->back().contains(QStringLiteral("il sera perdu")))
            << test.messages->asked->back().toStdString();
    }
    EXPECT_EQ(boardLine(program.state(), 0).substr(0, 4), "chat");
}

// Before another child's files are opened, the same: the work kept, a question only for a board
// that would be lost.
TEST(Program, ChangingChildKeepsTheBoardAndAsksOnlyWhenItWouldBeLost)
{
    TempFolder folder;
    TestProgram test(folder.path());
    Program& program = *test.program;
    program.command(ModuleMath);
    program.state().exercise.editorText = "1+1";
    applyText(program.state(), "1+1");
    EXPECT_TRUE(program.keepForAnotherChild());
    EXPECT_TRUE(test.messages->asked->isEmpty());
    EXPECT_EQ(parseBoardFile(folder.read("defautm")).boardText, "1+1");

    TempFolder unwritable;
    // Here the obstacle is in place before the program is built, so no save of this board can ever
    // have worked.
    std::filesystem::create_directory(unwritable.path() / "defautabc");
    TestProgram held(unwritable.path());
    held.program->state().exercise.editorText = "chat";
    applyText(held.program->state(), "chat");
    for (const bool answer : {false, true}) {
        *held.messages->answer = answer;
        // A return of false means that the change of child must not go on. The question is
        // compared in full because it has to speak of changing child and not of quitting.
        EXPECT_EQ(held.program->keepForAnotherChild(), answer);
        EXPECT_EQ(held.messages->asked->back(),
                  QStringLiteral("Confirmation: Un tableau n'a pas pu être enregistré : il sera "
                                 "perdu. Voulez-vous changer d'élève quand même ?"));
    }
}

// With the desktop's own opener: the manual generated beside the program is what it is asked
// to open.
TEST(Program, ManualOpensTheUserManualBesideTheProgram)
{
    TempFolder folder;
    // Set up before the program, so that the question about the application for PDF files meets
    // this answer and not the settings of the machine running the test.
    const StandInXdgMime xdgMime("echo viewer.desktop");
    TestProgram test(folder.path(), nullptr, std::nullopt,
                     [](ProgramSetup& setup) { setup.openDocument = {}; });
    OpenedUrls opened;
    // Sends file addresses opened through Qt to this object, so no real viewer starts during the
    // test.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &opened, "open");
    test.program->press(centreOf(*test.program, Manual), Qt::LeftButton);
    test.program->release(centreOf(*test.program, Manual));
    // Where the desktop is first asked which application opens PDF files, the answer comes later.
    for (int i = 0; i < 250 && opened.urls.isEmpty() && test.messages->notices->isEmpty(); ++i) {
        // Runs the event loop, without which a late answer could not arrive. The wait is at most
        // 250 times 20 ms, 5 seconds, and ends early on an opened address or a notice.
        QTest::qWait(20);
    }
    // Done before the assertion, which may leave the test early: the handler belongs to the whole
    // process and must not remain tied to a local object.
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    ASSERT_EQ(opened.urls.size(), 1);
    const std::filesystem::path manual = opened.urls.front().toLocalFile().toStdString();
    EXPECT_EQ(manual, std::filesystem::path(LEXIBLOC_APP_DIR) / "Documentation-Lexi-Bloc.pdf");
    EXPECT_TRUE(std::filesystem::exists(manual));
}

// The manual clicked, then the program ends before the desktop answers (it takes half a
// second): the answer must not reach the program that is gone.
TEST(Program, TheDesktopsLateAnswerAboutTheManualOutlivesNothing)
{
    TempFolder folder;
    const StandInXdgMime xdgMime("/bin/sleep 0.5; exit 0"); // no viewer: a notice would follow
    auto test = std::make_unique<TestProgram>(
        folder.path(), nullptr, std::nullopt,
        [](ProgramSetup& setup) { setup.openDocument = {}; });
    // A shared hold on the list keeps it readable after the program and its messages are
    // destroyed.
    const std::shared_ptr<QStringList> notices = test->messages->notices;
    test->program->command(Manual);
    test.reset();
    QTest::qWait(1000);
    EXPECT_TRUE(notices->isEmpty()) << notices->join(u'\n').toStdString();
}

// What an icon's command changes reaches the screen with the press: a module switch shows
// another board and another set of icons.
TEST(Program, APressedIconRepaintsWhatItsCommandChanged)
{
    TempFolder folder;
    TestProgram test(folder.path());
    // The order matters: the program begins in French, so each of the three icons is a real switch
    // to another module.
    for (const CommandIcon icon : {ModuleMath, ModuleList, ModuleFrench}) {
        const QRegion changed = test.program->press(centreOf(*test.program, icon), Qt::LeftButton);
        test.program->release(centreOf(*test.program, icon));
        const QRect client(QPoint(0, 0), test.program->state().board.clientSize);
        // What is left of the window after removing the region returned by press must be empty. A
        // region larger than the window passes too; one that leaves a strip unpainted does not.
        EXPECT_TRUE((QRegion(client) - changed).isEmpty()) << static_cast<int>(icon);
    }
}

// Cuts at the first carriage return and drops the spaces that pad the line: "ahat   \r\n" gives
// "ahat". Without a carriage return the whole text is taken. A line of spaces gives an empty
// string, because npos + 1 wraps round to 0.
std::string firstLine(const ProgramState& state)
{
    const std::string& text = state.exercise.editorText;
    const std::string line = text.substr(0, text.find('\r'));
    return line.substr(0, line.find_last_not_of(' ') + 1);
}

// At rest the program does not wake twenty times a second: the animation timer stops once
// nothing can move, and whatever sets something moving wakes it, so every move still ends
// where it did when the timer never stopped.
TEST(Program, TheAnimationTimerRunsOnlyWhileSomethingCanMove)
{
    // Each row starts from a board reading "chat". The results follow from its first cell: typing
    // a there gives "ahat", dropping o there gives "ohat", and the bin leaves nothing but the
    // keys.
    const struct {
        const char* name;
        std::function<void(Program&)> setMoving;
        std::function<void(const ProgramState&)> expectAtRest;
    } cases[] = {
        {"a letter typed with automatic placement flies to the cursor",
         [](Program& program) {
             program.state().panel.autoPlacement = 1;
             program.press(keyCentre(program.state(), 'a'), Qt::LeftButton);
             program.release(keyCentre(program.state(), 'a'));
         },
         [](const ProgramState& state) { EXPECT_EQ(firstLine(state), "ahat"); }},
        {"a letter dropped on another sends that one back to its key",
         [](Program& program) {
             // Both points are worked out before the press, while the key's tile is still in its
             // place.
             const QPoint key = keyCentre(program.state(), 'o');
             const QPoint firstCell = cellRect(program.state().board, 0, 0).center();
             program.press(key, Qt::LeftButton);
             program.move(firstCell, Qt::LeftButton);
             program.release(firstCell);
         },
         [](const ProgramState& state) { EXPECT_EQ(firstLine(state), "ohat"); }},
        {"the bin sends the letters home spinning, then clears the board",
         [](Program& program) {
             program.press(centreOf(program, ClearAll), Qt::LeftButton);
             program.release(centreOf(program, ClearAll));
         },
         [](const ProgramState& state) {
             // Equal counts mean that only the keyboard's own tiles are left, so each letter
             // placed on the board has been removed and not merely hidden.
             EXPECT_EQ(state.tileSet.tileCount, state.tileSet.keyCount);
             EXPECT_EQ(state.exercise.clearPending, 0);
             EXPECT_EQ(firstLine(state), "");
         }},
        {"a pressed icon is drawn pressed for a moment",
         [](Program& program) {
             program.press(centreOf(program, RepeatInstruction), Qt::LeftButton);
             program.release(centreOf(program, RepeatInstruction));
         },
         [](const ProgramState& state) { EXPECT_EQ(state.commandBar.feedbackTicksLeft, 0); }},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        TempFolder folder;
        folder.write("defautabc", "$1\r\n$X10\r\n$Y5\r\n#0\r\nchat");
        TestProgram test(folder.path());
        Program& program = *test.program;
        program.start();
        test.timers->advance(650); // the deferred start-up, then one tick with nothing to move
        EXPECT_FALSE(test.timers->isRunning(AnimationTimer));

        row.setMoving(program);
        // Checked before time advances: the action itself has to wake the timer, as a stopped
        // timer has no tick in which to notice the movement.
        EXPECT_TRUE(test.timers->isRunning(AnimationTimer));
        // Steps of 50 ms, at most 400 of them, or 20 seconds. The limit turns a movement that
        // never ends into a failure below instead of an endless loop.
        for (int tick = 0; tick < 400 && test.timers->isRunning(AnimationTimer); ++tick) {
            test.timers->advance(50);
        }
        EXPECT_FALSE(test.timers->isRunning(AnimationTimer));
        EXPECT_FALSE(tilesInMotion(program.state()));
        row.expectAtRest(program.state());
        // Another 5 seconds, the time of 100 ticks, to show that nothing left over starts the
        // timer again once all is at rest.
        test.timers->advance(5000);
        EXPECT_FALSE(test.timers->isRunning(AnimationTimer));
    }
}

} // namespace
