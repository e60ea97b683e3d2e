/*
 * Judges the device by the ratio of its screen's longer side to its shorter, read afresh at each
 * call, so turning the device changes only the landscape answer.
 */
#include "core/NativeBindings/DeviceInfo.h"

#include <algorithm>

#include "engine/render/Screen.h"

namespace CoreUtils {
namespace {

// A little above 1.6, so 2560 by 1600 passes, while 1920 by 1080 gives about 1.78 and fails.
constexpr double kLongestTablet = 1.61;

float LongOverShortSide() {
    const engine::Vec2 size = engine::Screen::Get().size();
    return std::max(size.x, size.y) / std::min(size.x, size.y);
}

}  // namespace

bool DeviceInfo::IsIpad() {
    return LongOverShortSide() <= kLongestTablet;
}

bool DeviceInfo::IsDeviceLandscape() {
    return engine::Screen::Get().width() > engine::Screen::Get().height();
}

bool DeviceInfo::IsDeviceRatioBiggerThan2() {
    return LongOverShortSide() > 2;
}

}  // namespace CoreUtils
