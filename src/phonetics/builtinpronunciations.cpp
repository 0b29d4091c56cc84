// SPDX-License-Identifier: GPL-3.0-or-later
#include "phonetics/builtinpronunciations.h"

#include "phonetics/pronunciationfile.h"

namespace
{

// Checked against espeak-ng 1.51's phonemes (espeak-ng -v fr -x). The [ɥ] of "nuit" or "lui" is
// not among them: the voice has no such phoneme, and its nearest glide [w] would make "lui" say
// "Louis", a wrong word rather than a syllable too many.
constexpr std::string_view Corrections = R"(
# Read with English rules otherwise.
dos = [[d'o]]
mythe = mite
authentique = autentique
# The son; the threads are rarely a child's word.
fils = fisse
# The final syllable is otherwise lost.
testament = testamant
)";

} // namespace

PronunciationTable builtInPronunciations()
{
    return decodePronunciations(Corrections).table;
}
