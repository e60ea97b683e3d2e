/*
 * Fits an outermost canvas to the screen and gives the graphics below it their screen mapping and
 * sorting key. CoverScreen runs at creation, every frame and in the horizontal layout pass; Modify
 * fills the draw scope. Mode and mapping come from the outermost canvas, layer and order from the
 * canvas itself.
 */
#include "engine/ui/Canvas.h"

#include <cmath>
#include <glm/trigonometric.hpp>

#include "engine/render/Screen.h"
#include "engine/ui/CanvasScaler.h"

namespace engine {

ENGINE_COMPONENT(Canvas, "Canvas");

void Canvas::Describe(Fields<Canvas>& fields) {
    fields.Add("mode", &Canvas::mode);
    fields.Add("camera", &Canvas::camera);
    fields.Add("layer", &Canvas::layer);
    fields.Add("sortingOrder", &Canvas::sortingOrder);
    fields.Add("overrideSorting", &Canvas::overrideSorting);
}

Vec2 Canvas::ScreenToLocal(const Object& object, Vec2 pixel) {
    return (DrawScope::Of(object).worldToScreen * object.ToWorld()).Inverse() * pixel;
}

const Canvas& Canvas::Outermost() const {
    const Canvas* outer = object().parent() ? Of(*object().parent()) : nullptr;
    return outer ? outer->Outermost() : *this;
}

Affine Canvas::ToScreen() const {
    const Canvas& root = Outermost();
    if (root.mode == Mode::Overlay) return {};
    return root.camera ? root.camera->ToScreen() : Camera::MainToScreen();
}

void Canvas::Fit(Axis axis) {
    // CoverScreen sets both axes at once, so the vertical pass needs no second run.
    if (axis == Axis::Horizontal) CoverScreen();
}

void Canvas::CoverScreen() {
    if (mode == Mode::World || &Outermost() != this) return;
    Object& self = object();
    const Vec2 screen = Screen::Get().size();
    const auto* scaler = self.Get<CanvasScaler>();
    const float pixelsPerUnit =
        scaler && scaler->enabled() ? scaler->PixelsPerUnit(screen) : screen.y / CanvasScaler::kStandardHeight;

    Affine screenToParent = ToScreen().Inverse();
    if (self.parent()) screenToParent = self.parent()->ToWorld().Inverse() * screenToParent;
    // On a 1440 by 720 screen without a scaler, a unit covers 720 / 1080 pixels, which makes the
    // canvas 2160 by 1080 units.
    self.anchoring = {.extraSize = screen / pixelsPerUnit};
    // The length of each axis is the parent units in one pixel, so this scale cancels the parent's
    // own.
    self.scale = Vec3(glm::length(screenToParent.x) * pixelsPerUnit, glm::length(screenToParent.y) * pixelsPerUnit, 1);
    self.angle = glm::degrees(std::atan2(screenToParent.x.y, screenToParent.x.x));
    self.SetLocalPosition(Vec3(screenToParent * (screen / 2.f), self.offset.z));
}

void Canvas::Modify(DrawScope& scope) const {
    const Canvas& root = Outermost();
    // A nested canvas that does not sort itself leaves the inherited scope untouched.
    if (&root != this && !overrideSorting) return;
    scope.worldToScreen = ToScreen();
    scope.clip.reset();
    const bool overlay = root.mode == Mode::Overlay;
    scope.canvas = overlay ? SortPath() : scope.groups;
    scope.canvas->push_back({overlay, layer, sortingOrder, -root.object().position().z});
}

}  // namespace engine
