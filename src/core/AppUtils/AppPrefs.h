// The stored settings under sectioned keys, with each call traced to the log.
#pragma once

#include <string>

#include "core/AppUtils/AppSection.h"

namespace OrvelUtils::OVToolkitUtilities::AppUtils::Storage {

class AppPrefs {
public:
    static void SetString(AppSection section, AppStorageKey key, const std::string& value);
    static std::string GetString(AppSection section, AppStorageKey key, const std::string& defaultValue);
    static void SetFloat(AppSection section, AppStorageKey key, float value);
    static float GetFloat(AppSection section, AppStorageKey key, float defaultValue);
    static void SetInt(AppSection section, AppStorageKey key, int value);
    static int GetInt(AppSection section, AppStorageKey key, int defaultValue);
    /// Appends to a list in which every part ends in a comma.
    static void AddString(AppSection section, AppStorageKey key, const std::string& partValue,
                          const std::string& defaultValue);

    /// Such as "Orvel-[DemoApp]-[Core]-[MusicVolume]-[]".
    static std::string GetKey(AppSection section, AppStorageKey key);

    static void EnableLogs() { s_isLogEnabled = true; }
    static void DisableLogs() { s_isLogEnabled = false; }

    /// Puts the app's version into every key, so that each version starts afresh.
    inline static bool isDebug = false;

private:
    template <class T>
    static T Traced(const char* call, const std::string& key, T value);

    inline static bool s_isLogEnabled = true;
};

}  // namespace OrvelUtils::OVToolkitUtilities::AppUtils::Storage
