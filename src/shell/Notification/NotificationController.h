// Two reminders while the app is away: one after a first delay, then one that repeats. Planned whenever the app
// goes to the background or quits, and all withdrawn whenever it comes back, so they only follow a long absence.
#pragma once

#include <map>
#include <string>

#include "engine/scene/Object.h"

namespace CoreUtils {

class NotificationController : public engine::Component {
public:
    /// Parts are simply added up, so 30 hours is a day and six hours.
    struct TimerStruct {
        static void Describe(engine::Fields<TimerStruct>& fields);
        int64_t Seconds() const;
        TimerStruct operator+(const TimerStruct& other) const;

        int32_t days = 0;
        int32_t hours = 0;
        int32_t minutus = 0;
        int32_t seconds = 0;
    };

    static void Describe(engine::Fields<NotificationController>& fields);
    NotificationController();

    /// The text of `key` in `language` (a name, any case; empty: the current one), else in English.
    std::string GetLocalizedText(const std::string& key, std::string language) const;
    void ScheduleAndroidNotification(TimerStruct fireTimer, TimerStruct repeatTimer, const std::string& message,
                                     bool canRepeat);
    /// Nothing calls this; the texts go into fields that scheduling never reads.
    void Settings(TimerStruct first, TimerStruct repeat, std::string instantMessage, std::string laterMessage);
    void RegisterForNotif();
    engine::Routine RequestNotificationPermission();
    // The iPhone build's, which do nothing here.
    engine::Routine RequestAuthorization();
    void ScheduleIOSNotification() {}

    static constexpr const char* s_KeyToPermission = "REQUESTED";
    static constexpr const char* kChannelId = "channel_id";
    static constexpr const char* kFolder = "locale/reminders";

    TimerStruct firstNotificationTimer{3, 0, 0, 0};
    TimerStruct repeatNotificationTimer{4, 0, 0, 0};
    std::string appTitleTranslationKey;
    std::map<std::string, std::map<std::string, std::string>> textsByLanguage;

private:
    void OnStart() override;
    void OnPause(bool paused) override;
    void OnQuit() override { OnPause(true); }
    void CancelAll();

    std::string _instantMessage;
    std::string _laterMessage;
};

}  // namespace CoreUtils
