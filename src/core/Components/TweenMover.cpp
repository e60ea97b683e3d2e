/*
 * Tweens its object to either of two stored positions. `Show` and `Hide` both go through `SlideTo`
 * and differ only in target and easing.
 */
#include "core/Components/TweenMover.h"

#include "engine/time/Tweens.h"

namespace OrvelUtils::OVToolkitUtilities::AppUtils::Components {

using namespace engine;

ENGINE_COMPONENT(TweenMover, "TweenMover");

void TweenMover::Describe(Fields<TweenMover>& fields) {
    fields.Add("_appearPosition", &TweenMover::_appearPosition);
    fields.Add("_hidePosition", &TweenMover::_hidePosition);
    fields.Add("_appearEase", &TweenMover::_appearEase);
    fields.Add("_hideEase", &TweenMover::_hideEase);
    fields.Add("_duration", &TweenMover::_duration);
    fields.Action("SetAppearPositionY", &TweenMover::SetAppearPositionY);
    fields.Action("Show", &TweenMover::Show);
    fields.Action("Hide", &TweenMover::Hide);
}

void TweenMover::SlideTo(Vec3 position, Ease ease) {
    // The axis is chosen from the two stored positions, not from where the object is now. With (0,
    // 100) and (0, -300) it moves along y; once the x values differ, y is left alone.
    if (_appearPosition.x != _hidePosition.x) {
        tween::MoveX(transform(), position.x, _duration).Eased(ease);
    } else {
        tween::MoveY(transform(), position.y, _duration).Eased(ease);
    }
}

}  // namespace OrvelUtils::OVToolkitUtilities::AppUtils::Components
