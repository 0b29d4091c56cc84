// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "speech/speechengine.h"

#include <string>

// How the voice list names a voice for a French reader, in UTF-8: the voice's language and
// region in French, first letter capitalised ("Français (Belgique)", "Allemand",
// "Anglais (Royaume-Uni)"); MBROLA voices say so ("Français canadien (MBROLA)"). The engine's
// own name is kept for a language French has no name for. Only what is shown: the voice is still
// chosen and kept by its place in the table.
std::string frenchVoiceLabel(const VoiceInfo& voice);
