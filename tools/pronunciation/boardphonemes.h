// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "phonetics/pronunciationtable.h"

#include <memory>
#include <string>
#include <string_view>

class EspeakEngine;

// The phonemes the program's voice says for a word on the board or a list's sentence: the
// program's own text preparation and (unless asked not to) its own pronunciation corrections,
// then the program's espeak-ng set up as it speaks, with the French voice.
class BoardPhonemes
{
public:
    // Null when espeak-ng or its French voice cannot be set up.
    static std::unique_ptr<BoardPhonemes> create();
    ~BoardPhonemes();

    enum class Notation { Mnemonics, Ipa };
    // Without corrections: what espeak-ng alone makes of the program's text.
    enum class Corrections { Program, None };
    std::string of(std::string_view utf8Text, Notation notation = Notation::Mnemonics,
                   Corrections corrections = Corrections::Program) const;

private:
    explicit BoardPhonemes(std::unique_ptr<EspeakEngine> engine);
    std::unique_ptr<EspeakEngine> engine;
    PronunciationTable corrections;
};
