/*
 * Classes the device by its diagonal in inches together with its aspect ratio, apart from the
 * inherited shape tests, which go by the ratio alone.
 */
#include "core/ScreenUtils/ToolkitScreenUtils.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Screen.h"

namespace OrvelUtils::OVToolkitUtilities::ScreenUtils {
namespace {

constexpr float kSmallestTabletInches = 6.5f;
constexpr float kLongestTabletAspect = 1.71f;

}  // namespace

float ScreenUtils::DeviceDiagonalSizeInInches() {
    const engine::Screen& screen = engine::Screen::Get();
    const float width = static_cast<float>(screen.width()) / screen.dpi();
    const float height = static_cast<float>(screen.height()) / screen.dpi();
    return std::sqrt(width * width + height * height);
}

float ScreenUtils::GetAspectRatio() {
    const engine::Vec2 pixels = ScreenSizeInPixels();
    return std::max(pixels.x, pixels.y) / std::min(pixels.x, pixels.y);
}

ScreenType ScreenUtils::GetDeviceType() {
    // The two classings can differ: 2560 x 1600 at 300 dpi is about 10 inches with a ratio of 1.6,
    // a tablet here but a phone by shape. LongPhone is never returned.
    return DeviceDiagonalSizeInInches() > kSmallestTabletInches && GetAspectRatio() < kLongestTabletAspect
               ? ScreenType::Tablet
               : ScreenType::Phone;
}

}  // namespace OrvelUtils::OVToolkitUtilities::ScreenUtils
