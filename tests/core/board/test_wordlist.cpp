// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/wordlist.h"
#include "support/tempfolder.h"

#include <gtest/gtest.h>

#include <algorithm>

TEST(WordList, ReadingTrimsLinesSkipsEmptyOnesAndReadsBothEncodings)
{
    struct Case {
        const char* what;
        std::string bytes;
        std::vector<std::string> items;
    };
    const std::vector<Case> cases = {
        {"blanks around, an empty line, CR LF",
         std::string("  chat  \r\n\r\nle petit chien\r\n"),
         {"chat", "le petit chien"}},
        {"tabs, a line of blanks, LF", "\tchat\t\n \t \nrat", {"chat", "rat"}},
        {"Windows-1252", "v\xE9lo\r\nf\xEAte\r\n", {"v\xE9lo", "f\xEAte"}},
        {"UTF-8", "v\xC3\xA9lo\nf\xC3\xAAte\n", {"v\xE9lo", "f\xEAte"}},
        {"a NUL at the end of a line", std::string("chat\0\r\nrat", 10), {"chat", "rat"}},
        {"inner blanks kept", "le  chat\n", {"le  chat"}},
        {"nothing", "", {}},
        {"lone CRs", "chat\rrat\r", {"chat", "rat"}},
        {"a line of blanks, CR LF", "chat\r\n  \r\nrat\r\n", {"chat", "rat"}},
        {"a line of blanks and a NUL", std::string("chat\n \0\nrat", 11), {"chat", "rat"}},
    };
    TempFolder folder;
    for (const Case& c : cases) {
        folder.write("liste.txt", c.bytes);
        const auto items = readWordListFile(folder.path() / "liste.txt");
        ASSERT_TRUE(items) << c.what;
        EXPECT_EQ(*items, c.items) << c.what;
    }
}

TEST(WordList, ReadingKeepsTheFirstThousandItems)
{
    TempFolder folder;
    std::string bytes;
    for (int i = 1; i <= 1001; ++i) {
        bytes += "mot" + std::to_string(i) + "\r\n\r\n";
    }
    folder.write("longue.txt", bytes);
    const auto items = readWordListFile(folder.path() / "longue.txt");
    ASSERT_TRUE(items);
    ASSERT_EQ(items->size(), 1000U);
    EXPECT_EQ(items->back(), "mot1000");
}

TEST(WordList, WhatIsNoReadableFileGivesNoList)
{
    TempFolder folder;
    EXPECT_FALSE(readWordListFile(folder.path() / "absente.txt"));
    EXPECT_FALSE(readWordListFile(folder.path())); // a folder
}

TEST(WordList, RandomOrderUsesEachItemOncePerPassAndFollowsTheSeed)
{
    WordList list;
    for (int i = 0; i < 30; ++i) {
        list.fileOrderItems.push_back("mot" + std::to_string(i));
    }
    std::mt19937 generator(7);
    orderList(list, false, generator);
    EXPECT_EQ(list.items, list.fileOrderItems);

    orderList(list, true, generator);
    const std::vector<std::string> firstPass = list.items;
    EXPECT_NE(firstPass, list.fileOrderItems);
    std::vector<std::string> sorted = firstPass;
    std::vector<std::string> expected = list.fileOrderItems;
    std::sort(sorted.begin(), sorted.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(sorted, expected);

    orderList(list, true, generator);
    EXPECT_NE(list.items, firstPass); // a new pass, a new order

    std::mt19937 sameSeed(7);
    WordList again = list;
    orderList(again, false, sameSeed);
    orderList(again, true, sameSeed);
    EXPECT_EQ(again.items, firstPass);
}

TEST(WordList, TheTeachersTextIsTakenAsItStands)
{
    WordList list;
    list.fileOrderItems = {"ancien"};
    rebuildListFromText(list, "  chat\r\n\n   \nle chien\n" + std::string(90, 'a'));
    const std::vector<std::string> expected = {"  chat", "   ", "le chien", std::string(80, 'a')};
    EXPECT_EQ(list.fileOrderItems, expected);
    EXPECT_EQ(list.items, expected);
    EXPECT_EQ(listText(list), "  chat\r\n   \r\nle chien\r\n" + std::string(80, 'a') + "\r\n");
}

TEST(WordList, SavingWritesWindows1252WithCrLfAndReadsBack)
{
    TempFolder folder;
    const std::filesystem::path file = folder.path() / "mes-mots.txt";
    ASSERT_TRUE(saveList(file, "v\xE9lo\nle chat\n").ok);
    EXPECT_EQ(folder.read("mes-mots.txt"), "v\xE9lo\r\nle chat\r\n");
    const auto items = readWordListFile(file);
    ASSERT_TRUE(items);
    EXPECT_EQ(*items, (std::vector<std::string>{"v\xE9lo", "le chat"}));

    const platform::WriteResult refused = saveList(folder.path() / "absent" / "x.txt", "chat");
    EXPECT_FALSE(refused.ok);
    EXPECT_FALSE(refused.error.empty());
}
