/*
 * Checks how Adjuster classes the screen, when it lays out, and how TextAdjuster switches the
 * alignment of a label. Screen builds the options for a stage of a given pixel size and density,
 * and NotingAdjuster records its layouts so that they can be counted. The tests change a rectangle
 * or turn the device, run some frames, and then look at the recorded sizes or at the label.
 */
#include <gtest/gtest.h>

#include "core/UIKit/Adjuster.h"
#include "engine/render/Screen.h"
#include "support/Stage.h"

namespace OrvelUtils::OVToolkitUIElements::UIKit {
namespace {

engine::EngineOptions Screen(int width, int height, float dpi) {
    engine::EngineOptions options;
    options.screenWidth = width;
    options.screenHeight = height;
    options.dpi = dpi;
    return options;
}

/// Notes each layout, with the size its rectangle had by then.
class NotingAdjuster : public Adjuster {
public:
    void UpdateLayout() override { sizes.push_back(object().size()); }
    std::vector<engine::Vec2> sizes;
};

TEST(Adjuster, TellsTheDeviceClassAndHowTheScreenIsHeld) {
    struct Case {
        int width, height;
        float dpi;
        std::string holds;  // the one device predicate that is true
    };
    // The 1920 x 1080 screen at 160 dpi measures about 13.8 inches across and still counts as a
    // phone, so size alone does not make a tablet. A square screen counts as horizontal.
    for (const Case& test : {Case{1536, 2048, 256, "vertical tablet"},  // 10 inches, 4:3, upright
                             Case{2048, 1536, 256, "horizontal tablet"}, Case{1920, 1080, 160, "horizontal phone"},
                             Case{1920, 1080, 480, "horizontal phone"}, Case{1080, 2340, 400, "vertical phone"},
                             Case{1600, 1600, 200, "horizontal tablet"}}) {
        SCOPED_TRACE(testing::Message() << test.width << "x" << test.height << " at " << test.dpi);
        Stage stage("[]", Screen(test.width, test.height, test.dpi));
        auto& adjuster = engine::Object::Create("A").Add<NotingAdjuster>();
        const std::map<std::string, bool> predicates{{"vertical tablet", adjuster.IsVerticalTablet()},
                                                     {"horizontal tablet", adjuster.IsHorizontalTablet()},
                                                     {"vertical phone", adjuster.IsVerticalPhone()},
                                                     {"horizontal phone", adjuster.IsHorizontalPhone()}};
        // Comparing all four with the expected name also fails when a second predicate is true.
        for (const auto& [name, value] : predicates) EXPECT_EQ(value, name == test.holds) << name;
        EXPECT_EQ(adjuster.IsVertical(), test.holds.starts_with("vertical"));
        EXPECT_EQ(adjuster.IsHorizontal(), !adjuster.IsVertical());
        EXPECT_EQ(adjuster.IsTablet(), test.holds.ends_with("tablet"));
    }
}

TEST(Adjuster, LaysOutAtTheEndOfEachFrameInWhichItsRectangleChangedWhileActive) {
    Stage stage("[{name: Page, size: [400, 300]}]");
    engine::Object& page = stage.Find("Page");
    auto& adjuster = page.Add<NotingAdjuster>();
    // Three frames but one layout: it comes from appearing, not from frames passing.
    stage.Frames(3);
    ASSERT_EQ(adjuster.sizes.size(), 1u) << "once when it appears";

    page.SetSize({500, 300});
    // One frame is enough, because the layout runs at the end of the frame that sees the new size.
    stage.Frames(1);
    ASSERT_EQ(adjuster.sizes.size(), 2u);
    EXPECT_EQ(adjuster.sizes.back(), engine::Vec2(500, 300));
    stage.Frames(3);
    EXPECT_EQ(adjuster.sizes.size(), 2u) << "nothing changed";

    page.SetActive(false);
    page.SetSize({600, 300});
    stage.Frames(2);
    EXPECT_EQ(adjuster.sizes.size(), 2u) << "not while hidden";
    page.SetActive(true);
    // The size set while hidden is caught up with once the page is active again.
    stage.Frames(1);
    // Only the last size matters here; how many layouts the return takes is left open.
    ASSERT_GE(adjuster.sizes.size(), 3u);
    EXPECT_EQ(adjuster.sizes.back(), engine::Vec2(600, 300));
}

TEST(TextAdjuster, RealignsItsLabelWhenAPhoneIsTurnedUpright) {
    Stage stage(R"(
- name: Canvas
  Canvas: {}
  children:
    - name: Label
      anchor: fill
      Text: {text: Hello}
      TextAdjuster: {_textField: ., _baseAlignment: MiddleLeft, _alignment: UpperCenter})",
                Screen(1920, 1080, 400));
    const auto& label = stage.Get<engine::Text>("Label");
    stage.Frames(1);
    EXPECT_EQ(label.alignment, engine::Alignment::MiddleLeft);
    engine::Screen::Get().Hold(true);
    stage.Frames(2);
    // Makes sure that the screen really turned, since otherwise the next check would blame the
    // adjuster for it.
    ASSERT_TRUE(engine::Screen::Get().portrait());
    EXPECT_EQ(label.alignment, engine::Alignment::UpperCenter);
    // Turning back must bring the base alignment again, so the switch works in both directions.
    engine::Screen::Get().Hold(false);
    stage.Frames(2);
    EXPECT_EQ(label.alignment, engine::Alignment::MiddleLeft);
}

}  // namespace
}  // namespace OrvelUtils::OVToolkitUIElements::UIKit
