#include "core/UIKit/Switcher.h"

#include "core/UIKit/StateButton.h"
#include "engine/time/Tweens.h"

namespace OrvelUtils::OVToolkitUIElements::UIKit {
namespace {

constexpr float kSlideSeconds = 0.2f;

}  // namespace

ENGINE_COMPONENT(Switcher, "Switcher");

void Switcher::Describe(engine::Fields<Switcher>& fields) {
    fields.Add("_slider", &Switcher::_slider).Required();
    fields.Action("ChangeState", &Switcher::ChangeState);
}

void Switcher::ChangeState() {
    object().Require<StateButton>().ChangeState();
    // Mirroring a knob that is under way would leave it short of its end for good.
    slide.Complete();
    slide = engine::tween::MoveAnchoredX(*_slider, -_slider->offset.x, kSlideSeconds).Eased(engine::Ease::OutSine);
}

}  // namespace OrvelUtils::OVToolkitUIElements::UIKit
