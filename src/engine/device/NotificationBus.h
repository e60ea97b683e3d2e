// The desktop's notification service, reached over the session's D-Bus.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/device/Notification.h"

struct _GDBusConnection;  // NOLINT(bugprone-reserved-identifier): GLib's own name for the type

namespace engine {

struct Config;

/// An id means something only to the very service that gave it out; after a new login it may be another app's.
struct PostedNotification {
    std::string bus;      // the bus's GUID
    std::string service;  // the service's unique name on it
    std::uint32_t id = 0;
};

/// Connects on first use. A missing bus or service is logged.
class NotificationBus {
public:
    NotificationBus() = default;
    NotificationBus(const NotificationBus&) = delete;
    NotificationBus& operator=(const NotificationBus&) = delete;
    ~NotificationBus();

    std::optional<PostedNotification> Post(const Config& config, const Notification& notification);
    void Withdraw(const PostedNotification& posted);

private:
    bool Connect();

    _GDBusConnection* connection = nullptr;
};

}  // namespace engine
