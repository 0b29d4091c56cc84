// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/settingsrecord.h"
#include "support/settingsfixture.h"

#include <gtest/gtest.h>
#include <cstdint>
#include <functional>

namespace
{

// A record written by hand, byte by byte at its offsets, independent of the encoder.
class HandWrittenRecord
{
public:
    // Starts at full size and all zero, so put and putText write in place and bytes nobody sets
    // stay zero.
    HandWrittenRecord() : bytes(SettingsRecordBytes, '\0') {}

    // Shifts give the lowest byte first on any machine: 0x00102030 is stored as 30 20 10 00. The
    // offset must leave room for four bytes, as the index is not checked.
    void put(std::size_t offset, std::int32_t value)
    {
        const auto bits = static_cast<std::uint32_t>(value);
        for (std::size_t byte = 0; byte < 4; ++byte) {
            bytes[offset + byte] = static_cast<char>((bits >> (8 * byte)) & 0xFFU);
        }
    }
    // As many bytes are replaced as the text has, so the record keeps its length. The zeros
    // already behind the text end it.
    void putText(std::size_t offset, std::string_view text) { bytes.replace(offset, text.size(), text); }

    // Open to the tests, which can put an encoded record here and then change one field with put.
    std::string bytes;
};

TEST(SettingsRecord, EveryFieldComesBackAsItWasSaved)
{
    const SettingsRecord saved = everyFieldChanged();
    // The second argument is the number of voices. With 3 of them the saved voice 2 is the last
    // one accepted.
    EXPECT_EQ(decodeSettings(encodeSettings(saved), 3), saved);
    EXPECT_EQ(decodeSettings(encodeSettings(SettingsRecord{}), 3), SettingsRecord{});
}

TEST(SettingsRecord, BytesLieAtTheirOffsetsLittleEndian)
{
    HandWrittenRecord expected;
    // Seven numbers of four bytes fill offsets 0 to 27, and the path begins right after them at
    // 28.
    const std::int32_t fields[] = {0x00102030, 0x00060616, 0x0001020C, 2, 1, 1, 1};
    for (std::size_t index = 0; index < std::size(fields); ++index) {
        expected.put(4 * index, fields[index]);
    }
    expected.putText(28, "/home/classe/Liste-de-mots/animaux.txt");
    // Thirteen numbers follow the path field, from 4124 on: 4124 + 13 × 4 = 4176, the size of the
    // whole record.
    const std::int32_t tail[] = {3, 10, 4, 3, 4, 2, 1, 1, 1, 15, 5, 101, 17};
    for (std::size_t index = 0; index < std::size(tail); ++index) {
        expected.put(4124 + 4 * index, tail[index]);
    }

    const std::string written = encodeSettings(everyFieldChanged());
    ASSERT_EQ(written.size(), 4176U);
    EXPECT_EQ(written, expected.bytes);
    EXPECT_EQ(written.substr(4168, 4), std::string("\x65\0\0\0", 4)); // the marker, 101
    EXPECT_EQ(written.substr(4172, 4), std::string("\x11\0\0\0", 4)); // the rate slider, 17
}

TEST(SettingsRecord, OlderRecordsWithoutTheRateKeepTheStartUpRate)
{
    std::string bytes = encodeSettings(everyFieldChanged());
    // The cut falls just after the marker, so it is present but no rate follows it.
    const SettingsRecord withoutRate = decodeSettings(bytes.substr(0, 4172), 3);
    EXPECT_EQ(withoutRate.rateSlider, 8);
    EXPECT_EQ(withoutRate.autoAdvanceDelay, 15);
    EXPECT_EQ(withoutRate.voiceIndex, 2);

    // The low byte turns the marker from 101 into 100. The 17 is still in the last four bytes and
    // must be ignored.
    bytes[4168] = 100; // another marker: what follows it is not a rate
    const SettingsRecord otherMarker = decodeSettings(bytes, 3);
    EXPECT_EQ(otherMarker.rateSlider, 8);
    // The fields before the marker are read as usual.
    EXPECT_EQ(otherMarker.autoPlacement, 1);
}

TEST(SettingsRecord, OutOfRangeFieldsTakeTheirDefaults)
{
    const SettingsRecord defaults;
    struct Case {
        const char* what;
        std::size_t offset;
        std::int32_t value;
        // A function for each case, since a refused value can affect more than one field.
        std::function<void(const SettingsRecord&)> check;
    };
    const Case cases[] = {
        {"cells 1000", 4128, 1000,
         [&](const SettingsRecord& r) {
             // The stored row 4 is itself valid, but it belongs to 10 cells. When the number is
             // refused the row goes to its default too, so the two still agree.
             EXPECT_EQ(r.cellsPerLine, defaults.cellsPerLine);
             EXPECT_EQ(r.cellsPerLineIndex, defaults.cellsPerLineIndex);
         }},
        {"odd cells", 4128, 21, [&](const SettingsRecord& r) { EXPECT_EQ(r.cellsPerLine, 22); }},
        {"lines 50", 4132, 50,
         [&](const SettingsRecord& r) {
             // The same holds for lines, and the row follows the number: with 4 lines, a stored
             // row of 7 is read as 3.
             EXPECT_EQ(r.lineCount, defaults.lineCount);
             EXPECT_EQ(r.lineCountIndex, defaults.lineCountIndex);
         }},
        {"lines selection against the lines", 4136, 7,
         [&](const SettingsRecord& r) { EXPECT_EQ(r.lineCountIndex, r.lineCount - 1); }},
        {"scheme 9", 12, 9, [&](const SettingsRecord& r) { EXPECT_EQ(r.colourScheme, 0); }},
        {"zoom -1", 4124, -1, [&](const SettingsRecord& r) { EXPECT_EQ(r.zoomIndex, 0); }},
        {"voice 500", 4144, 500, [&](const SettingsRecord& r) { EXPECT_EQ(r.voiceIndex, -1); }},
        {"delay 4 s", 4160, 4,
         [&](const SettingsRecord& r) {
             // 4 lies within the bounds of the delay but is not one of the choices, so it is
             // refused as well.
             EXPECT_EQ(r.autoAdvanceDelay, 0);
             EXPECT_EQ(r.autoAdvanceIndex, 0);
         }},
        {"rate 99", 4172, 99, [&](const SettingsRecord& r) { EXPECT_EQ(r.rateSlider, 8); }},
        {"help box 7 is checked", 16, 7, [&](const SettingsRecord& r) { EXPECT_EQ(r.hideHelpIcon, 1); }},
    };
    for (const Case& c : cases) {
        HandWrittenRecord bytes;
        // The other fields keep values unlike the defaults, so a default that is read can be told
        // from the value that was saved.
        bytes.bytes = encodeSettings(everyFieldChanged());
        bytes.put(c.offset, c.value);
        const SettingsRecord read = decodeSettings(bytes.bytes, 3);
        SCOPED_TRACE(c.what);
        c.check(read);
    }
}

TEST(SettingsRecord, ShortOrDamagedFilesGiveDefaultsFromWhereTheyStop)
{
    const std::string whole = encodeSettings(everyFieldChanged());
    EXPECT_EQ(decodeSettings("", 3), SettingsRecord{});
    // Ten bytes hold two whole numbers and half of the third. The half is not used: that colour
    // takes its default, as do the fields after it.
    const SettingsRecord tenBytes = decodeSettings(whole.substr(0, 10), 3);
    EXPECT_EQ(tenBytes.backgroundColour, 0x00102030U);
    EXPECT_EQ(tenBytes.cellColour, 0x00060616U);
    EXPECT_EQ(tenBytes.keyboardPanelColour, SettingsRecord{}.keyboardPanelColour);
    EXPECT_EQ(tenBytes.colourScheme, 0);

    std::string noTerminator = whole;
    // Fills the whole path field, so that no zero byte ends the text and a reader looking for one
    // would run into the zoom.
    noTerminator.replace(28, SettingsPathBytes, SettingsPathBytes, 'x');
    const SettingsRecord unterminated = decodeSettings(noTerminator, 3);
    // The longest path a save keeps, so that saving it again changes nothing.
    EXPECT_EQ(unterminated.wordListPath, std::string(SettingsPathBytes - 1, 'x'));
    EXPECT_EQ(decodeSettings(encodeSettings(unterminated), 3), unterminated);
    EXPECT_EQ(unterminated.zoomIndex, 3); // the fields after the path are read in their place

    SettingsRecord longPath = everyFieldChanged();
    // Longer than the field: the save has to cut it and keep one byte for the final zero.
    longPath.wordListPath = std::string(5000, 'y');
    const std::string written = encodeSettings(longPath);
    // The size is unchanged, so a long path does not push the later fields from their offsets.
    ASSERT_EQ(written.size(), 4176U);
    EXPECT_EQ(decodeSettings(written, 3).wordListPath, std::string(SettingsPathBytes - 1, 'y'));
}

} // namespace
