// Buttons with a pressed and a released look.
#pragma once

#include "engine/render/Picture.h"
#include "engine/ui/Button.h"

namespace OrvelUtils::OVToolkitUIElements::UIKit {

class StateButton : public engine::Button {
public:
    static void Describe(engine::Fields<StateButton>& fields);

    bool IsPressedState() const { return _isPressed; }
    void ChangeState();
    void ResetState();
    /// Exchanges the two looks: the pictures if there is a second one, else the colours.
    virtual void ChangeView();

private:
    void OnCreate() override;
    void ShowInitialState();

    std::shared_ptr<engine::Picture> _stateImage;
    engine::Color _stateColor;
    bool _isPressed = false;
    bool isViewInStep = false;  // the state may be changed while the object has never been active
};

/// Its other look is its mirror image, upside down.
class FlipStateButton : public StateButton {
public:
    static void Describe(engine::Fields<FlipStateButton>& fields);
    void ChangeView() override { object().scale.y = -object().scale.y; }
};

}  // namespace OrvelUtils::OVToolkitUIElements::UIKit
