/*
 * Lays out rows, columns and grids given as scene text and compares the resulting boxes, rounded
 * to whole units, with sums worked out by hand. Box reports places from the parent's top left, so
 * the numbers read like a drawing. Sizes are changed between frames to see that the layout
 * follows.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/LayoutGroups.h"
#include "support/Stage.h"

namespace engine {
namespace {

/// Left, top, width and height, from the top left of the parent.
std::vector<int> Box(const Object& object) {
    const Rect box = object.ToParent().Bounds(object.rect());
    const Rect parent = object.parent()->rect();
    std::vector<int> numbers;
    // The parent's y grows upwards, so the distance from the top is its upper edge less the box's.
    for (float value : {box.min.x - parent.min.x, parent.max.y - box.max.y, box.size().x, box.size().y}) {
        numbers.push_back(static_cast<int>(std::lround(value)));
    }
    return numbers;
}

/// Like wrapped text: the narrower, the taller.
struct Paragraph : LayoutComponent, LayoutSource {
    SizeWish Measure(Axis axis) const override {
        // The height depends on a width that must be set first: 50 at a width of 400, 66.7 at 300.
        return {.preferred = axis == Axis::Horizontal ? 1000 : 20000 / object().size().x};
    }
    void OnSizeChanged() override { ++notices; }
    int notices = 0;
};

TEST(LayoutTest, RowGivesMinimumThenPreferredThenFlexibleRoom) {
    Stage stage(R"(
- name: Row
  size: [530, 100]
  HorizontalLayout: {padding: 10, spacing: 10, alignment: MiddleCenter}
  children:
    - {name: A, pivot: [0, 0], LayoutElement: {minWidth: 100, preferredWidth: 200, preferredHeight: 40}}
    - {name: Off, active: false, size: [50, 50]}
    - {name: Free, size: [50, 50], LayoutElement: {ignoreLayout: true}}
    - {name: B, LayoutElement: {preferredWidth: 100, flexibleWidth: 1, flexibleHeight: 1}}
)");
    Object& a = stage.Find("A");
    Object& b = stage.Find("B");
    stage.Frames();
    // Padding and spacing leave 530 - 20 - 10 = 500. A and B want 200 and 100, and the 200 left
    // over go to B, the only flexible one. "Off" and "Free" take no room.
    EXPECT_EQ(Box(a), (std::vector{10, 30, 200, 40}));
    EXPECT_EQ(Box(b), (std::vector{220, 10, 300, 80}));
    EXPECT_EQ(Box(stage.Find("Free")), (std::vector{240, 25, 50, 50}));

    b.Require<LayoutElement>().flexibleWidth = 0;
    stage.Frames();
    // With nothing flexible the 310 in use are centred in 510: 10 + 200 / 2 = 110.
    EXPECT_EQ(Box(a), (std::vector{110, 30, 200, 40}));

    stage.Find("Row").SetSize({230, 100});
    stage.Frames();
    // Now 200 are left. A first gets its minimum of 100, and the other 100 meet wishes of 100
    // each, so both get half: 150 and 50.
    EXPECT_EQ(Box(a), (std::vector{10, 30, 150, 40}));
    EXPECT_EQ(Box(b), (std::vector{170, 10, 50, 80}));
}

TEST(LayoutTest, NestedHeightsFollowWidthsWithinOneFrame) {
    Stage stage(R"(
- name: Page
  size: [400, 0]
  VerticalLayout: {spacing: 10, expandWidth: true}
  ContentFitter: {height: Preferred}
  children:
    - {name: Block, VerticalLayout: {padding: [0, 5, 0, 5]}, children: [{name: Text}]}
    - name: Grid
      GridLayout: {cellSize: [120, 50], spacing: [20, 10], alignment: UpperCenter}
      children: [{name: One}, {name: Two}, {name: Three}]
)");
    const auto& text = stage.Find("Text").Add<Paragraph>();
    Object& page = stage.Find("Page");
    stage.Frames();
    // Text 50 and padding 10, spacing 10, and one grid row of 50 make 120. Three cells fit
    // exactly: 3 * 120 + 2 * 20 = 400.
    EXPECT_EQ(page.size(), Vec2(400, 120));
    EXPECT_EQ(Box(stage.Find("Three")), (std::vector{280, 0, 120, 50}));

    page.SetSize({300, 0});
    stage.Frames();
    // The block is now 76.7 high, so the grid starts at 86.7. Only two columns fit, which makes
    // two rows: 50 + 10 + 50 = 110.
    EXPECT_EQ(Box(stage.Find("Grid")), (std::vector{0, 87, 300, 110}));
    EXPECT_EQ(Box(stage.Find("Three")), (std::vector{20, 60, 120, 50}));
    stage.Frames(5);
    // A settled layout must not go on resizing its children frame after frame.
    EXPECT_EQ(text.notices, 1);
}

}  // namespace
}  // namespace engine
