#include "shell/MainMenu/MainMenuStateSwitcher.h"

#include <gmock/gmock.h>

#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/skeleton/UiSkeleton.h"
#include "engine/storage/Prefs.h"
#include "shell/MainMenu/MainMenuGameButton.h"
#include "shell/QuitGameScreen/QuitGamePopup.h"
#include "support/Stage.h"

using namespace engine;
using Quillo::CameraController;
using Quillo::MainMenu::UI::MainMenuState;
using Quillo::MainMenu::UI::MainMenuStateSwitcher;

namespace {

constexpr const char* kMenu = R"(
- {name: Camera, Camera: {halfHeight: 5}, CameraController: {}}
- use: templates/event-system
- {name: BackKey, EscapeButtonClickHandler: {}}
- {name: Audio, AudioManager: {}, BackgroundMusic: {}}
- use: templates/parental-gate
- use: templates/quit-game-popup
- {name: Menu, MainMenuStateSwitcher: {mainCamera: /Camera, cameraController: /Camera}}
- {name: Near, at: [9, -10]}
- {name: Far, at: [-9, -10]}
)";

// Two icons on the island: one whose figure has no tap animation, and one with the usual figure.
constexpr const char* kIcons = R"(
- name: Island
  at: [0, -10]
  Canvas: {mode: World}
  size: [1000, 1000]
  scale: 0.01
  children:
    - name: Quick
      size: [200, 200]
      Image: {color: "#ffffff00"}
      MainMenuGameButton: {gameSceneName: Game16, skeleton: Figure, platformSkeleton: Figure}
      children: [{name: Figure, UiSkeleton: {skeleton: island/platform, animation: idle}}]
    - name: Usual
      at: [300, 0]
      size: [200, 200]
      Image: {color: "#ffffff00"}
      MainMenuGameButton: {gameSceneName: Game1, skeleton: Figure, platformSkeleton: Figure}
      children: [{name: Figure, UiSkeleton: {skeleton: actor, pictures: {body: things/pencil}, animation: idle}}]
)";

/// A menu on a screen of the given shape, opened as after a start of the app.
struct Menu {
    explicit Menu(
        int width = 1920, int height = 1080, const std::function<void()>& before = [] {},
        const std::string& more = "") {
        EngineOptions options;
        options.screenWidth = width;
        options.screenHeight = height;
        stage = std::make_unique<Stage>("[]", options);
        before();
        stage->Open(kMenu + more);
        stage->Frames(1);
        MainMenuStateSwitcher::Instance()->StateChanged.Subscribe(
            &stage->Find("Menu"), [this](MainMenuState state) { changes.push_back(state); });
    }
    MainMenuStateSwitcher& switcher() const { return *MainMenuStateSwitcher::Instance(); }
    Vec3 camera() const { return stage->Find("Camera").position(); }

    std::unique_ptr<Stage> stage;
    std::vector<MainMenuState> changes;
};

}  // namespace

TEST(MainMenuState, GoesDownToTheIslandAndBackAndLeavesOnlyFromTheStartScreen) {
    Menu menu;
    EXPECT_EQ(menu.switcher().CurrentState(), MainMenuState::FocusedOnStartScreen);
    menu.switcher().SwitchState();
    menu.switcher().SwitchState();  // ignored while the camera moves
    menu.stage->Wait(0.8f);
    EXPECT_THAT(menu.changes, testing::ElementsAre(MainMenuState::FocusingOnIsland, MainMenuState::FocusedOnIsland));
    // With nothing stored the island opens at its left end: 16:9 gives a range of 4.7824 either way.
    EXPECT_NEAR(menu.camera().x, -4.7824f, 1e-3);
    EXPECT_NEAR(menu.camera().y, -10, 1e-3);

    // A drag of 250 pixels in one frame moves the view 2.5 units the other way, then it glides on a little.
    Input& input = Input::Get();
    input.FingerDown(1, {1000, 500});
    menu.stage->Frames(1);
    input.FingerMove(1, {750, 500});
    menu.stage->Frames(1);
    EXPECT_NEAR(menu.camera().x, -2.2824f, 1e-3);
    input.FingerUp(1);
    menu.stage->Frames(120);
    const float glided = menu.camera().x;
    EXPECT_GT(glided, -2.2824f);
    menu.stage->Frames(60);
    EXPECT_EQ(menu.camera().x, glided) << "the glide has ended";

    // The back key goes up to the start screen; there it asks about leaving the app.
    menu.changes.clear();
    menu.switcher().ReturnBackOrExit();
    menu.stage->Wait(1.1f);
    EXPECT_THAT(menu.changes,
                testing::ElementsAre(MainMenuState::FocusingOnStartScreen, MainMenuState::FocusedOnStartScreen));
    EXPECT_NEAR(menu.camera().x, 0, 1e-3);
    menu.switcher().ReturnBackOrExit();
    menu.stage->Frames(60);
    EXPECT_TRUE(menu.stage->Find("/QuitGame/Panel").active());
}

TEST(MainMenuState, StoredSettingsDecideWhereTheMenuOpens) {
    const std::tuple<std::vector<std::pair<const char*, int>>, MainMenuState, const char*> cases[] = {
        {{}, MainMenuState::FocusedOnStartScreen, "nothing stored"},
        {{{"deeplink_open_games", 1}}, MainMenuState::FocusedOnIsland, "deep link"},
        {{{"deeplink_open_games", 1}, {"LoadedShelf", 1}}, MainMenuState::FocusedOnStartScreen, "link then shelf"},
        {{{"LoadedShelf", 2}, {"LoadForParents", 1}}, MainMenuState::FocusedOnStartScreen, "parents decide last"},
        {{{"LoadForParents", 7}}, MainMenuState::FocusedOnIsland, "any other value is the island"},
    };
    for (const auto& [stored, state, name] : cases) {
        MainMenuStateSwitcher::InitialState() = MainMenuState::FocusedOnStartScreen;
        Menu menu(1920, 1080, [&] {
            for (const auto& [key, value] : stored) Prefs::Get().SetInt(key, value);
        });
        menu.stage->Frames(2);
        EXPECT_EQ(menu.switcher().CurrentState(), state) << name;
        EXPECT_FALSE(Prefs::Get().Has("LoadedShelf")) << name;
        EXPECT_FALSE(Prefs::Get().Has("LoadForParents")) << name;
        if (!stored.empty() && std::string(stored[0].first) == "deeplink_open_games") {
            EXPECT_EQ(Prefs::Get().GetInt("deeplink_open_games"), 0) << name;
        }
    }
    MainMenuStateSwitcher::InitialState() = MainMenuState::FocusedOnStartScreen;
}

TEST(MainMenuState, TheCameraKeepsToTheIslandOnEveryScreen) {
    // A stored place beyond the range, as another screen may have left it, is brought back inside.
    {
        Menu menu(1920, 1080, [] {
            Prefs::Get().SetFloat("lastScrollPosition", 40);
            MainMenuStateSwitcher::InitialState() = MainMenuState::FocusingOnIsland;
        });
        menu.stage->Frames(2);
        EXPECT_NEAR(menu.camera().x, 4.7824f, 1e-3);
        // An icon already well inside the view: no move at all. One near the edge: just far enough.
        auto& controller = menu.stage->Get<CameraController>("Camera");
        bool moved = false;
        controller.FocusOnObject(menu.stage->Find("Near"), 0.5f, 3.3535f, [&] { moved = true; });
        menu.stage->Wait(0.6f);
        EXPECT_NEAR(menu.camera().x, 4.7824f, 1e-3);
        EXPECT_FALSE(moved) << "nothing to do, and so nothing to report";
        controller.FocusOnObject(menu.stage->Find("Far"), 0.5f, 3.3535f, [&] { moved = true; });
        menu.stage->Wait(0.6f);
        // The far icon's centre now lies 3.3535 inside the left edge: 16:9 shows 17.7778 units.
        EXPECT_NEAR(menu.camera().x, -9 + 17.7778f / 2 - 3.3535f, 1e-3);
        EXPECT_TRUE(moved);
    }
    // Wider than the island: the camera stays in the middle.
    MainMenuStateSwitcher::InitialState() = MainMenuState::FocusingOnIsland;
    Menu wide(3200, 1080);
    wide.stage->Frames(2);
    EXPECT_EQ(CameraController::leftRange(), 0);
    EXPECT_EQ(CameraController::rightRange(), 0);
    EXPECT_NEAR(wide.camera().x, 0, 1e-3);
    MainMenuStateSwitcher::InitialState() = MainMenuState::FocusedOnStartScreen;
}

TEST(MainMenuState, AGameOpensFromTheIslandOnlyAndOnlyOnceEvenWithoutATapAnimation) {
    Menu menu(1920, 1080, [] {}, kIcons);
    auto& quick = menu.stage->Get<Quillo::MainMenuGameButton>("Quick");
    auto& usual = menu.stage->Get<Quillo::MainMenuGameButton>("Usual");
    quick.OnItemClicked();  // on the start screen: refused
    menu.stage->Wait(1.5f);
    EXPECT_EQ(World::Get().activeScene(), "Test");

    menu.switcher().SwitchState();
    menu.stage->Wait(0.8f);
    ASSERT_EQ(menu.switcher().CurrentState(), MainMenuState::FocusedOnIsland);
    quick.OnItemClicked();
    usual.OnItemClicked();  // a second game while the first is under way: refused
    menu.stage->Frames(1);
    EXPECT_EQ(menu.stage->Get<UiSkeleton>("/Island/Usual/Figure").Current(3), nullptr) << "the second icon stays still";
    menu.stage->Wait(1.5f);
    EXPECT_EQ(World::Get().activeScene(), "Game16");
}

TEST(MainMenuState, AnIconWithoutItsGameLeavesTheIslandScrollingAndTheMenuAtHand) {
    Menu menu(1920, 1080, [] {}, R"(
- name: Island
  at: [0, -10]
  Canvas: {mode: World}
  GraphicRaycaster: {}
  size: [1000, 1000]
  scale: 0.01
  children:
    - {use: templates/island-icon, with: {game: NoSuchGame, picture: island/game1}}
)");
    menu.switcher().SwitchState();
    menu.stage->Wait(0.8f);
    ASSERT_EQ(menu.switcher().CurrentState(), MainMenuState::FocusedOnIsland);
    Input& input = Input::Get();
    const auto& camera = menu.stage->Get<Camera>("Camera");
    input.FingerDown(1, camera.WorldToScreen({0, -10}));
    menu.stage->Frames(1);
    input.FingerUp(1);
    menu.stage->Frames(1);
    ASSERT_TRUE(Quillo::MainMenuGameButton::s_isLaunched()) << "the tap reached the icon";
    menu.stage->Wait(1.5f);
    EXPECT_EQ(World::Get().activeScene(), "Test");
    EXPECT_FALSE(menu.switcher().isLoadingGame());

    // The island still scrolls under a drag, and no launch is under way.
    const float before = menu.camera().x;
    input.FingerDown(1, {1400, 500});
    menu.stage->Frames(1);
    input.FingerMove(1, {1200, 500});
    menu.stage->Frames(1);
    EXPECT_NEAR(menu.camera().x, before + 2, 1e-3);
    input.FingerUp(1);
    EXPECT_FALSE(Quillo::MainMenuGameButton::s_isLaunched());
}
