// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/readingaidsfile.h"
#include "settings/schooldefaultsfile.h"
#include "settings/settingstable.h"
#include "state/colour.h"
#include "support/tempfolder.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sstream>

namespace
{

// Checks the defaults a school sets in lexi-bloc.conf: the decoding of one text, the merging of
// the files found in several config folders, and the example file that is shipped. Decoding
// returns the setup, the keys given and a list of problems with their line numbers; a bad line is
// reported and the others still count. Reading from folders joins the setups and turns the
// problems into a single message. A row of the first test holds one line with either the default
// it gives or a piece of the reason it is refused.
struct LineCase {
    const char* line;
    // What the line gives: a default ("name", value), or nothing with `problem` containing a
    // piece of the reason.
    const char* name = nullptr;
    // Compared when `name` is set; colours are stored here as the int of their rgb value and yes
    // or no as 1 or 0.
    int value = 0;
    const char* problem = nullptr;
};

// French quotes as the messages write them, with no-break spaces inside.
std::string french(std::string text)
{
    // Lets the expected texts be typed with ordinary spaces, which would otherwise not match: "«
    // vitesse »" becomes the same words with the two bytes C2 A0 inside each quote.
    for (const auto& [plain, noBreak] : {std::pair<std::string, std::string>{"« ", "«\xC2\xA0"},
                                         {" »", "\xC2\xA0»"}}) {
        // The search goes on after the text just put in, so several quoted words in one reason are
        // all converted.
        for (std::size_t at = text.find(plain); at != std::string::npos;
             at = text.find(plain, at + noBreak.size())) {
            text.replace(at, plain.size(), noBreak);
        }
    }
    return text;
}

} // namespace

TEST(SchoolDefaultsFile, EachLineGivesADefaultOrIsReportedAndSkipped)
{
    // Both ends of a range are allowed, as 0 for rateSlider, and the first value outside is
    // refused. Being in range may not be enough: cellsPerLine must be even, so 20 passes and 21
    // does not. A colour needs the # and six hexadecimal digits in either case, and #-F8000 makes
    // sure that a sign is not taken for one. Yes or no may be written in capitals or as 1, but
    // echo has three values and refuses "oui". Keys must match exactly, capitals included.
    const LineCase cases[] = {
        {"rateSlider = 14", "rateSlider", 14},
        {"  rateSlider=0  ", "rateSlider", 0},
        {"rateSlider = 21", nullptr, 0, "de 0 à 20"},
        {"rateSlider = -1", nullptr, 0, "de 0 à 20"},
        {"rateSlider = 8 tours", nullptr, 0, "n'est pas une valeur"},
        {"rateSlider =", nullptr, 0, "n'est pas une valeur"},
        {"backgroundColour = #FF8000", "backgroundColour", static_cast<int>(rgb(255, 128, 0))},
        {"backgroundColour = #ff8000", "backgroundColour", static_cast<int>(rgb(255, 128, 0))},
        {"backgroundColour = FF8000", nullptr, 0, "#RRVVBB"},
        {"backgroundColour = #FF80", nullptr, 0, "#RRVVBB"},
        {"backgroundColour = #-F8000", nullptr, 0, "#RRVVBB"},
        {"autoPlacement = oui", "autoPlacement", 1},
        {"autoPlacement = NON", "autoPlacement", 0},
        {"autoPlacement = 1", "autoPlacement", 1},
        {"autoPlacement = peut-être", nullptr, 0, "oui ou non"},
        {"cellsPerLine = 20", "cellsPerLine", 20},
        {"cellsPerLine = 21", nullptr, 0, "pair"},
        {"lineCount = 8", "lineCount", 8},
        {"lineCount = 9", nullptr, 0, "de 1 à 8"},
        {"autoAdvanceDelay = 7", "autoAdvanceDelay", 7},
        {"autoAdvanceDelay = 8", nullptr, 0, "secondes"},
        {"voiceIndex = 2", "voiceIndex", 2},
        {"police = 1", "police", 1},
        {"police = 3", nullptr, 0, "de 0 à 2"},
        {"syllabes = oui", "syllabes", 1},
        {"echo = oui", nullptr, 0, "de 0 à 2"},
        // The selections follow what they select; the marker is the record's own.
        {"lineCountIndex = 3", nullptr, 0, "clé inconnue"},
        {"formatMarker = 101", nullptr, 0, "clé inconnue"},
        {"vitesse = 12", nullptr, 0, "clé inconnue « vitesse »"},
        {"RateSlider = 12", nullptr, 0, "clé inconnue"},
        {"rateSlider 12", nullptr, 0, "il manque le signe"},
        {"kiosque = peut-être", nullptr, 0, "oui ou non"},
        {"dossier-reseau = partage/ecole", nullptr, 0, "chemin complet"},
        {"verrouiller = rateSlider, vitesse", nullptr, 0, "« vitesse »"},
        {"\xFF\xFE = \x01", nullptr, 0, "clé inconnue"},
    };
    for (const LineCase& test : cases) {
        SCOPED_TRACE(test.line);
        // The comment and the blank line put the tested line third. They must count in the line
        // numbers without being reported themselves.
        const SchoolDefaultsText read = decodeSchoolDefaults(std::string("# en-tête\n\n") +
                                                             test.line + "\n");
        if (test.name != nullptr) {
            // GoogleTest evaluates the streamed text just when the check fails, so front() is not
            // called on an empty list.
            EXPECT_TRUE(read.problems.empty()) << read.problems.front().reason;
            ASSERT_TRUE(read.setup.defaults.contains(test.name));
            EXPECT_EQ(read.setup.defaults.at(test.name), test.value);
            // The line must set its own key and nothing beside it.
            EXPECT_EQ(read.setup.defaults.size(), 1U);
        } else {
            ASSERT_EQ(read.problems.size(), 1U);
            EXPECT_EQ(read.problems.front().line, 3);
            EXPECT_NE(read.problems.front().reason.find(french(test.problem)), std::string::npos)
                << read.problems.front().reason;
            // A refused value is dropped, not brought back to the nearest bound: rateSlider = 21
            // gives no default at all, not 20.
            EXPECT_TRUE(read.setup.defaults.empty());
        }
    }
}

TEST(SchoolDefaultsFile, LocksKioskNetworkFolderAndListAreRead)
{
    // Written as a Windows editor may save it, with a byte order mark and CRLF line ends. The two
    // lock lines add up and the empty name between commas is passed over, while a default given
    // twice takes its last value. The indented comment and the line with a single tab must not be
    // reported.
    const SchoolDefaultsText read = decodeSchoolDefaults(
        "\xEF\xBB\xBF# Lexi-Bloc à l'école\r\n"
        "verrouiller = backgroundColour, cellColour\r\n"
        "verrouiller = rateSlider,, police\r\n"
        "kiosque = oui\r\n"
        "dossier-reseau = /mnt/école/lexi-bloc\r\n"
        "wordListPath = /mnt/école/lexi-bloc/Liste-de-mots/animaux.txt\r\n"
        "rateSlider = 5\r\n"
        "rateSlider = 6\r\n"
        "   # un commentaire en retrait\r\n"
        "\t\r\n");
    EXPECT_TRUE(read.problems.empty());
    const std::set<std::string, std::less<>> locked = {"backgroundColour", "cellColour",
                                                       "rateSlider", "police"};
    EXPECT_EQ(read.setup.locked, locked);
    EXPECT_TRUE(read.setup.kiosk);
    EXPECT_EQ(read.setup.networkFolder, "/mnt/école/lexi-bloc");
    // The word list has a field of its own in the setup, like the network folder.
    EXPECT_EQ(read.setup.defaultWordListPath, "/mnt/école/lexi-bloc/Liste-de-mots/animaux.txt");
    EXPECT_EQ(read.setup.defaults.at("rateSlider"), 6) << "the last of a key given twice";
}

TEST(SchoolDefaultsFile, TheFirstConfigFolderWinsKeyByKeyAndLocksAddUp)
{
    TempFolder first;
    TempFolder second;
    TempFolder empty;
    // Three kinds of merging are prepared here: rateSlider and kiosque are in both files,
    // zoomIndex is in the second alone, and lineCount has a value above its limit of 8.
    first.write("lexi-bloc.conf", "rateSlider = 4\nverrouiller = cellColour\nkiosque = non\n"
                                  "lineCount = 12\n");
    second.write("lexi-bloc.conf", "rateSlider = 16\nzoomIndex = 2\nverrouiller = rateSlider\n"
                                   "kiosque = oui\nbogus\n");
    // Folders are separated by colons, the earlier one having priority. The relative entry and the
    // folder without a file add nothing, and the first folder is named again at the end to check
    // that its problems are not said twice.
    const std::string dirs = first.path().string() + ":relative:" + empty.path().string() + ":" +
                             second.path().string() + ":" + first.path().string();
    const SchoolSetup setup = readSchoolDefaults(dirs);
    EXPECT_EQ(setup.defaults.at("rateSlider"), 4);
    EXPECT_EQ(setup.defaults.at("zoomIndex"), 2);
    // The refused 12 leaves no default behind, and the second file does not give this key.
    EXPECT_FALSE(setup.defaults.contains("lineCount"));
    // A "non" is an answer and not the lack of one, so the merge has to know which keys were given
    // and cannot just look for true values.
    EXPECT_FALSE(setup.kiosk) << "the first file said no";
    const std::set<std::string, std::less<>> locked = {"cellColour", "rateSlider"};
    // Locks are the exception to the first file winning: the second file adds its own.
    EXPECT_EQ(setup.locked, locked);
    // One message for both files, naming each and its lines, each file once.
    const std::string& said = setup.defaultsProblems;
    const std::string firstFile = (first.path() / "lexi-bloc.conf").string();
    const std::string secondFile = (second.path() / "lexi-bloc.conf").string();
    EXPECT_NE(said.find(firstFile + "\xC2\xA0\xC2\xBB, ces lignes"), std::string::npos) << said;
    EXPECT_NE(said.find(french("ligne 4 : « 12 » n'est pas une valeur de « lineCount »")),
              std::string::npos)
        << said;
    EXPECT_NE(said.find(secondFile), std::string::npos) << said;
    EXPECT_NE(said.find("ligne 5 : il manque le signe"), std::string::npos) << said;
    // The first and the last place where the path is found are the same, so it is there once; the
    // check on the file's name above rules out that both searches found nothing.
    EXPECT_EQ(said.find(firstFile), said.rfind(firstFile)) << said;

    // Nothing to say where every line is understood, or where there is no file at all.
    EXPECT_TRUE(readSchoolDefaults(empty.path().string()).defaultsProblems.empty());
    // With no file, the result equals a setup built from nothing, messages included.
    EXPECT_EQ(readSchoolDefaults(empty.path().string()), SchoolSetup{});
    // A folder in the file's place is said, not read.
    TempFolder odd;
    std::filesystem::create_directory(odd.path() / "lexi-bloc.conf");
    EXPECT_NE(readSchoolDefaults(odd.path().string()).defaultsProblems.find("n'a pas pu"),
              std::string::npos);
}

// The example the package installs: as shipped it changes nothing; each of its settings, its
// "#" taken off, is read without a problem; and every key the program reads is explained there.
TEST(SchoolDefaultsFile, TheExampleFileReadsWholeOnceUncommentedAndNamesEveryKey)
{
    std::ifstream file(std::filesystem::path(LEXIBLOC_TEST_DATA_DIR) / ".." / ".." / "packaging" /
                           "lexi-bloc.conf",
                       std::ios::binary);
    ASSERT_TRUE(file.is_open());
    // The braces make this an object; with parentheses the line could be read as a function
    // declaration.
    const std::string example{std::istreambuf_iterator<char>(file), {}};
    EXPECT_EQ(decodeSchoolDefaults(example).setup, SchoolSetup{});
    EXPECT_TRUE(decodeSchoolDefaults(example).problems.empty());

    std::istringstream lines(example);
    std::string uncommented;
    int settings = 0;
    for (std::string line; std::getline(lines, line);) {
        // Explanations are "# text"; a setting to uncomment is "#key = value".
        if (line.size() < 2 || line[0] != '#' || line[1] == ' ' || line[1] == '#' ||
            line[1] == '-' || line[1] == '=') {
            continue;
        }
        SCOPED_TRACE(line);
        ++settings;
        // Decoding each setting alone ties a problem to its line, which the trace above names.
        const SchoolDefaultsText read = decodeSchoolDefaults(line.substr(1));
        EXPECT_TRUE(read.problems.empty()) << read.problems.front().reason;
        // A line could be free of problems and still set nothing. Locks are looked at separately
        // because a lock line fills `locked`.
        EXPECT_TRUE(!read.keysGiven.empty() || !read.setup.locked.empty()) << "a setting";
        // Collected to be decoded once more together, so that settings which pass one by one are
        // also seen to agree in one file.
        uncommented += line.substr(1) + "\n";
    }
    // Without this, an example with no setting to uncomment would pass the loop without a single
    // check.
    EXPECT_GT(settings, 0);
    const SchoolDefaultsText all = decodeSchoolDefaults(uncommented);
    EXPECT_TRUE(all.problems.empty());
    std::vector<std::string> keys(all.keysGiven.begin(), all.keysGiven.end());
    for (const std::string& name : all.setup.locked) {
        // Names in the lock example count as named too, so a key may be covered there instead of
        // by a line of its own.
        keys.push_back(name);
    }
    // These two keys belong to the school file and have no row in the settings table.
    std::vector<std::string> expected = {"dossier-reseau", "kiosque"};
    for (const SettingRow& row : SettingsTable) {
        // Selections and the marker are left out because the decoder refuses them as unknown keys,
        // as lineCountIndex and formatMarker show in the first test.
        if (row.kind != SettingKind::Selection && row.kind != SettingKind::Marker) {
            expected.emplace_back(row.name);
        }
    }
    // The reading aids are kept outside the settings table, so their names are added from their
    // own list.
    for (const std::string_view name : readingAidNames()) {
        expected.emplace_back(name);
    }
    for (const std::string& key : expected) {
        // A new row in the table, or a new reading aid, fails here by name until the example
        // mentions it.
        EXPECT_NE(std::find(keys.begin(), keys.end(), key), keys.end()) << key;
    }
    EXPECT_FALSE(all.setup.locked.empty()) << "verrouiller is shown too";
}
