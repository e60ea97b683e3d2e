// Game 11 through the screen: the bubble over Orvel asks for a thing, and only that kind goes into his truck.
#include <gmock/gmock.h>

#include <set>

#include "drive/Driver.h"
#include "engine/render/Sprite.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "games/DragPlay.h"

using namespace engine;
using namespace drag_play;
using testing::Contains;
using testing::IsEmpty;

namespace {

/// The thing the bubble shows now, by its picture's name.
std::string Asked() {
    return World::Get().Find("/Car/Bubble/Card/Icon")->Require<Image>().picture->name();
}

/// Whether the thing is of the kind whose picture the bubble shows, as a child sees it.
bool IsOfKind(const Thing& thing, const std::string& kind) {
    return thing->object().Require<Sprite>().picture->name() == kind + "~shadow";
}

Thing OneThat(const drive::Driver& app, bool asked) {
    for (const Thing& thing : Waiting(app))
        if (IsOfKind(thing, Asked()) == asked) return thing;
    throw std::runtime_error("no such thing");
}

/// The truck has driven in, parked, and its first things have come.
void WaitForTheTruck(drive::Driver& app) {
    app.Wait(3.5);
    app.TakeSounds();
}

TEST(Game11, AnotherKindGoesHomeUnlockedAndTheAskedKindIsLoadedAndAnswered) {
    drive::Driver app({.scene = "Game11"});
    WaitForTheTruck(app);
    ASSERT_EQ(Waiting(app).size(), 4u);
    const std::string asked = Asked();
    const Thing wrong = OneThat(app, false);
    const Vec2 home = At(app, wrong), bed = PlaceAt(app, "/Car/Bed");
    ExpectSentHome(app, wrong, {bed, bed}, {home.x + 250, home.y});  // shaken home, and then free to be carried again
    EXPECT_EQ(Asked(), asked);
    const Thing right = OneThat(app, true);
    Carry(app, At(app, right), PlaceAt(app, "/Car/Bed"));
    EXPECT_THAT(app.TakeSounds(), Contains("put-in-place"));
    app.Wait(1);
    EXPECT_TRUE(right->IsHandled());
    EXPECT_TRUE(RestsIn(right, "/Car/Load"));
    EXPECT_NE(Asked(), asked);
    EXPECT_EQ(Waiting(app).size(), 3u);
    EXPECT_THAT(app.TakeErrors(), IsEmpty());
}

// Two halves of two loads each: the truck waits for a half's second load, and drives off only with both.
TEST(Game11, TwoHalvesOfTwoLoadsOfFourEachAskedOnceThenTheTruckDrivesOffToTheEnd) {
    drive::Driver app({.scene = "Game11"});
    WaitForTheTruck(app);
    std::set<std::string> asked;
    for (int half = 0; half < 2; ++half) {
        for (int load = 0; load < 2; ++load) {
            SCOPED_TRACE(testing::Message() << "half " << half << ", load " << load);
            const Vec2 parked = app.Find("/Car").rect.center();
            for (int thing = 0; thing < 4; ++thing) {
                EXPECT_TRUE(asked.insert(Asked()).second) << Asked();
                const Thing right = OneThat(app, true);
                Carry(app, At(app, right), PlaceAt(app, "/Car/Bed"));
                app.Wait(1);
                EXPECT_TRUE(RestsIn(right, "/Car/Load"));
            }
            EXPECT_THAT(app.TakeSounds(), Contains("success"));
            EXPECT_TRUE(Waiting(app).empty());
            EXPECT_THROW(app.Find("EndGamePopup"), std::exception);
            app.Wait(load == 0 ? 1.5 : 7.5);
            if (load == 0) {
                EXPECT_EQ(Waiting(app).size(), 4u);
                EXPECT_LT(glm::distance(app.Find("/Car").rect.center(), parked), 1.f);
            }
        }
    }
    EXPECT_EQ(asked.size(), 16u);
    // The first half's loads were unloaded out of sight; the second's rode away with the truck.
    Object& load = *World::Get().Find("/Car/Load");
    EXPECT_EQ(load.GetAllBelow<Quillo::DragAndDropSystem::DraggableElement>(true).size(), 16u);
    EXPECT_EQ(load.GetAllBelow<Quillo::DragAndDropSystem::DraggableElement>().size(), 8u);
    EXPECT_NO_THROW(app.Find("EndGamePopup"));
    EXPECT_THAT(app.TakeErrors(), IsEmpty());
}

TEST(Game11, OrvelAnswersATapWithHisSoundAndTheGameGoesOn) {
    drive::Driver app({.scene = "Game11"});
    WaitForTheTruck(app);
    const std::string asked = Asked();
    app.Tap(app.Find("/Car/Driver/Orvel").rect.center());
    EXPECT_THAT(app.TakeSounds(), Contains("orvel-joy"));
    app.Wait(1.5);
    EXPECT_EQ(Asked(), asked);
    const Thing right = OneThat(app, true);
    Carry(app, At(app, right), PlaceAt(app, "/Car/Bed"));
    app.Wait(1);
    EXPECT_TRUE(RestsIn(right, "/Car/Load"));
    EXPECT_THAT(app.TakeErrors(), IsEmpty());
}

TEST(Game11, ThingsAndTheTruckAreBigOnScreenAndClearOfTheBackButtonOnEveryShape) {
    OnEveryScreen("Game11", [](drive::Driver& app, int width, int height) {
        WaitForTheTruck(app);
        std::vector<Rect> touched = ThingsAndPlaces(app);
        ASSERT_EQ(touched.size(), 5u);
        touched.push_back(app.Find("/Car/Bubble/Card").rect);  // seen, if not touched
        ExpectTouchable(app, touched, width, height);
    });
}

TEST(Game11, SceneDataThatBreaksItsNeedsIsRefusedAtLoad) {
    ExpectRefusedAtLoad(
        "Game11",
        {
            {"packs: [/Game/Packs/Beach, /Game/Packs/Treats]", "packs: [/Game/Packs/Beach]", "two packs"},
            {"items: [/Verge/A/Luggage, /Verge/B/Teddy, /Verge/C/Ball, /Verge/D/Balloon], onPack", "items: [], onPack",
             "has no items"},
            {"availableItemsForDrop: [/Verge/A/Luggage, ", "availableItemsForDrop: [", "could never be placed"},
            {"gameSystem: ../Target, items: [/Verge/A/Luggage, /Verge/B/Teddy, /Verge/C/Ball, /Verge/D/Balloon, "
             "/Verge/A/Kite, /Verge/B/Umbrella, /Verge/C/Camera, /Verge/D/Backpack, /Verge/A/Apple, /Verge/B/Banana, "
             "/Verge/C/Sandwich, /Verge/D/Melon, /Verge/A/Cheese, /Verge/B/Grapes, /Verge/C/Cupcake, "
             "/Verge/D/Strawberry]",
             "gameSystem: ../Target, items: []", "to be loaded with"},
            {"requestedElementsCount: 16", "requestedElementsCount: 17", "icons"},
        });
}

}  // namespace
