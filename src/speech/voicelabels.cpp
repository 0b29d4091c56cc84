// SPDX-License-Identifier: GPL-3.0-or-later
#include "speech/voicelabels.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <memory>
#include <QString>
#include <string_view>
#include <unicode/uldnames.h>

namespace
{

struct Label {
    std::string_view identifier;
    const char* label;
};

// espeak-ng's voices for which the French names of their language tags say nothing (a private
// or unknown tag) or lose what tells two voices apart (the region of a dialect, a way of
// reading Latin letters), by the voice file.
constexpr std::array<Label, 22> OwnLabels{{
    {"art/piqd", "klingon"},
    {"art/py", "pyash"},
    {"art/qdb", "belter"},
    {"art/qya", "quenya"},
    {"art/sjn", "sindarin"},
    {"azc/nci", "nahuatl classique"},
    {"gmw/en-GB-scotland", "anglais (Écosse)"},
    {"gmw/en-GB-x-gbclan", "anglais (Lancaster)"},
    {"gmw/en-GB-x-gbcwmd", "anglais (Midlands de l'Ouest)"},
    {"gmw/en-GB-x-rp", "anglais (prononciation standard britannique)"},
    {"gmw/en-US-nyc", "anglais (New York)"},
    {"ine/hy", "arménien oriental"},
    {"roa/es", "espagnol (Espagne)"},
    {"roa/pt", "portugais (Portugal)"},
    {"ine/hyw", "arménien occidental"},
    {"sit/cmn", "chinois mandarin (lettres latines lues en anglais)"},
    {"sit/cmn-Latn-pinyin", "chinois mandarin (lettres latines lues en pinyin)"},
    {"sit/yue", "cantonais"},
    {"sit/yue-Latn-jyutping", "cantonais (lettres latines lues en jyutping)"},
    {"aav/vi", "vietnamien (Nord)"},
    {"aav/vi-VN-x-central", "vietnamien (Centre)"},
    {"aav/vi-VN-x-south", "vietnamien (Sud)"},
}};

// espeak-ng's MBROLA voice files are "mb/mb-<database>", the database ending in its number.
constexpr std::string_view MbrolaPrefix = "mb/mb-";

std::string mbrolaLanguage(const std::string& language)
{
    if (language == "fr-ca") {
        return "français canadien";
    }
    if (language == "fr-fr") {
        return "français de France";
    }
    if (language == "fr-be") {
        return "français de Belgique";
    }
    if (language == "fr-ch") {
        return "français de Suisse";
    }
    return "français";
}

std::string mbrolaLabel(const VoiceInfo& voice)
{
    const std::string database = voice.identifier.substr(MbrolaPrefix.size());
    const auto digits = std::find_if(database.begin(), database.end(),
                                     [](unsigned char c) { return std::isdigit(c) != 0; });
    const std::string number(digits, database.end());
    // The first voice of a language is "the" MBROLA voice; the others say their number.
    const std::string which = number.empty() || number == "1" ? "MBROLA" : "MBROLA " + number;
    return mbrolaLanguage(voice.language) + " (" + which + ")";
}

// French's names of the language and region of a BCP 47 tag ("en-gb": "anglais
// (Royaume-Uni)"), as the Unicode locale data gives them; empty when it has none.
std::string displayName(const std::string& tag)
{
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<ULocaleDisplayNames, decltype(&uldn_close)> names(
        uldn_open("fr", ULDN_STANDARD_NAMES, &status), &uldn_close);
    if (U_FAILURE(status) || tag.empty()) {
        return {};
    }
    std::array<UChar, 256> text{};
    const int32_t length = uldn_localeDisplayName(names.get(), tag.c_str(), text.data(),
                                                  static_cast<int32_t>(text.size()), &status);
    if (U_FAILURE(status) || length <= 0 || length > static_cast<int32_t>(text.size())) {
        return {};
    }
    const QString name = QString::fromUtf16(text.data(), length);
    // An unknown language comes back as its own code; a private tag as "usage privé : ...".
    if (name.compare(QString::fromStdString(tag), Qt::CaseInsensitive) == 0 ||
        name.startsWith(QString::fromStdString(tag.substr(0, tag.find('-'))) + QLatin1Char(' ')) ||
        name.contains(QStringLiteral("usage privé"))) {
        return {};
    }
    return name.toStdString();
}

std::string capitalised(const std::string& text)
{
    QString label = QString::fromStdString(text);
    if (!label.isEmpty()) {
        label[0] = label[0].toUpper();
    }
    return label.toStdString();
}

} // namespace

std::string frenchVoiceLabel(const VoiceInfo& voice)
{
    if (voice.identifier.starts_with(MbrolaPrefix)) {
        return capitalised(mbrolaLabel(voice));
    }
    const auto own = std::find_if(OwnLabels.begin(), OwnLabels.end(), [&voice](const Label& label) {
        return label.identifier == voice.identifier;
    });
    if (own != OwnLabels.end()) {
        return capitalised(own->label);
    }
    std::string name = displayName(voice.language);
    if (name.empty()) {
        name = voice.name;
        std::replace(name.begin(), name.end(), '_', ' ');
    }
    return capitalised(name);
}
