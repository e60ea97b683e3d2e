// A development aid: F and D step forwards and backwards through the app's languages. Outside the editor setting
// it removes itself.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Object.h"

namespace Orvel::core_utils {

class LocalizationChecker : public engine::Component {
public:
    static void Describe(engine::Fields<LocalizationChecker>& fields);

    void SwitchToNextLanguage();
    void SwitchToPreviosLanguage();

private:
    void OnStart() override;
    void OnFrame(float seconds) override;
    void SwitchTo(int index);

    std::string _currentLanguage;
    std::vector<std::string> _allLanguageCodes;
    int _currentCodeIndex = 0;
    bool _isFirstCall = true;
};

}  // namespace Orvel::core_utils

namespace Orvel::DebugConsole {

/// Kept so that scenes which hold it still load; it does nothing.
class ConsoleChangeLanguage : public engine::Component {
public:
    static void Describe(engine::Fields<ConsoleChangeLanguage>&) {}
};

}  // namespace Orvel::DebugConsole
