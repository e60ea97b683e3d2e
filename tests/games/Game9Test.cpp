// Game 9 through the screen: the foods come in at the side, each is given to the animal that eats it, a wrong one
// goes back, and scene data that could never be played.
#include <gmock/gmock.h>

#include <fstream>
#include <set>
#include <sstream>

#include "drive/Driver.h"
#include "engine/base/BuildInfo.h"
#include "engine/scene/World.h"
#include "games/DragPlay.h"
#include "support/Stage.h"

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
        std::set<float> heights;
        for (const Thing& food : foods) {
            EXPECT_LT(At(app, food).x, app.Find("/Meadow").rect.min.x + 1);
            heights.insert(std::round(At(app, food).y));
        }
        EXPECT_EQ(heights.size(), 3u);
        for (const Thing& food : foods) {
            EXPECT_TRUE(seen.insert(NameOf(food)).second);
            Carry(app, At(app, food), PlaceFor(app, food, true));
            app.Wait(0.8);
            EXPECT_THAT(app.TakeSounds(), Contains("munch"));
            EXPECT_TRUE(food->IsHandled());
        }
        app.Wait(3);
    }
    EXPECT_EQ(seen.size(), 12u);
    app.Wait(2);
    EXPECT_NO_THROW(app.Find("EndGamePopup"));
    EXPECT_THAT(app.TakeErrors(), IsEmpty());
}

TEST(Game9, AnotherAnimalOrTheGrassSendsTheFoodBackUnlockedWithoutAdvancing) {
    drive::Driver app({.scene = "Game9"});
    WaitForTheFirstPack(app);
    const std::vector<Thing> foods = Waiting(app);
    ASSERT_EQ(foods.size(), 3u);
    const Thing& food = foods.front();
    const Vec2 home = At(app, food);
    const Vec2 grass{home.x + 200, home.y};
    for (const Vec2 to : {PlaceFor(app, food, false), grass}) {
        SCOPED_TRACE(to.x);
        Carry(app, home, to);
        EXPECT_THAT(app.TakeSounds(), Contains(to == grass ? "slide" : "wrong"));
        app.Wait(1.2);
        EXPECT_LT(glm::distance(At(app, food), home), 2.f);
        EXPECT_TRUE(food->enabled());
        EXPECT_THAT(Waiting(app), testing::UnorderedElementsAreArray(foods));
    }
    EXPECT_THAT(app.TakeErrors(), IsEmpty());
}

TEST(Game9, FoodsAndAnimalsAreBigOnScreenAndClearOfTheBackButtonOnEveryShape) {
    for (const auto [width, height] : kScreens) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        drive::Driver app(OnScreen("Game9", width, height));
        WaitForTheFirstPack(app);
        const std::vector<Rect> touched = ThingsAndPlaces(app);
        ASSERT_EQ(touched.size(), 6u);
        ExpectTouchable(app, touched, width, height);
    }
}

TEST(Game9, APackOfMoreThanThreeFoodsOrNoPacksIsRefusedAtLoad) {
    std::ifstream file(std::string(build::AssetsFolder()) + "/scenes/Game9.yaml");
    std::stringstream read;
    read << file.rdbuf();
    const std::string scene = read.str();
    auto changed = [&](const std::string& from, const std::string& to) {
        std::string copy = scene;
        const size_t at = copy.find(from);
        if (at == std::string::npos) throw std::runtime_error("no " + from);
        return copy.replace(at, from.size(), to);
    };
    Stage stage;
    EXPECT_NO_THROW(stage.Open(scene));
    const std::pair<std::string, const char*> broken[] = {
        {changed("items: [/Foods/Carrot, /Foods/Bone, /Foods/Banana]",
                 "items: [/Foods/Carrot, /Foods/Bone, /Foods/Banana, /Foods/Fish]"),
         "only three ways in"},
        {changed("spawnPacks: [Packs/Farm, Packs/Cosy, Packs/Yard, Packs/Wild]", "spawnPacks: []"),
         "at least one pack"},
    };
    for (const auto& [data, reason] : broken) {
        SCOPED_TRACE(reason);
        try {
            stage.Open(data);
            ADD_FAILURE() << "loaded";
        } catch (const std::exception& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(reason));
        }
    }
}

}  // namespace
