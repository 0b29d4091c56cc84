// SPDX-License-Identifier: GPL-3.0-or-later
#include "phonetics/pronunciationtable.h"

#include "phonetics/frenchletters.h"

#include <QList>
#include <QString>

namespace
{

// Keeps corrections under folded words and rewrites a text with them, recording which input
// character each output character came from. The text is walked by code points: a run of letters
// and inner joiners is looked up whole, then by piece, and what has no correction is copied. Text
// and sources grow together, one entry per code point, and the text becomes UTF-8 only at the end.
// Storing and looking up must fold words the same way, or corrections would not be found.
bool isLetter(char32_t character)
{
    return QChar::isLetter(character);
}

// Lower case as French words are compared; the typographic apostrophe is the typed one.
std::u32string folded(std::u32string_view word)
{
    const QString lower =
        QString::fromUcs4(word.data(), static_cast<qsizetype>(word.size())).toLower();
    std::u32string key;
    for (const char32_t character : lower.toUcs4()) {
        key.push_back(character == U'\u2019' ? U'\'' : character);
    }
    return key;
}

std::u32string toUcs4(std::string_view utf8)
{
    const QList<uint> characters =
        QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())).toUcs4();
    return {characters.begin(), characters.end()};
}

bool isPhonemes(std::string_view pronunciation)
{
    return pronunciation.starts_with("[[");
}

// Builds the pronounced text piece by piece.
struct PronouncedBuilder {
    PronouncedText result;
    std::u32string text;

    void ordinary(char32_t character, int source)
    {
        text.push_back(character);
        result.sources.push_back(source);
        // A space follows each copied bracket, so "[[" comes out as "[ [ ". The space points at
        // the bracket too, which keeps the sources as long as the text.
        if (character == U'[') {
            text.push_back(U' ');
            result.sources.push_back(source);
        }
    }

    void corrected(const std::string& pronunciation, int source)
    {
        result.hasPhonemes = result.hasPhonemes || isPhonemes(pronunciation);
        for (const char32_t character : toUcs4(pronunciation)) {
            text.push_back(character);
            result.sources.push_back(source);
        }
    }

    PronouncedText finish()
    {
        result.text = QString::fromUcs4(text.data(), static_cast<qsizetype>(text.size()))
                          .toUtf8()
                          .toStdString();
        return std::move(result);
    }
};

} // namespace

void PronunciationTable::set(std::string_view word, std::string_view pronunciation)
{
    pronunciations.insert_or_assign(folded(toUcs4(word)), std::string(pronunciation));
}

void PronunciationTable::setAll(const PronunciationTable& over)
{
    // The other table's keys are folded already and go in as they are.
    for (const auto& [word, pronunciation] : over.pronunciations) {
        pronunciations.insert_or_assign(word, pronunciation);
    }
}

const std::string* PronunciationTable::find(std::string_view word) const
{
    return lookUp(toUcs4(word));
}

const std::string* PronunciationTable::lookUp(std::u32string_view word) const
{
    const auto found = pronunciations.find(folded(word));
    // The pointer leads into the map: setting the same word again changes the string it points at.
    return found == pronunciations.end() ? nullptr : &found->second;
}

PronouncedText PronunciationTable::apply(std::string_view utf8Text) const
{
    const std::u32string text = toUcs4(utf8Text);
    PronouncedBuilder built;
    std::size_t at = 0;
    while (at < text.size()) {
        if (!isLetter(text[at])) {
            built.ordinary(text[at], static_cast<int>(at));
            ++at;
            continue;
        }
        std::size_t end = at + 1;
        // A joiner belongs to the word only with a letter after it, so a closing apostrophe or a
        // dash before a space ends the run.
        while (end < text.size() &&
               (isLetter(text[end]) || (frenchletters::isJoiner(text[end]) &&
                                        end + 1 < text.size() && isLetter(text[end + 1])))) {
            ++end;
        }
        const std::u32string_view word(text.data() + at, end - at);
        if (const std::string* whole = lookUp(word)) {
            // With "fils" corrected to "fisse", "les fils" gives "les fisse" and the sources 0 1 2
            // 3 4 4 4 4 4.
            built.corrected(*whole, static_cast<int>(at));
            at = end;
            continue;
        }
        // Piece by piece: "dix-huit" takes the correction of "huit".
        while (at < end) {
            std::size_t pieceEnd = at;
            while (pieceEnd < end && !frenchletters::isJoiner(text[pieceEnd])) {
                ++pieceEnd;
            }
            const std::u32string_view piece(text.data() + at, pieceEnd - at);
            if (const std::string* correction = lookUp(piece)) {
                built.corrected(*correction, static_cast<int>(at));
            } else {
                for (std::size_t letter = at; letter < pieceEnd; ++letter) {
                    built.ordinary(text[letter], static_cast<int>(letter));
                }
            }
            // The joiner is copied even beside a corrected piece, then stepped over, so the next
            // piece starts on a letter and the loop moves on.
            if (pieceEnd < end) {
                built.ordinary(text[pieceEnd], static_cast<int>(pieceEnd));
                ++pieceEnd;
            }
            at = pieceEnd;
        }
    }
    return built.finish();
}
