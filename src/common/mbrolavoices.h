// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string>
#include <vector>

// The MBROLA voices espeak-ng can speak with on this machine. espeak-ng describes each in a
// voice file of its "voices/mb" folder ("name", "language", "mbrola <database> ..."); it speaks
// with one only when the mbrola program is installed and the database lies where espeak-ng
// looks for it. Shared by Lexi-Bloc (its voice table) and vocalsetup (is the voice there?).
struct MbrolaVoice {
    std::string name;       // "fr-canadian-mbrola-1"
    std::string identifier; // as espeak-ng selects it: "mb/mb-ca1"
    std::string language;   // lower case: "fr-ca"
    std::string database;   // "ca1"

    bool operator==(const MbrolaVoice&) const = default;
};

// The voices of `espeakData`/voices/mb whose language is French ("fr", "fr-ca", ...), with
// whether each can speak: `mbrolaProgram` is the mbrola executable (empty when none is
// installed) and `databaseFolders` the folders holding the databases, each as
// "<folder>/<db>/<db>" or "<folder>/<db>".
struct MbrolaSearch {
    std::filesystem::path espeakData;
    std::filesystem::path mbrolaProgram;
    std::vector<std::filesystem::path> databaseFolders;
};
std::vector<MbrolaVoice> usableFrenchMbrolaVoices(const MbrolaSearch& search);

// Where this machine keeps them: the mbrola program found on PATH and the folders espeak-ng
// searches ("/usr/share/mbrola" and its "voices" folder).
MbrolaSearch systemMbrolaSearch(const std::filesystem::path& espeakData);
