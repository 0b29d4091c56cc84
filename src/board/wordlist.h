// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/atomicfile.h"
#include "state/wordlist.h"

#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

// The items of a list file (Windows-1252 or UTF-8, CR LF or LF): each line trimmed of spaces
// and tabs, the empty ones skipped, the first 1000 kept. Nothing when the file cannot be read.
std::optional<std::vector<std::string>> readWordListFile(const std::filesystem::path& path);

// The items in file order, or shuffled so that each one comes once in a pass.
void orderList(WordList& list, bool random, std::mt19937& generator);

// The list as the teacher typed it in the list manager (Windows-1252): every non-empty line is
// an item as it stands, cut to 80 characters. The order of use follows the file order.
void rebuildListFromText(WordList& list, std::string_view text);

// The items each followed by CR LF, as the list manager shows them.
std::string listText(const WordList& list);

// Writes the list manager's text in Windows-1252 with CR LF line ends, replacing the file only
// once it is whole.
platform::WriteResult saveList(const std::filesystem::path& path, std::string_view text);
