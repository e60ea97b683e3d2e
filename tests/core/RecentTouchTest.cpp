/*
 * Plays several fingers against an input module that lets one finger at a time act, normally the
 * most recent, and then tests the back key. Down, Move and Up send an event at a world position,
 * run a frame and return what the probes on A and B heard during it, so a test reads as a list of
 * steps with their effects. UseSource swaps in another rule for which finger takes over. The back
 * key tests depend on waits, since presses that come too close together are dropped.
 */
#include <gtest/gtest.h>

#include "core/BackButton/EscapeButtonClickHandler.h"
#include "core/RecentTouchOnlyInput/RaycastHelper.h"
#include "core/RecentTouchOnlyInput/RecentTouchOnlyInput.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "support/PointerProbe.h"
#include "support/Stage.h"

namespace {

using engine::Input;
using engine::Vec2;

// Ends in a line break, so that one more scene entry can be appended straight after it.
const std::string kThings = R"(
- {name: Camera, Camera: {}, ColliderRaycaster: {}}
- {name: A, at: [-3, 0], BoxCollider: {size: 2}, DragProbe: {}}
- {name: B, at: [3, 0], BoxCollider: {size: 2}, PointerProbe: {}}
)";
// The first two match the places of A and B above. The boxes reach from -1 to 1 in height, so a
// point at height 4 misses both.
const Vec2 kA{-3, 0}, kB{3, 0}, kNowhere{0, 4};

struct RecentTouch : testing::Test {
    Stage stage{kThings + "- use: templates/event-system"};

    // Reopens the scene with a hand-written event system; the argument is a component entry that
    // goes inside the object's braces.
    void UseSource(const std::string& source) {
        stage.Open(kThings + "- {name: EventSystem, EventSystem: {}, RecentTouchOnlyInputModule: {}, " + source + "}");
    }
    // Input takes effect while a frame runs, so the frame has to come before the log is taken.
    std::string Heard() {
        stage.Frames();
        return PointerProbe::Take();
    }
    std::string Down(int finger, Vec2 at) {
        // Probes are placed in world units but fingers in screen points, so the position goes
        // through the main camera.
        Input::Get().FingerDown(finger, engine::Camera::MainToScreen() * at);
        return Heard();
    }
    std::string Move(int finger, Vec2 to) {
        Input::Get().FingerMove(finger, engine::Camera::MainToScreen() * to);
        return Heard();
    }
    std::string Up(int finger) {
        Input::Get().FingerUp(finger);
        return Heard();
    }
};

TEST_F(RecentTouch, ANewFingerEndsTheOldOnesDragForGood) {
    for (const bool multiTouch : {true, false}) {
        SCOPED_TRACE(multiTouch);
        Input::Get().multiTouch = multiTouch;
        EXPECT_EQ(Down(1, kA), "A down");
        EXPECT_EQ(Move(1, kA + Vec2(0.5f)), "A begin, A drag");
        // The old finger gets its end and up in the same frame as the new press, but no click.
        EXPECT_EQ(Down(2, kB), "A end, A up, B down");
        EXPECT_EQ(Up(2), "B up, B click");
        // Lifting the second finger does not give the role back to the first, so its further
        // movement and release go unheard.
        EXPECT_EQ(Move(1, kA), "");
        EXPECT_EQ(Up(1), "");
    }
}

TEST_F(RecentTouch, OfTwoFingersInOneFrameTheFirstPlays) {
    // Sent directly instead of through Down, which would run a frame and separate the two presses.
    Input::Get().FingerDown(1, engine::Camera::MainToScreen() * kB);
    EXPECT_EQ(Down(2, kA), "B down");
}

TEST_F(RecentTouch, WithTheFlagOnOnlyAFingerThatHitsSomethingTakesOver) {
    UseSource("RecentTouchOnlyInput: {_cancelTouchIfNextInteractable: true}");
    EXPECT_FALSE(RaycastHelper::IsPointerOverUIObject());
    Down(1, kA);
    EXPECT_TRUE(RaycastHelper::IsPointerOverUIObject());
    // A press on nothing leaves the role with finger 1, whose drag carries on in the next step.
    // Finger 3 lands on B and does take over.
    EXPECT_EQ(Down(2, kNowhere), "");
    EXPECT_EQ(Move(1, kA + Vec2(0.5f)), "A begin, A drag");
    EXPECT_EQ(Down(3, kB), "A end, A up, B down");
}

TEST_F(RecentTouch, AFingerOnAnExceptionNeverPlaysEvenWithAReusedId) {
    UseSource("RecentTouchWithExceptions: {_exceptionColliders: [/B]}");
    Down(1, kA);
    EXPECT_EQ(Down(2, kB), "");
    EXPECT_EQ(Up(2), "");
    // Finger 1 still gets its click, so the press on the exception cancelled nothing.
    EXPECT_EQ(Up(1), "A up, A click");
    // With both fingers lifted the lowest id is free again. Being remembered under that id must
    // not let the new finger past the exception.
    EXPECT_EQ(Down(3, kB), "") << "it comes with the id of the finger that played last";
}

// Ids are given as the platform gives them, the lowest free one first, so a lone finger always comes back with the
// same id. The most recent finger stays remembered by its id once lifted, and a new finger with that id is it.
TEST_F(RecentTouch, TheMostRecentFingerIsRememberedWhenLiftedAndWhenItsIdComesBack) {
    for (const bool onlyOverSomething : {false, true}) {
        SCOPED_TRACE(onlyOverSomething);
        UseSource(std::string("RecentTouchOnlyInput: {_cancelTouchIfNextInteractable: ") +
                  (onlyOverSomething ? "true" : "false") + "}");
        // Filled by the cancel event with id and position, which together tell whose touch was
        // given up.
        std::vector<std::pair<int, Vec2>> cancelled;
        stage.Get<Orvel::RecentTouchOnlyInput::RecentTouchOnlyInput>("EventSystem")
            .OnTouchCancel.Subscribe(*stage.engine, [&](const engine::Touch& touch) {
                cancelled.emplace_back(touch.fingerId, touch.position);
            });
        EXPECT_EQ(Down(1, kA), "A down");
        EXPECT_EQ(Up(1), "A up, A click");
        if (onlyOverSomething) {
            // On nothing, the returning id does not take over but is still the most recent, so a finger on B
            // takes over from it.
            EXPECT_EQ(Down(2, kNowhere), "");
            // Finger 2 still holds id 0, so this finger gets another id and counts as a newcomer.
            EXPECT_EQ(Down(3, kB), "B down");
            EXPECT_EQ(Up(3), "B up, B click");
            EXPECT_EQ(Up(2), "");
            // The id is that of the first tap, but the position is where the returning finger
            // rests, not A.
            EXPECT_EQ(cancelled, (std::vector<std::pair<int, Vec2>>{{0, engine::Camera::MainToScreen() * kNowhere}}));
        } else {
            // The returning id hands the role to itself; its cancellation costs B nothing of the tap.
            EXPECT_EQ(Down(2, kB), "B down");
            EXPECT_EQ(Up(2), "B up, B click");
            // The cancelled touch carries the new finger's position, though the id is the one
            // remembered from the tap on A.
            EXPECT_EQ(cancelled, (std::vector<std::pair<int, Vec2>>{{0, engine::Camera::MainToScreen() * kB}}));
        }
    }
}

TEST(BackKey, IsRaisedAtMostOnceInSixTenthsOfASecondAndOnlyWithARunningEventSystem) {
    const std::string scene = "[{name: Back, EscapeButtonClickHandler: {}}, {use: templates/event-system}]";
    Stage stage(scene);
    stage.Open(scene);  // the second handler must not make the time count double
    int raises = 0;
    Orvel::core_utils::BackButton::EscapeButtonClickHandler::Subscribe(*stage.engine, [&] { ++raises; });
    // Waits, taps the key within one frame and returns the raises since the last call, setting the
    // count back to zero.
    const auto pressAfter = [&](float seconds) {
        stage.Wait(seconds);
        Input::Get().KeyPress(engine::Key::Back, true);
        Input::Get().KeyPress(engine::Key::Back, false);
        stage.Frames();
        return std::exchange(raises, 0);
    };
    // 0.4 s is too early. If two handlers both added to the time it would count as 0.8 s and the
    // key would be raised.
    EXPECT_EQ(pressAfter(0.4f), 0);
    // 0.4 + 0.3 = 0.7 s have passed since the start, so the dropped press did not restart the
    // time. The next two calls repeat this after a raise, with 0.5 and then 0.5 + 0.2.
    EXPECT_EQ(pressAfter(0.3f), 1);
    EXPECT_EQ(pressAfter(0.5f), 0);
    EXPECT_EQ(pressAfter(0.2f), 1);
    engine::EventSystem::Current()->SetEnabled(false);
    // A full second is long enough, so the disabled event system is what holds the key back.
    EXPECT_EQ(pressAfter(1), 0);
}

/// Writes down which of its operations the back key ran.
struct BackListener : engine::Component {
    void Close() { heard += "close;"; }
    void Open() { heard += "open;"; }
    std::string heard;
};
ENGINE_COMPONENT(BackListener, "BackListener");

TEST(BackKey, UnsubscribingRemovesOnlyTheMostRecentEqualSubscription) {
    using Orvel::core_utils::BackButton::EscapeButtonClickHandler;
    Stage stage(
        "[{name: Back, EscapeButtonClickHandler: {}}, {use: templates/event-system}, "
        "{name: First, BackListener: {}}, {name: Second, BackListener: {}}]");
    auto& first = stage.Get<BackListener>("First");
    auto& second = stage.Get<BackListener>("Second");
    // Waits 0.7 s, beyond the limit of 0.6, or the press would be dropped and look like a missing
    // subscription. The result is what First heard, a bar, then what Second heard.
    const auto press = [&] {
        first.heard.clear();
        second.heard.clear();
        stage.Wait(0.7f);
        Input::Get().KeyPress(engine::Key::Back, true);
        Input::Get().KeyPress(engine::Key::Back, false);
        stage.Frames();
        return first.heard + "|" + second.heard;
    };
    EscapeButtonClickHandler::Subscribe(&first, &BackListener::Close);
    EscapeButtonClickHandler::Subscribe(&first, &BackListener::Open);
    EscapeButtonClickHandler::Subscribe(&first, &BackListener::Close);
    EscapeButtonClickHandler::Subscribe(&second, &BackListener::Close);
    // Equal subscriptions are kept as separate entries and run in the order they were made.
    EXPECT_EQ(press(), "close;open;close;|close;");

    // The steps build on one another, so their order matters. Removing the later Close leaves
    // "close;open;", where removing the earlier one would leave "open;close;". The last row
    // repeats an operation that has no entry left and changes nothing.
    const std::tuple<BackListener*, void (BackListener::*)(), const char*> steps[] = {
        {&first, &BackListener::Close, "close;open;|close;"},  // the later of the two equal ones
        {&second, &BackListener::Open, "close;open;|close;"},  // never subscribed: nothing
        {&first, &BackListener::Open, "close;|close;"},
        {&first, &BackListener::Close, "|close;"},
        {&first, &BackListener::Close, "|close;"},
    };
    for (const auto& [target, operation, heard] : steps) {
        EscapeButtonClickHandler::Unsubscribe(target, operation);
        EXPECT_EQ(press(), heard);
    }
}

}  // namespace
