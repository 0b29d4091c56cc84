// SPDX-License-Identifier: GPL-3.0-or-later
#include "phonetics/builtinpronunciations.h"

#include "phonetics/pronunciationfile.h"

namespace
{

// Checked against espeak-ng 1.51's phonemes (espeak-ng -v fr -x) and the pronunciation list in
// the tests. The [ɥ] of "nuit" or "lui" needs nothing: the voice writes it "y" but, before [i]
// and [ɛ̃], makes it a glide a fraction of its vowel's length, one syllable to the ear.
constexpr std::string_view Corrections = R"(
# Read with English rules otherwise.
dos = [[d'o]]
mythe = mite
authentique = autentique
week-end = ouikènde
football = [[futb'ol]]
igloo = iglou
pull = pul
rythme = ritme
# The son; the threads are rarely a child's word.
fils = fisse
# The final syllable is otherwise lost.
testament = testamant
# Said as two words, "dize u-itt", otherwise.
dix-huit = [[dizy'it]]
# A full [i] before the vowel otherwise: two syllables, or none at all in "kiwi" (w/, unlike w,
# leaves the i a vowel).
rien = [[rj'E~]]
kiwi = [[kiw/'i]]
# The glide between the vowels is otherwise missing.
février = févriyé
bibliothèque = [[biblijOt'Ek]]
# Otherwise "jeûne".
jeune = [[Z'Wn]]
# Otherwise read as a verb's infinitive, [ame].
amer = [[am'Er]]
# The spelling's old letters otherwise sound: [onjɔ̃], [ʃɑ̃pɔwɛ̃ɡ], [kɔwbwa].
oignon = [[On^'O~]]
shampooing = champoin
cowboy = [[kob'Oj]]
# [dz] and, as the school's alphabet teaches it, [ks].
pizza = pidza
xylophone = ksilophone
)";

} // namespace

PronunciationTable builtInPronunciations()
{
    return decodePronunciations(Corrections).table;
}
