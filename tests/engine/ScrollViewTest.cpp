/*
 * Drives a scroll view with simulated touch and wheel input and checks where its content comes to
 * rest. Column builds the scene and Drag plays a finger stroke in it; ClampedColumn runs the same
 * scene with another movement mode. The tests mostly read the content's y offset, which is 0 with
 * the column's top in view and 800 at its end, since 1200 - 400 pixels are hidden. Input is given
 * first and judged after at least one frame has run.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/ui/ScrollView.h"
#include "support/PointerProbe.h"
#include "support/Stage.h"

namespace engine {
namespace {

// A 400 x 400 view at the middle of a 1920 x 1080 screen, on a column 1200 high whose top starts at the view's.
constexpr auto kColumn = R"(
- {name: EventSystem, EventSystem: {}, PointerInputModule: {}}
- name: Canvas
  Canvas: {}
  GraphicRaycaster: {}
  children:
    - name: View
      size: [400, 400]
      Image: {}
      Mask: {}
      ScrollView: {content: Content, horizontal: false, movement: %s}
      children:
        - name: Content
          anchor: [0, 1, 1, 1]
          pivot: [0.5, 1]
          size: [0, 1200]
          children: [{name: Row, anchor: [0.5, 1], at: [0, -100], size: [300, 100], Image: {}, PointerProbe: {}}]
)";

// The scene has to hold a `%s`: without one, find returns npos and replace throws
// std::out_of_range. The 2 is the length of that placeholder.
std::string With(const std::string& movement) {
    std::string scene = kColumn;
    return scene.replace(scene.find("%s"), 2, movement);
}

struct Column : testing::Test {
    explicit Column(const std::string& movement = "Elastic") : stage(With(movement)) { stage.Frames(1); }
    /// A finger drawn straight up by `rise` pixels in `steps` frames; the start is in the view, on the row.
    void Drag(float rise, int steps, bool lift = true, Vec2 from = {960, 640}) {
        // The press gets a frame of its own, so the view sees a finger at rest before it sees one
        // moving.
        input.FingerDown(1, from);
        stage.Frames(1);
        for (int step = 1; step <= steps; ++step) {
            // Reckoned from the start and not from the previous step, so rounding does not add up
            // and the last step lands on `rise`: for 150 in 10 steps, step 3 is at 45 and step 10
            // at 150.
            input.FingerMove(1, from + Vec2(0, rise * static_cast<float>(step) / static_cast<float>(steps)));
            stage.Frames(1);
        }
        // With `lift` false the finger is still down on return, and the caller ends the drag with
        // FingerUp(1).
        if (lift) {
            input.FingerUp(1);
            stage.Frames(1);
        }
    }
    float top() const { return content.offset.y; }

    // Has to stay the first member: `content` and `view` are looked up in it while the fixture is
    // being built.
    Stage stage;
    Input& input = Input::Get();
    Object& content = stage.Find("Content");
    ScrollView& view = stage.Get<ScrollView>("View");
};

struct ClampedColumn : Column {
    ClampedColumn() : Column("Clamped") {}
};

TEST_F(Column, TheContentFollowsTheFingerExactlyAndAFlickCarriesOnAndSlowsDown) {
    Drag(150, 10, false);
    EXPECT_FLOAT_EQ(top(), 150);
    EXPECT_TRUE(view.dragging());
    input.FingerUp(1);
    stage.Frames(1);
    EXPECT_FALSE(view.dragging());
    const float released = top();
    EXPECT_GT(view.velocity().y, 0);
    stage.Wait(0.2f);
    const float later = top();
    EXPECT_GT(later, released + 20) << "it coasts";
    stage.Wait(5);
    EXPECT_EQ(view.velocity(), Vec2(0));
    const float rest = top();
    EXPECT_GT(rest, later);
    EXPECT_LE(rest, 800) << "within the column";
    EXPECT_EQ(PointerProbe::Take(), "Row down, Row up") << "a drag is no click";
}

TEST_F(Column, PulledPastAnEdgeItGivesLessThanTheFingerAndSpringsBack) {
    // Pulling down from offset 0 leads past the top edge, so the offset turns negative. Without
    // resistance it would reach -200.
    Drag(-200, 10, false);
    EXPECT_LT(top(), -20);
    EXPECT_GT(top(), -150) << "the edge resists";
    input.FingerUp(1);
    stage.Wait(0.5f);
    EXPECT_NEAR(top(), 0, 0.5f);
    stage.Wait(1);
    EXPECT_NEAR(top(), 0, 0.001f);
    EXPECT_EQ(view.velocity(), Vec2(0));
}

TEST_F(ClampedColumn, AClampedContentStopsAtTheEdges) {
    Drag(-200, 10);
    EXPECT_EQ(top(), 0);
    // At 300 pixels a frame this asks for 1500 where only 800 are hidden, and it carries the
    // finger far out of the view.
    Drag(1500, 5);
    stage.Wait(2);
    EXPECT_EQ(top(), 800);
}

TEST_F(Column, ATapOnARowInsideIsAClickAndMovesNothing) {
    input.FingerDown(1, {960, 640});
    stage.Frames(1);
    input.FingerUp(1);
    stage.Frames(2);
    EXPECT_EQ(PointerProbe::Take(), "Row down, Row up, Row click");
    EXPECT_EQ(top(), 0);
}

TEST_F(Column, TheWheelScrollsByItsNotchesAndOnlyOverTheView) {
    input.MouseMove({960, 540});
    input.Wheel({0, -2});  // towards the user: further down the column
    stage.Frames(1);
    EXPECT_FLOAT_EQ(top(), 2 * view.scrollSensitivity);
    // The view spans x 760 to 1160 and y 340 to 740, so this point misses it and the offset must
    // stay as it was.
    input.MouseMove({100, 100});
    input.Wheel({0, -2});
    stage.Frames(1);
    EXPECT_FLOAT_EQ(top(), 2 * view.scrollSensitivity);
    input.MouseMove({960, 540});
    // Two notches down and five up would end three notches above the top.
    input.Wheel({0, 5});  // past the top: it springs back
    stage.Frames(1);
    EXPECT_LT(top(), 0);
    stage.Wait(2);
    EXPECT_NEAR(top(), 0, 0.001f);
}

TEST_F(Column, TellsAndTakesItsPlaceAsAShareOfTheHiddenPart) {
    EXPECT_FLOAT_EQ(view.verticalNormalizedPosition(), 1) << "at the top";
    // Measured from the middle of the view: the top edge is at 200, half the view's height, and
    // the bottom at 200 - 1200 = -1000.
    EXPECT_EQ(view.ContentRect(), (Rect{{-200, -1000}, {200, 200}}));
    std::vector<Vec2> told;
    view.ValueChanged.Subscribe(&view, [&](Vec2 value) { told.push_back(value); });
    view.SetVerticalNormalizedPosition(0);
    EXPECT_FLOAT_EQ(top(), 800);
    // The share counts from the bottom, so 0.25 gives (1 - 0.25) * 800 = 600.
    view.SetVerticalNormalizedPosition(0.25f);
    EXPECT_FLOAT_EQ(top(), 600);
    stage.Frames(2);
    // Both positions were set before a frame ran, so just the last one, 0.25, is told.
    ASSERT_EQ(told.size(), 1u) << "once a frame, and only for a change";
    EXPECT_FLOAT_EQ(told[0].y, 0.25f);

    // A content that fits stays at the top, where its pivot is, and reads as 0.
    content.SetSize({0, 300});
    stage.Wait(1);
    EXPECT_NEAR(top(), 0, 0.001f);
    EXPECT_EQ(view.verticalNormalizedPosition(), 0);
    Drag(100, 5);
    stage.Wait(1);
    EXPECT_NEAR(top(), 0, 0.001f);
    // The drag and the way back may have told values of their own, so the list is emptied once the
    // content is at rest.
    told.clear();
    stage.Frames(3);
    EXPECT_TRUE(told.empty()) << "at rest it tells nothing";
}

}  // namespace
}  // namespace engine
