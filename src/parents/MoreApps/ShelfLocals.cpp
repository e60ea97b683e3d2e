/*
 * Gives the tiles their labels by looking up the current language's code in one of three tables. A
 * table is built on first use and then kept, but the language is asked at each call, so a label
 * fetched after a change of language comes in the new one.
 */
#include "parents/MoreApps/ShelfLocals.h"

#include "engine/locale/Localization.h"

namespace Orvel::MoreApps {

namespace {

// Used for both button tables. `kFeaturedCodes` repeats this list and adds "fil", so a new
// language has to go into both.
const char* const kCodes[] = {"ar", "ca", "zh-CN", "zh-TW", "zh", "hr", "cs", "da", "nl", "fi", "fr",
                              "de", "el", "he",    "hi",    "hu", "id", "it", "ja", "en", "ko", "ms",
                              "nb", "pl", "pt-BR", "pt",    "ro", "ru", "sk", "es", "sv", "th", "tr",
                              "uk", "vi", "sr",    "lt",    "sl", "bg", "et", "lv", "tl"};
// Filipino has a "Featured" label of its own, the Tagalog one; its buttons read in English.
const char* const kFeaturedCodes[] = {"ar", "ca", "zh-CN", "zh-TW", "zh", "hr", "cs", "da", "nl", "fi", "fr",
                                      "de", "el", "he",    "hi",    "hu", "id", "it", "ja", "en", "ko", "ms",
                                      "nb", "pl", "pt-BR", "pt",    "ro", "ru", "sk", "es", "sv", "th", "tr",
                                      "uk", "vi", "sr",    "lt",    "sl", "bg", "et", "lv", "tl", "fil"};

std::string InCurrentLanguage(const LanguageTables::Table& table) {
    return LanguageTables::Lookup(table, engine::Localization::Get().CurrentLanguageCode());
}

}  // namespace

const LanguageTables::Table& ShelfLocals::openLocalization() {
    // A local static is built once, even when threads race for it, and the returned reference
    // stays valid.
    static const LanguageTables::Table table = LanguageTables::ByCode("shelf-open", kCodes);
    return table;
}

const LanguageTables::Table& ShelfLocals::getNowLocalization() {
    static const LanguageTables::Table table = LanguageTables::ByCode("shelf-get-now", kCodes);
    return table;
}

const LanguageTables::Table& ShelfLocals::featuredLocalization() {
    static const LanguageTables::Table table = LanguageTables::ByCode("shelf-featured", kFeaturedCodes);
    return table;
}

// Returns a string of its own; a tile that already shows it has to be filled again to follow a
// change of language.
std::string ShelfLocals::GetDefaultLanguageOpen() {
    return InCurrentLanguage(openLocalization());
}
std::string ShelfLocals::GetDefaultLanguageGetNow() {
    return InCurrentLanguage(getNowLocalization());
}
std::string ShelfLocals::GetDefaultLanguageFeatured() {
    return InCurrentLanguage(featuredLocalization());
}

}  // namespace Orvel::MoreApps
