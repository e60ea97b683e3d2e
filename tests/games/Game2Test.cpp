// Game 2 through the screen: each animal to its kind's place in the tree, what a wrong or an empty drop does, taps in
// the tree, and scene data that could never be played.
#include <gmock/gmock.h>

#include <fstream>
#include <set>
#include <sstream>

#include "drive/Driver.h"
#include "engine/base/BuildInfo.h"
#include "engine/scene/World.h"
#include "games/DragPlay.h"
#include "games/Game2/Game2Item.h"
#include "support/Stage.h"

using namespace engine;
using namespace drag_play;
using testing::Contains;
using testing::IsEmpty;

namespace {

const Quillo::Game2Item& AnimalOf(const Thing& thing) {
    return thing->object().Require<Quillo::Game2Item>();
}

std::string Kind(const Thing& thing) {
    const std::string name = NameOf(thing);
    for (const char* bird : {"Lark", "Robin", "Finch"})
        if (name == bird) return "Birds";
    for (const char* monkey : {"Coco", "Momo", "Kiki"})
        if (name == monkey) return "Monkeys";
    return "Cats";
}

TEST(Game2, EveryPackBringsABirdAMonkeyAndACatAndEachClimbsToItsKindsPlace) {
    drive::Driver app({.scene = "Game2"});
    WaitForTheFirstPack(app);
    std::set<std::string> seen;
    for (int pack = 0; pack < 3; ++pack) {
        SCOPED_TRACE(pack);
        const std::vector<Thing> animals = Waiting(app);
        ASSERT_EQ(animals.size(), 3u);
        std::multiset<std::string> kinds;
        for (const Thing& animal : animals) kinds.insert(Kind(animal));
        EXPECT_EQ(kinds, (std::multiset<std::string>{"Birds", "Cats", "Monkeys"}));
        for (const Thing& animal : animals) {
            EXPECT_TRUE(seen.insert(NameOf(animal)).second);
            Carry(app, At(app, animal), PlaceFor(app, animal, true));
            app.Wait(4);
            EXPECT_TRUE(animal->IsHandled());
            EXPECT_TRUE(RestsIn(animal, "/Tree/" + Kind(animal)));
            EXPECT_TRUE(AnimalOf(animal).isHandled);
        }
        app.Wait(2);
    }
    EXPECT_EQ(seen.size(), 9u);
    app.Wait(3);
    EXPECT_NO_THROW(app.Find("EndGamePopup"));
    EXPECT_THAT(app.TakeErrors(), IsEmpty());
}

TEST(Game2, AWrongPlaceOrTheGrassSendsTheAnimalHomeUnlockedWithoutAdvancing) {
    drive::Driver app({.scene = "Game2"});
    WaitForTheFirstPack(app);
    const std::vector<Thing> animals = Waiting(app);
    ASSERT_EQ(animals.size(), 3u);
    const Thing& animal = animals.front();
    const Vec2 home = At(app, animal);
    const Vec2 grass{home.x + (home.x < 600 ? 300.f : -300.f), home.y};
    for (const Vec2 to : {PlaceFor(app, animal, false), grass}) {
        SCOPED_TRACE(to.x);
        Carry(app, home, to);
        EXPECT_THAT(app.TakeSounds(), Contains(to == grass ? "slide" : "wrong"));
        app.Wait(1.2);
        EXPECT_LT(glm::distance(At(app, animal), home), 2.f);
        EXPECT_TRUE(animal->enabled());
        EXPECT_FALSE(AnimalOf(animal).isHandled);
        EXPECT_THAT(Waiting(app), testing::UnorderedElementsAreArray(animals));
    }
    EXPECT_THAT(app.TakeErrors(), IsEmpty());
}

TEST(Game2, OnlyAnAnimalInTheTreeJumpsWhenTappedAndNotAgainWhileItJumps) {
    drive::Driver app({.scene = "Game2"});
    WaitForTheFirstPack(app);
    const Thing animal = Waiting(app).front();
    app.Tap(At(app, animal));
    app.Wait(0.1);
    EXPECT_FALSE(AnimalOf(animal).isTapped);
    EXPECT_THAT(app.TakeSounds(), testing::Not(Contains("boing")));

    Carry(app, At(app, animal), PlaceFor(app, animal, true));
    app.Wait(4);
    ASSERT_TRUE(AnimalOf(animal).isHandled);
    app.TakeSounds();
    app.Tap(At(app, animal));
    app.Wait(0.1);
    EXPECT_TRUE(AnimalOf(animal).isTapped);
    app.Tap(At(app, animal));
    EXPECT_THAT(app.TakeSounds(), Contains("boing").Times(1));
    app.Wait(1.5);
    EXPECT_FALSE(AnimalOf(animal).isTapped);
    EXPECT_THAT(app.TakeErrors(), IsEmpty());
}

TEST(Game2, AnimalsAndPlacesAreBigOnScreenAndClearOfTheBackButtonOnEveryShape) {
    for (const auto [width, height] : kScreens) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        drive::Driver app(OnScreen("Game2", width, height));
        WaitForTheFirstPack(app);
        const std::vector<Rect> touched = ThingsAndPlaces(app);
        ASSERT_EQ(touched.size(), 6u);
        ExpectTouchable(app, touched, width, height);
    }
}

TEST(Game2, SceneDataWithTooFewAnimalsForThePacksIsRefusedAtLoad) {
    std::ifstream file(std::string(build::AssetsFolder()) + "/scenes/Game2.yaml");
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
        {changed("cats: [/Grass/Right/Tabby, /Grass/Right/Ginger, /Grass/Right/Misty]",
                 "cats: [/Grass/Right/Tabby, /Grass/Right/Ginger]"),
         "cats: too few"},
        {changed("packs: [Packs/First, Packs/Second, Packs/Third]", "packs: [Packs/First, Packs/Second]"),
         "has no items"},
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
