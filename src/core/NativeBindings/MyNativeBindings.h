// The questions that the app asks of the platform, and the requests that it hands over.
#pragma once

#include <string>

namespace OVToolkitUtilities::NativeBindings {

class MyNativeBindings {
public:
    /// The user's language tag, such as "pt-BR", whatever the app's own language.
    static std::string GetPrefferedLanguage() { return _getPreferenceLanguageString(); }
    static std::string _getPreferenceLanguageString();
    /// Empty when the build wrote none.
    static std::string GetBuildNumber() { return GetBuildCode(); }
    /// The region's two-letter code.
    static std::string GetLocationCode();
    static void OpenURL(const std::string& url);
    /// Whether that app is installed.
    static bool CanOpenApplication(const std::string& bundle);
    static void OpenNotificationIntent();
    static void openSettingIntent();

private:
    static std::string GetBuildCode();
    static int GetAndroidApiLevel();
    static int getSDKInt() { return GetAndroidApiLevel(); }
    /// The API level of a named platform version; throws for one that the app never asks about.
    static int GetVersionCode(const std::string& code);
};

}  // namespace OVToolkitUtilities::NativeBindings
