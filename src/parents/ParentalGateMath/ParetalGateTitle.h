// The line above the gate's sum, in the current language, chosen once when it first shows.
#pragma once

#include <map>

#include "engine/ui/Text.h"

namespace ParentalGateMathUtils {

class ParetalGateTitle : public engine::Component {
public:
    static constexpr const char* kTerm = "parental-gate-title";

    static void Describe(engine::Fields<ParetalGateTitle>& fields);
    /// The title for the current language, or the English one.
    static std::string GetDefaultLanguageQuitTitle();
    /// Language code to title, read once from the translations.
    static const std::map<std::string, std::string>& quitGameLocalization();

    std::string fontGeneral = "Quicksand Bold";
    std::string fontThai = "Noto Sans Thai Bold";

private:
    void OnStart() override;
};

/// The font for a title in the current language: the Thai one for Thai, else the general one.
std::string TitleFont(const std::string& general, const std::string& thai);
/// The table's text for the current language code, else its English text.
std::string TitleFor(const std::map<std::string, std::string>& table);
/// Each language's own text of `term`, without fallbacks; read when first asked for.
std::map<std::string, std::string> TitleTable(const std::string& term);

}  // namespace ParentalGateMathUtils
