// The root of a piece of interface: it gives the graphics below it their space and their place in the drawing order.
#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/ui/Layout.h"

namespace engine {

/// A canvas inside another keeps its own rectangle and only matters for sorting.
class Canvas : public LayoutComponent, public DrawModifier {
public:
    enum class Mode {
        Overlay,  ///< covers the screen, over all that a camera shows; world positions below it are screen pixels
        Camera,   ///< covers the camera's view and sorts among sprites; in the usual view a unit is 0.01 world unit
        World,    ///< stays where it is put, at the size and scale it is given
    };

    static void Describe(Fields<Canvas>& fields);

    /// The nearest canvas on or above the object, or null.
    static Canvas* Of(const Object& object) { return object.GetAbove<Canvas>(); }
    /// A screen position in the object's own space, whichever kind of canvas it is on.
    static Vec2 ScreenToLocal(const Object& object, Vec2 pixel);

    Vec2 ScreenToWorld(Vec2 pixel) const { return ToScreen().Inverse() * pixel; }
    Vec2 WorldToScreen(Vec2 point) const { return ToScreen() * point; }
    /// Sizes, scales and places its object. Runs at creation and every frame, so call it only to see a change at once.
    void CoverScreen();
    void Modify(DrawScope& scope) const override;

    Mode mode = Mode::Overlay;
    Ref<Camera> camera;  // empty: the main one
    SortingLayer layer = SortingLayer::Default;
    int sortingOrder = 0;
    /// Inside another canvas: sorts by its own layer and order, and escapes the masks above it.
    bool overrideSorting = false;

private:
    void OnCreate() override { CoverScreen(); }
    void OnFrame(float) override { CoverScreen(); }
    void Fit(Axis axis) override;

    const Canvas& Outermost() const;
    Affine ToScreen() const;
};

}  // namespace engine
