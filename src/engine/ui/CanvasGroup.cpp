/*
 * Multiplies a group's alpha into the drawing scope, and combines the switches of the groups from
 * an object up to its root.
 */
#include "engine/ui/CanvasGroup.h"

namespace engine {

ENGINE_COMPONENT(CanvasGroup, "CanvasGroup");

void CanvasGroup::Describe(Fields<CanvasGroup>& fields) {
    fields.Add("alpha", &CanvasGroup::alpha);
    fields.Add("interactable", &CanvasGroup::interactable);
    fields.Add("blocksRaycasts", &CanvasGroup::blocksRaycasts);
}

void CanvasGroup::Modify(DrawScope& scope) const {
    scope.alpha *= std::clamp(alpha, 0.f, 1.f);
}

CanvasGroup::Effect CanvasGroup::EffectOn(const Object& object) {
    Effect effect;
    for (const Object* at = &object; at; at = at->parent()) {
        const auto* group = at->Get<CanvasGroup>();
        if (!group || !group->enabled()) continue;
        // One enabled group that is off decides the result; a group further down cannot switch it
        // on again.
        effect.interactable &= group->interactable;
        effect.blocksRaycasts &= group->blocksRaycasts;
    }
    return effect;
}

}  // namespace engine
