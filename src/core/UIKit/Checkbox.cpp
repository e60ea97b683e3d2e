/*
 * Passes a press on to the state button, then colours the background from the resulting state.
 */
#include "core/UIKit/Checkbox.h"

namespace OrvelUtils::OVToolkitUIElements::UIKit {

ENGINE_COMPONENT(Checkbox, "Checkbox");

void Checkbox::Describe(engine::Fields<Checkbox>& fields) {
    fields.Add("_background", &Checkbox::_background).Required();
    fields.Add("_color", &Checkbox::_color);
    fields.Add("_pressedColor", &Checkbox::_pressedColor);
    fields.Add("StateButton", &Checkbox::StateButton);
    fields.Action("ChangeState", &Checkbox::ChangeState);
}

void Checkbox::ChangeState() {
    // The button flips first, because IsPressedState below has to give the new state.
    StateButton->ChangeState();
    _background->color = StateButton->IsPressedState() ? _pressedColor : _color;
}

}  // namespace OrvelUtils::OVToolkitUIElements::UIKit
