// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/readingaidsfile.h"

#include "platform/regularfile.h"
#include "settings/settingrange.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <type_traits>

namespace
{

// Keeps the reading aids as a small text file of "name=number" lines and gives access to them by
// name. One constant table drives everything: decoding, encoding and the by-name functions all go
// through its rows, so a setting added there is handled by each of them. Decoding starts from the
// default ReadingAids and overwrites only what a valid line gives, so a missing file or a bad line
// leaves defaults in place.
constexpr std::size_t MaxFileBytes = 4096;

// One "name=number" line of the file. Its default is ReadingAids' own, which the state declares.
struct ReadingAidRow {
    std::string_view name;
    int (*value)(const ReadingAids&);
    // Stores the number unchecked; callers compare it with `range` first, as decodeReadingAids and
    // setReadingAid do.
    void (*setValue)(ReadingAids&, int);
    SettingRange range;
};

// A choice stored as its enumeration's number, within 0..count-1.
template <auto Field> constexpr ReadingAidRow enumRow(std::string_view name, int count)
{
    using Choice = std::remove_reference_t<decltype(ReadingAids{}.*Field)>;
    // The member is a template argument, so the lambdas capture nothing and convert to the plain
    // function pointers of the row. A count of 3 gives the range 0..2.
    return {name, [](const ReadingAids& aids) { return static_cast<int>(aids.*Field); },
            [](ReadingAids& aids, int value) { aids.*Field = static_cast<Choice>(value); },
            SettingRange{0, count - 1}};
}

// A choice on or off, stored as 1 or 0.
template <auto Field> constexpr ReadingAidRow switchRow(std::string_view name)
{
    return {name, [](const ReadingAids& aids) { return aids.*Field ? 1 : 0; },
            [](ReadingAids& aids, int value) { aids.*Field = value != 0; }, SettingRange{0, 1}};
}

// In file order.
constexpr std::array<ReadingAidRow, 4> ReadingAidsTable = {
    enumRow<&ReadingAids::letterEcho>("echo", LetterEchoCount),
    enumRow<&ReadingAids::typeface>("police", LetterTypefaceCount),
    enumRow<&ReadingAids::colours>("couleurs", LetterColoursCount),
    switchRow<&ReadingAids::syllableReading>("syllabes"),
};

// A whole number within the range, nothing else (no sign, no blank, no trailing text).
std::optional<int> numberIn(std::string_view value, SettingRange range)
{
    int number = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    // Three checks: the conversion fails on an empty value or a number too big for an int, the end
    // pointer shows trailing text as in "1x", and the range refuses the rest.
    if (error != std::errc() || end != value.data() + value.size() || !range.contains(number)) {
        return std::nullopt;
    }
    return number;
}

} // namespace

ReadingAids decodeReadingAids(std::string_view text)
{
    ReadingAids aids;
    while (!text.empty()) {
        // Either character ends a line, so CR LF yields an extra empty line, which is skipped
        // below for want of an equals sign.
        const std::size_t end = text.find_first_of("\r\n");
        std::string_view line = text.substr(0, end);
        // The last line may lack its line end. Without this test npos + 1 would wrap to 0 and the
        // loop would read the same text for ever.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) {
            continue;
        }
        const std::string_view name = line.substr(0, equals);
        for (const ReadingAidRow& row : ReadingAidsTable) {
            if (name != row.name) {
                continue;
            }
            // A refused number keeps the value held so far, and of two valid lines with the same
            // name the later one wins.
            if (const auto number = numberIn(line.substr(equals + 1), row.range)) {
                row.setValue(aids, *number);
            }
        }
    }
    return aids;
}

// Values are written without a range check; one outside its range would be ignored when read back,
// giving the default.
std::string encodeReadingAids(const ReadingAids& aids)
{
    std::string text;
    for (const ReadingAidRow& row : ReadingAidsTable) {
        text += std::string(row.name) + "=" + std::to_string(row.value(aids)) + "\n";
    }
    return text;
}

ReadingAids readReadingAids(const std::filesystem::path& file)
{
    // A pipe or a device in its place would block the start: anything but a file is no file.
    const std::optional<std::string> text = platform::readRegularFileStart(file, MaxFileBytes);
    return text ? decodeReadingAids(*text) : ReadingAids{};
}

namespace
{

const ReadingAidRow* readingAidRow(std::string_view name)
{
    const auto row = std::find_if(ReadingAidsTable.begin(), ReadingAidsTable.end(),
                                  [name](const ReadingAidRow& each) { return each.name == name; });
    // The pointer leads into the constant table, so it stays valid for the whole run.
    return row == ReadingAidsTable.end() ? nullptr : &*row;
}

} // namespace

std::vector<std::string_view> readingAidNames()
{
    std::vector<std::string_view> names;
    for (const ReadingAidRow& row : ReadingAidsTable) {
        names.push_back(row.name);
    }
    return names;
}

std::optional<SettingRange> readingAidRange(std::string_view name)
{
    const ReadingAidRow* row = readingAidRow(name);
    return row != nullptr ? std::optional(row->range) : std::nullopt;
}

// An unknown name gives 0, which is also a valid value; readingAidRange tells the two apart.
int readingAidValue(const ReadingAids& aids, std::string_view name)
{
    const ReadingAidRow* row = readingAidRow(name);
    return row != nullptr ? row->value(aids) : 0;
}

// An unknown name or a value outside the row's range changes nothing and is not reported.
void setReadingAid(ReadingAids& aids, std::string_view name, int value)
{
    const ReadingAidRow* row = readingAidRow(name);
    if (row != nullptr && row->range.contains(value)) {
        row->setValue(aids, value);
    }
}

// The new content comes from the table alone, so any other line the old file held is not carried
// over.
platform::WriteResult writeReadingAids(const std::filesystem::path& file, const ReadingAids& aids)
{
    return platform::writeFileAtomically(file, encodeReadingAids(aids));
}
