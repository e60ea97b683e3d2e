/*
 * Checks the screen measures and device classes on stages opened with a chosen size and density,
 * then the panel animations and the component that reports size changes. `Screen` builds the
 * options, and each class case opens its own stage with them before it asks the helpers. The
 * animation tests advance time with Wait and read positions in between, so their waits are chosen
 * around the length of an animation: shorter to see it under way, longer to see it at rest.
 */
#include <gtest/gtest.h>

#include "core/ScreenUtils/DimensionsChangeChecker.h"
#include "core/ScreenUtils/OVTweener.h"
#include "core/ScreenUtils/ScreenUtils.h"
#include "core/ScreenUtils/ToolkitScreenUtils.h"
#include "core/UIKit/StateButton.h"
#include "engine/render/Camera.h"
#include "support/Stage.h"

namespace {

using Toolkit = OrvelUtils::OVToolkitUtilities::ScreenUtils::ScreenUtils;
using ToolkitType = OrvelUtils::OVToolkitUtilities::ScreenUtils::ScreenType;
using OrvelUtils::OVToolkitUtilities::ScreenUtils::OVTweener;

engine::EngineOptions Screen(int width, int height, float dpi = 320) {
    engine::EngineOptions options;
    options.screenWidth = width;
    options.screenHeight = height;
    options.dpi = dpi;
    return options;
}

// Orientation does not matter: 1024 x 768 and 768 x 1024 both give 1.33. Up to about 1.55 is a
// tablet, up to about 1.9 a phone and beyond that a long phone, so 2340 x 1080 at 2.17 is long.
TEST(ScreenUtils, BothHelpersClassTheScreenByItsLongOverShortSide) {
    struct Case {
        int width, height;
        CoreUtils::ScreenType type;
    };
    using enum CoreUtils::ScreenType;
    // 1550 x 1000 and 1900 x 1000 fall just below their bounds in single precision.
    for (const Case& test :
         {Case{1024, 768, Tablet}, Case{768, 1024, Tablet}, Case{1000, 1000, Tablet}, Case{1550, 1000, Tablet},
          Case{1551, 1000, Phone}, Case{1920, 1080, Phone}, Case{1900, 1000, Phone}, Case{1901, 1000, LongPhone},
          Case{2340, 1080, LongPhone}, Case{1080, 2340, LongPhone}}) {
        SCOPED_TRACE(testing::Message() << test.width << "x" << test.height);
        Stage stage("[]", Screen(test.width, test.height));
        EXPECT_EQ(CoreUtils::ScreenUtils::GetScreenType(), test.type);
        // The two helpers have separate enums, compared by number here, so their enumerators must
        // keep the same values.
        EXPECT_EQ(static_cast<int>(Toolkit::GetScreenType()), static_cast<int>(test.type));
        EXPECT_EQ(CoreUtils::ScreenUtils::IsTablet() + CoreUtils::ScreenUtils::IsPhone() +
                      CoreUtils::ScreenUtils::IsLongPhone(),
                  1);
    }
}

TEST(ScreenUtils, TheToolkitTellsATabletByItsSizeInInchesAndItsShape) {
    struct Case {
        int width, height;
        float dpi;
        ToolkitType type;
    };
    using enum ToolkitType;
    for (const Case& test : {Case{2048, 1536, 264, Tablet},   // 9.7 inches, 4:3
                             Case{1536, 2048, 264, Tablet},   // the same, upright
                             Case{1920, 1080, 220, Phone},    // 10 inches, but 16:9
                             Case{1024, 768, 213.3f, Phone},  // 4:3, but 6 inches
                             Case{1280, 800, 320, Phone},     // 4.7 inches
                             Case{1280, 1024, 0, Tablet},     // no density: only the shape decides
                             Case{2400, 1080, 0, Phone}}) {
        SCOPED_TRACE(testing::Message() << test.width << "x" << test.height << " at " << test.dpi);
        Stage stage("[]", Screen(test.width, test.height, test.dpi));
        EXPECT_EQ(Toolkit::GetDeviceType(), test.type);
        EXPECT_EQ(Toolkit::IsThisPhone(), test.type == Phone);
    }
    Stage stage("[]", Screen(2048, 1536, 264));
    // The diagonal of 2048 x 1536 is 2560 pixels, and 2560 / 264 is 9.70 inches.
    EXPECT_NEAR(Toolkit::DeviceDiagonalSizeInInches(), 9.70f, 0.01f);
    EXPECT_FLOAT_EQ(Toolkit::GetAspectRatio(), 2048.f / 1536);
}

TEST(ScreenUtils, MeasuresTheScreenInPixelsUiUnitsAndTheGamesWorldUnits) {
    Stage stage("[{name: Camera, Camera: {halfHeight: 5.4}}]", Screen(2400, 1080));
    using CoreUtils::ScreenUtils;
    EXPECT_EQ(ScreenUtils::ScreenSizeInPixels(), engine::Vec2(2400, 1080));
    EXPECT_FLOAT_EQ(ScreenUtils::ScreenHeightUI(), 1080);
    EXPECT_FLOAT_EQ(ScreenUtils::ScreenWidthUI(), 2400);
    // The width for a reference height of 540: 540 x 2400 / 1080 is 1200, and half of that is 600.
    EXPECT_FLOAT_EQ(ScreenUtils::ScreenWidthUI(0.5f, 540), 600);
    EXPECT_FLOAT_EQ(ScreenUtils::ConstantValueUI(0.5f), 540);
    // Twice the camera's half height of 5.4 is 10.8 units for 1080 pixels, which makes 100 pixels
    // a unit and 2400 / 100 = 24 units of width.
    EXPECT_FLOAT_EQ(ScreenUtils::ScreenHeight(), 10.8f);
    EXPECT_FLOAT_EQ(ScreenUtils::ScreenWidth(), 24);
    EXPECT_FLOAT_EQ(ScreenUtils::ConstantValue(0.8f), 8.64f);
    EXPECT_FLOAT_EQ(ScreenUtils::PointsToPixels(1), 100);
    EXPECT_FLOAT_EQ(ScreenUtils::PixelsToPoint(engine::Vec2(250, -50)).x, 2.5f);
    // The padding is 8 % of the height in either measure: 0.08 x 10.8 and 0.08 x 1080.
    EXPECT_FLOAT_EQ(ScreenUtils::GetLongPhonePadding(), 0.864f);
    EXPECT_FLOAT_EQ(ScreenUtils::GetLongPhonePaddingUI(), 86.4f);
    // World positions count from the middle of the view, so the fractions 1 and 0 give the right
    // and lower edges, 12 and -5.4. UI positions count from the lower left corner.
    EXPECT_FLOAT_EQ(ScreenUtils::GetScreenInWorldPoint(1, 0).x, 12);
    EXPECT_FLOAT_EQ(ScreenUtils::GetScreenInWorldPoint(1, 0).y, -5.4f);
    EXPECT_EQ(ScreenUtils::GetUIScreenPosition(0.5f, 1), engine::Vec3(1200, 1080, 0));
    EXPECT_FLOAT_EQ(Toolkit::ScreenHeight(), 10.8f);

    // A camera that shows more of the world changes the world measures, not the UI ones.
    stage.Get<engine::Camera>("Camera").halfHeight = 10.8f;
    EXPECT_FLOAT_EQ(ScreenUtils::ScreenHeight(), 21.6f);
    EXPECT_FLOAT_EQ(ScreenUtils::PointsToPixels(1), 50);
    EXPECT_FLOAT_EQ(ScreenUtils::ScreenHeightUI(), 1080);
}

TEST(OVTweener, SlidesAPanelInByItsWidthAndOutAgain) {
    Stage stage("[{name: Menu, children: [{name: Panel, size: [300, 200], active: false}]}]");
    engine::Object& panel = *stage.Find("Menu").children().at(0);
    OVTweener::ShowWithSlide(panel);
    EXPECT_TRUE(panel.active());
    // Within the call the panel jumps to its own width left of its resting place, so no frame
    // shows it at rest before the slide.
    EXPECT_EQ(panel.anchoredPosition(), engine::Vec2(-300, 0));
    stage.Wait(0.15f);
    EXPECT_GT(panel.anchoredPosition().x, -300);
    EXPECT_LT(panel.anchoredPosition().x, 0);
    stage.Wait(0.2f);
    EXPECT_EQ(panel.anchoredPosition(), engine::Vec2(0, 0));

    // A height other than 0 shows that the slide moves x alone: the panel ends at -300 with its 40
    // kept.
    panel.offset.y = 40;
    OVTweener::HideWithSlide(panel);
    stage.Wait(0.35f);
    EXPECT_FALSE(panel.activeSelf());
    EXPECT_EQ(panel.anchoredPosition(), engine::Vec2(-300, 40));
}

TEST(OVTweener, AShowThatInterruptsAHideEndsVisibleAndTheReverseEndsHidden) {
    Stage stage("[{name: Panel, size: [300, 200]}]");
    engine::Object& panel = stage.Find("Panel");
    OVTweener::HideWithScale(panel);
    stage.Wait(0.1f);
    OVTweener::ShowWithScale(panel);
    // 0.4 s is also enough for the interrupted hide to have run out. Had it not been cancelled,
    // its end would switch the panel off here.
    stage.Wait(0.4f);
    EXPECT_TRUE(panel.active());
    EXPECT_EQ(panel.scale, engine::Vec3(1));

    OVTweener::ShowWithScale(panel);
    stage.Wait(0.1f);
    OVTweener::HideWithScale(panel);
    stage.Wait(0.4f);
    EXPECT_FALSE(panel.activeSelf());
    EXPECT_EQ(panel.scale, engine::Vec3(1));  // ready for the next show

    OVTweener::HideWithSlide(panel);
    stage.Wait(0.1f);
    OVTweener::ShowWithSlide(panel);
    stage.Wait(0.4f);
    EXPECT_TRUE(panel.active());
    // The show returns to the original place, not to the point that the interrupted hide had
    // reached after 0.1 s.
    EXPECT_EQ(panel.anchoredPosition(), engine::Vec2(0, 0));
}

TEST(OVTweener, ShuffleSwapsPairsEachRoundAndLeavesAnOddLastItemInPlace) {
    Stage stage("[{name: A, at: [0, 0]}, {name: B, at: [100, 0]}, {name: C, at: [200, 0]}]");
    // The list is shared because the animation reorders it and runs on over later frames, while
    // the test reads the same list.
    const auto items = std::make_shared<std::vector<engine::Ref<engine::Object>>>(
        std::vector<engine::Ref<engine::Object>>{&stage.Find("A"), &stage.Find("B"), &stage.Find("C")});
    const auto places = [&] {
        std::vector<float> x;
        for (const auto& item : *items) x.push_back(item->offset.x);
        return x;
    };
    OVTweener::ShuffleAnimation(items, 0, 0.5f);
    stage.Wait(1);
    EXPECT_EQ(places(), (std::vector<float>{0, 100, 200}));
    EXPECT_EQ((*items)[0]->name + (*items)[1]->name + (*items)[2]->name, "ABC");

    // The shuffle can give another order each time, so repeats try several pairings. Positions are
    // kept by name, since an index may mean another item after the shuffle.
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(round);
        std::map<std::string, float> before;
        for (const auto& item : *items) before[item->name] = item->offset.x;
        OVTweener::ShuffleAnimation(items, 1, 0.5f);
        // The list is shuffled first; its first two then trade places and the third stays.
        const auto& list = *items;
        stage.Wait(0.6f);
        EXPECT_EQ(list[0]->offset.x, before[list[1]->name]);
        EXPECT_EQ(list[1]->offset.x, before[list[0]->name]);
        EXPECT_EQ(list[2]->offset.x, before[list[2]->name]);
    }

    // Rounds follow each other without a pause, and then all rests.
    const auto moving = [&] {
        int count = 0;
        // Each comparison adds 0 or 1: an item counts as moving when it stands on none of the
        // three resting places.
        for (const float x : places()) count += x != 0 && x != 100 && x != 200;
        return count;
    };
    // Two rounds of 0.5 s are sampled at 0.2 s, 0.7 s and 1.2 s: in the first, in the second and
    // after the end.
    OVTweener::ShuffleAnimation(items, 2, 0.5f);
    stage.Wait(0.2f);
    EXPECT_EQ(moving(), 2);
    stage.Wait(0.5f);
    EXPECT_EQ(moving(), 2);
    stage.Wait(0.5f);
    EXPECT_EQ(moving(), 0);
    const std::vector<float> settled = places();
    stage.Wait(1);
    EXPECT_EQ(places(), settled);
}

TEST(DimensionsChangeChecker, ReportsOneChangeInHalfASecondAndDropsTheRest) {
    Stage stage(R"(
- {name: Flag, Image: {}, StateButton: {}}
- {name: Frame, size: [100, 100], DimensionsChangeChecker: {_onDimensionsChange: [{target: Flag, action: ChangeState}]}})");
    // The event toggles the button, so its state tells odd from even: a change reported twice, or
    // a dropped one delivered late, would show as the wrong state.
    auto& flag = stage.Get<OrvelUtils::OVToolkitUIElements::UIKit::StateButton>("Flag");
    engine::Object& frame = stage.Find("Frame");
    stage.Frames(2);
    frame.SetSize({200, 100});
    stage.Frames(1);
    EXPECT_FALSE(flag.IsPressedState()) << "too soon after creation";
    stage.Wait(0.6f);
    frame.SetSize({300, 100});
    stage.Frames(1);
    EXPECT_TRUE(flag.IsPressedState());
    stage.Wait(0.3f);
    frame.SetSize({400, 100});
    stage.Wait(1);
    EXPECT_TRUE(flag.IsPressedState()) << "a change 0.3 s later is dropped for good";
    frame.SetSize({500, 100});
    stage.Frames(1);
    EXPECT_FALSE(flag.IsPressedState());
}

}  // namespace
