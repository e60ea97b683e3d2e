// Game 9 through the screen: the foods come in at the side, each is given to the animal that eats it, a wrong one
// goes back, and scene data that could never be played.
#include <gmock/gmock.h>

#include <set>

#include "drive/Driver.h"
#include "engine/scene/World.h"
#include "games/DragPlay.h"

using namespace engine;
using namespace drag_play;
using testing::Contains;
using testing::IsEmpty;

namespace {

TEST(Game9, FoodsComeInAtTheSideAndEachIsEatenByItsAnimalUntilFourPacksHavePlayed) {
    drive::Driver app({.scene = "Game9"});
    WaitForTheFirstPack(app);
    std::set<std::string> seen;
    for (int pack = 0; pack < 4; ++pack) {
        SCOPED_TRACE(pack);
        const std::vector<Thing> foods = Waiting(app);
        ASSERT_EQ(foods.size(), 3u);
        // Heights are rounded to whole pixels before they are compared: foods at 299.8 and 300.2
        // would count as one height, and the set would hold fewer than three.
        std::set<float> heights;
        for (const Thing& food : foods) {
            // The food's middle must lie left of the meadow's left edge, give or take a pixel.
            EXPECT_LT(At(app, food).x, app.Find("/Meadow").rect.min.x + 1);
            heights.insert(std::round(At(app, food).y));
        }
        EXPECT_EQ(heights.size(), 3u);
        for (const Thing& food : foods) {
            EXPECT_TRUE(seen.insert(NameOf(food)).second);
            Carry(app, At(app, food), PlaceFor(app, food, true));
            // The wait comes before the sounds are taken, so the munch may start at any moment of
            // these 0.8 seconds and not only at the drop itself.
            app.Wait(0.8);
            EXPECT_THAT(app.TakeSounds(), Contains("munch"));
            EXPECT_TRUE(food->IsHandled());
        }
        // Gives the next pack time to come in, since the next round asserts straight away that
        // three foods are waiting.
        app.Wait(3);
    }
    EXPECT_EQ(seen.size(), 12u);
    ExpectTheEnd(app, 2);
}

TEST(Game9, AnotherAnimalOrTheGrassSendsTheFoodBackUnlockedWithoutAdvancing) {
    drive::Driver app({.scene = "Game9"});
    WaitForTheFirstPack(app);
    const std::vector<Thing> foods = Waiting(app);
    ASSERT_EQ(foods.size(), 3u);
    const Thing& food = foods.front();
    const Vec2 home = At(app, food);
    // One other animal stands for the wrong places here, and the empty drop is 200 pixels to the
    // right of where the food waits, at the same height.
    ExpectSentHome(app, food, {PlaceFor(app, food, false)}, {home.x + 200, home.y});
    EXPECT_THAT(app.TakeErrors(), IsEmpty());
}

TEST(Game9, FoodsAndAnimalsAreBigOnScreenAndClearOfTheBackButtonOnEveryShape) {
    ExpectThingsAndPlacesTouchable("Game9", 6);
}

TEST(Game9, APackOfMoreThanThreeFoodsOrNoPacksIsRefusedAtLoad) {
    // Each entry holds a piece of the scene's text, what replaces it and a part of the expected
    // complaint. The first adds a fourth food to a pack of three; the second leaves the game with
    // no packs.
    ExpectRefusedAtLoad(
        "Game9",
        {
            {"items: [/Foods/Carrot, /Foods/Bone, /Foods/Banana]",
             "items: [/Foods/Carrot, /Foods/Bone, /Foods/Banana, /Foods/Fish]", "only three ways in"},
            {"spawnPacks: [Packs/Farm, Packs/Cosy, Packs/Yard, Packs/Wild]", "spawnPacks: []", "at least one pack"},
        });
}

}  // namespace
