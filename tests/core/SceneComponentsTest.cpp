/*
 * Exercises a set of scene components, each in its own small scene, by calling them or touching
 * the screen and then letting simulated time pass. Many waits are chosen to land shortly before or
 * after a change, so a check often depends on the sum of the waits above it. Results are read from
 * plain object state such as active flags, scale, position, colour and text.
 */
#include <gtest/gtest.h>

#include "core/Components/PlayableSkeleton.h"
#include "core/Components/Popup.h"
#include "core/Components/PostponedAction.h"
#include "core/Components/Preloader.h"
#include "core/Components/SwipeableGallery.h"
#include "core/Components/TweenMover.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/Stage.h"

namespace OrvelUtils::OVToolkitUtilities::AppUtils::Components {
namespace {

TEST(SwipeableGallery, WrapsAroundAndTakesNewContentInMidMove) {
    Stage stage(R"(
- name: Gallery
  SwipeableGallery: {_container: Strip, _navigation: Arrows}
  children:
    - {name: Strip, children: [{name: Slide, size: 100, Image: {}}]}
    - name: Arrows
      children: [{name: L, children: [{name: B, Button: {}}]}, {name: R, children: [{name: B, Button: {}}]}])");
    auto& gallery = stage.Get<SwipeableGallery>("Gallery");
    const engine::Object& strip = stage.Find("Strip");
    const engine::Object& arrows = stage.Find("Arrows");
    // The pictures are told apart by their widths.
    const auto picture = [](int width) { return engine::Texture::Create(width, 10); };
    // Lets a running move finish, then returns the picture width of the slide that stands at x =
    // 0, or 0 if none does.
    const auto shownWidth = [&] {
        stage.Wait(0.4f);
        for (const auto& slide : strip.children()) {
            if (std::abs(slide->position().x) < 0.01f) return slide->Require<engine::Image>().picture->size().x;
        }
        return 0.f;
    };

    gallery.SetContent({picture(1), picture(2), picture(3)});
    EXPECT_EQ(shownWidth(), 1);
    // Three pictures take five slides; with no content, at the end of the test, one child is left.
    EXPECT_EQ(strip.children().size(), 5u);
    gallery.Move(-1);
    // Comes while the first move is still running and has no effect: one step back from picture 1
    // wraps to 3, two would have shown 2.
    gallery.Move(-1);
    EXPECT_EQ(shownWidth(), 3);
    gallery.Move(-1);
    EXPECT_EQ(shownWidth(), 2);

    gallery.Move(1);
    // Replaces the pictures while a move is under way. The null entry does not count as a picture,
    // so there is nothing to page through and the arrows are hidden.
    gallery.SetContent({picture(7), nullptr});
    EXPECT_EQ(shownWidth(), 7);
    EXPECT_FALSE(arrows.activeSelf());
    gallery.SetContent({});
    stage.Frames();
    EXPECT_EQ(strip.children().size(), 1u);
}

TEST(Preloader, TheFirstShowsTimerHidesItWhateverHappensMeanwhile) {
    Stage stage("[{name: P, Image: {}, Preloader: {_circle: C}, children: [{name: C, Image: {}}]}]");
    auto& preloader = stage.Get<Preloader>("P");
    preloader.Show();
    stage.Wait(0.25f);
    // A quarter turn in a quarter of a second, clockwise. At 6 degrees a frame the tolerance
    // allows for one frame.
    EXPECT_NEAR(stage.Find("C").angle, -90, 7);
    preloader.Hide();
    stage.Wait(3.75f);
    EXPECT_FALSE(preloader.object().activeSelf());
    preloader.Show();
    // The clock stands at 0.25 + 3.75 + 5.9 = 9.9 s after the first Show, and 0.6 s later at 10.5
    // s. The first Show's timer ends about 10 s in and hides the preloader, although the second
    // Show is then just some 6 s old.
    stage.Wait(5.9f);
    EXPECT_TRUE(preloader.object().activeSelf());
    stage.Wait(0.6f);
    EXPECT_FALSE(preloader.object().activeSelf());
}

TEST(Pulse, PausesThenSwellsTwiceAndRestsWhileInactive) {
    Stage stage("[{name: P, scale: 0.8, Pulse: {}}]");
    engine::Object& object = stage.Find("P");
    // The times add up to 4.9, 5.5, 6, 6.5, 7.5, 11.5 and 12.5 s. After a pause of 5 s come two
    // swells of 1 s, peaking at 5.5 and 6.5, and the next pause runs from 7 to 12. The swells go
    // to 1.1 and back to 1 whatever the starting scale, here 0.8.
    const std::pair<float, float> scaleAfterWait[] = {{4.9f, 0.8f}, {0.6f, 1.1f}, {0.5f, 1}, {0.5f, 1.1f},
                                                      {1, 1},       {4, 1},       {1, 1.1f}};
    for (const auto& [wait, scale] : scaleAfterWait) {
        stage.Wait(wait);
        EXPECT_NEAR(object.scale.x, scale, 0.02);
    }
    // Switched off at the peak of a swell, so a pulse that kept running would visibly change the
    // scale.
    object.SetActive(false);
    const float left = object.scale.x;
    stage.Wait(1.3f);
    EXPECT_EQ(object.scale.x, left);
}

TEST(Popup, OpensAtTheFirstShowEvenIfItStartsInactive) {
    Stage stage("[{name: Root, children: [{name: P, active: false, Popup: {_window: W}, children: [{name: W}]}]}]");
    auto& popup = stage.Find("Root").children().at(0)->Require<Popup>();
    popup.Show();
    stage.Wait(0.4f);
    EXPECT_EQ(stage.Find("W").scale.x, 1);
    popup.Hide();
    // Hide plays the closing first, so the object has to stay active until that is over.
    EXPECT_TRUE(popup.object().activeSelf());
    stage.Wait(0.4f);
    EXPECT_FALSE(popup.object().activeSelf());
}

TEST(PostponedAction, AResetCallsOffOnlyTheLatestRequest) {
    // The action switches its own object off, so the active flag tells whether it has run.
    Stage stage("[{name: A, PostponedAction: {_actionResponse: [{target: ., action: SetActive, value: false}]}}]");
    auto& action = stage.Get<PostponedAction>("A");
    action.InvokeAction();
    action.ResetActionDelay();
    stage.Wait(2);
    EXPECT_TRUE(action.object().activeSelf());
    action.InvokeAction();
    action.InvokeAction();
    // Calls off the second request; the first is still pending and fires within the next 1.1 s.
    action.ResetActionDelay();
    stage.Wait(1.1f);
    EXPECT_FALSE(action.object().activeSelf());
}

TEST(PlayableSkeleton, ActsOnceForTwoQuickTapsAndThenIdlesAgain) {
    Stage stage(R"(
- {name: Camera, Camera: {}, ColliderRaycaster: {}}
- {name: Events, EventSystem: {}, PointerInputModule: {}}
- {name: Tilly, Skeleton: {skeleton: tilly}, PlayableSkeleton: {_actionKey: tap}})");
    int started = 0;
    // Lets the skeleton start up before the subscription, so that what begins with the scene is
    // not counted.
    stage.Frames();
    auto& skeleton = stage.Get<engine::Skeleton>("Tilly");
    skeleton.Started().Subscribe(skeleton, [&](const engine::TrackEntry&) { ++started; });
    for (int tap = 0; tap < 2; ++tap) {
        engine::Input::Get().FingerDown(1, engine::Screen::Get().size() / 2.f + engine::Vec2(0, 20));
        engine::Input::Get().FingerUp(1);
        // Three frames later the first action is still playing, so the second tap starts nothing.
        stage.Frames(3);
    }
    EXPECT_EQ(started, 1);
    stage.Wait(5);
    // The second start is the return to idling after the action has ended.
    EXPECT_EQ(started, 2);
}

TEST(Preloader, AShowDuringTheFadeKeepsItUp) {
    Stage stage("[{name: P, Image: {}, Preloader: {_circle: C}, children: [{name: C, Image: {}}]}]");
    auto& preloader = stage.Get<Preloader>("P");
    preloader.Hide();
    stage.Wait(0.1f);
    preloader.Show();
    // Long enough for the interrupted fade to have finished, had it gone on. The alpha of 1 shows
    // that Show also undid the part already faded.
    stage.Wait(1);
    EXPECT_TRUE(preloader.object().activeSelf());
    EXPECT_EQ(preloader.object().Require<engine::Image>().color.a, 1);
}

TEST(SceneComponents, APressShrinksOnlyALiveButtonAndTheTapIsRelayed) {
    Stage stage(R"(
- {name: Events, EventSystem: {}, PointerInputModule: {}}
- name: Canvas
  Canvas: {}
  GraphicRaycaster: {}
  children:
    - name: Key
      size: [200, 200]
      scale: 2
      Image: {}
      Button: {}
      DownUpScaler: {}
      Decolorer: {}
      ClickCollider: {_clickHandler: [{target: ., action: Decolor, value: false}]})");
    engine::Object& key = stage.Find("Key");
    for (const bool live : {true, false}) {
        key.Require<engine::Button>().interactable = live;
        engine::Input::Get().FingerDown(1, engine::Screen::Get().size() / 2.f);
        stage.Wait(0.2f);
        // A live button shrinks from 2 to 1.9 while held; one that is not interactable keeps its
        // scale.
        EXPECT_FLOAT_EQ(key.scale.x, live ? 1.9f : 2);
        engine::Input::Get().FingerUp(1);
        stage.Wait(0.2f);
        EXPECT_FLOAT_EQ(key.scale.x, 2);
    }
    // The tap reached the Decolorer through the ClickCollider's handler, which turned the picture
    // grey.
    EXPECT_EQ(key.Require<engine::Image>().material, engine::Material::Grey);
}

TEST(SceneComponents, RectanglesKeepTheirShapeAndMoversKeepToOneAxis) {
    // When both sizes are given the width decides and the height of 7 is ignored. Doubling the
    // width to 200 doubles 50 to 100, and by height the factor 100 / 50 = 2 doubles the width in
    // the same way.
    Stage stage(R"(
- {name: ByWidth, size: [100, 50], RelativeStreching: {width: 200, height: 7}}
- {name: ByHeight, size: [100, 50], RelativeStreching: {height: 100}}
- {name: Sideways, TweenMover: {_appearPosition: [3, 4]}}
- {name: Upwards, at: [1, 0], TweenMover: {_appearPosition: [0, 4]}})");
    for (const char* name : {"Sideways", "Upwards"}) stage.Get<TweenMover>(name).Show();
    stage.Wait(0.6f);
    EXPECT_EQ(stage.Find("ByWidth").size(), engine::Vec2(200, 100));
    EXPECT_EQ(stage.Find("ByHeight").size(), engine::Vec2(200, 100));
    // An appear position with a nonzero x moves sideways and leaves y alone, dropping the 4. With
    // x = 0 the move is vertical, and Upwards keeps its own x of 1.
    EXPECT_EQ(stage.Find("Sideways").position(), engine::Vec3(3, 0, 0));
    EXPECT_EQ(stage.Find("Upwards").position(), engine::Vec3(1, 4, 0));
}

TEST(SceneComponents, ReadOutsSettleOnTheFrameRateAndOneOutlivesTheScene) {
    Stage stage("[{name: Meter, Text: {}, FPSMeter: {}}, {name: Stats, Text: {}, FpsStats: {fpsText: .}}]");
    stage.Wait(1);
    // The smoothed frame time approaches 1/60 s from below, and the rate is rounded up.
    EXPECT_EQ(stage.Get<engine::Text>("Meter").text, "fps: 61");
    stage.Open("[]");
    // The scene that held Stats has been replaced by an empty one, yet this object is still there
    // with its text.
    EXPECT_EQ(stage.Get<engine::Text>("FPSCanvasDD").text, "FPS: 61");
}

}  // namespace
}  // namespace OrvelUtils::OVToolkitUtilities::AppUtils::Components
