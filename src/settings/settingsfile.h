// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/atomicfile.h"
#include "settings/settingsrecord.h"
#include "settings/settingstable.h"
#include "state/programstate.h"

#include <filesystem>
#include <optional>
#include <string>

// The record of the choices in force: colours, keyboard, board size, panel boxes, voice, rate,
// and the list manager's choices.
SettingsRecord settingsFromState(const ProgramState& state);

// A loaded record's fields into the state: the panel's choices, the palette, the list manager's
// choices and the rate. What follows from them (keys and board rebuilt at the zoom, colours and
// size, the voice applied) is the program's to do. A voice index of -1 leaves the selected
// voice as it is.
void applySettingsRecord(const SettingsRecord& record, ProgramState& state);

// Writes the whole record to the settings file, atomically. Nothing is written while the
// puzzle is on screen (its colours are its own) or while the file is being applied; the
// result is then ok.
[[nodiscard]] platform::WriteResult SaveSettings(const ProgramState& state);

// The settings file's bytes, at most one record's worth; nothing when there is no file or it
// cannot be read.
std::optional<std::string> readSettingsFile(const std::filesystem::path& path);
