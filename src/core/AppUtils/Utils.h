// The store platform of the running build, as the maker's servers know it.
#pragma once

#include <string>

namespace OrvelUtils::OVToolkitUtilities::AppUtils::PlatformUtils {

enum class AppPlatform { Unknown, Amazon, Android, IOS };

class Utils {
public:
    static AppPlatform GetPlatform();
    /// "android", "amazon", "ios" or "unknown".
    static std::string GetPlatformString();
};

}  // namespace OrvelUtils::OVToolkitUtilities::AppUtils::PlatformUtils
