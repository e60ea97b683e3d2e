/*
 * Checks that reminders scheduled on the device reach the notification service exactly when due.
 * ReminderSchedule is made anew for each delivery from the same data folder, so what is due,
 * repeated or cancelled has to live in that folder.
 */
#include <gmock/gmock.h>

#include <thread>

#include "engine/device/Device.h"
#include "engine/device/ReminderSchedule.h"
#include "support/NotificationBus.h"
#include "support/Stage.h"

using namespace engine;
using testing::ElementsAre;

namespace {

TEST(Reminders, AreDeliveredOnceWhenDueAndNeverAfterBeingCancelled) {
    const PrivateBus bus;
    const Stage stage("[]", {.desktopDevice = true});
    const auto deliverAt = [&](std::int64_t now) { return ReminderSchedule(stage.dataFolder).DeliverDue({}, now); };
    Device& device = Device::Get();
    device.ScheduleNotification({.title = "Hello", .text = "first", .fireTime = 300});
    device.ScheduleNotification({.text = "later", .fireTime = 700, .repeatSeconds = 400});
    EXPECT_EQ(deliverAt(300), 0) << "without a service it stays due";

    NotificationService service(bus);
    // The second reminder fires from 700 every 400 seconds. At 2000 the times 700, 1100, 1500 and
    // 1900 have passed, yet it is delivered once, and the next is due at 2300.
    const std::pair<int, int> timesAndCounts[] = {{299, 0}, {300, 1}, {301, 0}, {2000, 1}, {2299, 0}, {2300, 1}};
    for (const auto& [now, count] : timesAndCounts) EXPECT_EQ(deliverAt(now), count) << "at " << now;

    device.CancelDisplayedNotifications();
    device.CancelScheduledNotifications();
    EXPECT_EQ(deliverAt(9000), 0);
    while (service.Calls().size() < 6) std::this_thread::yield();
    EXPECT_THAT(service.Calls(), ElementsAre("Hello: first", "Orvel: later", "Orvel: later", "CloseNotification(1,)",
                                             "CloseNotification(2,)", "CloseNotification(3,)"));
}

}  // namespace
