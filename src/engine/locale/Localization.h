// The app's languages, the current one, and the translated terms.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Service.h"

namespace engine {

template <class T>
class Fields;

/// "locale/languages.yaml" lists the languages; "locale/<code>.yaml" maps one language's terms to texts and is read
/// when first needed. A term that a language lacks comes from its parent, then from the first language of the list.
class Localization : public Service<Localization> {
public:
    struct Language {
        static void Describe(Fields<Language>& fields);

        std::string name;                              // "Portuguese (Brazil)"
        std::string code;                              // "pt-BR"
        std::string parent;                            // a code, or empty
        std::optional<std::vector<std::string>> tags;  // the device languages it stands for; unset: its code
    };

    static constexpr const char* kUnknown = "Unknown";
    static constexpr const char* kAppTitleTerm = "app-title";

    /// Starts in the first language of the list.
    Localization();

    const std::string& CurrentLanguage() const { return languages[current].name; }
    const std::string& CurrentLanguageCode() const { return languages[current].code; }
    /// An unknown name or code leaves the current language as it is, and gives false.
    bool SetLanguage(std::string_view name);
    bool SetLanguageCode(std::string_view code);

    std::vector<std::string> LanguageNames() const;
    std::vector<std::string> LanguageCodes() const;
    /// Both match exactly, and give the empty text for an unknown language.
    std::string CodeOf(std::string_view name) const;
    std::string NameOf(std::string_view code) const;
    /// The name of the language that best fits the device's, or `kUnknown`.
    std::string DeviceLanguage() const;

    /// The term in the current language, or in that of `code`; empty when no language has it.
    std::string Translate(const std::string& term) const { return Translate(term, CurrentLanguageCode()); }
    std::string Translate(const std::string& term, const std::string& code) const;
    /// The term as that language's own file has it, without any fallback.
    std::optional<std::string> Find(const std::string& term, const std::string& code) const;
    /// The app's name in the language of `code`.
    std::string AppTitle(const std::string& code) const { return Translate(kAppTitleTerm, code); }

    Event<> LanguageChanged;

private:
    using Terms = std::map<std::string, std::string>;

    const Language* Lookup(std::string Language::* property, std::string_view value) const;
    bool Select(const Language* language);

    std::vector<Language> languages;
    size_t current = 0;
    mutable std::map<std::string, Terms> termsByCode;
};

}  // namespace engine
