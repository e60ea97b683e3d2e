/*
 * Drives draggable items, drop areas, the idle hint and the element animator through staged
 * scenes, and checks the order in which their steps run. In the drag scene each step is a process
 * whose start writes its name to a shared log, next to entries for the item's own events. A test
 * opens the scene, presses, drags and lifts, then takes the log and compares it. The hint tests
 * work by the clock instead: they look at where the hand points after given waits.
 */
#include <gmock/gmock.h>

#include <functional>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "gameplay/GameSystems/DragSystem/DraggableElement.h"
#include "gameplay/GameSystems/DragSystem/DropArea.h"
#include "gameplay/GameSystems/DragSystem/HintController.h"
#include "gameplay/GameSystems/ElementAnimator.h"
#include "support/Stage.h"

using namespace engine;
using namespace Quillo;
using Quillo::DragAndDropSystem::DraggableElement;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Every step is a mark that completes at once; the log holds the names of those started, in order.
constexpr const char* kScene = R"(
- {name: Camera, Camera: {}, ColliderRaycaster: {}}
- {name: EventSystem, EventSystem: {}, PointerInputModule: {}}
- name: Steps
  children:
  - {name: AreaRight, SwitchEnableProcess: {duration: 0}}
  - {name: AreaWrong, SwitchEnableProcess: {duration: 0}}
  - {name: OverRight, SwitchEnableProcess: {duration: 0}}
  - {name: OverWrong, SwitchEnableProcess: {duration: 0}}
  - {name: Placed, SwitchEnableProcess: {duration: 0}}
  - {name: Wrong, SwitchEnableProcess: {duration: 0}}
  - {name: Empty, SwitchEnableProcess: {duration: 0}}
  - {name: Lift, SwitchEnableProcess: {duration: 0}}
  - {name: Drop, SwitchEnableProcess: {duration: 0}}
  - {name: Down, SwitchEnableProcess: {duration: 0}}
  - {name: Up, SwitchEnableProcess: {duration: 0}}
  - {name: Unlock, SwitchEnableProcess: {duration: 1}}
  - {name: Done, SwitchEnableProcess: {duration: 1}}
  - {name: Appear, SwitchEnableProcess: {duration: 0}}
- name: Right
  at: [-4, -3]
  size: [2, 2]
  DropArea: {availableItemsForDrop: [/Item], correctDropProcesses: [/Steps/AreaRight], incorrectDropProcesses: [/Steps/AreaWrong]}
# Overlaps Right; the judge asks it second, so it never decides there.
- name: Over
  at: [-3.5, -3]
  size: [3, 3]
  DropArea: {correctDropProcesses: [/Steps/OverRight], incorrectDropProcesses: [/Steps/OverWrong]}
- {name: Judge, DragResultService: {dropAreas: [/Right, /Over]}}
- name: Item
  at: [0, 3]
  Sprite: {picture: common/card, width: 2, height: 2}
  BoxCollider: {}
  DraggableElement:
    dragChecker: /Judge
    correctDragProcesses: [/Steps/Placed]
    incorrectDragProcesses: [/Steps/Wrong]
    dragOnEmptySpaceProcesses: [/Steps/Empty]
    unlockDragProcesses: [/Steps/Unlock]
    dragStartProcesses: [~, /Steps/Lift]
    dragEndProcesses: [/Steps/Drop]
    pointerDownProcesses: [/Steps/Down]
    pointerUpProcesses: [/Steps/Up]
    spawnProcess: /Steps/Appear
    handleCompleteProcess: /Steps/Done
)";

class DragSystem : public testing::Test {
protected:
    void Open(const std::string& itemSettings = "") {
        std::string scene = kScene;
        // The scene text ends inside the item's DraggableElement, so four spaces of indent put the
        // extra setting among its fields. This works just while that block stays last in kScene.
        if (!itemSettings.empty()) scene += "    " + itemSettings + "\n";
        stage.Open(scene);
        stage.Frames(2);
        // Subscribed after two frames, so steps that start while the scene opens are not in the
        // log. The name is copied into the handler, which outlives this loop.
        for (ProcessBase* step : World::Get().FindAll<ProcessBase>()) {
            const std::string name = step->object().name;
            step->ProcessStarted.Subscribe(Owner(step), [this, name] { log.push_back(name); });
        }
        DraggableElement& it = item();
        it.DragEnded.Subscribe(Owner(&it), [this](bool correct) { log.push_back(correct ? "ended right" : "ended"); });
        it.HandleStarted.Subscribe(Owner(&it), [this] { log.push_back("handle started"); });
        it.Handled.Subscribe(Owner(&it), [this] { log.push_back("handled"); });
        it.ExitedFromDropArea.Subscribe(Owner(&it), [this](DraggableElement&, bool) { ++framesOutside; });
        it.EnteredInDropArea.Subscribe(Owner(&it), [this](DraggableElement&, bool correct) {
            if (correct) ++framesOverRight;
        });
    }
    DraggableElement& item() { return stage.Get<DraggableElement>("Item"); }
    Vec2 ItemAt() { return item().transform().position(); }

    void Press(Vec2 at) {
        Input::Get().FingerDown(1, Camera::MainToScreen() * at);
        stage.Frames();
    }
    /// Holds the finger still long enough for the item to reach it.
    void DragTo(Vec2 to) {
        Input::Get().FingerMove(1, Camera::MainToScreen() * to);
        stage.Wait(1);
    }
    void Lift() {
        Input::Get().FingerUp(1);
        stage.Frames();
    }
    std::vector<std::string> Take() { return std::exchange(log, {}); }

    // The log outlives the stage: closing the stage lets go of a finger still down, which runs steps that log.
    std::vector<std::string> log;
    int framesOutside = 0, framesOverRight = 0;
    Stage stage;
};

TEST_F(DragSystem, EachKindOfDropRunsItsStepsInOrderAndLocksOnlyOnAnArea) {
    // Right spans x from -5 to -3 and Over from -5 to -2. The drop at x = -4 is in both, and Right
    // accepts the item; x = -2.5 is in Over alone, which lists no items and so judges it wrong;
    // (4, 0) is in neither.
    const struct {
        Vec2 to;
        std::vector<std::string> steps;
        bool lockedAfter;
    } cases[] = {
        // Inside both areas: only the first in the judge's list acts.
        {{-4, -3}, {"Drop", "AreaRight", "ended right", "handle started", "Placed"}, true},
        {{-2.5f, -3}, {"Drop", "OverWrong", "ended", "Wrong"}, true},
        {{4, 0}, {"Drop", "ended", "Empty"}, false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.to.x);
        Open();
        Press({0, 3});
        // The item's start list begins with an empty entry, which is passed over.
        EXPECT_THAT(Take(), ElementsAre("Lift", "Down"));
        EXPECT_TRUE(item().IsDragging());
        DragTo(each.to);
        EXPECT_LT(glm::distance(ItemAt(), each.to), 0.05f);
        Lift();
        std::vector<std::string> expected = each.steps;
        expected.push_back("Up");
        EXPECT_EQ(Take(), expected);
        EXPECT_FALSE(item().IsDragging());
        // An area switches the item off whether the drop was right or wrong; a miss leaves it
        // ready for another try.
        EXPECT_EQ(item().enabled(), !each.lockedAfter);
    }
}

TEST_F(DragSystem, ALockedItemTakesNoTouchUntilAnUnlockStepCompletes) {
    Open();
    Press({0, 3});
    DragTo({-2.5f, -3});
    Lift();
    Take();
    // The item still lies where it was dropped, so this press hits it, but a locked item starts no
    // step.
    Press({-2.5f, -3});
    Lift();
    EXPECT_THAT(Take(), IsEmpty());
    stage.Get<ProcessBase>("Unlock").StartProcess();
    // The unlock step takes 1 second and the item is free once it completes; a press on the same
    // spot then picks it up again.
    stage.Wait(1.1f);
    EXPECT_TRUE(item().enabled());
    Press({-2.5f, -3});
    EXPECT_THAT(Take(), ElementsAre("Unlock", "Lift", "Down"));
}

TEST_F(DragSystem, TheItemGlidesToTheFingerAndReportsTheAreaUnderItEveryFrame) {
    Open();
    Press({0, 3});
    // Moves the finger without DragTo, whose one-second wait would hide the first frame of the
    // glide.
    Input::Get().FingerMove(1, Camera::MainToScreen() * Vec2(0, 0));
    stage.Frames();
    // Only a small share of the gap closes at first.
    EXPECT_GT(ItemAt().y, 2.9f);
    // The first frame closed less than 0.1 of the 3 units; half a second later under 0.2 is left.
    stage.Wait(0.5f);
    EXPECT_LT(ItemAt().y, 0.2f);
    EXPECT_GT(framesOutside, 25);
    Input::Get().FingerMove(1, Camera::MainToScreen() * Vec2(-4, -3));
    stage.Wait(2);
    // Two seconds are 120 frames, so the bound leaves room for those the item needs to reach
    // Right.
    EXPECT_GT(framesOverRight, 100);
    EXPECT_LT(glm::distance(ItemAt(), Vec2(-4, -3)), 1e-4f);  // stuck to the finger after two seconds
    Lift();
}

TEST_F(DragSystem, AutoHandleEndsTheDragOverItsPlaceAndTheLaterLiftDoesNothing) {
    Open("autoHandle: true");
    Press({0, 3});
    Take();
    DragTo({-4, -3});
    EXPECT_FALSE(item().IsDragging());
    // No Up here, as the finger is still down; the lift after it logs nothing either, because the
    // drag has ended already.
    EXPECT_THAT(Take(), ElementsAre("Drop", "AreaRight", "ended right", "handle started", "Placed"));
    Lift();
    EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(DragSystem, TheHandleStepMarksItDoneAndASwitchedOffAreaIsNeverHit) {
    Open("enabledAtStart: false");
    EXPECT_FALSE(item().enabled());
    item().Respawn();
    EXPECT_TRUE(item().IsSpawned());
    EXPECT_THAT(Take(), ElementsAre("Appear"));
    item().SetEnabled(true);

    // With both areas off, a drop at their spot counts as one on empty space: Empty runs, and
    // neither area's step does.
    stage.Get<DragAndDropSystem::DropArea>("Right").SetEnabled(false);
    stage.Get<DragAndDropSystem::DropArea>("Over").SetEnabled(false);
    Press({0, 3});
    DragTo({-4, -3});
    Lift();
    EXPECT_THAT(Take(), ElementsAre("Lift", "Down", "Drop", "ended", "Empty", "Up"));

    // Done is the item's handleCompleteProcess: Handled is raised when it completes, a second
    // after its start, hence the order in the log.
    stage.Get<ProcessBase>("Done").StartProcess();
    stage.Wait(1.1f);
    EXPECT_TRUE(item().IsHandled());
    EXPECT_THAT(Take(), ElementsAre("Done", "handled"));
}

// An area that is out of play, by its own switch, its object's or a scale of nothing, is passed over: the area
// under it decides.
TEST_F(DragSystem, AnAreaOutOfPlayIsPassedOverForTheOneUnderIt) {
    // Each way takes out Right alone. Over then judges the drop at (-4, -3) and, having no
    // available items listed, calls it wrong; with Right in play the same drop would be right.
    const std::pair<const char*, std::function<void(Object&)>> ways[] = {
        {"switched off", [](Object& area) { area.Require<DragAndDropSystem::DropArea>().SetEnabled(false); }},
        {"on a switched-off object", [](Object& area) { area.SetActive(false); }},
        {"scaled to nothing", [](Object& area) { area.scale = Vec3(0); }},
    };
    for (const auto& [way, takeOut] : ways) {
        SCOPED_TRACE(way);
        Open();
        takeOut(stage.Find("Right"));
        Press({0, 3});
        DragTo({-4, -3});
        Lift();
        EXPECT_THAT(Take(), ElementsAre("Lift", "Down", "Drop", "OverWrong", "ended", "Wrong", "Up"));
    }
}

TEST(DragSystemData, AnItemWithoutItsHandleStepIsReported) {
    // The missing handleCompleteProcess is reported as a fault, not thrown, and the judge's empty
    // area list adds no second one.
    Stage stage(R"(
- {name: Judge, DragResultService: {}}
- {name: Item, DraggableElement: {dragChecker: /Judge}}
)");
    EXPECT_THAT(TakeFaults(), ElementsAre(testing::HasSubstr("Handle process is not assigned!")));
}

/// Areas and elements laid out for the idle hint: only the pairs that a child could still play count.
class IdleHint : public testing::Test {
protected:
    // Leaves one playable pair, C and Open, so the hint has no choice. A's area lies at x = 40,
    // off the screen; B is done; Unspawned never gets its Respawn; Away is at y = 30. The
    // unplayable ones are listed before C, so simply taking the first entry would fail.
    IdleHint() {
        stage.Open(R"(
- {name: Camera, Camera: {}, ColliderRaycaster: {}}
- {name: EventSystem, EventSystem: {}, PointerInputModule: {}}
- {name: DoneA, SwitchEnableProcess: {duration: 0}}
- {name: DoneB, SwitchEnableProcess: {duration: 0}}
- {name: DoneC, SwitchEnableProcess: {duration: 0}}
- {name: Judge, DragResultService: {dropAreas: [/OffScreen, /Full, /Open]}}
- {name: OffScreen, at: [40, 0], size: [2, 2], DropArea: {availableItemsForDrop: [/A]}}
- {name: Full, at: [0, -4], size: [2, 2], DropArea: {availableItemsForDrop: [/B]}}
- {name: Open, at: [4, -4], size: [2, 2], DropArea: {availableItemsForDrop: [/Unspawned, /Away, /C]}}
- {name: A, at: [-4, 3], Sprite: {picture: common/card, width: 1.6}, BoxCollider: {}, DraggableElement: {dragChecker: /Judge, handleCompleteProcess: /DoneA}}
- {name: B, at: [-2, 3], Sprite: {picture: common/card, width: 1.6}, BoxCollider: {}, DraggableElement: {dragChecker: /Judge, handleCompleteProcess: /DoneB}}
- {name: Unspawned, at: [0, 3], DraggableElement: {dragChecker: /Judge, handleCompleteProcess: /DoneC}}
- {name: Away, at: [0, 30], DraggableElement: {dragChecker: /Judge, handleCompleteProcess: /DoneC}}
- {name: C, at: [2, 3], Sprite: {picture: common/card, width: 1.6}, BoxCollider: {}, DraggableElement: {dragChecker: /Judge, handleCompleteProcess: /DoneC}}
- name: Hint
  Quillo.HintController: {hintSpriteRenderer: Hand, dropAreas: [/OffScreen, /Full, /Open], timeForTip: 3, _delayBeforeStartGame: 2}
  children:
  - {name: Hand, Sprite: {picture: common/hint-hand, order: 500}}
)");
        for (const char* name : {"A", "B", "Away", "C"}) stage.Get<DraggableElement>(name).Respawn();
        stage.Get<ProcessBase>("DoneB").StartProcess();  // B is in its place already
    }
    HintController& hint() { return *HintController::Instance(); }
    static bool Near(std::optional<Vec2> point, Vec2 to) { return point && glm::distance(*point, to) < 0.01f; }

    Stage stage;
};

TEST_F(IdleHint, AfterTheStartDelayAndTheIdleTimeItGlidesFromAPlayableItemToItsArea) {
    // The start delay of 2 seconds and the idle time of 3 put the show at 5: nothing at 4.8, the
    // hand over C at 5.2.
    stage.Wait(4.8f);
    EXPECT_FALSE(hint().PointedAt());
    stage.Wait(0.4f);
    EXPECT_TRUE(Near(hint().PointedAt(), {2, 3}));
    EXPECT_FALSE(hint().Pressing());
    std::vector<Vec2> pressed;
    // 150 frames are 2.5 seconds, enough for the rest of the show. Points are kept just while the
    // hand presses, so the list runs from picking up C to letting go near Open.
    for (int frame = 0; frame < 150; ++frame) {
        if (hint().Pressing()) pressed.push_back(*hint().PointedAt());
        stage.Frames();
    }
    ASSERT_GT(pressed.size(), 30u);
    EXPECT_TRUE(Near(pressed.front(), {2, 3}));
    EXPECT_LT(glm::distance(pressed.back(), Vec2(4, -4)), 0.2f);
    EXPECT_FALSE(hint().PointedAt());  // a show lasts 2.2 s
}

TEST_F(IdleHint, APressOnAnItemStartsTheIdleCountAgain) {
    // The press at 4.5 seconds moves the show from 5 to about 7.5, so 5.5 finds no hand and 7.7
    // does. The idle time alone starts again; with the start delay as well it would be 9.5.
    stage.Wait(4.5f);
    Input::Get().FingerDown(1, Camera::MainToScreen() * Vec2(2, 3));
    stage.Frames();
    Input::Get().FingerUp(1);
    stage.Wait(1);
    EXPECT_FALSE(hint().PointedAt());
    stage.Wait(2.2f);
    EXPECT_TRUE(hint().PointedAt());
}

TEST(ElementAnimatorTest, PlaysOnceOverIdleAndReportsWhatStarted) {
    Stage stage(R"(
- name: Card
  size: [200, 200]
  UiSkeleton: {skeleton: waver}
  AudioSource: {}
  InteractiveElement: {}
  ElementAnimator: {visual: ., idleAnimation: rest, tapAnimation: wave, enterAnimation: wave, tapSound: click}
)");
    stage.Frames(2);
    auto& animator = stage.Get<UI::ElementAnimator>("Card");
    std::vector<std::pair<UI::InteractiveElementAnimationState, float>> states;
    animator.StateChanged.Subscribe(Owner(&animator), [&](UI::InteractiveElementAnimationState state, float seconds) {
        states.emplace_back(state, seconds);
    });
    // Three calls, one start: the repeat while wave is playing and the empty name are both
    // ignored.
    animator.TryPlayAnimation("wave");
    animator.TryPlayAnimation("wave");  // already playing
    animator.TryPlayAnimation("");
    EXPECT_TRUE(stage.Get<AudioSource>("Card").playing());
    EXPECT_FLOAT_EQ(animator.CurrentAnimationDuration(), 0.5f);
    stage.Wait(0.7f);
    // Wave lasts 0.5 seconds, so by 0.7 the idle loop, 2 seconds long, is back and has been
    // reported as a state of its own.
    EXPECT_FLOAT_EQ(animator.CurrentAnimationDuration(), 2);
    using State = UI::InteractiveElementAnimationState;
    // A name used both for the tap and the entry counts as the tap.
    EXPECT_THAT(states, ElementsAre(std::pair(State::TapAnimation, 0.5f), std::pair(State::IdleAnimation, 2.f)));
}

TEST(ElementAnimatorTest, AnIdleLoopTheSkeletonLacksRefusesTheScene) {
    // The stage is built first, so the expected throw can come only from opening the scene.
    Stage stage;
    EXPECT_THROW(
        stage.Open("[{name: Card, UiSkeleton: {skeleton: waver}, ElementAnimator: {visual: ., idleAnimation: nap}}]"),
        std::exception);
}

}  // namespace
