// Tests of the screen's shape.
#pragma once

namespace CoreUtils {

class DeviceInfo {
public:
    /// Shaped like a tablet: 4:3 and 16:10 are, 16:9 is not.
    static bool IsIpad();
    /// A square screen counts as portrait.
    static bool IsDeviceLandscape();
    static bool IsDeviceRatioBiggerThan2();
};

}  // namespace CoreUtils
