// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

// Whether the final "ent" of a lower-case word is the silent ending of a verb ("ils mangent").
// A word alone cannot say whether "content" is a verb, so the noun or adverb reading wins
// ("moment", "souvent", "parent") unless the ending can only be a verb's ("-aient",
// "-ssent", "-èrent"...) or the word is among the frequent verb forms a child writes.
bool hasSilentVerbEnding(std::u32string_view lowerWord);
