// Game 8 through the screen: the small, middle and big thing of each kind go to the small, middle and big bear.
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "games/DragPlay.h"

using namespace engine;
using namespace drag_play;
using testing::Contains;
using testing::IsEmpty;

namespace {

// Each entry is both the prefix of a thing's name and the name of a bear under /Bears, so one
// string leads from a thing to its bear. A bear renamed in the scene has to be renamed here and in
// its things too.
const char* const kBears[] = {"Small", "Middle", "Big"};

/// The bear whose size a thing is, read from its name as a child reads it from its size on screen.
std::string BearFor(const Thing& thing) {
    for (const char* bear : kBears)
        if (NameOf(thing).starts_with(bear)) return bear;
    // A name with no known size stops the test here with that name, instead of leading to a bear
    // path that does not exist.
    throw std::runtime_error("no size in " + NameOf(thing));
}

std::string Bear(const std::string& size) {
    return "/Bears/" + size;
}
Vec2 BearAt(const drive::Driver& app, const std::string& size) {
    return PlaceAt(app, Bear(size) + "/Place");
}

TEST(Game8, AThingLooksSmallMiddleOrBigOnScreenInTheOrderOfItsBear) {
    drive::Driver app({.scene = "Game8"});
    WaitForTheFirstPack(app);
    std::map<std::string, float> across;
    // Keyed by bear, so two things of one size would share an entry and the count below would come
    // out under three.
    for (const Thing& item : Waiting(app)) across[BearFor(item)] = app.Find(item->object().Path()).rect.size().x;
    ASSERT_EQ(across.size(), 3u);
    // The steps multiply: with a small thing 100 pixels wide, the middle one must be wider than
    // 125 and the big one wider than 150.
    EXPECT_LT(across["Small"] * 1.25f, across["Middle"]);
    EXPECT_LT(across["Middle"] * 1.2f, across["Big"]);
}

TEST(Game8, AnotherBearOrTheFloorSendsTheThingHomeUnlockedWithoutAdvancing) {
    drive::Driver app({.scene = "Game8"});
    WaitForTheFirstPack(app);
    const std::vector<Thing> items = Waiting(app);
    ASSERT_EQ(items.size(), 3u);
    for (const Thing& item : items) {
        SCOPED_TRACE(NameOf(item));
        const Vec2 home = At(app, item);
        std::vector<Vec2> wrong;
        // BearFor returns a std::string, so this compares the text and not the pointers. A middle
        // thing leaves the small and the big bear as wrong places.
        for (const char* other : kBears)
            if (other != BearFor(item)) wrong.push_back(BearAt(app, other));
        ExpectSentHome(app, item, wrong, {home.x, home.y - 300});  // the wall
    }
    // The same three things must still be waiting, in any order, after all the wrong drops:
    // neither lost nor replaced by a next pack.
    EXPECT_THAT(Waiting(app), testing::UnorderedElementsAreArray(items));
    EXPECT_THAT(app.TakeErrors(), IsEmpty());
}

TEST(Game8, EachBearTakesTheThingOfItsSizeForFourKindsAndPutsThemAway) {
    drive::Driver app({.scene = "Game8"});
    WaitForTheFirstPack(app);
    std::set<std::string> given;
    for (int pack = 0; pack < 4; ++pack) {
        SCOPED_TRACE(pack);
        const std::vector<Thing> items = Waiting(app);
        ASSERT_EQ(items.size(), 3u);
        std::set<std::string> bears;
        for (const Thing& item : items) {
            const std::string bear = BearFor(item);
            bears.insert(bear);
            Carry(app, At(app, item), BearAt(app, bear));
            // Taken at once after the drop and again for each thing, so the check after the loop
            // hears only what started after the pack's last drop was checked.
            EXPECT_THAT(app.TakeSounds(), Contains("put-in-place"));
            app.Wait(0.8);
            EXPECT_TRUE(item->IsHandled());
            EXPECT_TRUE(RestsIn(item, Bear(bear))) << item->object().Path();
            // A name that came before makes insert report false, so four packs of three must bring
            // twelve different things.
            EXPECT_TRUE(given.insert(NameOf(item)).second);
        }
        EXPECT_EQ(bears.size(), 3u) << "a pack brings one thing for each bear";
        EXPECT_THAT(app.TakeSounds(), testing::IsSupersetOf({"success", "animals/bear"}));
        app.Wait(2.4);
        // A thing put away can still be found by its path but measures nothing across, so the
        // width is checked and not whether Find succeeds.
        for (const Thing& item : items) EXPECT_EQ(app.Find(item->object().Path()).rect.size().x, 0) << "put away";
    }
    EXPECT_EQ(given.size(), 12u);
    ExpectTheEnd(app, 3);
}

TEST(Game8, ThingsAndBearsAreBigOnScreenAndClearOfTheBackButtonOnEveryShape) {
    ExpectThingsAndPlacesTouchable("Game8", 6);
}

}  // namespace
