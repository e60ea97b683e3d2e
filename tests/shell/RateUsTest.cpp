/*
 * Runs the app again and again on one data folder under a virtual clock, and checks when the
 * review prompt appears and what it leaves in the preferences. Score and last shown time pass from
 * run to run through that folder, so the order of the runs within a test matters. What the player
 * would see is read from the calls the scripted device recorded. The last test reads the prompt's
 * language tables directly.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "engine/device/ScriptedDevice.h"
#include "engine/storage/Prefs.h"
#include "shell/RateUs/RateUs.h"
#include "support/Stage.h"

using namespace engine;
using CoreUtils::RateUs;

namespace {

constexpr double kDay = 86400;
// Seconds, like the times the prompt stores, so days can be added to it as multiples of kDay.
constexpr double kStart = 1'800'000'000;
constexpr int64_t kTriggerDelay = 1;  // the controller asks a second after it starts

// Both objects are needed: the first keeps the score that the tests raise, the second asks for the
// prompt by itself.
const char* kScene = "[{name: '[Rate Us Controller]', RateUs: {}}, {name: Trigger, RateUsController: {}}]";

/// One run of the app on a data folder that outlives it, at a given time of day, with `games` finished.
std::vector<std::string> RunApp(const std::string& folder, double now, int games, Store store = Store::GooglePlay) {
    EngineOptions options;
    options.dataFolder = folder;
    options.virtualStart = now;
    options.config.store = store;
    Stage stage(kScene, options);
    // One frame first, so that RateUs::instance() is there when the games are counted.
    stage.Frames(1);
    for (int game = 0; game < games; ++game) RateUs::instance()->IncreamentScore(1);
    // Longer than the controller's one second, so its question has been put before the calls are
    // taken.
    stage.Wait(1.2f);
    stage.Frames(2);
    return ScriptedDevice::Get().TakeCalls();
}

class RateUsTest : public testing::Test {
protected:
    void TearDown() override { std::filesystem::remove_all(folder); }
    // Process number and test name keep tests that run side by side out of each other's stored
    // scores.
    std::string folder = testing::TempDir() + "rate-us-" + std::to_string(getpid()) + "-" +
                         testing::UnitTest::GetInstance()->current_test_info()->name();
};

}  // namespace

TEST_F(RateUsTest, AsksAfterTwoGamesThenAfterTwentyMoreAndThreeDays) {
    using testing::ElementsAre;
    using testing::IsEmpty;
    // A score of 1 is short of the two games needed. It stays in the folder, so the single game of
    // the next run makes it 2.
    EXPECT_THAT(RunApp(folder, kStart, 1), IsEmpty());
    EXPECT_THAT(RunApp(folder, kStart + 60, 1), ElementsAre("RequestReview", "LaunchReview"));
    // Twenty-five more games, but within three days.
    EXPECT_THAT(RunApp(folder, kStart + 2 * kDay, 25), IsEmpty());
    // No new game is needed, as the 25 from the refused run were kept. The last prompt came at
    // kStart + 61, and this run asks at kStart + 3 days + 101, which is 40 seconds past the three
    // days.
    EXPECT_THAT(RunApp(folder, kStart + 3 * kDay + 100, 0), ElementsAre("RequestReview", "LaunchReview"));
    // Once asked, it takes twenty.
    EXPECT_THAT(RunApp(folder, kStart + 7 * kDay, 19), IsEmpty());
    // The 19 games of the run before and this one make 20. The last prompt is about four days old,
    // so only the score held it back.
    EXPECT_THAT(RunApp(folder, kStart + 7 * kDay, 1), ElementsAre("RequestReview", "LaunchReview"));

    // An empty scene on the same folder opens the preferences without a controller that could ask
    // again and change them.
    EngineOptions options;
    options.dataFolder = folder;
    const Stage stage("[]", options);
    EXPECT_EQ(Prefs::Get().GetInt("RateUsDialogue_Score"), 0);
    EXPECT_EQ(Prefs::Get().GetInt("RateUsDialogue_Rated"), 1);
    EXPECT_EQ(Prefs::Get().GetString("RateUsDialoguePreferencesKey_LastShownTime"),
              std::to_string(static_cast<int64_t>(kStart + 7 * kDay) + kTriggerDelay));
}

TEST_F(RateUsTest, AStoredTimeThatIsEmptyDamagedOrAheadIsHandled) {
    // The score of 5 is enough for a first prompt in every case, so the stored time alone decides.
    // An empty time counts as never shown, a damaged one is replaced by the present without a
    // prompt, and one ahead of the clock is left as it is and blocks the prompt.
    const std::tuple<const char*, bool, bool> cases[] = {
        // stored time, shown, stored time replaced by now
        {"", true, true},
        {"soon", false, true},
        {"1800172800", false, false},  // two days ahead
    };
    for (const auto& [stored, shown, replaced] : cases) {
        {
            EngineOptions options;
            options.dataFolder = folder;
            const Stage stage("[]", options);
            Prefs::Get().SetString("RateUsDialoguePreferencesKey_LastShownTime", stored);
            Prefs::Get().SetInt("RateUsDialogue_Score", 5);
        }
        // A prompt on Google Play is two calls, RequestReview and LaunchReview.
        EXPECT_EQ(RunApp(folder, kStart, 0).size(), shown ? 2u : 0u) << stored;
        EngineOptions options;
        options.dataFolder = folder;
        const Stage stage("[]", options);
        EXPECT_EQ(Prefs::Get().GetString("RateUsDialoguePreferencesKey_LastShownTime"),
                  replaced ? std::to_string(static_cast<int64_t>(kStart) + kTriggerDelay) : std::string(stored))
            << stored;
        // Only a shown prompt uses up the score; a refused one leaves the 5 for later.
        EXPECT_EQ(Prefs::Get().GetInt("RateUsDialogue_Score"), shown ? 0 : 5) << stored;
        std::filesystem::remove_all(folder);
    }
}

TEST_F(RateUsTest, EachStoreHasItsOwnPrompt) {
    // Neither store: the prompt counts as shown, and nothing appears.
    EXPECT_THAT(RunApp(folder, kStart, 2, Store::Other), testing::IsEmpty());
    std::filesystem::remove_all(folder);

    EngineOptions options;
    options.dataFolder = folder;
    options.virtualStart = kStart;
    options.config.store = Store::Amazon;
    Stage stage(kScene, options);
    stage.Frames(1);
    RateUs::instance()->IncreamentScore(2);
    // Called directly, so the alert is there a frame later, before the controller's own second is
    // over.
    RateUs::instance()->ShowIfNeeded(2, 20);
    stage.Frames(1);
    ScriptedDevice& device = ScriptedDevice::Get();
    EXPECT_THAT(device.TakeCalls(),
                testing::ElementsAre("ShowAlert Enjoying the Orvel? | Please rate it on the Amazon."));
    ASSERT_NE(device.CurrentAlert(), nullptr);
    EXPECT_EQ(device.CurrentAlert()->buttons.at(0).label, "Rate Now");
    EXPECT_EQ(device.CurrentAlert()->buttons.at(1).label, "No, thanks");
    device.AnswerAlert(0);
    EXPECT_THAT(device.openedUrls, testing::ElementsAre("amzn://apps/android?p=org.example.orvel"));
    // Empties the record, so that the checks below see only the second alert.
    device.TakeCalls();

    // Asked for directly, the alert waits a second.
    Prefs::Get().Delete("RateUsDialoguePreferencesKey_LastShownTime");
    RateUs::instance()->ShowRateUsPopup(false);
    stage.Wait(0.9f);
    EXPECT_THAT(device.TakeCalls(), testing::IsEmpty());
    stage.Wait(0.2f);
    EXPECT_EQ(device.TakeCalls().size(), 1u);
}

TEST(RateUsLocalization, HasFortyTwoLanguagesAndFallsBackToEnglish) {
    const Stage stage;
    EXPECT_EQ(RateUsLocalization::rateMeTitle().size(), 42u);
    EXPECT_EQ(RateUsLocalization::rateMeLater().at("zh"), RateUsLocalization::rateMeLater().at("zh-CN"));
    EXPECT_EQ(RateUsLocalization::rateMeNow().at("he"), "Rate Now");
    EXPECT_EQ(RateUsLocalization::rateMeNow().at("ar"), "Rate now");
    EXPECT_EQ(RateUsLocalization::rateMeDescription().at("de"), "Bitte bewerten Sie die App bei $.");
    // The accessor hands out a reference to shared state, so the code found here is put back at
    // the end for the tests that follow.
    const std::string kept = RateUsLocalization::currentLanguageShortCode();
    RateUsLocalization::currentLanguageShortCode() = "xx";
    EXPECT_EQ(RateUsLocalization::GetDefaultLanguageRateUsTitle(), "Enjoying the Orvel?");
    RateUsLocalization::currentLanguageShortCode() = "de";
    EXPECT_EQ(RateUsLocalization::GetDefaultLanguageRateUsNow(), "Jetzt bewerten");
    RateUsLocalization::currentLanguageShortCode() = kept;
}
