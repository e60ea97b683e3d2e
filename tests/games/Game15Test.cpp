// Game 15 through the screen: which candidates come, what a stranger or an empty drop does, the packs, and the data.
#include <gmock/gmock.h>

#include <set>

#include "drive/Driver.h"
#include "engine/scene/World.h"
#include "gameplay/GameSystems/DragSystem/DraggableElement.h"
#include "gameplay/GameSystems/DragSystem/DropArea.h"
#include "gameplay/GameSystems/SpawnSystem/ItemsPack.h"
#include "games/DragPlay.h"

using namespace engine;
using namespace drag_play;
using Quillo::DragAndDropSystem::DraggableElement;
using Quillo::DragAndDropSystem::DropArea;
using testing::Contains;
using testing::IsEmpty;

namespace {

constexpr double kArrival = 3.2;  // from a pack's coming until its three candidates sit on their cushions

/// The pictures that can be dragged now, left to right.
std::vector<Thing> Candidates(const drive::Driver& app) {
    // The other packs' pictures are draggable elements too, so enabled() is what picks out the
    // candidates. An empty list is a valid answer: after a right drop it shows that nothing can be
    // dragged.
    std::vector<Thing> things;
    for (const drive::SeenObject& seen : app.Objects("DraggableElement")) {
        auto& thing = World::Get().Find(seen.path)->Require<DraggableElement>();
        if (thing.enabled()) things.emplace_back(&thing);
    }
    std::ranges::sort(things, {}, [&](const Thing& thing) { return At(app, thing).x; });
    return things;
}

// This is the stand's own list and not a copy, so each call shows its present state. Copy an
// element out before dropping it, because a right drop empties the list.
const Quillo::DragAndDropSystem::ElementList& Asked() {
    return World::Get().Find("/Game/Missing")->Require<DropArea>().availableItemsForDrop;
}

/// The pack whose list holds the picture.
std::string PackOf(const Thing& thing) {
    for (const char* pack : {"Farm", "Fruit", "Toys", "Rides", "Sea", "Music"}) {
        const auto& items = World::Get().Find(std::string("/Game/Packs/") + pack)->Require<Quillo::ItemsPack>().items;
        if (std::ranges::find(items, thing) != items.end()) return pack;
    }
    throw std::runtime_error("in no pack");
}

TEST(Game15, TheMissingOneComesWithTwoStrangersAndOnlyItIsTakenBack) {
    // The seed decides the draw, so each one gets a fresh game and the rules are checked on three
    // runs.
    for (const uint32_t seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        drive::Options options;
        options.scene = "Game15";
        options.engine.seed = seed;
        drive::Driver app(options);
        app.Wait(kArrival);
        const std::vector<Thing> candidates = Candidates(app);
        ASSERT_EQ(candidates.size(), 3u);
        ASSERT_EQ(Asked().size(), 1u);
        const Thing picked = Asked().front();
        EXPECT_THAT(candidates, Contains(picked));
        std::set<std::string> packs;
        // The set drops repeats. If two of the three candidates shared a pack it would hold 2
        // names, so a size of 3 proves three different packs.
        for (const Thing& candidate : candidates) packs.insert(PackOf(candidate));
        EXPECT_EQ(packs.size(), 3u) << "the strangers come from two other packs";

        const Vec2 stand = PlaceAt(app, "/Game/Missing");
        for (const Thing& stranger : candidates) {
            if (stranger == picked) continue;
            const Vec2 cushion = At(app, stranger);
            // The stranger is tried on the stand and then on an empty spot 250 above its own
            // cushion. The list checked next must still ask for the same picture, so a refused
            // drop uses nothing up.
            ExpectSentHome(app, stranger, {stand}, {cushion.x, cushion.y - 250});
            EXPECT_THAT(Asked(), testing::ElementsAre(picked));
        }
        Carry(app, At(app, picked), stand);
        // The sound is checked before any waiting, as it belongs to the drop itself; the picture
        // counts as handled only after the wait below.
        EXPECT_THAT(app.TakeSounds(), Contains("put-in-place"));
        app.Wait(0.8);
        EXPECT_TRUE(picked->IsHandled());
        EXPECT_THAT(Asked(), IsEmpty());
        EXPECT_THAT(Candidates(app), IsEmpty()) << "all is still until the next pack";
        EXPECT_THAT(app.TakeErrors(), IsEmpty());
    }
}

TEST(Game15, SixPacksOfThreePlayInTurnAndThenTheGameEnds) {
    drive::Driver app({.scene = "Game15"});
    std::set<std::string> played;
    for (int pack = 0; pack < 6; ++pack) {
        SCOPED_TRACE(pack);
        app.Wait(kArrival);
        ASSERT_EQ(Asked().size(), 1u);
        const Thing picked = Asked().front();
        // insert gives false for a name already in the set, so a pack that plays twice fails in
        // the round where it returns.
        EXPECT_TRUE(played.insert(PackOf(picked)).second);
        Carry(app, At(app, picked), PlaceAt(app, "/Game/Missing"));
        app.Wait(1);
        EXPECT_THAT(app.TakeSounds(), Contains("success"));
        // With the second before it and kArrival at the top of the loop, a pack has 1 + 1.2 + 3.2
        // = 5.4 seconds from one drop to the next check.
        app.Wait(1.2);
    }
    EXPECT_EQ(played.size(), 6u);
    ExpectTheEnd(app, 2);
}

TEST(Game15, CandidatesAndTheStandAreBigOnScreenAndClearOfTheBackButtonOnEveryShape) {
    for (const auto [width, height] : kScreens) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        drive::Driver app(OnScreen("Game15", width, height));
        app.Wait(kArrival);
        std::vector<Rect> touched;
        for (const Thing& candidate : Candidates(app)) touched.push_back(app.Find(candidate->object().Path()).rect);
        touched.push_back(app.Find("/Game/Missing").rect);
        // Three candidates and the one stand they share.
        ASSERT_EQ(touched.size(), 4u);
        ExpectTouchable(app, touched, width, height);
    }
}

TEST(Game15, SceneDataThatBreaksItsNeedsIsRefusedAtLoad) {
    // Each row goes just below a minimum of three: two packs, two items or two positions. Two
    // packs could not supply three candidates from different packs.
    ExpectRefusedAtLoad(
        "Game15", {
                      {"packs: [Packs/Farm, Packs/Fruit, Packs/Toys, Packs/Rides, Packs/Sea, Packs/Music]",
                       "packs: [Packs/Farm, Packs/Fruit]", "at least three packs"},
                      {"items: [/Shelf/Left/Cow, /Shelf/Middle/Pig, /Shelf/Right/Duck]",
                       "items: [/Shelf/Left/Cow, /Shelf/Middle/Pig]", "at least three items"},
                      {"teleportPositions: [/Below/A, /Below/B, /Below/C]", "teleportPositions: [/Below/A, /Below/B]",
                       "three teleportPositions"},
                  });
}

}  // namespace
