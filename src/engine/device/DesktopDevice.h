// The Linux desktop as a device.
#pragma once

#include "engine/device/Device.h"
#include "engine/device/ReminderSchedule.h"

namespace engine {

/// A package is a desktop entry of that name. The desktop has no review flow, channels or permission question.
class DesktopDevice : public Device {
public:
    /// `dataDirectory` is the one that holds the settings database; the reminder schedule is kept there too.
    explicit DesktopDevice(const std::string& dataDirectory) : reminders(dataDirectory) {}

    std::vector<Culture> PreferredLanguages() const override;
    int ApiLevel() const override;
    Reachability NetworkReachability() const override;
    void StartIntent(const Intent& intent) override;
    void RequestReview(std::function<void(std::optional<std::string>)> done) override;
    void LaunchReview(const std::string&) override {}
    void RequestNotificationPermission() override {}
    NotificationPermission NotificationPermissionStatus() const override { return NotificationPermission::Allowed; }
    void RegisterNotificationChannel(const NotificationChannel&) override {}
    void ScheduleNotification(const Notification& notification) override { reminders.Add(notification); }
    void CancelDisplayedNotifications() override { reminders.WithdrawDisplayed(); }
    void CancelScheduledNotifications() override { reminders.ClearScheduled(); }

private:
    bool HasPackage(const std::string& package) const override;
    bool StartPackage(const std::string& package) override;
    bool OpenAddress(const std::string& url) override;

    ReminderSchedule reminders;
};

}  // namespace engine
