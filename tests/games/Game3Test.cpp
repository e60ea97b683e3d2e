// Game 3 through the screen: each thing goes into the basket of its colour, and nothing else takes it.
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "games/DragPlay.h"

using namespace engine;
using namespace drag_play;
using testing::Contains;
using testing::IsEmpty;

namespace {

/// The colour of each thing, as a child sees it.
const std::map<std::string, std::string> kColour = {
    {"Strawberry", "Red"}, {"Tomato", "Red"},     {"Cherries", "Red"},   {"RedApple", "Red"},
    {"Lemon", "Yellow"},   {"Banana", "Yellow"},  {"Corn", "Yellow"},    {"YellowApple", "Yellow"},
    {"Pear", "Green"},     {"Cucumber", "Green"}, {"Broccoli", "Green"}, {"GreenApple", "Green"},
};
// The same words as the values in kColour and the basket names under /Baskets; all three must
// agree.
const char* const kBaskets[] = {"Red", "Yellow", "Green"};

std::string Basket(const std::string& colour) {
    return "/Baskets/" + colour;
}
// Drops aim at the Place inside the basket, while the checks on where a thing rests use the basket
// itself.
Vec2 BasketAt(const drive::Driver& app, const std::string& colour) {
    return PlaceAt(app, Basket(colour) + "/Place");
}

TEST(Game3, AnotherBasketOrTheStallSendsTheThingHomeUnlockedWithoutAdvancing) {
    drive::Driver app({.scene = "Game3"});
    WaitForTheFirstPack(app);
    const std::vector<Thing> items = Waiting(app);
    ASSERT_EQ(items.size(), 3u);
    // Each thing of the pack is tried in turn, and none is given, so the pack must still be whole
    // at the end.
    for (const Thing& item : items) {
        SCOPED_TRACE(NameOf(item));
        const std::string colour = kColour.at(NameOf(item));
        const Vec2 home = At(app, item);
        // The two baskets of the other colours: for the Lemon, which is Yellow, these are Red and
        // Green.
        std::vector<Vec2> wrong;
        for (const char* other : kBaskets)
            if (other != colour) wrong.push_back(BasketAt(app, other));
        ExpectSentHome(app, item, wrong, {home.x, home.y - 250});  // the stall
    }
    // The same three things still wait, in whatever order: no wrong drop has used one up or
    // brought the next pack.
    EXPECT_THAT(Waiting(app), testing::UnorderedElementsAreArray(items));
    EXPECT_THAT(app.TakeErrors(), IsEmpty());
}

TEST(Game3, EveryThingGoesIntoTheBasketOfItsColourUntilFourPacksFillThem) {
    drive::Driver app({.scene = "Game3"});
    WaitForTheFirstPack(app);
    std::set<std::string> given;
    // Keeps hold of the things themselves, so that their baskets can be checked again after the
    // game has ended.
    std::vector<Thing> givenThings;
    for (int pack = 0; pack < 4; ++pack) {
        SCOPED_TRACE(pack);
        const std::vector<Thing> items = Waiting(app);
        ASSERT_EQ(items.size(), 3u);
        // Three different colours among three things means one of each.
        std::set<std::string> colours;
        for (const Thing& item : items) {
            const std::string colour = kColour.at(NameOf(item));
            colours.insert(colour);
            Carry(app, At(app, item), BasketAt(app, colour));
            EXPECT_THAT(app.TakeSounds(), Contains("put-in-place"));
            // The thing needs this time to settle before it counts as resting in the basket.
            app.Wait(0.8);
            EXPECT_TRUE(item->IsHandled());
            EXPECT_TRUE(RestsIn(item, Basket(colour))) << item->object().Path();
            EXPECT_TRUE(given.insert(NameOf(item)).second);
            givenThings.push_back(item);
        }
        EXPECT_EQ(colours.size(), 3u) << "a pack brings one thing of each colour";
        // Heard after the third thing. TakeSounds was last emptied at that thing's drop, so the
        // sound comes within the 0.8 s since.
        EXPECT_THAT(app.TakeSounds(), Contains("success"));
        // With the 0.8 s above, the next pack has 3.2 s from the last drop to arrive.
        app.Wait(2.4);
    }
    // Four packs of three make twelve, the size of the table, so each thing in it was given once.
    EXPECT_EQ(given.size(), kColour.size());
    app.Wait(3);
    // Find throws when there is no such object, so not throwing means that the popup is there.
    EXPECT_NO_THROW(app.Find("EndGamePopup"));
    // What was given stays in its basket to the end.
    for (const Thing& item : givenThings) EXPECT_TRUE(RestsIn(item, Basket(kColour.at(NameOf(item))))) << NameOf(item);
    EXPECT_THAT(app.TakeErrors(), IsEmpty());
}

TEST(Game3, ThingsAndBasketsAreBigOnScreenAndClearOfTheBackButtonOnEveryShape) {
    ExpectThingsAndPlacesTouchable("Game3", 6);
}

}  // namespace
