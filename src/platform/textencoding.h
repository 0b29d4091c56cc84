// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <string>
#include <string_view>

// Inside the program text is 8-bit Windows-1252 (board, keys, files); these convert at the edges.
namespace platform {

QString fromWindows1252(std::string_view bytes);

// Characters that Windows-1252 cannot hold become '?'.
std::string toWindows1252(const QString& text);

std::string windows1252ToUtf8(std::string_view bytes);

// Text files written by a Linux editor are UTF-8, those written by the program Windows-1252:
// valid UTF-8 holding at least one non-ASCII character is converted, anything else is kept.
std::string decodeTextFile(std::string_view bytes);

// Every lone LF becomes CR LF, as the program's text files end their lines.
std::string withCrLfLineEnds(std::string_view text);

} // namespace platform
