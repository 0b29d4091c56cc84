// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/atomicfile.h"
#include "settings/settingsrecord.h"
#include "state/programstate.h"

#include <filesystem>
#include <optional>
#include <string>

// The record of the choices in force: colours, keyboard, board size, panel boxes, voice, rate,
// and the list manager's choices.
SettingsRecord settingsFromState(const ProgramState& state);

// Writes the whole record to the settings file, atomically. Nothing is written while the
// puzzle is on screen (its colours are its own) or while the file is being applied; the
// result is then ok.
[[nodiscard]] platform::WriteResult SaveSettings(const ProgramState& state);

// The settings file's bytes, at most one record's worth; nothing when there is no file or it
// cannot be read.
std::optional<std::string> readSettingsFile(const std::filesystem::path& path);
