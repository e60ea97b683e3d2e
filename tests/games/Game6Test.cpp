// Game 6 through the screen: the magician's hat deals three shapes onto the cushions and throws a new one onto each
// cushion emptied until the nine are on their outlines; a wrong shape goes back; and scene data that could never play.
#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "drive/Driver.h"
#include "engine/scene/World.h"
#include "engine/storage/Prefs.h"
#include "games/DragPlay.h"
#include "games/Game6/StrikeController.h"

using namespace engine;
using namespace drag_play;
using Quillo::StrikeController;
using Quillo::StrikeState;
using testing::Contains;
using testing::IsEmpty;

namespace {

constexpr const char* kCushions[] = {"/Cushions/Left/Cushion", "/Cushions/Middle/Cushion", "/Cushions/Right/Cushion"};

/// The hat has come down and its first three shapes have landed.
void WaitForTheFirstDeal(drive::Driver& app) {
    app.Wait(3.5);
    app.TakeSounds();
}

long Tricks(const std::vector<std::string>& sounds) {
    return std::ranges::count(sounds, "magic");
}

/// The cushion a waiting shape sits on, by the nearest cushion across the screen.
size_t CushionOf(const drive::Driver& app, const Thing& shape) {
    const float x = At(app, shape).x;
    size_t nearest = 0;
    for (size_t cushion = 1; cushion < std::size(kCushions); ++cushion) {
        const auto distance = [&](size_t c) { return std::abs(app.Find(kCushions[c]).rect.center().x - x); };
        if (distance(cushion) < distance(nearest)) nearest = cushion;
    }
    EXPECT_LT(std::abs(app.Find(kCushions[nearest]).rect.center().x - x), 5.f)
        << NameOf(shape) << " is off its cushion";
    return nearest;
}

std::set<size_t> CushionsTaken(const drive::Driver& app) {
    std::set<size_t> taken;
    for (const Thing& shape : Waiting(app)) taken.insert(CushionOf(app, shape));
    return taken;
}

const StrikeController& Hat() {
    return World::Get().Find("/Game/Strike")->Require<StrikeController>();
}

TEST(Game6, TheHatDealsThreeAndRefillsEachEmptiedCushionUntilAllNineShapesAreOnTheirOutlines) {
    drive::Driver app({.scene = "Game6"});
    WaitForTheFirstDeal(app);
    EXPECT_THAT(CushionsTaken(app), testing::ElementsAre(0, 1, 2));
    std::set<std::string> given;
    for (int round = 0; round < 9; ++round) {
        SCOPED_TRACE(testing::Message() << "shape " << round);
        const std::vector<Thing> waiting = Waiting(app);
        ASSERT_EQ(waiting.size(), round < 6 ? 3u : 9u - round);
        const Thing shape = waiting.front();
        const size_t cushion = CushionOf(app, shape);
        EXPECT_TRUE(given.insert(NameOf(shape)).second);
        EXPECT_EQ(Prefs::Get().GetInt("Game6Completed"), 0);
        ExpectPlaced(app, shape);
        EXPECT_TRUE(RestsIn(shape, "/Board"));
        app.Wait(3);
        const std::vector<std::string> sounds = app.TakeSounds();
        if (round < 6) {
            // The hat comes back, does one trick and throws a new shape onto the emptied cushion.
            EXPECT_EQ(Tricks(sounds), 1);
            EXPECT_TRUE(CushionsTaken(app).contains(cushion));
            EXPECT_EQ(Waiting(app).size(), 3u);
        } else {
            EXPECT_EQ(Tricks(sounds), 0);
            EXPECT_FALSE(CushionsTaken(app).contains(cushion));
        }
        EXPECT_EQ(Hat().State(), StrikeState::MovingToHidePosition);
    }
    EXPECT_EQ(given.size(), 9u);
    EXPECT_EQ(Prefs::Get().GetInt("Game6Completed"), 1);
    EXPECT_TRUE(World::Get().Find("/Tilly")->activeSelf());
    ExpectTheEnd(app, 6);
}

TEST(Game6, TwoCushionsEmptiedWhileTheHatTravelsGetTwoTricksInARowOnItsArrival) {
    drive::Driver app({.scene = "Game6"});
    WaitForTheFirstDeal(app);
    const std::vector<Thing> waiting = Waiting(app);
    ASSERT_EQ(waiting.size(), 3u);
    const Thing first = waiting[0], second = waiting[1];
    const std::set<size_t> emptied = {CushionOf(app, first), CushionOf(app, second)};
    Carry(app, At(app, first), PlaceFor(app, first, true));
    // A quick hand: the second shape is done a moment after the first has called the hat, before it is down.
    const Vec2 from = At(app, second), to = PlaceFor(app, second, true);
    app.Down(0, from);
    for (int step = 1; step <= 5; ++step) app.Move(0, from + (to - from) * (step / 5.f));
    app.Wait(0.35);
    app.Up(0);
    app.Wait(0.7);
    EXPECT_TRUE(first->IsHandled());
    EXPECT_TRUE(second->IsHandled());
    EXPECT_EQ(Hat().State(), StrikeState::MovingToHat);
    EXPECT_EQ(Hat().RequestedShapes(), 2);
    app.Wait(3);
    EXPECT_EQ(Tricks(app.TakeSounds()), 2);
    EXPECT_EQ(Hat().RequestedShapes(), 0);
    EXPECT_EQ(Hat().State(), StrikeState::MovingToHidePosition);
    EXPECT_EQ(Waiting(app).size(), 3u);
    for (const size_t cushion : emptied) EXPECT_TRUE(CushionsTaken(app).contains(cushion));
    EXPECT_THAT(app.TakeErrors(), IsEmpty());
}

TEST(Game6, AnotherOutlineOrTheStageFloorSendsTheShapeBackUnlockedWithoutCallingTheHat) {
    drive::Driver app({.scene = "Game6"});
    WaitForTheFirstDeal(app);
    const std::vector<Thing> waiting = Waiting(app);
    ASSERT_EQ(waiting.size(), 3u);
    const Thing& shape = waiting.front();
    // Between two cushions, on the bare floor.
    const Vec2 floor = (app.Find(kCushions[0]).rect.center() + app.Find(kCushions[1]).rect.center()) * 0.5f;
    ExpectSentHome(app, shape, {PlaceFor(app, shape, false)}, floor);
    EXPECT_EQ(Tricks(app.TakeSounds()), 0);
    EXPECT_EQ(Hat().RequestedShapes(), 0);
    EXPECT_THAT(app.TakeErrors(), IsEmpty());
}

TEST(Game6, ShapesAndOutlinesAreBigOnScreenAndClearOfTheBackButtonOnEveryShape) {
    for (const auto [width, height] : kScreens) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        drive::Driver app(OnScreen("Game6", width, height));
        WaitForTheFirstDeal(app);
        const std::vector<Rect> touched = ThingsAndPlaces(app);
        ASSERT_EQ(touched.size(), 12u);
        ExpectTouchable(app, touched, width, height);
    }
}

// Scene wiring may send the hat away, as the game does once it has nothing left to throw.
TEST(Game6, SceneWiringSendsTheHatToWhereItHides) {
    Altered stage("Game6", {{"- name: Game\n",
                             "- {name: Away, PostponedAction: {_delay: 0, _actionResponse: "
                             "[{target: /Game/Strike, action: MoveToHidePosition}]}}\n"
                             "- name: Game\n"}});
    drive::Driver& app = *stage.app;
    const auto hatAt = [](const char* spot) {
        return glm::distance(World::Get().Find("/Hat")->position(), World::Get().Find(spot)->position()) < 0.01f;
    };
    // The hat has come down to deal, and would linger there a moment.
    ASSERT_TRUE(app.WaitUntil([&] { return hatAt("/HatSpots/Deal"); }, 5));
    ASSERT_TRUE(World::Get().Send("/Away", "InvokeAction", ""));
    app.Wait(1);
    EXPECT_EQ(Hat().State(), StrikeState::MovingToHidePosition);
    EXPECT_TRUE(hatAt("/HatSpots/Hide"));
    EXPECT_THAT(app.TakeErrors(), IsEmpty());
}

TEST(Game6, FewerThanThreeCushionsOrShapesOrNoEndIsRefusedAtLoad) {
    ExpectRefusedAtLoad(
        "Game6", {
                     {", /Cushions/Right#ShapeSpawnPosition]", "]", "three places"},
                     {"/Shapes/Square#ShapeController, /Shapes/Triangle#ShapeController, /Shapes/Star#ShapeController, "
                      "/Shapes/Heart#ShapeController, /Shapes/Moon#ShapeController, /Shapes/Diamond#ShapeController, "
                      "/Shapes/Hexagon#ShapeController, ",
                      "", "three shapes"},
                     {"        onEndShapesProcess: Steps/Finale\n", "", "onEndShapesProcess"},
                     {"SceneStarter: {startProcesses: [../Strike/Steps/Opening]}", "SceneStarter: {startProcesses: []}",
                      "nothing to start"},
                 });
}

}  // namespace
