// SPDX-License-Identifier: GPL-3.0-or-later
#include "phonetics/verbendings.h"

#include <algorithm>
#include <iterator>

namespace
{

// Endings no French noun, adjective or adverb has before "ent".
constexpr std::u32string_view VerbOnlyEndings[] = {
    U"aient",  U"oient", U"uent",  U"éent",  U"yent",  U"ssent", U"nnent", U"ttent",
    U"illent", U"gnent", U"chent", U"èrent", U"irent", U"urent", U"quent"};

// Frequent verb forms of children's texts whose ending a noun or adjective could also have
// ("chantent" like "content", "parlent" like "talent").
constexpr std::u32string_view FrequentVerbForms[] = {
    U"aiment",    U"arrivent", U"attendent", U"bougent",  U"brillent", U"chantent",  U"collent",
    U"comptent",  U"coulent",  U"courent",   U"crient",   U"dansent",  U"demandent", U"descendent",
    U"disent",    U"doivent",  U"dorment",   U"écoutent", U"écrivent", U"entendent", U"entrent",
    U"ferment",   U"fondent",  U"gardent",   U"glissent", U"grimpent", U"habitent",  U"jouent",
    U"lavent",    U"lèvent",   U"lisent",    U"mangent",  U"marchent", U"montent",   U"mordent",
    U"nagent",    U"oublient", U"parlent",   U"partent",  U"pensent",  U"perdent",   U"peuvent",
    U"pleurent",  U"plient",   U"portent",   U"posent",   U"prient",   U"racontent", U"rangent",
    U"regardent", U"rentrent", U"répondent", U"restent",  U"rient",    U"roulent",   U"sautent",
    U"savent",    U"sortent",  U"soufflent", U"suivent",  U"tapent",   U"tirent",    U"tombent",
    U"tournent",  U"trouvent", U"vendent",   U"veulent",  U"vivent",   U"volent",    U"chassent",
    U"copient"};

} // namespace

bool hasSilentVerbEnding(std::u32string_view word)
{
    if (!word.ends_with(U"ent") || word.size() < 5) {
        return false;
    }
    if (std::find(std::begin(FrequentVerbForms), std::end(FrequentVerbForms), word) !=
        std::end(FrequentVerbForms)) {
        return true;
    }
    // "fréquent", "éloquent": the only adjectives in -quent a child meets.
    if (word == U"fréquent" || word == U"éloquent") {
        return false;
    }
    for (const std::u32string_view ending : VerbOnlyEndings) {
        if (word.ends_with(ending)) {
            return true;
        }
    }
    // "amènent", "lèvent": an è two or three letters before the ending.
    const std::size_t stem = word.size() - 3;
    return word[stem - 2] == U'è' || (stem >= 3 && word[stem - 3] == U'è');
}
