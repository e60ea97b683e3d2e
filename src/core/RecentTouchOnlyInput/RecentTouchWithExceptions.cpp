#include "core/RecentTouchOnlyInput/RecentTouchWithExceptions.h"

#include <algorithm>

#include "engine/render/Camera.h"

namespace OVUtils::RecentTouchWithExtension {

ENGINE_COMPONENT(RecentTouchWithExceptions, "RecentTouchWithExceptions");

void RecentTouchWithExceptions::Describe(engine::Fields<RecentTouchWithExceptions>& fields) {
    RecentTouchOnlyInput::Describe(fields.As<RecentTouchOnlyInput>());
    fields.Add("_exceptionColliders", &RecentTouchWithExceptions::_exceptionColliders);
}

void RecentTouchWithExceptions::UpdateExceptionList(std::vector<engine::Ref<engine::BoxCollider>> collider2Ds) {
    _exceptionColliders = std::move(collider2Ds);
}

bool RecentTouchWithExceptions::IsTouchOnException(const engine::Touch& touch) const {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return false;
    const engine::Vec2 point = camera->ScreenToWorld(touch.position);
    return std::ranges::any_of(_exceptionColliders,
                               [&](const auto& collider) { return collider && collider->Contains(point); });
}

void RecentTouchWithExceptions::ProcessTouches() {
    // The most recent finger keeps its role once lifted, and ids are used again: a new finger on an exception that
    // comes with its id must not play by it.
    const engine::Touch recent = MostRecentTouch();
    if (IsMostRecentFingerDown() && recent.phase == engine::TouchPhase::Began && IsTouchOnException(recent)) {
        ForgetMostRecentFinger();
    }
    TakeOver([this](const engine::Touch& touch) { return !IsTouchOnException(touch); });
}

}  // namespace OVUtils::RecentTouchWithExtension
