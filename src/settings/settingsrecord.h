// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "state/colour.h"

#include <cstddef>
#include <string>
#include <string_view>

// The settings file "defaut": one binary record, no header, 32-bit little-endian signed
// integers but for the 4,096-byte word-list path, 4,176 bytes in all:
//   0 background colour, 4 cell colour, 8 keyboard panel colour (0x00BBGGRR), 12 colour scheme,
//   16 hide the list help icon, 20 random draw, 24 hide the list solution icon,
//   28 word-list path (NUL-terminated, zeros after), 4124 zoom index, 4128 cells per line,
//   4132 lines, 4136 lines selection, 4140 cells selection, 4144 voice index,
//   4148 sound effects off, 4152 visual effects off, 4156 automatic placement,
//   4160 automatic passage delay (s), 4164 its selection, 4168 format marker 101,
//   4172 rate slider 0..20.
// Older records stop after the marker (4,172 bytes) or carry another marker: they have no rate.
// Each field's default and range are in settings/settingstable.h.
constexpr std::size_t SettingsPathBytes = 4096;
constexpr std::size_t SettingsRecordBytes = 4176;
constexpr int SettingsFormatMarker = 101;

// One record as stored.
struct SettingsRecord {
    // Every field at its default from the settings table: a first run's choices.
    SettingsRecord();

    ColorRef backgroundColour{};
    ColorRef cellColour{};
    ColorRef keyboardPanelColour{};
    int colourScheme{};
    int hideHelpIcon{};
    int randomDraw{};
    int hideSolutionIcon{};
    std::string wordListPath; // the file system's bytes, at most 4,095
    int zoomIndex{};
    int cellsPerLine{};
    int lineCount{};
    int lineCountIndex{};    // lineCount - 1
    int cellsPerLineIndex{}; // (cellsPerLine - 2) / 2
    int voiceIndex{};        // -1: the voice chosen at start-up stays
    int soundEffectsOff{};
    int visualEffectsOff{};
    int autoPlacement{};
    int autoAdvanceDelay{};
    int autoAdvanceIndex{};
    int rateSlider{}; // rate + 10

    bool operator==(const SettingsRecord&) const = default;
};

// The 4,176 bytes of a record; a path too long for its field is cut to 4,095 bytes.
std::string encodeSettings(const SettingsRecord& record);

// Reads a record from file bytes. Fields are read in order and reading stops at the first one
// the bytes do not hold whole. A field outside its range takes its default, so any bytes, a
// foreign or damaged file included, give a record the board can use: the geometry fits the
// 8 x 40 board and its selections agree with it, the voice index lies within `voiceCount`
// voices. The rate is read only after the marker 101.
SettingsRecord decodeSettings(std::string_view bytes, int voiceCount);
