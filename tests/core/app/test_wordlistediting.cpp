// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/wordlist.h"
#include "support/tempfolder.h"
#include "support/testprogram.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace
{

// The list manager's side of the program, without its window: messages counted, every question
// answered with `answer`.
class ListManaging : public testing::Test
{
protected:
    TempFolder folder;
    std::unique_ptr<TestProgram> test;

    ListManaging()
    {
        test = std::make_unique<TestProgram>(folder.path());
        program().start();
        test->timers->advance(600); // the deferred start-up
    }

    Program& program() { return *test->program; }
    WordListEditing& lists() { return program().wordListEditing(); }
    const ProgramState& state() { return program().state(); }
    QStringList& shown() { return *test->messages->shown; }
    QStringList& asked() { return *test->messages->asked; }
    void answer(bool yes) { *test->messages->answer = yes; }
};

// 1001 items, the last beyond the limit; characters that Windows-1252 lacks; blanks around.
const std::string RichList = [] {
    std::string bytes = "  \xC4\x89"
                        "apelo\r\n\r\nf\xC3\xAAte \xF0\x9F\x90\xB1\r\n";
    for (int i = 3; i <= 1000; ++i) {
        bytes += "mot" + std::to_string(i) + "\r\n";
    }
    return bytes + "\r\nmot1001 \xC5\x93uf\r\n";
}();

} // namespace

// Saving the list over its own file must give the file back as the reader reads it: every item,
// every character.
TEST_F(ListManaging, SavingAListOverItselfAsksAndCanKeepItWhole)
{
    folder.write("liste.txt", RichList);
    const std::filesystem::path file = folder.path() / "liste.txt";
    lists().openWordList(file);
    ASSERT_EQ(state().words.fileOrderItems.size(), 1000U);
    ASSERT_EQ(shown().size(), 1) << "the 1001st item is not used";
    shown().clear();
    const WordListFile before = *readWordList(file).list;

    answer(true);
    lists().saveWordList(file, lists().listText());
    ASSERT_EQ(asked().size(), 1);
    EXPECT_TRUE(asked().front().contains(QStringLiteral("ne connaît pas")));
    EXPECT_TRUE(asked().front().contains(QStringLiteral("la fin du fichier")));
    EXPECT_TRUE(shown().isEmpty());
    const WordListFile after = *readWordList(file).list;
    EXPECT_EQ(after.text, before.text);
    EXPECT_EQ(after.rest, before.rest);
    EXPECT_EQ(after.items, before.items);

    // "Non": the lists' usual form, as the window shows the list.
    answer(false);
    lists().saveWordList(file, lists().listText());
    EXPECT_EQ(asked().size(), 2);
    const std::string written = folder.read("liste.txt");
    EXPECT_EQ(written.substr(0, 17), "?apelo\r\nf\xEAte ??\r\n");
    EXPECT_EQ(written.find("mot1001"), std::string::npos);
}

TEST_F(ListManaging, AListThatFitsTheUsualFormIsSavedInItWithoutAQuestion)
{
    folder.write("liste.txt", "v\xC3\xA9lo\r\n\xC5\x93uf\r\n"); // UTF-8, all in Windows-1252
    const std::filesystem::path file = folder.path() / "liste.txt";
    lists().openWordList(file);
    lists().saveWordList(file, lists().listText());
    EXPECT_TRUE(asked().isEmpty());
    EXPECT_EQ(folder.read("liste.txt"), "v\xE9lo\r\n\x9C"
                                        "uf\r\n");

    // A character typed in the box that Windows-1252 lacks is asked about too.
    answer(true);
    lists().editWordList(QStringLiteral("ĉapelo\n"));
    lists().saveWordList(folder.path() / "autre.txt", lists().listText());
    EXPECT_EQ(asked().size(), 1);
    EXPECT_EQ(folder.read("autre.txt"), "\xC4\x89"
                                        "apelo\r\n");
}

// The end of a file larger than what is read cannot be written back: saving over it is refused,
// and the file stays as it was.
TEST_F(ListManaging, AListTooLargeToReadWholeIsNotSavedOverItself)
{
    std::string bytes;
    for (int i = 1; i <= 1001; ++i) {
        bytes += "mot" + std::to_string(i) + "\n";
    }
    bytes += std::string(4 * 1024 * 1024, 'x') + "\nfin\n";
    folder.write("enorme.txt", bytes);
    const std::filesystem::path file = folder.path() / "enorme.txt";
    lists().openWordList(file);
    shown().clear(); // the items beyond the first 1000
    answer(true);
    lists().saveWordList(file, lists().listText());
    ASSERT_EQ(shown().size(), 1);
    EXPECT_TRUE(shown().front().contains(QStringLiteral("sous un autre nom")));
    EXPECT_EQ(folder.read("enorme.txt"), bytes);
}

// The teacher who opens a list longer than the dictation takes is told, once, where she chose
// it; a list that fits says nothing, and the child never sees the message at start-up.
TEST_F(ListManaging, OpeningAListBeyondTheItemLimitSaysWhatIsUsed)
{
    const auto lines = [](int count, const std::string& after) {
        std::string bytes;
        for (int i = 1; i <= count; ++i) {
            bytes += "mot" + std::to_string(i) + "\r\n";
        }
        return bytes + after;
    };
    const struct {
        const char* file;
        std::string bytes;
        bool said;
    } cases[] = {
        {"mille-un.txt", lines(1001, ""), true},
        {"mille.txt", lines(1000, ""), false},
        {"mille-et-blancs.txt", lines(1000, "\r\n  \t\r\n\r\n"), false},
        {"mille-et-phrase.txt", lines(1000, "\r\n\r\n  le chat dort"), true},
    };
    for (const auto& list : cases) {
        SCOPED_TRACE(list.file);
        shown().clear();
        folder.write(list.file, list.bytes);
        lists().openWordList(folder.path() / list.file);
        EXPECT_EQ(state().words.fileOrderItems.size(), 1000U);
        if (list.said) {
            ASSERT_EQ(shown().size(), 1);
            EXPECT_EQ(
                shown().front(),
                QStringLiteral("La liste « %1 » contient plus de 1000 mots ou phrases : seuls "
                               "les 1000 premiers mots sont utilisés pour la dictée.")
                    .arg(QString::fromLatin1(list.file)));
        } else {
            EXPECT_TRUE(shown().isEmpty());
        }
    }

    // The next start reads the list of the last run without a word.
    TestProgram next(folder.path());
    next.program->start();
    next.timers->advance(600);
    EXPECT_EQ(next.program->state().words.fileOrderItems.size(), 1000U);
    EXPECT_EQ(next.program->state().wordList.listPath,
              (folder.path() / "mille-et-phrase.txt").string());
    EXPECT_TRUE(next.messages->shown->isEmpty());
}

// A list that cannot be read leaves the list and the path in use as they were.
TEST_F(ListManaging, AnUnreadableListIsSaidAndNotKept)
{
    folder.write("liste.txt", "chat\n");
    folder.write("image.png",
                 std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0\x01\0\0\0\x01\0\x08\x06", 26));
    lists().openWordList(folder.path() / "liste.txt");
    const std::string path = state().wordList.listPath;

    for (const char* name : {"absente.txt", "image.png"}) {
        shown().clear();
        lists().openWordList(folder.path() / name);
        ASSERT_EQ(shown().size(), 1) << name;
        EXPECT_TRUE(
            shown().front().startsWith(QStringLiteral("Impossible d'ouvrir la liste de mots ")))
            << name;
        EXPECT_EQ(state().wordList.listPath, path) << name;
        EXPECT_EQ(state().words.fileOrderItems, std::vector<std::string>{"chat"}) << name;
        EXPECT_EQ(lists().listText(), QStringLiteral("chat\n")) << name;
    }
    const std::string settings = folder.read("defaut");
    EXPECT_EQ(settings.find("absente.txt"), std::string::npos);
    EXPECT_EQ(settings.find("image.png"), std::string::npos);
}

// A save of the list killed before its rename left its temporary; opening the list clears it,
// and only it.
TEST_F(ListManaging, OpeningAListRemovesItsKilledSavesTemporary)
{
    folder.write("liste.txt", "chat\n");
    folder.write("liste.txt.lexibloc-Ab12Cd", "ch");
    folder.write("liste.txt.backup", "chien\n");
    lists().openWordList(folder.path() / "liste.txt");
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "liste.txt.lexibloc-Ab12Cd"));
    EXPECT_EQ(folder.read("liste.txt.backup"), "chien\n");
}

TEST_F(ListManaging, AFailedSaveSaysWhy)
{
    lists().editWordList(QStringLiteral("chat\n"));
    std::filesystem::create_directory(folder.path() / "dossier.txt");
    const struct {
        std::filesystem::path file;
        const char* cause;
    } cases[] = {
        {folder.path() / "absent" / "x.txt", "le dossier n'existe pas"},
        {folder.path() / "dossier.txt", "ce n'est pas un fichier ordinaire"},
    };
    for (const auto& c : cases) {
        shown().clear();
        lists().saveWordList(c.file, lists().listText());
        ASSERT_EQ(shown().size(), 1) << c.file;
        EXPECT_TRUE(shown().front().contains(QString::fromUtf8(c.cause)))
            << shown().front().toStdString();
    }
}

TEST_F(ListManaging, APasteCutToWhatAListHoldsIsSaid)
{
    EXPECT_EQ(lists().pasteIntoList(u"chat\n", u"rat\n", u""), QStringLiteral("rat\n"));
    EXPECT_TRUE(shown().isEmpty());
    const QString huge = QString(9'000'000, QLatin1Char('x'));
    EXPECT_EQ(lists().pasteIntoList(u"", huge, u""), QString());
    ASSERT_EQ(shown().size(), 1);
    EXPECT_TRUE(shown().front().startsWith(QStringLiteral("Le texte collé dépasse")));
}
