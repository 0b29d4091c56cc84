// SPDX-License-Identifier: GPL-3.0-or-later
#include "phonetics/wordexceptions.h"

#include "phonetics/analysiscolumns.h"
#include "phonetics/frenchletters.h"

#include <map>

namespace
{

// Answers whole-word lookups of French words from a hand-written table giving letter groups,
// sounds and two syllable divisions. Entries start as constant text; the first lookup parses them
// into a map keyed by code points, and that map then serves every later lookup without changing.
// Listing the words takes another path: it reads the constant text directly and neither builds nor
// consults the map. An entry that fails to parse is therefore still listed, yet its lookup finds
// nothing, and comparing the two reveals it.
struct Exception {
    // Views a string literal, so it stays valid for the whole run. It must be lower case, since
    // the lookup compares code points exactly and folds nothing.
    std::string_view word;
    // Four texts, in order: letter groups, their sounds, written syllables, oral syllables. The
    // first two are cut by "|" and must have as many parts as each other, "#" standing for a
    // silent group. The last two are cut by "-". In "femme", the groups f|e|mm|e pair with
    // f|a|m|#; "fem-me" starts syllables at letters 0 and 3, while the oral "femme" has the single
    // start 0. A written cut may fall inside a group, as here between the two m's; an oral one
    // comes at a group's first letter.
    AnalysisColumns columns;
};

// In the columns `lexi-bloc-syllabes` prints. The final t of "août" is the voice's reading, so
// that the colours and the sound agree; the "fils" is the son, as the voice is corrected to say.
const Exception Exceptions[] = {
    {"le", {"l|e", "l|ə", "le", "le"}},
    {"la", {"l|a", "l|a", "la", "la"}},
    {"les", {"l|e|s", "l|e|#", "les", "les"}},
    {"des", {"d|e|s", "d|e|#", "des", "des"}},
    {"mes", {"m|e|s", "m|e|#", "mes", "mes"}},
    {"tes", {"t|e|s", "t|e|#", "tes", "tes"}},
    {"ses", {"s|e|s", "s|e|#", "ses", "ses"}},
    {"ces", {"c|e|s", "s|e|#", "ces", "ces"}},
    {"et", {"e|t", "e|#", "et", "et"}},
    {"est", {"e|s|t", "ɛ|#|#", "est", "est"}},
    {"es", {"e|s", "ɛ|#", "es", "es"}},
    {"cet", {"c|e|t", "s|ɛ|t", "cet", "cet"}},
    {"de", {"d|e", "d|ə", "de", "de"}},
    {"du", {"d|u", "d|y", "du", "du"}},
    {"un", {"un", "œ̃", "un", "un"}},
    {"une", {"u|n|e", "y|n|#", "u-ne", "une"}},
    {"dans", {"d|an|s", "d|ɑ̃|#", "dans", "dans"}},
    {"bien", {"b|ien", "b|jɛ̃", "bien", "bien"}},
    {"beaucoup", {"b|eau|c|ou|p", "b|o|k|u|#", "beau-coup", "beau-coup"}},
    {"après", {"a|p|r|è|s", "a|p|ʁ|ɛ|#", "a-près", "a-près"}},
    {"août", {"a|oû|t", "#|u|t", "août", "août"}},
    {"monsieur", {"m|on|s|i|eu|r", "m|ə|s|j|ø|#", "mon-sieur", "mon-sieur"}},
    {"messieurs", {"m|e|ss|i|eu|r|s", "m|e|s|j|ø|#|#", "mes-sieurs", "me-ssieurs"}},
    {"femme", {"f|e|mm|e", "f|a|m|#", "fem-me", "femme"}},
    {"femmes", {"f|e|mm|e|s", "f|a|m|#|#", "fem-mes", "femmes"}},
    {"second", {"s|e|c|on|d", "s|ə|ɡ|ɔ̃|#", "se-cond", "se-cond"}},
    {"seconde", {"s|e|c|on|d|e", "s|ə|ɡ|ɔ̃|d|#", "se-con-de", "se-conde"}},
    {"oignon", {"oi|gn|on", "ɔ|ɲ|ɔ̃", "oi-gnon", "oi-gnon"}},
    {"fils", {"f|i|l|s", "f|i|#|s", "fils", "fils"}},
    {"os", {"o|s", "ɔ|s", "os", "os"}},
    {"bus", {"b|u|s", "b|y|s", "bus", "bus"}},
    {"autobus", {"au|t|o|b|u|s", "o|t|ɔ|b|y|s", "au-to-bus", "au-to-bus"}},
    {"mars", {"m|a|r|s", "m|a|ʁ|s", "mars", "mars"}},
    {"ours", {"ou|r|s", "u|ʁ|s", "ours", "ours"}},
    {"cactus", {"c|a|c|t|u|s", "k|a|k|t|y|s", "cac-tus", "cac-tus"}},
    {"tennis", {"t|e|nn|i|s", "t|e|n|i|s", "ten-nis", "te-nnis"}},
    {"hélas", {"h|é|l|a|s", "#|e|l|a|s", "hé-las", "hé-las"}},
    {"maïs", {"m|a|ï|s", "m|a|i|s", "ma-ïs", "ma-ïs"}},
    {"six", {"s|i|x", "s|i|s", "six", "six"}},
    {"dix", {"d|i|x", "d|i|s", "dix", "dix"}},
    {"sept", {"s|e|p|t", "s|ɛ|#|t", "sept", "sept"}},
    {"huit", {"h|u|i|t", "#|ɥ|i|t", "huit", "huit"}},
    {"gaz", {"g|a|z", "ɡ|a|z", "gaz", "gaz"}},
    {"sud", {"s|u|d", "s|y|d", "sud", "sud"}},
    {"but", {"b|u|t", "b|y|t", "but", "but"}},
    {"ouest", {"ou|e|s|t", "w|ɛ|s|t", "ouest", "ouest"}},
    {"donc", {"d|on|c", "d|ɔ̃|k", "donc", "donc"}},
    {"stop", {"s|t|o|p", "s|t|ɔ|p", "stop", "stop"}},
    {"tabac", {"t|a|b|a|c", "t|a|b|a|#", "ta-bac", "ta-bac"}},
    {"hier", {"h|i|e|r", "#|j|ɛ|ʁ", "hier", "hier"}},
    {"fier", {"f|i|e|r", "f|j|ɛ|ʁ", "fier", "fier"}},
    {"hiver", {"h|i|v|e|r", "#|i|v|ɛ|ʁ", "hi-ver", "hi-ver"}},
    {"enfer", {"en|f|e|r", "ɑ̃|f|ɛ|ʁ", "en-fer", "en-fer"}},
    {"super", {"s|u|p|e|r", "s|y|p|ɛ|ʁ", "su-per", "su-per"}},
    {"amer", {"a|m|e|r", "a|m|ɛ|ʁ", "a-mer", "a-mer"}},
    {"cerf", {"c|e|r|f", "s|ɛ|ʁ|#", "cerf", "cerf"}},
    {"clef", {"c|l|e|f", "k|l|e|#", "clef", "clef"}},
    {"aiguille", {"ai|g|u|i|ll|e", "ɛ|ɡ|ɥ|i|j|#", "ai-gui-lle", "ai-guille"}},
    {"ville", {"v|i|ll|e", "v|i|l|#", "vil-le", "ville"}},
    {"villes", {"v|i|ll|e|s", "v|i|l|#|#", "vil-les", "villes"}},
    {"village", {"v|i|ll|a|g|e", "v|i|l|a|ʒ|#", "vil-la-ge", "vi-llage"}},
    {"mille", {"m|i|ll|e", "m|i|l|#", "mil-le", "mille"}},
    {"tranquille", {"t|r|an|qu|i|ll|e", "t|ʁ|ɑ̃|k|i|l|#", "tran-quil-le", "tran-quille"}},
    {"million", {"m|i|ll|i|on", "m|i|l|j|ɔ̃", "mil-lion", "mi-llion"}},
    {"gentil", {"g|en|t|i|l", "ʒ|ɑ̃|t|i|#", "gen-til", "gen-til"}},
    {"outil", {"ou|t|i|l", "u|t|i|#", "ou-til", "ou-til"}},
    {"fusil", {"f|u|s|i|l", "f|y|z|i|#", "fu-sil", "fu-sil"}},
    {"client", {"c|l|i|en|t", "k|l|i|ɑ̃|#", "cli-ent", "cli-ent"}},
    {"patient", {"p|a|t|i|en|t", "p|a|s|j|ɑ̃|#", "pa-tient", "pa-tient"}},
    {"chorale", {"ch|o|r|a|l|e", "k|ɔ|ʁ|a|l|#", "cho-ra-le", "cho-rale"}},
    {"orchestre", {"o|r|ch|e|s|t|r|e", "ɔ|ʁ|k|ɛ|s|t|ʁ|#", "or-ches-tre", "or-chestre"}},
    {"écho", {"é|ch|o", "e|k|o", "é-cho", "é-cho"}},
    {"chœur", {"ch|œu|r", "k|œ|ʁ", "chœur", "chœur"}},
    {"examen", {"e|x|a|m|en", "ɛ|ɡz|a|m|ɛ̃", "e-xa-men", "e-xa-men"}},
    {"parfum", {"p|a|r|f|um", "p|a|ʁ|f|œ̃", "par-fum", "par-fum"}},
    {"zoo", {"z|oo", "z|o", "zoo", "zoo"}},
    {"pays", {"p|a|y|s", "p|e|i|#", "pa-ys", "pa-ys"}},
    {"paysage", {"p|a|y|s|a|g|e", "p|e|i|z|a|ʒ|#", "pa-y-sa-ge", "pa-y-sage"}},
    {"œil", {"œ|il", "œ|j", "œil", "œil"}},
    {"œufs", {"œu|f|s", "ø|#|#", "œufs", "œufs"}},
    {"bœufs", {"b|œu|f|s", "b|ø|#|#", "bœufs", "bœufs"}},
    {"poêle", {"p|oê|l|e", "p|wa|l|#", "poê-le", "poêle"}},
    {"oeufs", {"oeu|f|s", "ø|#|#", "oeufs", "oeufs"}},
    {"boeufs", {"b|oeu|f|s", "b|ø|#|#", "boeufs", "boeufs"}},
    {"dessus", {"d|e|ss|u|s", "d|ə|s|y|#", "des-sus", "de-ssus"}},
    {"dessous", {"d|e|ss|ou|s", "d|ə|s|u|#", "des-sous", "de-ssous"}},
    {"automne", {"au|t|o|m|n|e", "o|t|ɔ|#|n|#", "au-tom-ne", "au-tomne"}},
    {"wagon", {"w|a|g|on", "v|a|ɡ|ɔ̃", "wa-gon", "wa-gon"}},
    {"yaourt", {"y|a|ou|r|t", "j|a|u|ʁ|t", "ya-ourt", "ya-ourt"}},
    {"xylophone", {"x|y|l|o|ph|o|n|e", "ks|i|l|o|f|ɔ|n|#", "xy-lo-pho-ne", "xy-lo-phone"}},
    {"deuxième", {"d|eu|x|i|è|m|e", "d|ø|z|j|ɛ|m|#", "deu-xiè-me", "deu-xième"}},
    {"sixième", {"s|i|x|i|è|m|e", "s|i|z|j|ɛ|m|#", "si-xiè-me", "si-xième"}},
    {"dixième", {"d|i|x|i|è|m|e", "d|i|z|j|ɛ|m|#", "di-xiè-me", "di-xième"}},
    {"soixante", {"s|oi|x|an|t|e", "s|wa|s|ɑ̃|t|#", "soi-xan-te", "soi-xante"}},
    {"aquarium", {"a|qu|a|r|i|um", "a|kw|a|ʁ|j|ɔm", "a-qua-rium", "a-qua-rium"}},
    {"aujourd'hui", {"au|j|ou|r|d|'|h|u|i", "o|ʒ|u|ʁ|d|#|#|ɥ|i", "au-jour-d'hui", "au-jour-d'hui"}},
};

using ExceptionTable = std::map<std::u32string, WordAnalysis, std::less<>>;

// Gives the parsed form of the entries, as one shared object that lives until the program ends;
// callers get a reference and must not expect a fresh copy.
const ExceptionTable& exceptionTable()
{
    // The lambda runs once, on the first call. The language makes other threads arriving meanwhile
    // wait for it, and as the map is const afterwards, lookups need no lock.
    static const ExceptionTable table = [] {
        ExceptionTable parsed;
        for (const Exception& exception : Exceptions) {
            // A line that does not spell its word is the table's own fault, caught by its
            // test; the word then goes by the rules.
            if (auto analysis = parseAnalysis(exception.word, exception.columns)) {
                // Keys are code points to match the type the lookup receives: "août" is five bytes
                // in UTF-8 but four code points. If a word were entered twice, emplace would keep
                // the first entry and ignore the second.
                parsed.emplace(*frenchletters::decodeUtf8(exception.word), std::move(*analysis));
            }
        }
        return parsed;
    }();
    return table;
}

} // namespace

// Matches the entire word and derives no inflected or respelled form, which is why "ville" and
// "villes", or "œufs" and "oeufs", each have their own entry. A capital letter or an added ending
// is enough to miss.
std::optional<WordAnalysis> exceptionalWord(std::u32string_view lowerWord)
{
    const ExceptionTable& table = exceptionTable();
    // The map's std::less<> compares its keys with the view directly, so no temporary
    // std::u32string is built for each search.
    const auto found = table.find(lowerWord);
    if (found == table.end()) {
        // An ordinary outcome rather than an error: it only says that the word has no parsed
        // entry, which is also the answer for an empty word.
        return std::nullopt;
    }
    // Copies the analysis out, so the caller may change its result without touching the shared
    // table.
    return found->second;
}

// Keeps the order of the entries as written, not the map's sorted order. The views point to string
// literals and so outlive the returned vector.
std::vector<std::string_view> exceptionalWords()
{
    std::vector<std::string_view> words;
    for (const Exception& exception : Exceptions) {
        words.push_back(exception.word);
    }
    return words;
}
