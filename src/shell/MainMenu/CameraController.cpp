/*
 * Drives the menu camera by tweening its object to a wanted place and holding its x within a range
 * worked out from the screen. The range sits in one shared record, so every controller reads the
 * same numbers, and the public moves fill it before they clamp against it. Those moves end in
 * MoveTo, which runs the caller's callback once the tween is done.
 */
#include "shell/MainMenu/CameraController.h"

#include "engine/storage/Prefs.h"
#include "engine/time/Tweens.h"

using namespace engine;

ENGINE_COMPONENT(Quillo::CameraController, "CameraController");

namespace Quillo {

namespace {

constexpr const char* kScrollKey = "lastScrollPosition";

struct Range {
    bool loaded = false;
    float viewPortWidth = 0, left = 0, right = 0;
};
Global<Range> range;

}  // namespace

bool& CameraController::s_cameraRangeLoaded() {
    return range->loaded;
}
float& CameraController::viewPortWidth() {
    return range->viewPortWidth;
}
float& CameraController::leftRange() {
    return range->left;
}
float& CameraController::rightRange() {
    return range->right;
}

void CameraController::Describe(Fields<CameraController>& fields) {
    fields.Add("camera", &CameraController::camera);
    fields.Add("cameraMoveDuration", &CameraController::cameraMoveDuration);
}

void CameraController::OnCreate() {
    if (!camera) camera = object().Get<Camera>();
}

void CameraController::UpdateCameraRange() {
    if (range->loaded) {
        Log("ALREADY LOADED");
        return;
    }
    // Without a camera the screen counts as 16:9: the view is then 17.78 wide, left is 8.89 -
    // 13.67 = -4.78 and right is 4.78.
    range->viewPortWidth = (camera ? camera->aspect() : 16.f / 9) * kViewHeight;
    range->left = range->viewPortWidth / 2 - kIslandHalfWidth;
    range->right = -range->left;
    // On a screen wider than the island the range would be empty: the camera then stays in its middle.
    if (range->left > range->right) range->left = range->right = 0;
    range->loaded = true;
}

float CameraController::ClampXValue(float xValue) const {
    return std::clamp(xValue, range->left, range->right);
}

void CameraController::SaveScrollPosition() {
    Prefs::Get().SetFloat(kScrollKey, object().position().x);
}

float CameraController::GetLastScrollXPosition() {
    // Must come first: an unfilled range is 0 to 0 and would clamp any stored place to 0.
    UpdateCameraRange();
    // A stored place outside the range, from another screen or a damaged store, is brought back inside it.
    if (Prefs::Get().Has(kScrollKey)) return ClampXValue(Prefs::Get().GetFloat(kScrollKey));
    return range->left;
}

void CameraController::MoveTo(Vec3 to, float duration, std::function<void()> actionWhenComplete) {
    // Drops a move still under way, so that two tweens don't pull at the same position.
    tween::Kill(object());
    Tween move = tween::Move(object(), to, duration);
    if (actionWhenComplete) move.Then(Owner(this), std::move(actionWhenComplete));
}

void CameraController::FocusOnLastScrollPosition(float duration, std::function<void()> actionWhenComplete) {
    UpdateCameraRange();
    MoveTo({GetLastScrollXPosition(), kIslandDepth, 0}, duration, std::move(actionWhenComplete));
}

void CameraController::FocusOnStartScreen(std::function<void()> actionWhenComplete) {
    UpdateCameraRange();
    MoveTo({0, 0, 0}, cameraMoveDuration, std::move(actionWhenComplete));
}

void CameraController::FocusOnObject(const Object& mapObject, float duration, float offset,
                                     std::function<void()> actionWhenComplete) {
    UpdateCameraRange();
    const float width = range->viewPortWidth;
    const float x = mapObject.position().x;
    // The two bounds are the camera places that put the object `offset` inside the left and right
    // edges. With a width of 17.78, an offset of 3.35 and an object at 3, they are 8.54, clamped
    // to 4.78, and -2.54; a camera at -4.78 goes to -2.54, the nearer.
    const float upper = ClampXValue(x + width / 2 - offset);
    const float lower = ClampXValue(x - width / 2 + offset);
    const float at = object().position().x;
    // Already well in view: no tween starts and the callback isn't called.
    if (at >= std::min(upper, lower) && at <= std::max(upper, lower)) return;
    const float to = std::abs(upper - at) < std::abs(lower - at) ? upper : lower;
    MoveTo({to, kIslandDepth, 0}, duration, std::move(actionWhenComplete));
}

}  // namespace Quillo
