// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "phonetics/pronunciationtable.h"

#include <filesystem>
#include <string_view>
#include <vector>

// The pronunciations' file ("prononciations", in the data folder), which the teacher writes:
// one "mot = prononciation" line per word, the pronunciation a respelling in letters, spaces,
// apostrophes and hyphens ("fils = fisse") or espeak-ng phonemes between "[[" and "]]"
// ("oignon = [[On^'O~]]"). The word is one word, possibly joined by apostrophes or hyphens. A line
// starting with "#" is a comment; blank lines are skipped; CR LF or LF ends a line. A word given
// twice takes its last line. UTF-8 or Windows-1252, at most 1 MiB.
struct PronunciationFile {
    PronunciationTable table;
    std::vector<int> badLines; // numbered from 1, skipped
    bool unreadable = false;   // something stands at the path but is no regular file to read
};

PronunciationFile decodePronunciations(std::string_view utf8Text);
// A missing file is an empty table and no error.
PronunciationFile readPronunciationFile(const std::filesystem::path& file);
