/*
 * Derives the store platform from the configuration; the first matching test decides.
 */
#include "core/AppUtils/Utils.h"

#include "core/Helpers/LowerCase.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Log.h"
#include "engine/device/Config.h"

namespace OrvelUtils::OVToolkitUtilities::AppUtils::PlatformUtils {

AppPlatform Utils::GetPlatform() {
    const engine::Config& config = engine::Config::Get();
    // The editor counts as Android whatever platform is configured.
    if (config.editor) return AppPlatform::Android;
    if (config.platform == engine::Platform::Ios) return AppPlatform::IOS;
    // Asked before Android, so that an Android build for Amazon is reported as Amazon.
    if (config.IsAmazonBuild()) return AppPlatform::Amazon;
    if (config.platform == engine::Platform::Android) return AppPlatform::Android;
    engine::LogError("[Unknown platform]");
    return AppPlatform::Unknown;
}

std::string Utils::GetPlatformString() {
    return CoreUtils::LowerCase(engine::EnumName(GetPlatform()));
}

}  // namespace OrvelUtils::OVToolkitUtilities::AppUtils::PlatformUtils
