// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/wordlist.h"
#include "support/tempfolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sys/stat.h>
#include <unistd.h>

using namespace std::string_literals;

// Exercises the life of a word list: reading it from a file, ordering its items, rebuilding it
// from a teacher's text, saving it and limiting a paste. The reading tests write raw bytes into a
// temporary folder and check what readWordList returns, either a list or a French error message. A
// list read from disk carries its items as Windows-1252 bytes, the same lines as Unicode text for
// display, the remainder that is not shown, and a flag for a file that was cut short. The ordering
// and rebuilding tests need no file, as they work on the items in memory. The saving test closes
// the loop by reading back what it wrote.
TEST(WordList, ReadingTrimsLinesSkipsEmptyOnesAndReadsBothEncodings)
{
    struct Case {
        const char* what;
        std::string bytes;
        std::vector<std::string> items;
    };
    // Expected items are Windows-1252 bytes whatever the file's encoding: the UTF-8 pair C3 A9
    // must come back as the single byte E9. The cases with a NUL give an explicit length (4 + 1 +
    // 2 + 3 = 10 for the first), since a string built from a plain literal would end at the NUL.
    const std::vector<Case> cases = {
        {"blanks around, an empty line, CR LF",
         std::string("  chat  \r\n\r\nle petit chien\r\n"),
         {"chat", "le petit chien"}},
        {"tabs, a line of blanks, LF", "\tchat\t\n \t \nrat", {"chat", "rat"}},
        {"Windows-1252", "v\xE9lo\r\nf\xEAte\r\n", {"v\xE9lo", "f\xEAte"}},
        {"UTF-8", "v\xC3\xA9lo\nf\xC3\xAAte\n", {"v\xE9lo", "f\xEAte"}},
        {"\"œ\" and \"Œ\" in Windows-1252", "s\x9Cur\r\n\x8Cuf\r\n", {"s\x9Cur", "\x8Cuf"}},
        {"\"œ\" and \"Œ\" in UTF-8", "s\xC5\x93ur\n\xC5\x92uf\n", {"s\x9Cur", "\x8Cuf"}},
        {"\"œ\" in UTF-8 with a BOM",
         "\xEF\xBB\xBF"
         "c\xC5\x93ur\r\n",
         {"c\x9Cur"}},
        {"a NUL at the end of a line", std::string("chat\0\r\nrat", 10), {"chat", "rat"}},
        {"inner blanks kept", "le  chat\n", {"le  chat"}},
        {"nothing", "", {}},
        {"lone CRs", "chat\rrat\r", {"chat", "rat"}},
        {"a line of blanks, CR LF", "chat\r\n  \r\nrat\r\n", {"chat", "rat"}},
        {"a line of blanks and a NUL", std::string("chat\n \0\nrat", 11), {"chat", "rat"}},
    };
    TempFolder folder;
    for (const Case& c : cases) {
        // Each case overwrites the same file, so nothing of the previous one may remain in the
        // result.
        folder.write("liste.txt", c.bytes);
        const WordListRead read = readWordList(folder.path() / "liste.txt");
        // A failed read leaves no list, and the lines below dereference it, so the test has to
        // stop here.
        ASSERT_TRUE(read.list) << c.what;
        EXPECT_EQ(read.list->items, c.items) << c.what;
        EXPECT_TRUE(read.list->rest.isEmpty()) << c.what;
    }
}

// The list manager shows the characters that Windows-1252 lacks, which the dictation cannot.
TEST(WordList, TheListManagerGetsTheItemsInUnicode)
{
    TempFolder folder;
    // The literal is split because a hexadecimal escape takes in every hex digit that follows, and
    // the "a" of "apelo" is one.
    folder.write("liste.txt", "  \xC4\x89"
                              "apelo \r\n\r\nf\xC3\xAAte \xF0\x9F\x90\xB1\n");
    const WordListRead read = readWordList(folder.path() / "liste.txt");
    ASSERT_TRUE(read.list);
    // "ĉ" becomes one question mark but the cat two, which matches its two UTF-16 units in a
    // QString.
    EXPECT_EQ(read.list->items, (std::vector<std::string>{"?apelo", "f\xEAte ??"}));
    // The text is trimmed and loses its empty lines just as the items do, and its line ends become
    // a plain LF.
    EXPECT_EQ(read.list->text, QStringLiteral("ĉapelo\nfête 🐱\n"));
}

TEST(WordList, ReadingKeepsTheFirstThousandItemsAndTheRestAsItStands)
{
    TempFolder folder;
    std::string bytes;
    for (int i = 1; i <= 1000; ++i) {
        // A blank line follows each item, so the file has 2000 lines: the limit must count items,
        // not lines.
        bytes += "mot" + std::to_string(i) + "\r\n\r\n";
    }
    folder.write("juste.txt", bytes + "  \r\n\r\n");
    const WordListRead full = readWordList(folder.path() / "juste.txt");
    ASSERT_TRUE(full.list);
    EXPECT_EQ(full.list->items.size(), 1000U);
    EXPECT_TRUE(full.list->rest.isEmpty()) << "blank lines after the last item are no loss";

    const std::string beyond = "  mot1001\r\n\r\n\xC3\xA9t\xC3\xA9\nfin";
    folder.write("longue.txt", bytes + beyond);
    const WordListRead read = readWordList(folder.path() / "longue.txt");
    ASSERT_TRUE(read.list);
    ASSERT_EQ(read.list->items.size(), 1000U);
    EXPECT_EQ(read.list->items.back(), "mot1000");
    // The rest starts right after the line end of "mot1000". It therefore opens with the blank
    // line that followed that item, then keeps the leading blanks and mixed line ends of what
    // comes after, decoded to Unicode.
    EXPECT_EQ(read.list->rest, QStringLiteral("\r\n") + QString::fromUtf8(beyond));
    // The whole file was read here; the flag is for a file too large to read, not for a list with
    // too many items.
    EXPECT_FALSE(read.list->cutShort);
}

// A line of megabytes would hold the list manager's window for seconds: the box shows the items
// before it, and the rest of the file is kept aside.
TEST(WordList, TheBoxShowsNoMoreThanAListHolds)
{
    TempFolder folder;
    const std::string word = std::string(3'000'000, 'a');
    folder.write("long.txt", "chat\r\n" + word + "\r\nrat\r\n");
    const WordListRead read = readWordList(folder.path() / "long.txt");
    ASSERT_TRUE(read.list);
    // The items are complete, long word included: the limit on characters applies to the text for
    // the box, not to them.
    EXPECT_EQ(read.list->items, (std::vector<std::string>{"chat", word, "rat"}));
    EXPECT_EQ(read.list->text, QStringLiteral("chat\n"));
    // "rat" would fit the box, but the rest is one unbroken piece of the file from the first line
    // left out, with its CR LF kept.
    EXPECT_EQ(read.list->rest, QString::fromStdString(word + "\r\nrat\r\n"));
}

// A file larger than what is read ends at the last whole line read: no character cut in half.
TEST(WordList, AHugeFileIsReadUpToItsLastWholeLine)
{
    TempFolder folder;
    // The first line takes 5 bytes and the run of "a" 4 MiB - 6, so C3 is the last byte of the
    // first 4 MiB and A9 the first one beyond. A cut at 4 MiB splits the "é".
    std::string bytes = "chat\n" + std::string(4 * 1024 * 1024 - 6, 'a') + "\xC3\xA9\n";
    folder.write("enorme.txt", bytes);
    const WordListRead read = readWordList(folder.path() / "enorme.txt");
    ASSERT_TRUE(read.list);
    EXPECT_TRUE(read.list->cutShort);
    // The second line has no end within the part read, so it is dropped whole instead of becoming
    // a shortened item.
    EXPECT_EQ(read.list->items, (std::vector<std::string>{"chat"}));
}

TEST(WordList, WhatIsNoReadableTextFileIsSaidWhy)
{
    TempFolder folder;
    const std::filesystem::path root = folder.path();
    folder.write("privee.txt", "chat\n");
    ::chmod((root / "privee.txt").c_str(), 0);
    // The link's target is never created, so the link exists while the file behind it does not.
    std::filesystem::create_symlink(root / "partie.txt", root / "lien.txt");
    // Nobody writes to this pipe: an ordinary blocking open for reading would wait forever, so the
    // kind of file has to be known first.
    ASSERT_EQ(::mkfifo((root / "tube.txt").c_str(), 0600), 0);
    // The start of a PNG picture and of a program.
    folder.write("image.png", "\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0\x01\0\0\0\x01\0\x08\x06"s);
    // The s suffix keeps the NUL bytes in the string. "ELF" stands apart because its "E" would
    // otherwise join the escape before it.
    folder.write("programme", "\x7F"
                              "ELF\x02\x01\x01\0\0\0\0\0\0\0\0\0\x03\0>\0"s);

    struct Case {
        std::filesystem::path path;
        const char* cause;
    };
    std::vector<Case> cases = {
        {root / "absente.txt", "le fichier n'existe pas"},
        {root, "c'est un dossier"},
        {root / "lien.txt", "c'est un lien vers un fichier qui n'existe pas"},
        {root / "tube.txt", "ce n'est pas un fichier ordinaire"},
        {root / "image.png", "ce n'est pas un fichier texte"},
        {root / "programme", "ce n'est pas un fichier texte"},
    };
    if (::geteuid() != 0) { // root reads whatever the permissions say
        cases.push_back({root / "privee.txt", "vous n'avez pas le droit de le lire"});
    }
    for (const Case& c : cases) {
        const WordListRead read = readWordList(c.path);
        EXPECT_FALSE(read.list) << c.path;
        // The whole sentence is compared, path included. Giving both arguments to a single arg
        // call fills the two places at once, so a percent sign in the path cannot be taken for a
        // place to fill.
        EXPECT_EQ(read.error,
                  QStringLiteral("Impossible d'ouvrir la liste de mots %1 : %2.")
                      .arg(QString::fromStdString(c.path.string()), QString::fromUtf8(c.cause)))
            << c.path;
    }
}

TEST(WordList, RandomOrderUsesEachItemOncePerPassAndFollowsTheSeed)
{
    WordList list;
    for (int i = 0; i < 30; ++i) {
        list.fileOrderItems.push_back("mot" + std::to_string(i));
    }
    std::mt19937 generator(7);
    orderList(list, false, generator);
    // Without random order, the items are a plain copy of the file's order.
    EXPECT_EQ(list.items, list.fileOrderItems);

    orderList(list, true, generator);
    const std::vector<std::string> firstPass = list.items;
    EXPECT_NE(firstPass, list.fileOrderItems);
    std::vector<std::string> sorted = firstPass;
    std::vector<std::string> expected = list.fileOrderItems;
    std::sort(sorted.begin(), sorted.end());
    std::sort(expected.begin(), expected.end());
    // Equal once sorted means that no item was lost or repeated by the shuffle.
    EXPECT_EQ(sorted, expected);

    orderList(list, true, generator);
    EXPECT_NE(list.items, firstPass); // a new pass, a new order

    std::mt19937 sameSeed(7);
    // The copy still holds the second pass's order. The call in file order resets it, so the same
    // seed and the same sequence of calls give the first pass again.
    WordList again = list;
    orderList(again, false, sameSeed);
    orderList(again, true, sameSeed);
    EXPECT_EQ(again.items, firstPass);
}

TEST(WordList, TheTeachersTextIsTakenAsItStands)
{
    WordList list;
    list.fileOrderItems = {"ancien"};
    // Unlike a file, this text is not trimmed: leading blanks and the line of three blanks stay.
    // Only the empty line goes, and the 90 letters are cut to 80.
    rebuildListFromText(list, "  chat\r\n\n   \nle chien\n" + std::string(90, 'a'));
    const std::vector<std::string> expected = {"  chat", "   ", "le chien", std::string(80, 'a')};
    EXPECT_EQ(list.fileOrderItems, expected);
    EXPECT_EQ(list.items, expected);
    // Every item gets a CR LF, the last one too, although the text given had no final line end.
    EXPECT_EQ(listText(list), "  chat\r\n   \r\nle chien\r\n" + std::string(80, 'a') + "\r\n");
}

TEST(WordList, SavingWritesWindows1252OrUtf8WithCrLfAndReadsBack)
{
    TempFolder folder;
    const std::filesystem::path file = folder.path() / "mes-mots.txt";
    // The last argument picks the encoding: false writes Windows-1252, true UTF-8.
    ASSERT_TRUE(saveList(file, QStringLiteral("vélo\nle chat\n"), false).ok);
    EXPECT_EQ(folder.read("mes-mots.txt"), "v\xE9lo\r\nle chat\r\n");
    WordListRead read = readWordList(file);
    ASSERT_TRUE(read.list);
    EXPECT_EQ(read.list->items, (std::vector<std::string>{"v\xE9lo", "le chat"}));

    ASSERT_TRUE(saveList(file, QStringLiteral("ĉapelo\nvélo"), true).ok);
    // Saving adds no line end after the last line when the text has none; reading back, below,
    // does add one to the text.
    EXPECT_EQ(folder.read("mes-mots.txt"), "\xC4\x89"
                                           "apelo\r\nv\xC3\xA9lo");
    read = readWordList(file);
    ASSERT_TRUE(read.list);
    EXPECT_EQ(read.list->text, QStringLiteral("ĉapelo\nvélo\n"));

    // The ligature has a byte of its own in Windows-1252, and keeps it both ways.
    ASSERT_TRUE(saveList(file, QStringLiteral("sœur\nŒuf"), false).ok);
    EXPECT_EQ(folder.read("mes-mots.txt"), "s\x9Cur\r\n\x8Cuf");
    read = readWordList(file);
    ASSERT_TRUE(read.list);
    EXPECT_EQ(read.list->items, (std::vector<std::string>{"s\x9Cur", "\x8Cuf"}));
    EXPECT_EQ(read.list->text, QStringLiteral("sœur\nŒuf\n"));
    ASSERT_TRUE(saveList(file, QStringLiteral("sœur\nŒuf"), true).ok);
    EXPECT_EQ(folder.read("mes-mots.txt"), "s\xC5\x93ur\r\n\xC5\x92uf");
    read = readWordList(file);
    ASSERT_TRUE(read.list);
    // The items are the same bytes as from the Windows-1252 file, so the dictation does not depend
    // on how the list was saved.
    EXPECT_EQ(read.list->items, (std::vector<std::string>{"s\x9Cur", "\x8Cuf"}));

    EXPECT_TRUE(fitsWindows1252(QStringLiteral("vélo œuf €")));
    EXPECT_FALSE(fitsWindows1252(QStringLiteral("ĉapelo")));
    EXPECT_FALSE(fitsWindows1252(QStringLiteral("🐱")));
}

// A paste may fill the box up to a full list (1000 item lines, 81,000 characters), whole lines
// only; what is already in the box counts.
TEST(WordList, APasteIsCutToWhatAListHolds)
{
    // A thousand such lines make 80,000 characters, below the limit of 81,000, so with them the
    // limit on items is reached first.
    const QString line = QString(79, QLatin1Char('a')) + QLatin1Char('\n'); // 80 characters
    const QString thousandLines = line.repeated(1000);
    struct Case {
        const char* what;
        QString before, pasted, after;
        QString kept;
    };
    // With "chat" before and "rat" after, 1000 - 2 = 998 lines are left for the paste. In the case
    // on characters, 80,000 + 1 + 501 = 80,502 fits, but the next line of 601 would reach 81,103
    // and is left out whole.
    const std::vector<Case> cases = {
        {"a word", QStringLiteral("chat\n"), QStringLiteral("rat\n"), {}, QStringLiteral("rat\n")},
        {"a full list into an empty box", {}, thousandLines, {}, thousandLines},
        {"one line too many", {}, thousandLines + QStringLiteral("b\n"), {}, thousandLines},
        {"blank lines are no items",
         {},
         QStringLiteral("a\n").repeated(1000) + QStringLiteral("\n\n"),
         {},
         QStringLiteral("a\n").repeated(1000) + QStringLiteral("\n\n")},
        {"the box's own items count", QStringLiteral("chat\n"),
         QStringLiteral("a\n").repeated(1000), QStringLiteral("rat"),
         QStringLiteral("a\n").repeated(998)},
        {"megabytes on one line", {}, QString(9'000'000, QLatin1Char('x')), {}, {}},
        {"characters: the last whole line that fits",
         QString(80'000, QLatin1Char('x')),
         QStringLiteral("\n") + QString(500, QLatin1Char('y')) + QStringLiteral("\n") +
             QString(600, QLatin1Char('z')) + QStringLiteral("\n"),
         {},
         QStringLiteral("\n") + QString(500, QLatin1Char('y')) + QStringLiteral("\n")},
        {"a full box takes nothing", thousandLines, QStringLiteral("chat\n"), {}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(pasteThatFits(c.before, c.pasted, c.after), c.kept) << c.what;
    }
}
