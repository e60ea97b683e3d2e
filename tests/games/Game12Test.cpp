// Game 12 through the screen: the outline that answers a carried shape, what a wrong or an empty drop does, the slot
// that closes behind a placed shape, the whole picture, the shapes inside the easel's frame, the drifting clouds, and
// scene data that could never be played.
#include <gmock/gmock.h>

#include "drive/Driver.h"
#include "engine/scene/World.h"
#include "engine/ui/Layout.h"
#include "gameplay/ProcessSystem/TweenProcesses.h"
#include "games/DragPlay.h"

using namespace engine;
using namespace drag_play;
using testing::IsEmpty;

namespace {

// The steps of a place's outline: the two looping pairs while its shape is carried, and the two that settle it.
struct OutlineSteps {
    explicit OutlineSteps(const std::string& place) : place(place) {}

    Quillo::ProcessBase& operator[](const std::string& step) const {
        return World::Get().Find(place + "/Steps/" + step)->Require<Quillo::ProcessBase>();
    }
    bool Looping() const {
        return (*this)["Grow"].IsProcessInProgress() || (*this)["Shrink"].IsProcessInProgress() ||
               (*this)["Dim"].IsProcessInProgress() || (*this)["Brighten"].IsProcessInProgress();
    }

    std::string place;
};

std::string PlaceOf(const Thing& shape) {
    return "/Picture/" + shape->object().parent()->name;
}

TEST(Game12, ACarriedShapesOutlinePulsesAndAWrongOrEmptyDropSendsItBackToItsOpenSlot) {
    drive::Driver app({.scene = "Game12"});
    WaitForTheFirstPack(app);
    const std::vector<Thing> shapes = Waiting(app);
    ASSERT_EQ(shapes.size(), 12u);
    const Thing& shape = shapes.front();
    Object& slot = *shape->object().parent();
    const std::string slotPath = slot.Path();
    const OutlineSteps outline(PlaceOf(shape));
    const Vec2 home = At(app, shape);
    const Vec2 outlineSize = app.Find(outline.place + "/Outline/Picture").rect.size();

    // Held over another shape's outline: its own outline grows and blinks, the other stays as it is.
    app.Down(0, home);
    const Vec2 wrong = PlaceFor(app, shape, false);
    for (int step = 1; step <= 20; ++step) app.Move(0, home + (wrong - home) * (step / 20.f));
    float largest = 0;
    for (int frame = 0; frame < 60; ++frame) {
        app.Wait(1.0 / 60);
        largest = std::max(largest, app.Find(outline.place + "/Outline/Picture").rect.size().x);
    }
    EXPECT_TRUE(outline.Looping());
    EXPECT_GT(largest, outlineSize.x * 1.08f);
    app.Up(0);
    EXPECT_FALSE(outline.Looping());
    EXPECT_TRUE(outline["Rest"].IsProcessInProgress());
    EXPECT_TRUE(outline["Steady"].IsProcessInProgress());
    app.Wait(1.2);
    EXPECT_FALSE(outline.Looping());
    EXPECT_NEAR(app.Find(outline.place + "/Outline/Picture").rect.size().x, outlineSize.x, 1.f);
    EXPECT_LT(glm::distance(At(app, shape), home), 2.f);
    EXPECT_TRUE(shape->enabled());
    EXPECT_EQ(shape->object().parent(), World::Get().Find(slotPath));

    // Again on a wrong outline and on the open sky, each answered, and the slot still open with the shape in it.
    ExpectSentHome(app, shape, {PlaceFor(app, shape, false)}, {1020, 480});
    EXPECT_FALSE(outline.Looping());
    Object* still = World::Get().Find(slotPath);
    ASSERT_NE(still, nullptr);
    EXPECT_FLOAT_EQ(still->Require<LayoutElement>().minHeight, 1.6f);
    EXPECT_EQ(shape->object().parent(), still);
    EXPECT_THAT(app.TakeErrors(), IsEmpty());
}

// The shapes of a lane below a placed one move up by a slot as its slot closes, and the slot is gone.
TEST(Game12, AShapeOnItsOutlineStaysThereAndItsSlotClosesInAMomentAndGoes) {
    drive::Driver app({.scene = "Game12"});
    WaitForTheFirstPack(app);
    const std::vector<Thing> shapes = Waiting(app);
    ASSERT_EQ(shapes.size(), 12u);
    // The top shape of a lane, and the one below it.
    const Thing& shape = shapes.front();
    Object& slot = *shape->object().parent();
    ASSERT_EQ(slot.parent()->children()[1].get(), &slot);
    const std::string slotPath = slot.Path();
    const Thing below(
        &slot.parent()->children()[2]->children()[0]->Require<Quillo::DragAndDropSystem::DraggableElement>());
    const float belowAt = At(app, below).y;

    Carry(app, At(app, shape), PlaceFor(app, shape, true));
    EXPECT_THAT(app.TakeSounds(), testing::Contains("put-in-place"));
    app.Wait(0.15);
    const float closing = World::Get().Find(slotPath)->Require<LayoutElement>().minHeight;
    EXPECT_GT(closing, 0.f);
    EXPECT_LT(closing, 1.6f);
    app.Wait(0.2);
    EXPECT_EQ(World::Get().Find(slotPath), nullptr);
    EXPECT_NEAR(belowAt - At(app, below).y, 160.f, 2.f);
    app.Wait(0.5);
    EXPECT_TRUE(shape->IsHandled());
    EXPECT_TRUE(RestsIn(shape, PlaceOf(shape)));
    EXPECT_NEAR(glm::distance(At(app, shape), PlaceAt(app, PlaceOf(shape))), 0.f, 2.f);
    EXPECT_THAT(Waiting(app), testing::Not(testing::Contains(shape)));
    EXPECT_EQ(Waiting(app).size(), 11u);
    EXPECT_THAT(app.TakeErrors(), IsEmpty());
}

TEST(Game12, TwelveShapesOnTheirOutlinesMakeTheWholePictureAndThenThePopUpComes) {
    drive::Driver app({.scene = "Game12"});
    WaitForTheFirstPack(app);
    const std::vector<Thing> shapes = Waiting(app);
    ASSERT_EQ(shapes.size(), 12u);
    for (const Thing& shape : shapes) {
        SCOPED_TRACE(NameOf(shape));
        ExpectPlaced(app, shape);
    }
    for (const Thing& shape : shapes) EXPECT_TRUE(RestsIn(shape, "/Picture"));
    EXPECT_TRUE(app.Objects("Game12Item").empty());
    EXPECT_THAT(app.TakeSounds(), testing::Contains("fanfare"));
    ExpectTheEnd(app, 3);
}

TEST(Game12, TheShapesTakeANewOrderOnTheEaselEachTime) {
    const auto order = [](uint32_t seed) {
        drive::Options options;
        options.scene = "Game12";
        options.engine.seed = seed;
        drive::Driver app(options);
        WaitForTheFirstPack(app);
        std::vector<std::string> names;
        for (const drive::SeenObject& slot : app.Objects("Game12Item")) names.push_back(slot.path);
        return names;
    };
    EXPECT_NE(order(1), order(2));
}

TEST(Game12, CloudsDriftRightAndComeRoundAgainFromFarOffOnTheLeft) {
    drive::Driver app({.scene = "Game12"});
    const Object& cloud = *World::Get().Find("/Sky/Cloud4");
    const float start = cloud.position().x;
    app.Wait(2);
    EXPECT_NEAR(cloud.position().x - start, 2 * 0.2f, 0.02f);
    const float wrapLine = World::Get().Find("/Sky/RightEnd")->position().x;
    app.Wait((wrapLine - cloud.position().x) / 0.2f + 1);
    EXPECT_LT(cloud.position().x, wrapLine - 29);
    EXPECT_GT(cloud.position().x, wrapLine - 30);
}

TEST(Game12, ShapesAndOutlinesAreBigOnScreenAndClearOfTheBackButtonOnEveryShape) {
    ExpectThingsAndPlacesTouchable("Game12", 24);
}

// The board's frame is a twentieth of its width at the sides and a fiftieth of its height at the top and bottom.
TEST(Game12, EveryShapeWaitsInsideTheEaselsFrameAndThePictureKeepsClearOfTheEaselOnEveryShape) {
    OnEveryScreen("Game12", [](const drive::Driver& app, int, int) {
        const Rect board = app.Find("/Easel/Board").rect;
        const Vec2 frame{board.size().x / 20, board.size().y / 50};
        const Rect inside{board.min + frame, board.max - frame};
        const std::vector<Thing> shapes = Waiting(app);
        ASSERT_EQ(shapes.size(), 12u);
        for (const Thing& shape : shapes) {
            SCOPED_TRACE(NameOf(shape));
            const Rect rect = app.Find(shape->object().Path()).rect;
            EXPECT_TRUE(inside.Contains(rect.min) && inside.Contains(rect.max));
        }
        for (const drive::SeenObject& place : app.Objects("DropArea")) {
            SCOPED_TRACE(place.path);
            EXPECT_FALSE(place.rect.Overlaps(board));
        }
    });
}

TEST(Game12, AnOpeningSlotWithoutItsSizeACloudWithoutItsWrapLineOrNoPictureIsRefusedAtLoad) {
    ExpectRefusedAtLoad("Game12", {
                                      {"LayoutElement: {minHeight: 11}, ", "", "needs a LayoutElement"},
                                      {"Game12Cloud: {rightEnd: ../RightEnd}", "Game12Cloud: {}", "rightEnd"},
                                      {"spawnPacks: [Picture]", "spawnPacks: []", "at least one pack"},
                                  });
}

}  // namespace
