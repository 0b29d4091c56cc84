// SPDX-License-Identifier: GPL-3.0-or-later
#include "puzzle/puzzlemodel.h"
#include "support/viewfixture.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

namespace
{

// The program in its window, in the puzzle module; the puzzle's dialogs answer with
// `chosenFile` and note where they started.
struct PuzzleOnScreen : ViewFixture {
    PuzzleOnScreen() : ViewFixture({.inFrame = true}) { click(CommandIcon::ModulePuzzle); }

    // Searches the panel's descendants by object name and type. A miss is recorded under that
    // name, but null still comes back and the tests dereference it at once, so a widget renamed in
    // the panel must be renamed here too.
    template <typename Widget> Widget* control(const char* name)
    {
        auto* widget = view->puzzlePanel().findChild<Widget*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
};

} // namespace

TEST(PuzzlePanel, TheConfigurationIconShowsItAndItsControlsChangeThePuzzle)
{
    PuzzleOnScreen open;
    open.click(CommandIcon::Config);
    CConfigPuzzle& panel = open.view->puzzlePanel();
    ASSERT_TRUE(panel.isVisible());
    EXPECT_EQ(panel.windowTitle(), QStringLiteral("Configuration du puzzle"));
    EXPECT_EQ(open.control<QSpinBox>("pieceCountSpin")->value(), 25);
    EXPECT_EQ(open.control<QComboBox>("puzzleZoomCombo")->currentText(), QStringLiteral("1,0"));
    EXPECT_EQ(open.control<QComboBox>("modelZoomCombo")->currentText(), QStringLiteral("0,4"));

    // Typed one digit after the other: a puzzle for 3 pieces, then for 30.
    QSpinBox* pieces = open.control<QSpinBox>("pieceCountSpin");
    // With everything selected, the first digit replaces 25 instead of joining it.
    pieces->selectAll();
    QTest::keyClicks(pieces, QStringLiteral("30"));
    EXPECT_EQ(open.state().puzzle.wantedPieces, 30);
    EXPECT_EQ(open.state().tileSet.keyCount, 30) << "6 x 5";

    open.control<QComboBox>("puzzleZoomCombo")->setCurrentIndex(15);
    EXPECT_FLOAT_EQ(open.state().puzzle.puzzleZoom, 2.0F);
    EXPECT_EQ(open.state().tileSet.keyCount, 30) << "the same grid";
    EXPECT_EQ(open.state().board.cellSize, QSize(177, 160)) << "of pieces twice as big";
    pieces->selectAll();
    // The keys arrive one by one: 1, 15 and 150 are taken, while the last 0 would make 1500 and is
    // dropped. The value is thus left at 150, not pulled down to the maximum.
    QTest::keyClicks(pieces, QStringLiteral("1500"));
    EXPECT_EQ(pieces->value(), 150) << "a fourth digit would go beyond 1000";

    open.control<QCheckBox>("solutionCheck")->click();
    // The flag says "hidden", so 1 takes the icon away; isIconShown reads the same record.
    EXPECT_EQ(open.state().commandBar.hidden.puzzleSolution, 1);
    EXPECT_FALSE(
        isIconShown(CommandIcon::PuzzleSolution, Module::Puzzle, open.state().commandBar.hidden));
    open.control<QPushButton>("closeButton")->click();
    EXPECT_FALSE(panel.isVisible());
}

TEST(PuzzlePanel, ASavedPuzzleBringsItsValuesBackIntoThePanel)
{
    PuzzleOnScreen open;
    const std::string saved = (open.data.path() / "essai.pz").string();
    open.chosenFile = QString::fromStdString(saved);
    QComboBox* modelZoom = open.control<QComboBox>("modelZoomCombo");
    modelZoom->setCurrentIndex(15);
    open.click(CommandIcon::PuzzleSave);
    // The suggested name comes from the dialog's start, while the file itself goes to
    // `chosenFile`.
    EXPECT_TRUE(open.dialogStarts.back().endsWith(QStringLiteral("Puzzles/plumeto.jpg.pz")))
        << open.dialogStarts.back().toStdString();

    // Moving off the saved 15 means that the 15 seen after the load can only come from the file.
    modelZoom->setCurrentIndex(3);
    EXPECT_EQ(open.state().puzzle.modelZoomIndex, 3);
    open.click(CommandIcon::PuzzleLoad);
    EXPECT_EQ(modelZoom->currentIndex(), 15);
    EXPECT_EQ(open.state().puzzle.modelZoomIndex, 15);
}
