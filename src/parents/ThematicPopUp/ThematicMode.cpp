/*
 * Keeps the seasonal choice in one cached integer in front of the preferences. The first read
 * fills the cache, and a save or delete writes the preference first and then the cache, so later
 * reads need no storage access.
 */
#include "parents/ThematicPopUp/ThematicMode.h"

#include "core/AppUtils/AppPrefs.h"
#include "engine/base/Service.h"

namespace Orvel::core_utils::ThematicPopUp {

using OrvelUtils::OVToolkitUtilities::AppUtils::Storage::AppPrefs;
using OrvelUtils::OVToolkitUtilities::AppUtils::Storage::AppSection;
using OrvelUtils::OVToolkitUtilities::AppUtils::Storage::AppStorageKey;

int& ThematicMode::s_cachedChoice() {
    // Per engine, so that every test starts as a fresh process.
    struct Cache {
        int value = kUnread;
    };
    static engine::Global<Cache> cached;
    return cached->value;
}

void ThematicMode::ResetCache() {
    s_cachedChoice() = kUnread;
}

int ThematicMode::GetCachedChoice() {
    if (s_cachedChoice() == kUnread) {
        s_cachedChoice() = AppPrefs::GetInt(AppSection::Core, AppStorageKey::ThematicMode, s_noChoiceSelected);
    }
    return s_cachedChoice();
}

void ThematicMode::SaveChoice(bool enabled) {
    const int value = enabled ? s_themeEnabled : s_themeDeclined;
    // An unread cache equals neither 1 nor 0, so a save before the first read still reaches the
    // preferences.
    if (value == s_cachedChoice()) return;
    AppPrefs::SetInt(AppSection::Core, AppStorageKey::ThematicMode, value);
    s_cachedChoice() = value;
}

void ThematicMode::DeleteChoice() {
    // Deleting stores -1 under the same key rather than removing the key.
    if (s_cachedChoice() == s_noChoiceSelected) return;
    AppPrefs::SetInt(AppSection::Core, AppStorageKey::ThematicMode, s_noChoiceSelected);
    s_cachedChoice() = s_noChoiceSelected;
}

}  // namespace Orvel::core_utils::ThematicPopUp
