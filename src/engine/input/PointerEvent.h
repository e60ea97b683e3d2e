// What the event system tells a handler.
#pragma once

#include <vector>

#include "engine/input/Raycaster.h"

namespace engine {

enum class MouseButton;

struct InputEvent {
    bool used = false;  // a handler sets it to hold back the frame's later navigation events
};

enum class MoveDirection { None, Left, Up, Right, Down };

struct MoveEvent : InputEvent {
    Vec2 vector{0};
    MoveDirection direction = MoveDirection::None;
};

/// The state of one finger or mouse button. Positions are screen pixels from the bottom left.
struct PointerEvent : InputEvent {
    int pointerId = 0;     // a finger id, or negative for a mouse button
    MouseButton button{};  // a finger counts as the left one
    Vec2 position{0};
    Vec2 change{0};  // since the previous frame
    Vec2 pressPosition{0};
    Vec2 scroll{0};  // wheel notches; positive y is away from the user
    Hit hit;         // the frontmost thing under the pointer; its object is empty over nothing
    Hit pressHit;

    std::vector<Ref<Object>> entered;  // the object the pointer is in, then its ancestors
    Ref<Object> pressed;               // the handler that took the press
    Ref<Object> rawPressed;            // the object hit by the press
    Ref<Object> lastPressed;
    Ref<Object> clickTarget;
    Ref<Object> dragTarget;
    bool dragging = false;
    bool useDragThreshold = true;
    bool eligibleForClick = false;
    int clickCount = 0;
    double clickTime = 0;  // real seconds
};

}  // namespace engine
