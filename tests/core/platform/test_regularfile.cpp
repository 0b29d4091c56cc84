// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/regularfile.h"
#include "support/tempfolder.h"

#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace
{

// Runs whole-file reading and start-of-file reading over one table of file kinds, with a limit of
// 8 bytes. Each row holds a function that builds its path in the temporary folder it is given, so
// nothing is created until the loop reaches that row. An expected nullopt means the read is
// refused, which differs from the empty string that an empty file gives.
struct ReadCase {
    const char* name;
    std::function<std::filesystem::path(const TempFolder&)> make;
    std::optional<std::string> expected;
};

TEST(RegularFile, ReadsOnlyRegularFilesWithinTheLimit)
{
    const auto file = [](const std::string& bytes) {
        // The bytes are captured by value because the returned lambda outlives the call, and with
        // it the string that a reference would point to.
        return [bytes](const TempFolder& folder) {
            folder.write("file", bytes);
            return folder.path() / "file";
        };
    };
    const ReadCase cases[] = {
        {"regular file at the limit", file("12345678"), "12345678"},
        {"empty file", file(""), ""},
        {"one byte too many", file("123456789"), std::nullopt},
        {"folder",
         [](const TempFolder& folder) {
             std::filesystem::create_directory(folder.path() / "sub");
             return folder.path() / "sub";
         },
         std::nullopt},
        // No writer ever comes: opening or reading it the ordinary way would wait forever.
        {"pipe",
         [](const TempFolder& folder) {
             const auto path = folder.path() / "pipe";
             EXPECT_EQ(::mkfifo(path.c_str(), 0600), 0);
             return path;
         },
         std::nullopt},
        {"endless device", [](const TempFolder&) { return std::filesystem::path("/dev/zero"); },
         std::nullopt},
        {"missing file", [](const TempFolder& folder) { return folder.path() / "absent"; },
         std::nullopt},
        {"link to a regular file",
         [](const TempFolder& folder) {
             folder.write("target", "linked");
             std::filesystem::create_symlink(folder.path() / "target", folder.path() / "link");
             return folder.path() / "link";
         },
         "linked"},
    };
    for (const ReadCase& readCase : cases) {
        SCOPED_TRACE(readCase.name);
        const TempFolder folder;
        EXPECT_EQ(platform::readRegularFile(readCase.make(folder), 8), readCase.expected);
        // The start of a file is read on the same terms; a longer file gives its first bytes.
        const TempFolder again;
        // The path is built a second time, so it needs a fresh folder: mkfifo and create_symlink
        // both fail when the name already exists.
        const std::optional<std::string> start =
            platform::readRegularFileStart(readCase.make(again), 8);
        // Nine bytes against a limit of 8 is the one row where the two functions differ: the whole
        // read is refused, the start gives "12345678".
        if (std::string(readCase.name) == "one byte too many") {
            EXPECT_EQ(start, "12345678");
        } else {
            EXPECT_EQ(start, readCase.expected);
        }
    }
}

} // namespace
