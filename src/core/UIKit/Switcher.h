// A toggle whose knob slides to the other side; it drives the state button on its object.
#pragma once

#include "engine/scene/Object.h"
#include "engine/time/Tween.h"

namespace OrvelUtils::OVToolkitUIElements::UIKit {

class Switcher : public engine::Component {
public:
    static void Describe(engine::Fields<Switcher>& fields);
    void ChangeState();

private:
    engine::Ref<engine::Object> _slider;
    engine::Tween slide;
};

}  // namespace OrvelUtils::OVToolkitUIElements::UIKit
