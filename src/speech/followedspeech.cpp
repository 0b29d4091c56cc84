// SPDX-License-Identifier: GPL-3.0-or-later
#include "speech/followedspeech.h"

#include "phonetics/phonemealignment.h"
#include "phonetics/syllablereading.h"
#include "phonetics/wordanalysis.h"
#include "platform/textencoding.h"
#include "speech/speechworker.h"

#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <utility>

namespace
{

// A word or a syllable as the voice follows it: its outline, and its letter groups with the
// cells of each (none when they cannot be followed).
struct FollowedPart {
    std::vector<QPoint> cells;
    std::vector<LetterGroup> groups;
    std::vector<std::vector<QPoint>> groupCells;
};

// Where the voice is in one text. The audio's thread reaches the marks one after the other,
// but not always from the same thread: the lock keeps each step whole.
class HeardFollower
{
public:
    explicit HeardFollower(HeardCells heard) : heard(std::move(heard)) {}

    void enter(FollowedPart part)
    {
        std::lock_guard guard(lock);
        current = std::move(part);
        alignment.emplace(current->groups);
        group.clear();
        heard(current->cells, {});
    }

    void hear(std::string_view phoneme)
    {
        std::lock_guard guard(lock);
        if (!current || !alignment || alignment->lost()) {
            return;
        }
        const std::optional<std::size_t> heardGroup = alignment->follow(phoneme);
        std::vector<QPoint> cells;
        if (heardGroup) {
            cells = current->groupCells[*heardGroup];
        } else if (!alignment->lost()) {
            return; // a pause or a stress mark: the group heard stays outlined
        }
        if (cells != group) {
            group = cells;
            heard(current->cells, group);
        }
    }

    void end()
    {
        std::lock_guard guard(lock);
        current.reset();
        alignment.reset();
        heard({}, {});
    }

private:
    std::mutex lock;
    const HeardCells heard;
    std::optional<FollowedPart> current;
    std::optional<PhonemeAlignment> alignment;
    std::vector<QPoint> group;
};

// Windows-1252 letters, as the board's words are made of them.
bool isLetter(unsigned char character)
{
    return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z') ||
           character == 0x8A || character == 0x8C || character == 0x8E || character == 0x9A ||
           character == 0x9C || character == 0x9E || character == 0x9F ||
           (character >= 0xC0 && character != 0xD7 && character != 0xF7);
}

bool isInsideWord(const std::string& text, std::size_t at)
{
    const auto character = static_cast<unsigned char>(text[at]);
    return isLetter(character) ||
           ((character == '\'' || character == '-') && at + 1 < text.size() &&
            isLetter(static_cast<unsigned char>(text[at + 1])));
}

// The groups of a word with the cells of their letters; none when a letter has no cell of its
// own, or shares it with another (the words a sign is read as, "plus" for "+").
void followGroups(FollowedPart& part, const WordAnalysis& analysis,
                  const std::vector<std::optional<QPoint>>& letterCells)
{
    std::set<std::pair<int, int>> distinct;
    for (const std::optional<QPoint>& cell : letterCells) {
        if (!cell || !distinct.emplace(cell->x(), cell->y()).second) {
            return;
        }
    }
    std::vector<std::vector<QPoint>> groupCells;
    for (const LetterGroup& group : analysis.groups) {
        std::vector<QPoint> cells;
        for (std::size_t letter = group.first; letter < group.first + group.count; ++letter) {
            if (letter >= letterCells.size() || !letterCells[letter]) {
                return;
            }
            cells.push_back(*letterCells[letter]);
        }
        groupCells.push_back(std::move(cells));
    }
    part.groups = analysis.groups;
    part.groupCells = std::move(groupCells);
}

} // namespace

void speakFollowed(SpeechWorker& speechWorker, const SpokenText& spoken,
                   const CellsOfCharacters& cells, const HeardCells& heard)
{
    if (!heard) {
        speechWorker.SpeakText("%s", spoken.text);
        return;
    }
    // Each word of the spoken text by its first character, analysed with the corrections the
    // voice reads it with. Shared by every call the audio's thread makes for this text.
    auto parts = std::make_shared<std::map<int, FollowedPart>>();
    const std::shared_ptr<const PronunciationTable> corrections = speechWorker.Pronunciations();
    const std::string& text = spoken.text;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const auto source = static_cast<std::size_t>(spoken.sources[at]);
        if (cells[source].word.empty() || (at > 0 && isInsideWord(text, at - 1)) ||
            !isLetter(static_cast<unsigned char>(text[at]))) {
            continue;
        }
        FollowedPart& part = (*parts)[static_cast<int>(at)];
        part.cells = cells[source].word;
        std::size_t end = at;
        std::vector<std::optional<QPoint>> letterCells;
        while (end < text.size() && isInsideWord(text, end)) {
            letterCells.push_back(cells[static_cast<std::size_t>(spoken.sources[end])].own);
            ++end;
        }
        const std::optional<WordAnalysis> analysis =
            analyseWord(platform::windows1252ToUtf8(std::string_view(text).substr(at, end - at)),
                        corrections.get());
        if (analysis) {
            followGroups(part, *analysis, letterCells);
        }
    }
    // A word the voice reaches in the middle (a sign's name, a corrected word) keeps its cells.
    auto wordsOf = std::make_shared<std::vector<std::vector<QPoint>>>();
    for (const int source : spoken.sources) {
        wordsOf->push_back(cells[static_cast<std::size_t>(source)].word);
    }
    auto follower = std::make_shared<HeardFollower>(heard);
    speechWorker.SpeakFollowed(
        text,
        [parts, wordsOf, follower](int character) {
            if (character < 0) {
                follower->end();
                return;
            }
            if (const auto part = parts->find(character); part != parts->end()) {
                follower->enter(part->second);
            } else if (static_cast<std::size_t>(character) < wordsOf->size() &&
                       !(*wordsOf)[static_cast<std::size_t>(character)].empty()) {
                follower->enter({(*wordsOf)[static_cast<std::size_t>(character)], {}, {}});
            }
        },
        [follower](int, std::string_view phoneme) { follower->hear(phoneme); });
}

void speakSyllables(SpeechWorker& speechWorker, const WordAnalysis& word,
                    const SyllableReading& reading, const std::vector<QPoint>& letterCells,
                    const HeardCells& heard)
{
    auto parts = std::make_shared<std::vector<FollowedPart>>();
    std::vector<std::optional<QPoint>> ownCells(letterCells.begin(), letterCells.end());
    for (const SyllableReading::Syllable& syllable : reading.syllables) {
        WordAnalysis said;
        said.groups.assign(word.groups.begin() + static_cast<std::ptrdiff_t>(syllable.firstGroup),
                           word.groups.begin() + static_cast<std::ptrdiff_t>(syllable.firstGroup +
                                                                             syllable.groupCount));
        FollowedPart& part = parts->emplace_back();
        followGroups(part, said, ownCells);
        for (const std::vector<QPoint>& cells : part.groupCells) {
            part.cells.insert(part.cells.end(), cells.begin(), cells.end());
        }
    }
    // The voice reports each syllable at a character of its own, between its start and the
    // next one's.
    std::vector<std::size_t> starts;
    for (const SyllableReading::Syllable& syllable : reading.syllables) {
        starts.push_back(syllable.textStart);
    }
    auto follower = std::make_shared<HeardFollower>(heard);
    speechWorker.SpeakOwnPhonemes(
        reading.text,
        [parts, starts, follower](int character) {
            if (character < 0) {
                follower->end();
                return;
            }
            std::size_t syllable = 0;
            while (syllable + 1 < starts.size() &&
                   starts[syllable + 1] <= static_cast<std::size_t>(character)) {
                ++syllable;
            }
            follower->enter((*parts)[syllable]);
        },
        [follower](int, std::string_view phoneme) { follower->hear(phoneme); });
}
