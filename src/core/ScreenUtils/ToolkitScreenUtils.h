// The toolkit's screen measures: the same as the utility package's, plus a class of device by its physical size.
#pragma once

#include "core/ScreenUtils/ScreenMetrics.h"

namespace OrvelUtils::OVToolkitUtilities::ScreenUtils {

enum class ScreenType { Tablet, Phone, LongPhone };

class ScreenUtils : public CoreUtils::ScreenShapes<ScreenType> {
public:
    /// From the reported density; a density of 0 makes it infinite.
    static float DeviceDiagonalSizeInInches();
    /// The long side over the short side.
    static float GetAspectRatio();
    /// A tablet is more than 6.5 inches across and not as long as 1.71 to 1; everything else is a phone.
    static ScreenType GetDeviceType();
    static bool IsThisPhone() { return GetDeviceType() == ScreenType::Phone; }
};

}  // namespace OrvelUtils::OVToolkitUtilities::ScreenUtils
