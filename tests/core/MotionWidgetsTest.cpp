/*
 * Runs small scenes on a simulated clock and reads offsets, angles, fill amounts and trigger flags
 * after chosen waits. The expected numbers follow from speed times elapsed time, so they depend on
 * the waits before them in the same test, and changing one wait shifts the later checks.
 * Tolerances leave room for a physics step or a frame falling on either side of the moment that is
 * read.
 */
#include <gtest/gtest.h>

#include "core/Components/CustomScroll.h"
#include "core/Components/InfiniteScroll.h"
#include "core/Components/MovableObject.h"
#include "core/Components/Spinners.h"
#include "support/Stage.h"

namespace {

// A straight path three units long whose points are evenly spaced, so the object is at 3t.
constexpr auto kLine = R"(
- name: Track
  children:
    - {name: P0, at: [0, 0]}
    - {name: P1, at: [1, 0]}
    - {name: P2, at: [2, 0]}
    - {name: P3, at: [3, 0]}
    - {name: Boat}
    - name: Path
      BezierPath: {Points: [P0, P1, P2, P3]}
      MovableObject: {_bezierPaths: [.], _object: Boat, _speed: 0.5, _speedCurve: [[0, 0], [0.02, 0.04], [1, 0.04]],
                      _pauseBetweenPaths: 1, _zRotation: 90})";

// After its short start the speed curve stays at 0.04, which times _speed 0.5 advances t by 0.02 a
// physics step: 50 steps for the path, about one second. With the pause of 1 s a round takes about
// 2 s.
TEST(MovableObject, TravelsItsPathInFiftyPhysicsStepsThenPausesAndGoesAgain) {
    Stage stage(kLine);
    engine::Object& boat = stage.Find("Boat");
    stage.Wait(0.5f);
    // Half of the path is 3 x 0.5 = 1.5. One physics step moves the boat 3 x 0.02 = 0.06, which
    // the tolerance just covers.
    EXPECT_NEAR(boat.offset.x, 1.5f, 0.07f);
    EXPECT_NEAR(boat.angle, 0, 1e-3) << "faces along its way, turned by a quarter";
    stage.Wait(0.6f);
    const float end = boat.offset.x;
    EXPECT_NEAR(end, 3, 0.07f);
    stage.Wait(0.8f);
    EXPECT_EQ(boat.offset.x, end) << "the pause";
    stage.Wait(0.7f);
    // 2.6 s have passed in total, so the second round is 0.6 s old: 3 x 0.6 = 1.8.
    EXPECT_NEAR(boat.offset.x, 1.8f, 0.15f) << "and again";
}

TEST(MovableObject, SwitchedOffItEndsItsRoundAndSwitchedOnItStartsOneAfresh) {
    Stage stage(kLine);
    engine::Object& boat = stage.Find("Boat");
    auto& mover = stage.Get<BezierMoving::MovableObject>("Path");
    stage.Wait(0.5f);
    mover.SetEnabled(false);
    stage.Wait(0.2f);
    // 0.7 s into the round gives 3 x 0.7 = 2.1, though the component was disabled at 0.5 s.
    EXPECT_NEAR(boat.offset.x, 2.1f, 0.07f) << "the round goes on";
    mover.SetEnabled(true);
    stage.Wait(0.1f);
    EXPECT_NEAR(boat.offset.x, 0.3f, 0.07f) << "from the start";
    EXPECT_NEAR(boat.angle, 0, 1e-3);
    stage.Wait(1.5f);
    // The new round is 1.6 s old, which lies in its pause between 1 s and 2 s.
    EXPECT_NEAR(boat.offset.x, 3, 0.07f) << "one travel alone, now in its pause";

    mover.SetEnabled(false);
    // Disabling lets the current round finish, so the rest of it has to pass before the position
    // is taken.
    stage.Wait(3);
    const float rest = boat.offset.x;
    stage.Wait(2);
    EXPECT_EQ(boat.offset.x, rest) << "stopped after its round";
}

TEST(MovableObject, APathWithoutFourPointsIsRefused) {
    // The stage starts empty, so that the exception comes from Open, inside the check.
    Stage stage;
    EXPECT_THROW(stage.Open("[{name: P, BezierPath: {Points: [P]}}]"), std::exception);
}

TEST(InfiniteScroll, ItemsTravelAtOneSpeedAndStartAgainFromTheOtherEnd) {
    for (const bool inverse : {false, true}) {
        SCOPED_TRACE(inverse ? "inverse" : "normal");
        // In either order the items travel towards x = 0 and start again from x = 200.
        Stage stage(fmt::format(R"(
- name: Belt
  InfiniteScroll: {{_items: [{}], speed: 100, inverseOrder: {}}}
  children: [{{name: A, at: [0, 0]}}, {{name: B, at: [100, 0]}}, {{name: C, at: [200, 0]}}])",
                                inverse ? "C, B, A" : "A, B, C", inverse));
        engine::Object& belt = stage.Find("Belt");
        // The children keep their scene order A, B, C in both runs; just the _items list is
        // reversed.
        engine::Object &a = *belt.children()[0], &b = *belt.children()[1], &c = *belt.children()[2];
        stage.Wait(0.5f);
        // A began at x = 0, where items arrive, so it is out of play while B and C have each moved
        // 100 x 0.5 = 50.
        EXPECT_FALSE(a.activeSelf());
        EXPECT_NEAR(b.offset.x, 50, 2);
        EXPECT_NEAR(c.offset.x, 150, 2);
        stage.Wait(1);
        // B reached 0 after 1 s, restarted at 200 and has travelled 50 since.
        EXPECT_NEAR(b.offset.x, 150, 3) << "arrived, and started again from where C began";
        EXPECT_NEAR(c.offset.x, 50, 3);
    }
}

// A raised isTrigger flag marks an item as having left. Such an item is put above the topmost one,
// and its flag is cleared.
TEST(CustomScroll, SlidesTheContentAndMovesOneLeftItemAFrameToTheOtherEnd) {
    Stage stage(R"(
- name: Canvas
  Canvas: {mode: Camera}
  children:
    - name: Column
      CustomScroll: {contentRectTransform: Content, images: [Content/A, Content/B, Content/C]}
      children:
        - name: Content
          children:
            - {name: A, at: [5, 0], size: [100, 100], BoxCollider: {isTrigger: true}}
            - {name: B, at: [5, 90], size: [100, 100], BoxCollider: {isTrigger: true}}
            - {name: C, at: [5, 180], size: [100, 100], BoxCollider: {}})");
    engine::Object &a = stage.Find("A"), &b = stage.Find("B"), &c = stage.Find("C");
    engine::Object& content = stage.Find("Content");
    stage.Frames(1);
    // C is on top at 180, so A goes to 180 + 100 - 10 = 270, keeping its x of 5. A frame later B
    // goes to 270 + 90 = 360.
    EXPECT_EQ(a.offset, engine::Vec3(5, 270, 0)) << "on top of the last, overlapping it by 10";
    EXPECT_FALSE(a.Require<engine::BoxCollider>().isTrigger);
    EXPECT_EQ(b.offset.y, 90) << "one a frame";
    stage.Frames(1);
    EXPECT_EQ(b.offset, engine::Vec3(5, 360, 0));

    const float start = content.offset.y;
    stage.Wait(0.5f);
    // 20 units in half a second: the content slides down at 40 a second.
    EXPECT_NEAR(content.offset.y, start - 20, 1);
    EXPECT_EQ(c.offset.y, 180) << "nothing has left";

    // Raised so that the lowest item is above 7 world units, it leaves at the next physics step.
    content.offset.y = 600;
    // A frame can pass without a physics step, so up to three are allowed. The loop stops once C
    // has moved, before further items can follow.
    for (int frame = 0; frame < 3 && c.offset.y == 180; ++frame) stage.Frames(1);
    // B was topmost at 360, so C lands at 360 + 90 = 450.
    EXPECT_EQ(c.offset.y, 450);
    EXPECT_EQ(a.offset.y, 270);
}

TEST(TriggerChanger, MarksWhatEntersItsTriggerAsLeft) {
    Stage stage(R"(
- {name: Gate, BoxCollider: {isTrigger: true, size: [2, 2]}, TriggerChanger: {}}
- {name: Card, at: [5, 0], BoxCollider: {size: [1, 1]}})");
    engine::Object& card = stage.Find("Card");
    stage.Frames(2);
    EXPECT_FALSE(card.Require<engine::BoxCollider>().isTrigger);
    // The gate reaches from -1 to 1 and the card now from 0 to 1, so they overlap. At x = 5 they
    // were apart, which the check above uses as its starting point.
    card.offset.x = 0.5f;
    stage.Frames(3);
    EXPECT_TRUE(card.Require<engine::BoxCollider>().isTrigger);
}

TEST(Spinners, FillEmptyAndTurnFramePerFrame) {
    Stage stage(R"(
- name: Canvas
  Canvas: {}
  children:
    - {name: Ring, size: 100, Image: {fill: Radial, fillAmount: 0}, LoadImagePAD: {}}
    - {name: Track, size: 100, Image: {fill: Radial, fillAmount: 0.25}, Filler: {parentImage: ., childImage: Dot}}
    - {name: Dot, size: 10, Image: {}}
    - {name: Wheel, RotateObject: {}})");
    auto& ring = stage.Get<engine::Image>("Ring");
    // The ring fills by a hundredth a frame, so after 99 frames it is one short of full and has
    // not yet changed direction.
    stage.Frames(99);
    EXPECT_TRUE(ring.fillClockwise);
    stage.Frames(1);
    EXPECT_EQ(ring.fillAmount, 1);
    EXPECT_FALSE(ring.fillClockwise);
    // One degree clockwise a frame, independent of the fill direction.
    EXPECT_NEAR(stage.Find("Ring").angle, -100, 1e-3);
    stage.Frames(100);
    EXPECT_EQ(ring.fillAmount, 0);
    EXPECT_TRUE(ring.fillClockwise);

    // The dot sits at the end of the filled arc: a quarter of 360 is 90 degrees, negative for a
    // clockwise fill and positive once the direction is reversed.
    EXPECT_FLOAT_EQ(stage.Find("Dot").angle, -90);
    stage.Get<engine::Image>("Track").fillClockwise = false;
    stage.Frames(1);
    EXPECT_FLOAT_EQ(stage.Find("Dot").angle, 90);
    // 99 + 1 + 100 + 1 = 201 frames at 60 a second and 150 degrees a second give -502.5; the angle
    // is not wrapped at 360.
    EXPECT_NEAR(stage.Find("Wheel").angle, -150 * 201 / 60.f, 0.01f);
}

}  // namespace
