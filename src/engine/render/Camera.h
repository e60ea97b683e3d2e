// The orthographic view of the world.
#pragma once

#include "engine/scene/Object.h"

namespace engine {

class Camera : public Component {
public:
    static constexpr float kUsualHalfHeight = 5.4f;
    static void Describe(Fields<Camera>& fields);

    /// The first enabled camera on an active object, or null.
    static Camera* Main();
    /// The main camera's mapping to screen pixels; without one, that of a usual camera at the origin.
    static Affine MainToScreen();

    Affine ToScreen() const;
    Vec2 WorldToScreen(Vec2 point) const { return ToScreen() * point; }
    Vec2 ScreenToWorld(Vec2 pixel) const { return ToScreen().Inverse() * pixel; }
    float aspect() const;
    /// What is in sight, in world units.
    Rect View() const;

    float halfHeight = kUsualHalfHeight;
    Color background{1, 1, 1, 1};
};

/// Keeps its object's rectangle equal to the camera's view, so that children can be anchored to the screen's edges.
class ViewFrame : public Component {
public:
    void Fit();

private:
    void OnCreate() override;
    void OnFrame(float) override { Fit(); }
    void OnLateFrame(float) override { Fit(); }
};

}  // namespace engine
