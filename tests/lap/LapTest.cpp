// A child's whole day with the app: from the intro through every game on the island by its hint alone, back to the
// island after each, and a second start of the app that finds them all finished. The two tests run as two processes,
// one after the other, on one data folder (see CMakeLists.txt).
#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <set>

#include "engine/scene/World.h"
#include "play/HintPlayer.h"
#include "shell/MainMenu/MainMenuGameButton.h"
#include "shell/MainMenu/MainMenuStateSwitcher.h"

namespace {

using engine::Rect;
using engine::Vec2;
using Quillo::MainMenuGameButton;
using Quillo::MainMenu::UI::MainMenuState;
using Quillo::MainMenu::UI::MainMenuStateSwitcher;
using testing::IsEmpty;

constexpr int kWidth = 1920, kHeight = 1080;
constexpr int kGames = 30;
constexpr double kMostSecondsAGame = 420;  // of game time, by its hint alone; the longest take about four minutes

// The games whose icons are on the island but whose scenes are still to be built. Each is skipped by the lap, and
// the lap checks that it really has no scene, so that the list can only shrink: take a game out of it when it lands.
const std::set<std::string> kStillToCome = {};

std::string IconOf(int game) {
    return "/Island/Canvas/Game" + std::to_string(game);
}

drive::Options OnTheLapsFolder() {
    const char* folder = std::getenv("ORVEL_LAP_DATA");
    if (!folder) throw std::runtime_error("ORVEL_LAP_DATA names the data folder that both runs share");
    drive::Options options;
    options.engine.dataFolder = folder;
    options.engine.screenWidth = kWidth;
    options.engine.screenHeight = kHeight;
    return options;
}

bool OnScreen(const Rect& rect) {
    return rect.min.x >= 0 && rect.max.x <= kWidth && rect.min.y >= 0 && rect.max.y <= kHeight;
}

bool OnTheIsland() {
    const auto& menu = MainMenuStateSwitcher::Instance();
    return menu && menu->CurrentState() == MainMenuState::FocusedOnIsland;
}

/// Swipes the island, as a child would, until the icon is wholly in sight.
void BringIntoSight(drive::Driver& app, const std::string& icon) {
    for (int swipe = 0; swipe < 12 && !OnScreen(app.Find(icon).rect); ++swipe) {
        const bool toTheRight = app.Find(icon).rect.center().x > kWidth / 2.f;
        const Vec2 from{kWidth * (toTheRight ? 0.7f : 0.3f), kHeight * 0.5f};
        const Vec2 to{kWidth * (toTheRight ? 0.3f : 0.7f), kHeight * 0.5f};
        app.Drag(from, to, 0.3);
        app.Wait(1);
    }
    ASSERT_TRUE(OnScreen(app.Find(icon).rect)) << icon << " never came into sight";
}

/// Whether the icon's platform shows the look of a finished game.
bool ShowsFinished(const std::string& icon) {
    const engine::Object* found = engine::World::Get().Find(icon);
    const MainMenuGameButton* button = found ? found->Get<MainMenuGameButton>() : nullptr;
    if (!button || !button->platformSkeleton) return false;
    const engine::TrackEntry* look = button->platformSkeleton->Current(1);
    return look && look->name() == "stage-active";
}

/// From the end of a game, the way a child takes: the celebration is tapped three times and the clearing scene
/// leads back to the menu.
void LeaveTheCelebration(drive::Driver& app) {
    app.Wait(1.5);  // the fireworks begin
    for (int tap = 0; tap < 3; ++tap) {
        app.Tap({kWidth / 2.f, kHeight * 0.65f});
        app.Wait(0.4);
    }
}

TEST(Lap, FromTheIntroThroughEveryGameByItsHintBackToTheIslandEachTime) {
    const drive::Options options = OnTheLapsFolder();
    std::filesystem::remove_all(options.engine.dataFolder);
    drive::Driver app(options);
    ASSERT_TRUE(app.WaitUntil([&] { return app.scene() == "MainMenu"; }, 20)) << "the intro leads to the menu";
    app.Wait(3);
    app.Tap(app.Find("/Start/Canvas/Play").rect.center());
    ASSERT_TRUE(app.WaitUntil(OnTheIsland, 5));

    int played = 0;
    for (int game = 1; game <= kGames; ++game) {
        const std::string scene = "Game" + std::to_string(game), icon = IconOf(game);
        SCOPED_TRACE(scene);
        if (kStillToCome.contains(scene)) {
            EXPECT_FALSE(engine::World::HasScene(scene)) << scene << " has landed: take it out of kStillToCome";
            continue;
        }
        BringIntoSight(app, icon);
        EXPECT_FALSE(ShowsFinished(icon));
        app.Tap(app.Find(icon).rect.center());
        ASSERT_TRUE(app.WaitUntil([&] { return app.scene() == scene; }, 8)) << "its icon opens it";
        ASSERT_TRUE(play::PlayByHints(app, kMostSecondsAGame)) << "finished by its hint alone";
        LeaveTheCelebration(app);
        ASSERT_TRUE(app.WaitUntil([&] { return app.scene() == "MainMenu" && OnTheIsland(); }, 10))
            << "back on the island";
        app.Wait(1);
        EXPECT_TRUE(ShowsFinished(icon));
        EXPECT_THAT(app.TakeErrors(), IsEmpty());
        ++played;
    }
    EXPECT_EQ(played + static_cast<int>(kStillToCome.size()), kGames);
}

TEST(Lap, TheNextStartFindsEveryGameFinished) {
    drive::Driver app(OnTheLapsFolder());
    ASSERT_TRUE(app.WaitUntil([&] { return app.scene() == "MainMenu"; }, 20));
    app.Wait(3);
    app.Tap(app.Find("/Start/Canvas/Play").rect.center());
    ASSERT_TRUE(app.WaitUntil(OnTheIsland, 5));
    app.Wait(1);
    for (int game = 1; game <= kGames; ++game) {
        const std::string scene = "Game" + std::to_string(game);
        if (kStillToCome.contains(scene)) continue;
        EXPECT_TRUE(ShowsFinished(IconOf(game))) << scene;
    }
    EXPECT_THAT(app.TakeErrors(), IsEmpty());
}

}  // namespace
