/*
 * Flips a pressed flag and exchanges the shown look with the stored one. Since ChangeView swaps
 * instead of setting a given look, it must run exactly once per flip, or flag and look drift
 * apart.
 */
#include "core/UIKit/StateButton.h"

#include "engine/ui/Image.h"

namespace OrvelUtils::OVToolkitUIElements::UIKit {

ENGINE_COMPONENT(StateButton, "StateButton");
ENGINE_COMPONENT(FlipStateButton, "FlipStateButton");

void StateButton::Describe(engine::Fields<StateButton>& fields) {
    Button::Describe(fields.As<Button>());
    fields.Add("_stateImage", &StateButton::_stateImage);
    fields.Add("_stateColor", &StateButton::_stateColor);
    fields.Add("_isPressed", &StateButton::_isPressed);
    fields.Action("ChangeState", &StateButton::ChangeState);
    fields.Action("ResetState", &StateButton::ResetState);
}

void FlipStateButton::Describe(engine::Fields<FlipStateButton>& fields) {
    StateButton::Describe(fields.As<StateButton>());
}

void StateButton::OnCreate() {
    ShowInitialState();
}

void StateButton::ShowInitialState() {
    // Takes effect once, from OnCreate or the first ChangeState, whichever comes first. Only a
    // button that begins pressed needs the swap.
    if (!std::exchange(isViewInStep, true) && _isPressed) ChangeView();
}

void StateButton::ChangeState() {
    // Must precede the flip: a button that begins pressed swaps to its pressed look here and back
    // again below, ending released.
    ShowInitialState();
    _isPressed = !_isPressed;
    ChangeView();
}

void StateButton::ResetState() {
    if (_isPressed) ChangeState();
}

void StateButton::ChangeView() {
    auto& image = object().Require<engine::Image>();
    if (_stateImage) {
        // The member now holds the former picture, which the next swap brings back.
        std::swap(image.picture, _stateImage);
    } else {
        std::swap(image.color, _stateColor);
    }
}

}  // namespace OrvelUtils::OVToolkitUIElements::UIKit
