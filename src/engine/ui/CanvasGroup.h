// Fades a whole branch of the interface, or keeps touches from it.
#pragma once

#include "engine/render/Drawable.h"

namespace engine {

class CanvasGroup : public Component, public DrawModifier {
public:
    /// What the enabled groups on an object and above it add up to.
    struct Effect {
        bool interactable = true;
        bool blocksRaycasts = true;
    };

    static void Describe(Fields<CanvasGroup>& fields);
    static Effect EffectOn(const Object& object);
    void Modify(DrawScope& scope) const override;

    float alpha = 1;
    bool interactable = true;    // off: buttons below still take touches, but do nothing
    bool blocksRaycasts = true;  // off: touches pass through
};

}  // namespace engine
