/*
 * Runs tweens on a stage whose frames last 1/60 second and checks values and callbacks at chosen
 * frames. Note makes callbacks that add a letter to a shared string, which then tells which of
 * them ran and in what order. Where a test sets no ease, the expected values follow OutQuad, which
 * has covered 0.75 of the way at half time. The last test awaits tweens from a coroutine.
 */
#include <gmock/gmock.h>

#include "engine/time/Clock.h"
#include "engine/time/Tweens.h"
#include "support/Stage.h"

namespace engine {
namespace {

class TweenTest : public testing::Test {
protected:
    std::function<void()> Note(char letter) {
        return [this, letter] { notes += letter; };
    }

    Stage stage{"[{name: A}, {name: B}]"};
    Object& a = stage.Find("A");
    Object& b = stage.Find("B");
    std::string notes;
};

TEST(EaseTest, EasesAndCurvesHaveTheirShapes) {
    const std::pair<Ease, float> atOneQuarter[] = {
        {Ease::Linear, 0.25f},    {Ease::InSine, 0.0761f},  {Ease::OutQuad, 0.4375f},   {Ease::InOutCubic, 0.0625f},
        {Ease::InBack, -0.0641f}, {Ease::OutBack, 0.8174f}, {Ease::OutBounce, 0.4727f}, {Ease::OutElastic, 0.9116f}};
    for (auto [ease, value] : atOneQuarter) EXPECT_NEAR(Evaluate(ease, 0.25f), value, 1e-3) << EnumName(ease);

    // A curve is written as the name of an ease, as a number that holds throughout, or as a list
    // of [time, value] keys joined by straight lines: between [0, 0] and [2, 4], time 0.5 gives 1.
    const auto read = [](const std::string& yaml) {
        Curve curve;
        Codec<Curve>::Read(curve, Data::Parse(yaml, "curve"), {});
        return curve;
    };
    EXPECT_FLOAT_EQ(read("InQuad")(0.5f), 0.25f);
    EXPECT_FLOAT_EQ(read("0.04")(0.7f), 0.04f);
    EXPECT_FLOAT_EQ(read("[[0, 0], [2, 4]]")(0.5f), 1);
    EXPECT_FLOAT_EQ(read("[[0, 0], [0.1, 1], [1, 1]]")(0.3f), 1);
    EXPECT_THROW(read("OutBak"), DataError);
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndEndsOnTime) {
    const Tween move = tween::MoveX(a, 4, 0.5f).Relative().Delayed(0.5f).Then(&a, Note('x'));
    stage.Frames(10);
    // Moved during the 30 frames of delay, so the tween must start from 10 and not from the 0 it
    // was created at. Frame 45 is half of its run: 10 + 4 * 0.75 = 13.
    a.offset.x = 10;
    stage.Frames(35);
    EXPECT_NEAR(a.offset.x, 13, 1e-3);
    stage.Frames(14);
    EXPECT_EQ(notes, "");
    stage.Frames(1);
    EXPECT_EQ(notes, "x");
    EXPECT_EQ(a.offset.x, 14);
    EXPECT_FALSE(move.running());
}

TEST_F(TweenTest, KillStopsInPlaceAndCompleteJumpsToTheEnd) {
    tween::MoveX(a, 1, 1).Eased(Ease::Linear).Then(&a, Note('a'));
    tween::MoveX(b, 1, 1).Then(&b, Note('b')).OnStep(&b, [&](float elapsed) {
        // Completes the tween from within its own step. The callback must still run just once.
        if (elapsed > 0.6f) tween::Complete(b);
    });
    stage.Frames(30);
    tween::Kill(a);
    stage.Frames(10);
    EXPECT_EQ(b.offset.x, 1);
    stage.Wait(1);
    // Killed after 30 of 60 frames, so it stays halfway and its 'a' is never noted.
    EXPECT_NEAR(a.offset.x, 0.5f, 1e-4);
    EXPECT_EQ(notes, "b");
}

TEST_F(TweenTest, LoopingSequenceRunsEveryCallInOrder) {
    Sequence(&a)
        .Call(&a, Note('<'))
        .Append(tween::MoveX(a, 2, 0.5f))
        .Join(tween::MoveY(a, 2, 0.25f).Then(&a, Note('y')))
        .Pause(0.25f)
        .Append(tween::MoveX(a, 5, 0.25f))
        .Call(&a, Note('>'))
        .Looped(2)
        .Then(&a, Note('!'));
    // One round takes 0.5 + 0.25 + 0.25 = 1 second, as the joined move runs beside the first.
    // Frame 75 is therefore 0.25 seconds into the second round, which starts at 0 again: 2 * 0.75
    // = 1.5. Starting from the 5 reached before would give 2.75.
    stage.Frames(75);
    EXPECT_NEAR(a.offset.x, 1.5f, 1e-3);
    stage.Frames(45);
    EXPECT_EQ(notes, "<y><y>!");
    EXPECT_EQ(a.offset, Vec3(5, 2, 0));
}

TEST_F(TweenTest, BackAndForthReturnsAndRealTimeIgnoresTheTimeScale) {
    Clock::Get().timeScale = 0;
    tween::MoveY(a, 3, 0.5f).Looped(2, LoopMode::BackAndForth).InRealTime().Then(&a, Note('a'));
    tween::MoveY(b, 3, 0.5f);
    // Without a duration it is applied even while the scaled time stands still, unlike the move
    // above it.
    tween::Scale(b, 2, 0);
    stage.Frames(30);
    EXPECT_NEAR(a.offset.y, 3, 1e-3);
    stage.Frames(30);
    EXPECT_EQ(notes, "a");
    EXPECT_EQ(a.offset.y, 0);
    EXPECT_EQ(b.offset.y, 0);
    EXPECT_EQ(b.scale, Vec3(2));
}

TEST_F(TweenTest, JumpsPathsTurnsAndBlendsTakeTheirWays) {
    a.angle = 350;
    tween::Jump(a, {4, 0, 0}, 3, 1, 1).Eased(Ease::Linear);
    tween::Turn(a, 30, 1).Eased(Ease::Linear);
    tween::Path(b, {{1, 0, 0}, {1, 3, 0}}, PathKind::Straight, 1).Eased(Ease::Linear);
    tween::TurnLocal(b, -360, 1, TurnMode::Full).Eased(Ease::Linear);
    stage.Frames(30);
    // Halfway through a single jump, `a` is at the middle of the way and at the full height of 3.
    EXPECT_LT(glm::distance(a.offset, Vec3(2, 3, 0)), 1e-3);
    // From 350 to 30 the short way is 40 degrees, so the middle is 370, read as 10.
    EXPECT_NEAR(a.angle, 10, 1e-2);
    // The path is 1 + 3 = 4 long and is walked at an even speed: after 2 it is 1 up the second
    // leg, not at the corner.
    EXPECT_LT(glm::distance(b.offset, Vec3(1, 1, 0)), 1e-3);
    EXPECT_NEAR(b.angle, -180, 1e-2);

    stage.Frames(30);
    tween::BlendMove(a, {1, 0, 0}, 1);
    // Blended moves add up instead of replacing each other: from x 4 to 4 + 1 + 2 = 7.
    tween::BlendMove(a, {2, 1, 0}, 0.5f);
    tween::Path(b, {{2, 4, 0}, {3, 3, 0}}, PathKind::Curved, 1).Eased(Ease::Linear);
    stage.Frames(30);
    EXPECT_LT(glm::distance(b.offset, Vec3(2, 4, 0)), 1e-3);
    stage.Frames(30);
    EXPECT_LT(glm::distance(a.offset, Vec3(7, 1, 0)), 1e-3);
}

TEST_F(TweenTest, EndsWithItsTargetAndAnErrorCostsOneCallback) {
    // The target is destroyed in the first step, so '1' is not noted although its owner `b` lives
    // on.
    const Tween doomed = tween::MoveX(a, 1, 1).OnStep(&a, [&](float) { a.Destroy(); }).Then(&b, Note('1'));
    // '2' belongs to the destroyed `a` and is skipped. The exception is recorded as a fault of
    // `b`, and the callback after it still runs.
    tween::MoveX(b, 1, 1).Then(&a, Note('2')).Then(&b, [] { throw std::runtime_error("oops"); }).Then(&b, Note('3'));
    stage.Wait(2);
    // The handle may outlive its tween; completing it now does nothing.
    doomed.Complete();
    EXPECT_EQ(notes, "3");
    EXPECT_THAT(TakeFaults(), testing::ElementsAre("/B: oops"));
}

// Object and notes are pointers and have to outlive the coroutine, whose frame keeps just the
// pointers. Cancelling the caller's token also reaches the copy held here.
Routine ThereAndBack(Object* object, CancelToken token, std::string* notes) {
    co_await tween::MoveX(*object, 1, 0.5f);
    *notes += "there";
    co_await tween::MoveX(*object, 0, 1).Eased(Ease::Linear).Unless(token);
    *notes += "back";
}

TEST_F(TweenTest, CanBeAwaitedAndCancellingKillsIt) {
    CancelToken token;
    Scheduler::Get().Start(&a, ThereAndBack(&a, token, &notes));
    // 30 frames there and 30 of the 60 back leave x at 0.5. The tolerance is below one frame's
    // 1/60, so resuming after the first tween may not cost a frame.
    stage.Frames(60);
    token.Cancel();
    stage.Wait(1);
    EXPECT_EQ(notes, "there");
    EXPECT_NEAR(a.offset.x, 0.5f, 1e-3);
}

}  // namespace
}  // namespace engine
