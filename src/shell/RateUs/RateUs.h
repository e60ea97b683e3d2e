// Asks for a store review once a few games have been finished: the first time after two, later after twenty more,
// and never within three days of the last time.
#pragma once

#include <map>
#include <string>

#include "engine/scene/Object.h"

namespace CoreUtils {

class RateUs : public engine::Component {
public:
    static void Describe(engine::Fields<RateUs>& fields);

    /// The service that start-up keeps across scenes; empty until it has first run.
    static engine::Ref<RateUs> instance();

    int GetScore() const;
    void IncreamentScore(int increment);
    /// Shows the prompt when the score has reached `firstScore`, or `repeatedScore` once a prompt has been shown.
    void ShowIfNeeded(int firstScore, int repeatedScore);
    /// Shows the store's prompt unless one was shown within three days. Without `isCounter` the Amazon alert waits
    /// a second first.
    void ShowRateUsPopup(bool isCounter);
    void RequestReviewAndroid();

    static constexpr const char* RateUsDialoguePreferencesKey_Score = "RateUsDialogue_Score";
    static constexpr const char* RateUsDialoguePreferencesKey_Rated = "RateUsDialogue_Rated";
    static constexpr const char* RateUsDialoguePreferencesKey_LastShownTime =
        "RateUsDialoguePreferencesKey_LastShownTime";
    static constexpr double kSpacingSeconds = 259200;  // three days
    static constexpr float kAlertDelaySeconds = 1;

private:
    void OnStart() override;
    void SetScore(int score);
    void SetRated(bool rated);
    bool GetRated() const;
    engine::Routine ShowAmazonAlert(bool isCounter);
};

}  // namespace CoreUtils

/// The texts of the Amazon alert, by language code, in the current language when first used.
class RateUsLocalization {
public:
    using Table = std::map<std::string, std::string>;

    static std::string& currentLanguageShortCode();
    static const Table& rateMeTitle();
    static const Table& rateMeDescription();
    static const Table& rateMeNow();
    static const Table& rateMeLater();

    /// "#" is the app's title, "$" the store's name.
    static std::string GetDefaultLanguageRateUsTitle();
    static std::string GetDefaultLanguageRateUsDescription();
    static std::string GetDefaultLanguageRateUsNow();
    static std::string GetDefaultLanguageRateUsLater();

    /// The languages that the tables hold, in their order.
    static const char* const kCodes[42];
};

namespace Quillo {

/// Asks the service to show the prompt if it is due, a second after it first runs.
class RateUsController : public engine::Component {
public:
    static void Describe(engine::Fields<RateUsController>&) {}
    static constexpr float kDelaySeconds = 1;

private:
    void OnStart() override;
    engine::Routine AskLater();
};

/// Asks the service to show the prompt if it is due, as soon as it first runs.
class RateUsInvoker : public engine::Component {
public:
    static void Describe(engine::Fields<RateUsInvoker>&) {}

private:
    void OnStart() override;
};

}  // namespace Quillo
