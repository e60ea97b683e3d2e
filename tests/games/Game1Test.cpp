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
#include "support/Stage.h"

using namespace engine;
using Quillo::DragAndDropSystem::DraggableElement;
using Quillo::DragAndDropSystem::DropArea;
using testing::Contains;
using testing::IsEmpty;
using testing::Not;

namespace {

/// Things are known by their component: a lifted thing moves to another parent, and so to another path.
using Thing = Ref<DraggableElement>;

/// The things of the pack in play that are still to be placed.
std::vector<Thing> Waiting(const drive::Driver& app) {
    std::vector<Thing> things;
    for (const drive::SeenObject& seen : app.Objects("DraggableElement")) {
        auto& thing = World::Get().Find(seen.path)->Require<DraggableElement>();
        if (thing.IsSpawned() && !thing.IsHandled()) things.emplace_back(&thing);
    }
    return things;
}

/// The centre on screen of a shown place that takes the thing (`right`) or does not.
Vec2 PlaceFor(const drive::Driver& app, const Thing& thing, bool right) {
    for (const drive::SeenObject& seen : app.Objects("DropArea")) {
        const auto& takes = World::Get().Find(seen.path)->Require<DropArea>().availableItemsForDrop;
        if ((!takes.empty() && takes.front() == thing) == right) return seen.rect.center();
    }
    throw std::runtime_error("no such place");
}

/// A finger that carries the thing there and stays a moment before it lifts, as a child's does.
void Carry(drive::Driver& app, Vec2 from, Vec2 to) {
    app.Down(0, from);
    constexpr int kSteps = 20;
    for (int step = 1; step <= kSteps; ++step) app.Move(0, from + (to - from) * (static_cast<float>(step) / kSteps));
    app.Wait(0.4);
    app.Up(0);
}

Vec2 At(const drive::Driver& app, const Thing& thing) {
    return app.Find(thing->object().Path()).rect.center();
}

void WaitForTheFirstPack(drive::Driver& app) {
    app.Wait(1.5);
    app.TakeSounds();
}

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
    for (const auto [width, height] :
         {std::pair(1280, 1024), std::pair(2048, 1536), std::pair(1920, 1080), std::pair(2400, 1080)}) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        drive::Options options;
        options.scene = "Game1";
        options.engine.screenWidth = width;
        options.engine.screenHeight = height;
        drive::Driver app(options);
        WaitForTheFirstPack(app);
        const Rect back = app.Find("BackButton").rect;
        const Rect screen{{0, 0}, {static_cast<float>(width), static_cast<float>(height)}};
        const float least = 150.f * static_cast<float>(height) / 1080;
        std::vector<Rect> touched;
        for (const Thing& thing : Waiting(app)) touched.push_back(app.Find(thing->object().Path()).rect);
        for (const drive::SeenObject& place : app.Objects("DropArea")) touched.push_back(place.rect);
        ASSERT_EQ(touched.size(), 6u);
        for (const Rect& rect : touched) {
            EXPECT_GE(std::min(rect.size().x, rect.size().y), least);
            EXPECT_TRUE(screen.Contains(rect.min) && screen.Contains(rect.max));
            EXPECT_FALSE(rect.Overlaps(back));
        }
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
