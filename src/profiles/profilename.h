// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <vector>

// The longest first name a teacher may give, in characters (Unicode code points).
constexpr int MaxProfileNameLength = 200;

// Why `name` cannot name a child, in French for the teacher who typed it; empty when it can.
// A name is kept exactly as typed (accents, spaces, apostrophes, "..", "/": it never becomes a
// path). It is refused when it is empty or only spaces, longer than MaxProfileNameLength, holds a
// control character or a line break (the profile file keeps it on one line), or reads the same as
// one of `namesInUse`.
QString profileNameProblem(const QString& name, const std::vector<QString>& namesInUse);

// Two names a child would take for the same on a tile: equal once spaces around and between the
// words, letter case and accents are set aside ("Léa", "lea ", "LÉA").
bool sameProfileName(const QString& first, const QString& second);
