/*
 * Maps world units to screen pixels for orthographic cameras and picks the main one. The mappings
 * come from `Projection`, and its inverse leads from pixels back to the world, which `ViewFrame`
 * uses to fit its object to what is visible.
 */
#include "engine/render/Camera.h"

#include "engine/render/Screen.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

Affine Projection(Vec2 center, float degrees, float halfHeight) {
    const Vec2 middle = Screen::Get().size() / 2.f;
    // The right factor acts first and moves `center` to the origin; then come scale, turn and the
    // shift to mid-screen. On a screen 1080 pixels high, a half height of 5.4 gives 540 / 5.4 =
    // 100 pixels per unit on both axes.
    return Affine::From(middle, -degrees, Vec2(middle.y / halfHeight)) * Affine{.origin = -center};
}

}  // namespace

ENGINE_COMPONENT(Camera, "Camera");
ENGINE_COMPONENT(ViewFrame, "ViewFrame");

void Camera::Describe(Fields<Camera>& fields) {
    fields.Add("halfHeight", &Camera::halfHeight);
    fields.Add("background", &Camera::background);
}

Camera* Camera::Main() {
    static Ref<Camera> known;
    // The known camera stays the main one while it runs, even if another that comes earlier in the
    // search is enabled meanwhile.
    if (known && known->running()) return known.get();
    // Not `running`: components created before the camera already need its view.
    for (Camera* camera : World::Get().FindAll<Camera>()) {
        if (camera->enabled()) return (known = camera).get();
    }
    return nullptr;
}

Affine Camera::MainToScreen() {
    const Camera* camera = Main();
    return camera ? camera->ToScreen() : Projection(Vec2(0), 0, kUsualHalfHeight);
}

Affine Camera::ToScreen() const {
    return Projection(object().position(), object().worldAngle(), halfHeight);
}

float Camera::aspect() const {
    return Screen::Get().aspect();
}

Rect Camera::View() const {
    const Vec2 center = object().position(), half(halfHeight * aspect(), halfHeight);
    return {center - half, center + half};
}

void ViewFrame::OnCreate() {
    Fit();
    Screen::Get().Rotated.Subscribe(this, [this] { Fit(); });
}

void ViewFrame::Fit() {
    // For a turned camera this is the upright rectangle around its view.
    const Rect view = Camera::MainToScreen().Inverse().Bounds({Vec2(0), Screen::Get().size()});
    object().SetSize(view.size());
    object().SetPosition(Vec3(view.center(), object().position().z));
}

}  // namespace engine
