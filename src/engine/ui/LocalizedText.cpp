/*
 * Puts the translation of a term into the Text on the same object, and a translated font with it.
 * OnCreate subscribes to language changes and may call Localize at once; later changes call it
 * while the component is enabled. Localize remembers the language and terms it last used, so that
 * a repeated call leaves the label alone.
 */
#include "engine/ui/LocalizedText.h"

#include "engine/locale/Localization.h"
#include "engine/ui/Text.h"

namespace engine {

ENGINE_COMPONENT(LocalizedText, "LocalizedText");

void LocalizedText::Describe(Fields<LocalizedText>& fields) {
    fields.Add("term", &LocalizedText::term);
    fields.Add("secondaryTerm", &LocalizedText::secondaryTerm);
    fields.Add("localizeOnCreate", &LocalizedText::localizeOnCreate);
    fields.Add("alwaysForce", &LocalizedText::alwaysForce);
}

void LocalizedText::Check() const {
    if (!object().Get<Text>()) throw std::runtime_error("LocalizedText needs a Text on its object");
}

void LocalizedText::OnCreate() {
    Localization::Get().LanguageChanged.Subscribe(this, [this] {
        if (enabled()) Localize();
    });
    if (localizeOnCreate) Localize();
}

void LocalizedText::Localize(bool force) {
    const Localization& localization = Localization::Get();
    const std::vector wanted{localization.CurrentLanguageCode(), term, secondaryTerm};
    if (term.empty() || (wanted == applied && !force && !alwaysForce)) return;
    // Remembered before the lookup, so that a term without translation is warned about once and
    // not at every unforced call.
    applied = wanted;

    Text& label = object().Require<Text>();
    if (std::string translation = localization.Translate(term); !translation.empty()) {
        label.text = std::move(translation);
        label.readingOrder = true;
    } else {
        LogWarning("No language has the term " + term);
    }
    if (std::string font = localization.Translate(secondaryTerm); !font.empty()) label.font = std::move(font);
}

}  // namespace engine
