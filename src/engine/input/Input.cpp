/*
 * Queues device events as small functions and replays them when a frame begins. The feeding calls
 * append to the queue only while the window has focus. BeginFrame clears the flags of the last
 * frame, then runs the queue in order until a function returns false; that one and those behind it
 * stay for the next frame. Last, the primary pointer is derived from the newest finger, if that is
 * still listed.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

// The contact number of the mouse while it acts as a finger. It shares the fingerIds map with the
// device's contacts, so it sits at the far end of the range.
constexpr int64_t kMouseContact = std::numeric_limits<int64_t>::min();

}  // namespace

void Input::Switch::Set(bool down) {
    // A repeated report of the same state changes nothing, so wentDown marks only a real change.
    if (down == held) return;
    held = down;
    (down ? wentDown : wentUp) = true;
}

void Input::FingerDown(int64_t contact, Vec2 position) {
    if (hasFocus) pending.push_back([=, this] { return Land(contact, position); });
}

void Input::FingerMove(int64_t contact, Vec2 position) {
    if (hasFocus) pending.push_back([=, this] { return Move(contact, position); });
}

void Input::FingerUp(int64_t contact) {
    if (hasFocus) pending.push_back([=, this] { return Lift(contact); });
}

void Input::MouseMove(Vec2 position) {
    if (!hasFocus) return;
    pending.push_back([=, this] {
        // Move returns true at once for a contact that is not down, so plain mouse motion does not
        // wait. While the mouse presses as a finger, mouseAt waits together with the touch.
        if (!Move(kMouseContact, position)) return false;
        mouseSeen = true;
        mouseAt = position;
        if (!mouseIsFinger) pointerAt = position;
        return true;
    });
}

void Input::MousePress(MouseButton button, bool down) {
    if (hasFocus) pending.push_back([=, this] { return PressMouse(button, down); });
}

void Input::Wheel(Vec2 notches) {
    if (!hasFocus) return;
    pending.push_back([=, this] {
        mouseSeen = true;
        wheelTurn += notches;
        return true;
    });
}

void Input::KeyPress(Key key, bool down) {
    if (!hasFocus) return;
    pending.push_back([=, this] {
        keys[key].Set(down);
        return true;
    });
}

void Input::SetFocus(bool value) {
    hasFocus = value;
    if (hasFocus) return;
    pending.clear();
    // Events still queued are dropped, but the cancelling is itself queued, so that the current
    // frame's picture holds until BeginFrame. Buttons and keys are reset without reporting wentUp;
    // the primary pointer does report it if it was held.
    pending.push_back([this] {
        CancelFingers();
        for (auto& [button, state] : buttons) state = {};
        for (auto& [key, state] : keys) state = {};
        pointer.Set(false);
        return true;
    });
}

void Input::BeginFrame() {
    // Fingers that ended must go before the loop below, which would turn them back into stationary
    // ones.
    std::erase_if(fingers, [](const Touch& touch) { return touch.over(); });
    for (Touch& touch : fingers) {
        touch.phase = TouchPhase::Stationary;
        touch.change = Vec2(0);
    }
    for (auto& [button, state] : buttons) state.Settle();
    for (auto& [key, state] : keys) state.Settle();
    pointer.Settle();
    wheelTurn = Vec2(0);

    while (!pending.empty() && pending.front()()) pending.pop_front();
    FollowNewestFinger();
}

bool Input::Land(int64_t contact, Vec2 position) {
    // A landing takes the lead from a finger that was just lifted, which would cost that finger its tap.
    if (std::ranges::count(fingers, TouchPhase::Ended, &Touch::phase) > 0) return false;
    if (multiTouch) {
        // A contact that lands again without having been lifted gives up its old touch first.
        Cancel(contact);
    } else {
        CancelFingers();
    }

    // Takes the lowest id that no listed finger has: with 0 and 2 in the list, the new finger gets
    // 1.
    int id = 0;
    while (std::ranges::count(fingers, id, &Touch::fingerId) > 0) ++id;
    fingers.push_back({.fingerId = id, .position = position});
    fingerIds[contact] = id;
    newestFinger = id;
    return true;
}

bool Input::Move(int64_t contact, Vec2 position) {
    Touch* touch = FingerOf(contact);
    if (!touch || touch->position == position) return true;
    if (touch->phase == TouchPhase::Began) return false;
    // Several moves in one frame add up: from x 10 to 13 and then to 18 gives a change of 8.
    touch->change += position - touch->position;
    touch->position = position;
    touch->phase = TouchPhase::Moved;
    return true;
}

bool Input::Lift(int64_t contact) {
    Touch* touch = FingerOf(contact);
    if (!touch) return true;
    // The last move gets a frame of its own, so that a dragged thing is dropped where the finger left it.
    if (touch->phase != TouchPhase::Stationary) return false;
    touch->phase = TouchPhase::Ended;
    fingerIds.erase(contact);
    return true;
}

bool Input::PressMouse(MouseButton button, bool down) {
    mouseSeen = true;
    if (button == MouseButton::Left && mouseIsFinger) return down ? Land(kMouseContact, mouseAt) : Lift(kMouseContact);
    Switch& state = buttons[button];
    // Each button changes once a frame, so a press and release fed together show up in two
    // successive frames.
    if (state.wentDown || state.wentUp) return false;
    state.Set(down);
    if (button == MouseButton::Left) pointer.Set(down);
    return true;
}

Touch* Input::FingerOf(int64_t contact) {
    const auto id = fingerIds.find(contact);
    // Relies on each id in fingerIds having its touch in the list, which is why Lift and Cancel
    // erase the contact when they end a touch. The pointer returned is good only until the list
    // changes.
    return id == fingerIds.end() ? nullptr : &*std::ranges::find(fingers, id->second, &Touch::fingerId);
}

void Input::Cancel(int64_t contact) {
    Touch* touch = FingerOf(contact);
    if (!touch) return;
    fingerIds.erase(contact);
    if (touch->phase == TouchPhase::Began) {
        fingers.erase(fingers.begin() + (touch - fingers.data()));  // no frame has seen it
    } else {
        touch->phase = TouchPhase::Cancelled;
    }
}

void Input::CancelFingers() {
    while (!fingerIds.empty()) Cancel(fingerIds.begin()->first);
}

void Input::FollowNewestFinger() {
    const auto touch = std::ranges::find(fingers, newestFinger, &Touch::fingerId);
    // Without the newest finger the pointer keeps its place, and does not jump to an older finger
    // that is still down.
    if (touch == fingers.end()) return;
    pointerAt = touch->position;
    pointer = {.held = !touch->over(), .wentDown = touch->phase == TouchPhase::Began, .wentUp = touch->over()};
}

Input::Switch Input::State(MouseButton button) const {
    return buttons.contains(button) ? buttons.at(button) : Switch{};
}

Input::Switch Input::State(Key key) const {
    return keys.contains(key) ? keys.at(key) : Switch{};
}

float Input::Axis(std::string_view name) const {
    // A key pressed and released within one frame is no longer held, but its wentDown still counts
    // as a push. Opposite keys cancel out to 0.
    const auto push = [this](Key key) { return State(key).held || State(key).wentDown ? 1.f : 0.f; };
    if (name == "Horizontal") return push(Key::Right) - push(Key::Left);
    if (name == "Vertical") return push(Key::Up) - push(Key::Down);
    return 0;
}

bool Input::ButtonWentDown(std::string_view name) const {
    if (name == "Submit") return State(Key::Submit).wentDown;
    if (name == "Cancel") return backWentDown();
    if (name == "Horizontal") return State(Key::Left).wentDown || State(Key::Right).wentDown;
    if (name == "Vertical") return State(Key::Up).wentDown || State(Key::Down).wentDown;
    return false;
}

}  // namespace engine
