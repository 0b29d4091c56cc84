// SPDX-License-Identifier: GPL-3.0-or-later
// The conversions at the edges of the program's 8-bit text: files from a Linux editor or from
// the program itself, text shown in Qt and typed back.
#include "fuzzsupport.h"
#include "platform/textencoding.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <QString>
#include <string>
#include <string_view>

namespace
{

bool isAscii(std::string_view bytes)
{
    return std::all_of(bytes.begin(), bytes.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Valid UTF-8 only. Decoded here rather than by Qt, whose decoders take a byte order mark
// away wherever it stands in what they are given (one character at a time here).
QString decodeUtf8(std::string_view bytes)
{
    QString text;
    for (std::size_t i = 0; i < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t code = length == 1 ? lead : lead & (0x7FU >> length);
        for (std::size_t k = 1; k < length; ++k) {
            code = code << 6 | (static_cast<unsigned char>(bytes[i + k]) & 0x3FU);
        }
        if (QChar::requiresSurrogates(code)) {
            text += QChar(QChar::highSurrogate(code));
            text += QChar(QChar::lowSurrogate(code));
        } else {
            text += QChar(static_cast<char16_t>(code));
        }
        i += length;
    }
    return text;
}

// Every character of the text has a Windows-1252 byte.
bool fitsWindows1252(const QString& text)
{
    return platform::fromWindows1252(platform::toWindows1252(text)) == text;
}

void checkWindows1252(std::string_view bytes)
{
    const QString text = platform::fromWindows1252(bytes);
    require(text.size() == static_cast<qsizetype>(bytes.size()), "one character per byte");
    require(platform::toWindows1252(text) == bytes, "every byte comes back");
    const std::string utf8 = platform::windows1252ToUtf8(bytes);
    require(isValidUtf8(utf8), "valid UTF-8 out");
    require(QString::fromUtf8(utf8) == text, "the UTF-8 holds the same characters");
}

void checkTextFile(std::string_view bytes)
{
    const std::string decoded = platform::decodeTextFile(bytes);
    if (isAscii(bytes) || !isValidUtf8(bytes)) {
        require(decoded == bytes, "ASCII and Windows-1252 files are kept");
        return;
    }
    require(decoded.size() <= bytes.size(), "UTF-8 shrinks to one byte a character");
    // A leading byte order mark is not text; a second one is.
    std::string_view content = bytes;
    if (content.starts_with("\xEF\xBB\xBF")) {
        content.remove_prefix(3);
    }
    const QString text = decodeUtf8(content);
    if (fitsWindows1252(text)) {
        require(platform::windows1252ToUtf8(decoded) == content, "UTF-8 file read without loss");
    } else {
        require(decoded == platform::toWindows1252(text), "what does not fit becomes '?'");
    }
}

void checkLineEnds(std::string_view bytes)
{
    const std::string crlf = platform::withCrLfLineEnds(bytes);
    std::size_t loneLineFeeds = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        loneLineFeeds += bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r') ? 1 : 0;
    }
    require(crlf.size() == bytes.size() + loneLineFeeds, "one CR added per lone LF");
    for (std::size_t i = crlf.find('\n'); i != std::string::npos; i = crlf.find('\n', i + 1)) {
        require(i > 0 && crlf[i - 1] == '\r', "every line ends in CR LF");
    }
    require(platform::withCrLfLineEnds(crlf) == crlf, "CR LF text is kept");
    std::string withoutAdded;
    for (std::size_t i = 0, j = 0; i < crlf.size(); ++i) {
        if (crlf[i] == '\r' && i + 1 < crlf.size() && crlf[i + 1] == '\n' &&
            (j >= bytes.size() || bytes[j] != '\r')) {
            continue;
        }
        withoutAdded += crlf[i];
        ++j;
    }
    require(withoutAdded == bytes, "nothing but CRs added");
}

// Text from Qt (the editor, a file name) as UTF-16 units, unpaired surrogates included.
void checkTypedText(std::string_view bytes)
{
    QString text;
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        text.append(QChar(static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                                static_cast<unsigned char>(bytes[i + 1]) << 8)));
    }
    const std::string encoded = platform::toWindows1252(text);
    require(encoded.size() == static_cast<std::size_t>(text.size()), "one byte per unit");
    const QString back = platform::fromWindows1252(encoded);
    for (qsizetype i = 0; i < text.size(); ++i) {
        require(back[i] == text[i] || encoded[static_cast<std::size_t>(i)] == '?',
                "a unit comes back or becomes '?'");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    checkWindows1252(bytes);
    checkTextFile(bytes);
    checkLineEnds(bytes);
    checkTypedText(bytes);
    return 0;
}
