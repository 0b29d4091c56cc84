// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "speech/spokennames.h"

#include <functional>
#include <QPoint>
#include <vector>

class SpeechWorker;

// Told, from the audio's thread, the cells of each word of a text as it starts to be heard, then
// an empty list once the whole text has been heard.
using HeardCells = std::function<void(const std::vector<QPoint>& cells)>;

// For each character of a text to speak, the cells it was taken from (board coordinates).
using CellsOfCharacters = std::vector<std::vector<QPoint>>;

// Speaks `spoken`, whose characters come from the characters of a text with `cells`; with
// `heard`, each word reports its cells as the voice reaches it. Only the text and its cells
// reach the voice: where they came from is the caller's.
void speakFollowed(SpeechWorker& speechWorker, const SpokenText& spoken,
                   const CellsOfCharacters& cells, const HeardCells& heard);
