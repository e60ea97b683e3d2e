/*
 * Steps through the language codes that `Localization` lists, by key or by named action. `OnStart`
 * takes the list once; both directions then go through `SwitchTo`, which wraps the index, turns
 * the code into a name and makes that language current.
 */
#include "shell/Locale/LocalizationChecker.h"

#include "engine/device/Config.h"
#include "engine/input/Input.h"
#include "engine/locale/Localization.h"

using namespace engine;

ENGINE_COMPONENT(Orvel::core_utils::LocalizationChecker, "LocalizationChecker");
ENGINE_COMPONENT(Orvel::DebugConsole::ConsoleChangeLanguage, "ConsoleChangeLanguage");

namespace Orvel::core_utils {

void LocalizationChecker::Describe(Fields<LocalizationChecker>& fields) {
    fields.Action("SwitchToNextLanguage", &LocalizationChecker::SwitchToNextLanguage);
    fields.Action("SwitchToPreviosLanguage", &LocalizationChecker::SwitchToPreviosLanguage);
}

void LocalizationChecker::OnStart() {
    if (!Config::Get().editor) {
        object().Destroy();
        return;
    }
    _allLanguageCodes = Localization::Get().LanguageCodes();
    for (const std::string& code : _allLanguageCodes) Log(code);
}

void LocalizationChecker::OnFrame(float) {
    if (Input::Get().State(Key::LetterF).wentDown) SwitchToNextLanguage();
    if (Input::Get().State(Key::LetterD).wentDown) SwitchToPreviosLanguage();
}

void LocalizationChecker::SwitchToNextLanguage() {
    SwitchTo(_currentCodeIndex + 1);
}

void LocalizationChecker::SwitchToPreviosLanguage() {
    // Adding the size keeps the index from going negative, since `%` in C++ keeps the sign: from 0
    // of 3 languages, 0 + 3 - 1 = 2, the last one.
    SwitchTo(_currentCodeIndex + static_cast<int>(_allLanguageCodes.size()) - 1);
}

void LocalizationChecker::SwitchTo(int index) {
    // With no languages there is nowhere to go.
    if (_allLanguageCodes.empty()) return;
    // The first step in either direction lands on the first language, whatever index was asked
    // for.
    if (_isFirstCall) {
        _isFirstCall = false;
        index = 0;
    }
    _currentCodeIndex = index % static_cast<int>(_allLanguageCodes.size());
    Localization& localization = Localization::Get();
    _currentLanguage = localization.NameOf(_allLanguageCodes[_currentCodeIndex]);
    localization.SetLanguage(_currentLanguage);
}

}  // namespace Orvel::core_utils
