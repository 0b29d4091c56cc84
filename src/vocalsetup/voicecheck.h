// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "vocalsetup/voicepackages.h"

#include <filesystem>
#include <QString>

namespace vocalsetup
{

// vocalsetup started with this switch lists espeak-ng's voices and ends. libespeak-ng keeps one
// global state that cannot be set up twice in a process, and must see the files an installation
// has just added, so every check sets it up afresh in such a child.
inline constexpr char ListVoicesSwitch[] = "--list-voices";

// The child's side: sets the library up as Lexi-Bloc does and prints the main language of each
// of its voices, one per line. 0 on success; 1, with nothing printed, when the library cannot be
// set up (no data, or data it cannot read).
int printVoiceLanguages();

// Whether espeak-ng, set up afresh in `program` --list-voices, has a French voice: one whose
// language is "fr" or starts with "fr-".
bool frenchVoiceCanSpeak(const QString& program);

// The folder espeak-ng takes its data from, chosen by the library itself (ESPEAK_DATA_PATH, then
// ~/espeak-ng-data, then the system's folder).
std::filesystem::path espeakDataPath();

// Whether the Canadian French MBROLA voice can speak here: mbrola, its ca1 database and
// espeak-ng's voice file for it all present.
bool canadianVoiceCanSpeak();

// The product's check for either voice; `program` is vocalsetup's own executable.
bool voiceCanSpeak(Voice voice, const QString& program);

} // namespace vocalsetup
