/*
 * Adjusts text objects to the current language, which is read from `Localization` when a component
 * starts. `ThaiFontChanger` compares the language's name, the other two its code. None of them
 * listens for a later change of language.
 */
#include "shell/Locale/LanguageLooks.h"

#include "engine/locale/Localization.h"

using namespace engine;

ENGINE_COMPONENT(ThaiFontChanger, "ThaiFontChanger");
ENGINE_COMPONENT(Quillo::ChangeTextSize, "ChangeTextSize");
ENGINE_COMPONENT(Quillo::TextEnabler, "TextEnabler");

void ThaiFontChanger::Describe(Fields<ThaiFontChanger>& fields) {
    fields.Add("defaultFont", &ThaiFontChanger::defaultFont);
    fields.Add("thaiFont", &ThaiFontChanger::thaiFont);
}

void ThaiFontChanger::OnCreate() {
    _textLabel = object().Get<Text>();
}

void ThaiFontChanger::OnStart() {
    // `OnCreate` has looked for the label on this same object; without one there is nothing to
    // change.
    if (!_textLabel) return;
    _textLabel->font = Localization::Get().CurrentLanguage() == "Thai" ? thaiFont : defaultFont;
}

namespace Quillo {

void ChangeTextSize::Describe(Fields<ChangeTextSize>& fields) {
    fields.Add("text", &ChangeTextSize::text);
}

void ChangeTextSize::OnStart() {
    if (!text) return;
    const std::string& code = Localization::Get().CurrentLanguageCode();
    // Any other language keeps the largest size that the text already has.
    if (code == "ko") {
        text->maxSize = kKoreanMaxSize;
    } else if (code == "tr") {
        text->maxSize = kTurkishMaxSize;
    }
}

void TextEnabler::Describe(Fields<TextEnabler>& fields) {
    fields.Add("arabic", &TextEnabler::arabic);
    fields.Add("hebrew", &TextEnabler::hebrew);
    fields.Add("defaultText", &TextEnabler::defaultText);
    fields.Action("TitleText", &TextEnabler::TitleText);
}

void TextEnabler::TitleText() {
    const std::string& code = Localization::Get().CurrentLanguageCode();
    // If the chosen reference is empty, nothing is shown: Arabic without its object does not fall
    // back to `defaultText`.
    const Ref<Text>& shown = code == "ar" ? arabic : code == "he" ? hebrew : defaultText;
    if (shown) shown->object().SetActive(true);
}

}  // namespace Quillo
