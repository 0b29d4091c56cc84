// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/textencoding.h"

#include <QStringDecoder>
#include <algorithm>
#include <array>

namespace platform {

namespace {

// 0x80..0x9F; the five holes of the code page map to themselves as Windows does.
constexpr std::array<char16_t, 32> highControlRange = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Every byte has a result: 0x80 gives U+20AC from the table, 0x81 gives U+0081, and 0xE9 falls
// through as U+00E9.
char16_t toUnicode(unsigned char byte)
{
    if (byte >= 0x80 && byte <= 0x9F) {
        return highControlRange[byte - 0x80];
    }
    return byte;
}

// The reverse of toUnicode. U+20AC sits at index 0 of the table and gives 0x80, while a unit in
// neither range nor table gives '?'. A character outside the BMP arrives as two surrogate units,
// hence two '?'.
char toByte(char16_t unit)
{
    if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF)) {
        return static_cast<char>(unit);
    }
    const auto found = std::find(highControlRange.begin(), highControlRange.end(), unit);
    if (found != highControlRange.end()) {
        return static_cast<char>(0x80 + (found - highControlRange.begin()));
    }
    return '?';
}

} // namespace

QString fromWindows1252(std::string_view bytes)
{
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    for (const char byte : bytes) {
        text.append(QChar(toUnicode(static_cast<unsigned char>(byte))));
    }
    return text;
}

std::string toWindows1252(const QString& text)
{
    std::string bytes;
    bytes.reserve(static_cast<size_t>(text.size()));
    for (const QChar unit : text) {
        bytes.push_back(toByte(unit.unicode()));
    }
    return bytes;
}

std::string windows1252ToUtf8(std::string_view bytes)
{
    return fromWindows1252(bytes).toStdString();
}

std::string decodeTextFile(std::string_view bytes)
{
    const bool ascii = std::all_of(bytes.begin(), bytes.end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (ascii) {
        return std::string(bytes);
    }
    // Stateless makes a sequence cut off at the end count as an error instead of being held for a
    // next call.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    // The check must follow the conversion to QString above. Windows-1252 "é" before a space is a
    // lone 0xE9, which is malformed UTF-8, so the bytes are kept; 0xC3 0xA9 is valid and becomes
    // 0xE9.
    if (utf8.hasError()) {
        return std::string(bytes);
    }
    return toWindows1252(text);
}

std::string withCrLfLineEnds(std::string_view text)
{
    std::string bytes;
    bytes.reserve(text.size() + text.size() / 16);
    for (size_t i = 0; i < text.size(); ++i) {
        // A LF already preceded by CR is left alone, so "a\nb\r\n" becomes "a\r\nb\r\n" and a
        // second pass changes nothing.
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) {
            bytes += '\r';
        }
        bytes += text[i];
    }
    return bytes;
}

} // namespace platform
