/*
 * Checks the two reminders that the controller plans when the app is paused and withdraws when it
 * returns. Most tests run a small scene against a scripted device, pause the engine and read the
 * planned notifications back from the device. The last one uses the desktop device instead, where
 * reminders are delivered from the stage's data folder to a notification service on a private bus.
 * Fire times are compared as exact sums counted from the stage's start time.
 */
#include <gmock/gmock.h>

#include <thread>

#include "engine/device/ReminderSchedule.h"
#include "engine/device/ScriptedDevice.h"
#include "engine/locale/Localization.h"
#include "engine/storage/Prefs.h"
#include "shell/Notification/NotificationController.h"
#include "support/NotificationBus.h"
#include "support/Stage.h"

using namespace engine;
using CoreUtils::NotificationController;
using testing::ElementsAre;

namespace {

constexpr int64_t kDay = 86400;
constexpr int64_t kStart = 1'800'000'000;  // the stage's morning
const char* kScene =
    "[{name: '[Notification Controller]', NotificationController: {appTitleTranslationKey: app-title}}]";

// Keeps the planned order, so index 0 is the first reminder and index 1 the repeating one.
std::vector<std::string> Texts(const std::vector<Notification>& notifications) {
    std::vector<std::string> texts;
    for (const Notification& notification : notifications) texts.push_back(notification.text);
    return texts;
}

}  // namespace

TEST(NotificationController, PlansTwoRemindersOnEveryPauseAndWithdrawsThemOnReturn) {
    Stage stage(kScene);
    stage.Frames(2);
    ScriptedDevice& device = ScriptedDevice::Get();
    EXPECT_THAT(device.TakeCalls(),
                ElementsAre("RequestNotificationPermission", "RegisterNotificationChannel channel_id"));
    // This stored flag is what keeps the question from being asked again; a later test sets it
    // beforehand.
    EXPECT_EQ(Prefs::Get().GetInt("REQUESTED"), 1);

    stage.engine->SetPaused(true);
    stage.engine->SetPaused(false);
    EXPECT_TRUE(device.scheduledNotifications.empty());
    // Two pauses with no return between them must still leave two reminders, not four.
    stage.engine->SetPaused(true);
    stage.engine->SetPaused(true);
    // Only the latest pause's two are pending.
    ASSERT_EQ(device.scheduledNotifications.size(), 2u);
    const Notification& instant = device.scheduledNotifications[0];
    const Notification& later = device.scheduledNotifications[1];
    EXPECT_EQ(instant.text, "The adventures of Orvel and his friends are waiting for you.");
    EXPECT_EQ(instant.fireTime, kStart + 3 * kDay);
    // Zero means that the first reminder comes once. The second follows four days after it, on day
    // 7, and then repeats every four days.
    EXPECT_EQ(instant.repeatSeconds, 0);
    EXPECT_EQ(later.text, "Orvel and his friends are waiting for you");
    EXPECT_EQ(later.fireTime, kStart + 7 * kDay);
    EXPECT_EQ(later.repeatSeconds, 4 * kDay);
    EXPECT_EQ(instant.title, "Orvel");
    EXPECT_EQ(instant.channel, "channel_id");
    EXPECT_EQ(instant.smallIcon, "icon_grey");
    EXPECT_EQ(instant.largeIcon, "icon_large");
}

TEST(NotificationController, PicksTheTextsOfTheCurrentLanguageOrEnglish) {
    const std::pair<const char*, const char*> cases[] = {
        {"French", "Orvel et ses amis t’attendent\u00a0!"},
        {"Polish", "Orvel and his friends are waiting for you"},               // an empty table
        {"Portuguese (Brazil)", "Orvel and his friends are waiting for you"},  // not one of the table's names
        {"Japanese", "オーベルとなかまたちがまっているよ"},
    };
    for (const auto& [language, later] : cases) {
        Stage stage(kScene);
        // The language is set before the pause, because the texts are chosen when the reminders
        // are planned.
        ASSERT_TRUE(Localization::Get().SetLanguage(language));
        stage.Frames(1);
        stage.engine->SetPaused(true);
        EXPECT_EQ(Texts(ScriptedDevice::Get().scheduledNotifications).at(1), later) << language;
    }
    Stage stage(kScene);
    const auto& controller = stage.Get<NotificationController>("[Notification Controller]");
    // The name of the language is matched without regard to case.
    EXPECT_EQ(controller.GetLocalizedText("later-message", "FRENCH"), "Orvel et ses amis t’attendent\u00a0!");
    // These two languages are expected to give the same text.
    EXPECT_EQ(controller.GetLocalizedText("later-message", "malayalam"),
              controller.GetLocalizedText("later-message", "malay"));
    // An unknown key gives an empty text and no error.
    EXPECT_EQ(controller.GetLocalizedText("no-such-key", "french"), "");
    EXPECT_EQ(controller.textsByLanguage.size(), 40u);
}

TEST(NotificationController, AsksForPermissionOncePerInstallationAndAddsTimersPartByPart) {
    Stage stage(
        "[{name: N, NotificationController: {firstNotificationTimer: {days: 0, hours: 30, minutus: 0, seconds: 5}, "
        "repeatNotificationTimer: {days: 1, hours: 0, minutus: 90, seconds: 0}}}]");
    ScriptedDevice& device = ScriptedDevice::Get();
    device.permissionAnswer = NotificationPermission::Denied;
    // Has to be stored before the first frames, since the controller asks for permission during
    // them. Even with the device set to refuse, the pause below still plans both reminders.
    Prefs::Get().SetInt("REQUESTED", 1);
    stage.Frames(2);
    EXPECT_THAT(device.TakeCalls(), ElementsAre("RegisterNotificationChannel channel_id"));
    stage.engine->SetPaused(true);
    ASSERT_EQ(device.scheduledNotifications.size(), 2u);
    EXPECT_EQ(device.scheduledNotifications[0].fireTime, kStart + 30 * 3600 + 5);
    // The second time is the first plus the repeat: 108005 seconds and then 91800 more, so 199805
    // after the start. Hours above 23 and minutes above 59 are simply added up.
    EXPECT_EQ(device.scheduledNotifications[1].fireTime, kStart + 30 * 3600 + 5 + kDay + 90 * 60);
    EXPECT_EQ(device.scheduledNotifications[1].repeatSeconds, kDay + 90 * 60);
    // No title key, no title.
    EXPECT_EQ(device.scheduledNotifications[0].title, "");
}

TEST(NotificationController, OnTheDesktopAReminderComesOnceWhenDueAndNeverAfterAReturn) {
    // The bus is declared first and so destroyed last: the service works on it, and the stage goes
    // before both.
    const PrivateBus bus;
    NotificationService service(bus);
    EngineOptions options;
    options.desktopDevice = true;
    Stage stage(kScene, options);
    stage.Frames(2);
    // Every call opens a new schedule on the same folder and passes its own time, so no real
    // waiting is needed. What was already delivered has to be remembered outside the schedule
    // object.
    const auto deliverAt = [&](int64_t now) { return ReminderSchedule(stage.dataFolder).DeliverDue({}, now); };

    // Away for a day only: nothing is ever shown.
    stage.engine->SetPaused(true);
    stage.engine->SetPaused(false);
    EXPECT_EQ(deliverAt(kStart + 30 * kDay), 0);

    stage.engine->SetPaused(true);
    // The due second itself counts: one second earlier gives nothing, the exact time gives one,
    // and a minute later the same reminder is not shown again.
    EXPECT_EQ(deliverAt(kStart + 3 * kDay - 1), 0);
    EXPECT_EQ(deliverAt(kStart + 3 * kDay), 1);
    EXPECT_EQ(deliverAt(kStart + 3 * kDay + 60), 0);
    // Notifications reach the service in their own time, so the loop below waits until both have
    // arrived before they are compared.
    EXPECT_EQ(deliverAt(kStart + 7 * kDay), 1);
    while (service.Calls().size() < 2) std::this_thread::yield();
    EXPECT_THAT(service.Calls(), ElementsAre("Orvel: The adventures of Orvel and his friends are waiting for you.",
                                             "Orvel: Orvel and his friends are waiting for you"));
}
