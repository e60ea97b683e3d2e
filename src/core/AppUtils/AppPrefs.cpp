/*
 * Builds one text key from product, section and setting, and reads or writes the value under it in
 * Prefs. The typed getters and setters pass their value through a tracing helper on its way in or
 * out. Nothing is cached here, so each call composes its key anew from the current configuration.
 */
#include "core/AppUtils/AppPrefs.h"

#include "engine/base/BuildInfo.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Log.h"
#include "engine/device/Config.h"
#include "engine/storage/Prefs.h"

namespace OrvelUtils::OVToolkitUtilities::AppUtils::Storage {

using engine::Prefs;

// Hands the value back, so that a call can be traced inside the expression that stores or returns
// it. A setter's line is therefore logged before the value is stored.
template <class T>
T AppPrefs::Traced(const char* call, const std::string& key, T value) {
    if (s_isLogEnabled) engine::Log(fmt::format("AppPrefs =[{}]= Key: {} value: {}", call, key, value));
    return value;
}

void AppPrefs::SetString(AppSection section, AppStorageKey key, const std::string& value) {
    const std::string text = GetKey(section, key);
    Prefs::Get().SetString(text, Traced("SetString", text, value));
}

std::string AppPrefs::GetString(AppSection section, AppStorageKey key, const std::string& defaultValue) {
    const std::string text = GetKey(section, key);
    return Traced("GetString", text, Prefs::Get().GetString(text, defaultValue));
}

void AppPrefs::SetFloat(AppSection section, AppStorageKey key, float value) {
    const std::string text = GetKey(section, key);
    Prefs::Get().SetFloat(text, Traced("SetFloat", text, value));
}

float AppPrefs::GetFloat(AppSection section, AppStorageKey key, float defaultValue) {
    const std::string text = GetKey(section, key);
    return Traced("GetFloat", text, Prefs::Get().GetFloat(text, defaultValue));
}

void AppPrefs::SetInt(AppSection section, AppStorageKey key, int value) {
    const std::string text = GetKey(section, key);
    Prefs::Get().SetInt(text, Traced("SetInt", text, value));
}

int AppPrefs::GetInt(AppSection section, AppStorageKey key, int defaultValue) {
    const std::string text = GetKey(section, key);
    return Traced("GetInt", text, Prefs::Get().GetInt(text, defaultValue));
}

void AppPrefs::AddString(AppSection section, AppStorageKey key, const std::string& partValue,
                         const std::string& defaultValue) {
    const std::string text = GetKey(section, key);
    // The default is only the start of a list not yet stored. From "", adding "a" and then "b"
    // stores "a,b,"; a default that is not empty must itself end in a comma, or it runs into the
    // first part.
    Prefs::Get().SetString(text, Prefs::Get().GetString(text, defaultValue) + partValue + ",");
}

// The key depends on the product's name without its spaces and on isDebug. If either changes,
// values stored earlier are no longer found, though they remain under their old keys.
std::string AppPrefs::GetKey(AppSection section, AppStorageKey key) {
    std::string product = engine::Config::Get().productName;
    std::erase(product, ' ');
    return fmt::format("Orvel-[{}]-[{}]-[{}]-[{}]", product, engine::EnumName(section), engine::EnumName(key),
                       isDebug ? engine::build::Version() : "");
}

}  // namespace OrvelUtils::OVToolkitUtilities::AppUtils::Storage
