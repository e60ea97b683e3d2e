/*
 * Reads the language list once, at construction, and a language's terms when they are first asked
 * for, then answers translations by walking a short chain of languages. Names and codes both go
 * through `Lookup`, whose pointer feeds `Select`, the one place that changes the current language
 * and raises `LanguageChanged`. The constructor leaves at least one language in the list, on which
 * the current language and the last fallback of `Translate` rely.
 */
#include "engine/locale/Localization.h"

#include <algorithm>

#include "engine/base/Assets.h"
#include "engine/device/Device.h"
#include "engine/scene/Fields.h"

namespace engine {
namespace {

/// Fills `value` from the asset when that exists. A broken file is a fault, and leaves what was read up to there.
template <class T>
void ReadAsset(const std::string& file, T& value) {
    if (Assets::Get().Find(file).empty()) return;
    Guarded({}, [&] { Codec<T>::Read(value, Data::Load(file), {}); });
}

}  // namespace

void Localization::Language::Describe(Fields<Language>& fields) {
    fields.Add("name", &Language::name).Required();
    fields.Add("code", &Language::code).Required();
    fields.Add("parent", &Language::parent);
    fields.Add("tags", &Language::tags);
}

Localization::Localization() {
    ReadAsset("locale/languages.yaml", languages);
    if (languages.empty()) languages.push_back({"English", "en"});
}

const Localization::Language* Localization::Lookup(std::string Language::* property, std::string_view value) const {
    const auto found = std::ranges::find(languages, value, property);
    return found == languages.end() ? nullptr : &*found;
}

bool Localization::Select(const Language* language) {
    if (!language) return false;
    // `Lookup` points into `languages`, so the distance from the first element is the index: the
    // third language gives 2. A pointer to a copy of a language would make this subtraction
    // undefined.
    const auto index = static_cast<size_t>(language - languages.data());
    // The new index is stored before the event is raised, so listeners already read the new
    // language. Choosing the current language again raises nothing but still counts as success.
    if (std::exchange(current, index) != index) LanguageChanged.Raise();
    return true;
}

bool Localization::SetLanguage(std::string_view name) {
    return Select(Lookup(&Language::name, name));
}

bool Localization::SetLanguageCode(std::string_view code) {
    return Select(Lookup(&Language::code, code));
}

std::vector<std::string> Localization::LanguageNames() const {
    std::vector<std::string> names;
    for (const Language& language : languages) names.push_back(language.name);
    return names;
}

std::vector<std::string> Localization::LanguageCodes() const {
    std::vector<std::string> codes;
    for (const Language& language : languages) codes.push_back(language.code);
    return codes;
}

std::string Localization::CodeOf(std::string_view name) const {
    const Language* language = Lookup(&Language::name, name);
    return language ? language->code : "";
}

std::string Localization::NameOf(std::string_view code) const {
    const Language* language = Lookup(&Language::code, code);
    return language ? language->name : "";
}

std::string Localization::DeviceLanguage() const {
    const Culture culture = Device::Get().CurrentCulture();
    const std::string& base = culture.language;
    // For language "zh", script "Hant" and region "TW" the tries are "zh-Hant", "zh-TW" and "zh".
    // Tags form the outer loop, so a more exact tag wins even when its language stands late in the
    // list; within one tag the earlier language wins.
    for (const std::string& tag : {base + "-" + culture.script, base + "-" + culture.region, base}) {
        for (const Language& language : languages) {
            // Tags that are set replace the code: a language with code "pt-BR" and the single tag
            // "pt" fits "pt" but not "pt-BR".
            const bool fits = language.tags ? std::ranges::count(*language.tags, tag) > 0 : language.code == tag;
            if (fits) return language.name;
        }
    }
    return kUnknown;
}

std::optional<std::string> Localization::Find(const std::string& term, const std::string& code) const {
    if (!Lookup(&Language::code, code)) return std::nullopt;
    // The entry is made before its file is read, so a missing or broken file is tried once and not
    // at every look-up. The check above keeps unknown codes out of the map.
    const auto [entry, isNew] = termsByCode.try_emplace(code);
    Terms& terms = entry->second;
    if (isNew) ReadAsset("locale/" + code + ".yaml", terms);
    const auto found = terms.find(term);
    if (found == terms.end()) return std::nullopt;
    return found->second;
}

std::string Localization::Translate(const std::string& term, const std::string& code) const {
    const Language* language = Lookup(&Language::code, code);
    // With code "pt-BR", parent "pt" and a list that starts with "en", the order is "pt-BR", "pt",
    // "en". A code that no language has yields nothing in `Find`, and the walk goes on. A parent's
    // own parent is not asked. A term whose text is empty still ends the walk.
    for (const std::string& candidate : {code, language ? language->parent : "", languages.front().code}) {
        if (auto text = Find(term, candidate)) return *text;
    }
    return "";
}

}  // namespace engine
