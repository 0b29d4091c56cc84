// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/boardoperations.h"
#include "board/wordreadings.h"
#include "gui/dialogs/ccedit.h"
#include "gui/dialogs/cconfigabc.h"
#include "support/boardfixture.h"
#include "support/viewfixture.h"
#include "view/letterinks.h"

#include <gtest/gtest.h>
#include <map>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QPrinter>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>

namespace
{

// The program in its window with the editor; its file dialogs answer with `chosenFile`.
struct OpenEditor : ViewFixture {
    // The click on the command icon comes last because it needs the program already set up in its
    // window. The files are written for the program to find, such as the "aides" file of the
    // colour test.
    explicit OpenEditor(std::vector<std::pair<std::string, std::string>> files = {})
        : ViewFixture({.files = std::move(files), .inFrame = true})
    {
        click(CommandIcon::Editor);
    }

    QTextEdit* textBox() { return view->editor().findChild<QTextEdit*>(QStringLiteral("textBox")); }
    QPushButton* button(const char* name)
    {
        return view->editor().findChild<QPushButton*>(QString::fromLatin1(name));
    }
    // Selects the characters from start up to, but not including, end. The first setPosition moves
    // both ends of the cursor, the second only its free end. textCursor() gives a copy, so nothing
    // is selected in the box until setTextCursor.
    void select(int start, int end)
    {
        QTextCursor cursor = textBox()->textCursor();
        cursor.setPosition(start);
        cursor.setPosition(end, QTextCursor::KeepAnchor);
        textBox()->setTextCursor(cursor);
    }
};

TEST(ExerciseEditor, TheIconShowsItAndTypingPutsTilesOnTheBoard)
{
    OpenEditor open;
    ASSERT_TRUE(open.view->editor().isVisible());
    EXPECT_EQ(open.view->editor().windowTitle(),
              QStringLiteral("Édition du texte (maximum : 8 lignes et 40 caractères par ligne)"));
    QTest::keyClicks(open.textBox(), QStringLiteral("le chat"));
    // The eighth character is the empty cell after the word, which reads as a space.
    EXPECT_EQ(boardLine(open.state(), 0).substr(0, 8), "le chat ");
    expectBoardInvariants(open.state());
}

TEST(ExerciseEditor, MarkingAndFixingReachTheBoard)
{
    OpenEditor open;
    QTest::keyClicks(open.textBox(), QStringLiteral("le chat "));
    // Positions 3 to 7 are "chat" and the space after it. The space stays outside the brackets the
    // button adds.
    open.select(3, 8);
    open.button("hideButton")->click();
    EXPECT_EQ(open.textBox()->toPlainText(), QStringLiteral("le [chat] "));
    // Cells are indexed by line, then by place on the line. The brackets take no cell, so "c" is
    // still in cell 3 although it is now character 4 of the text box.
    EXPECT_EQ(open.state().cells.cellVisible[0][3], 0);

    open.button("fixButton")->click();
    EXPECT_EQ(open.state().exercise.fixedExercise, 1);
    EXPECT_EQ(open.state().cells.exerciseText[0][3], 'c');
    EXPECT_EQ(open.state().cells.exerciseHidden[0][3], 1);
    // Typing while the exercise is fixed fixes it again on the new text.
    QTextCursor end = open.textBox()->textCursor();
    // Hiding and fixing may leave the cursor elsewhere, so it is put at the end for the new word
    // to follow the space.
    end.movePosition(QTextCursor::End);
    open.textBox()->setTextCursor(end);
    QTest::keyClicks(open.textBox(), QStringLiteral("boit"));
    // The text box now holds "le [chat] boit". Without the two brackets, "b" is character 8 of the
    // line, hence cell 8, and the fixed exercise has to include it.
    EXPECT_EQ(open.state().cells.exerciseText[0][8], 'b');
}

// Goes the opposite way to typing: a key is dragged to the board with the mouse, and the editor's
// text has to follow the board.
TEST(ExerciseEditor, APlacedTileRewritesTheTextBox)
{
    OpenEditor open;
    const Tile& key = open.state().tileSet.tiles[0]; // "a"
    // A tile's x and y are its top left corner, so half its size is added to press inside it.
    const QPoint keyCentre(key.x + key.width / 2, key.y + key.height / 2);
    // cellRect takes the place on the line first and the line second, the reverse of the cell
    // arrays. This is the third cell of the first line.
    const QPoint cell = cellRect(open.state().board, 2, 0).center();
    // The three events make one drag, and their order matters: the press takes the key, the move
    // carries it and the release drops it in the cell.
    QTest::mousePress(open.view, Qt::LeftButton, {}, keyCentre);
    QTest::mouseMove(open.view, cell);
    QTest::mouseRelease(open.view, Qt::LeftButton, {}, cell);
    // The two empty cells before the tile become spaces, which keep the tile in its place when the
    // text is laid again.
    EXPECT_EQ(open.textBox()->toPlainText().left(3), QStringLiteral("  a"));
}

TEST(ExerciseEditor, SaveThenOpenRestoresTextModuleAndFixedState)
{
    OpenEditor open;
    // The module is changed before typing because each module keeps a text of its own.
    open.click(CommandIcon::ModuleMath);
    QTest::keyClicks(open.textBox(), QStringLiteral("2+3=5"));
    open.button("fixButton")->click();
    open.chosenFile = QString::fromStdString((open.data.path() / "calcul.txt").string());
    open.button("saveButton")->click();
    // The first line of the file names the module: $2 here, and $1 in the files saved from the
    // French module below.
    EXPECT_EQ(open.data.read("calcul.txt").substr(0, 4), "$2\r\n");

    // Changing the module and emptying the box makes the open visible: the module, the fixed state
    // and the text must each come back.
    open.click(CommandIcon::ModuleFrench);
    open.button("clearButton")->click();
    EXPECT_EQ(open.textBox()->toPlainText(), QString());
    open.button("openButton")->click();
    EXPECT_EQ(open.state().module, Module::Mathematics);
    EXPECT_EQ(open.state().exercise.fixedExercise, 1);
    EXPECT_TRUE(open.button("fixButton")->isChecked());
    EXPECT_EQ(open.textBox()->toPlainText(), QStringLiteral("2+3=5"));
    EXPECT_EQ(boardLine(open.state(), 0).substr(0, 5), "2+3=5");
    EXPECT_TRUE(open.messages->shown->isEmpty());
}

TEST(ExerciseEditor, FailedSaveOrOpenSaysSoAndKeepsWhatWasThere)
{
    OpenEditor open;
    QTest::keyClicks(open.textBox(), QStringLiteral("chat"));
    std::filesystem::create_directory(open.data.path() / "classe");
    open.chosenFile = QString::fromStdString((open.data.path() / "classe").string());
    open.button("saveButton")->click(); // a folder is in the way, as a full disk would be
    EXPECT_TRUE(std::filesystem::is_directory(open.data.path() / "classe"));
    open.chosenFile = QString::fromStdString((open.data.path() / "absent.txt").string());
    open.button("openButton")->click();
    // The two failures are reported by different routes: the save that failed gives a notice, the
    // open that failed a shown message. Each list must hold one entry before its first is read.
    ASSERT_EQ(open.messages->notices->size(), 1);
    EXPECT_TRUE(open.messages->notices->at(0).startsWith(QStringLiteral("Impossible d'écrire")));
    ASSERT_EQ(open.messages->shown->size(), 1);
    EXPECT_TRUE(open.messages->shown->at(0).startsWith(QStringLiteral("Impossible d'ouvrir")));
    // The failed open must not have emptied or replaced the text.
    EXPECT_EQ(open.textBox()->toPlainText(), QStringLiteral("chat"));
}

TEST(ExerciseEditor, CtrlSSavesTheExerciseOverTheChosenFile)
{
    OpenEditor open;
    QTest::keyClicks(open.textBox(), QStringLiteral("chat"));
    // The file already has other content, so the comparison below also shows that it is replaced
    // and not added to.
    open.data.write("exercice.txt", "ancien");
    open.chosenFile = QString::fromStdString((open.data.path() / "exercice.txt").string());
    open.frame->activateWindow();
    // Qt matches shortcuts against the active window, so the key is sent only once the window is
    // active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(open.frame.get()));
    QTest::keyClick(open.frame.get(), Qt::Key_S, Qt::ControlModifier);
    // Four header lines ending in CR LF come before the text, and the text has no line end added.
    EXPECT_EQ(open.data.read("exercice.txt"), "$1\r\n$X10\r\n$Y5\r\n#0\r\nchat");
}

// The teacher types in the editor, not in the main window: the main window's shortcuts work there
// too, and type nothing into the text.
TEST(ExerciseEditor, CtrlSAndCtrlPWorkWhileTheTeacherTypes)
{
    // Declared before the fixture because the printer hook keeps a reference to it.
    int prints = 0;
    // The plain fixture is used since OpenEditor passes on only the files and has no way to set
    // the printer hook.
    ViewFixture open({.inFrame = true, .adjust = [&prints](ViewSetup& setup) {
                          setup.setUpPrinter = [&prints](QPrinter&, PrintChoices&) {
                              ++prints;
                              return false;
                          };
                      }});
    open.click(CommandIcon::Editor);
    CCEdit& editor = open.view->editor();
    QTextEdit* box = editor.findChild<QTextEdit*>(QStringLiteral("textBox"));
    editor.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&editor));
    box->setFocus();
    QTest::keyClicks(box, QStringLiteral("chat"));
    open.chosenFile = QString::fromStdString((open.data.path() / "exercice.txt").string());
    QTest::keyClick(box, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(open.data.read("exercice.txt"), "$1\r\n$X10\r\n$Y5\r\n#0\r\nchat");
    QTest::keyClick(box, Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(prints, 1);
    // Neither "s" nor "p" was added, so the shortcuts were taken before the text box could treat
    // them as typing.
    EXPECT_EQ(box->toPlainText(), QStringLiteral("chat"));
}

// A paste brings what an exercise has room for and no more: the text box does not freeze on a
// megabyte, and the text saved with the board is the one read back, whole.
TEST(ExerciseEditor, APasteBringsWhatTheExerciseHasRoomFor)
{
    OpenEditor open;
    QString line = QStringLiteral("le chat boit du lait\n");
    QString big;
    // The line has 21 characters, so the loop ends after 42911 copies, at 901131 characters, the
    // first multiple of 21 not below 901120.
    while (big.size() < 880 * 1024) {
        big += line;
    }
    QGuiApplication::clipboard()->setText(big);
    // Makes sure the clipboard gives back the whole text; a shorter one could make the limit seem
    // to work.
    ASSERT_EQ(QGuiApplication::clipboard()->text().size(), big.size());
    // What the text widget lays out is what freezes it, even if cut again straight after.
    int largestInsert = 0;
    // Connected before the paste, and keeps the largest insertion of any single change. The final
    // size alone would not show a huge insertion that was trimmed afterwards.
    QObject::connect(
        open.textBox()->document(), &QTextDocument::contentsChange,
        [&largestInsert](int, int, int added) { largestInsert = std::max(largestInsert, added); });
    open.textBox()->paste();
    // Gives 32586, the figure the notice quotes to the teacher.
    const int room = 32601 - 15;
    EXPECT_LE(largestInsert, room + 1);
    QString shown = open.textBox()->toPlainText();
    EXPECT_EQ(shown.size(), room);
    // What is kept is the beginning of the paste, cut at the exact character: 1551 whole lines
    // make 32571 characters, and the 15 left are "le chat boit du".
    EXPECT_TRUE(big.startsWith(shown));
    // The pasted text is plain ASCII, so its size is the same counted in bytes or in characters.
    EXPECT_EQ(open.state().exercise.editorText.size(), static_cast<size_t>(room));
    ASSERT_EQ(open.messages->notices->size(), 1);
    EXPECT_EQ(open.messages->notices->at(0),
              QStringLiteral("Un exercice compte au plus 32586 caractères : ce qui dépassait n'a "
                             "pas été ajouté."));

    // Typing at the limit adds nothing and moves nothing out.
    QTextCursor middle = open.textBox()->textCursor();
    // Position 5 is inside "chat", with text on both sides. An accepted letter would shift what
    // follows, and trimming would then drop the last character.
    middle.setPosition(5);
    open.textBox()->setTextCursor(middle);
    QTest::keyClicks(open.textBox(), QStringLiteral("x"));
    EXPECT_EQ(open.textBox()->toPlainText(), shown);
    // Notices add up over the test: one for the paste, one for the refused letter.
    EXPECT_EQ(open.messages->notices->size(), 2);
    // What replaces a selection of its size fits.
    open.select(0, 6);
    QGuiApplication::clipboard()->setText(QStringLiteral("un rat"));
    open.textBox()->paste();
    shown = open.textBox()->toPlainText();
    EXPECT_TRUE(shown.startsWith(QStringLiteral("un rat")));
    EXPECT_EQ(shown.size(), room);

    // Kept with its module and read back whole.
    open.click(CommandIcon::ModuleMath);
    open.click(CommandIcon::ModuleFrench);
    EXPECT_EQ(open.textBox()->toPlainText(), shown);
    EXPECT_EQ(open.messages->notices->size(), 2);
}

} // namespace

namespace
{

// The colours the highlighter gave to the characters of the text box's first line.
std::map<int, QColor> lineColours(QTextEdit* textBox)
{
    // Maps the index of a character to its colour; a character outside the highlighter's ranges
    // has no entry.
    std::map<int, QColor> colours;
    const QTextBlock block = textBox->document()->firstBlock();
    // A syntax highlighter puts its formats on the block's layout, not in the document's own
    // character formats, so they are read from there.
    for (const QTextLayout::FormatRange& range : block.layout()->formats()) {
        // A range starting at 3 with length 2 fills entries 3 and 4.
        for (int k = range.start; k < range.start + range.length; ++k) {
            colours[k] = range.format.foreground().color();
        }
    }
    return colours;
}

// The editor's text takes the board's colours, and loses them with "aucune", without the change
// reaching the board as an edit.
TEST(ExerciseEditor, TheTextTakesTheLettersColours)
{
    // The setting file makes the program start with written syllables coloured, which is the value
    // passed to letterInk below.
    OpenEditor open({std::pair<std::string, std::string>("aides", "couleurs=1\n")});
    QTest::keyClicks(open.textBox(), QStringLiteral("le [ch]at 12"));
    const std::u32string line = U"le [ch]at 12";
    // The expected colours come from reading the same line with the program's own corrections, so
    // a change in the reading rules moves both sides together.
    const TextReadings readings = readEditorLine(line, open.state().readings.corrections.get());
    const std::map<int, QColor> coloured = lineColours(open.textBox());
    for (std::size_t k = 0; k < line.size(); ++k) {
        const auto found = coloured.find(static_cast<int>(k));
        // A character without a reading, such as a bracket, has no ink, and letterInk may itself
        // give none for a letter.
        const std::optional<QColor> ink =
            readings.letters[k] ? letterInk(LetterColours::WrittenSyllables, *readings.letters[k])
                                : std::nullopt;
        // A missing entry and a missing ink count as equal, so an uncoloured character is checked
        // as strictly as a coloured one.
        EXPECT_EQ(found == coloured.end() ? std::nullopt : std::optional(found->second), ink) << k;
    }
    // These three fixed cases keep the loop from passing merely because both sides came out empty.
    // In "le [ch]at 12", index 3 is the bracket and index 10 the first digit.
    EXPECT_TRUE(coloured.contains(0));   // "l"
    EXPECT_FALSE(coloured.contains(3));  // "["
    EXPECT_FALSE(coloured.contains(10)); // "1"

    open.click(CommandIcon::Config); // the panel is made when first opened
    CConfigABC* panel = nullptr;
    // The panel is a window of its own and not a child of the view, so it is looked for among the
    // application's top-level windows.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* found = dynamic_cast<CConfigABC*>(window)) {
            panel = found;
        }
    }
    ASSERT_NE(panel, nullptr);
    int edits = 0;
    // Connected after the typing, so that only changes caused by the colour choices are counted.
    QObject::connect(open.textBox(), &QTextEdit::textChanged, [&edits] { ++edits; });
    panel->findChild<QComboBox*>(QStringLiteral("letterColoursCombo"))->setCurrentIndex(0);
    EXPECT_TRUE(lineColours(open.textBox()).empty());
    panel->findChild<QComboBox*>(QStringLiteral("letterColoursCombo"))->setCurrentIndex(3);
    EXPECT_FALSE(lineColours(open.textBox()).empty()); // the silent "t"
    // Qt can emit textChanged for formatting as well as for typing. A count of zero shows that
    // recolouring is not taken for an edit to lay on the board.
    EXPECT_EQ(edits, 0);
}

} // namespace
