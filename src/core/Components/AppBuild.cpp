/*
 * Builds the label text once, when the component starts, and does not refresh it later. Version
 * 1.2 with build number 34 reads "ver 1.2 (34)".
 */
#include "core/Components/AppBuild.h"

#include "core/NativeBindings/MyNativeBindings.h"
#include "engine/base/BuildInfo.h"
#include "engine/ui/Text.h"

namespace OrvelUtils::OVToolkitUtilities::AppUtils::Components {

using namespace engine;

ENGINE_COMPONENT(AppBuild, "AppBuild");

void AppBuild::OnStart() {
    const std::string code = ::OVToolkitUtilities::NativeBindings::MyNativeBindings::GetBuildNumber();
    object().Require<Text>().text = std::string("ver ") + build::Version() + " (" + code + ")";
}

}  // namespace OrvelUtils::OVToolkitUtilities::AppUtils::Components
