#include <gmock/gmock.h>

#include <cmath>

#include "core/SceneTransition/SceneTransition.h"
#include "drive/Driver.h"
#include "engine/audio/Mixer.h"
#include "engine/base/BuildInfo.h"
#include "engine/scene/World.h"
#include "engine/skeleton/UiSkeleton.h"
#include "engine/storage/Prefs.h"
#include "gameplay/ProcessSystem/ProcessBase.h"
#include "shell/EndGame/DeepLinkManager.h"
#include "shell/EndGame/MoveToPreviousSceneButton.h"
#include "shell/MainMenu/MainMenuStateSwitcher.h"
#include "support/Stage.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

/// A stand-in game whose big star finishes it, in the frame that every game has.
drive::Options InTestGame(int width = 1920, int height = 1080) {
    drive::Options options;
    options.engine.assetFolders = {engine::build::AssetsFolder(), engine::build::TestAssetsFolder()};
    options.engine.screenWidth = width;
    options.engine.screenHeight = height;
    options.scene = "EndGameTest";
    return options;
}

// Half a second passes before the tap and another for the pop-up to come. Taking the sounds at the
// end empties the record, so a test hears only what follows.
void FinishGame(drive::Driver& app) {
    app.Wait(0.5);
    app.Tap(app.Find("Finish").rect.center());
    app.Wait(0.5);
    app.TakeSounds();
}

constexpr const char* kOrvel = "/Frame/Overlay/EndGamePopup/Balloon/Orvel";

// A mark that was never stored reads as 0, just like a stored 0; where the difference matters, ask
// Has instead.
int Stored(const std::string& key) {
    return engine::Prefs::Get().GetInt(key, 0);
}

TEST(EndGamePopupTest, ThreeTapsDropTheBagsAndTheThirdSendsOrvelToTheIslandByTheClearingScene) {
    drive::Driver app(InTestGame());
    FinishGame(app);
    const engine::Vec2 screenMiddle{960, 540};
    // Screen y grows downwards, so a bag has fallen when its top passes 1080, and Orvel has risen
    // when his lower edge is above the height where his centre rested.
    const float balloonAtRest = app.Find(kOrvel).rect.center().y;

    for (const char* bag : {"LeftBag", "MiddleBag", "RightBag"}) {
        SCOPED_TRACE(bag);
        const float hanging = app.Find(bag).rect.min.y;
        app.Tap(screenMiddle);
        app.Wait(1);
        EXPECT_GT(app.Find(bag).rect.min.y, 1080) << "the bag has fallen out of sight";
        EXPECT_THAT(app.TakeSounds(), Contains("whoosh"));
        EXPECT_LT(hanging, 1080);
    }
    EXPECT_THAT(app.TakeSounds(), IsEmpty());
    EXPECT_EQ(Stored("finish_EndGameTest"), 0) << "nothing is marked while the pop-up is up";

    // The third tap made him cheer and rise; a fourth does nothing.
    app.Tap(screenMiddle);
    EXPECT_LT(app.Find(kOrvel).rect.max.y, balloonAtRest);
    // ClearScene is only passed through on the way to the menu, so the test polls for it; one long
    // wait could overshoot it.
    ASSERT_TRUE(app.WaitUntil([&] { return app.scene() == "ClearScene"; }, 3));
    EXPECT_EQ(Stored("finish_EndGameTest"), 1);
    EXPECT_EQ(Stored("EndGameTestCompleted"), 1);
    EXPECT_EQ(Stored("finish_ClearScene"), 0) << "the marks carry the game's name, not the next scene's";
    ASSERT_TRUE(app.WaitUntil([&] { return app.scene() == "MainMenu"; }, 3));
    using Quillo::MainMenu::UI::MainMenuStateSwitcher;
    EXPECT_EQ(MainMenuStateSwitcher::InitialState(), Quillo::MainMenu::UI::MainMenuState::FocusingOnIsland);
}

/// How long the bag is drawn, rope and all, in the units of its pictures.
float DrawnLength(const std::string& bag) {
    const engine::Object* object = engine::World::Get().Find(std::string(kOrvel) + "/" + bag);
    float length = 0;
    for (const auto& piece : object->Get<engine::UiSkeleton>()->Pieces()) {
        // The placement's y column is where one picture unit of height lands, so its length is the
        // scale along the picture, whatever the rotation. A column of (0.9, 1.2) has length 1.5,
        // which draws a picture 200 high at 300. The longest piece stands for the whole bag.
        length = std::max(length, std::hypot(piece.placement.y.x, piece.placement.y.y) * piece.picture->size().y);
    }
    return length;
}

TEST(EndGamePopupTest, WhileItWaitsTheBagsTugOnTheirRopesInTurnFromTheFirstToFall) {
    drive::Driver app(InTestGame());
    FinishGame(app);
    // Over two rounds of the bags, each one's length at rest and at its deepest tug, and when in the round it tugged.
    constexpr double kRound = 2.4;
    const std::string bags[] = {"LeftBag", "MiddleBag", "RightBag"};
    // The opposite extremes make the first sample replace both values.
    float least[3] = {1e9f, 1e9f, 1e9f}, most[3] = {0, 0, 0};
    double tuggedAt[3] = {0, 0, 0};
    const double begin = app.time();
    while (app.time() < begin + 2 * kRound) {
        for (int bag = 0; bag < 3; ++bag) {
            const float length = DrawnLength(bags[bag]);
            least[bag] = std::min(least[bag], length);
            // This must come before the next line raises the maximum, or the comparison could
            // never hold. The remainder folds the second round onto the first: a new peak 3.1
            // seconds in is kept as 0.7.
            if (length > most[bag]) tuggedAt[bag] = std::fmod(app.time() - begin, kRound);
            most[bag] = std::max(most[bag], length);
        }
        // Sampling every frame keeps a short tug from slipping between two measurements.
        app.Frames(1);
    }
    for (int bag = 0; bag < 3; ++bag) {
        EXPECT_GT(most[bag], least[bag] * 1.12f) << bags[bag] << " stretches on its rope as it tugs";
    }
    // The order holds only because measuring begins right after the pop-up has come. Begun in the
    // middle of a round, the remainders could wrap and put the first bag last.
    EXPECT_LT(tuggedAt[0] + 0.2, tuggedAt[1]);
    EXPECT_LT(tuggedAt[1] + 0.2, tuggedAt[2]);
    EXPECT_THAT(app.TakeErrors(), IsEmpty());
}

TEST(EndGamePopupTest, TheThirdTapCheersWithOrvelsVoice) {
    drive::Driver app(InTestGame());
    FinishGame(app);
    for (int tap = 0; tap < 3; ++tap) {
        // Each pass checks the sounds of the tap before it and clears them, so what is left after
        // the loop began with the third tap.
        EXPECT_THAT(app.TakeSounds(), Not(Contains("orvel-joy")));
        app.Tap({400, 800});
    }
    EXPECT_THAT(app.TakeSounds(), Contains("orvel-joy"));
}

TEST(EndGamePopupTest, ClosingTheAppOnThePopupStillMarksTheGameFinished) {
    drive::Driver app(InTestGame());
    FinishGame(app);
    app.Tap({960, 540});
    // One tap of the three has been made, so the marks cannot come from the flight; they are
    // written because the app closes.
    app.Restart();
    EXPECT_EQ(Stored("finish_EndGameTest"), 1);
    EXPECT_EQ(Stored("EndGameTestCompleted"), 1);
}

TEST(EndGamePopupTest, TheBackKeyDuringTheFlightLeavesOnceAndTheGameIsStillFinished) {
    drive::Driver app(InTestGame());
    app.Wait(0.5);
    FinishGame(app);
    int clearings = 0;
    auto& world = engine::World::Get();
    // The comparison adds 1 for each arrival in ClearScene and 0 for any other scene, so two rival
    // exits that both loaded it would give 2.
    world.ActiveSceneChanged.Subscribe(&world, [&](const std::string& scene) { clearings += scene == "ClearScene"; });
    for (int tap = 0; tap < 3; ++tap) app.Tap({960, 540});
    app.Wait(2);  // the back key's return would load after the flight's own
    app.Back();
    app.Wait(4);
    EXPECT_EQ(clearings, 1);
    EXPECT_EQ(Stored("finish_EndGameTest"), 1);
}

TEST(EndGamePopupTest, AGamesOwnStepLeavesForTheIslandToo) {
    Stage stage(R"([
        {name: Overlay, Canvas: {}, children: [
            {use: templates/end-game-popup, active: true, EndGamePopup: {goToMainMenuTriggerProcess: /Timer}}]},
        {name: Timer, SwitchEnableProcess: {target: /Done, type: Hard, value: true, duration: 0.5}},
        {name: Done, active: false}])");
    stage.Frames(1);
    stage.Get<Quillo::ProcessBase>("Timer").StartProcess();
    // The timer runs for 0.5 seconds, which leaves 0.2 for the pop-up to notice its end and change
    // the scene without a tap.
    stage.Wait(0.7f);
    EXPECT_EQ(engine::World::Get().activeScene(), "ClearScene");
    EXPECT_EQ(engine::Prefs::Get().GetInt("finish_Test"), 1);
}

TEST(GameBackButtonTest, TheButtonOrTheBackKeyLeavesOnceWithoutMarksHoweverOftenPressed) {
    for (const bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "back key" : "button");
        drive::Driver app(InTestGame());
        app.Wait(1);  // the back key is not heard in the first moments
        // The place is noted once, so that the second press lands on the same spot while the game
        // is already being left.
        const engine::Vec2 button = app.Find("BackButton").rect.center();
        const auto press = [&] { byKey ? app.Back() : app.Tap(button); };
        app.TakeSounds();
        press();
        EXPECT_THAT(app.TakeSounds(), ElementsAre("click"));
        app.Wait(0.1);
        press();
        ASSERT_TRUE(app.WaitUntil([&] { return app.scene() == "ClearScene"; }, 3));
        const auto sounds = app.TakeSounds();
        // The sounds were last taken before the second press, so this count covers both the
        // leaving and that press.
        EXPECT_EQ(std::ranges::count(sounds, "scene_transition"), 1);
        // Has shows that no mark was written at all, where a read with a default of 0 could not.
        EXPECT_FALSE(engine::Prefs::Get().Has("finish_EndGameTest"));
    }
}

TEST(GameBackButtonTest, WhileTheGateIsUpTheBackKeyOnlyClicksInTheGame) {
    drive::Driver app(InTestGame());
    app.Wait(1);
    app.Tap(app.Find("Ask").rect.center());
    app.Wait(1);
    app.TakeSounds();
    app.Back();
    EXPECT_THAT(app.TakeSounds(), Contains("click"));
    app.Wait(2);
    EXPECT_EQ(app.scene(), "EndGameTest");
    EXPECT_THAT(app.TakeErrors(), IsEmpty());
}

TEST(GameBackButtonTest, IsBigEnoughAndOnScreenAtEveryShape) {
    for (const auto [width, height] : {std::pair{2048, 1536}, {1920, 1080}, {2400, 1080}}) {
        SCOPED_TRACE(width);
        drive::Driver app(InTestGame(width, height));
        app.Wait(0.2);
        const engine::Rect button = app.Find("BackButton").rect;
        // The least size grows with the screen's height: 150 at 1080, about 213 at 1536.
        const float leastSide = 150.0f * height / 1080;
        EXPECT_GE(std::min(button.size().x, button.size().y), leastSide);
        EXPECT_GT(button.min.x, 0);
        EXPECT_GT(button.min.y, 0);
        EXPECT_LT(button.max.x, width / 4);
        EXPECT_THAT(app.TakeErrors(), IsEmpty());
    }
}

TEST(MoveToPreviousSceneButtonTest, ASecondPressWhileLeavingIsIgnored) {
    Stage stage(R"([{name: Back, Button: {}, AudioSource: {clip: click},
                    MoveToPreviousSceneButton: {backButton: ., clickSound: .}}])");
    auto& transition = CoreUtils::SceneTransition::_instance();
    stage.Frames(1);
    transition.previouSceneName = "MainMenu";  // as if entered from the menu
    auto& back = stage.Get<Quillo::MoveToPreviousSceneButton>("Back");
    engine::Mixer::Get().TakeStarted();
    back.BackToPreviousScene();
    stage.Wait(0.1f);
    back.BackToPreviousScene();
    // Both calls have been made by now, so a single click means that the second was dropped whole,
    // sound included.
    EXPECT_THAT(engine::Mixer::Get().TakeStarted(), ElementsAre("click"));
    stage.Wait(0.5f);
    EXPECT_EQ(engine::World::Get().activeScene(), "ClearScene");
}

TEST(DeepLinkManagerTest, OnlyTheGamesLinkAsksForTheIsland) {
    // The rows fit one rule: cut the link at its question marks, and the second piece must be
    // exactly "games". A further piece does no harm, but "games=1" fails, and two marks in a row
    // leave the second piece empty.
    const std::pair<const char*, bool> links[] = {
        {"orvel://open?games", true},
        {"orvel://open?games?from=mail", true},
        {"?games", true},
        {"orvel://open?games=1", false},
        {"orvel://open?menu", false},
        {"orvel://games", false},
        {"orvel://open??games", false},
        {"", false},
    };
    for (const auto& [link, opens] : links) {
        SCOPED_TRACE(link);
        // Rows that expect no key follow rows that store it, so each link needs a new stage that
        // starts without the old preferences.
        Stage stage("[{name: Links, DeepLinkManager: {}}]");
        stage.Frames(1);
        stage.Get<Quillo::DeepLinkManager>("Links").OnDeepLinkActivated(link);
        EXPECT_EQ(engine::Prefs::Get().Has(Quillo::DeepLinkManager::kOpenGamesKey), opens);
    }
}

TEST(DeepLinkManagerTest, HearsTheLinkTheAppWasStartedWith) {
    engine::EngineOptions options;
    // Nothing here calls OnDeepLinkActivated; the manager must pick up the launch link by itself
    // within the first frame.
    options.launchUrl = "orvel://open?games";
    Stage stage("[{name: Links, DeepLinkManager: {}}]", options);
    stage.Frames(1);
    EXPECT_EQ(engine::Prefs::Get().GetInt(Quillo::DeepLinkManager::kOpenGamesKey), 1);
}

}  // namespace
