/*
 * Turns locale names such as "pt_BR.UTF-8" or "zh-Hant-HK" into a language, script and region, and
 * writes these back in several naming styles. `Parse` normalises the letter case and fills in a
 * script for Chinese, and the naming methods rely on both. Three-letter names come from a fixed
 * table, with the language code itself as the fallback.
 */
#include "engine/device/Culture.h"

#include <glib.h>

#include <algorithm>
#include <array>
#include <vector>

namespace engine {
namespace {

struct ThreeLetterNames {
    std::string_view language, iso, windows;
};

// Searched by the lower-case language code. "tl" and "fil" are two codes with the same
// three-letter names.
constexpr auto kThreeLetterNames = std::to_array<ThreeLetterNames>({
    {"ar", "ara", "ARA"}, {"bg", "bul", "BGR"}, {"ca", "cat", "CAT"},  {"cs", "ces", "CSY"}, {"da", "dan", "DAN"},
    {"de", "deu", "DEU"}, {"el", "ell", "ELL"}, {"en", "eng", "ENU"},  {"es", "spa", "ESN"}, {"et", "est", "ETI"},
    {"fi", "fin", "FIN"}, {"fr", "fra", "FRA"}, {"fil", "fil", "FPO"}, {"he", "heb", "HEB"}, {"hi", "hin", "HIN"},
    {"hr", "hrv", "HRV"}, {"hu", "hun", "HUN"}, {"id", "ind", "IND"},  {"it", "ita", "ITA"}, {"ja", "jpn", "JPN"},
    {"ko", "kor", "KOR"}, {"lt", "lit", "LTH"}, {"lv", "lav", "LVI"},  {"ml", "mal", "MYM"}, {"ms", "msa", "MSL"},
    {"nb", "nob", "NOR"}, {"nl", "nld", "NLD"}, {"pl", "pol", "PLK"},  {"pt", "por", "PTG"}, {"ro", "ron", "ROM"},
    {"ru", "rus", "RUS"}, {"sk", "slk", "SKY"}, {"sl", "slv", "SLV"},  {"sr", "srp", "SRB"}, {"sv", "swe", "SVE"},
    {"th", "tha", "THA"}, {"tl", "fil", "FPO"}, {"tr", "tur", "TRK"},  {"uk", "ukr", "UKR"}, {"vi", "vie", "VIT"},
    {"zh", "zho", "CHS"},
});

// Null for a language not in the table. The pointer stays valid, as the table is static.
const ThreeLetterNames* FindNames(std::string_view language) {
    const auto found = std::ranges::find(kThreeLetterNames, language, &ThreeLetterNames::language);
    return found == kThreeLetterNames.end() ? nullptr : &*found;
}

std::string Converted(std::string text, char (*convert)(char)) {
    std::ranges::transform(text, text.begin(), convert);
    return text;
}

std::vector<std::string> Subtags(std::string_view text) {
    // Starts with one empty subtag, so `front` is valid even for empty text.
    std::vector<std::string> subtags(1);
    // Cuts off an encoding or modifier: "pt_BR.UTF-8" gives "pt" and "br".
    for (const char c : text.substr(0, text.find_first_of(".@"))) {
        if (c == '-' || c == '_') {
            subtags.emplace_back();
        } else {
            subtags.back() += g_ascii_tolower(c);
        }
    }
    return subtags;
}

std::string Joined(const std::string& tag, const std::string& subtag) {
    return subtag.empty() ? tag : tag + "-" + subtag;
}

}  // namespace

Culture Culture::Parse(std::string_view text) {
    const std::vector<std::string> subtags = Subtags(text);
    const std::string& language = subtags.front();
    const bool letters = std::ranges::all_of(language, [](char c) { return g_ascii_isalpha(c); });
    // The length test also rejects an empty language, which `all_of` accepts.
    if (!letters || language.size() < 2 || language.size() > 3) return {};

    Culture culture{language, "", ""};
    size_t next = 1;
    // Four characters mean a script. Only then does `next` advance, so the region may come second
    // or third: "zh_hant_hk" gives "Hant" and "HK", "pt_br" just "BR".
    if (next < subtags.size() && subtags[next].size() == 4) {
        culture.script = subtags[next++];
        culture.script[0] = g_ascii_toupper(culture.script[0]);
    }
    if (next < subtags.size() && subtags[next].size() <= 3) culture.region = Converted(subtags[next], g_ascii_toupper);

    // Looks at the whole text because `Subtags` dropped the modifier: "sr_RS@latin" gets "Latn".
    if (text.ends_with("@latin")) culture.script = "Latn";
    // Fills in only a missing script, so "zh-Hans-HK" stays simplified despite its region.
    if (language == "zh" && culture.script.empty()) {
        const bool traditional = culture.region == "TW" || culture.region == "HK" || culture.region == "MO";
        culture.script = traditional ? "Hant" : "Hans";
    }
    return culture;
}

std::string Culture::Tag() const {
    return Joined(Joined(language, script), region);
}

std::string Culture::Name() const {
    if (language != "zh") return Tag();
    // The script decides before the region, so "zh-Hans-HK" becomes "zh-CN". Traditional Chinese
    // without a region becomes "zh-TW".
    if (script == "Hans") return "zh-CN";
    return region == "HK" || region == "MO" ? "zh-" + region : "zh-TW";
}

std::string Culture::ThreeLetterIsoName() const {
    const ThreeLetterNames* names = FindNames(language);
    return names ? std::string(names->iso) : language;
}

std::string Culture::ThreeLetterWindowsName() const {
    // The table has one row for Chinese, the simplified one, so traditional is handled before the
    // lookup.
    if (language == "zh" && script == "Hant") return region == "HK" ? "ZHH" : "CHT";
    const ThreeLetterNames* names = FindNames(language);
    // An unlisted language gives its own code in capitals, so "cy" becomes "CY".
    return names ? std::string(names->windows) : Converted(language, g_ascii_toupper);
}

}  // namespace engine
