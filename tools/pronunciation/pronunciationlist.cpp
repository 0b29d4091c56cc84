// SPDX-License-Identifier: GPL-3.0-or-later
#include "pronunciationlist.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QString>

#include <algorithm>
#include <array>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

namespace
{

// Keeps empty fields, so n tabs always give n + 1 fields: "a\t\tb" gives "a", "" and "b". The
// caller relies on this to tell an empty field from a missing one.
std::vector<std::string> splitTabs(const std::string& line)
{
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t tab = line.find('\t', start);
        // Without a further tab, tab - start is a huge count, which substr cuts to the rest of the
        // line.
        fields.push_back(line.substr(start, tab - start));
        if (tab == std::string::npos) {
            return fields;
        }
        start = tab + 1;
    }
}

std::string error(int line, const std::string& what)
{
    return "line " + std::to_string(line) + ": " + what;
}

// Longest first: "W~" must become "E~" before "W" becomes "Y".
std::string loosened(std::string_view phonemes)
{
    constexpr std::array<std::pair<std::string_view, std::string_view>, 4> merged = {{
        {"W~", "E~"},
        {"O", "o"},
        {"W", "Y"},
        {"A", "a"},
    }};
    std::string out;
    for (std::size_t at = 0; at < phonemes.size();) {
        bool replaced = false;
        for (const auto& [from, to] : merged) {
            // The first pair that fits wins, and its output is not scanned again. "pWr" becomes
            // "pYr": at "W" the pair "W~" fails against "Wr", then "W" fits. Near the end substr
            // just returns fewer characters.
            if (phonemes.substr(at, from.size()) == from) {
                out.append(to);
                at += from.size();
                replaced = true;
                break;
            }
        }
        if (!replaced) {
            out.push_back(phonemes[at++]);
        }
    }
    return out;
}

} // namespace

PronunciationList parsePronunciationList(std::string_view text)
{
    PronunciationList list;
    std::istringstream lines{std::string(text)};
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        // Counts blank and comment lines too, so that the number in an error is the one an editor
        // shows.
        ++number;
        // Must come before the empty test: a blank line with Windows line ends still holds "\r"
        // and would otherwise be reported as malformed.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (line.empty() || line.front() == '#') {
            continue;
        }
        const std::vector<std::string> fields = splitTabs(line);
        if (fields.size() < 3 || fields.size() > 4) {
            list.errors.push_back(error(number, "3 or 4 tab-separated fields expected"));
            continue;
        }
        // The entry joins the list only after every check, so a malformed line leaves one error
        // and no half-filled entry.
        PronunciationEntry entry;
        entry.line = number;
        entry.text = fields[0];
        entry.phonemes = fields[1];
        if (entry.text.empty() || entry.phonemes.empty()) {
            list.errors.push_back(error(number, "empty text or phonemes"));
            continue;
        }
        // Strict is the entry's default, so only "loose" has to be stored; other words are refused
        // rather than taken as strict.
        if (fields[2] == "loose") {
            entry.comparison = Comparison::Loose;
        } else if (fields[2] != "strict") {
            list.errors.push_back(error(number, "mode must be strict or loose: " + fields[2]));
            continue;
        }
        if (fields.size() == 4) {
            entry.note = fields[3];
        }
        list.entries.push_back(std::move(entry));
    }
    return list;
}

PronunciationList readPronunciationList(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        // An unreadable file is reported as an error with no entries, so callers check errors in
        // one place for both kinds of trouble.
        return {{}, {"cannot read " + path}};
    }
    std::ostringstream text;
    text << file.rdbuf();
    return parsePronunciationList(text.str());
}

bool phonemesAgree(std::string_view expected, std::string_view spoken, Comparison comparison)
{
    std::string voiced(expected);
    // Only the expected side is rewritten, and in both modes: a listed "nHi" agrees with a spoken
    // "nyi" even when strict.
    std::replace(voiced.begin(), voiced.end(), 'H', 'y');
    return comparison == Comparison::Strict ? voiced == spoken
                                            : loosened(voiced) == loosened(spoken);
}

bool switchesLanguage(std::string_view phonemes)
{
    // Matches two or three lower-case letters with an optional suffix, such as "(en)" or
    // "(en-us)", anywhere in the phonemes.
    static const std::regex marker(R"(\([a-z]{2,3}(-[a-z0-9]+)?\))");
    return std::regex_search(phonemes.begin(), phonemes.end(), marker);
}

std::vector<std::string> wordsOfWordLists(const std::string& folder)
{
    // The set removes repeats across files and gives the words back in a fixed order, so reports
    // from two runs can be compared.
    std::set<std::string> words;
    const QDir dir(QString::fromStdString(folder));
    for (const QString& name : dir.entryList({QStringLiteral("*.txt")}, QDir::Files)) {
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::ReadOnly)) {
            continue;
        }
        // The Unicode option makes \w cover accented letters; without it "école" would be split at
        // the "é". Apostrophes and hyphens are kept, so "l'école" stays one word.
        static const QRegularExpression nonLetters(QStringLiteral("[^\\w'’-]+"),
                                                   QRegularExpression::UseUnicodePropertiesOption);
        for (const QString& word :
             QString::fromUtf8(file.readAll()).split(nonLetters, Qt::SkipEmptyParts)) {
            words.insert(word.toLower().toStdString());
        }
    }
    return {words.begin(), words.end()};
}
