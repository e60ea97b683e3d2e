// Keeps the text on its object translated into the current language.
#pragma once

#include "engine/scene/Object.h"

namespace engine {

/// Translations are stored in reading order.
class LocalizedText : public Component {
public:
    static void Describe(Fields<LocalizedText>& fields);

    /// Unless forced, does nothing while the language and both terms are those of the last time.
    void Localize(bool force = false);

    std::string term;
    std::string secondaryTerm;  // translates to a font; empty or unknown: the font stays
    bool localizeOnCreate = true;
    bool alwaysForce = false;

private:
    void Check() const override;
    void OnCreate() override;

    std::vector<std::string> applied;  // the language and the terms last used
};

}  // namespace engine
