/*
 * Tweens the object's scale down on a press and back on release or when the pointer leaves. Both
 * targets come from the scale stored at creation, so repeated presses do not add up.
 */
#include "core/Components/DownUpScaler.h"

#include "engine/time/Tweens.h"

namespace OrvelUtils::OVToolkitUtilities::AppUtils::Components {

using namespace engine;

ENGINE_COMPONENT(DownUpScaler, "DownUpScaler");

void DownUpScaler::Describe(Fields<DownUpScaler>& fields) {
    fields.Add("_time", &DownUpScaler::_time);
    fields.Add("_scale", &DownUpScaler::_scale);
    fields.Add("_useOriginalScale", &DownUpScaler::_useOriginalScale);
}

void DownUpScaler::OnCreate() {
    _button = object().Require<Button>();
    _originScale = _useOriginalScale ? transform().scale : Vec3(1);
}

void DownUpScaler::OnPointerDown(PointerEvent&) {
    // With an original scale of 2 and a factor of 0.95 the target is 1.9.
    if (_button->IsInteractable()) tween::Scale(transform(), _originScale * _scale, _time).Eased(Ease::OutSine);
}

void DownUpScaler::Release() {
    tween::Scale(transform(), _originScale, _time).Eased(Ease::InSine);
}

}  // namespace OrvelUtils::OVToolkitUtilities::AppUtils::Components
