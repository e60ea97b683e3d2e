/*
 * Drives fingers, mouse and keys through Input and reads back what the objects of a small scene
 * heard. Input calls are only queued; the frames that follow play them, and the pointer module
 * passes each event to a handler under the pointer. PointerProbe keeps one shared log of these
 * events, so a test has to queue its input, run enough frames and then take the log. The scene
 * sets a plain button beside a draggable list with a row inside, so that presses can be contested
 * between parent and child.
 */
#include <gtest/gtest.h>

#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/input/PointerInputModule.h"
#include "support/PointerProbe.h"
#include "support/Stage.h"

namespace engine {
namespace {

// Places are centres: List reaches from 0 to 200 in height and Row from 75 to 125, so 180 hits
// List alone and 100 hits Row in front of it.
const Vec2 kOnButton{100, 100}, kOnList{500, 180}, kOnRow{500, 100}, kNowhere{900, 900};

struct Pointers : testing::Test {
    Stage stage{R"(
- {name: EventSystem, EventSystem: {}, PointerInputModule: {}}
- name: Screen
  FlatRaycaster: {}
  children:
    - {name: Button, at: [100, 100], size: [100, 100], PointerProbe: {}, children: [{name: Icon, size: [50, 50]}]}
    - name: List
      at: [500, 100]
      size: [200, 200]
      DragProbe: {}
      children: [{name: Row, size: [200, 50], PointerProbe: {}}]
)"};
    Input& input = Input::Get();

    // Returns only what was heard since the last call, because taking the log also empties it.
    std::string Heard(int frames = 1) {
        stage.Frames(frames);
        return PointerProbe::Take();
    }
};

TEST_F(Pointers, TapsWithinOneFrameAllArriveAtTheNearestHandler) {
    for (const int contact : {7, 8}) {
        // Both taps are queued before a frame runs, and none may be merged or lost. Icon lies on
        // top but has no handler, so its parent Button hears them.
        input.FingerDown(contact, kOnButton);
        input.FingerUp(contact);
    }
    EXPECT_EQ(Heard(4), "Button down, Button up, Button click, Button down, Button up, Button click");
}

TEST_F(Pointers, AReleaseElsewhereIsNoClick) {
    input.FingerDown(0, kOnButton);
    input.FingerMove(0, kNowhere);
    // The release still goes to the object that was pressed, but a click needs the pointer to be
    // over it too.
    input.FingerUp(0);
    EXPECT_EQ(Heard(3), "Button down, Button up");
    EXPECT_EQ(input.pointerPosition(), kNowhere);
    EXPECT_TRUE(input.pointerWentUp());
}

TEST_F(Pointers, ADragPastTheThresholdTakesThePressFromAChild) {
    input.FingerDown(0, kOnRow);
    input.FingerMove(0, kOnRow + Vec2(5, 0));
    EXPECT_EQ(Heard(2), "Row down");
    // A move of 5 stays a press, while 30 makes it a drag. The pointer is still on Row at 530, so
    // without the drag this release would have been a click.
    input.FingerMove(0, kOnRow + Vec2(30, 0));
    input.FingerUp(0);
    EXPECT_EQ(Heard(2), "List begin, Row up, List drag, List end");
}

TEST_F(Pointers, ADisabledHandlerIsPassedOver) {
    stage.Get<PointerProbe>("Row").SetEnabled(false);
    input.FingerDown(0, kOnRow);
    EXPECT_EQ(Heard(), "List down");
}

TEST_F(Pointers, WithMultiTouchOffTheNewestFingerPlays) {
    input.multiTouch = false;
    input.FingerDown(0, kOnList);
    EXPECT_EQ(Heard(), "List down");
    // Fingers 1 and 2 land in the same frame, so Row never hears of finger 1. Afterwards the older
    // fingers may move and lift without touching the press of finger 2.
    input.FingerDown(1, kOnRow);
    input.FingerDown(2, kOnButton);
    EXPECT_EQ(Heard(), "List up, Button down");
    input.FingerMove(0, kNowhere);
    input.FingerUp(0);
    input.FingerUp(1);
    EXPECT_EQ(Heard(2), "");
    EXPECT_TRUE(input.pointerHeld());
    EXPECT_EQ(input.pointerPosition(), kOnButton);
}

TEST_F(Pointers, TheBackgroundCancelsAPressWhetherOrNotFramesRunThere) {
    // With 0 frames the pause is over before a frame could notice it, so the cancelling cannot
    // depend on a frame running while paused.
    for (const int frames : {0, 3}) {
        input.FingerDown(0, kOnButton);
        stage.Frames();
        stage.engine->SetPaused(true);
        stage.Frames(frames);
        stage.engine->SetPaused(false);
        input.FingerUp(0);
        EXPECT_EQ(Heard(3), "Button down, Button up") << frames;
        EXPECT_FALSE(input.pointerHeld());
    }
}

TEST_F(Pointers, SwitchingTheEventSystemOffEndsThePress) {
    input.FingerDown(0, kOnButton);
    stage.Frames();
    // No frame runs between off and on, so the switch itself must drop the press; otherwise the
    // release would click.
    stage.Get<EventSystem>("EventSystem").SetEnabled(false);
    stage.Get<EventSystem>("EventSystem").SetEnabled(true);
    input.FingerUp(0);
    EXPECT_EQ(Heard(2), "Button down, Button up");
}

TEST_F(Pointers, TheMouseClicksOnceAsAFingerOrAsItselfAndScrolls) {
    for (const bool asFinger : {true, false}) {
        input.mouseIsFinger = asFinger;
        input.MouseMove(kOnButton);
        input.MousePress(MouseButton::Left, true);
        input.MousePress(MouseButton::Left, false);
        EXPECT_EQ(Heard(3), "Button down, Button up, Button click") << asFinger;
        input.Wheel({0, 1});
        EXPECT_EQ(Heard(2), "Button scroll");
    }
}

TEST_F(Pointers, AMouseHeldStillFindsWhatMovesUnderIt) {
    const auto& module = stage.Get<PointerInputModule>("EventSystem");
    input.MouseMove(kOnButton);
    stage.Frames(3);
    // The focused object is the one hit, whether or not it has a handler.
    EXPECT_EQ(module.GetCurrentFocusedObject()->name, "Icon");
    // Only the button moves, so the module has to look again under a mouse that sent no event.
    stage.Find("Button").offset.y += 500;
    stage.Frames(3);
    EXPECT_FALSE(module.GetCurrentFocusedObject());
    input.MousePress(MouseButton::Right, true);
    input.MousePress(MouseButton::Right, false);
    EXPECT_EQ(Heard(3), "");
    stage.Find("Button").offset.y -= 500;
    stage.Frames(3);
    input.MousePress(MouseButton::Right, true);
    input.MousePress(MouseButton::Right, false);
    EXPECT_EQ(Heard(3), "Button down, Button up, Button click");
}

TEST_F(Pointers, AHeldDirectionMovesOnceAndRepeatsAfterTheDelay) {
    struct Mover : Component, MoveHandler {
        void OnMove(MoveEvent& event) override { moves += event.direction == MoveDirection::Right; }
        int moves = 0;
    };
    const auto& mover = stage.Find("Button").Add<Mover>();
    stage.Wait(1);
    EventSystem::Current()->Select(stage.Find("Button"));
    input.KeyPress(Key::Right, true);
    // The press itself makes the first move. The delay is longer than 0.45 seconds, and by 0.7
    // seconds two repeats have followed.
    stage.Wait(0.45f);
    EXPECT_EQ(mover.moves, 1);
    stage.Wait(0.25f);
    EXPECT_EQ(mover.moves, 3);
}

TEST_F(Pointers, AThrowingHandlerThatDestroysItsObjectCostsOneCall) {
    struct Bomb : Component, PointerDownHandler {
        void OnPointerDown(PointerEvent&) override {
            object().Destroy();
            throw std::runtime_error("bang");
        }
    };
    // Bomb sits between two probes. Both must hear the press although Bomb throws, and the release
    // finds no object left to tell.
    stage.Find("Button").Add<Bomb>();
    stage.Find("Button").Add<PointerProbe>();
    input.FingerDown(0, kOnButton);
    input.FingerUp(0);
    EXPECT_EQ(Heard(2), "Button down, Button down");
    EXPECT_EQ(TakeFaults().size(), 1u);
}

}  // namespace
}  // namespace engine
