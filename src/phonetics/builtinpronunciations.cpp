// SPDX-License-Identifier: GPL-3.0-or-later
#include "phonetics/builtinpronunciations.h"

#include "phonetics/pronunciationfile.h"

namespace
{

// Checked against espeak-ng 1.51's phonemes (espeak-ng -v fr -x). The library has no [ɥ]: its
// [w] is the only rounded glide it has, and it keeps "nuit" one syllable instead of "nu-i".
constexpr std::string_view Corrections = R"(
# Read with English rules otherwise.
dos = [[d'o]]
mythe = mite
authentique = autentique
# The son; the threads are rarely a child's word.
fils = fisse
# The final syllable is otherwise lost.
testament = testamant
# [ɥ] as one syllable.
nuit = [[nw'i]]
huit = [[w'it]]
lui = [[lw'i]]
fruit = [[frw'i]]
pluie = [[plw'i]]
cuisine = [[kwiz'in]]
aujourd'hui = [[oZurdw'i]]
)";

} // namespace

PronunciationTable builtInPronunciations()
{
    return decodePronunciations(Corrections).table;
}
