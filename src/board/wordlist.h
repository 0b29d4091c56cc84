// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/atomicfile.h"
#include "state/wordlist.h"

#include <filesystem>
#include <optional>
#include <QString>
#include <random>
#include <string>
#include <string_view>
#include <vector>

// A list file as the dictation and the list manager take it.
struct WordListFile {
    std::vector<std::string> items; // Windows-1252, as the dictation uses them
    // The same items each followed by LF, for the list manager's box, as many as it holds
    // (MaxListBoxCharacters): a character that Windows-1252 lacks ("ĉ", an emoji) is still there.
    QString text;
    // The file after the last item `text` shows, as it stands: the lines beyond the item limit,
    // or beyond what the list manager's box can hold, which saving the list over its file must
    // not drop.
    QString rest;
    // The file is larger than what is read of it, so `rest` stops before the file does.
    bool cutShort = false;
    // The file holds items beyond the first MaxListItems, which the dictation does not use.
    bool itemsLeftOut = false;
};

struct WordListRead {
    std::optional<WordListFile> list;
    QString error; // French, naming the file and the cause, when there is no list
};

// Reads a list file (Windows-1252 or UTF-8, CR LF, LF or lone CR line ends): each line trimmed
// of spaces and tabs, the empty ones skipped, the first 1000 kept; at most the first 4 MiB are
// read. A path that is no readable regular file, and a file holding the control bytes of a
// picture or a program rather than text, give a message instead.
WordListRead readWordList(const std::filesystem::path& path);

// The items in file order, or shuffled so that each one comes once in a pass.
void orderList(WordList& list, bool random, std::mt19937& generator);

// The list as the teacher typed it in the list manager (Windows-1252): every non-empty line is
// an item as it stands, cut to 80 characters. The order of use follows the file order.
void rebuildListFromText(WordList& list, std::string_view text);

// The items each followed by CR LF.
std::string listText(const WordList& list);

// What a paste into the list manager's box may bring. The box holds at most what a list can
// (1000 item lines, 1000 × 81 characters): beyond that the text widget takes seconds to lay it
// out, and the dictation would not read the excess anyway. `before` and `after` are the box's
// text on either side of the pasted text; this is `pasted` cut at the last line that fits.
QString pasteThatFits(QStringView before, QStringView pasted, QStringView after);

// Every character of `text` has a place in Windows-1252, the lists' usual encoding.
bool fitsWindows1252(const QString& text);

// Writes a list in Windows-1252, or in UTF-8 (which the reader recognises) when `utf8` is set,
// with CR LF line ends, replacing the file only once it is whole.
platform::WriteResult saveList(const std::filesystem::path& path, const QString& text, bool utf8);
