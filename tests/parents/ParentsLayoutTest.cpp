/*
 * Builds small scenes from YAML text, runs them for a few frames and checks how the layout
 * adjusters arrange columns and grids. One test resizes a single page across its switching width
 * in both directions, so the same blocks move between parents repeatedly. The other makes a new
 * stage for each case and varies either the screen's shape or the holder's width. Results are read
 * after frames have run, not straight after a scene is built or resized.
 */
#include <gmock/gmock.h>

#include "engine/render/Screen.h"
#include "engine/ui/LayoutGroups.h"
#include "parents/ForParents/Menu/LayoutAdjusters.h"
#include "parents/ForParents/Menu/MenuAdjuster.h"
#include "support/Stage.h"

namespace OrvelUtils::OVToolkitAppIntegration::ForParents {
namespace {

using testing::ElementsAre;

engine::EngineOptions Screen(int width, int height, float dpi = 320) {
    engine::EngineOptions options;
    options.screenWidth = width;
    options.screenHeight = height;
    options.dpi = dpi;
    return options;
}

// Lists direct children in sibling order, so ElementsAre checks the order of the blocks as well as
// the column that holds them.
std::vector<std::string> Names(const engine::Object& container) {
    std::vector<std::string> names;
    for (const auto& child : container.children()) names.push_back(child->name);
    return names;
}

/// Five blocks in a page of the given width; the columns switch at 1000.
std::string Columns(float width) {
    // Sixteen spaces put the blocks in the children list of Left, as YAML takes nesting from
    // indentation. Right starts empty and inactive, so all five begin in Left.
    std::string blocks;
    for (int i = 0; i < 5; ++i) {
        blocks += "                - {name: B" + std::to_string(i) + ", VerticalLayout: {}, LayoutElement: {}}\n";
    }
    return R"(
- name: Canvas
  Canvas: {}
  children:
    - name: Page
      size: [)" +
           std::to_string(width) +
           R"(, 600]
      children:
        - name: Columns
          anchor: fill
          TwoOneColumnsAdjuster: {_switchThreshold: 1000, _leftContainer: Left, _rightContainer: Right}
          children:
            - name: Left
              children:
)" + blocks +
           R"(
            - {name: Right, active: false}
)";
}

TEST(TwoOneColumnsAdjusterTest, DealsBlocksOutToTwoColumnsAndGathersThemBackInOrder) {
    Stage stage(Columns(1000));
    stage.Frames(2);
    EXPECT_THAT(Names(stage.Find("/Canvas/Page/Columns/Left")), ElementsAre("B0", "B3", "B4"))
        << "a width equal to the threshold";
    EXPECT_THAT(Names(stage.Find("/Canvas/Page/Columns/Right")), ElementsAre("B1", "B2"));
    EXPECT_EQ(stage.Get<engine::LayoutElement>("B3").preferredHeight, 448);

    // One unit below the threshold is enough for a single column. B1 and B2 must return between B0
    // and B3, not after B4.
    stage.Find("Page").SetSize({999, 600});
    stage.Frames(2);
    EXPECT_THAT(Names(stage.Find("/Canvas/Page/Columns/Left")), ElementsAre("B0", "B1", "B2", "B3", "B4"));
    EXPECT_FALSE(stage.Find("/Canvas/Page/Columns/Right").activeSelf());
    EXPECT_EQ(stage.Get<engine::VerticalLayout>("B1").padding.top, 32);
    EXPECT_EQ(stage.Get<engine::LayoutElement>("B1").preferredHeight, -1);

    stage.Find("Page").SetSize({1400, 600});
    stage.Frames(2);
    EXPECT_THAT(Names(stage.Find("/Canvas/Page/Columns/Left")), ElementsAre("B0", "B3", "B4"));
}

TEST(GridAdjustersTest, ColumnsFollowTheShapeAndTheWidth) {
    struct Case {
        int width, height, columns;
    };
    // Portrait with a long side 2.5 times the short one keeps two columns; 1.7 keeps three.
    for (const Case& test :
         {Case{1000, 2500, 2}, Case{1000, 2600, 1}, Case{1000, 1700, 3}, Case{1000, 1800, 2}, Case{2600, 1000, 3}}) {
        SCOPED_TRACE(testing::Message() << test.width << "x" << test.height);
        Stage stage(R"(
- name: Canvas
  Canvas: {}
  children:
    - name: Holder
      size: [900, 600]
      VerticalLayout: {padding: [50, 0, 50, 0]}
      children:
        - {name: Grid, GridLayout: {spacing: [20, 0]}, FlexibleGrid3in1Adjuster: {}, children: [{name: Cell, size: [10, 120]}]})",
                    Screen(test.width, test.height));
        stage.Frames(3);
        const auto& grid = stage.Get<engine::GridLayout>("Grid");
        EXPECT_EQ(grid.columns, test.columns);
        // Padding takes 50 on either side of 900 and each gap 20: two columns get (900 - 100 - 20)
        // / 2 = 390 each, and one gets the full 800.
        EXPECT_FLOAT_EQ(grid.cellSize.x, (900 - 100 - 20 * (test.columns - 1)) / float(test.columns));
    }
    // Two ideal cells of 400 make exactly 800, so the 20 of spacing does not count towards the
    // switch; 799 leaves one column.
    for (const auto& [width, columns] : {std::pair{800.f, 2}, {799.f, 1}}) {
        Stage stage(R"(
- name: Canvas
  Canvas: {}
  children:
    - name: Holder
      size: [)" + std::to_string(width) +
                    R"(, 600]
      children:
        - {name: Grid, GridLayout: {spacing: [20, 0]}, Grid2in1Adjuster: {_idealCellSize: 400}})");
        stage.Frames(3);
        EXPECT_EQ(stage.Get<engine::GridLayout>("Grid").columns, columns) << width;
        EXPECT_EQ(stage.Get<engine::GridLayout>("Grid").spacing.y, 48);
    }
}

}  // namespace
}  // namespace OrvelUtils::OVToolkitAppIntegration::ForParents
