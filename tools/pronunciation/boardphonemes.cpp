// SPDX-License-Identifier: GPL-3.0-or-later
#include "boardphonemes.h"

#include "board/dictation.h"
#include "phonetics/builtinpronunciations.h"
#include "platform/textencoding.h"
#include "speech/espeakengine.h"
#include "speech/spokennames.h"

#include <espeak-ng/speak_lib.h>

#include <QString>

namespace
{

// Phonemes are all we want: the samples go nowhere.
class SilentSink final : public AudioSink
{
public:
    void start(int) override {}
    void write(std::span<const std::int16_t>) override {}
    void mark(std::function<void()> reached) override { reached(); }
    void purge() override {}
    void waitUntilPlayed() override {}
};

} // namespace

std::unique_ptr<BoardPhonemes> BoardPhonemes::create()
{
    auto engine = EspeakEngine::create(std::make_unique<SilentSink>());
    if (!engine) {
        return nullptr;
    }
    // Speaking once makes the engine apply its voice to the library, as the program does.
    engine->selectVoice("fr");
    engine->speak(" ");
    engine->waitUntilDone();
    return std::unique_ptr<BoardPhonemes>(new BoardPhonemes(std::move(engine)));
}

BoardPhonemes::BoardPhonemes(std::unique_ptr<EspeakEngine> voice)
    : engine(std::move(voice)), corrections(builtInPronunciations())
{
}

BoardPhonemes::~BoardPhonemes() = default;

std::string BoardPhonemes::of(std::string_view utf8Text, Notation notation,
                              Corrections correcting) const
{
    const std::string board =
        platform::toWindows1252(QString::fromUtf8(utf8Text.data(), utf8Text.size()));
    // A text with a blank is a list's item, as the list module speaks it; a lone word is spoken
    // as the board speaks a word, whose letters and signs have names.
    const std::string spoken =
        platform::windows1252ToUtf8(board.find(' ') != std::string::npos
                                        ? spokenItem(board)
                                        : ApplySpokenNames(board, SpokenNamesFor::Word, false));
    PronouncedText pronounced{spoken, {}, false};
    if (correcting == Corrections::Program) {
        pronounced = corrections.apply(spoken);
    }
    // The library reads "[[" as phonemes only when its last synthesis did, as the program's
    // voice does for a corrected text: a blank spoken the same way sets it up.
    if (pronounced.hasPhonemes) {
        engine->speakPhonemes(" ", {}, {});
    } else {
        engine->speak(" ");
    }
    engine->waitUntilDone();
    // The library gives one clause at a time and moves the pointer past it.
    const void* rest = pronounced.text.c_str();
    std::string phonemes;
    while (rest != nullptr) {
        const char* clause = espeak_TextToPhonemes(
            &rest, espeakCHARS_UTF8, notation == Notation::Ipa ? espeakPHONEMES_IPA : 0);
        if (clause != nullptr && *clause != '\0') {
            if (!phonemes.empty()) {
                phonemes.push_back(' ');
            }
            phonemes.append(clause);
        }
    }
    return phonemes;
}
