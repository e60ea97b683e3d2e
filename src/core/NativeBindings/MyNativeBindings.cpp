/*
 * Passes questions and requests to the engine's device object, choosing by Android API level where
 * the way to ask differs between versions. The level is compared with a small table of named
 * versions. The app's own identifier, read from the configuration, tells the settings screens
 * which app to show.
 */
#include "core/NativeBindings/MyNativeBindings.h"

#include <map>

#include "engine/base/Assets.h"
#include "engine/base/Data.h"
#include "engine/device/Config.h"
#include "engine/device/Device.h"

namespace OVToolkitUtilities::NativeBindings {

using engine::Device;
using engine::Intent;

std::string MyNativeBindings::_getPreferenceLanguageString() {
    const Device& device = Device::Get();
    const int level = getSDKInt();
    // From level 24 the first entry of the user's ordered language list is taken, and that list
    // must not be empty; below 24 the current culture stands in.
    const engine::Culture culture =
        level >= GetVersionCode("N") ? device.PreferredLanguages().front() : device.CurrentCulture();
    // Below level 21 the tag is joined by hand: language "pt" and region "BR" give "pt-BR".
    return level >= GetVersionCode("LOLLIPOP") ? culture.Tag() : culture.language + "-" + culture.region;
}

std::string MyNativeBindings::GetLocationCode() {
    return Device::Get().CurrentCulture().region;
}

void MyNativeBindings::OpenURL(const std::string& url) {
    Device::Get().OpenUrl(url);
}

bool MyNativeBindings::CanOpenApplication(const std::string& bundle) {
    return Device::Get().IsPackageInstalled(bundle);
}

void MyNativeBindings::OpenNotificationIntent() {
    // At level 25 and below, the app's details page opens in place of the notification screen.
    if (GetAndroidApiLevel() < GetVersionCode("O")) {
        openSettingIntent();
        return;
    }
    Device::Get().StartIntent({.action = Intent::kNotificationSettings,
                               .extras = {{"android.provider.extra.APP_PACKAGE", engine::Config::Get().identifier}}});
}

void MyNativeBindings::openSettingIntent() {
    Device::Get().StartIntent({.action = Intent::kApplicationDetails,
                               .data = "package:" + engine::Config::Get().identifier,
                               .categories = {"android.intent.category.DEFAULT"},
                               .flags = Intent::kNewTask});
}

std::string MyNativeBindings::GetBuildCode() {
    const std::string file = "android-runtime-config.json";
    // Looked up first, so that Load is never called for an absent file; a missing key also gives
    // the empty string.
    if (engine::Assets::Get().Find(file).empty()) return "";
    const engine::Data config = engine::Data::Load(file);
    const engine::Data* code = config.Find("appVersionCode");
    return code ? code->text : "";
}

int MyNativeBindings::GetAndroidApiLevel() {
    return Device::Get().ApiLevel();
}

int MyNativeBindings::GetVersionCode(const std::string& code) {
    // A name without an entry makes at() throw std::out_of_range, so a check for another version
    // needs its level added here first.
    static const std::map<std::string, int> levels{{"LOLLIPOP", 21}, {"N", 24}, {"O", 26}};
    return levels.at(code);
}

}  // namespace OVToolkitUtilities::NativeBindings
