// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <concepts>
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>

// The format of a spoken sentence: printf's %s, %d, %c and %%, checked against the arguments
// while compiling. Only a string literal can be a format, so a word from the board, a list or a
// file can only ever reach speech as an argument: a stray '%' in it is spoken, not interpreted.
namespace speechformat
{

template <typename T>
concept Text = std::convertible_to<const T&, std::string_view>;

template <typename T>
concept Number = std::integral<T> && !std::same_as<T, char> && !std::same_as<T, bool>;

template <typename T>
concept Argument = Text<T> || Number<T> || std::same_as<T, char>;

template <typename T> consteval char conversionFor()
{
    if constexpr (Text<T>) {
        return 's';
    } else if constexpr (Number<T>) {
        return 'd';
    } else {
        return 'c';
    }
}

// Not constexpr: reaching it while compiling a format is what reports the error.
inline void formatDoesNotMatchItsArguments()
{
}

} // namespace speechformat

template <speechformat::Argument... Args> class SpeechFormat
{
public:
    template <std::size_t N> consteval SpeechFormat(const char (&literal)[N]) : text(literal, N - 1)
    {
        constexpr char expected[] = {speechformat::conversionFor<Args>()..., '\0'};
        std::size_t argument = 0;
        for (std::size_t at = 0; at < text.size(); ++at) {
            if (text[at] != '%') {
                continue;
            }
            ++at;
            if (at < text.size() && text[at] == '%') {
                continue;
            }
            if (at == text.size() || argument == sizeof...(Args) ||
                text[at] != expected[argument]) {
                speechformat::formatDoesNotMatchItsArguments();
            }
            ++argument;
        }
        if (argument != sizeof...(Args)) {
            speechformat::formatDoesNotMatchItsArguments();
        }
    }

    std::string_view text;
};

// Fills a checked format; the result is as long as it needs to be.
template <speechformat::Argument... Args>
std::string formatSpeech(SpeechFormat<std::type_identity_t<Args>...> format, const Args&... args)
{
    std::string filled;
    std::size_t at = 0;
    auto copyUpToNextConversion = [&] {
        while (at < format.text.size()) {
            const char letter = format.text[at++];
            if (letter != '%') {
                filled.push_back(letter);
            } else if (format.text[at] == '%') {
                filled.push_back('%');
                ++at;
            } else {
                ++at; // the conversion letter, already checked
                return;
            }
        }
    };
    [[maybe_unused]] auto append = [&](const auto& argument) {
        copyUpToNextConversion();
        using T = std::remove_cvref_t<decltype(argument)>;
        if constexpr (speechformat::Text<T>) {
            filled.append(std::string_view(argument));
        } else if constexpr (speechformat::Number<T>) {
            filled.append(std::to_string(argument));
        } else {
            filled.push_back(argument);
        }
    };
    (append(args), ...);
    copyUpToNextConversion();
    return filled;
}
