// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Help for children who read with difficulty, chosen in the configuration panel and kept in a
// small file of their own beside the settings record (whose layout stays as it is).

// The typeface of the keys, the tiles and the editor's text. The numbers are stored.
enum class LetterTypeface : int {
    LiberationSans = 0, // the program's first typeface
    Andika = 1,         // SIL's typeface for beginning readers: single-storey a, distinct b d p q
    OpenDyslexic = 2,
};
constexpr int LetterTypefaceCount = 3;

// What is said when a tile lands on the board in the French and mathematics modules. The
// numbers are stored.
enum class LetterEcho : int {
    None = 0,         // the word, as always
    NameThenWord = 1, // the letter's name, then the word
    NameOnly = 2,     // the letter's name alone
};
constexpr int LetterEchoCount = 3;

// How the letters of each word on the board and in the editor are coloured after its reading.
// The numbers are stored.
enum class LetterColours : int {
    None = 0,
    WrittenSyllables = 1, // the school book's syllables, in two alternating colours
    OralSyllables = 2,    // the syllables heard, in the same two colours
    Sounds = 3,           // the letters of one sound joined by an arc under their tiles
};
constexpr int LetterColoursCount = 4;

struct ReadingAids {
    LetterEcho letterEcho = LetterEcho::None;
    LetterTypeface typeface = LetterTypeface::LiberationSans;
    LetterColours colours = LetterColours::None;
    // A word built on the board is read one oral syllable at a time, with a short pause.
    bool syllableReading = false;

    bool operator==(const ReadingAids&) const = default;
};
