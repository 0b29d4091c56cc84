// SPDX-License-Identifier: GPL-3.0-or-later
#include "speech/spokennames.h"

#include <gtest/gtest.h>

namespace
{

struct SpokenCase {
    const char* text; // Windows-1252, "$" for a cell not to be heard
    SpokenNamesFor caller;
    bool mathMode;
    const char* spoken;
};

const SpokenCase spokenCases[] = {
    {"r", SpokenNamesFor::Word, false, "aire"},
    {"r", SpokenNamesFor::Board, false, "aire"},
    {"   r    ", SpokenNamesFor::Board, false, "aire"}, // a board of spaces round one letter
    {"R", SpokenNamesFor::Word, false, "R"},
    {"i", SpokenNamesFor::Word, false, "i"},
    {"che", SpokenNamesFor::Word, false, "cheu"},
    {"3.5", SpokenNamesFor::Word, false, "3 point5"},
    {"6-2", SpokenNamesFor::Word, false, "6-2"},
    {"6-2", SpokenNamesFor::Word, true, "6 moins2"},
    {"6-2", SpokenNamesFor::Board, true, "6 moins2"},
    {"%", SpokenNamesFor::Word, false, "pourcent"},
    {"%", SpokenNamesFor::Board, false, "%"},
    {"a&b", SpokenNamesFor::Word, false, "a etb"},
    {"a&b", SpokenNamesFor::Board, false, "a Etb"},
    {"\x80", SpokenNamesFor::Board, false, " Euro"},
    {"4/2*1", SpokenNamesFor::Word, false, "4 Divis\xE9 par2 Multipli\xE9 par1"},
    {"no", SpokenNamesFor::Word, false, "nau"},
    {"\xEF", SpokenNamesFor::Word, false, "itr\xE9ma"},
    {"\xEE", SpokenNamesFor::Board, false, "'y accent circonflexe"},
    {"\xE7", SpokenNamesFor::Word, false,
     "c c\xE9"
     "dille"},
    // "œ" alone is named in either case; in a word the word is read as it is.
    {"\x9C", SpokenNamesFor::Word, false, "e dans l'o"},
    {"\x8C", SpokenNamesFor::Board, false, "e dans l'o"},
    {"s\x9Cur", SpokenNamesFor::Word, false, "s\x9Cur"},
    {",", SpokenNamesFor::Board, false, "virgule"},
    {"!", SpokenNamesFor::Word, false, "point d'exclamation"},
    {"\"", SpokenNamesFor::Word, false, "guillemet"},
    // The whole text is named from its letters before any replacement changed them.
    {".", SpokenNamesFor::Word, false, " point"},
    // "$" marks a hidden cell: never heard, and it keeps a lone letter from being named.
    {"c$t", SpokenNamesFor::Word, false, "ct"},
    {"r$", SpokenNamesFor::Word, false, "r"},
    {"$", SpokenNamesFor::Word, false, ""},
};

TEST(SpokenNames, TextsBecomeWhatTheChildShouldHear)
{
    for (const SpokenCase& row : spokenCases) {
        EXPECT_EQ(ApplySpokenNames(row.text, row.caller, row.mathMode), row.spoken)
            << row.text << (row.caller == SpokenNamesFor::Board ? " (board)" : " (word)")
            << (row.mathMode ? " maths" : "");
    }
}

} // namespace
