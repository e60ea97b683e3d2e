/*
 * Runs scene changes on a simulated clock and samples, frame by frame, the overlay's colour, its
 * touch blocking and the active scene. The fixture opens a scene whose button lies under the
 * overlay; its helpers read the overlay, tap through the input and ask the mixer which sounds have
 * started. Tables put the operations through the same checks, whether they are started on a
 * component of the scene, launched on the service or called directly. The last part takes the
 * blinds of a second overlay class through their automatic and manual modes.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/Components/SceneSwitcher.h"
#include "core/Components/ScreenTransition.h"
#include "core/SceneTransition/SceneTransition.h"
#include "engine/audio/Mixer.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/time/Clock.h"
#include "support/PointerProbe.h"
#include "support/Stage.h"

namespace CoreUtils {
namespace {

using engine::Color;
using engine::World;
using testing::HasSubstr;

constexpr float kFrame = engine::Clock::kFrameSeconds;

/// A button under the overlay, reached through the real input path.
const std::string kScene = R"(
- use: templates/event-system
- name: UI
  Canvas: {}
  GraphicRaycaster: {}
  children: [{name: Button, size: 400, Image: {}, PointerProbe: {}}]
)";

// Members are initialised in order of declaration, so the stage exists when the service is looked
// up. The reference is bound once and keeps naming the first overlay, even after another has taken
// over `_instance()`.
struct Transition : testing::Test {
    Stage stage{kScene};
    SceneTransition& service = SceneTransition::_instance();

    void SetUp() override {
        // The sounds that the opening scene sets off are thrown away after this frame, so a later
        // `Played()` answers for the test's own calls.
        stage.Frames();
        (void)engine::Mixer::Get().TakeStarted();
    }
    engine::Component& caller() { return stage.Get<PointerProbe>("Button"); }
    float alpha() { return service.imageForTransition().color.a; }
    bool blocking() { return service.imageForTransition().raycastTarget; }
    /// Whether a tap on the middle of the screen reaches the button; it takes two frames.
    bool TapReaches() {
        const engine::Vec2 middle = engine::Vec2(engine::Screen::Get().size()) / 2.f;
        engine::Input::Get().FingerDown(1, middle);
        stage.Frames();
        engine::Input::Get().FingerUp(1);
        stage.Frames();
        return !PointerProbe::Take().empty();
    }
    // Asks about sounds started since the list was last taken, so a call with its result ignored
    // works as a reset.
    bool Played() {
        const std::vector<std::string> started = engine::Mixer::Get().TakeStarted();
        return std::ranges::find(started, "scene_transition") != started.end();
    }
};

/// The moments at which a change reached its stages, in seconds from its start.
struct Moments {
    // -1 stands for a stage not seen; as an expected value it demands that the stage never comes.
    // Real moments are counted from the start and cannot be negative.
    double opaque = -1, loaded = -1, clear = -1, unblocked = -1;
    float peak = 0;  // the highest alpha
};

TEST_F(Transition, FollowsTheTimingTableOnTheVirtualClock) {
    struct Row {
        const char* operation;
        std::function<void(Transition&)> start;
        bool sound;
        // With 1 s, the asynchronous change darkens for 0.25 s, loads for a frame, clears for 0.25
        // s and frees touches a frame later. The direct one spends 0.5 s on each side and loads at
        // the moment of full cover, so it needs no extra frames.
        Moments expected;
    };
    // At the duration of 1 s that every caller passes.
    const Row rows[] = {
        {"LoadSceneAsyncWithTransition",
         [](Transition& t) {
             // The starter belongs to the scene that the load replaces, yet the change must still
             // clear the overlay and free touches afterwards.
             t.caller().Start(t.service.LoadSceneAsyncWithTransition("TransitionTarget", 1, SceneTransition::kBlack));
         },
         true,
         // The load is done at the end of the frame in which it starts.
         {.opaque = 0.25,
          .loaded = 0.25 + kFrame,
          .clear = 0.25 + kFrame + 0.25,
          .unblocked = 0.5 + 2 * kFrame,
          .peak = 1}},
        {"LoadSceneAsync",
         [](Transition& t) { t.service.Launch(t.service.LoadSceneAsync("TransitionTarget", 1)); },
         false,
         {.opaque = -1, .loaded = kFrame, .clear = kFrame, .unblocked = kFrame + 0.25 + kFrame}},
        {"LoadSceneWithTransition",
         [](Transition& t) { t.service.LoadSceneWithTransition("TransitionTarget", false, 1); },
         true,
         {.opaque = 0.5, .loaded = 0.5, .clear = 1, .unblocked = 1, .peak = 1}},
        // Clear all along, while touches are blocked for the whole duration.
        {"LoadSceneWithTransition, transparent",
         [](Transition& t) { t.service.LoadSceneWithTransition("TransitionTarget", true, 1); },
         true,
         {.opaque = -1, .loaded = 0.5, .clear = 0.5, .unblocked = 1}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.operation);
        // The row before ended in TransitionTarget. Reopening makes Test the active scene again,
        // without which `loaded` would be seen in the first frame.
        stage.Open(kScene);
        stage.Frames();
        Played();
        Moments seen;
        const double start = engine::Clock::Get().gameTime();
        row.start(*this);
        // Checked before a frame has run: the call itself must block touches and start the sound,
        // or a tap could slip in before the next frame.
        EXPECT_TRUE(blocking());
        EXPECT_EQ(Played(), row.sound);
        for (int frame = 0; frame < 120; ++frame) {
            stage.Frames();
            const double now = engine::Clock::Get().gameTime() - start;
            if (seen.opaque < 0 && alpha() > 0.999f) seen.opaque = now;
            if (seen.loaded < 0 && World::Get().activeScene() == "TransitionTarget") seen.loaded = now;
            // Alpha is also 0 before the fade begins, so clearness counts only once the scene has
            // loaded. An overlay that never darkened is thus clear in the very frame of the load.
            if (seen.loaded >= 0 && seen.clear < 0 && alpha() < 0.001f) seen.clear = now;
            if (seen.unblocked < 0 && !blocking()) seen.unblocked = now;
            seen.peak = std::max(seen.peak, alpha());
        }
        EXPECT_NEAR(seen.peak, row.expected.peak, 0.001);
        // The frame in which a stage is seen ends at most a frame after it was due.
        for (const auto [got, due] : {std::pair{seen.opaque, row.expected.opaque},
                                      {seen.loaded, row.expected.loaded},
                                      {seen.clear, row.expected.clear},
                                      {seen.unblocked, row.expected.unblocked}}) {
            if (due < 0) {
                EXPECT_LT(got, 0);
            } else {
                // For a stage due at 0.25 s the accepted span runs from 0.249 s to 0.251 s plus
                // one frame; the 0.001 s absorbs rounding in the summed frame times.
                EXPECT_GE(got, due - 0.001);
                EXPECT_LE(got, due + kFrame + 0.001);
            }
        }
        EXPECT_EQ(service.previouSceneName, "Test");
    }
}

TEST_F(Transition, FadesThroughWhiteUnlessGivenAColourWhoseAlphaItReplaces) {
    const std::pair<std::optional<Color>, Color> cases[] = {{std::nullopt, {1, 1, 1, 0}},
                                                            {SceneTransition::kBlack, {0, 0, 0, 0}}};
    for (const auto& [given, shown] : cases) {
        stage.Open(kScene);
        stage.Frames();
        caller().Start(service.LoadSceneAsyncWithTransition("TransitionTarget", 1, given));
        EXPECT_EQ(service.imageForTransition().color, shown);
        stage.Wait(0.2f);
        // After 0.2 s of the 0.25 s fade the alpha is still on its way, so it is replaced by 0
        // here and only red, green and blue are compared.
        EXPECT_EQ(service.imageForTransition().color.WithAlpha(0), shown);
        stage.Wait(1);
        EXPECT_EQ(World::Get().activeScene(), "TransitionTarget");
    }
}

TEST_F(Transition, AnUnknownSceneIsReportedAndTheOverlayClearsAndLetsTouchesThrough) {
    const std::pair<const char*, std::function<void(Transition&)>> operations[] = {
        {"LoadSceneAsyncWithTransition",
         [](Transition& t) { t.caller().Start(t.service.LoadSceneAsyncWithTransition("Nowhere", 1)); }},
        {"LoadSceneAsync", [](Transition& t) { t.service.Launch(t.service.LoadSceneAsync("Nowhere", 1)); }},
        {"LoadSceneWithTransition", [](Transition& t) { t.service.LoadSceneWithTransition("Nowhere", false, 1); }},
    };
    for (const auto& [name, start] : operations) {
        SCOPED_TRACE(name);
        // A marker that no load would write: if it is still there at the end, the failed change
        // has not recorded a scene as left.
        service.previouSceneName = "Earlier";
        start(*this);
        stage.Wait(0.1f);
        EXPECT_FALSE(TapReaches());
        stage.Wait(1);
        // Exactly one report per attempt; a second fault, or one left from the row before, would
        // fail the match.
        EXPECT_THAT(engine::TakeFaults(), testing::ElementsAre(HasSubstr("'Nowhere'")));
        EXPECT_EQ(World::Get().activeScene(), "Test");
        EXPECT_EQ(service.previouSceneName, "Earlier");
        EXPECT_EQ(alpha(), 0);
        EXPECT_FALSE(blocking());
        EXPECT_TRUE(TapReaches());
    }
}

TEST_F(Transition, AFadeRaisesItsEventsAtOnceAndOneFramePlusHalfItsDurationLater) {
    std::vector<std::pair<float, double>> raised;  // alpha, seconds after the call
    const double start = engine::Clock::Get().gameTime();
    const auto note = [&](float to) { raised.emplace_back(to, engine::Clock::Get().gameTime() - start); };
    service.FadeStarted.Subscribe(&service, note);
    service.FadeEnded.Subscribe(&service, note);
    service.Launch(service.Fade(1, 1));
    ASSERT_EQ(raised.size(), 1u);
    stage.Wait(0.6f);
    ASSERT_EQ(raised.size(), 2u);
    EXPECT_EQ(raised[1].first, 1);
    // Half of the 1 s duration plus the frame before it. The tolerance is half a frame, so an end
    // one whole frame early or late fails.
    EXPECT_NEAR(raised[1].second, kFrame + 0.5, kFrame / 2);
    EXPECT_EQ(alpha(), 1);
}

TEST_F(Transition, AdditiveChangesKeepTheActiveSceneAndADirectLoadKeepsThePreviousName) {
    int completed = 0;
    caller().Start(service.LoadAdditiveSceneAsyncWithTransition("TransitionTarget", 1, {}, [&] { ++completed; }));
    stage.Wait(1);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(World::Get().activeScene(), "Test");
    EXPECT_NE(World::Get().Find("Arrived"), nullptr);
    EXPECT_FALSE(blocking());

    caller().Start(service.UnloadAdditiveSceneAsyncWithTransition("TransitionTarget", 1, {}, [&] { ++completed; }));
    stage.Wait(1);
    EXPECT_EQ(completed, 2);
    EXPECT_EQ(World::Get().Find("Arrived"), nullptr);

    service.LoadScene("TransitionTarget");
    stage.Frames();
    (void)World::Get().LoadScene("TransitionOther");
    stage.Frames();
    // The service noted Test when it loaded TransitionTarget. The load made directly on the world
    // passes it by, so the name does not become TransitionTarget.
    EXPECT_EQ(service.previouSceneName, "Test");
}

TEST_F(Transition, AScenesOwnOverlayTakesTheHandleWhenItRunsAndBothOutliveLoads) {
    stage.Open(kScene + R"(
- use: templates/SceneTransitionCanvas
  SceneTransition: {originColorToFade: Custom, originColor: "#ff000080"})");
    stage.Frames();
    SceneTransition& own = SceneTransition::_instance();
    EXPECT_NE(&own, &service);
    // The last two digits of the colour, 80 in hexadecimal, are 128, hence an alpha of 128 / 255,
    // about 0.502.
    EXPECT_EQ(own.imageForTransition().color, (Color{1, 0, 0, 128 / 255.f}));
    EXPECT_EQ(own.previouSceneName, "Test");
    // Loading through the older overlay shows that it still works after losing the handle.
    service.LoadScene("TransitionTarget");
    stage.Frames(2);
    EXPECT_EQ(World::Get().FindAll<SceneTransition>().size(), 2u);
    EXPECT_EQ(&SceneTransition::_instance(), &own);
}

TEST_F(Transition, SceneDataAndTheDriverChangeSceneInOneSecond) {
    // The switcher's button goes through white; the driver's "--scene" opens a scene as the menu does, through black.
    const std::tuple<const char*, const char*, Color> senders[] = {
        {"Switcher", "GoToScene", {1, 1, 1, 1}}, {"[Scene Transition Controller]", "OpenScene", {0, 0, 0, 1}}};
    for (const auto& [receiver, action, color] : senders) {
        SCOPED_TRACE(action);
        stage.Open(kScene + "- {name: Switcher, SceneSwitcher: {}}");
        ASSERT_TRUE(World::Get().Send(receiver, action, "TransitionTarget"));
        EXPECT_TRUE(Played());
        // 0.25 s is the moment of full cover for a change of 1 s, so the colour can be compared
        // with alpha 1. At 0.6 s the change, due to end at 0.5 s plus two frames, is over.
        stage.Wait(0.25f);
        EXPECT_EQ(service.imageForTransition().color, color);
        stage.Wait(0.35f);
        EXPECT_EQ(World::Get().activeScene(), "TransitionTarget");
        EXPECT_FALSE(blocking());
    }
}

}  // namespace
}  // namespace CoreUtils

namespace OrvelUtils::OVToolkitUtilities::AppUtils::Components {
namespace {

using engine::Color;

TEST(ScreenTransition, ShowsItsBlindsThenHidesThemInAutoModeOnly) {
    Stage stage;
    ScreenTransition& blinds = ScreenTransition::Instance();
    stage.Frames();
    const engine::Image& image = blinds.ImageForTransition();
    std::vector<float> alphaWhenFadedOut;
    ScreenTransition::OnFadeOut().Subscribe(&blinds, [&] { alphaWhenFadedOut.push_back(image.color.a); });
    for (const bool automatic : {true, false}) {
        SCOPED_TRACE(automatic);
        ScreenTransition::SetMode(automatic);
        blinds.ShowBlindsRoutine(1, Color{0, 0, 0, 1});
        EXPECT_TRUE(image.raycastTarget);
        stage.Wait(0.5f);
        EXPECT_EQ(image.color.WithAlpha(1), (Color{0, 0, 0, 1}));
        // The list is not cleared between the rounds, so one event in each gives 1 and then 2
        // entries.
        ASSERT_EQ(alphaWhenFadedOut.size(), automatic ? 1u : 2u);
        EXPECT_GT(alphaWhenFadedOut.back(), 0.99f);
        stage.Wait(0.55f);
        // At 1.05 s the full second of showing and hiding has passed. Without the automatic mode
        // the blinds stay opaque and keep blocking, which is the state that the hiding after the
        // loop starts from.
        EXPECT_EQ(image.color.a, automatic ? 0 : 1);
        EXPECT_EQ(image.raycastTarget, !automatic);
    }
    blinds.HideBlindsRoutine(0.2f);
    stage.Wait(0.2f);
    EXPECT_FALSE(image.raycastTarget);
    blinds.ForceToHide();
    EXPECT_FALSE(blinds.object().activeSelf());
    EXPECT_EQ(&ScreenTransition::Instance(), &blinds);
}

}  // namespace
}  // namespace OrvelUtils::OVToolkitUtilities::AppUtils::Components
