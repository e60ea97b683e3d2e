/*
 * Derives its measures from two sources: the screen's pixel size and the main camera's transform.
 * UI sizes scale the pixels to a canvas of a given height, world sizes map the pixels back through
 * the camera, and the conversions between them use the ratio of the two heights. The width and
 * height methods all go through the matching size method, so a change there reaches the
 * conversions and paddings too.
 */
#include "core/ScreenUtils/ScreenMetrics.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace CoreUtils {
namespace {

// The ratio is taken in single precision and compared in double, so 1550 x 1000 is still a tablet.
constexpr double kWidestTablet = 1.55;
constexpr double kNarrowestLongPhone = 1.9;
// A share of the screen height: 0.08 of the 1080-unit canvas is 86.4 UI units.
constexpr float kLongPhonePadding = 0.08f;

}  // namespace

engine::Vec2 ScreenMetrics::ScreenSizeInPixels() {
    return engine::Screen::Get().size();
}

float ScreenMetrics::ScreenWidthInPixels() {
    return ScreenSizeInPixels().x;
}

float ScreenMetrics::ScreenHeightInPixels() {
    return ScreenSizeInPixels().y;
}

engine::Vec2 ScreenMetrics::ScreenSizeUI(float canvasHeight) {
    const engine::Vec2 pixels = ScreenSizeInPixels();
    // The scale comes from the height alone: 2560 x 1440 pixels on a 1080 canvas give 0.75, hence
    // 1920 x 1080 units.
    return {canvasHeight / pixels.y * pixels.x, canvasHeight / pixels.y * pixels.y};
}

float ScreenMetrics::ScreenWidthUI(float multiplier, float canvasHeight) {
    return ScreenSizeUI(canvasHeight).x * multiplier;
}

float ScreenMetrics::ScreenHeightUI(float multiplier, float canvasHeight) {
    return ScreenSizeUI(canvasHeight).y * multiplier;
}

float ScreenMetrics::ConstantValueUI(float multiplier) {
    // The height in landscape, the width in portrait: 1080 x 2400 pixels make a canvas 486 wide
    // and 1080 high, so the result is 486.
    return std::min(ScreenWidthUI(multiplier), ScreenHeightUI(multiplier));
}

engine::Vec2 ScreenMetrics::ScreenSize() {
    // Without a camera in the scene this is the view of a usual one at the origin.
    return engine::Camera::MainToScreen().Inverse() * ScreenSizeInPixels() * 2.f;
}

float ScreenMetrics::ScreenWidth(float multiplier) {
    return ScreenSize().x * multiplier;
}

float ScreenMetrics::ScreenHeight(float multiplier) {
    return ScreenSize().y * multiplier;
}

float ScreenMetrics::ConstantValue(float multiplier) {
    return std::min(ScreenHeight(multiplier), ScreenWidth(multiplier));
}

engine::Vec3 ScreenMetrics::GetScreenInWorldPoint(float x, float y) {
    const engine::Vec2 world = ScreenSize();
    // Fractions count from the middle: in a 16 x 10 view (0.5, 0.5) is the origin and (0, 1) is
    // (-8, 5).
    return {(x - 0.5f) * world.x, (y - 0.5f) * world.y, 0};
}

engine::Vec3 ScreenMetrics::GetUIScreenPosition(float x, float y) {
    const engine::Vec2 pixels = ScreenSizeInPixels();
    return {pixels.x * x, pixels.y * y, 0};
}

float ScreenMetrics::PointsToPixels(float points) {
    // With a view 10 world units high the factor is 1080 / 10 = 108, so 2 world units become 216.
    // PixelsToPoints divides by the same factor and must stay its inverse.
    return points * (ScreenHeightUI() / ScreenHeight());
}

engine::Vec2 ScreenMetrics::PointsToPixels(engine::Vec2 points) {
    return {PointsToPixels(points.x), PointsToPixels(points.y)};
}

engine::Vec3 ScreenMetrics::PointsToPixels(engine::Vec3 points) {
    return {PointsToPixels(points.x), PointsToPixels(points.y), PointsToPixels(points.z)};
}

float ScreenMetrics::PixelsToPoints(float pixels) {
    return pixels / (ScreenHeightUI() / ScreenHeight());
}

engine::Vec2 ScreenMetrics::PixelsToPoint(engine::Vec2 pixels) {
    return {PixelsToPoints(pixels.x), PixelsToPoints(pixels.y)};
}

engine::Vec3 ScreenMetrics::PixelsToPoint(engine::Vec3 pixels) {
    return {PixelsToPoints(pixels.x), PixelsToPoints(pixels.y), PixelsToPoints(pixels.z)};
}

float ScreenMetrics::GetLongPhonePaddingUI() {
    // The shape is not tested here, so a tablet gets the padding too unless the caller asks for
    // the shape first.
    return ScreenHeightUI() * kLongPhonePadding;
}

float ScreenMetrics::GetLongPhonePadding() {
    return ScreenHeight() * kLongPhonePadding;
}

// ScreenShapes casts the result to its screen type, so both ScreenType enums must keep the order
// Tablet, Phone, LongPhone. Long side over short side makes the answer the same in portrait and
// landscape: 2048 x 1536 (1.33) gives 0, 1920 x 1080 (1.78) gives 1 and 2400 x 1080 (2.22) gives
// 2.
int ScreenMetrics::ShapeIndex() {
    const engine::Vec2 pixels = ScreenSizeInPixels();
    const float ratio = std::max(pixels.x, pixels.y) / std::min(pixels.x, pixels.y);
    if (static_cast<double>(ratio) < kWidestTablet) return 0;
    return static_cast<double>(ratio) > kNarrowestLongPhone ? 2 : 1;
}

}  // namespace CoreUtils
