/*
 * Checks what the start-up scene sets up before it hands over: the services, the reminders, the
 * language, the orientation, the volumes and the way to the next scene. Some tests drive the whole
 * app from its start, others open a small scene written as text on a stage and read the engine's
 * shared objects afterwards. Anything the start-up reads, such as options, stored volumes or the
 * version check, has to be in place before its scene opens. Where the next scene is a made-up
 * name, the start-up can be watched without a real scene following it.
 */
#include <gmock/gmock.h>

#include "core/AppUtils/AppPrefs.h"
#include "core/SoundManager/BackgroundMusic.h"
#include "drive/Driver.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/Sounds.h"
#include "engine/base/BuildInfo.h"
#include "engine/locale/Localization.h"
#include "engine/render/Screen.h"
#include "engine/storage/Prefs.h"
#include "parents/MoreApps/ShelfData.h"
#include "shell/MainMenu/MainMenuStateSwitcher.h"
#include "shell/Notification/NotificationController.h"
#include "shell/Startup/InitialSettings.h"
#include "support/Stage.h"

namespace {

using CoreUtils::NotificationController;
using OrvelUtils::OVToolkitUtilities::AppUtils::Storage::AppPrefs;
using OrvelUtils::OVToolkitUtilities::AppUtils::Storage::AppSection;
using OrvelUtils::OVToolkitUtilities::AppUtils::Storage::AppStorageKey;
using testing::Contains;
using testing::IsEmpty;

/// A first scene with only the start-up, leading to a scene that never comes.
std::string StartupScene(const std::string& fields = "") {
    // The extra fields land inside the braces of IntroScene, and the comma is added only when
    // there are some. For example, "orientation: Portrait" gives "sceneToLoad: Nowhere,
    // orientation: Portrait}}]".
    return "[{name: Startup, IntroScene: {skeletalDataAsset: Intro/balloon, sceneToLoad: Nowhere" +
           (fields.empty() ? "" : ", " + fields) + "}}]";
}

// Counts instead of finding, because a service made twice would go unnoticed by a lookup that
// returns a single object.
int RootsNamed(const std::string& name) {
    return static_cast<int>(
        std::ranges::count_if(engine::World::Get().roots(), [&](const auto& root) { return root->name == name; }));
}

TEST(StartupTest, TheIntroPlaysWithItsSoundsAndLeadsToTheMenuWithTheServicesMadeOnce) {
    drive::Options options;
    options.engine.launchUrl = "orvel://open?games";
    drive::Driver app(options);
    EXPECT_EQ(app.scene(), "Intro");
    app.Wait(0.1);
    EXPECT_THAT(app.TakeSounds(), Contains("intro/bg"));
    app.Wait(1.5);
    EXPECT_THAT(app.TakeSounds(), Contains("intro/greeting"));
    // Polls for up to three seconds, since the intro's exact end is not what is tested. The extra
    // second afterwards leaves time for the menu's music and services.
    ASSERT_TRUE(app.WaitUntil([&] { return app.scene() == "MainMenu"; }, 3));
    app.Wait(1);
    EXPECT_THAT(app.TakeSounds(), testing::IsSupersetOf({"scene_transition", "music/MainMenu"}));
    // The music root is spelled without spaces here, so it is a different object from the
    // "[Background Music Controller]" counted in the restart test.
    for (const char* service : {"[Scene Transition Controller]", "[Shelf Data Controller]", "[Notification Controller]",
                                "[Rate Us Controller]", "[Parental Gate]", "[BackgroundMusicController]"}) {
        EXPECT_EQ(RootsNamed(service), 1) << service;
    }
    // The link asked for the island: the menu opens there and takes the wish as done.
    EXPECT_EQ(engine::Prefs::Get().GetInt("deeplink_open_games"), 0);
    EXPECT_EQ(Quillo::MainMenu::UI::MainMenuStateSwitcher::Instance()->CurrentState(),
              Quillo::MainMenu::UI::MainMenuState::FocusedOnIsland);
    EXPECT_THAT(app.TakeErrors(), IsEmpty());
}

TEST(StartupTest, TheMenuIsNotToldOfAnEarlierRunsWishes) {
    drive::Driver app;
    engine::Prefs::Get().SetInt("LoadedShelf", 1);
    engine::Prefs::Get().SetInt("LoadForParents", 1);
    app.Wait(0.1);
    app.Restart();
    app.Wait(0.1);
    // Asks whether the key exists at all, because a wish reset to 0 would still be stored.
    EXPECT_FALSE(engine::Prefs::Get().Has("LoadedShelf"));
    EXPECT_FALSE(engine::Prefs::Get().Has("LoadForParents"));
}

TEST(StartupTest, AStartedAgainFirstSceneMakesOnlyTheReviewPromptAndTheMusicStateAnew) {
    Stage stage(StartupScene());
    stage.Frames(2);
    // Opening on the same stage replaces the scene but keeps the world, so objects that stay
    // across scenes meet the second start-up.
    stage.Open(StartupScene());
    stage.Frames(2);
    EXPECT_EQ(RootsNamed("[Scene Transition Controller]"), 1);
    ASSERT_EQ(RootsNamed("[Shelf Data Controller]"), 1);
    // A count of 1 is not enough: the shared instance must also point at the root that is still in
    // the world, not at one that has gone.
    EXPECT_EQ(&Orvel::MoreApps::ShelfData::_instance->get()->object(),
              engine::World::Get().Find("[Shelf Data Controller]"));
    EXPECT_EQ(RootsNamed("[Notification Controller]"), 1);
    EXPECT_EQ(RootsNamed("[Background Music Controller]"), 1) << "the first one ended with its scene";
    EXPECT_EQ(RootsNamed("[Rate Us Controller]"), 2) << "the first one stays across scenes";
}

TEST(StartupTest, EachReminderIntervalIsReadOnItsOwn) {
    const struct {
        const char* first;
        const char* repeat;
        int64_t firstSeconds, repeatSeconds;
    } cases[] = {
        {"1.2.3", "0.0.0.30", 3 * 86400, 30},
        {"1.x.0.0", " 1 . +2 . -3 . 4 ", 3 * 86400, 86400 + 2 * 3600 - 3 * 60 + 4},
        {"0.30.0.0", "4.0.0", 30 * 3600, 4 * 86400},
    };
    for (const auto& interval : cases) {
        SCOPED_TRACE(interval.first);
        // The single quotes keep each interval a plain text in the scene, with its spaces.
        Stage stage(StartupScene(fmt::format("firstNotificationInterval: '{}', repeatNotificationInterval: '{}'",
                                             interval.first, interval.repeat)));
        stage.Frames(1);
        const auto& reminders = stage.Get<NotificationController>("[Notification Controller]");
        EXPECT_EQ(reminders.firstNotificationTimer.Seconds(), interval.firstSeconds);
        EXPECT_EQ(reminders.repeatNotificationTimer.Seconds(), interval.repeatSeconds);
    }
}

TEST(StartupTest, TheDeviceLanguageBecomesTheAppsUnlessItIsUnknown) {
    // The region plays no part in these results, "fil" is matched to Tagalog, and a tag that no
    // language has ends in English.
    const std::pair<const char*, const char*> devices[] = {
        {"fr-FR", "French"}, {"hr-HR", "Croatian"}, {"fil-PH", "Tagalog"}, {"xx-XX", "English"}};
    for (const auto& [tag, language] : devices) {
        SCOPED_TRACE(tag);
        engine::EngineOptions options;
        options.scriptedLanguage = tag;
        Stage stage(StartupScene(), options);
        stage.Frames(1);
        EXPECT_EQ(engine::Localization::Get().CurrentLanguage(), language);
    }
}

TEST(StartupTest, TheOrientationDecidesWhichWaysTheScreenMayTurn) {
    for (const bool portrait : {false, true}) {
        Stage stage(StartupScene(portrait ? "orientation: Portrait" : "orientation: Landscape"));
        stage.Frames(1);
        const auto& allowed = engine::Screen::Get().allowed;
        // The two landscape ways go together, and upside-down portrait is allowed exactly when
        // they are not.
        EXPECT_EQ(allowed.landscapeLeft, !portrait);
        EXPECT_EQ(allowed.landscapeRight, !portrait);
        EXPECT_EQ(allowed.portraitUpsideDown, portrait);
    }
}

TEST(StartupTest, WithTheUpdateSwitchOnTheNextSceneWaitsForTheVersionCheckAndLoadsPlainly) {
    for (const bool updateRequired : {false, true}) {
        SCOPED_TRACE(updateRequired);
        Stage stage;
        CoreUtils::InitialSettings::versionCheck() = [updateRequired]() -> engine::Task<> {
            co_await engine::Until([updateRequired] { return !updateRequired; });
        };
        stage.Open(
            "[{name: Startup, IntroScene: {skeletalDataAsset: Intro/balloon, sceneToLoad: QuitTest, "
            "_forceUpdateEnabled: true}}]");
        // Drops the sounds started so far, so the check at the end covers only the four seconds
        // that follow.
        engine::Mixer::Get().TakeStarted();
        stage.Wait(4);
        // "Test" is the stage's own scene, so with an update required the app has not moved on
        // even after four seconds.
        EXPECT_EQ(engine::World::Get().activeScene(), updateRequired ? "Test" : "QuitTest");
        EXPECT_THAT(engine::Mixer::Get().TakeStarted(), testing::Not(Contains("scene_transition")));
    }
}

TEST(StartupTest, WithoutAVersionServerTheSwitchChangesNothing) {
    Stage stage;
    // No version check is swapped in here and no server address is set, and the scene change with
    // its sound must come as if the switch were off.
    stage.Open(
        "[{name: Startup, IntroScene: {skeletalDataAsset: Intro/balloon, sceneToLoad: QuitTest, "
        "_forceUpdateEnabled: true}}, {name: Update, UpdateAppScope: {_updateAppData: UpdateAppData}}]");
    engine::Mixer::Get().TakeStarted();
    stage.Wait(4);
    EXPECT_EQ(engine::World::Get().activeScene(), "QuitTest");
    EXPECT_THAT(engine::Mixer::Get().TakeStarted(), Contains("scene_transition")) << "the usual change";
}

TEST(StartupTest, TheStoredVolumesAreRestoredWhenTheIntroEnds) {
    Stage stage;
    AppPrefs::SetFloat(AppSection::Core, AppStorageKey::MusicVolume, 0);
    // Differs from both 0 and the default of 1, so a restored value cannot be mistaken for either.
    AppPrefs::SetFloat(AppSection::Core, AppStorageKey::SfxVolume, 0.4f);
    stage.Open(StartupScene("_restoreSoundVolume: true"));
    stage.Frames(2);
    const auto& sounds = engine::Sounds::Get();
    EXPECT_FLOAT_EQ(sounds.soundVolume, 1) << "not before the intro has ended";
    stage.Wait(3);
    EXPECT_FLOAT_EQ(sounds.musicVolume, 0);
    // A stored music volume of 0 has to come back as muted music too, not just as a silent level.
    EXPECT_TRUE(CoreUtils::SoundManager::Audio::BackgroundMusic::IsBackgroundMusicMuted());
    EXPECT_FLOAT_EQ(sounds.soundVolume, 0.4f);
    // One stored effects volume sets both the game sounds and the sounds of the interface.
    EXPECT_FLOAT_EQ(sounds.uiSoundVolume, 0.4f);
    // The scene that is never found may be reported, so faults naming it pass and any other fails
    // the test.
    for (const auto& fault : engine::TakeFaults()) EXPECT_THAT(fault, testing::HasSubstr("Nowhere"));
}

}  // namespace
