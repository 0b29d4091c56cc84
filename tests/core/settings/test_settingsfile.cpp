// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/settingsfile.h"
#include "state/timerid.h"
#include "support/boardfixture.h"
#include "support/settingsfixture.h"
#include "support/tempfolder.h"
#include "support/testprogram.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <vector>

namespace
{

// Runs a program in a folder of its own up to the end of its start. The folder is declared first,
// so it is destroyed last and outlives the program using it.
struct StartedProgram {
    TempFolder folder;
    std::unique_ptr<TestProgram> test;

    // Without an argument there is no settings file at all; an empty string gives an empty file,
    // which is another case.
    explicit StartedProgram(const std::optional<std::string>& settings = std::nullopt)
    {
        if (settings) {
            folder.write("defaut", *settings);
        }
        // Both files must be there before the program is built and started, because the start
        // reads them. The line "le chat" is what tests look for on the board.
        folder.write("defautabc", "$1\r\n$X10\r\n$Y5\r\n#0\r\nle chat\r\nboit");
        test = std::make_unique<TestProgram>(folder.path());
        test->program->start();
        // The test timers are fired by hand, so the deferred part of the start is run here and the
        // tests find it done.
        test->timers->fire(DeferredStartupTimer);
    }
    ProgramState& state() { return test->program->state(); }
    // Tells whether the file exists, so it says something about a save only when no settings were
    // given at the start.
    bool saved() const { return std::filesystem::exists(folder.path() / "defaut"); }
};

TEST(SettingsFile, APanelChangeWritesTheWholeRecord)
{
    StartedProgram started;
    // The start alone must leave no file, or the check after the change would prove nothing.
    ASSERT_FALSE(started.saved());
    started.test->program->settingsChoices().chooseRate(15);
    const std::string bytes = started.folder.read("defaut");
    ASSERT_EQ(bytes.size(), 4176U);
    // The marker 101 and the rate 15, lowest byte first. The length 8 is given because the text
    // contains zero bytes.
    EXPECT_EQ(bytes.substr(4168), std::string("\x65\0\0\0\x0F\0\0\0", 8));
    EXPECT_EQ(decodeSettings(bytes, 0), settingsFromState(started.state()));
}

TEST(SettingsFile, NothingIsWrittenWhileThePuzzleIsOnScreen)
{
    StartedProgram started;
    // Changed after the start, so the two choices below meet a running program with the puzzle in
    // front.
    started.state().module = Module::Puzzle;
    started.test->program->settingsChoices().chooseRate(3);
    started.test->program->settingsChoices().setAutoPlacement(true);
    EXPECT_FALSE(started.saved());
}

TEST(SettingsFile, TheLastRunsChoicesComeBackWithoutBeingWrittenAgain)
{
    SettingsRecord last;
    // Numbers and list rows have to agree: 4 lines are row 3, and 10 cells are row 4, since 2 × 4
    // + 2 = 10.
    last.lineCount = 4;
    last.lineCountIndex = 3;
    last.cellsPerLine = 10;
    last.cellsPerLineIndex = 4;
    last.zoomIndex = 2;
    last.colourScheme = 1;
    last.autoPlacement = 1;
    last.rateSlider = 12;
    last.autoAdvanceDelay = 7;
    // The rate takes the last four of the 4176 bytes, so this cut drops it and the 12 set above
    // never reaches the program.
    const std::string withoutRate = encodeSettings(last).substr(0, 4172);
    StartedProgram started(withoutRate);
    const ProgramState& state = started.state();
    EXPECT_EQ(state.board.lineCount, 4);
    EXPECT_EQ(state.board.cellsPerLine, 10);
    EXPECT_EQ(state.board.cellSize, QSize(60, 60));
    EXPECT_FLOAT_EQ(state.keyboard.iconScale, 0.67F);
    EXPECT_EQ(state.tileSet.tiles[0].width, 60);
    EXPECT_EQ(state.keys.colourScheme, 1);
    EXPECT_EQ(state.panel.autoPlacement, 1);
    EXPECT_EQ(state.speech.panelRate, -2); // no rate in this record
    EXPECT_EQ(state.wordList.autoAdvanceDelay, 7);
    EXPECT_EQ(boardLine(state, 0).substr(0, 7), "le chat");
    // Had the program saved during its start, the file would have grown to 4176 bytes with a rate.
    EXPECT_EQ(started.folder.read("defaut"), withoutRate);
    EXPECT_EQ(state.display.settingsLoading, 0);
}

TEST(SettingsFile, ADamagedFileStillGivesAWorkingBoard)
{
    const std::string whole = encodeSettings(SettingsRecord{});
    // Gives a copy of the default record with one number replaced, lowest byte first. The value is
    // made unsigned before shifting, so -1 becomes four bytes of 0xFF.
    const auto with = [&whole](std::size_t offset, std::int32_t value) {
        std::string bytes = whole;
        for (std::size_t byte = 0; byte < 4; ++byte) {
            bytes[offset + byte] = static_cast<char>((static_cast<std::uint32_t>(value) >> (8 * byte)) & 0xFF);
        }
        return bytes;
    };
    const std::pair<const char*, std::string> files[] = {
        {"cells 1000", with(4128, 1000)}, {"lines 50", with(4132, 50)},
        {"scheme 9", with(12, 9)},        {"zoom -1", with(4124, -1)},
        {"voice 500", with(4144, 500)},   {"empty", ""},
        {"ten bytes", whole.substr(0, 10)}};
    for (const auto& [what, bytes] : files) {
        SCOPED_TRACE(what);
        StartedProgram started(bytes);
        const ProgramState& state = started.state();
        // The same defaults are expected for each file, because at most one field differs from
        // them and its value is refused.
        EXPECT_EQ(state.board.cellsPerLine, 22);
        EXPECT_EQ(state.board.lineCount, 6);
        EXPECT_EQ(state.keys.colourScheme, 0);
        EXPECT_EQ(state.board.cellSize, QSize(40, 40));
        EXPECT_EQ(state.tileSet.keyCount, 41);
        EXPECT_EQ(boardLine(state, 0).substr(0, 7), "le chat");
        expectBoardInvariants(state);
    }
}

// Loading puts each field where saving takes it from, once the program has rebuilt the keys and
// the board from the panel's choices, as it does after loading. Each check box alone as well,
// so that two boxes swapped show.
TEST(SettingsFile, ARecordAppliedToTheStateIsTheRecordItSaves)
{
    std::vector<SettingsRecord> records = {everyFieldChanged()};
    for (const SettingRow& row : SettingsTable) {
        if (row.kind == SettingKind::CheckBox) {
            // emplace_back returns the new default record, in which just this box is then checked.
            setStoredNumber(records.emplace_back(), row, 1);
        }
    }
    for (const SettingsRecord& record : records) {
        ProgramState state;
        applySettingsRecord(record, state);
        // These four lines stand in for the rebuilding. Saving reads the values in use, while
        // loading fills the panel's, so without them the records would differ. Row 4 of the cells
        // gives 2 × 4 + 2 = 10.
        state.keys.colourScheme = state.panel.colourIndex;
        state.keys.zoomIndex = state.panel.zoomIndex;
        state.board.cellsPerLine = 2 * state.panel.cellsPerLineIndex + 2;
        state.board.lineCount = state.panel.lineCountIndex + 1;
        EXPECT_EQ(settingsFromState(state), record);
    }

    ProgramState state;
    applySettingsRecord(everyFieldChanged(), state);
    // The slider's 17 gives a rate of 7, ten less. The default slider position 8 gives the -2 seen
    // above in the same way.
    EXPECT_EQ(state.speech.panelRate, 7);
    SettingsRecord noVoice = everyFieldChanged();
    noVoice.voiceIndex = -1; // no voice saved: the one chosen at start-up stays
    // Applied to the same state on purpose: voice 2 from the first record must survive.
    applySettingsRecord(noVoice, state);
    EXPECT_EQ(state.voices.selectedVoiceIndex, 2);
}

} // namespace

TEST(SettingsFile, APipeOrADeviceNamedLikeTheSettingsIsNoSettings)
{
    TempFolder folder;
    ASSERT_EQ(::mkfifo((folder.path() / "defaut").c_str(), 0600), 0);
    EXPECT_FALSE(readSettingsFile(folder.path() / "defaut")) << "and no wait for a writer";
    // This device never ends, so reading up to the end of the file would not return.
    EXPECT_FALSE(readSettingsFile("/dev/zero"));
}
