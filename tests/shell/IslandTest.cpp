#include <gmock/gmock.h>

#include "drive/Driver.h"
#include "engine/storage/Prefs.h"
#include "maker-server/MakerServer.h"
#include "parents/MoreApps/ShelfCanvasController.h"
#include "shell/MainMenu/MainMenuStateSwitcher.h"
#include "support/Shots.h"

using namespace engine;
using Quillo::MainMenu::UI::MainMenuState;
using Quillo::MainMenu::UI::MainMenuStateSwitcher;

namespace {

/// The app from its start on a screen of the given shape; it reaches the menu's start screen after a few seconds.
drive::Options Screen(int width, int height) {
    drive::Options options;
    options.engine.screenWidth = width;
    options.engine.screenHeight = height;
    return options;
}

bool OnScreen(const Rect& rect, int width, int height) {
    return rect.min.x >= 0 && rect.min.y >= 0 && rect.max.x <= width && rect.max.y <= height;
}

}  // namespace

TEST(Island, EveryIconCanBeReachedAndTappedOnEveryScreen) {
    for (const auto& [width, height] : {std::pair{1280, 1024}, {2048, 1536}, {1920, 1080}, {2400, 1080}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        drive::Driver app(Screen(width, height));
        app.Wait(4);
        // The start screen's controls are wholly in sight on the narrowest screen as on the widest.
        for (const char* control : {"/Start/Canvas/Play", "/Start/Canvas/ForParents", "/Start/Canvas/Orvel/LeftBag"}) {
            EXPECT_TRUE(OnScreen(app.Find(control).rect, width, height)) << control;
        }
        app.Tap(app.Find("/Start/Canvas/Play").rect.center());
        app.Wait(1);
        ASSERT_EQ(MainMenuStateSwitcher::Instance()->CurrentState(), MainMenuState::FocusedOnIsland);

        // Drag along the island from one end to the other, noting each icon that is wholly in sight at some point.
        std::set<std::string> seen;
        const float scale = height / 1080.f;
        for (int sweep = 0; sweep < 12; ++sweep) {
            for (const drive::SeenObject& icon : app.Objects("MainMenuGameButton")) {
                if (!OnScreen(icon.rect, width, height)) continue;
                seen.insert(icon.path);
                EXPECT_GE(std::min(icon.rect.size().x, icon.rect.size().y), 150 * scale) << icon.path;
            }
            app.Drag({width * 0.75f, height * 0.5f}, {width * 0.25f, height * 0.5f}, 0.3);
            app.Wait(1);
        }
        EXPECT_EQ(seen.size(), 30u);
        EXPECT_THAT(app.TakeErrors(), testing::IsEmpty());
    }
}

TEST(Island, AnIconOpensItsGameAndAFinishedGameShowsItsMark) {
    drive::Driver app(Screen(1920, 1080));
    Prefs::Get().SetInt("finish_Game16", 1);  // as the end of a game leaves it, before the menu opens
    app.Wait(4);
    app.Tap(app.Find("/Start/Canvas/Play").rect.center());
    app.Wait(1);
    // A drag that moves less than the threshold still opens the game; one beyond it does not.
    for (int tries = 0; tries < 8 && !OnScreen(app.Find("Game16").rect, 1920, 1080); ++tries) {
        app.Drag({1500, 540}, {500, 540}, 0.3);
        app.Wait(1);
    }
    const Vec2 icon = app.Find("Game16").rect.center();
    app.Down(0, icon);
    app.Move(0, icon + Vec2(120, 0));
    app.Up(0);
    app.Wait(0.5);
    EXPECT_EQ(app.scene(), "MainMenu");
    app.Wait(1);
    const Vec2 again = app.Find("Game16").rect.center();
    app.Down(0, again);
    app.Move(0, again + Vec2(40, 0));
    app.Up(0);
    ASSERT_TRUE(app.WaitUntil([&] { return app.scene() == "Game16"; }, 6));
    EXPECT_EQ(Prefs::Get().GetInt("finish_Game16"), 2);
    EXPECT_THAT(app.TakeErrors(), testing::IsEmpty());
}

namespace {

/// How many of the pixels along the front rim of an icon's stand are gold rather than grass.
int GoldenPixelsOnTheStand(const Bitmap& shot, const Rect& icon) {
    // The stand lies under the icon's bottom edge; its front rim shows below the picture, left and right of the star.
    const float scale = shot.height / 1080.f;
    const int y = int(icon.max.y - 30 * scale);
    int gold = 0;
    for (const float side : {-1.f, 1.f}) {
        for (int step = 40; step <= 80; step += 4) {
            const int x = int(icon.center().x + side * step * scale);
            const uint32_t pixel = shot.pixels[size_t(y) * shot.width + x];
            const int red = (pixel >> 16) & 0xff, green = (pixel >> 8) & 0xff, blue = pixel & 0xff;
            gold += red > 200 && green > 140 && blue < 150 && red > green;
        }
    }
    return gold;
}

}  // namespace

TEST(Island, AFinishedGamesStandTurnsToGoldWhereEveryOtherStaysGrass) {
    drive::Driver app(Screen(1920, 1080));
    Prefs::Get().SetInt("finish_Game19", 2);  // finished on an earlier visit
    Prefs::Get().SetInt("finish_Game27", 1);  // finished just now
    app.Wait(4);
    app.Tap(app.Find("/Start/Canvas/Play").rect.center());
    app.Wait(1.5);
    const Bitmap shot = app.Shot();
    for (const auto& [game, finished] : {std::pair{"Game19", true}, {"Game27", true}, {"Game25", false}}) {
        SCOPED_TRACE(game);
        const Rect icon = app.Find(game).rect;
        ASSERT_TRUE(OnScreen(icon, 1920, 1080));
        if (finished) {
            EXPECT_GT(GoldenPixelsOnTheStand(shot, icon), 16);
        } else {
            EXPECT_EQ(GoldenPixelsOnTheStand(shot, icon), 0);
        }
    }
    EXPECT_THAT(app.TakeErrors(), testing::IsEmpty());
}

TEST(Island, TheShelfClosesBackToThePlaceItWasOpenedFrom) {
    maker::MakerServer server{maker::MakerServer::DefaultSite()};
    for (const bool fromIsland : {false, true}) {
        SCOPED_TRACE(fromIsland ? "from the island" : "from the start screen");
        drive::Options options = Screen(1024, 768);
        options.engine.config.servers.shelf = server.Url();
        drive::Driver app(options);
        const auto buttonResting = [] {
            const auto& shelf = Orvel::MoreApps::ShelfCanvasController::instance();
            return shelf && shelf->badgeShown && shelf->shelfButtonRectTransform->anchoredPosition() == Vec2(0);
        };
        ASSERT_TRUE(app.WaitUntil(buttonResting, 30)) << "the shelf button never came";
        const Bitmap start = app.Shot();
        if (fromIsland) {
            app.Tap(app.Find("/Start/Canvas/Play").rect.center());
            app.Wait(1.5);
            app.Drag({800, 400}, {300, 400}, 0.3);  // somewhere along it, not where it first opens
            app.Wait(2);
        }
        const Bitmap left = app.Shot();
        if (fromIsland) ASSERT_GT(ShareChanged(left, start), 0.5) << "the island looks unlike the start screen";

        app.Tap(app.Find("/Screen/ShelfButton/Button").rect.center());
        ASSERT_TRUE(app.WaitUntil([&] { return app.scene() == "ShelfScene"; }, 5));
        app.Wait(1.5);
        // The shelf's own close button, on whichever of its canvases this screen shows.
        const std::vector<drive::SeenObject> buttons = app.Objects("Button");
        const auto close = std::ranges::find_if(buttons, [](const drive::SeenObject& button) {
            return button.path.starts_with("/Canvas_") && button.path.ends_with("/Close");
        });
        ASSERT_TRUE(close != buttons.end());
        app.Tap(close->rect.center());
        ASSERT_TRUE(app.WaitUntil([&] { return app.scene() == "MainMenu"; }, 5));
        app.Wait(2);
        EXPECT_EQ(MainMenuStateSwitcher::Instance()->CurrentState(),
                  fromIsland ? MainMenuState::FocusedOnIsland : MainMenuState::FocusedOnStartScreen);
        // The screen shows the place the child left, as it was; only the moving things have moved.
        EXPECT_LT(ShareChanged(app.Shot(), left), 0.15);
        EXPECT_FALSE(Prefs::Get().Has("LoadedShelf"));
        EXPECT_THAT(app.TakeErrors(), testing::IsEmpty());
    }
}
