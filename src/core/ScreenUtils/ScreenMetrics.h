// The screen measures that both screen helpers share: sizes in pixels, UI units and world units, and the screen's
// shape.
#pragma once

#include "engine/base/Math.h"

namespace CoreUtils {

/// Nothing is cached: every call reads the current screen and main camera, so results follow a rotation at once.
class ScreenMetrics {
public:
    /// The height of the reference canvas, in UI units.
    static constexpr float kReferenceHeight = 1080;

    static engine::Vec2 ScreenSizeInPixels();
    static float ScreenWidthInPixels();
    static float ScreenHeightInPixels();

    /// A canvas `canvasHeight` units high that covers the screen.
    static engine::Vec2 ScreenSizeUI(float canvasHeight = kReferenceHeight);
    static float ScreenWidthUI(float multiplier = 1, float canvasHeight = kReferenceHeight);
    static float ScreenHeightUI(float multiplier = 1, float canvasHeight = kReferenceHeight);
    /// The shorter side of the reference canvas, times `multiplier`.
    static float ConstantValueUI(float multiplier = 1);

    /// What the main camera shows, in world units.
    static engine::Vec2 ScreenSize();
    static float ScreenWidth(float multiplier = 1);
    static float ScreenHeight(float multiplier = 1);
    /// The shorter side of the view, times `multiplier`.
    static float ConstantValue(float multiplier = 1);

    /// The world point of a screen fraction, for a camera centred on the origin.
    static engine::Vec3 GetScreenInWorldPoint(float x, float y);
    /// The pixel of a screen fraction.
    static engine::Vec3 GetUIScreenPosition(float x, float y);

    /// World units to UI units of the reference canvas.
    static float PointsToPixels(float points);
    static engine::Vec2 PointsToPixels(engine::Vec2 points);
    static engine::Vec3 PointsToPixels(engine::Vec3 points);
    /// UI units of the reference canvas to world units.
    static float PixelsToPoints(float pixels);
    static engine::Vec2 PixelsToPoint(engine::Vec2 pixels);
    static engine::Vec3 PixelsToPoint(engine::Vec3 pixels);

    /// The room kept clear along the edges of a long phone.
    static float GetLongPhonePaddingUI();
    static float GetLongPhonePadding();
    /// World distances within which a dragged item settles into a slot, while moving and on release.
    static float GetDistanceToPutOnMove() { return 0.5f; }
    static float GetDistanceToPutOnRelease() { return 1.4f; }

protected:
    /// 0 for a tablet, 1 for a phone, 2 for a long phone, by the long side over the short side.
    static int ShapeIndex();
};

/// The shape tests, answered in the screen type of the helper that inherits them.
template <class Type>
class ScreenShapes : public ScreenMetrics {
public:
    static Type GetScreenType() { return static_cast<Type>(ShapeIndex()); }
    static bool IsTablet() { return GetScreenType() == Type::Tablet; }
    static bool IsPhone() { return GetScreenType() == Type::Phone; }
    static bool IsLongPhone() { return GetScreenType() == Type::LongPhone; }
};

}  // namespace CoreUtils
