/*
 * Keeps one finger id as the most recent and looks up its touch in the engine's current list on
 * demand. Each pass over the touches offers the role to fingers that have just landed. The id
 * stays stored after its finger lifts, so whether it is down is a separate test.
 */
#include "core/RecentTouchOnlyInput/RecentTouchOnlyInput.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/input/Raycaster.h"

namespace Orvel::RecentTouchOnlyInput {

using engine::Touch;

ENGINE_COMPONENT(RecentTouchOnlyInput, "RecentTouchOnlyInput");

void RecentTouchOnlyInput::Describe(engine::Fields<RecentTouchOnlyInput>& fields) {
    fields.Add("_cancelTouchIfNextInteractable", &RecentTouchOnlyInput::_cancelTouchIfNextInteractable);
}

Touch RecentTouchOnlyInput::GetTouchByFingerId(int fingerId) {
    const auto& touches = engine::Input::Get().touches();
    const auto found = std::ranges::find(touches, fingerId, &Touch::fingerId);
    return found == touches.end() ? Touch{} : *found;
}

bool RecentTouchOnlyInput::IsMostRecentFingerDown() const {
    return std::ranges::count(engine::Input::Get().touches(), _mostRecentTouchFingerId, &Touch::fingerId) > 0;
}

void RecentTouchOnlyInput::ProcessTouches() {
    TakeOver([](const Touch&) { return true; });
}

void RecentTouchOnlyInput::TakeOver(const std::function<bool(const Touch&)>& eligible) {
    for (const Touch& touch : engine::Input::Get().touches()) {
        if (touch.phase != engine::TouchPhase::Began || !eligible(touch)) continue;
        // Without the flag the first eligible new finger ends the loop; with it the loop goes on,
        // so the last one that hits something keeps the role.
        if (!_cancelTouchIfNextInteractable) return TouchCancel(touch);
        if (IsTouchOnRaycast(touch)) TouchCancel(touch);
    }
}

void RecentTouchOnlyInput::TouchCancel(const Touch& touch) {
    // Raised before the id changes, because MostRecentTouch must still find the old finger; an id
    // no longer in the list raises nothing.
    if (IsMostRecentFingerDown()) OnTouchCancel.Raise(MostRecentTouch());
    _mostRecentTouchFingerId = touch.fingerId;
}

bool RecentTouchOnlyInput::IsTouchOnRaycast(const Touch& touch) {
    return !engine::Raycaster::CastAll(touch.position).empty();
}

}  // namespace Orvel::RecentTouchOnlyInput
