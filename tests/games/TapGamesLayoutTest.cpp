/*
 * Opens six game scenes at four screen sizes and measures, in screen pixels, the rectangles of the
 * things a finger has to hit. A driver is opened for one scene and given time to settle, and its
 * objects are then looked up by path and checked for size, screen edges and the back button. Five
 * games are measured once in their opening state. Game29 is played to its end, because its view
 * changes with the climb and has to be measured at each stop.
 */
#include <gmock/gmock.h>

#include "drive/Driver.h"
#include "engine/scene/World.h"
#include "games/Game24/Game24Controller.h"
#include "games/Game29/Game29Controller.h"

using namespace engine;

namespace {

struct Screen {
    int width, height;
};
// The shapes run from 5:4 (1280x1024) to 20:9 (2400x1080), so a layout is tried both with little
// width to spare and with a lot.
constexpr Screen kScreens[] = {{1280, 1024}, {2048, 1536}, {1920, 1080}, {2400, 1080}};
constexpr float kSmallest = 150;  // pixels across on a screen 1080 high

drive::Driver Open(const char* scene, Screen screen) {
    drive::Options options{.scene = scene};
    options.engine.screenWidth = screen.width;
    options.engine.screenHeight = screen.height;
    return drive::Driver(options);
}

/// Big enough, wholly on screen and clear of the back button.
void ExpectTouchable(drive::Driver& app, const std::string& path, Screen screen) {
    SCOPED_TRACE(path);
    const Rect area = app.Find(path).rect;
    const Rect back = app.Find("/Frame/Overlay/BackButton").rect;
    // The limit grows with the screen's height: 150 pixels at 1080 high, about 142 at 1024 and
    // about 213 at 1536.
    const float smallest = kSmallest * static_cast<float>(screen.height) / 1080;
    EXPECT_GE(std::min(area.size().x, area.size().y), smallest);
    EXPECT_TRUE(area.min.x >= 0 && area.min.y >= 0 && area.max.x <= screen.width && area.max.y <= screen.height);
    // Two rectangles overlap when they do so on both axes. The comparisons are strict, so an area
    // that just meets the button's edge still passes.
    EXPECT_FALSE(area.min.x < back.max.x && back.min.x < area.max.x && area.min.y < back.max.y &&
                 back.min.y < area.max.y);
}

/// Nothing that is drawn below `parent` lies under the back button, whether it can be touched yet or not.
void ExpectAllClearOfTheBackButton(drive::Driver& app, const std::string& parent) {
    const Rect back = app.Find("/Frame/Overlay/BackButton").rect;
    for (const auto& seen : app.Objects("Sprite")) {
        // The added slash keeps out the parent itself and any sibling whose name merely begins
        // with the same letters.
        if (!seen.path.starts_with(parent + "/")) continue;
        SCOPED_TRACE(seen.path);
        const Rect area = seen.rect;
        if (area.size().x <= 1 || area.size().y <= 1) continue;  // picked: shrunk away
        EXPECT_FALSE(area.Overlaps(back));
    }
}

TEST(TapGamesLayoutTest, WhatIsToBeTouchedIsBigOnScreenAndClearOfTheBackButton) {
    for (const Screen screen : kScreens) {
        SCOPED_TRACE(fmt::format("{}x{}", screen.width, screen.height));
        {
            // The braces end this driver's life before the next scene is opened; `World::Get()`
            // below then means this scene's world.
            drive::Driver app = Open("Game24", screen);
            app.Wait(1.5);
            for (const char* card : {"/Shelf/Panel/Left", "/Shelf/Panel/Middle", "/Shelf/Panel/Right"}) {
                ExpectTouchable(app, card, screen);
            }
            // The animal's path is not fixed, so it is asked of the controller, after the wait.
            const auto& game = World::Get().Find("/Game")->Require<Quillo::Game24Controller>();
            ExpectTouchable(app, game.GetActiveAnimal()->object().Path(), screen);
        }
        {
            drive::Driver app = Open("Game18", screen);
            app.Wait(5);
            for (const char* piece :
                 {"/Pieces/LowerLeft", "/Pieces/UpperLeft", "/Pieces/LowerRight", "/Pieces/UpperRight"}) {
                ExpectTouchable(app, piece, screen);
            }
        }
        {
            drive::Driver app = Open("Game23", screen);
            app.Wait(5);
            for (const char* slot : {"/Shelf/Panel/Left/Slot", "/Shelf/Panel/Middle/Slot", "/Shelf/Panel/Right/Slot"}) {
                ExpectTouchable(app, slot, screen);
            }
        }
        {
            drive::Driver app = Open("Game26", screen);
            app.Wait(2);
            for (const char* coin : {"/Shelf/Coin1", "/Shelf/Coin2", "/Shelf/Coin3", "/Shelf/Coin4"}) {
                ExpectTouchable(app, coin, screen);
            }
        }
        {
            drive::Driver app = Open("Game17", screen);
            app.Wait(5);
            ExpectTouchable(app, "/LeftPedal", screen);
            ExpectTouchable(app, "/RightPedal", screen);
        }
        {
            // All the way up the tree: each orange in turn, its group and the climber; and at every stop, none of the
            // oranges in view, the later ones too, under the back button.
            drive::Driver app = Open("Game29", screen);
            app.Wait(0.5);
            // Twelve is an upper bound that stops a game which no longer advances from looping
            // forever. The normal way out is the break, when no orange is left to pick.
            for (int jump = 0; jump < 12; ++jump) {
                Quillo::Orange* next = nullptr;
                for (auto* orange : World::Get().Find("/Game/Oranges")->GetAllBelow<Quillo::Orange>()) {
                    // Takes the first orange in tree order that is unpicked and whose collider is
                    // on; an orange still waiting for its turn is passed over.
                    if (!next && !orange->IsClicked() && orange->object().Require<BoxCollider>().enabled())
                        next = orange;
                }
                if (!next) break;
                ExpectAllClearOfTheBackButton(app, "/Game/Oranges");
                ExpectTouchable(app, next->object().Path(), screen);
                for (const auto& little : next->Group()) ExpectTouchable(app, little->Path(), screen);
                ExpectTouchable(app, "/Climber", screen);
                app.Tap(app.Find(next->object().Path()).rect.center());
                // The jump has to finish before the next round measures, or the rectangles would
                // be those of a moving view.
                app.Wait(1.3);
            }
            EXPECT_TRUE(World::Get().Find("/Game")->Require<Quillo::Game29Controller>().IsGameEnded());
        }
    }
}

}  // namespace
