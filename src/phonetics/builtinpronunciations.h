// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "phonetics/pronunciationtable.h"

// The program's own corrections of the voice's French, in the pronunciations' file format; the
// teacher's file is laid over them word by word.
PronunciationTable builtInPronunciations();
