// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/mbrolavoices.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <QStandardPaths>
#include <sstream>

namespace
{

// A voice file is a few lines of "keyword values"; only the first value of each keyword counts.
std::string firstValue(const std::string& text, const std::string& keyword)
{
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string word;
        // A keyword with nothing after it does not end the search: the inner read fails and later
        // lines are still tried. Without a match the result is empty.
        if (words >> word && word == keyword && words >> word) {
            return word;
        }
    }
    return {};
}

bool databaseInstalled(const std::vector<std::filesystem::path>& folders,
                       const std::string& database)
{
    std::error_code error;
    return std::any_of(folders.begin(), folders.end(), [&](const std::filesystem::path& folder) {
        // For "ca1" this tries <folder>/ca1/ca1, then <folder>/ca1; a directory at the second path
        // does not count. The error_code overloads make a missing path a plain false instead of an
        // exception.
        return std::filesystem::is_regular_file(folder / database / database, error) ||
               std::filesystem::is_regular_file(folder / database, error);
    });
}

} // namespace

std::vector<MbrolaVoice> usableFrenchMbrolaVoices(const MbrolaSearch& search)
{
    std::vector<MbrolaVoice> voices;
    std::error_code error;
    if (search.mbrolaProgram.empty()) {
        return voices;
    }
    const std::filesystem::path folder = search.espeakData / "voices" / "mb";
    // With `error` passed, a missing or unreadable folder gives an end iterator, so the loop runs
    // zero times.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        // A failed file_size returns the largest uintmax_t, so that entry is skipped as too big.
        if (!entry.is_regular_file(error) || entry.file_size(error) > 4096) {
            continue;
        }
        std::ifstream file(entry.path());
        std::stringstream text;
        text << file.rdbuf();
        MbrolaVoice voice;
        voice.name = firstValue(text.str(), "name");
        voice.language = firstValue(text.str(), "language");
        voice.database = firstValue(text.str(), "mbrola");
        // The cast to unsigned char matters: std::tolower is undefined for negative values.
        std::transform(voice.language.begin(), voice.language.end(), voice.language.begin(),
                       [](unsigned char letter) { return std::tolower(letter); });
        voice.identifier = "mb/" + entry.path().filename().string();
        // The hyphen keeps out longer codes that merely begin with "fr", such as "frr".
        const bool french = voice.language == "fr" || voice.language.starts_with("fr-");
        if (french && !voice.database.empty() &&
            databaseInstalled(search.databaseFolders, voice.database)) {
            voices.push_back(voice);
        }
    }
    // Directory order is unspecified; sorting makes the result repeatable.
    std::sort(voices.begin(), voices.end(), [](const MbrolaVoice& a, const MbrolaVoice& b) {
        return a.identifier < b.identifier;
    });
    return voices;
}

MbrolaSearch systemMbrolaSearch(const std::filesystem::path& espeakData)
{
    // Empty when not found, which makes usableFrenchMbrolaVoices return no voices.
    const QString program = QStandardPaths::findExecutable(QStringLiteral("mbrola"));
    return {espeakData, program.toStdString(), {"/usr/share/mbrola", "/usr/share/mbrola/voices"}};
}
