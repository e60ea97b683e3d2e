// What the app hands the device to show a local notification later.
#pragma once

#include <cstdint>
#include <string>

namespace engine {

/// A group of notifications that the user can switch off together.
struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 3;            // 3 is the platform's default
    int lockScreenVisibility = 0;  // 0 is private
    bool bypassesDoNotDisturb = false;
    bool showsBadge = false;
    bool usesLights = false;
    bool vibrates = false;
};

struct Notification {
    std::string channel;
    std::string title;  // empty: none
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    std::int64_t fireTime = 0;       // Unix seconds
    std::int64_t repeatSeconds = 0;  // 0: shown once
};

enum class NotificationPermission { NotRequested, Pending, Allowed, Denied };

}  // namespace engine
