// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/wordlist.h"

#include "platform/regularfile.h"
#include "platform/textencoding.h"

#include <utility>

namespace
{

// A word list is a few kilobytes; reading stops here whatever the file holds.
constexpr std::size_t MaxListFileBytes = 4 * 1024 * 1024;

constexpr std::string_view Blanks(" \t\r\n\0", 5);

// A line of blanks alone is no item.
std::string_view trimmed(std::string_view line)
{
    const size_t first = line.find_first_not_of(Blanks);
    if (first == std::string_view::npos) {
        return {};
    }
    const size_t last = line.find_last_not_of(Blanks);
    return line.substr(first, last - first + 1);
}

// CR LF (Windows), LF and a lone CR (older Mac editors) all end a line.
std::vector<std::string_view> linesOf(std::string_view text)
{
    std::vector<std::string_view> lines;
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = text.find_first_of("\r\n", start);
        const size_t stop = end == std::string_view::npos ? text.size() : end;
        lines.push_back(text.substr(start, stop - start));
        start = stop + 1;
        if (stop < text.size() && text[stop] == '\r' && start < text.size() &&
            text[start] == '\n') {
            ++start;
        }
    }
    return lines;
}

} // namespace

std::optional<std::vector<std::string>> readWordListFile(const std::filesystem::path& path)
{
    // Anything but a regular file (a folder, a pipe that would block) is no list.
    const std::optional<std::string> bytes =
        platform::readRegularFileStart(path, MaxListFileBytes);
    if (!bytes) {
        return std::nullopt;
    }
    const std::string text = platform::decodeTextFile(*bytes);

    std::vector<std::string> items;
    for (const std::string_view line : linesOf(text)) {
        if (std::ssize(items) == MaxListItems) {
            break;
        }
        if (const std::string_view item = trimmed(line); !item.empty()) {
            items.emplace_back(item);
        }
    }
    return items;
}

void orderList(WordList& list, bool random, std::mt19937& generator)
{
    list.items = list.fileOrderItems;
    if (!random) {
        return;
    }
    for (size_t i = 1; i <= list.items.size(); ++i) {
        std::uniform_int_distribution<size_t> position(0, i - 1);
        std::swap(list.items[i - 1], list.items[position(generator)]);
    }
}

void rebuildListFromText(WordList& list, std::string_view text)
{
    list.fileOrderItems.clear();
    for (std::string_view line : linesOf(text)) {
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        if (line.empty() || std::ssize(list.fileOrderItems) == MaxListItems) {
            continue;
        }
        list.fileOrderItems.emplace_back(line.substr(0, MaxTypedItemLength));
    }
    list.items = list.fileOrderItems;
}

std::string listText(const WordList& list)
{
    std::string text;
    for (const std::string& item : list.fileOrderItems) {
        text += item;
        text += "\r\n";
    }
    return text;
}

platform::WriteResult saveList(const std::filesystem::path& path, std::string_view text)
{
    return platform::writeFileAtomically(path, platform::withCrLfLineEnds(text));
}
