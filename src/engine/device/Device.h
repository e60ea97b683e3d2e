// The one door to the platform: languages, other apps, addresses, notifications, alerts and the store.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Service.h"
#include "engine/device/Culture.h"
#include "engine/device/Notification.h"

namespace engine {

enum class Reachability { None, CarrierData, LocalNetwork };

/// A request that the system show one of its own pages.
struct Intent {
    static constexpr const char* kNotificationSettings = "android.settings.APP_NOTIFICATION_SETTINGS";
    static constexpr const char* kApplicationDetails = "android.settings.APPLICATION_DETAILS_SETTINGS";
    static constexpr int kNewTask = 0x10000000;

    std::string action;
    std::string data;  // a URI
    std::vector<std::string> categories;
    std::map<std::string, std::string> extras;
    int flags = 0;
};

/// A message over the whole app with one or two buttons, each of which closes it.
struct Alert {
    struct Button {
        std::string label;
        std::function<void()> onPressed;  // may run after the scene that asked has ended
    };

    std::string title;
    std::string message;
    std::vector<Button> buttons;  // the positive one first
};

/// A call from the platform's native code to a listed action of the object with that name.
struct NativeMessage {
    std::string object;
    std::string action;
    std::string argument;
};

/// No call waits for the user, and none starts a shell.
class Device : public Service<Device> {
public:
    /// The user's languages, the favourite first; never empty.
    virtual std::vector<Culture> PreferredLanguages() const = 0;
    /// The culture that the app runs in, which is also that of the system's own interface.
    Culture CurrentCulture() const { return PreferredLanguages().front(); }

    virtual int ApiLevel() const = 0;
    virtual Reachability NetworkReachability() const = 0;

    /// False for anything that is not a package name.
    bool IsPackageInstalled(const std::string& package) const;
    /// Starts another app. False when it is not installed or cannot be started.
    bool LaunchPackage(const std::string& package);
    virtual void StartIntent(const Intent& intent) = 0;
    /// Hands an http, https, mailto or store address to the app that handles it. Any other is logged and refused.
    bool OpenUrl(const std::string& url);
    /// Letters, digits, "_" and "-" in parts joined by ".": safe within an address or a file name.
    static bool IsPackageName(std::string_view text);

    /// Asks the store for its in-app review flow. `done` gets the ticket to launch it with, or nothing.
    virtual void RequestReview(std::function<void(std::optional<std::string> ticket)> done) = 0;
    virtual void LaunchReview(const std::string& ticket) = 0;
    /// The search-ads attribution token; empty where the platform has none.
    virtual std::string AttributionToken() const { return ""; }

    /// Asks the user where the platform needs that; poll `NotificationPermissionStatus` for the answer.
    virtual void RequestNotificationPermission() = 0;
    virtual NotificationPermission NotificationPermissionStatus() const = 0;
    virtual void RegisterNotificationChannel(const NotificationChannel& channel) = 0;
    virtual void ScheduleNotification(const Notification& notification) = 0;
    virtual void CancelDisplayedNotifications() = 0;
    virtual void CancelScheduledNotifications() = 0;

    /// Queues the alert. Whoever draws alerts shows `CurrentAlert` and reports the press with `AnswerAlert`.
    virtual void ShowAlert(Alert alert);
    /// The oldest unanswered alert, or null.
    const Alert* CurrentAlert() const { return alerts.empty() ? nullptr : &alerts.front(); }
    /// Closes the current alert and runs that button's action.
    void AnswerAlert(size_t button);

    std::string launchUrl;                     // the deep link that the app was started with, or empty
    Event<const std::string&> deepLinkOpened;  // a deep link that arrives while the app runs
    Event<const NativeMessage&> nativeMessageReceived;
    Event<> currentAlertChanged;

protected:
    // These are given only checked names and addresses.
    virtual bool HasPackage(const std::string& package) const = 0;
    virtual bool StartPackage(const std::string& package) = 0;
    virtual bool OpenAddress(const std::string& url) = 0;

private:
    std::deque<Alert> alerts;
};

}  // namespace engine
