// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/progressfile.h"
#include "progress/progressline.h"
#include "progress/progresswriter.h"
#include "support/tempfolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

namespace
{

// Checks the tab-separated progress record from three sides: the text of one line, the reader that
// turns bytes or a path back into events, and the writer that appends events to a file. Two sample
// events and their encoded lines are shared by the tests, which join them, cut them short or mix
// them with bad lines to build file contents. One test pins the header and a line to literal text,
// so that expectations built with the same encoder rest on known bytes. The writer tests compare
// the file itself or read it back through the reader.
ProgressEvent chatWritten()
{
    ProgressEvent event;
    event.date = QStringLiteral("2027-01-04T10:15:02");
    event.session = QStringLiteral("2027-01-04T10:00:00");
    event.list = QStringLiteral("animaux");
    event.item = QStringLiteral("chat");
    event.seconds = 12;
    event.rightFirstTime = true;
    return event;
}

// Starts from the other event, so kind, session and list are the same in both; the solution flag
// keeps its default, which is the 0 after the helps in the literal line below.
ProgressEvent elephantHelped()
{
    ProgressEvent event = chatWritten();
    event.date = QStringLiteral("2027-01-04T10:16:40");
    event.item = QStringLiteral("éléphant");
    event.wrongLetters = 2;
    event.helps = 1;
    event.seconds = 51;
    event.rightFirstTime = false;
    return event;
}

// The header and both lines carry their own line feed. The cut cases rely on it: one byte taken
// off the end leaves a line with all its columns but no end.
const std::string Header = progressHeader();
const std::string Chat = progressLine(chatWritten());
const std::string Elephant = progressLine(elephantHelped());

// Expects plain line feeds: a text that already had carriage returns would get a second one at
// each line end.
std::string withCrLf(std::string text)
{
    std::string out;
    for (const char c : text) {
        if (c == '\n') {
            out += '\r';
        }
        out += c;
    }
    return out;
}

struct ReaderCase {
    // Becomes the last part of the test's name, so GoogleTest needs it unique and made of letters,
    // digits or underscores.
    const char* name;
    // A std::string because the Binary case contains zero bytes; it passes its length, 10, since a
    // plain literal would stop at the first zero.
    std::string bytes;
    std::vector<ProgressEvent> events; // expected; ignored when foreign
    bool foreign = false;
    int skipped = 0;
    bool lastLineCut = false;
};

class ProgressReader : public testing::TestWithParam<ReaderCase>
{
};

} // namespace

TEST(ProgressLine, TheHeaderNamesTheFormatItsVersionAndTheColumns)
{
    EXPECT_EQ(Header, "Lexi-Bloc progrès 1\tdate\tséance\tliste\télément\tlettres fausses\taides\t"
                      "solution\tsecondes\tdu premier coup\n");
    // After the kind come date, session, list and item, then 2 wrong letters, 1 help, no solution,
    // 51 seconds and 0 for not right first time. The header puts the format's name and version
    // where a line has its kind.
    EXPECT_EQ(Elephant,
              "dictée\t2027-01-04T10:16:40\t2027-01-04T10:00:00\tanimaux\téléphant\t2\t1\t"
              "0\t51\t0\n");
}

TEST(ProgressLine, TabsAndLineEndsInAnItemDoNotSplitTheLine)
{
    ProgressEvent event = chatWritten();
    // A tab, a carriage return and a line feed each become one space, so the pair before "noir"
    // leaves two spaces in the item read back.
    event.item = QStringLiteral("le\tchat\r\nnoir");
    const ProgressRead read = readProgressBytes(Header + progressLine(event), QStringLiteral("f"));
    ASSERT_TRUE(read.events);
    ASSERT_EQ(read.events->size(), 1U);
    EXPECT_EQ(read.events->front().item, QStringLiteral("le chat  noir"));
}

TEST_P(ProgressReader, ReadsWhatIsWholeAndRefusesAForeignFile)
{
    const ReaderCase& row = GetParam();
    const ProgressRead read = readProgressBytes(row.bytes, QStringLiteral("/école/progres.tsv"));
    // A refusal is an absent list of events, not an empty one: an empty file is a valid record
    // with nothing in it.
    if (row.foreign) {
        EXPECT_FALSE(read.events);
        EXPECT_EQ(read.error, QStringLiteral("Le fichier /école/progres.tsv n'est pas un relevé de "
                                             "progrès de Lexi-Bloc : il n'est pas lu."));
        // Stops here because there is no list to dereference for a refused file.
        return;
    }
    ASSERT_TRUE(read.events) << read.error.toStdString();
    EXPECT_EQ(*read.events, row.events);
    EXPECT_EQ(read.skippedLines, row.skipped);
    EXPECT_EQ(read.lastLineCut, row.lastLineCut);
}

// The 20 bytes kept of Elephant end inside its date; the 25 kept of Chat do too, but a line feed
// follows, so that line counts as skipped and not as cut. A last line without its end is left out
// even when its columns are complete, since a shortened last field could look just the same. A
// header still lacking its end gives an empty record, not a foreign file. In the later version,
// columns are found by their names in the header, "note" is ignored and absent columns keep their
// defaults.
INSTANTIATE_TEST_SUITE_P(
    Files, ProgressReader,
    testing::Values(
        ReaderCase{"Empty", "", {}}, ReaderCase{"HeaderOnly", Header, {}},
        ReaderCase{"TwoLines", Header + Chat + Elephant, {chatWritten(), elephantHelped()}},
        ReaderCase{"CrLf", withCrLf(Header + Chat + Elephant), {chatWritten(), elephantHelped()}},
        ReaderCase{"ByteOrderMark", "\xEF\xBB\xBF" + Header + Chat, {chatWritten()}},
        ReaderCase{
            "LastLineCut", Header + Chat + Elephant.substr(0, 20), {chatWritten()}, false, 0, true},
        ReaderCase{"LastLineWholeButUnended",
                   Header + Chat + Elephant.substr(0, Elephant.size() - 1),
                   {chatWritten()},
                   false,
                   0,
                   true},
        ReaderCase{"HeaderBeingWritten", Header.substr(0, Header.size() - 1), {}},
        ReaderCase{"LineCutThenEnded",
                   Header + Chat.substr(0, 25) + "\n" + Elephant,
                   {elephantHelped()},
                   false,
                   1},
        ReaderCase{"BlankLinesIgnored", Header + "\n" + Chat + "\r\n", {chatWritten()}},
        ReaderCase{"UnknownKindAndBadNumberSkipped",
                   Header + "jeu\tx\n" + Chat + "dictée\td\ts\tl\ti\tdeux\t0\t0\t1\t1\n",
                   {chatWritten()},
                   false,
                   2},
        // A later version's file: an added column, columns in another order.
        ReaderCase{"LaterVersion",
                   "Lexi-Bloc progrès 2\télément\tdate\tnote\n"
                   "dictée\tchat\t2027-01-04T10:15:02\tA\n",
                   {ProgressEvent{ProgressKind::DictationItem,
                                  QStringLiteral("2027-01-04T10:15:02"),
                                  {},
                                  {},
                                  QStringLiteral("chat")}}},
        ReaderCase{"WordList", "chat\r\nchien\r\n", {}, true},
        ReaderCase{"Spreadsheet",
                   "\xEF\xBB\xBF\xC3\x89l\xC3\xA8ve;S\xC3\xA9"
                   "ance\r\n",
                   {},
                   true},
        ReaderCase{"WrongVersion", "Lexi-Bloc progrès x\tdate\télément\n", {}, true},
        ReaderCase{"Binary", std::string("\x89PNG\r\n\x1A\n\0\0", 10), {}, true}),
    [](const testing::TestParamInfo<ReaderCase>& info) { return info.param.name; });

TEST(ProgressFile, AMissingFileIsAnEmptyRecordAndAFolderIsRefused)
{
    TempFolder folder;
    const ProgressRead missing = readProgressFile(folder.path() / "progres.tsv");
    ASSERT_TRUE(missing.events);
    EXPECT_TRUE(missing.events->empty());

    std::filesystem::create_directory(folder.path() / "dossier");
    const ProgressRead directory = readProgressFile(folder.path() / "dossier");
    // Unlike a missing file, a folder at the path must not pass for a child who has done nothing
    // yet.
    EXPECT_FALSE(directory.events);
    EXPECT_TRUE(directory.error.contains(QStringLiteral("dossier")));
}

TEST(ProgressWriterTest, WritesTheHeaderOnceThenOneLinePerEvent)
{
    TempFolder folder;
    const std::filesystem::path file = folder.path() / "progres.tsv";
    ProgressWriter writer;
    ASSERT_TRUE(writer.append(file, chatWritten()).ok);
    ASSERT_TRUE(writer.append(file, elephantHelped()).ok);
    EXPECT_EQ(folder.read("progres.tsv"), Header + Chat + Elephant);

    // A later run adds to the same file without a second header.
    ProgressWriter later;
    // This writer has no memory of the first one, so it has to find from the file that the header
    // is already there.
    ASSERT_TRUE(later.append(file, chatWritten()).ok);
    EXPECT_EQ(folder.read("progres.tsv"), Header + Chat + Elephant + Chat);
}

TEST(ProgressWriterTest, ALineAKillCutIsEndedSoTheNextOneStaysWhole)
{
    TempFolder folder;
    // Leaves what a stopped write would: a last line that breaks off inside its date, with no line
    // feed.
    folder.write("progres.tsv", Header + Chat + Elephant.substr(0, 20));
    ProgressWriter writer;
    ASSERT_TRUE(writer.append(folder.path() / "progres.tsv", chatWritten()).ok);
    const ProgressRead read = readProgressFile(folder.path() / "progres.tsv");
    ASSERT_TRUE(read.events);
    EXPECT_EQ(*read.events, (std::vector{chatWritten(), chatWritten()}));
    // The append closes the broken line before adding its own. Without that, the new event would
    // be glued to the fragment and lost with it.
    EXPECT_EQ(read.skippedLines, 1);
}

TEST(ProgressWriterTest, AFileRemovedWhileOpenIsStartedAnew)
{
    TempFolder folder;
    const std::filesystem::path file = folder.path() / "progres.tsv";
    ProgressWriter writer;
    ASSERT_TRUE(writer.append(file, chatWritten()).ok);
    // On POSIX systems an open file stays writable after its name is removed, so a writer that
    // went on with it would lose the events unseen. The new file must start with a header and hold
    // just the second event.
    std::filesystem::remove(file);
    ASSERT_TRUE(writer.append(file, elephantHelped()).ok);
    EXPECT_EQ(folder.read("progres.tsv"), Header + Elephant);
}

TEST(ProgressWriterTest, AForeignFileOrAFolderIsNeverWrittenAndSaidInFrench)
{
    TempFolder folder;
    folder.write("liste.txt", "chat\r\nchien\r\n");
    ProgressWriter writer;
    const platform::WriteResult foreign = writer.append(folder.path() / "liste.txt", chatWritten());
    EXPECT_FALSE(foreign.ok);
    EXPECT_NE(foreign.error.find("n'est pas un relevé de progrès"), std::string::npos);
    EXPECT_EQ(folder.read("liste.txt"), "chat\r\nchien\r\n");

    std::filesystem::create_directory(folder.path() / "dossier");
    const platform::WriteResult directory = writer.append(folder.path() / "dossier", chatWritten());
    EXPECT_FALSE(directory.ok);
    EXPECT_FALSE(directory.error.empty());

    // The writer does not create the parent folder; it fails and says that the folder does not
    // exist.
    const platform::WriteResult missingFolder =
        writer.append(folder.path() / "absent" / "progres.tsv", chatWritten());
    EXPECT_FALSE(missingFolder.ok);
    EXPECT_NE(missingFolder.error.find("le dossier n'existe pas"), std::string::npos);
}

TEST(ProgressWriterTest, APipeInTheFilesPlaceDoesNotHoldTheWriter)
{
    TempFolder folder;
    const std::filesystem::path pipe = folder.path() / "progres.tsv";
    // Mode 0600 lets the owner write, so the refusal below cannot come from permissions.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    ProgressWriter writer;
    // Opening a pipe for writing normally waits for a reader, and there is none here: a mistake in
    // this place would show as a test that hangs, not as one that fails.
    EXPECT_FALSE(writer.append(pipe, chatWritten()).ok);
}
