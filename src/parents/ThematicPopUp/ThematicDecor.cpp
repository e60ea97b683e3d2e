/*
 * Matches the active state of the listed objects to whether the stored seasonal choice is the
 * enabled one.
 */
#include "parents/ThematicPopUp/ThematicDecor.h"

#include "parents/ThematicPopUp/ThematicMode.h"

namespace Orvel::core_utils::ThematicPopUp {

ENGINE_COMPONENT(ThematicDecor, "ThematicDecor");

void ThematicDecor::Describe(engine::Fields<ThematicDecor>& fields) {
    fields.Add("decorations", &ThematicDecor::decorations);
}

void ThematicDecor::Follow() {
    const bool on = ThematicMode::IsThematicModeEnabled();
    for (const engine::Ref<engine::Object>& decoration : decorations) {
        // Empty references are skipped, and so are objects already in the wanted state.
        if (decoration && decoration->activeSelf() != on) decoration->SetActive(on);
    }
}

}  // namespace Orvel::core_utils::ThematicPopUp
