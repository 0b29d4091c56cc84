// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/settingsinforce.h"

#include "platform/regularfile.h"
#include "settings/readingaidsfile.h"
#include "settings/settingstable.h"

namespace
{

// Works out the values a session starts with by laying the school's settings over the saved ones,
// and keeps the list of names chosen by hand. Both in-force functions start from a copy of the
// saved values and, name by name, leave it alone, put in the school's value or go back to the
// program's default. The names they consult come from readChosenSettings or from the infer
// functions, so they must be gathered before the values in force are asked for.
constexpr std::size_t MaxChosenFileBytes = std::size_t{16} << 10;

// The rows a person chooses: a selection is chosen with the value it selects, and the marker
// is nobody's.
bool isChoosable(const SettingRow& row)
{
    return row.kind != SettingKind::Selection && row.kind != SettingKind::Marker;
}

// The selection that follows `row`'s value, if any.
const SettingRow* selectionOf(const SettingRow& row)
{
    for (const SettingRow& each : SettingsTable) {
        if (each.kind == SettingKind::Selection && each.selects == row.id) {
            return &each;
        }
    }
    return nullptr;
}

bool wasChosen(const ChosenSettings& chosen, std::string_view name)
{
    return chosen.names.contains(name);
}

} // namespace

SettingsRecord settingsInForce(const std::optional<SettingsRecord>& saved,
                               const ChosenSettings& chosen, const SchoolSetup& school)
{
    SettingsRecord record = saved.value_or(SettingsRecord());
    const SettingsRecord programDefaults;
    for (const SettingRow& row : SettingsTable) {
        if (!isChoosable(row)) {
            continue;
        }
        const bool locked = school.isLocked(row.name);
        if (!locked && wasChosen(chosen, row.name)) {
            continue;
        }
        if (row.kind == SettingKind::Path) {
            std::string& path = record.*std::get<std::string SettingsRecord::*>(row.field);
            // An empty school path means that none was given; an unlocked path then keeps its
            // saved value.
            if (!school.defaultWordListPath.empty()) {
                path = school.defaultWordListPath;
            } else if (locked) {
                path = programDefaults.*std::get<std::string SettingsRecord::*>(row.field);
            }
            continue;
        }
        const auto given = school.defaults.find(row.name);
        // With neither a school value nor a lock, the saved value already in the record stands.
        if (given == school.defaults.end() && !locked) {
            continue;
        }
        const int value =
            given != school.defaults.end() ? given->second : storedNumber(programDefaults, row);
        setStoredNumber(record, row, value);
        if (const SettingRow* selection = selectionOf(row)) {
            // The selection must move with its value, or the record would disagree with itself: 20
            // cells per line go with index 9, which is (20 - 2) / 2.
            setStoredNumber(record, *selection, selection->rowOf(value));
        }
    }
    return record;
}

ReadingAids readingAidsInForce(const std::optional<ReadingAids>& saved,
                               const ChosenSettings& chosen, const SchoolSetup& school)
{
    ReadingAids aids = saved.value_or(ReadingAids());
    const ReadingAids programDefaults;
    for (const std::string_view name : readingAidNames()) {
        const bool locked = school.isLocked(name);
        if (!locked && wasChosen(chosen, name)) {
            continue;
        }
        const auto given = school.defaults.find(name);
        if (given != school.defaults.end()) {
            setReadingAid(aids, name, given->second);
        } else if (locked) {
            setReadingAid(aids, name, readingAidValue(programDefaults, name));
        }
    }
    return aids;
}

// Only adds names. A value chosen by hand that equals the program's default cannot be recognised,
// so the school's default may replace it.
void inferChosenSettings(ChosenSettings& chosen, const SettingsRecord& saved)
{
    const SettingsRecord programDefaults;
    for (const SettingRow& row : SettingsTable) {
        if (!isChoosable(row)) {
            continue;
        }
        const bool differs =
            row.kind == SettingKind::Path
                ? saved.*std::get<std::string SettingsRecord::*>(row.field) !=
                      programDefaults.*std::get<std::string SettingsRecord::*>(row.field)
                : storedNumber(saved, row) != storedNumber(programDefaults, row);
        if (differs) {
            chosen.names.emplace(row.name);
        }
    }
}

// Adds to the same set of names as inferChosenSettings, so the two can run in either order.
void inferChosenReadingAids(ChosenSettings& chosen, const ReadingAids& saved)
{
    const ReadingAids programDefaults;
    for (const std::string_view name : readingAidNames()) {
        if (readingAidValue(saved, name) != readingAidValue(programDefaults, name)) {
            chosen.names.emplace(name);
        }
    }
}

ChosenSettings readChosenSettings(const std::filesystem::path& file)
{
    ChosenSettings chosen;
    const std::optional<std::string> text =
        platform::readRegularFileStart(file, MaxChosenFileBytes);
    if (!text) {
        return chosen;
    }
    // Set even for an empty file, which says that nothing was chosen, unlike a missing file, which
    // says nothing.
    chosen.recorded = true;
    std::string_view rest = *text;
    while (!rest.empty()) {
        // Either character ends a name, so CRLF yields an empty name between the two, which is
        // skipped below.
        const std::size_t end = rest.find_first_of("\r\n");
        const std::string_view name = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        if (!name.empty()) {
            chosen.names.emplace(name);
        }
    }
    return chosen;
}

platform::WriteResult writeChosenSettings(const std::filesystem::path& file,
                                          const ChosenSettings& chosen)
{
    std::string text;
    for (const std::string& name : chosen.names) {
        // Each name, the last included, ends with the newline that readChosenSettings splits on.
        text += name + "\n";
    }
    return platform::writeFileAtomically(file, text);
}
