// Game 13 through the screen: the ride that locks and frees the things, wrong houses, the stages and the end.
#include <gmock/gmock.h>

#include "drive/Driver.h"
#include "engine/base/Assets.h"
#include "engine/scene/World.h"
#include "gameplay/GameSystems/DragSystem/DraggableElement.h"
#include "gameplay/GameSystems/DragSystem/DropArea.h"
#include "games/DragPlay.h"
#include "support/Stage.h"

using namespace engine;
using namespace drag_play;
using Quillo::DragAndDropSystem::DropArea;
using testing::Contains;
using testing::IsEmpty;
using testing::Not;

namespace {

constexpr float kScreenWidth = 1920;
// From the street's first move to long after the vehicle has stopped at the next house.
constexpr double kRide = 3.5;

/// The window of the house in front of the vehicle: the one shown place on screen.
drive::SeenObject HouseInFront(const drive::Driver& app, float width = kScreenWidth) {
    for (const drive::SeenObject& place : app.Objects("DropArea")) {
        const float x = place.rect.center().x;
        if (x > 0 && x < width) return place;
    }
    throw std::runtime_error("no house in front of the vehicle");
}

/// The waiting thing that the house in front wants, or one it does not.
Thing ThingFor(const drive::Driver& app, bool wanted, float width = kScreenWidth) {
    const auto& takes = World::Get().Find(HouseInFront(app, width).path)->Require<DropArea>().availableItemsForDrop;
    for (const Thing& thing : Waiting(app)) {
        if ((std::ranges::find(takes, thing) != takes.end()) == wanted) return thing;
    }
    throw std::runtime_error("no such thing");
}

/// The house in front gets its thing, and the vehicle rides on.
void Deliver(drive::Driver& app, float width = kScreenWidth) {
    const Thing thing = ThingFor(app, true, width);
    Carry(app, At(app, thing), HouseInFront(app, width).rect.center());
    app.Wait(kRide);
}

/// From the opening, or from the last house of a stage, to the next stage's things in their seats.
void WaitForTheNextStage(drive::Driver& app) {
    app.Wait(7.5);
    app.TakeSounds();
}

TEST(Game13, AThingAtTheWrongHouseShakesAndRidesHomeFreeWithoutTheTrainMoving) {
    drive::Driver app({.scene = "Game13"});
    WaitForTheNextStage(app);
    const Thing wrong = ThingFor(app, false);
    const Vec2 home = At(app, wrong);
    const Vec2 house = HouseInFront(app).rect.center();

    Carry(app, home, house);
    EXPECT_THAT(app.TakeSounds(), Contains("wrong"));
    app.Wait(1.5);
    EXPECT_LT(glm::distance(At(app, wrong), home), 2.f);
    EXPECT_TRUE(wrong->enabled());
    EXPECT_EQ(Waiting(app).size(), 3u);
    EXPECT_EQ(HouseInFront(app).rect.center(), house);
    EXPECT_THAT(app.TakeSounds(), Not(Contains("Game13/chug")));
    EXPECT_THAT(app.TakeErrors(), IsEmpty());
}

// A thing sent home from the wrong house while the right one is given arrives home with the vehicle already rolling:
// the ride holds it until the next stop, and the thing given is never freed again.
TEST(Game13, TheRideHoldsAThingComingHomeUntilTheNextStopAndNeverFreesOneGiven) {
    drive::Driver app({.scene = "Game13"});
    WaitForTheNextStage(app);
    const Thing wrong = ThingFor(app, false), right = ThingFor(app, true);
    const Vec2 home = At(app, wrong);
    const Vec2 house = HouseInFront(app).rect.center();

    Carry(app, At(app, wrong), house);
    Carry(app, At(app, right), house);
    ASSERT_FALSE(wrong->IsHandled());
    app.Wait(1);  // the wrong one is home, and the vehicle has set off
    EXPECT_LT(glm::distance(At(app, wrong), home), 2.f);
    EXPECT_THAT(app.TakeSounds(), Contains("Game13/chug"));
    EXPECT_TRUE(right->IsHandled());
    EXPECT_FALSE(wrong->enabled());

    app.Wait(kRide);
    EXPECT_TRUE(wrong->enabled());
    EXPECT_FALSE(right->enabled());
    EXPECT_THAT(app.TakeErrors(), IsEmpty());
}

// Three houses a stage: after each the street moves on, except after the last house of the last stage, where the
// train stays put in front of it and the pop-up comes.
TEST(Game13, NineHousesGetTheirThingsAndTheLastHouseStaysInFront) {
    drive::Driver app({.scene = "Game13"});
    for (int stage = 0; stage < 3; ++stage) {
        SCOPED_TRACE(stage);
        WaitForTheNextStage(app);
        for (int house = 0; house < 3; ++house) {
            SCOPED_TRACE(house);
            ASSERT_EQ(Waiting(app).size(), static_cast<size_t>(3 - house));
            const drive::SeenObject before = HouseInFront(app);
            Deliver(app);
            const std::vector<std::string> sounds = app.TakeSounds();
            EXPECT_THAT(sounds, Contains("put-in-place"));
            if (stage == 2 && house == 2) {
                EXPECT_THAT(sounds, Not(Contains("Game13/chug")));
                EXPECT_EQ(app.Find(before.path).rect, before.rect);
            } else {
                EXPECT_THAT(sounds, Contains("Game13/chug"));
                EXPECT_NE(app.Find(before.path).rect.center(), before.rect.center());
            }
        }
    }
    app.Wait(2.5);
    EXPECT_NO_THROW(app.Find("EndGamePopup"));
    EXPECT_THAT(app.TakeErrors(), IsEmpty());
}

// At the first house of each stage: the train's wagons, the bus's windows, the train's again.
TEST(Game13, ThingsAndHousesAreBigOnScreenAndClearOfTheBackButtonOnEveryShape) {
    for (const auto [width, height] : kScreens) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        drive::Driver app(OnScreen("Game13", width, height));
        for (int stage = 0; stage < 3; ++stage) {
            WaitForTheNextStage(app);
            std::vector<Rect> touched;
            for (const Thing& thing : Waiting(app)) touched.push_back(app.Find(thing->object().Path()).rect);
            touched.push_back(HouseInFront(app, static_cast<float>(width)).rect);
            ASSERT_EQ(touched.size(), 4u);
            ExpectTouchable(app, touched, width, height);
            for (int house = 0; house < 3; ++house) Deliver(app, static_cast<float>(width));
        }
    }
}

TEST(Game13, SceneDataThatBreaksItsNeedsIsRefusedAtLoad) {
    Stage stage;
    const std::string scene = *Assets::Get().ReadText("scenes/Game13.yaml");
    auto changed = [&](const std::string& from, const std::string& to) {
        std::string copy = scene;
        const size_t at = copy.find(from);
        if (at == std::string::npos) throw std::runtime_error("no " + from);
        return copy.replace(at, from.size(), to);
    };
    EXPECT_NO_THROW(stage.Open(scene, "Game13"));
    const std::pair<std::string, const char*> broken[] = {
        {changed("moveProcesses: [StreetIn, ToSecond, ToThird, Away]", "moveProcesses: [StreetIn, ToSecond, ToThird]"),
         "moveProcesses needs 4 moves"},
        {changed("moveProcesses: [StreetIn, ToSecond, ToThird, Away]", "moveProcesses: [StreetIn, ~, ToThird, Away]"),
         "moveProcesses[1] is empty"},
        {changed("groundsForShuffle: [Red, Blue, Yellow]", "groundsForShuffle: [Red, ~, Yellow]"), "empty ground"},
        {changed("smoke: Engine/Smoke", "smoke: ~"), "'smoke' must be given"},
        {changed("ItemsPack: {items: [/Bus/Cargo/A/RedApple, /Bus/Cargo/B/WrappedGift, /Bus/Cargo/C/Sunflower]",
                 "ItemsPack: {items: []"),
         "has no items"},
    };
    for (const auto& [data, reason] : broken) {
        SCOPED_TRACE(reason);
        EXPECT_THAT([&] { stage.Open(data, "Game13"); }, testing::ThrowsMessage<DataError>(testing::HasSubstr(reason)));
    }
}

}  // namespace
