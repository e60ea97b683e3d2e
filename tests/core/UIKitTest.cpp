/*
 * Loads small scenes from text into a Stage, drives the UI kit's components through their public
 * calls and reads back colours, offsets, positions and the sounds started. Time passes through
 * Wait and Frames, so what a check sees depends on how long the steps before it have run.
 */
#include <gtest/gtest.h>

#include "core/UIKit/SoundPlayer.h"
#include "core/UIKit/StateButton.h"
#include "core/UIKit/Switcher.h"
#include "engine/audio/Mixer.h"
#include "engine/ui/Image.h"
#include "support/Stage.h"

namespace OrvelUtils::OVToolkitUIElements::UIKit {
namespace {

TEST(StateButton, ItsLookStaysInStepWhenItIsChangedBeforeItIsFirstActive) {
    Stage stage(R"(
- name: Page
  children: [{name: Key, active: false, Image: {}, StateButton: {_stateColor: "#ff0000", _isPressed: true}}])");
    engine::Object& key = *stage.Find("Page").children().at(0);
    // Resetting twice must do no more than resetting once: the image keeps its default colour, and
    // the one ChangeState that follows leads to the pressed red.
    key.Require<StateButton>().ResetState();
    key.Require<StateButton>().ResetState();
    EXPECT_EQ(key.Require<engine::Image>().color, engine::Color());
    key.Require<StateButton>().ChangeState();
    key.SetActive(true);
    EXPECT_EQ(key.Require<engine::Image>().color, (engine::Color{1, 0, 0, 1}));
}

TEST(Switcher, TheKnobReachesItsEndsEvenAfterAQuickSecondTap) {
    Stage stage(
        "[{name: S, Image: {}, StateButton: {}, Switcher: {_slider: Knob}, children: [{name: Knob, at: [40, 0]}]}]");
    auto& switcher = stage.Get<Switcher>("S");
    switcher.ChangeState();
    stage.Wait(0.25f);
    EXPECT_EQ(stage.Find("Knob").offset.x, -40);
    switcher.ChangeState();
    stage.Wait(0.05f);
    // Cuts the way back short after 0.05 s, with the knob between its ends. An end worked out from
    // that passing offset would miss -40. Three changes, an odd number, leave the button pressed.
    switcher.ChangeState();
    stage.Wait(0.25f);
    EXPECT_EQ(stage.Find("Knob").offset.x, -40);
    EXPECT_TRUE(stage.Get<StateButton>("S").IsPressedState());
}

TEST(SoundPlayer, QuickClicksShareOneSoundAndOneCallbackEvenIfTheObjectIsHidden) {
    Stage stage("[{name: P, SoundPlayer: {}}]");
    auto& player = stage.Get<SoundPlayer>("P");
    std::string calls;
    player.PlayClickSound();
    stage.Wait(0.1f);
    player.PlayClickSound([&] { calls += "a"; });
    player.PlayClickSound([&] { calls += "b"; });
    player.object().SetActive(false);
    stage.Wait(0.25f);
    // By now 0.35 s have passed since the first click and 0.25 s since the callbacks were handed
    // over. The next 0.1 s brings the first callback; the second is dropped.
    EXPECT_EQ(calls, "");
    stage.Wait(0.1f);
    EXPECT_EQ(calls, "a");
    stage.Wait(1);
    EXPECT_EQ(calls, "a");
    EXPECT_EQ(engine::Mixer::Get().TakeStarted().size(), 1u);
}

TEST(AdaptiveLayoutGroup, LaysOutAlongTheAxisGivenInTheScene) {
    Stage stage(R"(
- name: Row
  size: [400, 400]
  AdaptiveLayoutGroup: {_isVertical: false, controlWidth: false, controlHeight: false}
  children: [{name: A, size: 100}, {name: B, size: 100}])");
    stage.Frames();
    EXPECT_EQ(stage.Find("B").position() - stage.Find("A").position(), engine::Vec3(100, 0, 0));
}

}  // namespace
}  // namespace OrvelUtils::OVToolkitUIElements::UIKit
