// Game 5 through the screen: riders into the cabin of their picture on the turning wheel, the size of those
// pictures, the wheel's speed-up at the end, and what a wrong or an empty drop does.
#include <gmock/gmock.h>

#include <cmath>

#include "drive/Driver.h"
#include "engine/scene/World.h"
#include "games/DragPlay.h"

using namespace engine;
using namespace drag_play;

namespace {

/// How far the wheel turns over a second, in degrees anticlockwise on screen, by where a cabin hangs from the rim,
/// seen from the hub. A cabin hangs 0.9 world units, 90 pixels of a screen 1080 high, below its hook.
float TurnOverASecond(drive::Driver& app) {
    const Vec2 hub = app.Find("/Wheel/Rim/Art").rect.center();
    auto angle = [&] {
        const Vec2 cabin = app.Find("/Wheel/Rim/Cat/Place").rect.center() - Vec2{0, 90} - hub;
        return std::atan2(-cabin.y, cabin.x) * 180 / 3.14159265f;  // screen y runs down
    };
    const float before = angle();
    app.Wait(1);
    float turned = angle() - before;
    if (turned > 180) turned -= 360;
    if (turned < -180) turned += 360;
    return turned;
}

TEST(Game5, AWrongCabinOrTheGroundSendsTheRiderHomeUnlockedWithoutAdvancing) {
    ExpectWrongDropsSendTheFirstThingHome("Game5", 2, {300, 0});
}

// The riders stay aboard; the wheel keeps its slow turn through the last pack and then spins the other way, faster,
// with its cabins still upright.
TEST(Game5, AllTwelveRideAndOnlyThenDoesTheWheelSpinFastTheOtherWay) {
    drive::Driver app({.scene = "Game5"});
    WaitForTheFirstPack(app);
    const Vec2 cabinSize = app.Find("/Wheel/Rim/Cat/Place").rect.size();
    std::vector<Thing> seated;
    for (int pack = 0; pack < 6; ++pack) {
        SCOPED_TRACE(pack);
        EXPECT_NEAR(TurnOverASecond(app), 3, 0.5);
        const std::vector<Thing> riders = Waiting(app);
        ASSERT_EQ(riders.size(), 2u);
        for (const Thing& rider : riders) {
            Carry(app, At(app, rider), PlaceFor(app, rider, true));
            app.Wait(0.8);
            ASSERT_TRUE(rider->IsHandled());
            seated.push_back(rider);
        }
        app.Wait(2.6);
    }
    EXPECT_NEAR(TurnOverASecond(app), -15, 0.5);
    for (const Thing& rider : seated) {
        EXPECT_THAT(rider->object().Path(), testing::StartsWith("/Wheel/Rim/" + rider->object().name + "/Seat/"));
    }
    const Vec2 nowSize = app.Find("/Wheel/Rim/Cat/Place").rect.size();
    EXPECT_NEAR(nowSize.x, cabinSize.x, 2);
    EXPECT_NEAR(nowSize.y, cabinSize.y, 2);
    ExpectTheEnd(app, 3);
}

// All the way round: every cabin stays big, wholly on screen and clear of the back button.
TEST(Game5, RidersAndCabinsAreBigOnScreenAndClearOfTheBackButtonOnEveryShape) {
    OnEveryScreen("Game5", [](drive::Driver& app, int width, int height) {
        for (int step = 0; step < 9; ++step) {  // a twelfth of a turn is 10 seconds
            const std::vector<Rect> touched = ThingsAndPlaces(app);
            ASSERT_EQ(touched.size(), 14u);
            ExpectTouchable(app, touched, width, height);
            app.Wait(1.2);
        }
    });
}

// The picture on each cabin can be matched from across the wheel: at least 80 pixels across on a screen 1080 high.
TEST(Game5, EveryCabinsPictureIsBigEnoughToBeToldFromAcrossTheWheelOnEveryShape) {
    OnEveryScreen("Game5", [](drive::Driver& app, int, int height) {
        int badges = 0;
        for (const drive::SeenObject& seen : app.Objects("Sprite")) {
            if (!seen.path.ends_with("/Art/Badge")) continue;
            SCOPED_TRACE(seen.path);
            ++badges;
            EXPECT_GE(std::min(seen.rect.size().x, seen.rect.size().y), 80.f * float(height) / 1080);
        }
        EXPECT_EQ(badges, 12);
    });
}

TEST(Game5, SceneDataThatBreaksItsNeedsIsRefusedAtLoad) {
    ExpectRefusedAtLoad("Game5",
                        {
                            {"items: [/Ground/Left/Cat, /Ground/Right/Dog]", "items: []", "has no items"},
                            {"rider: /Ground/Left/Cat}", "rider: /Ground/Right/Dog}", "could never be placed"},
                            {"Rotator: {speed: 3}", "", "needs a Rotator"},
                            {"RotationIncreaser: {respawner: /Game/Spawner}", "RotationIncreaser: {}", "respawner"},
                        });
}

}  // namespace
