// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/boardoperations.h"
#include "support/viewfixture.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace
{

// The program in its window, in the list module, with a list of the teacher's in its folder;
// the list manager's file dialogs answer with `chosenFile` and note where they started.
struct ListManagerOpen : ViewFixture {
    ListManagerOpen()
        : ViewFixture({.files = {{"animaux.txt", "  chat \r\n\r\nle chien\r\n"}}, .inFrame = true})
    {
        click(CommandIcon::ModuleList);
    }

    template <typename Widget> Widget* control(const char* name)
    {
        return view->wordListManager().findChild<Widget*>(QString::fromLatin1(name));
    }
    std::string settings() const { return data.read("defaut"); }
    int settingsField(size_t offset) const
    {
        return static_cast<unsigned char>(settings().at(offset));
    }
};

} // namespace

TEST(ListManager, TheIconShowsItAndAListOpensIntoItAndTheDictation)
{
    ListManagerOpen open;
    open.click(CommandIcon::ListManager);
    COpenList2& manager = open.view->wordListManager();
    ASSERT_TRUE(manager.isVisible());
    EXPECT_EQ(manager.windowTitle(), QStringLiteral("Listes de mots"));
    EXPECT_EQ(manager.palette().color(QPalette::Window), QColor(166, 206, 224));
    EXPECT_EQ(open.control<QComboBox>("autoAdvanceCombo")->count(), 8);

    open.chosenFile = QString::fromStdString((open.data.path() / "animaux.txt").string());
    open.control<QPushButton>("openButton")->click();
    EXPECT_TRUE(manager.isVisible()) << "shown again after the file dialog";
    // The program folder's lists are copied where the teacher can add to them.
    const std::filesystem::path ownLists = open.data.path() / "Liste-de-mots";
    EXPECT_EQ(open.dialogStarts.back(), QString::fromStdString(ownLists.string()));
    EXPECT_TRUE(std::filesystem::is_regular_file(ownLists / "mots-simples.txt"));
    EXPECT_EQ(open.control<QPlainTextEdit>("listBox")->toPlainText(),
              QStringLiteral("chat\nle chien\n"));
    EXPECT_EQ(open.state().words.items, (std::vector<std::string>{"chat", "le chien"}));
    EXPECT_NE(open.settings().find("animaux.txt"), std::string::npos) << "kept for the next run";

    open.click(CommandIcon::NextWord);
    int targets = 0;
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
    open.control<QCheckBox>("randomCheck")->click();
    EXPECT_EQ(open.state().wordList.randomDraw, 1);
    EXPECT_EQ(open.settingsField(20), 1);

    open.control<QCheckBox>("hideHelpCheck")->click();
    EXPECT_EQ(open.settingsField(16), 1);
    open.control<QCheckBox>("hideSolutionCheck")->click();
    EXPECT_EQ(open.settingsField(24), 1);
    const std::vector<CommandIcon> shown =
        iconsInDrawingOrder(Module::List, open.state().commandBar.hidden);
    EXPECT_EQ(std::count(shown.begin(), shown.end(), CommandIcon::ListHelp), 0);
    EXPECT_EQ(std::count(shown.begin(), shown.end(), CommandIcon::ListSolution), 0);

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
    EXPECT_EQ(open.state().words.items, (std::vector<std::string>{"v\xE9lo", "  rat"}));

    open.chosenFile = QString::fromStdString((open.data.path() / "mes-mots.txt").string());
    open.control<QPushButton>("saveButton")->click();
    EXPECT_EQ(open.data.read("mes-mots.txt"), "v\xE9lo\r\n  rat");
    EXPECT_TRUE(open.messages->shown->isEmpty());

    open.chosenFile = QString::fromStdString((open.data.path() / "absent" / "x.txt").string());
    open.control<QPushButton>("saveButton")->click();
    ASSERT_EQ(open.messages->shown->size(), 1);
    EXPECT_EQ(open.messages->shown->front(),
              QStringLiteral("problème d'ouverture du  fichier %1 !").arg(open.chosenFile));
}

TEST(ListManager, TheDictationAsksForAListWhenThereIsNone)
{
    ListManagerOpen open;
    open.chosenFile = QString::fromStdString((open.data.path() / "animaux.txt").string());
    open.click(CommandIcon::NextWord);
    ASSERT_EQ(open.messages->shown->size(), 1);
    EXPECT_EQ(open.dialogStarts.size(), 1) << "the open dialog follows the message";
    // The list opened there gives its first item at once.
    EXPECT_EQ(open.state().celebration.currentWordIndex, 0);
    const auto& line = open.state().cells.solutionText[1];
    EXPECT_NE(std::find(line.begin(), line.end(), 'c'), line.end());
}
