// SPDX-License-Identifier: GPL-3.0-or-later
#include "speech/espeakengine.h"
#include "speech/voicelabels.h"
#include "support/capturingaudiosink.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace
{

// Compares the French label of each voice in one table with what frenchVoiceLabel returns, and
// checks that table against the voices a real EspeakEngine lists. The first test needs no engine:
// it hands the three descriptive strings of each row to the function. The second starts from the
// engine and searches the table for each voice it reports, so the two tests together tie the
// labels to voices that exist. Both read the same constant rows and change nothing, so they can
// run in either order.
struct LabelCase {
    // Matched exactly and with its capitals: "gmw/en-GB-scotland" goes with the language
    // "en-gb-scotland", so one cannot be derived by copying the other.
    const char* identifier;
    // Not unique, so it cannot serve as a key alone. Both Cantonese rows have "yue", and both
    // Canadian MBROLA rows have "fr-ca".
    const char* language;
    // Kept character for character as the engine gives it. The space that ends "Cherokee " and the
    // underscore in "Lang_Belta" belong to the match, and tidying them here would make the engine
    // test miss the row.
    const char* name;
    // The whole expected text, accents and brackets included. Voices that would otherwise read
    // alike keep something to tell them apart: "mb/mb-ca1" expects "(MBROLA)" and "mb/mb-ca2"
    // expects "(MBROLA 2)".
    const char* label;
};

// Every voice espeak-ng 1.51 gives on Debian 12 (`espeak-ng --voices`), then the French MBROLA
// voices Debian packages.
// clang-format off
const LabelCase labelCases[] = {
    {"gmw/af", "af", "Afrikaans", "Afrikaans"},
    {"sem/am", "am", "Amharic", "Amharique"},
    {"roa/an", "an", "Aragonese", "Aragonais"},
    {"sem/ar", "ar", "Arabic", "Arabe"},
    {"inc/as", "as", "Assamese", "Assamais"},
    {"trk/az", "az", "Azerbaijani", "Azerbaïdjanais"},
    {"trk/ba", "ba", "Bashkir", "Bachkir"},
    {"zle/be", "be", "Belarusian", "Biélorusse"},
    {"zls/bg", "bg", "Bulgarian", "Bulgare"},
    {"inc/bn", "bn", "Bengali", "Bengali"},
    {"inc/bpy", "bpy", "Bishnupriya Manipuri", "Bishnupriya"},
    {"zls/bs", "bs", "Bosnian", "Bosniaque"},
    {"roa/ca", "ca", "Catalan", "Catalan"},
    {"iro/chr", "chr-us-qaaa-x-west", "Cherokee ", "Cherokee (États-Unis)"},
    {"sit/cmn", "cmn", "Chinese (Mandarin, latin as English)", "Chinois mandarin (lettres latines lues en anglais)"},
    {"sit/cmn-Latn-pinyin", "cmn-latn-pinyin", "Chinese (Mandarin, latin as Pinyin)", "Chinois mandarin (lettres latines lues en pinyin)"},
    {"zlw/cs", "cs", "Czech", "Tchèque"},
    {"trk/cv", "cv", "Chuvash", "Tchouvache"},
    {"cel/cy", "cy", "Welsh", "Gallois"},
    {"gmq/da", "da", "Danish", "Danois"},
    {"gmw/de", "de", "German", "Allemand"},
    {"grk/el", "el", "Greek", "Grec"},
    {"gmw/en-029", "en-029", "English (Caribbean)", "Anglais (Caraïbes)"},
    {"gmw/en", "en-gb", "English (Great Britain)", "Anglais (Royaume-Uni)"},
    {"gmw/en-GB-scotland", "en-gb-scotland", "English (Scotland)", "Anglais (Écosse)"},
    {"gmw/en-GB-x-gbclan", "en-gb-x-gbclan", "English (Lancaster)", "Anglais (Lancaster)"},
    {"gmw/en-GB-x-gbcwmd", "en-gb-x-gbcwmd", "English (West Midlands)", "Anglais (Midlands de l'Ouest)"},
    {"gmw/en-GB-x-rp", "en-gb-x-rp", "English (Received Pronunciation)", "Anglais (prononciation standard britannique)"},
    {"gmw/en-US", "en-us", "English (America)", "Anglais (États-Unis)"},
    {"gmw/en-US-nyc", "en-us-nyc", "English (America, New York City)", "Anglais (New York)"},
    {"art/eo", "eo", "Esperanto", "Espéranto"},
    {"roa/es", "es", "Spanish (Spain)", "Espagnol (Espagne)"},
    {"roa/es-419", "es-419", "Spanish (Latin America)", "Espagnol (Amérique latine)"},
    {"urj/et", "et", "Estonian", "Estonien"},
    {"eu", "eu", "Basque", "Basque"},
    {"ira/fa", "fa", "Persian", "Persan"},
    {"ira/fa-Latn", "fa-latn", "Persian (Pinglish)", "Persan (latin)"},
    {"urj/fi", "fi", "Finnish", "Finnois"},
    {"roa/fr-BE", "fr-be", "French (Belgium)", "Français (Belgique)"},
    {"roa/fr-CH", "fr-ch", "French (Switzerland)", "Français (Suisse)"},
    {"roa/fr", "fr-fr", "French (France)", "Français (France)"},
    {"cel/ga", "ga", "Gaelic (Irish)", "Irlandais"},
    {"cel/gd", "gd", "Gaelic (Scottish)", "Gaélique écossais"},
    {"sai/gn", "gn", "Guarani", "Guarani"},
    {"grk/grc", "grc", "Greek (Ancient)", "Grec ancien"},
    {"inc/gu", "gu", "Gujarati", "Goudjarati"},
    {"sit/hak", "hak", "Hakka Chinese", "Hakka"},
    {"map/haw", "haw", "Hawaiian", "Hawaïen"},
    {"sem/he", "he", "Hebrew", "Hébreu"},
    {"inc/hi", "hi", "Hindi", "Hindi"},
    {"zls/hr", "hr", "Croatian", "Croate"},
    {"roa/ht", "ht", "Haitian Creole", "Créole haïtien"},
    {"urj/hu", "hu", "Hungarian", "Hongrois"},
    {"ine/hy", "hy", "Armenian (East Armenia)", "Arménien oriental"},
    {"ine/hyw", "hyw", "Armenian (West Armenia)", "Arménien occidental"},
    {"art/ia", "ia", "Interlingua", "Interlingua"},
    {"poz/id", "id", "Indonesian", "Indonésien"},
    {"art/io", "io", "Ido", "Ido"},
    {"gmq/is", "is", "Icelandic", "Islandais"},
    {"roa/it", "it", "Italian", "Italien"},
    {"jpx/ja", "ja", "Japanese", "Japonais"},
    {"art/jbo", "jbo", "Lojban", "Lojban"},
    {"ccs/ka", "ka", "Georgian", "Géorgien"},
    {"trk/kk", "kk", "Kazakh", "Kazakh"},
    {"esx/kl", "kl", "Greenlandic", "Groenlandais"},
    {"dra/kn", "kn", "Kannada", "Kannada"},
    {"ko", "ko", "Korean", "Coréen"},
    {"inc/kok", "kok", "Konkani", "Konkani"},
    {"ira/ku", "ku", "Kurdish", "Kurde"},
    {"trk/ky", "ky", "Kyrgyz", "Kirghize"},
    {"itc/la", "la", "Latin", "Latin"},
    {"gmw/lb", "lb", "Luxembourgish", "Luxembourgeois"},
    {"art/lfn", "lfn", "Lingua Franca Nova", "Lingua franca nova"},
    {"bat/lt", "lt", "Lithuanian", "Lituanien"},
    {"bat/ltg", "ltg", "Latgalian", "Latgalien"},
    {"bat/lv", "lv", "Latvian", "Letton"},
    {"poz/mi", "mi", "Māori", "Maori"},
    {"zls/mk", "mk", "Macedonian", "Macédonien"},
    {"dra/ml", "ml", "Malayalam", "Malayalam"},
    {"inc/mr", "mr", "Marathi", "Marathi"},
    {"poz/ms", "ms", "Malay", "Malais"},
    {"sem/mt", "mt", "Maltese", "Maltais"},
    {"sit/my", "my", "Myanmar (Burmese)", "Birman"},
    {"gmq/nb", "nb", "Norwegian Bokmål", "Norvégien bokmål"},
    {"azc/nci", "nci", "Nahuatl (Classical)", "Nahuatl classique"},
    {"inc/ne", "ne", "Nepali", "Népalais"},
    {"gmw/nl", "nl", "Dutch", "Néerlandais"},
    {"trk/nog", "nog", "Nogai", "Nogaï"},
    {"cus/om", "om", "Oromo", "Oromo"},
    {"inc/or", "or", "Oriya", "Odia"},
    {"inc/pa", "pa", "Punjabi", "Pendjabi"},
    {"roa/pap", "pap", "Papiamento", "Papiamento"},
    {"art/piqd", "piqd", "Klingon", "Klingon"},
    {"zlw/pl", "pl", "Polish", "Polonais"},
    {"roa/pt", "pt", "Portuguese (Portugal)", "Portugais (Portugal)"},
    {"roa/pt-BR", "pt-br", "Portuguese (Brazil)", "Portugais (Brésil)"},
    {"art/py", "py", "Pyash", "Pyash"},
    {"art/qdb", "qdb", "Lang_Belta", "Belter"},
    {"qu", "qu", "Quechua", "Quechua"},
    {"myn/quc", "quc", "K'iche'", "Quiché"},
    {"art/qya", "qya", "Quenya", "Quenya"},
    {"roa/ro", "ro", "Romanian", "Roumain"},
    {"zle/ru", "ru", "Russian", "Russe"},
    {"zle/ru-LV", "ru-lv", "Russian (Latvia)", "Russe (Lettonie)"},
    {"inc/sd", "sd", "Sindhi", "Sindhi"},
    {"tai/shn", "shn", "Shan (Tai Yai)", "Shan"},
    {"inc/si", "si", "Sinhala", "Cingalais"},
    {"art/sjn", "sjn", "Sindarin", "Sindarin"},
    {"zlw/sk", "sk", "Slovak", "Slovaque"},
    {"zls/sl", "sl", "Slovenian", "Slovène"},
    {"urj/smj", "smj", "Lule Saami", "Same de Lule"},
    {"ine/sq", "sq", "Albanian", "Albanais"},
    {"zls/sr", "sr", "Serbian", "Serbe"},
    {"gmq/sv", "sv", "Swedish", "Suédois"},
    {"bnt/sw", "sw", "Swahili", "Swahili"},
    {"dra/ta", "ta", "Tamil", "Tamoul"},
    {"dra/te", "te", "Telugu", "Télougou"},
    {"tai/th", "th", "Thai", "Thaï"},
    {"trk/tk", "tk", "Turkmen", "Turkmène"},
    {"bnt/tn", "tn", "Setswana", "Tswana"},
    {"trk/tr", "tr", "Turkish", "Turc"},
    {"trk/tt", "tt", "Tatar", "Tatar"},
    {"trk/ug", "ug", "Uyghur", "Ouïghour"},
    {"zle/uk", "uk", "Ukrainian", "Ukrainien"},
    {"inc/ur", "ur", "Urdu", "Ourdou"},
    {"trk/uz", "uz", "Uzbek", "Ouzbek"},
    {"aav/vi", "vi", "Vietnamese (Northern)", "Vietnamien (Nord)"},
    {"aav/vi-VN-x-central", "vi-vn-x-central", "Vietnamese (Central)", "Vietnamien (Centre)"},
    {"aav/vi-VN-x-south", "vi-vn-x-south", "Vietnamese (Southern)", "Vietnamien (Sud)"},
    {"sit/yue", "yue", "Chinese (Cantonese)", "Cantonais"},
    {"sit/yue-Latn-jyutping", "yue", "Chinese (Cantonese, latin as Jyutping)", "Cantonais (lettres latines lues en jyutping)"},

    {"mb/mb-ca1", "fr-ca", "fr-canadian-mbrola-1", "Français canadien (MBROLA)"},
    {"mb/mb-ca2", "fr-ca", "fr-canadian-mbrola-2", "Français canadien (MBROLA 2)"},
    {"mb/mb-fr1", "fr-fr", "french-mbrola-1", "Français de France (MBROLA)"},
    {"mb/mb-fr4", "fr-fr", "french-mbrola-4", "Français de France (MBROLA 4)"},
    {"mb/mb-fr5", "fr-be", "french-mbrola-5", "Français de Belgique (MBROLA 5)"},
    {"mb/mb-fr7", "fr", "french-mbrola-7", "Français (MBROLA 7)"},
};
// clang-format on

} // namespace

// The expected label does not always follow the English name word for word: "Setswana" becomes
// "Tswana" and "Chinese (Cantonese)" becomes "Cantonais". A change to the labelling therefore has
// to be checked against every row, not just the one it was made for.
TEST(VoiceLabels, EveryVoiceIsNamedInFrench)
{
    // A wrong label does not stop the loop, so a single run reports every row that needs
    // attention.
    for (const LabelCase& row : labelCases) {
        // The braces take name, identifier, language, while a table row is written identifier,
        // language, name. All three are strings, so a swapped pair would still compile and only
        // the labels would go wrong. The failure message prints a complete row in the table's own
        // order and syntax, with the label the function returns now; it can replace the row once
        // that label has been judged right.
        EXPECT_EQ(frenchVoiceLabel({row.name, row.identifier, row.language}), row.label)
            << "    {\"" << row.identifier << "\", \"" << row.language << "\", \"" << row.name
            << "\", \"" << frenchVoiceLabel({row.name, row.identifier, row.language}) << "\"},";
    }
}

// The table above is what the library lists here, so a voice added by another espeak-ng shows
// up as a row to check rather than as an English name in the list.
TEST(VoiceLabels, TheTableHoldsEveryVoiceTheEngineLists)
{
    // The engine takes over the sink. No test code keeps a pointer to it, because only the list of
    // voices matters here.
    const auto engine = EspeakEngine::create(std::make_unique<CapturingAudioSink>());
    // This has to stop the test, since the next line dereferences the engine.
    ASSERT_NE(engine, nullptr);
    const std::vector<VoiceInfo> voices = engine->voices();
    // Without this check an empty list would skip the loop and the test would pass having compared
    // nothing. The bound is well below the size of the table, so it asks for a real list without
    // fixing the exact count.
    ASSERT_GT(voices.size(), 100U);
    for (const VoiceInfo& voice : voices) {
        // The search runs to completion inside this turn of the loop, so capturing the voice by
        // reference is enough. Not finding a row gives the end of the array, which the expectation
        // below looks for.
        const auto row = std::find_if(
            std::begin(labelCases), std::end(labelCases), [&voice](const LabelCase& c) {
                // All three fields must agree in the same row. "sit/yue" and
                // "sit/yue-Latn-jyutping" share a language and differ in the other two, and a
                // voice that was merely renamed counts as absent until its row is updated.
                return voice.identifier == c.identifier && voice.language == c.language &&
                       voice.name == c.name;
            });
        // Only one direction is checked: a row the engine does not list is no failure, so the
        // MBROLA rows can stay where those voices are not installed. The message gives the three
        // fields and the present label, which is what a new row needs.
        EXPECT_NE(row, std::end(labelCases)) << voice.identifier << " " << voice.language << " "
                                             << voice.name << ": " << frenchVoiceLabel(voice);
    }
}
