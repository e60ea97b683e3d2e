/*
 * Notes requests as lines in `calls`, in the order made, and keeps some arguments whole in lists
 * of their own. Answers come from fields that the caller can set beforehand. Packages and
 * addresses pass the checks in Device first, so a refused one leaves no trace here.
 */
#include "engine/device/ScriptedDevice.h"

namespace engine {

void ScriptedDevice::StartIntent(const Intent& intent) {
    calls.push_back("StartIntent " + intent.action);
    intents.push_back(intent);
}

void ScriptedDevice::RequestReview(std::function<void(std::optional<std::string>)> done) {
    calls.emplace_back("RequestReview");
    done(reviewAvailable ? std::optional<std::string>("ticket") : std::nullopt);
}

void ScriptedDevice::LaunchReview(const std::string&) {
    calls.emplace_back("LaunchReview");
}

void ScriptedDevice::RequestNotificationPermission() {
    calls.emplace_back("RequestNotificationPermission");
    // The scripted answer takes effect at once, so the next status poll sees it.
    permission = permissionAnswer;
}

void ScriptedDevice::RegisterNotificationChannel(const NotificationChannel& channel) {
    calls.push_back("RegisterNotificationChannel " + channel.id);
    channels.push_back(channel);
}

void ScriptedDevice::ScheduleNotification(const Notification& notification) {
    calls.push_back("ScheduleNotification at " + std::to_string(notification.fireTime) + " every " +
                    std::to_string(notification.repeatSeconds) + ": " + notification.text);
    scheduledNotifications.push_back(notification);
}

void ScriptedDevice::CancelDisplayedNotifications() {
    calls.emplace_back("CancelDisplayedNotifications");
}

void ScriptedDevice::CancelScheduledNotifications() {
    calls.emplace_back("CancelScheduledNotifications");
    // Only the pending list is emptied; `calls` still shows what was scheduled.
    scheduledNotifications.clear();
}

void ScriptedDevice::ShowAlert(Alert alert) {
    calls.push_back("ShowAlert " + alert.title + " | " + alert.message);
    // The base class still queues the alert, so `CurrentAlert` and `AnswerAlert` work as usual.
    Device::ShowAlert(std::move(alert));
}

bool ScriptedDevice::StartPackage(const std::string& package) {
    // A package outside `installedPackages` gives false and is not recorded.
    if (!HasPackage(package)) return false;
    calls.push_back("LaunchPackage " + package);
    return true;
}

bool ScriptedDevice::OpenAddress(const std::string& url) {
    calls.push_back("OpenUrl " + url);
    openedUrls.push_back(url);
    return true;
}

}  // namespace engine
