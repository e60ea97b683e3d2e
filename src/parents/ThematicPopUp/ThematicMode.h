// The stored choice of the seasonal theme: on, declined, or not made yet.
#pragma once

#include <climits>

namespace Orvel::core_utils::ThematicPopUp {

/// Reads the stored choice once and writes it only when it changes.
class ThematicMode {
public:
    static constexpr int s_noChoiceSelected = -1;
    static constexpr int s_themeEnabled = 1;
    static constexpr int s_themeDeclined = 0;

    static int GetCachedChoice();
    static bool IsThematicModeEnabled() { return GetCachedChoice() == s_themeEnabled; }
    static bool HasChoice() { return GetCachedChoice() != s_noChoiceSelected; }
    static void SaveChoice(bool enabled);
    static void EnableThematicMode() { SaveChoice(true); }
    static void DisableThematicMode() { SaveChoice(false); }
    static void DeleteChoice();

    /// Forgets what was read, as a new process would.
    static void ResetCache();

private:
    static constexpr int kUnread = INT_MAX;
    static int& s_cachedChoice();
};

}  // namespace Orvel::core_utils::ThematicPopUp
