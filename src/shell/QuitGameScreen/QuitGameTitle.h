// The question on the leave-the-app pop-up, in the current language, chosen once when it first shows.
#pragma once

#include <map>

#include "engine/ui/Text.h"

namespace Orvel::core_utils::QuitGameTitle {

class QuitGameTitle : public engine::Component {
public:
    static constexpr const char* kTerm = "quit-game-title";

    static void Describe(engine::Fields<QuitGameTitle>& fields);
    /// The title for the current language, or the English one.
    static std::string GetDefaultLanguageQuitTitle();
    /// Language code to title, read once from the translations.
    static const std::map<std::string, std::string>& quitGameLocalization();

    std::string fontGeneral = "Quicksand Bold";
    std::string fontThai = "Noto Sans Thai Bold";

private:
    void OnStart() override;
};

}  // namespace Orvel::core_utils::QuitGameTitle
