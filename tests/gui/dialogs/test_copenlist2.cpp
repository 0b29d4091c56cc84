// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/boardoperations.h"
#include "settings/settingsrecord.h"
#include "support/viewfixture.h"

#include <gtest/gtest.h>
#include <optional>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTest>
#include <string>
#include <utility>
#include <vector>

namespace
{

// The program in its window, in the list module, with a list of the teacher's in its folder;
// the list manager's file dialogs answer with `chosenFile` and note where they started. Before
// its deferred start-up, no list is loaded yet; `settings`, when given, are those of a last run.
struct ListManagerOpen : ViewFixture {
    // With `started`, the fixture gets 600 ms for the deferred start-up, which loads a list. With
    // 0 the list box is still empty, which suits tests that type or open a list of their own.
    explicit ListManagerOpen(bool started = false, std::optional<SettingsRecord> settings = {})
        : ViewFixture({.files = filesOf(settings), .inFrame = true, .startupMs = started ? 600 : 0})
    {
        click(CommandIcon::ModuleList);
    }

    // Static because it is called while the base class's arguments are being built, before this
    // object's own part exists.
    static std::vector<std::pair<std::string, std::string>>
    filesOf(const std::optional<SettingsRecord>& settings)
    {
        // Untidy on purpose: spaces around "chat", a blank line and CRLF line ends, so that
        // opening the file shows what gets tidied.
        std::vector<std::pair<std::string, std::string>> files = {
            {"animaux.txt", "  chat \r\n\r\nle chien\r\n"}};
        // Without settings there is no "defaut" file, and the program starts as on a first run.
        if (settings) {
            files.emplace_back("defaut", encodeSettings(*settings));
        }
        return files;
    }

    template <typename Widget> Widget* control(const char* name)
    {
        return view->wordListManager().findChild<Widget*>(QString::fromLatin1(name));
    }
    std::string settings() const { return data.read("defaut"); }
    // Reads the file afresh at each call, so it sees what the last click saved. It returns one
    // byte, as unsigned so that values above 127 do not turn negative; larger fields can be
    // compared only while their value fits in that byte. `at` throws when the file is too short
    // for the offset.
    int settingsField(size_t offset) const
    {
        return static_cast<unsigned char>(settings().at(offset));
    }
};

} // namespace

TEST(ListManager, TheIconShowsItAndAListOpensIntoItAndTheDictation)
{
    // The start-up has to run here, as the test first looks at the list it loads.
    ListManagerOpen open(true);
    open.click(CommandIcon::ListManager);
    COpenList2& manager = open.view->wordListManager();
    ASSERT_TRUE(manager.isVisible());
    EXPECT_EQ(manager.windowTitle(), QStringLiteral("Listes de mots"));
    EXPECT_EQ(manager.palette().color(QPalette::Window), QColor(166, 206, 224));
    EXPECT_EQ(open.control<QComboBox>("autoAdvanceCombo")->count(), 8);
    // A first run: no list chosen yet, the shipped one the dictation starts with is named.
    QLabel* listInUse = open.control<QLabel>("listInUseLabel");
    EXPECT_TRUE(listInUse->text().contains(QStringLiteral("« mots-simples »")))
        << listInUse->text().toStdString();
    EXPECT_TRUE(open.control<QPlainTextEdit>("listBox")->toPlainText().startsWith(u"papa\n"));

    open.chosenFile = QString::fromStdString((open.data.path() / "animaux.txt").string());
    open.control<QPushButton>("openButton")->click();
    EXPECT_TRUE(manager.isVisible()) << "shown again after the file dialog";
    // The program folder's lists are copied where the teacher can add to them.
    const std::filesystem::path ownLists = open.data.path() / "Liste-de-mots";
    EXPECT_EQ(open.dialogStarts.back(), QString::fromStdString(ownLists.string()));
    EXPECT_TRUE(std::filesystem::is_regular_file(ownLists / "mots-simples.txt"));
    // "  chat \r\n\r\nle chien\r\n" has lost its outer spaces and its blank line, and each CRLF
    // has become a single newline.
    EXPECT_EQ(open.control<QPlainTextEdit>("listBox")->toPlainText(),
              QStringLiteral("chat\nle chien\n"));
    EXPECT_EQ(open.state().words.items, (std::vector<std::string>{"chat", "le chien"}));
    EXPECT_NE(open.settings().find("animaux.txt"), std::string::npos) << "kept for the next run";
    EXPECT_EQ(listInUse->text(), QStringLiteral("Liste ouverte : « animaux.txt »"));

    open.click(CommandIcon::NextWord);
    int targets = 0;
    // Counts the cells marked 1 over the whole grid. The first item of the new list is "chat",
    // hence 4, one for each letter; a word from the earlier list could give another count.
    for (const auto& row : open.state().cells.targetCell) {
        targets += static_cast<int>(std::count(row.begin(), row.end(), 1));
    }
    EXPECT_EQ(targets, 4);

    open.control<QPushButton>("closeButton")->click();
    EXPECT_FALSE(manager.isVisible());
}

TEST(ListManager, EachOptionTakesEffectAndIsSaved)
{
    ListManagerOpen open;
    open.click(CommandIcon::ListManager);
    // A click toggles, so the 1 expected here and for the next two boxes relies on their starting
    // unchecked.
    open.control<QCheckBox>("randomCheck")->click();
    EXPECT_EQ(open.state().wordList.randomDraw, 1);
    // The numbers given to settingsField are byte offsets in the saved record; a change in its
    // layout must be followed here.
    EXPECT_EQ(open.settingsField(20), 1);

    open.control<QCheckBox>("hideHelpCheck")->click();
    EXPECT_EQ(open.settingsField(16), 1);
    open.control<QCheckBox>("hideSolutionCheck")->click();
    EXPECT_EQ(open.settingsField(24), 1);
    // Asks for the icons as they would be drawn, so the two hide boxes are checked by their effect
    // and not only by their saved flags.
    const std::vector<CommandIcon> shown =
        iconsInDrawingOrder(Module::List, open.state().commandBar.hidden);
    EXPECT_EQ(std::count(shown.begin(), shown.end(), CommandIcon::ListHelp), 0);
    EXPECT_EQ(std::count(shown.begin(), shown.end(), CommandIcon::ListSolution), 0);

    // Entry 2 of the box means a delay of 5. Both are saved, the delay at 4160 and the entry at
    // 4164, so they have to stay in step.
    open.control<QComboBox>("autoAdvanceCombo")->setCurrentIndex(2);
    EXPECT_EQ(open.state().wordList.autoAdvanceDelay, 5);
    EXPECT_EQ(open.settingsField(4160), 5);
    EXPECT_EQ(open.settingsField(4164), 2);
}

TEST(ListManager, TheTeachersTextIsTheListAndIsSavedAsItStands)
{
    ListManagerOpen open;
    open.click(CommandIcon::ListManager);
    QPlainTextEdit* box = open.control<QPlainTextEdit>("listBox");
    box->insertPlainText(QStringLiteral("vélo\n  rat"));
    // "é" is held as the single Windows-1252 byte E9. The spaces before "rat" stay: typed text is
    // taken as it stands, whereas opening a file trims its lines.
    EXPECT_EQ(open.state().words.items, (std::vector<std::string>{"v\xE9lo", "  rat"}));

    open.chosenFile = QString::fromStdString((open.data.path() / "mes-mots.txt").string());
    open.control<QPushButton>("saveButton")->click();
    // CRLF goes between the lines, and no line end is added after the last, since the box had
    // none.
    EXPECT_EQ(open.data.read("mes-mots.txt"), "v\xE9lo\r\n  rat");
    EXPECT_TRUE(open.messages->shown->isEmpty());

    // The folder "absent" is never made, so the write has to fail, and the message must name the
    // full path.
    open.chosenFile = QString::fromStdString((open.data.path() / "absent" / "x.txt").string());
    open.control<QPushButton>("saveButton")->click();
    ASSERT_EQ(open.messages->shown->size(), 1);
    EXPECT_EQ(open.messages->shown->front(),
              QStringLiteral("Impossible d'écrire le fichier %1 : le dossier n'existe pas.")
                  .arg(open.chosenFile));
}

// The box shows what the file holds, "ĉ" and emoji included, and a save over the same file
// gives it back.
TEST(ListManager, AListWithCharactersBeyondWindows1252SurvivesASaveOverItself)
{
    ListManagerOpen open;
    // The literal is split after \x89 because a hex escape takes in every hex digit that follows:
    // the "a" of "apelo" would otherwise become part of it. C4 89 is "ĉ" in UTF-8.
    open.data.write("esperanto.txt", "\xC4\x89"
                                     "apelo\r\nkato \xF0\x9F\x90\xB1\r\n");
    open.click(CommandIcon::ListManager);
    open.chosenFile = QString::fromStdString((open.data.path() / "esperanto.txt").string());
    open.control<QPushButton>("openButton")->click();
    EXPECT_EQ(open.control<QPlainTextEdit>("listBox")->toPlainText(),
              QStringLiteral("ĉapelo\nkato 🐱\n"));

    *open.messages->answer = true;
    // The file already exists, so saving asks first; the yes has to be in place before the click,
    // as the question comes up during it.
    open.control<QPushButton>("saveButton")->click();
    EXPECT_EQ(open.messages->asked->size(), 1);
    // The bytes are UTF-8 again, with CRLF and the last line end kept, whereas "vélo" in the test
    // above is saved in Windows-1252, which can hold it.
    EXPECT_EQ(open.data.read("esperanto.txt"), "\xC4\x89"
                                               "apelo\r\nkato \xF0\x9F\x90\xB1\r\n");
}

// What cannot be read as a list is said, and neither replaces the list nor is kept for the next
// run.
TEST(ListManager, AFileThatIsNoListIsSaidAndTheListStays)
{
    ListManagerOpen open;
    // The length is passed because the data contains null bytes; without it the string would end
    // at the first one.
    open.data.write("image.png",
                    std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0\x01\0\0\0\x01", 22));
    // A folder with a list's extension: the path exists and its name looks right, yet there is
    // nothing to read as a file.
    std::filesystem::create_directory(open.data.path() / "dossier.txt");
    open.click(CommandIcon::ListManager);
    // A good list is opened first, so that each refusal below has something to leave untouched.
    open.chosenFile = QString::fromStdString((open.data.path() / "animaux.txt").string());
    open.control<QPushButton>("openButton")->click();
    for (const char* name : {"image.png", "dossier.txt", "absente.txt"}) {
        // Emptied on each turn, so that exactly one message can be expected for each name.
        open.messages->shown->clear();
        open.chosenFile = QString::fromStdString((open.data.path() / name).string());
        open.control<QPushButton>("openButton")->click();
        ASSERT_EQ(open.messages->shown->size(), 1) << name;
        EXPECT_TRUE(open.messages->shown->front().contains(QString::fromUtf8(name))) << name;
        EXPECT_EQ(open.control<QPlainTextEdit>("listBox")->toPlainText(),
                  QStringLiteral("chat\nle chien\n"))
            << name;
        EXPECT_EQ(open.state().words.items.size(), 2U) << name;
        EXPECT_EQ(open.settings().find(name), std::string::npos) << name;
    }
}

// A paste of megabytes would hold the window for seconds while the box lays it out.
TEST(ListManager, APasteIsCutToWhatAListHolds)
{
    ListManagerOpen open;
    open.click(CommandIcon::ListManager);
    QPlainTextEdit* box = open.control<QPlainTextEdit>("listBox");
    // 2000 lines are offered and the first 1000 stay, in the box as in the word list, with a
    // single message for the whole cut.
    QGuiApplication::clipboard()->setText(QStringLiteral("chat\n").repeated(2000));
    box->paste();
    EXPECT_EQ(box->toPlainText(), QStringLiteral("chat\n").repeated(1000));
    EXPECT_EQ(open.state().words.items.size(), 1000U);
    ASSERT_EQ(open.messages->shown->size(), 1);
    EXPECT_TRUE(open.messages->shown->front().startsWith(QStringLiteral("Le texte collé")));

    QGuiApplication::clipboard()->setText(QStringLiteral("rat"));
    // The box is full at this point, so "rat" gets in only because the selected lines make room
    // for it.
    box->selectAll();
    box->paste();
    EXPECT_EQ(box->toPlainText(), QStringLiteral("rat")) << "a selection is replaced";
}

// The teacher types in the list manager: Ctrl+S saves the list there, Ctrl+P prints the screen as
// from the main window.
TEST(ListManager, CtrlSSavesTheListAndCtrlPPrintsWhileTheTeacherTypes)
{
    int prints = 0;
    // Built from ViewFixture directly, for its `adjust` hook: the printer set-up is replaced by a
    // counter, so a print request shows without a dialog. `prints` is captured by reference and
    // declared before the fixture, so it outlives it.
    ViewFixture open({.inFrame = true, .adjust = [&prints](ViewSetup& setup) {
                          setup.setUpPrinter = [&prints](QPrinter&, PrintChoices&) {
                              ++prints;
                              return false;
                          };
                      }});
    open.click(CommandIcon::ModuleList);
    open.click(CommandIcon::ListManager);
    COpenList2& manager = open.view->wordListManager();
    QPlainTextEdit* box = manager.findChild<QPlainTextEdit*>(QStringLiteral("listBox"));
    manager.activateWindow();
    // Qt gives keyboard focus and shortcuts to the active window, so the keys below would prove
    // nothing before this holds.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&manager));
    box->setFocus();
    QTest::keyClicks(box, QStringLiteral("chat"));
    QTest::keyClick(box, Qt::Key_Return);
    QTest::keyClicks(box, QStringLiteral("rat"));
    open.chosenFile = QString::fromStdString((open.data.path() / "mots.txt").string());
    QTest::keyClick(box, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(open.data.read("mots.txt"), "chat\r\nrat");
    EXPECT_TRUE(manager.isVisible()) << "shown again after the save dialog";
    QTest::keyClick(box, Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(prints, 1);
    // Neither shortcut may leave a character in the text being typed.
    EXPECT_EQ(box->toPlainText(), QStringLiteral("chat\nrat"));
}

// The list chosen in the last run was removed since.
TEST(ListManager, TheDictationAsksForAListWhenThereIsNone)
{
    SettingsRecord lastRun;
    lastRun.wordListPath = "/nonexistent/liste-retiree.txt";
    // The start-up must run with these settings for the missing file to be noticed.
    ListManagerOpen open(true, lastRun);
    EXPECT_EQ(open.control<QLabel>("listInUseLabel")->text(),
              QStringLiteral("Aucune liste n'est ouverte : « Ouvrir une liste » en choisit une."));
    // Set before the click, because the open dialog comes up while NextWord is still being
    // handled.
    open.chosenFile = QString::fromStdString((open.data.path() / "animaux.txt").string());
    open.click(CommandIcon::NextWord);
    ASSERT_EQ(open.messages->shown->size(), 1);
    EXPECT_EQ(open.dialogStarts.size(), 1) << "the open dialog follows the message";
    // The list opened there gives its first item at once.
    EXPECT_EQ(open.state().celebration.currentWordIndex, 0);
    const auto& line = open.state().cells.solutionText[1];
    // The "c" of "chat" shows that the word was laid out on the board and not merely numbered.
    EXPECT_NE(std::find(line.begin(), line.end(), 'c'), line.end());
}
