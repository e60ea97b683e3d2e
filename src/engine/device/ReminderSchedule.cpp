/*
 * Keeps scheduled and displayed notifications in one JSON file. Changes go through `Change`, which
 * takes the lock, reads the file, applies a function to the state and stores the result, so that
 * two processes take turns. The file is removed when both lists are empty, and its absence tells
 * the methods other than `Add` that there is nothing to do.
 */
#include "engine/device/ReminderSchedule.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/device/NotificationBus.h"
#include "engine/storage/Files.h"

namespace engine {

// Reading needs every listed field: a file written before a field was added counts as damaged, and
// `Change` drops its reminders.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Notification, channel, title, text, smallIcon, largeIcon, fireTime, repeatSeconds)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(PostedNotification, bus, service, id)

struct ReminderSchedule::State {
    std::vector<Notification> scheduled;
    std::vector<PostedNotification> displayed;

    NLOHMANN_DEFINE_TYPE_INTRUSIVE(State, scheduled, displayed)
};

namespace {

class FileLock {
public:
    // The lock lasts until the open file is closed. O_CLOEXEC keeps programs that the app starts
    // from inheriting the descriptor and holding the lock.
    explicit FileLock(const std::string& path) : descriptor(open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {
        if (descriptor >= 0) flock(descriptor, LOCK_EX);
    }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock() {
        if (descriptor >= 0) close(descriptor);
    }

private:
    int descriptor;
};

}  // namespace

void ReminderSchedule::Change(const std::function<void(State&)>& change) {
    files::CreateFolder(directory);
    const FileLock lock(directory + "/reminders.lock");

    State state;
    const std::optional<std::string> stored = files::Read(Path());
    try {
        // A failed parse throws before the assignment, so the state stays empty.
        if (stored) state = nlohmann::json::parse(*stored).get<State>();
    } catch (const nlohmann::json::exception& error) {
        LogWarning(fmt::format("{} is damaged and starts afresh: {}", Path(), error.what()));
    }

    try {
        // If the change or the conversion to text throws, the stored file stays as it was.
        change(state);
        const std::string text = nlohmann::json(state).dump(2);
        if (state.scheduled.empty() && state.displayed.empty()) {
            files::Remove(Path());
        } else if (text != stored) {
            files::Write(Path(), text);
        }
    } catch (const std::exception& error) {
        LogWarning(fmt::format("The reminders cannot be stored: {}", error.what()));
    }
}

void ReminderSchedule::Add(const Notification& notification) {
    Change([&](State& state) { state.scheduled.push_back(notification); });
}

void ReminderSchedule::ClearScheduled() {
    if (files::Exists(Path())) Change([](State& state) { state.scheduled.clear(); });
}

void ReminderSchedule::WithdrawDisplayed() {
    if (!files::Exists(Path())) return;
    Change([](State& state) {
        NotificationBus bus;
        for (const PostedNotification& posted : state.displayed) bus.Withdraw(posted);
        state.displayed.clear();
    });
}

int ReminderSchedule::DeliverDue(const Config& config, std::int64_t now) {
    int delivered = 0;
    if (!files::Exists(Path())) return delivered;
    Change([&](State& state) {
        NotificationBus bus;
        std::vector<Notification> remaining;
        for (Notification notification : state.scheduled) {
            // An empty result means not yet due or not posted; either way the notification is kept
            // unchanged.
            const auto posted = notification.fireTime <= now ? bus.Post(config, notification) : std::nullopt;
            if (posted) {
                ++delivered;
                state.displayed.push_back(*posted);
                if (notification.repeatSeconds <= 0) continue;
                // With a fire time of 100, a repeat of 60 and `now` at 250, this is 30 and the
                // next time is 280. The turns missed at 160 and 220 get no posts of their own.
                const std::int64_t sinceLastTurn = (now - notification.fireTime) % notification.repeatSeconds;
                notification.fireTime = now - sinceLastTurn + notification.repeatSeconds;
            }
            remaining.push_back(std::move(notification));
        }
        state.scheduled = std::move(remaining);
    });
    return delivered;
}

}  // namespace engine
