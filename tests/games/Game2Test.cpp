// Game 2 through the screen: each animal to its kind's place in the tree, what a wrong or an empty drop does, taps in
// the tree, and scene data that could never be played.
#include <gmock/gmock.h>

#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>

#include <set>

#include "drive/Driver.h"
#include "engine/scene/World.h"
#include "games/DragPlay.h"
#include "games/Game2/Game2Item.h"

using namespace engine;
using namespace drag_play;
using testing::Contains;
using testing::IsEmpty;

namespace {

// The same object carries the draggable and the Game2Item; the latter holds the handled and tapped
// flags that these tests read.
const Quillo::Game2Item& AnimalOf(const Thing& thing) {
    return thing->object().Require<Quillo::Game2Item>();
}

// Gives the name of the kind's place under /Tree, so the result also serves as part of a path. A
// name in neither list counts as a cat, so a new bird or monkey has to be added here.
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
        // A multiset keeps doubles, so a pack with two birds shows both of them in the failure
        // message.
        std::multiset<std::string> kinds;
        for (const Thing& animal : animals) kinds.insert(Kind(animal));
        EXPECT_EQ(kinds, (std::multiset<std::string>{"Birds", "Cats", "Monkeys"}));
        for (const Thing& animal : animals) {
            // insert reports false for a name seen before, so no animal may come in two packs.
            EXPECT_TRUE(seen.insert(NameOf(animal)).second);
            Carry(app, At(app, animal), PlaceFor(app, animal, true));
            // Long enough for the climb to end; the checks need the animal at rest in its place.
            app.Wait(4);
            EXPECT_TRUE(animal->IsHandled());
            EXPECT_TRUE(RestsIn(animal, "/Tree/" + Kind(animal)));
            EXPECT_TRUE(AnimalOf(animal).isHandled);
        }
        // Gives the next pack time to arrive before Waiting is asked again.
        app.Wait(2);
    }
    // Three packs of three different animals make nine.
    EXPECT_EQ(seen.size(), 9u);
    ExpectTheEnd(app, 3);
}

TEST(Game2, AWrongPlaceOrTheGrassSendsTheAnimalHomeUnlockedWithoutAdvancing) {
    drive::Driver app({.scene = "Game2"});
    WaitForTheFirstPack(app);
    const std::vector<Thing> animals = Waiting(app);
    ASSERT_EQ(animals.size(), 3u);
    const Thing& animal = animals.front();
    const Vec2 home = At(app, animal);
    // A spot 300 to the side at the same height, towards the middle: from x 400 it goes to 700,
    // from x 900 back to 600.
    const Vec2 grass{home.x + (home.x < 600 ? 300.f : -300.f), home.y};
    ExpectSentHome(app, animal, {PlaceFor(app, animal, false)}, grass);
    EXPECT_FALSE(AnimalOf(animal).isHandled);
    EXPECT_THAT(app.TakeErrors(), IsEmpty());
}

/// The lines of the development log while it lives.
class LogLines {
public:
    // The default logger is shared by the whole process, so the destructor must take this same
    // sink out again or it would go on collecting in later tests.
    LogLines() { spdlog::default_logger()->sinks().push_back(sink); }
    ~LogLines() { std::erase(spdlog::default_logger()->sinks(), sink); }
    std::vector<std::string> Take() const {
        std::vector<std::string> lines;
        // The payload is not null-terminated, so its size goes along. Reading does not empty the
        // buffer: a second Take returns the same lines again.
        for (const auto& message : sink->last_raw()) lines.emplace_back(message.payload.data(), message.payload.size());
        return lines;
    }

private:
    // Keeps the latest 1000 messages; older ones drop out, so a long run could lose its first
    // lines.
    std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> sink = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(1000);
};

TEST(Game2, OnlyAnAnimalInTheTreeJumpsWhenTappedAndNotAgainWhileItJumps) {
    // Declared before the driver, so it hears the scene load and is destroyed after the app.
    const LogLines log;
    drive::Driver app({.scene = "Game2"});
    WaitForTheFirstPack(app);
    // Held by value, because the vector that Waiting returns is gone after this line.
    const Thing animal = Waiting(app).front();
    app.Tap(At(app, animal));
    app.Wait(0.1);
    // The animal still sits on the grass, so a tap must neither set the flag nor sound.
    EXPECT_FALSE(AnimalOf(animal).isTapped);
    EXPECT_THAT(app.TakeSounds(), testing::Not(Contains("boing")));

    Carry(app, At(app, animal), PlaceFor(app, animal, true));
    app.Wait(4);
    ASSERT_TRUE(AnimalOf(animal).isHandled);
    // Drops the sounds of the carry, so the count of one below is about the two taps.
    app.TakeSounds();
    app.Tap(At(app, animal));
    app.Wait(0.1);
    EXPECT_TRUE(AnimalOf(animal).isTapped);
    // This tap falls 0.1 s into the jump, while isTapped is still set, and must add no second
    // sound.
    app.Tap(At(app, animal));
    EXPECT_THAT(app.TakeSounds(), Contains("boing").Times(1));
    app.Wait(1.5);
    EXPECT_FALSE(AnimalOf(animal).isTapped);
    // The jump's name is logged as it ends, before and after the animal goes back to its rest.
    EXPECT_THAT(log.Take(), Contains(AnimalOf(animal).tapAnim).Times(2));
    EXPECT_THAT(app.TakeErrors(), IsEmpty());
}

TEST(Game2, AnimalsAndPlacesAreBigOnScreenAndClearOfTheBackButtonOnEveryShape) {
    ExpectThingsAndPlacesTouchable("Game2", 6);
}

TEST(Game2, SceneDataWithTooFewAnimalsForThePacksIsRefusedAtLoad) {
    // The first entry leaves two cats for three packs that each bring one; the second lists two
    // packs instead of three.
    ExpectRefusedAtLoad("Game2", {
                                     {"cats: [/Grass/Right/Tabby, /Grass/Right/Ginger, /Grass/Right/Misty]",
                                      "cats: [/Grass/Right/Tabby, /Grass/Right/Ginger]", "cats: too few"},
                                     {"packs: [Packs/First, Packs/Second, Packs/Third]",
                                      "packs: [Packs/First, Packs/Second]", "has no items"},
                                 });
}

}  // namespace
