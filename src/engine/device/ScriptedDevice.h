// A device for the driver and the tests: it answers as its fields say and records what it is asked to do.
#pragma once

#include <set>
#include <utility>

#include "engine/device/Device.h"

namespace engine {

class ScriptedDevice : public Device {
public:
    explicit ScriptedDevice(std::string_view languageTag = "en-US") : languages{Culture::Parse(languageTag)} {}

    /// The running engine's device. Throws `std::bad_cast` when that is not a scripted one.
    static ScriptedDevice& Get() { return dynamic_cast<ScriptedDevice&>(Device::Get()); }

    /// The calls since the last time, each its name and its arguments: "OpenUrl https://www.example.org".
    std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }

    std::vector<Culture> PreferredLanguages() const override { return languages; }
    int ApiLevel() const override { return apiLevel; }
    Reachability NetworkReachability() const override { return reachability; }
    void StartIntent(const Intent& intent) override;
    void RequestReview(std::function<void(std::optional<std::string>)> done) override;
    void LaunchReview(const std::string& ticket) override;
    std::string AttributionToken() const override { return attributionToken; }
    void RequestNotificationPermission() override;
    NotificationPermission NotificationPermissionStatus() const override { return permission; }
    void RegisterNotificationChannel(const NotificationChannel& channel) override;
    void ScheduleNotification(const Notification& notification) override;
    void CancelDisplayedNotifications() override;
    void CancelScheduledNotifications() override;
    void ShowAlert(Alert alert) override;

    // What it answers.
    std::vector<Culture> languages;
    int apiLevel = 34;
    Reachability reachability = Reachability::LocalNetwork;
    std::set<std::string> installedPackages;
    bool reviewAvailable = true;
    std::string attributionToken;
    NotificationPermission permissionAnswer = NotificationPermission::Allowed;  // `permission` after a request
    NotificationPermission permission = NotificationPermission::NotRequested;

    // What it was given.
    std::vector<std::string> calls;
    std::vector<std::string> openedUrls;
    std::vector<Intent> intents;
    std::vector<NotificationChannel> channels;
    std::vector<Notification> scheduledNotifications;

private:
    bool HasPackage(const std::string& package) const override { return installedPackages.contains(package); }
    bool StartPackage(const std::string& package) override;
    bool OpenAddress(const std::string& url) override;
};

}  // namespace engine
