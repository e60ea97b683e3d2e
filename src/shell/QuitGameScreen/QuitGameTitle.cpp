/*
 * Puts the quit question on its text component in the current language. On start it picks one of
 * two fonts and looks the words up in a table that is loaded on first use and shared from then on.
 */
#include "shell/QuitGameScreen/QuitGameTitle.h"

#include "engine/base/Service.h"
#include "parents/ParentalGateMath/ParetalGateTitle.h"

namespace Orvel::core_utils::QuitGameTitle {

ENGINE_COMPONENT(QuitGameTitle, "QuitGameTitle");

void QuitGameTitle::Describe(engine::Fields<QuitGameTitle>& fields) {
    fields.Add("fontGeneral", &QuitGameTitle::fontGeneral);
    fields.Add("fontThai", &QuitGameTitle::fontThai);
}

const std::map<std::string, std::string>& QuitGameTitle::quitGameLocalization() {
    static engine::Global<std::optional<std::map<std::string, std::string>>> table;
    // Empty until the first call fills it, so later calls return the same map without loading
    // again.
    if (!*table) *table = ParentalGateMathUtils::TitleTable(kTerm);
    return **table;
}

std::string QuitGameTitle::GetDefaultLanguageQuitTitle() {
    return ParentalGateMathUtils::TitleFor(quitGameLocalization());
}

void QuitGameTitle::OnStart() {
    auto& text = object().Require<engine::Text>();
    text.font = ParentalGateMathUtils::TitleFont(fontGeneral, fontThai);
    text.text = GetDefaultLanguageQuitTitle();
}

}  // namespace Orvel::core_utils::QuitGameTitle
