// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/readingaidsfile.h"

#include "platform/regularfile.h"

#include <charconv>
#include <optional>

namespace
{

constexpr std::size_t MaxFileBytes = 4096;
constexpr std::string_view EchoName = "echo";
constexpr std::string_view TypefaceName = "police";

// A whole number in 0..count-1, nothing else (no sign, no blank, no trailing text).
std::optional<int> choiceIn(std::string_view value, int count)
{
    int number = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    if (error != std::errc() || end != value.data() + value.size() || number < 0 ||
        number >= count) {
        return std::nullopt;
    }
    return number;
}

} // namespace

ReadingAids decodeReadingAids(std::string_view text)
{
    ReadingAids aids;
    while (!text.empty()) {
        const std::size_t end = text.find_first_of("\r\n");
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) {
            continue;
        }
        const std::string_view name = line.substr(0, equals);
        const std::string_view value = line.substr(equals + 1);
        if (name == EchoName) {
            if (const auto choice = choiceIn(value, LetterEchoCount)) {
                aids.letterEcho = static_cast<LetterEcho>(*choice);
            }
        } else if (name == TypefaceName) {
            if (const auto choice = choiceIn(value, LetterTypefaceCount)) {
                aids.typeface = static_cast<LetterTypeface>(*choice);
            }
        }
    }
    return aids;
}

std::string encodeReadingAids(const ReadingAids& aids)
{
    return std::string(EchoName) + "=" + std::to_string(static_cast<int>(aids.letterEcho)) +
           "\n" + std::string(TypefaceName) + "=" +
           std::to_string(static_cast<int>(aids.typeface)) + "\n";
}

ReadingAids readReadingAids(const std::filesystem::path& file)
{
    // A pipe or a device in its place would block the start: anything but a file is no file.
    const std::optional<std::string> text = platform::readRegularFileStart(file, MaxFileBytes);
    return text ? decodeReadingAids(*text) : ReadingAids{};
}

platform::WriteResult writeReadingAids(const std::filesystem::path& file, const ReadingAids& aids)
{
    return platform::writeFileAtomically(file, encodeReadingAids(aids));
}
