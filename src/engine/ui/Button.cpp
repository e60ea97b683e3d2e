/*
 * Raises the click events for the left mouse button and picks the tint for the button's state. The
 * pointer handlers maintain `isHeld`, which Tint reads, while the canvas groups are asked anew
 * each time.
 */
#include "engine/ui/Button.h"

#include "engine/input/Input.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

ENGINE_COMPONENT(Button, "Button");

void Button::Describe(Fields<Button>& fields) {
    fields.Add("interactable", &Button::interactable);
    fields.Add("pressedTint", &Button::pressedTint);
    fields.Add("disabledTint", &Button::disabledTint);
    fields.Add("onClick", &Button::onClick);
    fields.Action("SetInteractable", &Button::SetInteractable);
}

bool Button::IsInteractable() const {
    return interactable && CanvasGroup::EffectOn(object()).interactable;
}

Color Button::Tint() const {
    if (!IsInteractable()) return disabledTint;
    return isHeld ? pressedTint : Color{};
}

void Button::OnPointerDown(PointerEvent& event) {
    isHeld = event.button == MouseButton::Left;
}

void Button::OnPointerClick(PointerEvent& event) {
    // Checked at the click, so a button disabled after the press raises nothing.
    if (event.button != MouseButton::Left || !IsInteractable()) return;
    onClick.Raise();
    Clicked.Raise();
}

}  // namespace engine
