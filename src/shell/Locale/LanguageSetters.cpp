/*
 * Chooses the app's current language from four sources, with one component for each. `IfLanguage`
 * looks up the culture's name in `kCultures`, `IntroLanguage` tests its three-letter names,
 * `LocaleHelper` matches the native language tag against `languageMapping`, and `ChangeLanguage`
 * takes the name in the picker's caption. All four write to the one `Localization`, so a later
 * successful call replaces what an earlier one set. `LocaleHelper` goes from tag to enum value to
 * language name, and the numeric order of the enum ties it to two of the lists below.
 */
#include "shell/Locale/LanguageSetters.h"

#include <algorithm>

#include "core/NativeBindings/MyNativeBindings.h"
#include "engine/device/Device.h"
#include "engine/locale/Localization.h"

using namespace engine;
using OVToolkitUtilities::NativeBindings::MyNativeBindings;

ENGINE_COMPONENT(IfLanguage, "IfLanguage");
ENGINE_COMPONENT(Quillo::IntroLanguage, "IntroLanguage");
ENGINE_COMPONENT(LocaleHelper, "LocaleHelper");

namespace {

// `names` are compared with the whole culture name, `prefixes` with its first subtag only. A row
// without prefixes, such as "Portuguese (Brazil)", can be reached by its full name alone.
struct CultureRow {
    const char* language;
    std::vector<std::string> names;
    std::vector<std::string> prefixes;
};

// "zh" alone means traditional Chinese here; only "zh-CN" gives simplified.
const std::vector<CultureRow> kCultures = {
    {"Arabic", {"ar-AE", "ar-EG", "ar-SA"}, {"ar"}},
    {"Bulgarian", {"bg-BG"}, {"bg"}},
    {"Catalan", {"ca-ES"}, {"ca"}},
    {"Chinese (Simplified)", {"zh-CN"}, {}},
    {"Chinese (Traditional)", {"zh-HK"}, {"zh"}},
    {"Croatian", {"hr-HR"}, {"hr"}},
    {"Czech", {"cs-CZ"}, {"cs"}},
    {"Danish", {"da-DK"}, {"da"}},
    {"Dutch", {"nl-NL"}, {"nl"}},
    {"English", {"en-US"}, {"en"}},
    {"English (United Kingdom)", {"en-GB"}, {}},
    {"Estonian", {"et-EE"}, {"et"}},
    // "fil" is a language of its own, not Finnish with a letter more.
    {"Filipino", {"fil-PH"}, {"fil"}},
    {"Finnish", {"fi-FI"}, {"fi"}},
    {"French", {"fr-FR"}, {"fr"}},
    {"German", {"de-DE"}, {"de"}},
    {"Greek", {"el-GR"}, {"el"}},
    {"Hebrew", {"he-IL"}, {"he"}},
    {"Hindi", {"hi-IN", "ne-IN"}, {"hi", "ne"}},
    {"Hungarian", {"hu-HU"}, {"hu"}},
    {"Indonesian", {"id-ID"}, {"id"}},
    {"Italian", {"it-IT"}, {"it"}},
    {"Japanese", {"ja-JP"}, {"ja"}},
    {"Korean", {"ko-KR"}, {"ko"}},
    {"Latvian", {"lv-LV"}, {"lv"}},
    {"Lithuanian", {"lt-LT"}, {"lt"}},
    {"Malay", {"ms-MY"}, {"ms"}},
    {"Malayalam", {"ml-IN"}, {"ml"}},
    {"Norwegian", {"nb-NO"}, {"nb"}},
    {"Polish", {"pl-PL"}, {"pl"}},
    {"Portuguese", {"pt-PT"}, {"pt"}},
    {"Portuguese (Brazil)", {"pt-BR"}, {}},
    {"Romanian", {"ro-RO"}, {"ro"}},
    {"Russian", {"ru-RU"}, {"ru"}},
    {"Serbian", {"sr-Latn-RS"}, {"sr"}},
    {"Slovak", {"sk-SK"}, {"sk"}},
    {"Slovenian", {"sl-SI"}, {"sl"}},
    {"Spanish", {"es-ES"}, {"es"}},
    {"Swedish", {"sv-SE"}, {"sv"}},
    {"Thai", {"th-TH"}, {"th"}},
    {"Turkish", {"tr-TR"}, {"tr"}},
    {"Ukrainian", {"uk-UA"}, {"uk"}},
    {"Vietnamese", {"vi-VN"}, {"vi"}},
};

bool Contains(const std::vector<std::string>& list, const std::string& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

std::string Lower(std::string text) {
    // The parameter is an `unsigned char` because `std::tolower` is undefined for the negative
    // values that a plain `char` may hold.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

/// The number of `key`'s subtags that open `tag`, or 0 unless all of them do.
size_t LeadingSubtags(const std::string& tag, const std::string& key) {
    // Letter case is ignored, so "zh-hant-TW" still opens with "zh-Hant".
    if (key.empty() || tag.size() < key.size() || Lower(tag.substr(0, key.size())) != Lower(key)) return 0;
    // The key must end where a subtag ends: "fil-PH" starts with "fi", but the next character is
    // "l", so Finnish scores 0. A tag equal to the key needs no separator.
    if (tag.size() > key.size() && tag[key.size()] != '-' && tag[key.size()] != '_') return 0;
    return 1 + std::count(key.begin(), key.end(), '-');
}

using SupportedLanguage = LocaleHelper::SupportedLanguage;

// Follows the order of `SupportedLanguage` from `Russian` (value 1) on. `EnglishUS` (value 0) has
// no entry, so the index is the value less one. A new enumerator needs its entry at the matching
// place here and in `kSupportedValueNames`, and the bound in `GetLanguageName` must grow with
// them.
const char* const kSupportedNames[] = {
    "Russian",
    "Arabic",
    "Bulgarian",
    "Catalan",
    "Chinese (Simplified)",
    "Chinese (Traditional)",
    "Croatian",
    "Czech",
    "Danish",
    "Dutch",
    "English (United Kingdom)",
    "Estonian",
    "Filipino",
    "Finnish",
    "French",
    "German",
    "Greek",
    "Hebrew",
    "Hindi",
    "Hungarian",
    "Indonesian",
    "Italian",
    "Japanese",
    "Korean",
    "Latvian",
    "Lithuanian",
    "Malay",
    "Norwegian",
    "Polish",
    "Portuguese (Portugal)",
    "Portuguese (Brazil)",
    "Romanian",
    "Serbian",
    "Slovak",
    "Slovenian",
    "Spanish",
    "Swedish",
    "Thai",
    "Turkish",
    "Ukrainian",
    "Vietnamese",
};

// Enumerator names for the log, indexed by the value itself: `EnglishUS` is at 0 and `Undefined`
// at 42.
const char* const kSupportedValueNames[] = {
    "EnglishUS",
    "Russian",
    "Arabic",
    "Bulgarian",
    "Catalan",
    "ChineseSimplified",
    "ChineseTraditional",
    "Croatian",
    "Czech",
    "Danish",
    "Dutch",
    "EnglishUK",
    "Estonian",
    "Filipino",
    "Finnish",
    "French",
    "German",
    "Greek",
    "Hebrew",
    "Hindi",
    "Hungarian",
    "Indonesian",
    "Italian",
    "Japanese",
    "Korean",
    "Latvian",
    "Lithuanian",
    "Malay",
    "Norwegian",
    "Polish",
    "PortuguesePT",
    "PortugueseBR",
    "Romanian",
    "Serbian",
    "Slovak",
    "Slovenian",
    "Spanish",
    "Swedish",
    "Thai",
    "Turkish",
    "Ukrainian",
    "Vietnamese",
    "Undefined",
};

}  // namespace

void IfLanguage::Describe(Fields<IfLanguage>&) {}

// Full names are tried over the whole table before any prefix. In a single pass "pt-BR" would stop
// at the "Portuguese" row, which comes first and has the prefix "pt". Comparison is
// case-sensitive.
std::string IfLanguage::LanguageFor(const std::string& cultureName) {
    for (const CultureRow& row : kCultures) {
        if (Contains(row.names, cultureName)) return row.language;
    }
    // The language part is the whole first subtag, so that "fil" is not taken for "fi".
    if (cultureName.size() >= 2) {
        // Without a hyphen `find` gives `npos`, and the whole name is the language part. "de-AT"
        // becomes "de" and gives German; "en-AU" becomes "en" and gives English.
        const std::string language = cultureName.substr(0, cultureName.find('-'));
        for (const CultureRow& row : kCultures) {
            if (Contains(row.prefixes, language)) return row.language;
        }
    }
    return "English";
}

void IfLanguage::OnCreate() {
    Localization::Get().SetLanguage(LanguageFor(Device::Get().CurrentCulture().Name()));
}

namespace Quillo {

void IntroLanguage::Describe(Fields<IntroLanguage>&) {}

// Works with language codes, not names, and leaves the current language alone when none of the
// tests matches.
void IntroLanguage::OnStart() {
    const Culture culture = Device::Get().CurrentCulture();
    const std::string windowsName = culture.ThreeLetterWindowsName();
    Localization& localization = Localization::Get();
    if (windowsName == "ZHH") {
        localization.SetLanguageCode("zh-TW");
    } else if (windowsName == "CHS") {
        localization.SetLanguageCode("zh-CN");
    }
    // Either name is enough. This test stands apart from the chain above, so its code is set last
    // and wins if both apply.
    if (culture.ThreeLetterIsoName() == "fil" || windowsName == "FPO") localization.SetLanguageCode("tl");
}

}  // namespace Quillo

// Several keys may lead to one language, as "no" and "nb" do. US English has only the key "en-US",
// so "en-AU" matches nothing and gets `EnglishUS` through the fallback in `SupportedLanguageOf`.
const std::vector<std::pair<std::string, SupportedLanguage>> LocaleHelper::languageMapping = {
    {"en-US", SupportedLanguage::EnglishUS},
    {"ru", SupportedLanguage::Russian},
    {"ar", SupportedLanguage::Arabic},
    {"bg", SupportedLanguage::Bulgarian},
    {"ca", SupportedLanguage::Catalan},
    {"zh-Hans", SupportedLanguage::ChineseSimplified},
    {"zh-Hant", SupportedLanguage::ChineseTraditional},
    {"hr", SupportedLanguage::Croatian},
    {"cs", SupportedLanguage::Czech},
    {"da", SupportedLanguage::Danish},
    {"nl", SupportedLanguage::Dutch},
    {"en-GB", SupportedLanguage::EnglishUK},
    {"et", SupportedLanguage::Estonian},
    {"fil", SupportedLanguage::Filipino},
    {"fi", SupportedLanguage::Finnish},
    {"fr", SupportedLanguage::French},
    {"de", SupportedLanguage::German},
    {"el", SupportedLanguage::Greek},
    {"he", SupportedLanguage::Hebrew},
    {"hi", SupportedLanguage::Hindi},
    {"hu", SupportedLanguage::Hungarian},
    {"id", SupportedLanguage::Indonesian},
    {"it", SupportedLanguage::Italian},
    {"ja", SupportedLanguage::Japanese},
    {"ko", SupportedLanguage::Korean},
    {"lv", SupportedLanguage::Latvian},
    {"lt", SupportedLanguage::Lithuanian},
    {"ms", SupportedLanguage::Malay},
    {"no", SupportedLanguage::Norwegian},
    {"nb", SupportedLanguage::Norwegian},
    {"pl", SupportedLanguage::Polish},
    {"pt", SupportedLanguage::PortuguesePT},
    {"pt-PT", SupportedLanguage::PortuguesePT},
    {"pt-BR", SupportedLanguage::PortugueseBR},
    {"ro", SupportedLanguage::Romanian},
    {"sr", SupportedLanguage::Serbian},
    {"sk", SupportedLanguage::Slovak},
    {"sl", SupportedLanguage::Slovenian},
    {"es", SupportedLanguage::Spanish},
    {"sv", SupportedLanguage::Swedish},
    {"th", SupportedLanguage::Thai},
    {"tr", SupportedLanguage::Turkish},
    {"uk", SupportedLanguage::Ukrainian},
    {"vi", SupportedLanguage::Vietnamese},
};

void LocaleHelper::Describe(Fields<LocaleHelper>&) {}

SupportedLanguage LocaleHelper::SupportedLanguageOf(const std::string& tag) {
    // A key counts only where its subtags open the tag whole, and the longest such key wins: a region ("fr-CA")
    // never reads as a language, and "pt-BR" is not taken for the Portuguese of Portugal.
    const std::pair<std::string, SupportedLanguage>* best = nullptr;
    // Starting from 0 with a strict comparison keeps keys that do not match from being chosen. For
    // "zh-Hant-TW" the key "zh-Hans" scores 0 and "zh-Hant" scores 2. Two different keys with the
    // same score cannot open one tag, so the table's order does not decide the result.
    size_t bestLength = 0;
    for (const auto& entry : languageMapping) {
        const size_t length = LeadingSubtags(tag, entry.first);
        if (length > bestLength) {
            best = &entry;
            bestLength = length;
        }
    }
    if (!best) return SupportedLanguage::EnglishUS;
    Log(fmt::format("key: {} : {}", best->first, tag));
    return best->second;
}

SupportedLanguage LocaleHelper::GetSupportedLanguage() {
    const std::string tag = MyNativeBindings::GetPrefferedLanguage();
    Log("!!!MyNativeBindings.GetPrefferedLanguage(): " + tag);
    return SupportedLanguageOf(tag);
}

std::string LocaleHelper::GetLanguageName(SupportedLanguage language) {
    const auto value = static_cast<int32_t>(language);
    // `EnglishUS`, `Undefined` and values outside the enum take the American name. Value 1 reads
    // entry 0, and value 41, `Vietnamese`, reads entry 40, the last.
    if (value < 1 || value > 41) return "English (United States)";
    return kSupportedNames[value - 1];
}

void LocaleHelper::SetLocalizationLanguage(SupportedLanguage language) {
    Localization& localization = Localization::Get();
    localization.SetLanguage(GetLanguageName(language));
    // Reads the name back, so the log tells what `Localization` holds after the call and not
    // merely what was asked for.
    Log("Current language: " + localization.CurrentLanguage());
}

void LocaleHelper::OnStart() {
    const SupportedLanguage language = GetSupportedLanguage();
    // As an unsigned number a negative value would become huge, so the one upper bound below
    // covers both ends of the list.
    const auto value = static_cast<size_t>(language);
    Log(std::string("!!!Language Detected: ") +
        (value < std::size(kSupportedValueNames) ? kSupportedValueNames[value] : "Undefined"));
    SetLocalizationLanguage(language);
}

ENGINE_COMPONENT(ChangeLanguage, "ChangeLanguage");

Ref<ChangeLanguage> ChangeLanguage::_instance;

void ChangeLanguage::Describe(Fields<ChangeLanguage>& fields) {
    // Both references are used without a null check in `OnStart` and `PressLanguage`, so a scene
    // has to fill them.
    fields.Add("_label", &ChangeLanguage::_label).Required();
    fields.Add("_dropdown", &ChangeLanguage::_dropdown).Required();
}

void ChangeLanguage::OnStart() {
    // A later copy must leave before it touches `_instance` or its dropdown; the picker that is
    // already kept goes on serving.
    if (_instance) {
        object().Destroy();
        return;
    }
    object().KeepAcrossScenes();
    _instance = this;
    // The options are replaced before the subscription is made, so filling the list cannot set off
    // `PressLanguage`.
    _dropdown->ClearOptions();
    _dropdown->AddOptions(Localization::Get().LanguageNames());
    // The caption already shows the picked entry when the change is told.
    _dropdown->ValueChanged.Subscribe(Owner(this), [this](int) { PressLanguage(); });
}

// Uses the caption's text, not the index that the dropdown reports. The options come from
// `LanguageNames`, so a picked caption is a name from that list. When `SetLanguage` refuses a
// name, only a warning follows.
void ChangeLanguage::PressLanguage() {
    if (!Localization::Get().SetLanguage(_label->text))
        LogWarning(fmt::format("No language is called '{}'", _label->text));
}
