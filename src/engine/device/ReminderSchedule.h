// The desktop's pending notifications, kept in a file so that they can be shown while the app is not running.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/device/Notification.h"

namespace engine {

struct Config;

/// The app adds and withdraws; a timer's short-lived process calls `DeliverDue`. A lock file keeps the two apart.
/// Nothing here throws: a refusing disk or a missing notification service is logged.
class ReminderSchedule {
public:
    explicit ReminderSchedule(std::string dataDirectory) : directory(std::move(dataDirectory)) {}

    void Add(const Notification& notification);
    void ClearScheduled();
    /// Takes delivered notifications off the screen.
    void WithdrawDisplayed();

    /// Posts each notification due at `now` (Unix seconds) once, however late, and moves a repeating one to its next
    /// time after `now`. One that cannot be posted stays due. Returns how many were posted. Needs no engine.
    int DeliverDue(const Config& config, std::int64_t now);

private:
    struct State;

    std::string Path() const { return directory + "/reminders.json"; }
    void Change(const std::function<void(State&)>& change);

    std::string directory;
};

}  // namespace engine
