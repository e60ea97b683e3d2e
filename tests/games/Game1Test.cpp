// Game 1 through the screen: what a wrong or an empty drop does, a thing caught on its way home, and the packs.
#include <gmock/gmock.h>

#include <fstream>
#include <set>
#include <sstream>

#include "drive/Driver.h"
#include "engine/base/BuildInfo.h"
#include "engine/scene/World.h"
#include "gameplay/GameSystems/DragSystem/DraggableElement.h"
#include "gameplay/GameSystems/DragSystem/DropArea.h"
#include "games/DragPlay.h"
#include "support/Stage.h"

using namespace engine;
using namespace drag_play;
using Quillo::DragAndDropSystem::DraggableElement;
using Quillo::DragAndDropSystem::DropArea;
using testing::Contains;
using testing::IsEmpty;
using testing::Not;

namespace {

TEST(Game1, AWrongPlaceOrTheGrassSendsTheThingHomeUnlockedWithoutAdvancing) {
    drive::Driver app({.scene = "Game1"});
    WaitForTheFirstPack(app);
    const std::vector<Thing> items = Waiting(app);
    ASSERT_EQ(items.size(), 3u);
    const Thing& item = items.front();
    const Vec2 home = At(app, item);
    const Vec2 grass{home.x + 300, home.y};

    for (const Vec2 to : {PlaceFor(app, item, false), grass}) {
        SCOPED_TRACE(to.x);
        Carry(app, home, to);
        EXPECT_THAT(app.TakeSounds(), Contains(to == grass ? "slide" : "wrong"));
        app.Wait(1.2);
        EXPECT_LT(glm::distance(At(app, item), home), 2.f);
        EXPECT_TRUE(item->enabled());
        EXPECT_THAT(Waiting(app), testing::UnorderedElementsAreArray(items));
    }
    Carry(app, home, PlaceFor(app, item, true));
    EXPECT_THAT(app.TakeSounds(), Contains("put-in-place"));
    app.Wait(1);
    EXPECT_TRUE(item->IsHandled());
    EXPECT_THAT(app.TakeErrors(), IsEmpty());
}

TEST(Game1, AThingCaughtOnItsWayHomeCanStillBePlaced) {
    drive::Driver app({.scene = "Game1"});
    WaitForTheFirstPack(app);
    const Thing item = Waiting(app).front();
    const Vec2 home = At(app, item);
    Carry(app, home, {home.x + 400, home.y - 100});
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
    std::set<const DraggableElement*> seen;
    for (int pack = 0; pack < 4; ++pack) {
        SCOPED_TRACE(pack);
        const std::vector<Thing> items = Waiting(app);
        ASSERT_EQ(items.size(), 3u);
        for (const Thing& item : items) {
            EXPECT_TRUE(seen.insert(item.get()).second);
            Carry(app, At(app, item), PlaceFor(app, item, true));
            app.Wait(0.8);
        }
        EXPECT_THAT(app.TakeSounds(), Contains("success"));
        app.Wait(2.2);
    }
    EXPECT_EQ(seen.size(), 12u);
    app.Wait(2);
    EXPECT_NO_THROW(app.Find("EndGamePopup"));
    EXPECT_THAT(app.TakeErrors(), IsEmpty());
}

TEST(Game1, ThingsAndPlacesAreBigOnScreenAndClearOfTheBackButtonOnEveryShape) {
    for (const auto [width, height] : kScreens) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        drive::Driver app(OnScreen("Game1", width, height));
        WaitForTheFirstPack(app);
        const std::vector<Rect> touched = ThingsAndPlaces(app);
        ASSERT_EQ(touched.size(), 6u);
        ExpectTouchable(app, touched, width, height);
    }
}

TEST(Game1, SceneDataWithTooFewPacksThingsOrPlacesIsRefusedAtLoad) {
    std::ifstream file(std::string(build::AssetsFolder()) + "/scenes/Game1.yaml");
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
        {changed("spawnPacks: [Packs/Fruit, Packs/Farm, Packs/Toys, Packs/Wheels]", "spawnPacks: []"),
         "at least one pack"},
        {changed("items: [/Lawn/Left/Apple, /Lawn/Middle/Banana, /Lawn/Right/Melon]", "items: []"), "has no items"},
        {changed("accepts: /Lawn/Left/Apple", "accepts: /Lawn/Middle/Banana"), "could never be placed"},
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
