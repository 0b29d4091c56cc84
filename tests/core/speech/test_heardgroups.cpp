// SPDX-License-Identifier: GPL-3.0-or-later
#include "phonetics/builtinpronunciations.h"
#include "phonetics/phonemealignment.h"
#include "phonetics/wordanalysis.h"
#include "platform/textencoding.h"
#include "speech/espeakengine.h"
#include "speech/speechworker.h"

#include <gtest/gtest.h>

#include <fstream>
#include <future>
#include <iostream>
#include <QString>

namespace
{

// Plays nothing: every mark is reached as soon as it is placed.
class InstantSink final : public AudioSink
{
public:
    void start(int) override {}
    void write(std::span<const std::int16_t>) override {}
    void mark(std::function<void()> reached) override { reached(); }
    void purge() override {}
    void waitUntilPlayed() override {}
};

std::vector<std::string> listedWords()
{
    std::ifstream list(LEXIBLOC_TEST_DATA_DIR "/pronunciation/liste.tsv");
    std::vector<std::string> words;
    std::string line;
    while (std::getline(list, line)) {
        const std::string entry = line.substr(0, line.find('\t'));
        // Sentences and elisions are followed word by word; a lone letter is read by its name.
        if (!entry.empty() && entry[0] != '#' && entry.find_first_of(" '") == std::string::npos &&
            QString::fromStdString(entry).size() > 1) {
            words.push_back(entry);
        }
    }
    return words;
}

// The voice's phonemes for the words children hear most, with the program's corrections, are
// followed through the letter groups the analysis gives. Those that are not (the voice says a
// final consonant the analysis finds silent, or reads a word by English rules) keep the word's
// outline alone; a fault in either the voice's marks or the alignment shows here as many more.
TEST(HeardGroups, TheListedWordsAreFollowedGroupByGroup)
{
    auto engine = EspeakEngine::create(std::make_unique<InstantSink>());
    ASSERT_NE(engine, nullptr);
    engine->selectVoice("roa/fr");
    SpeechWorker worker(std::move(engine));
    const PronunciationTable corrections = builtInPronunciations();
    std::size_t analysed = 0;
    std::size_t followed = 0;
    std::string notFollowed;
    for (const std::string& word : listedWords()) {
        const std::optional<WordAnalysis> analysis = analyseWord(word, &corrections);
        if (!analysis) {
            continue;
        }
        ++analysed;
        auto phonemes = std::make_shared<std::vector<std::string>>();
        auto heard = std::make_shared<std::promise<void>>();
        worker.SpeakFollowed(
            platform::toWindows1252(QString::fromStdString(word)),
            [heard](int character) {
                if (character < 0) {
                    heard->set_value();
                }
            },
            [phonemes](int, std::string_view phoneme) { phonemes->emplace_back(phoneme); });
        ASSERT_EQ(heard->get_future().wait_for(std::chrono::seconds(10)), std::future_status::ready)
            << word;
        if (alignPhonemes(analysis->groups, *phonemes)) {
            ++followed;
            continue;
        }
        notFollowed += "\n  " + word + ":";
        for (const LetterGroup& group : analysis->groups) {
            notFollowed += " " + (group.silent() ? std::string("#") : group.sound);
        }
        notFollowed += " /";
        for (const std::string& phoneme : *phonemes) {
            notFollowed += " " + phoneme;
        }
    }
    ASSERT_GT(analysed, 400U);
    EXPECT_GE(followed * 100, analysed * 95)
        << followed << " of " << analysed << " followed; not followed:" << notFollowed;
    std::cout << followed << " of " << analysed << " words followed; not followed:" << notFollowed
              << "\n";
}

} // namespace
