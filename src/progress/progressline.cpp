// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/progressline.h"

#include <array>
#include <charconv>

namespace
{

// Defines the text form of the progress record, both ways: tab-separated lines under a header that
// names the columns. Writing uses one fixed order of columns, shared by the header and the event
// lines. Reading goes by the header's names instead, so that columns may be moved, added or, for
// most of them, missing. The first field stands apart: it holds the format and its version in the
// header, and the kind of event in the other lines.
constexpr std::string_view FormatName = "Lexi-Bloc progrès ";
constexpr int FormatVersion = 1;

// Column names as the header gives them, after the format's own field.
constexpr std::string_view DateColumn = "date";
constexpr std::string_view SessionColumn = "séance";
constexpr std::string_view ListColumn = "liste";
constexpr std::string_view ItemColumn = "élément";
constexpr std::string_view WrongLettersColumn = "lettres fausses";
constexpr std::string_view HelpsColumn = "aides";
constexpr std::string_view SolutionColumn = "solution";
constexpr std::string_view SecondsColumn = "secondes";
constexpr std::string_view RightFirstTimeColumn = "du premier coup";

// Indexed by the value of ProgressKind, so the order must follow the enum. These words are also
// what the files hold: changing one makes the lines already written with it unreadable.
constexpr std::array<std::string_view, 3> KindNames = {"dictée", "exercice", "puzzle"};

// A field holds no tab and no line end, whatever a list's item held.
std::string field(const QString& text)
{
    std::string bytes = text.toUtf8().toStdString();
    for (char& c : bytes) {
        // Replacing single bytes cannot damage an accented letter, since every byte of a longer
        // UTF-8 sequence is 0x80 or above.
        if (c == '\t' || c == '\n' || c == '\r') {
            c = ' ';
        }
    }
    return bytes;
}

// Fields of a line; at most `limit`, the last holding whatever follows.
template <std::size_t Limit>
std::size_t splitFields(std::string_view line, std::array<std::string_view, Limit>& fields)
{
    std::size_t count = 0;
    std::size_t start = 0;
    // There is always at least one field, empty for an empty line, so callers may read fields[0]
    // without a check. Two tabs in a row give an empty field, which keeps the later columns in
    // place. The loop ends once the array is full.
    while (count < Limit) {
        const std::size_t tab = line.find('\t', start);
        fields[count++] = line.substr(start, tab == std::string_view::npos ? tab : tab - start);
        if (tab == std::string_view::npos) {
            break;
        }
        start = tab + 1;
    }
    return count;
}

bool readCount(std::string_view text, int& value)
{
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The whole text must be a number: "12x", " 12", "-1", an empty field and a number too large
    // for an int are all refused. The value may already be changed when this fails, so callers
    // must then drop it.
    return error == std::errc() && stop == end && value >= 0;
}

bool readFlag(std::string_view text, bool& value)
{
    // Only these two texts are taken; "true" or an empty field makes the line malformed.
    if (text != "0" && text != "1") {
        return false;
    }
    value = text == "1";
    return true;
}

// Enough for the columns of this version and a few a later one may add.
constexpr std::size_t MaxColumns = 32;

} // namespace

std::string progressHeader()
{
    std::string header = std::string(FormatName) + std::to_string(FormatVersion);
    // This order must be the one progressLine writes its values in, since a reader finds a value
    // by the place of its name here.
    for (const std::string_view name :
         {DateColumn, SessionColumn, ListColumn, ItemColumn, WrongLettersColumn, HelpsColumn,
          SolutionColumn, SecondsColumn, RightFirstTimeColumn}) {
        header += '\t';
        header += name;
    }
    return header + '\n';
}

std::string progressLine(const ProgressEvent& event)
{
    std::string line(KindNames[static_cast<std::size_t>(event.kind)]);
    // Only the texts go through field(): a tab in an item would shift every value after it, while
    // numbers and flags cannot hold one.
    for (const std::string& text :
         {field(event.date), field(event.session), field(event.list), field(event.item),
          std::to_string(event.wrongLetters), std::to_string(event.helps),
          std::string(event.solutionShown ? "1" : "0"), std::to_string(event.seconds),
          std::string(event.rightFirstTime ? "1" : "0")}) {
        line += '\t';
        line += text;
    }
    // The line end also marks the event as complete: readProgressBytes leaves out a last line that
    // lacks it.
    return line + '\n';
}

std::optional<ProgressColumns> progressColumns(std::string_view header)
{
    std::array<std::string_view, MaxColumns> fields;
    const std::size_t count = splitFields(header, fields);
    int version = 0;
    // Any version from 1 up is taken, not just the current one: what matters is whether the needed
    // columns are found by name below.
    if (!fields[0].starts_with(FormatName) ||
        !readCount(fields[0].substr(FormatName.size()), version) || version < 1) {
        return std::nullopt;
    }
    ProgressColumns columns;
    // Each name is paired with the place where its index goes. An index still negative after the
    // search means that the header has no such column.
    const std::array<std::pair<std::string_view, int*>, 9> known = {{
        {DateColumn, &columns.date},
        {SessionColumn, &columns.session},
        {ListColumn, &columns.list},
        {ItemColumn, &columns.item},
        {WrongLettersColumn, &columns.wrongLetters},
        {HelpsColumn, &columns.helps},
        {SolutionColumn, &columns.solutionShown},
        {SecondsColumn, &columns.seconds},
        {RightFirstTimeColumn, &columns.rightFirstTime},
    }};
    // Field 0 is the format's own, so the search starts at 1. Unknown names are ignored, and if a
    // name comes twice the first one counts.
    for (std::size_t i = 1; i < count; ++i) {
        for (const auto& [name, index] : known) {
            if (fields[i] == name && *index < 0) {
                *index = static_cast<int>(i);
            }
        }
    }
    // Without a date or an item an event says nothing a teacher can use.
    if (columns.date < 0 || columns.item < 0) {
        return std::nullopt;
    }
    return columns;
}

std::optional<ProgressEvent> parseProgressLine(std::string_view line,
                                               const ProgressColumns& columns)
{
    std::array<std::string_view, MaxColumns> fields;
    const auto count = static_cast<int>(splitFields(line, fields));
    ProgressEvent event;
    // A kind that is not in the table makes the line malformed; readProgressBytes then counts it
    // as skipped.
    const auto kind = std::find(KindNames.begin(), KindNames.end(), fields[0]);
    if (kind == KindNames.end()) {
        return std::nullopt;
    }
    event.kind = static_cast<ProgressKind>(kind - KindNames.begin());
    // This and the two helpers below share one rule. A column missing from the header is no fault,
    // and the event keeps its default value; a column the header has but this line is too short
    // for makes the line malformed. With "aides" at index 6, a line of six fields is refused.
    const auto text = [&](int column, QString& value) {
        if (column < 0) {
            return true;
        }
        if (column >= count) {
            return false;
        }
        value = QString::fromUtf8(fields[static_cast<std::size_t>(column)]);
        return true;
    };
    const auto number = [&](int column, int& value) {
        return column < 0 ||
               (column < count && readCount(fields[static_cast<std::size_t>(column)], value));
    };
    const auto flag = [&](int column, bool& value) {
        return column < 0 ||
               (column < count && readFlag(fields[static_cast<std::size_t>(column)], value));
    };
    // The first value that fails ends the reading, and the half-filled event is dropped with it,
    // so a caller gets a whole event or none. Fields beyond the header's columns are not looked
    // at.
    if (!text(columns.date, event.date) || !text(columns.session, event.session) ||
        !text(columns.list, event.list) || !text(columns.item, event.item) ||
        !number(columns.wrongLetters, event.wrongLetters) || !number(columns.helps, event.helps) ||
        !flag(columns.solutionShown, event.solutionShown) ||
        !number(columns.seconds, event.seconds) ||
        !flag(columns.rightFirstTime, event.rightFirstTime)) {
        return std::nullopt;
    }
    return event;
}
