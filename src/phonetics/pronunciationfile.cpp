// SPDX-License-Identifier: GPL-3.0-or-later
#include "phonetics/pronunciationfile.h"

#include "platform/regularfile.h"
#include "platform/textencoding.h"

#include <QString>

#include <optional>
#include <string>
#include <system_error>

namespace
{

// Turns the pronunciation list into a table, line by line, keeping the numbers of the lines it
// cannot use. Reading from disk converts the bytes to UTF-8 and hands them to the decoder, which
// works on text alone. A line enters the table only once both its sides pass their checks, so a
// bad one costs nothing but itself.
constexpr std::size_t MaxFileBytes = 1024 * 1024;

QString trimmed(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())).trimmed();
}

bool isJoiner(QChar character)
{
    return character == u'\'' || character == u'\u2019' || character == u'-';
}

// Letters, joined inside by apostrophes or hyphens: what the table matches as one word.
bool isWord(const QString& word)
{
    if (word.isEmpty() || !word.front().isLetter() || !word.back().isLetter()) {
        return false;
    }
    for (qsizetype at = 0; at < word.size(); ++at) {
        // Looking one past a joiner stays in range, since the last character is known to be a
        // letter by now. Two joiners in a row fail, the first having no letter after it.
        if (!word[at].isLetter() && !(isJoiner(word[at]) && word[at + 1].isLetter())) {
            return false;
        }
    }
    return true;
}

// Printable ASCII, the phoneme names of espeak-ng, with no bracket that could end the run early
// or open another.
bool isPhonemeRun(const QString& pronunciation)
{
    // Four characters would be "[[]]", with nothing to say between the brackets.
    if (!pronunciation.startsWith(u"[[") || !pronunciation.endsWith(u"]]") ||
        pronunciation.size() <= 4) {
        return false;
    }
    for (const QChar character : pronunciation.mid(2, pronunciation.size() - 4)) {
        if (character.unicode() <= u' ' || character.unicode() > u'~' || character == u'[' ||
            character == u']') {
            return false;
        }
    }
    return true;
}

bool isRespelling(const QString& pronunciation)
{
    if (pronunciation.isEmpty() || !pronunciation.front().isLetter()) {
        return false;
    }
    for (const QChar character : pronunciation) {
        if (!character.isLetter() && character != u' ' && !isJoiner(character)) {
            return false;
        }
    }
    return true;
}

} // namespace

PronunciationFile decodePronunciations(std::string_view utf8Text)
{
    PronunciationFile file;
    int lineNumber = 0;
    // The count lets an empty text through once, as one blank line.
    while (!utf8Text.empty() || lineNumber == 0) {
        const std::size_t end = utf8Text.find('\n');
        const std::string_view line = utf8Text.substr(0, end);
        utf8Text.remove_prefix(end == std::string_view::npos ? utf8Text.size() : end + 1);
        ++lineNumber;
        const QString content = trimmed(line);
        if (content.isEmpty() || content.startsWith(u'#')) {
            continue;
        }
        // Only the first equals sign splits the line; later ones stay in the pronunciation.
        // Without one, the index is -1 and both sides become the whole content, which the test
        // below refuses.
        const qsizetype equals = content.indexOf(u'=');
        const QString word = content.left(equals).trimmed();
        const QString pronunciation = content.mid(equals + 1).trimmed();
        if (equals < 0 || !isWord(word) ||
            !(isPhonemeRun(pronunciation) || isRespelling(pronunciation))) {
            file.badLines.push_back(lineNumber);
            continue;
        }
        file.table.set(word.toUtf8().toStdString(), pronunciation.toUtf8().toStdString());
    }
    return file;
}

PronunciationFile readPronunciationFile(const std::filesystem::path& file)
{
    const std::optional<std::string> bytes = platform::readRegularFile(file, MaxFileBytes);
    if (!bytes) {
        std::error_code error;
        PronunciationFile none;
        // The link itself is looked at, so a link to nothing counts as present. The error code
        // keeps a failed look from throwing.
        none.unreadable = std::filesystem::exists(std::filesystem::symlink_status(file, error));
        return none;
    }
    // The program's text files are Windows-1252 inside; a UTF-8 file arrives converted.
    return decodePronunciations(platform::windows1252ToUtf8(platform::decodeTextFile(*bytes)));
}
