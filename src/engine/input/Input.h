// Raw input: the window or the driver feeds it at any time, and each frame sees one steady picture of it.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string_view>
#include <vector>

#include "engine/base/Service.h"
#include "engine/input/Touch.h"

namespace engine {

enum class MouseButton { Left, Right, Middle };
/// The letters are there for development aids only.
enum class Key { Back, Submit, Left, Right, Up, Down, LetterD, LetterF };

/// Positions are screen pixels from the bottom left. An event that would hide an earlier one of the same frame
/// waits for the next, so the quickest tap is still a press and then a release.
class Input : public Service<Input> {
public:
    /// `contact` is any number by which the device tells its fingers apart.
    void FingerDown(int64_t contact, Vec2 position);
    void FingerMove(int64_t contact, Vec2 position);
    void FingerUp(int64_t contact);
    void MouseMove(Vec2 position);
    void MousePress(MouseButton button, bool down);
    /// In notches; positive y is away from the user.
    void Wheel(Vec2 notches);
    void KeyPress(Key key, bool down);
    /// Losing the focus cancels every press.
    void SetFocus(bool value);

    /// Takes in what was fed since the last frame.
    void BeginFrame();

    /// When off, a new finger cancels the old one's press, so a resting hand never blocks play.
    bool multiTouch = true;
    /// The left button acts as a finger, and the mouse does not hover.
    bool mouseIsFinger = true;

    bool focused() const { return hasFocus; }
    /// In order of landing; a finger stays for the frame in which it ends.
    const std::vector<Touch>& touches() const { return fingers; }

    /// The primary pointer is the newest finger, or the left button. It stays where it was lifted.
    Vec2 pointerPosition() const { return pointerAt; }
    bool pointerWentDown() const { return pointer.wentDown; }
    bool pointerHeld() const { return pointer.held; }
    bool pointerWentUp() const { return pointer.wentUp; }

    /// What a key or button does in this frame.
    struct Switch {
        bool held = false;
        bool wentDown = false;
        bool wentUp = false;

        void Set(bool down);
        void Settle() { wentDown = wentUp = false; }
    };

    bool mousePresent() const { return mouseSeen; }
    Vec2 mousePosition() const { return mouseAt; }
    Vec2 wheel() const { return wheelTurn; }
    Switch State(MouseButton button) const;
    Switch State(Key key) const;
    bool backWentDown() const { return State(Key::Back).wentDown; }

    /// "Horizontal" or "Vertical": -1, 0 or 1. Any other name reads as 0.
    float Axis(std::string_view name) const;
    /// "Submit", "Cancel", or the name of an axis for either of its keys.
    bool ButtonWentDown(std::string_view name) const;

private:
    // Each of these is false when it has to wait for the next frame.
    bool Land(int64_t contact, Vec2 position);
    bool Move(int64_t contact, Vec2 position);
    bool Lift(int64_t contact);
    bool PressMouse(MouseButton button, bool down);

    Touch* FingerOf(int64_t contact);
    void Cancel(int64_t contact);
    void CancelFingers();
    void FollowNewestFinger();

    std::deque<std::function<bool()>> pending;
    std::vector<Touch> fingers;
    std::map<int64_t, int> fingerIds;  // of the contacts that are down
    int newestFinger = -1;
    Switch pointer;
    Vec2 pointerAt{0};
    std::map<MouseButton, Switch> buttons;
    std::map<Key, Switch> keys;
    Vec2 mouseAt{0};
    Vec2 wheelTurn{0};
    bool mouseSeen = false;
    bool hasFocus = true;
};

}  // namespace engine
