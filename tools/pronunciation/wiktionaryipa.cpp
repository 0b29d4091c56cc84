// SPDX-License-Identifier: GPL-3.0-or-later
#include "wiktionaryipa.h"

#include <QString>

#include <algorithm>
#include <regex>
#include <zlib.h>

namespace
{

std::string readGzip(const std::string& path)
{
    gzFile file = gzopen(path.c_str(), "rb");
    if (file == nullptr) {
        return {};
    }
    std::string text;
    char buffer[1 << 16];
    // gzread returns 0 at the end and a negative number on an error, and both end the loop. The
    // text is gathered whole because the caller cuts it into lines itself.
    for (int got = 0; (got = gzread(file, buffer, sizeof buffer)) > 0;) {
        text.append(buffer, static_cast<std::size_t>(got));
    }
    gzclose(file);
    return text;
}

std::string replaced(std::string text, std::string_view from, std::string_view to)
{
    // The search resumes after the inserted text, so a replacement is not itself replaced. from
    // must not be empty, or the search would match at every position.
    for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size()) {
        text.replace(at, from.size(), to);
    }
    return text;
}

std::string normalised(std::string ipa, IpaComparison comparison)
{
    // Blanks and hyphens go as well as stress and length, so word boundaries do not count in the
    // comparison.
    for (const std::string_view mark : {"ˈ", "ˌ", ".", " ", "‿", "ː", "-", "͡", "_", "|"}) {
        ipa = replaced(ipa, mark, "");
    }
    ipa = replaced(ipa, "ɡ", "g");
    ipa = replaced(ipa, "r", "ʁ");
    ipa = replaced(ipa, "ʀ", "ʁ");
    if (comparison == IpaComparison::Loose) {
        // The nasal vowel must go first: it is "œ" plus a combining tilde, so replacing plain "œ"
        // earlier would break it up and this line would find nothing.
        ipa = replaced(ipa, "œ̃", "ɛ̃");
        ipa = replaced(ipa, "ɔ", "o");
        ipa = replaced(ipa, "œ", "ø");
        ipa = replaced(ipa, "ɑ", "a");
    }
    return ipa;
}

} // namespace

bool addDictionary(const std::string& dictDzPath, WiktionaryIpa& into)
{
    const std::string text = readGzip(dictDzPath);
    if (text.empty()) {
        return false;
    }
    // A headword line: the word, then one or more pronunciations each between slashes, then
    // (not always) the part of speech: "hier /i.jɛʁ/ /jɛʁ/ <adv>", "combien /kɔ̃.bjɛ̃/".
    static const std::regex headword(R"(^([^/<]+?) ((?:/[^/]+/ ?)+)(?:<|$))");
    // Takes the sounds out of their slashes, one match each: "/i.jɛʁ/ /jɛʁ/" gives i.jɛʁ, then
    // jɛʁ.
    static const std::regex pronunciation(R"(/([^/]+)/)");
    std::size_t start = 0;
    while (start < text.size()) {
        // A last line without a newline ends at the end of the text; start then passes the size
        // and the loop stops.
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string line = text.substr(start, end - start);
        start = end + 1;
        std::smatch found;
        if (!std::regex_search(line, found, headword)) {
            continue;
        }
        const std::string word = QString::fromStdString(found[1]).toLower().toStdString();
        std::vector<std::string>& known = into[word];
        // A named copy is needed because the regex iterators below point into this string; a
        // temporary would be gone while they still read it.
        const std::string ipas = found[2];
        for (auto each = std::sregex_iterator(ipas.begin(), ipas.end(), pronunciation);
             each != std::sregex_iterator(); ++each) {
            const std::string ipa = (*each)[1];
            if (std::find(known.begin(), known.end(), ipa) == known.end()) {
                known.push_back(ipa);
            }
        }
    }
    return true;
}

bool ipaAgrees(std::string_view espeak, std::string_view wiktionary, IpaComparison comparison)
{
    std::string spoken = normalised(std::string(espeak), comparison);
    // Done after the marks are removed, since a stress mark between "y" and "i" would hide the
    // pair. Only the voice's side changes: its "nyi" becomes "nɥi", to meet Wiktionary's spelling.
    spoken = replaced(replaced(spoken, "yi", "ɥi"), "yɛ̃", "ɥɛ̃");
    static const std::regex optional(R"(\(([^)]*)\))");
    const std::string written(wiktionary);
    // Tries the text with all bracketed sounds dropped, then with all kept: "p(ə)tit" gives "ptit"
    // and "pətit". With two brackets, dropping one and keeping the other is not tried.
    for (const std::string& variant :
         {std::regex_replace(written, optional, ""), std::regex_replace(written, optional, "$1")}) {
        if (normalised(variant, comparison) == spoken) {
            return true;
        }
    }
    return false;
}
