// SPDX-License-Identifier: GPL-3.0-or-later
#include "phonetics/letterrules.h"

#include "phonetics/frenchletters.h"
#include "phonetics/verbendings.h"

#include <unordered_map>

namespace
{

// A context is a sequence of tokens, read outwards from the rule's letters:
//   a lower-case letter   that letter
//   [...]                 one of the letters inside
//   V / C                 any vowel / any consonant letter
//   K                     a consonant other than m, n, h (what makes a vowel nasal)
//   F                     e, é, è, ê, ë, i, î, ï, y (what softens c and g)
//   O / L                 b c d f g k p t v / l r (the two letters of "bl", "tr"...)
//   #                     the start (left) or the end (right) of the word
//   $                     (right only) the end of the word, or a last s or x before it
enum class Condition {
    None,
    FirstVowel, // no sounded vowel before in the word: "le", "je"
    NotFirstVowel,
};

struct Rule {
    std::u32string_view letters;
    std::u32string_view left;
    std::u32string_view right;
    std::string_view sound; // empty: silent
    Condition condition = Condition::None;
};

// Ordered: at each letter the first matching rule wins, so the special cases come before the
// general one of each letter.
constexpr Rule Rules[] = {
    // a
    {U"aim", U"", U"K", "ɛ̃"},
    {U"aim", U"", U"$", "ɛ̃"},
    {U"ain", U"", U"K", "ɛ̃"},
    {U"ain", U"", U"$", "ɛ̃"},
    {U"a", U"", U"ill", "a"}, // paille
    {U"a", U"", U"il$", "a"}, // travail
    {U"ai", U"", U"", "ɛ"},
    {U"aî", U"", U"", "ɛ"},
    {U"a", U"", U"yV", "ɛ"}, // crayon: the y is an i for both sides
    {U"au", U"", U"", "o"},
    {U"am", U"", U"[bp]", "ɑ̃"},
    {U"an", U"", U"K", "ɑ̃"},
    {U"an", U"", U"$", "ɑ̃"},
    {U"a", U"", U"", "a"},
    {U"à", U"", U"", "a"},
    {U"â", U"", U"", "a"},
    {U"ä", U"", U"", "a"},
    {U"æ", U"", U"", "e"},
    // b
    {U"bb", U"", U"", "b"},
    {U"b", U"m", U"$", ""}, // plomb
    {U"b", U"", U"", "b"},
    // c
    {U"ch", U"", U"L", "k"}, // chrétien, chlore
    {U"ch", U"", U"n", "k"}, // technique
    {U"ch", U"", U"", "ʃ"},
    {U"cc", U"", U"F", "ks"},
    {U"cc", U"", U"", "k"},
    {U"ck", U"", U"", "k"},
    {U"c", U"", U"qu", ""},
    {U"c", U"", U"F", "s"},
    {U"c", U"n", U"$", ""}, // blanc, banc
    {U"c", U"", U"", "k"},
    {U"ç", U"", U"", "s"},
    // d
    {U"dd", U"", U"", "d"},
    {U"d", U"", U"$", ""},
    {U"d", U"", U"", "d"},
    // e
    {U"eau", U"", U"", "o"},
    {U"eu", U"", U"il", "œ"}, // feuille, fauteuil
    {U"eu", U"", U"$", "ø"},
    {U"eu", U"", U"t$", "ø"},
    {U"eu", U"", U"[sz]V", "ø"},
    {U"eu", U"", U"C$", "œ"},
    {U"eu", U"", U"Ce$", "œ"},
    {U"eu", U"", U"tre$", "ø"}, // feutre
    {U"eu", U"", U"OLe$", "œ"}, // peuple
    {U"eu", U"", U"CV", "ø"},   // jeudi
    {U"eu", U"", U"", "œ"},
    {U"eû", U"", U"", "ø"},
    {U"ein", U"", U"K", "ɛ̃"},
    {U"ein", U"", U"$", "ɛ̃"},
    {U"e", U"", U"ill", "ɛ"}, // abeille
    {U"e", U"", U"il$", "ɛ"}, // soleil
    {U"ei", U"", U"", "ɛ"},
    {U"em", U"#", U"m", "ɑ̃"}, // emmener
    {U"en", U"#", U"n", "ɑ̃"}, // ennui
    {U"en", U"y", U"K", "ɛ̃"}, // moyen
    {U"en", U"y", U"$", "ɛ̃"},
    {U"en", U"é", U"$", "ɛ̃"}, // européen
    {U"em", U"", U"K", "ɑ̃"},
    {U"em", U"", U"$", "ɑ̃"},
    {U"en", U"", U"K", "ɑ̃"},
    {U"en", U"", U"$", "ɑ̃"},
    {U"er", U"", U"$", "e", Condition::NotFirstVowel}, // chanter, rochers
    {U"ez", U"", U"#", "e"},
    {U"e", U"", U"t$", "ɛ"},                           // poulet
    {U"e", U"", U"d$", "e", Condition::NotFirstVowel}, // pied
    {U"e", U"", U"#", "ə", Condition::FirstVowel},     // le, je
    {U"e", U"", U"$", ""},                             // table, tables
    {U"e", U"V", U"ment", ""},                         // remerciement
    {U"e", U"#r", U"ss", "ə"},                         // ressembler
    {U"e", U"#", U"ss", "e"},                          // essai
    {U"e", U"", U"x", "ɛ"},
    {U"e", U"", U"OL", "ə"}, // secret, reprendre
    {U"e", U"", U"chV", "ə"},
    {U"e", U"", U"phV", "ə"},
    {U"e", U"", U"thV", "ə"},
    {U"e", U"", U"quV", "ə"},
    {U"e", U"", U"guF", "ə"},
    {U"e", U"", U"gnV", "ə"},
    {U"e", U"", U"CC", "ɛ"}, // merci, belle
    {U"e", U"", U"C$", "ɛ"}, // mer, sel, chef
    {U"e", U"", U"", "ə"},
    {U"é", U"", U"", "e"},
    {U"è", U"", U"", "ɛ"},
    {U"ê", U"", U"", "ɛ"},
    {U"ë", U"", U"", "ɛ"},
    // f
    {U"ff", U"", U"", "f"},
    {U"f", U"", U"", "f"},
    // g
    {U"g", U"", U"ueil", "ɡ"}, // orgueil
    {U"gn", U"", U"", "ɲ"},
    {U"gu", U"", U"F", "ɡ"},
    {U"ge", U"", U"[aoâôu]", "ʒ"}, // pigeon, mangeons
    {U"gg", U"", U"F", "ɡʒ"},
    {U"gg", U"", U"", "ɡ"},
    {U"g", U"", U"F", "ʒ"},
    {U"g", U"n", U"$", ""}, // long, sang
    {U"g", U"", U"t$", ""}, // doigt, vingt
    {U"g", U"", U"", "ɡ"},
    // h
    {U"h", U"", U"", ""},
    // i
    {U"ill", U"[aeœ]", U"", "j"}, // paille, abeille, œillet
    {U"ill", U"ou", U"", "j"},    // grenouille
    {U"ill", U"eu", U"", "j"},    // feuille
    {U"il", U"[aeœ]", U"$", "j"}, // travail, soleil
    {U"il", U"ou", U"$", "j"},    // fenouil
    {U"il", U"eu", U"$", "j"},    // fauteuil
    {U"il", U"ue", U"$", "j"},    // accueil
    {U"ien", U"", U"c", "jɑ̃"},    // science, patience
    {U"ien", U"", U"K", "jɛ̃"},
    {U"ien", U"", U"$", "jɛ̃"},
    {U"im", U"", U"[bp]", "ɛ̃"},
    {U"in", U"", U"K", "ɛ̃"},
    {U"in", U"", U"$", "ɛ̃"},
    {U"i", U"", U"e$", "i"},   // vie, amie
    {U"i", U"OL", U"y", "i"},  // the y is the glide: "févriyé"
    {U"i", U"OL", U"V", "ij"}, // crier, ouvrier
    {U"i", U"", U"V", "j"},    // piano, lion
    {U"i", U"", U"", "i"},
    {U"î", U"", U"", "i"},
    {U"ï", U"", U"", "i"},
    // j, k
    {U"j", U"", U"", "ʒ"},
    {U"k", U"", U"", "k"},
    // l
    {U"ll", U"#i", U"", "l"}, // illustrer
    {U"ll", U"i", U"", "j"},  // fille, aiguille
    {U"ll", U"", U"", "l"},
    {U"l", U"", U"", "l"},
    // m, n
    {U"mm", U"", U"", "m"},
    {U"m", U"", U"", "m"},
    {U"nn", U"", U"", "n"},
    {U"n", U"", U"", "n"},
    // o
    // "oe" for "œ", as a keyboard without the ligature writes it: "coeur", "oeil".
    {U"oeu", U"", U"$", "ø"},
    {U"oeu", U"", U"d$", "ø"},
    {U"oeu", U"", U"", "œ"},
    {U"oe", U"", U"il", "œ"},
    {U"o", U"", U"oin", ""}, // shampooing
    {U"oo", U"", U"", "o"},  // zoo, igloo
    {U"oin", U"", U"K", "wɛ̃"},
    {U"oin", U"", U"$", "wɛ̃"},
    {U"oi", U"", U"", "wa"},
    {U"oî", U"", U"", "wa"},
    {U"o", U"", U"yV", "wa"}, // voyage: the y is an i for both sides
    {U"ou", U"", U"e$", "u"},
    {U"ou", U"", U"ent#", "u"},
    {U"ou", U"", U"ill", "u"}, // grenouille
    {U"ou", U"", U"il$", "u"}, // fenouil
    {U"ou", U"", U"V", "w"},   // oui, jouer
    {U"ou", U"", U"", "u"},
    {U"oû", U"", U"", "u"},
    {U"où", U"", U"", "u"},
    {U"om", U"", U"K", "ɔ̃"},
    {U"om", U"", U"$", "ɔ̃"},
    {U"on", U"", U"K", "ɔ̃"},
    {U"on", U"", U"$", "ɔ̃"},
    {U"o", U"", U"$", "o"},
    {U"o", U"", U"[tp]$", "o"}, // mot, trop
    {U"o", U"", U"sV", "o"},    // rose
    {U"o", U"", U"z", "o"},
    {U"o", U"", U"sse$", "o"}, // grosse
    // Closed by a consonant and a mute e: "école", "poche"; open before a consonant and a
    // sounded vowel: "moto", "cochon", as the voice says them.
    {U"o", U"", U"Ce$", "ɔ"},
    {U"o", U"", U"che$", "ɔ"},
    {U"o", U"", U"gne$", "ɔ"},
    {U"o", U"", U"que$", "ɔ"},
    {U"o", U"", U"phe$", "ɔ"},
    {U"o", U"", U"CV", "o"},
    {U"o", U"", U"chV", "o"},
    {U"o", U"", U"phV", "o"},
    {U"o", U"", U"gnV", "o"},
    {U"o", U"", U"quV", "o"},
    {U"o", U"", U"guV", "o"},
    {U"o", U"", U"thV", "o"},
    {U"o", U"", U"", "ɔ"},
    {U"ô", U"", U"", "o"},
    {U"ö", U"", U"", "o"},
    // œ
    {U"œu", U"", U"$", "ø"},  // vœu
    {U"œu", U"", U"d$", "ø"}, // nœud
    {U"œu", U"", U"", "œ"},
    {U"œ", U"", U"", "œ"},
    // p
    {U"ph", U"", U"", "f"},
    {U"pp", U"", U"", "p"},
    {U"p", U"m", U"t", ""}, // compter
    {U"p", U"", U"$", ""},  // loup, temps
    {U"p", U"", U"", "p"},
    // q
    {U"qu", U"", U"", "k"},
    {U"q", U"", U"", "k"},
    // r
    {U"rr", U"", U"", "ʁ"},
    {U"r", U"", U"", "ʁ"},
    // s
    {U"sc", U"", U"F", "s"}, // piscine
    {U"sch", U"", U"", "ʃ"},
    {U"sh", U"", U"", "ʃ"},
    {U"ss", U"", U"", "s"},
    {U"s", U"", U"#", ""},
    {U"s", U"V", U"V", "z"},
    {U"s", U"", U"", "s"},
    // t
    {U"th", U"", U"", "t"},
    {U"tt", U"", U"", "t"},
    {U"t", U"[sx]", U"", "t"}, // question
    {U"t", U"", U"ion", "s"},  // attention
    {U"t", U"", U"iel", "s"},  // essentiel
    {U"t", U"a", U"ien", "s"}, // patient
    {U"t", U"c", U"$", "t"},   // direct
    {U"t", U"", U"$", ""},
    {U"t", U"", U"", "t"},
    // u
    {U"ue", U"[cg]", U"il", "œ"}, // accueil, cueillir
    {U"um", U"", U"#", "ɔm"},     // album
    {U"um", U"", U"K", "œ̃"},
    {U"un", U"", U"K", "œ̃"},
    {U"un", U"", U"$", "œ̃"},
    {U"u", U"", U"e$", "y"},
    {U"u", U"", U"yV", "ɥi"}, // tuyau: the y is an i for both sides
    {U"u", U"", U"V", "ɥ"},   // nuit, nuage
    {U"u", U"", U"", "y"},
    {U"ù", U"", U"", "y"},
    {U"û", U"", U"", "y"},
    {U"ü", U"", U"", "y"},
    // v, w
    {U"v", U"", U"", "v"},
    {U"w", U"", U"", "w"},
    // x
    {U"x", U"#e", U"V", "ɡz"},  // exemple
    {U"x", U"i", U"ième", "z"}, // deuxième, dixième
    {U"x", U"", U"#", ""},      // deux, prix
    {U"x", U"", U"", "ks"},
    // y
    {U"y", U"V", U"V", "j"}, // crayon, tuyau
    {U"y", U"#", U"V", "j"}, // yeux
    {U"ym", U"", U"K", "ɛ̃"},
    {U"ym", U"", U"$", "ɛ̃"},
    {U"yn", U"", U"K", "ɛ̃"},
    {U"yn", U"", U"$", "ɛ̃"},
    {U"y", U"", U"", "i"},
    {U"ÿ", U"", U"", "i"},
    // z
    {U"zz", U"", U"", "dz"},
    {U"z", U"", U"#", ""},
    {U"z", U"", U"", "z"},
};

bool inSet(std::u32string_view set, char32_t c)
{
    return set.find(c) != std::u32string_view::npos;
}

bool tokenMatches(char32_t token, char32_t c)
{
    switch (token) {
    case U'V':
        return frenchletters::isVowel(c);
    case U'C':
        return frenchletters::isConsonant(c);
    case U'K':
        return frenchletters::isConsonant(c) && !inSet(U"mnh", c);
    case U'F':
        return inSet(U"eéèêëiîïy", c);
    case U'O':
        return inSet(U"bcdfgkptv", c);
    case U'L':
        return c == U'l' || c == U'r';
    default:
        return token == c;
    }
}

// The tokens of a context, each a set of letters or one of the classes above.
std::vector<std::u32string_view> tokensOf(std::u32string_view context)
{
    std::vector<std::u32string_view> tokens;
    for (std::size_t at = 0; at < context.size();) {
        if (context[at] == U'[') {
            const std::size_t close = context.find(U']', at);
            tokens.push_back(context.substr(at + 1, close - at - 1));
            at = close + 1;
        } else {
            tokens.push_back(context.substr(at, 1));
            ++at;
        }
    }
    return tokens;
}

bool oneTokenMatches(std::u32string_view token, char32_t c)
{
    if (token.size() > 1) {
        return inSet(token, c);
    }
    return tokenMatches(token[0], c);
}

bool isPluralEnd(std::u32string_view word, std::size_t at)
{
    return at + 1 == word.size() && (word[at] == U's' || word[at] == U'x');
}

bool rightMatches(std::u32string_view word, std::size_t at, std::u32string_view context)
{
    for (const std::u32string_view token : tokensOf(context)) {
        if (token == U"#") {
            return at == word.size();
        }
        if (token == U"$") {
            return at == word.size() || isPluralEnd(word, at);
        }
        if (at >= word.size() || !oneTokenMatches(token, word[at])) {
            return false;
        }
        ++at;
    }
    return true;
}

bool leftMatches(std::u32string_view word, std::size_t at, std::u32string_view context)
{
    const std::vector<std::u32string_view> tokens = tokensOf(context);
    for (auto token = tokens.rbegin(); token != tokens.rend(); ++token) {
        if (*token == U"#") {
            return at == 0;
        }
        if (at == 0 || !oneTokenMatches(*token, word[at - 1])) {
            return false;
        }
        --at;
    }
    return true;
}

// A glide counts: "jouer" and "pied" have a vowel before their last e.
bool anyVowelSound(const std::vector<LetterGroup>& groups)
{
    for (const LetterGroup& group : groups) {
        if (hasVowelSound(group.sound) || isGlideSound(group.sound)) {
            return true;
        }
    }
    return false;
}

bool conditionHolds(Condition condition, const std::vector<LetterGroup>& before)
{
    switch (condition) {
    case Condition::FirstVowel:
        return !anyVowelSound(before);
    case Condition::NotFirstVowel:
        return anyVowelSound(before);
    case Condition::None:
        break;
    }
    return true;
}

const std::unordered_map<char32_t, std::vector<const Rule*>>& rulesByFirstLetter()
{
    static const auto byLetter = [] {
        std::unordered_map<char32_t, std::vector<const Rule*>> map;
        for (const Rule& rule : Rules) {
            map[rule.letters[0]].push_back(&rule);
        }
        return map;
    }();
    return byLetter;
}

bool isSchwa(const LetterGroup& group)
{
    return group.sound == "ə";
}

// A mute e between two consonant sounds goes unheard when a single consonant separates it from
// the vowel before ("samedi" [samdi], "maintenant" [mɛ̃tnɑ̃]) and is said after two ("vendredi"),
// as the voice says them.
void dropUnsaidMuteE(std::vector<LetterGroup>& groups)
{
    for (std::size_t i = 0; i < groups.size(); ++i) {
        if (!isSchwa(groups[i])) {
            continue;
        }
        std::size_t consonantsBefore = 0;
        bool vowelBefore = false;
        for (std::size_t j = i; j-- > 0;) {
            if (groups[j].silent()) {
                continue;
            }
            if (hasVowelSound(groups[j].sound)) {
                vowelBefore = true;
                break;
            }
            consonantsBefore += phonemesOfSound(groups[j].sound).size();
        }
        bool vowelAfter = false;
        for (std::size_t j = i + 1; j < groups.size() && !vowelAfter; ++j) {
            vowelAfter = hasVowelSound(groups[j].sound);
        }
        if (vowelBefore && vowelAfter && consonantsBefore == 1) {
            groups[i].sound.clear();
        }
    }
}

std::vector<LetterGroup> groupsOf(std::u32string_view word, std::size_t end)
{
    std::vector<LetterGroup> groups;
    const auto& byLetter = rulesByFirstLetter();
    for (std::size_t at = 0; at < end;) {
        const Rule* chosen = nullptr;
        const auto candidates = byLetter.find(word[at]);
        if (candidates != byLetter.end()) {
            for (const Rule* rule : candidates->second) {
                if (word.substr(at).starts_with(rule->letters) &&
                    at + rule->letters.size() <= end && leftMatches(word, at, rule->left) &&
                    rightMatches(word, at + rule->letters.size(), rule->right) &&
                    conditionHolds(rule->condition, groups)) {
                    chosen = rule;
                    break;
                }
            }
        }
        if (chosen == nullptr) {
            return {};
        }
        groups.push_back({at, chosen->letters.size(), std::string(chosen->sound)});
        at += chosen->letters.size();
    }
    return groups;
}

} // namespace

bool hasVowelSound(std::string_view sound)
{
    const std::optional<std::u32string> decoded = frenchletters::decodeUtf8(sound);
    return decoded && decoded->find_first_of(U"aeiouyɛɔøœəɑ") != std::u32string::npos;
}

bool isGlideSound(std::string_view sound)
{
    return sound == "j" || sound == "w" || sound == "ɥ";
}

std::vector<std::string> phonemesOfSound(std::string_view sound)
{
    std::vector<std::string> phonemes;
    for (const char32_t c : frenchletters::decodeUtf8(sound).value_or(U"")) {
        // The nasal tilde belongs to the vowel before it.
        if (c == U'\u0303' && !phonemes.empty()) {
            phonemes.back() += frenchletters::encodeUtf8(std::u32string(1, c));
        } else {
            phonemes.push_back(frenchletters::encodeUtf8(std::u32string(1, c)));
        }
    }
    return phonemes;
}

std::vector<LetterGroup> groupsByRules(std::u32string_view piece)
{
    if (hasSilentVerbEnding(piece)) {
        // Read as the form without "nt" ("mangent" as "mange"), whose final e is mute, then
        // the n and the t are as silent as that e.
        std::u32string stem(piece.substr(0, piece.size() - 2));
        std::vector<LetterGroup> groups = groupsOf(stem, stem.size());
        if (!groups.empty() && groups.back().silent() && groups.back().count == 1) {
            dropUnsaidMuteE(groups);
            groups.push_back({piece.size() - 2, 1, ""});
            groups.push_back({piece.size() - 1, 1, ""});
            return groups;
        }
    }
    std::vector<LetterGroup> groups = groupsOf(piece, piece.size());
    dropUnsaidMuteE(groups);
    return groups;
}

bool canSound(std::u32string_view letters, std::string_view sound)
{
    for (const Rule& rule : Rules) {
        if (rule.letters == letters && rule.sound == sound) {
            return true;
        }
    }
    return false;
}
