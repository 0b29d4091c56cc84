// SPDX-License-Identifier: GPL-3.0-or-later
// Word lists: a list file opened for the dictation, and the list manager's typed text.
#include "board/wordlist.h"
#include "fuzzsupport.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

namespace
{

// The file reader takes a path only: each input becomes the content of one memory file, named by
// its descriptor's path, so nothing is left on disk when a run aborts.
int memoryFile = -1;

std::vector<std::string> readAsFile(std::string_view bytes)
{
    require(::ftruncate(memoryFile, 0) == 0 && ::pwrite(memoryFile, bytes.data(), bytes.size(),
                                                        0) == static_cast<ssize_t>(bytes.size()),
            "input written to the memory file");
    const std::filesystem::path path = "/proc/self/fd/" + std::to_string(memoryFile);
    const WordListRead read = readWordList(path);
    // A regular file is read, unless it does not look like text.
    require(read.list.has_value() != !read.error.isEmpty(), "a list or a message");
    if (!read.list) {
        return {};
    }
    require(read.list->text.size() <= MaxListBoxCharacters, "the box holds what it shows");
    return read.list->items;
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\0';
}

void checkFile(std::string_view bytes)
{
    const std::vector<std::string> items = readAsFile(bytes);
    require(items.size() <= static_cast<std::size_t>(MaxListItems), "at most 1000 items");
    for (const std::string& item : items) {
        require(!item.empty(), "no empty item");
        require(item.find('\n') == std::string::npos, "one line per item");
        require(item.front() != ' ' && item.front() != '\t', "item trimmed at the start");
        require(!isBlank(item.back()), "item trimmed at the end");
    }
}

void checkTypedText(std::string_view text)
{
    WordList list;
    rebuildListFromText(list, text);
    require(list.items == list.fileOrderItems, "typed items in file order");
    require(list.fileOrderItems.size() <= static_cast<std::size_t>(MaxListItems),
            "at most 1000 typed items");
    for (const std::string& item : list.fileOrderItems) {
        require(!item.empty(), "no empty typed item");
        require(item.size() <= static_cast<std::size_t>(MaxTypedItemLength), "typed item length");
        require(item.find('\n') == std::string::npos, "one line per typed item");
    }
    WordList again;
    rebuildListFromText(again, listText(list));
    require(again == list, "the list manager's text gives the same list again");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    memoryFile = ::memfd_create("liste.txt", MFD_CLOEXEC);
    require(memoryFile >= 0, "a memory file");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    checkFile(bytes);
    checkTypedText(bytes);
    return 0;
}
