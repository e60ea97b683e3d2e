/*
 * Turns pause, resume and quit events into scheduling calls on Device. The constructor loads the
 * texts per language, and OnStart keeps the object across scenes, asks for permission and
 * registers the channel that later notifications name. OnPause is where these meet: it picks both
 * texts, clears earlier plans and hands the two timers to ScheduleAndroidNotification. Outside
 * Android that handler returns at once, though the start-up steps still run.
 */
#include "shell/Notification/NotificationController.h"

#include <cmath>

#include "core/AppUtils/LanguageTables.h"
#include "engine/device/Config.h"
#include "engine/device/Device.h"
#include "engine/locale/Localization.h"
#include "engine/storage/Prefs.h"
#include "engine/time/Clock.h"

using namespace engine;

ENGINE_COMPONENT(CoreUtils::NotificationController, "NotificationController");

namespace CoreUtils {

namespace {

const char* const kKeys[] = {"instant-message", "later-message"};
constexpr const char* kEnglish = "english";

std::string Lower(std::string text) {
    // The standard tolower needs a value in the unsigned char range; a plain char from UTF-8 text
    // may be negative.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

/// Only the Android build schedules anything.
bool Schedules() {
    return Config::Get().platform == Platform::Android;
}

}  // namespace

void NotificationController::TimerStruct::Describe(Fields<TimerStruct>& fields) {
    fields.Add("days", &TimerStruct::days);
    fields.Add("hours", &TimerStruct::hours);
    fields.Add("minutus", &TimerStruct::minutus);
    fields.Add("seconds", &TimerStruct::seconds);
}

int64_t NotificationController::TimerStruct::Seconds() const {
    // The cast on days makes the whole sum 64-bit. Three days come to 72 hours, 4320 minutes and
    // 259200 seconds.
    return ((int64_t{days} * 24 + hours) * 60 + minutus) * 60 + seconds;
}

NotificationController::TimerStruct NotificationController::TimerStruct::operator+(const TimerStruct& other) const {
    return {days + other.days, hours + other.hours, minutus + other.minutus, seconds + other.seconds};
}

void NotificationController::Describe(Fields<NotificationController>& fields) {
    fields.Add("firstNotificationTimer", &NotificationController::firstNotificationTimer);
    fields.Add("repeatNotificationTimer", &NotificationController::repeatNotificationTimer);
    fields.Add("appTitleTranslationKey", &NotificationController::appTitleTranslationKey);
}

NotificationController::NotificationController()
    : textsByLanguage(LanguageTables::Read(kFolder, kKeys, {{"malayalam", "malay"}})) {}

void NotificationController::OnStart() {
    object().KeepAcrossScenes();
    RegisterForNotif();
}

void NotificationController::RegisterForNotif() {
    Start(RequestNotificationPermission());
    Device::Get().RegisterNotificationChannel({
        .id = kChannelId,
        .name = "Default Channel",
        .description = "Generic notifications",
    });
}

// The flag is stored only after the status leaves Pending, so a run that ends with the question
// still open asks again at the next start.
Routine NotificationController::RequestNotificationPermission() {
    Prefs& prefs = Prefs::Get();
    if (prefs.Has(s_KeyToPermission) && prefs.GetInt(s_KeyToPermission) == 1) co_return;
    Device& device = Device::Get();
    device.RequestNotificationPermission();
    while (device.NotificationPermissionStatus() == NotificationPermission::Pending) co_await NextFrame();
    // Whatever the answer, it is not asked again; scheduling runs either way.
    prefs.SetInt(s_KeyToPermission, 1);
    co_await NextFrame();
}

Routine NotificationController::RequestAuthorization() {
    co_await NextFrame();
}

std::string NotificationController::GetLocalizedText(const std::string& key, std::string language) const {
    if (language.empty()) language = Localization::Get().CurrentLanguage();
    auto table = textsByLanguage.find(Lower(language));
    // English steps in both for an unknown language and for a known one that lacks the key. A key
    // that is present with an empty text counts as found, which is why OnPause asks for English
    // again.
    if (table == textsByLanguage.end() || !table->second.contains(key)) table = textsByLanguage.find(kEnglish);
    if (table == textsByLanguage.end()) return {};
    const auto text = table->second.find(key);
    return text == table->second.end() ? std::string() : text->second;
}

void NotificationController::CancelAll() {
    Device& device = Device::Get();
    device.CancelDisplayedNotifications();
    device.CancelScheduledNotifications();
}

void NotificationController::OnPause(bool paused) {
    if (!Schedules()) return;
    if (!paused) {
        CancelAll();
        return;
    }
    std::string instant = GetLocalizedText(kKeys[0], "");
    if (instant.empty()) instant = GetLocalizedText(kKeys[0], kEnglish);
    std::string later = GetLocalizedText(kKeys[1], "");
    if (later.empty()) later = GetLocalizedText(kKeys[1], kEnglish);
    // Quitting also comes through here, possibly after a pause, so earlier plans are cleared
    // first; otherwise each reminder could be scheduled twice.
    CancelAll();
    // With the default timers the first fires after 259200 seconds (3 days), the second after
    // 604800 (7 days) and then every 345600 (4 days).
    ScheduleAndroidNotification(firstNotificationTimer, {}, instant, false);
    ScheduleAndroidNotification(firstNotificationTimer + repeatNotificationTimer, repeatNotificationTimer, later, true);
}

void NotificationController::ScheduleAndroidNotification(TimerStruct fireTimer, TimerStruct repeatTimer,
                                                         const std::string& message, bool canRepeat) {
    const std::string title =
        appTitleTranslationKey.empty() ? std::string() : Localization::Get().Translate(appTitleTranslationKey);
    // The fire time is absolute: the current whole second plus the delay, so a clock at 1000.7 and
    // a one-minute timer give 1060. With canRepeat false the repeat timer is ignored and 0 is
    // passed.
    Device::Get().ScheduleNotification({
        .channel = kChannelId,
        .title = title,
        .text = message,
        .smallIcon = "icon_grey",
        .largeIcon = "icon_large",
        .fireTime = static_cast<int64_t>(std::floor(Clock::Get().WallTime())) + fireTimer.Seconds(),
        .repeatSeconds = canRepeat ? repeatTimer.Seconds() : 0,
    });
}

void NotificationController::Settings(TimerStruct first, TimerStruct repeat, std::string instantMessage,
                                      std::string laterMessage) {
    firstNotificationTimer = first;
    repeatNotificationTimer = repeat;
    _instantMessage = std::move(instantMessage);
    _laterMessage = std::move(laterMessage);
}

}  // namespace CoreUtils
