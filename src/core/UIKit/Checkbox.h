// A toggle that drives a state button and colours its background to match.
#pragma once

#include "core/UIKit/StateButton.h"
#include "engine/ui/Image.h"

namespace OrvelUtils::OVToolkitUIElements::UIKit {

class Checkbox : public engine::Component {
public:
    static void Describe(engine::Fields<Checkbox>& fields);
    void ChangeState();

    engine::Ref<UIKit::StateButton> StateButton;

private:
    engine::Ref<engine::Image> _background;
    engine::Color _color;
    engine::Color _pressedColor;
};

}  // namespace OrvelUtils::OVToolkitUIElements::UIKit
