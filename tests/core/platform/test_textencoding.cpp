// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/textencoding.h"

#include <gtest/gtest.h>

namespace {

// Checks conversion between Windows-1252 bytes and Unicode in both directions, then the decoding
// of text files in either encoding to Windows-1252.
struct Cp1252Case {
    std::string bytes;
    std::string utf8;
};

TEST(TextEncoding, Windows1252RoundTripsThroughUnicode)
{
    const Cp1252Case cases[] = {
        {"abc", "abc"},
        {"\xE9l\xE8ve", "élève"},
        {"\x80", "€"},
        {"\x9C", "œ"},
        {"\x8C\x9F", "ŒŸ"},
        {"\xAB \xBB", "« »"},
        {std::string("a\0b", 3), std::string("a\0b", 3)},
    };
    for (const auto& [bytes, utf8] : cases) {
        EXPECT_EQ(platform::windows1252ToUtf8(bytes), utf8) << utf8;
        EXPECT_EQ(platform::toWindows1252(QString::fromStdString(utf8)), bytes) << utf8;
    }
}

TEST(TextEncoding, CharactersOutsideTheCodePageBecomeQuestionMarks)
{
    // The literal is split because "b" is a hexadecimal digit and would otherwise be taken into
    // the \x92 escape.
    EXPECT_EQ(platform::toWindows1252(QString::fromUtf8("a\xE2\x86\x92" "b")), "a?b");
}

TEST(TextEncoding, TextFilesAcceptUtf8AndWindows1252)
{
    EXPECT_EQ(platform::decodeTextFile("ma\xC3\xAFs"), "ma\xEFs");     // UTF-8 from an editor
    // A lone 0xEF followed by "s" is not valid UTF-8, so the bytes are kept as Windows-1252.
    EXPECT_EQ(platform::decodeTextFile("ma\xEFs"), "ma\xEFs");         // written by the program
    EXPECT_EQ(platform::decodeTextFile("\xEF\xBB\xBF" "\xC3\xA9t\xC3\xA9"), "\xE9t\xE9"); // BOM
    EXPECT_EQ(platform::decodeTextFile("plain\r\n"), "plain\r\n");
}

} // namespace
