/*
 * Gives its object's text a font and a title once, in OnStart, so a language changed later does
 * not reach a title already shown. The title comes from a table of translations built at the first
 * request and kept from then on.
 */
#include "parents/ParentalGateMath/ParetalGateTitle.h"

#include "core/Helpers/LowerCase.h"
#include "engine/base/Service.h"
#include "engine/locale/Localization.h"

namespace ParentalGateMathUtils {

ENGINE_COMPONENT(ParetalGateTitle, "ParetalGateTitle");

std::string TitleFont(const std::string& general, const std::string& thai) {
    // Compares the language's name, not its code as TitleFor does; lowering the case lets "Thai"
    // match too.
    return CoreUtils::LowerCase(engine::Localization::Get().CurrentLanguage()) == "thai" ? thai : general;
}

std::string TitleFor(const std::map<std::string, std::string>& table) {
    const auto found = table.find(engine::Localization::Get().CurrentLanguageCode());
    if (found != table.end()) return found->second;
    const auto english = table.find("en");
    // With neither the current language nor English in the table, the title is empty.
    return english == table.end() ? "" : english->second;
}

std::map<std::string, std::string> TitleTable(const std::string& term) {
    const auto& localization = engine::Localization::Get();
    std::map<std::string, std::string> table;
    for (const auto& code : localization.LanguageCodes()) {
        // A language without a text gets no entry, which is what lets TitleFor fall back to
        // English.
        if (auto text = localization.Find(term, code)) table.emplace(code, std::move(*text));
    }
    return table;
}

void ParetalGateTitle::Describe(engine::Fields<ParetalGateTitle>& fields) {
    fields.Add("fontGeneral", &ParetalGateTitle::fontGeneral);
    fields.Add("fontThai", &ParetalGateTitle::fontThai);
}

const std::map<std::string, std::string>& ParetalGateTitle::quitGameLocalization() {
    static engine::Global<std::optional<std::map<std::string, std::string>>> table;
    // The optional tells "not read yet" from "read, but empty", so an empty table is not read
    // again.
    if (!*table) *table = TitleTable(kTerm);
    return **table;
}

std::string ParetalGateTitle::GetDefaultLanguageQuitTitle() {
    return TitleFor(quitGameLocalization());
}

void ParetalGateTitle::OnStart() {
    auto& text = object().Require<engine::Text>();
    text.font = TitleFont(fontGeneral, fontThai);
    text.text = GetDefaultLanguageQuitTitle();
}

}  // namespace ParentalGateMathUtils
