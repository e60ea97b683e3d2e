// Game 1 through the screen: what a wrong or an empty drop does, a thing caught on its way home, and the packs.
#include <gmock/gmock.h>

#include "drive/Driver.h"
#include "engine/scene/World.h"
#include "games/DragPlay.h"

using namespace engine;
using namespace drag_play;
using testing::IsEmpty;

namespace {

TEST(Game1, AWrongPlaceOrTheGrassSendsTheThingHomeUnlockedWithoutAdvancing) {
    ExpectWrongDropsSendTheFirstThingHome("Game1", 3, {300, 0});
}

TEST(Game1, AThingCaughtOnItsWayHomeCanStillBePlaced) {
    drive::Driver app({.scene = "Game1"});
    WaitForTheFirstPack(app);
    const Thing item = Waiting(app).front();
    const Vec2 home = At(app, item);
    Carry(app, home, {home.x + 400, home.y - 100});
    // Short enough that the thing is still flying. Its place is then read again, because the
    // second drag must start where it is now, and the distance check makes sure it has not already
    // come home.
    app.Wait(0.15);
    const Vec2 midway = At(app, item);
    EXPECT_GT(glm::distance(midway, home), 20.f);
    Carry(app, midway, PlaceFor(app, item, true));
    app.Wait(1);
    EXPECT_TRUE(item->IsHandled());
    EXPECT_THAT(app.TakeErrors(), IsEmpty());
}

TEST(Game1, APlacedPackLeavesAndTheNextComesUntilFourHavePlayed) {
    drive::Driver app({.scene = "Game1"});
    WaitForTheFirstPack(app);
    // Four packs of three things each make the 12 expected here.
    EXPECT_EQ(GiveEveryPack(app, 4, 3).size(), 12u);
    ExpectTheEnd(app, 2);
}

TEST(Game1, ThingsAndPlacesAreBigOnScreenAndClearOfTheBackButtonOnEveryShape) {
    ExpectThingsAndPlacesTouchable("Game1", 6);
}

TEST(Game1, SceneDataWithTooFewPacksThingsOrPlacesIsRefusedAtLoad) {
    // The last case makes the apple's place accept the banana instead. The lists stay full, but no
    // place is left for the apple, so loading must fail on the pairing and not on a count.
    ExpectRefusedAtLoad(
        "Game1",
        {
            {"spawnPacks: [Packs/Fruit, Packs/Farm, Packs/Toys, Packs/Wheels]", "spawnPacks: []", "at least one pack"},
            {"items: [/Lawn/Left/Apple, /Lawn/Middle/Banana, /Lawn/Right/Melon]", "items: []", "has no items"},
            {"accepts: /Lawn/Left/Apple", "accepts: /Lawn/Middle/Banana", "could never be placed"},
        });
}

}  // namespace
