// Game 7 through the screen: garments into the suitcase of their pattern, where the sweater and the jeans lie, and
// what a wrong or an empty drop does.
#include <gmock/gmock.h>

#include <map>

#include "drive/Driver.h"
#include "engine/scene/World.h"
#include "games/DragPlay.h"

using namespace engine;
using namespace drag_play;
using testing::IsEmpty;

namespace {

drive::Driver Open(uint32_t seed = 1) {
    drive::Options options;
    options.scene = "Game7";
    options.engine.seed = seed;
    return drive::Driver(options);
}

/// Where in its suitcase a packed garment lies, in world units from the suitcase's middle.
Vec2 InItsCase(const Thing& garment) {
    const Object& spot = *garment->object().parent();
    const Object& suitcase = *spot.parent()->parent();
    return Vec2(spot.position() - suitcase.position());
}

TEST(Game7, AWrongSuitcaseOrTheFloorSendsTheGarmentHomeUnlockedWithoutAdvancing) {
    ExpectWrongDropsSendTheFirstThingHome("Game7", 3, {250, -250});
}

// Packs come in a new order on each seed; the bottom left of each suitcase is the jeans' place in the scene.
TEST(Game7, TheFirstOfTheSweaterAndTheJeansLiesWhereTheJeansWereToGoAndAllStaysPacked) {
    const Vec2 jeansPlace{-0.95f, -0.75f}, sweaterPlace{0.95f, -0.75f};
    std::map<bool, int> seen;  // by whether the sweater came first
    for (uint32_t seed = 1; seed <= 8 && (seen[true] == 0 || seen[false] == 0); ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        drive::Driver app = Open(seed);
        WaitForTheFirstPack(app);
        std::vector<Thing> packed;
        std::string first;
        for (int pack = 0; pack < 4; ++pack) {
            const std::vector<Thing> garments = Waiting(app);
            ASSERT_EQ(garments.size(), 3u);
            for (const Thing& garment : garments) {
                const std::string kind = garment->object().name;
                if (first.empty() && (kind == "Sweater" || kind == "Jeans")) first = kind;
                Carry(app, At(app, garment), PlaceFor(app, garment, true));
                app.Wait(0.8);
                ASSERT_TRUE(garment->IsHandled()) << pack << " " << garment->object().Path();
                packed.push_back(garment);
            }
            app.Wait(2.6);
        }
        app.Wait(4);
        EXPECT_NO_THROW(app.Find("EndGamePopup"));
        ++seen[first == "Sweater"];
        ASSERT_EQ(packed.size(), 12u);
        for (const Thing& garment : packed) {
            const std::string kind = garment->object().name;
            EXPECT_NO_THROW(app.Find(garment->object().Path())) << kind << " is no longer to be seen";
            if (kind != "Sweater" && kind != "Jeans") continue;
            const Vec2 expected = kind == first ? jeansPlace : sweaterPlace;
            EXPECT_LT(glm::distance(InItsCase(garment), expected), 0.01f) << kind;
        }
        EXPECT_THAT(app.TakeErrors(), IsEmpty());
    }
    EXPECT_GT(seen[true], 0);
    EXPECT_GT(seen[false], 0);
}

TEST(Game7, GarmentsAndSuitcasesAreBigOnScreenAndClearOfTheBackButtonOnEveryShape) {
    ExpectThingsAndPlacesTouchable("Game7", 6);
}

TEST(Game7, SceneDataThatBreaksItsNeedsIsRefusedAtLoad) {
    ExpectRefusedAtLoad("Game7", {
                                     {"items: [/Rail/Left/Sweater, /Rail/Middle/Sweater, /Rail/Right/Sweater]",
                                      "items: []", "has no items"},
                                     {"accepts: [/Rail/Left/Sweater,", "accepts: [", "could never be placed"},
                                     {"jeansPack: /Game/Packs/Jeans, ", "", "jeansPack"},
                                 });
}

}  // namespace
