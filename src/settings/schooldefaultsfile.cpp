// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/schooldefaultsfile.h"

#include "platform/regularfile.h"
#include "settings/readingaidsfile.h"
#include "settings/settingsrecord.h"
#include "settings/settingstable.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <optional>

namespace
{

// Turns the school's text files into one SchoolSetup and a French message about what could not be
// used. decodeSchoolDefaults cuts a text into lines and hands each key and value to takeLine,
// which checks them against the settings table and the reading aids' ranges. readSchoolDefaults
// walks the configuration folders from most to least important, decodes each file it finds and
// merges it into the result. The merge relies on keysGiven: a key recorded from an earlier file
// blocks the same key in later ones, while locks are only added.
constexpr std::size_t MaxFileBytes = std::size_t{64} << 10;
// A message box lists this many lines at most; the rest are counted.
constexpr std::size_t MaxLinesSaid = 10;

const std::string_view NetworkFolderKey = "dossier-reseau";
const std::string_view LockKey = "verrouiller";
const std::string_view KioskKey = "kiosque";

// Cuts spaces and tabs only. The result is a view into the given text, so it must not outlive it;
// a text of blanks alone gives an empty view.
std::string_view trimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The no-break spaces (C2 A0) inside the guillemets keep each mark on the same line as the text
// next to it.
std::string frenchQuoted(std::string_view text)
{
    return "\xC2\xAB\xC2\xA0" + std::string(text) + "\xC2\xA0\xC2\xBB";
}

// Folds A to Z only and leaves other bytes alone, so UTF-8 sequences pass through whole and the
// locale plays no part.
std::string lowerAscii(std::string_view text)
{
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return lower;
}

// Accepts a text only when from_chars consumes all of it: "12" gives 12, while "12px", "+12" and a
// number too large for an int give nothing. A leading minus is accepted, so callers check the sign
// or the range themselves.
std::optional<int> wholeNumber(std::string_view text, int base = 10)
{
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return number;
}

std::optional<int> yesOrNo(std::string_view text)
{
    const std::string word = lowerAscii(text);
    if (word == "oui" || word == "1") {
        return 1;
    }
    if (word == "non" || word == "0") {
        return 0;
    }
    return std::nullopt;
}

// The settings table's rows that a school may give: the selections follow the values they
// select, and the marker is the file's own.
const SettingRow* settingRowNamed(std::string_view name)
{
    const auto row = std::find_if(SettingsTable.begin(), SettingsTable.end(),
                                  [name](const SettingRow& each) { return each.name == name; });
    if (row == SettingsTable.end() || row->kind == SettingKind::Selection ||
        row->kind == SettingKind::Marker) {
        return nullptr;
    }
    // Points into SettingsTable itself; the caller owns nothing.
    return &*row;
}

bool isSettingName(std::string_view name)
{
    return settingRowNamed(name) != nullptr || readingAidRange(name).has_value();
}

std::string rangeText(SettingRange range)
{
    return "un nombre entier de " + std::to_string(range.low) + " \xC3\xA0 " +
           std::to_string(range.high);
}

// The value of a setting, or what was expected instead.
struct ValueRead {
    // Empty when the text was refused. takeLine tests this field and not `expected`, which a check
    // box fills even beside a good value.
    std::optional<int> number;
    std::string expected;
};

ValueRead settingValue(const SettingRow& row, std::string_view text)
{
    switch (row.kind) {
    case SettingKind::Colour:
        if (text.size() == 7 && text[0] == '#') {
            // The sign is tested because from_chars would also read six characters such as
            // "-12345".
            if (const auto hex = wholeNumber(text.substr(1), 16); hex && *hex >= 0) {
                // "#FF8000" is read as 0xFF8000 and split into red 255, green 128 and blue 0,
                // which rgb then packs in the order the record stores.
                return {static_cast<int>(rgb((*hex >> 16) & 0xFF, (*hex >> 8) & 0xFF, *hex & 0xFF)),
                        {}};
            }
        }
        return {std::nullopt, "une couleur \xC3\xA9" "crite #RRVVBB (par exemple #FFFFFF)"};
    case SettingKind::CheckBox:
        return {yesOrNo(text), "oui ou non"};
    case SettingKind::Number: {
        const auto number = wholeNumber(text);
        if (number && row.range.contains(*number) && (row.rule == nullptr || row.rule(*number))) {
            return {number, {}};
        }
        // The next three rows have their own wording, because plain bounds would not tell the
        // school what is accepted: an even number, one of a few delays, or a voice number.
        if (row.id == SettingId::CellsPerLine) {
            return {std::nullopt, "un nombre pair de " + std::to_string(row.range.low) +
                                      " \xC3\xA0 " + std::to_string(row.range.high)};
        }
        if (row.id == SettingId::AutoAdvanceDelay) {
            std::string delays;
            for (const int delay : AutoAdvanceDelays) {
                delays += (delays.empty() ? "" : ", ") + std::to_string(delay);
            }
            return {std::nullopt, "l'un de ces nombres de secondes : " + delays};
        }
        if (row.id == SettingId::VoiceIndex) {
            return {std::nullopt, "un num\xC3\xA9ro de voix, \xC3\xA0 partir de 0"};
        }
        return {std::nullopt, rangeText(row.range)};
    }
    // These kinds do not reach this point from takeLine: it deals with a path itself, and
    // settingRowNamed filters out the other two. The empty result below would count as a refusal.
    case SettingKind::Path:
    case SettingKind::Selection:
    case SettingKind::Marker:
        break;
    }
    return {};
}

ValueRead readingAidValueOf(SettingRange range, std::string_view text)
{
    std::optional<int> number = wholeNumber(text);
    // Digits are tried first, and words only for an on-off choice: "oui" gives 1 for the range 0
    // to 1 but is refused for a wider one.
    if (!number && range == SettingRange{0, 1}) {
        number = yesOrNo(text);
    }
    if (number && range.contains(*number)) {
        return {number, {}};
    }
    return {std::nullopt, range == SettingRange{0, 1} ? "oui ou non" : rangeText(range)};
}

// Reads one "clé = valeur" line into `read`; the problem's reason, empty when it was used.
std::string takeLine(std::string_view key, std::string_view value, SchoolDefaultsText& read)
{
    SchoolSetup& setup = read.setup;
    // Handled before the key is added to keysGiven: locks add up over the files, so this key must
    // not count as taken by the first one.
    if (key == LockKey) {
        std::string unknown;
        while (!value.empty()) {
            const std::size_t comma = value.find(',');
            const std::string_view name = trimmed(value.substr(0, comma));
            // With "echo, police" the first pass takes "echo" and leaves " police"; the second
            // finds no comma, takes the rest and empties the value, which ends the loop.
            value = comma == std::string_view::npos ? std::string_view() : value.substr(comma + 1);
            if (name.empty()) {
                continue;
            }
            // Names are judged one by one, so a misspelt name is reported without losing the locks
            // beside it.
            if (isSettingName(name)) {
                setup.locked.emplace(name);
            } else {
                unknown += (unknown.empty() ? "" : ", ") + frenchQuoted(name);
            }
        }
        return unknown.empty() ? std::string()
                               : "r\xC3\xA9glage inconnu, non verrouill\xC3\xA9 : " + unknown;
    }
    read.keysGiven.emplace_back(key);
    if (key == NetworkFolderKey) {
        const std::filesystem::path folder(value);
        // An empty value is refused here too, since an empty path is not absolute.
        if (!folder.is_absolute()) {
            return "le dossier r\xC3\xA9seau doit \xC3\xAAtre un chemin complet, commen\xC3\xA7"
                   "ant par /";
        }
        setup.networkFolder = folder;
        return {};
    }
    if (key == KioskKey) {
        const auto on = yesOrNo(value);
        if (!on) {
            return frenchQuoted(value) + " n'est pas une valeur de " + frenchQuoted(key) + " (attendu : oui ou non)";
        }
        setup.kiosk = *on != 0;
        return {};
    }
    ValueRead number;
    if (const SettingRow* row = settingRowNamed(key)) {
        if (row->kind == SettingKind::Path) {
            // The record's path field has SettingsPathBytes bytes, the terminating NUL included,
            // so the longest path accepted is 4,095 bytes.
            if (value.empty() || value.size() >= SettingsPathBytes) {
                return "le chemin de " + frenchQuoted(key) + " est vide ou trop long";
            }
            setup.defaultWordListPath = std::string(value);
            return {};
        }
        number = settingValue(*row, value);
    } else if (const auto range = readingAidRange(key)) {
        number = readingAidValueOf(*range, value);
    } else {
        read.keysGiven.pop_back();
        return "cl\xC3\xA9 inconnue " + frenchQuoted(key);
    }
    if (!number.number) {
        // Takes back this line's entry only, so that a refused number does not keep out the value
        // of a less important file. An earlier good line with the same key keeps its own entry.
        read.keysGiven.pop_back();
        return frenchQuoted(value) + " n'est pas une valeur de " + frenchQuoted(key) + " (attendu : " +
               number.expected + ")";
    }
    setup.defaults[std::string(key)] = *number.number;
    return {};
}

} // namespace

SchoolDefaultsText decodeSchoolDefaults(std::string_view text)
{
    SchoolDefaultsText read;
    // A byte order mark left in place would become part of the first line and spoil its key or its
    // comment sign.
    if (text.starts_with("\xEF\xBB\xBF")) {
        text.remove_prefix(3);
    }
    int number = 0;
    while (!text.empty()) {
        // Counted before any line is skipped, so the numbers reported match those of a text
        // editor.
        ++number;
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        // Files with CRLF line ends leave a carriage return here, which trimmed would not remove.
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        line = trimmed(line);
        // Only a "#" at the start makes a comment; further on it may belong to a colour value.
        if (line.empty() || line.starts_with('#')) {
            continue;
        }
        // The first "=" separates, so a value such as a path may contain others.
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) {
            read.problems.push_back({number, "il manque le signe \xC2\xAB\xC2\xA0=\xC2\xA0\xC2\xBB "
                                             "entre la cl\xC3\xA9 et sa valeur"});
            continue;
        }
        const std::string reason =
            takeLine(trimmed(line.substr(0, equals)), trimmed(line.substr(equals + 1)), read);
        if (!reason.empty()) {
            read.problems.push_back({number, reason});
        }
    }
    return read;
}

SchoolSetup readSchoolDefaults(std::string_view xdgConfigDirs)
{
    // A list made of colons alone names no folder either, and is treated like an empty one.
    if (xdgConfigDirs.find_first_not_of(':') == std::string_view::npos) {
        xdgConfigDirs = "/etc/xdg";
    }
    SchoolSetup setup;
    std::vector<std::string> keysTaken;
    std::vector<std::filesystem::path> read;
    std::string said;
    std::size_t linesSaid = 0;
    std::size_t linesUnsaid = 0;
    while (!xdgConfigDirs.empty()) {
        const std::size_t colon = xdgConfigDirs.find(':');
        const std::filesystem::path folder(xdgConfigDirs.substr(0, colon));
        xdgConfigDirs = colon == std::string_view::npos ? std::string_view()
                                                        : xdgConfigDirs.substr(colon + 1);
        // Normalised so that "/etc/xdg" and "/etc/./xdg" give the same path and the file is read
        // and reported once. Symbolic links are not resolved.
        const std::filesystem::path file = (folder / "lexi-bloc.conf").lexically_normal();
        std::error_code ignored;
        // With an error code, exists does not throw; a path it cannot examine counts as missing.
        if (!folder.is_absolute() || std::find(read.begin(), read.end(), file) != read.end() ||
            !std::filesystem::exists(file, ignored)) {
            continue;
        }
        read.push_back(file);
        const std::optional<std::string> bytes = platform::readRegularFileStart(file, MaxFileBytes);
        if (!bytes) {
            said += "Le fichier " + frenchQuoted(file.string()) +
                    " n'a pas pu \xC3\xAAtre lu : ce n'est pas un fichier ordinaire lisible.\n";
            continue;
        }
        const SchoolDefaultsText text = decodeSchoolDefaults(*bytes);
        // Looks only at the files already merged, because this file's own keys are added to
        // keysTaken after its values have been copied. Adding them sooner would make the file
        // block itself.
        const auto taken = [&](std::string_view key) {
            return std::find(keysTaken.begin(), keysTaken.end(), key) != keysTaken.end();
        };
        for (const auto& [key, value] : text.setup.defaults) {
            if (!taken(key)) {
                setup.defaults[key] = value;
            }
        }
        const std::string pathKey(settingRow(SettingId::WordListPath).name);
        if (!taken(pathKey) && !text.setup.defaultWordListPath.empty()) {
            setup.defaultWordListPath = text.setup.defaultWordListPath;
        }
        if (!taken(NetworkFolderKey) && !text.setup.networkFolder.empty()) {
            setup.networkFolder = text.setup.networkFolder;
        }
        // The flag alone cannot tell "non" from no line at all, so the keys given are searched. An
        // important file's "non" thus holds against a later "oui".
        if (!taken(KioskKey) && std::find(text.keysGiven.begin(), text.keysGiven.end(),
                                          KioskKey) != text.keysGiven.end()) {
            setup.kiosk = text.setup.kiosk;
        }
        setup.locked.insert(text.setup.locked.begin(), text.setup.locked.end());
        keysTaken.insert(keysTaken.end(), text.keysGiven.begin(), text.keysGiven.end());
        if (text.problems.empty()) {
            continue;
        }
        said += "Dans le fichier de r\xC3\xA9glages de l'\xC3\xA9tablissement " +
                frenchQuoted(file.string()) +
                ", ces lignes n'ont pas \xC3\xA9t\xC3\xA9 comprises et sont ignor\xC3\xA9" "es :\n";
        for (const DefaultsLineProblem& problem : text.problems) {
            // The count runs over all the files: with 13 problems in total, ten are listed and the
            // message ends with "et 3 autres".
            if (linesSaid == MaxLinesSaid) {
                ++linesUnsaid;
                continue;
            }
            ++linesSaid;
            said += "\xE2\x80\x93 ligne " + std::to_string(problem.line) + " : " + problem.reason +
                    " ;\n";
        }
    }
    if (linesUnsaid > 0) {
        said += "\xE2\x80\x93 et " + std::to_string(linesUnsaid) + " autre" +
                (linesUnsaid > 1 ? "s" : "") + ".\n";
    }
    if (!said.empty()) {
        said += "Les autres r\xC3\xA9glages du fichier s'appliquent.";
    }
    setup.defaultsProblems = said;
    return setup;
}

SchoolSetup readSchoolDefaults()
{
    const char* configDirs = std::getenv("XDG_CONFIG_DIRS");
    // A string_view must not be built from a null pointer, so an unset variable becomes an empty
    // list.
    return readSchoolDefaults(configDirs != nullptr ? configDirs : "");
}
