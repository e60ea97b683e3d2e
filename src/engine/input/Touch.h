// One finger on the screen, as seen in one frame.
#pragma once

#include "engine/base/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

/// Positions are screen pixels from the bottom left.
struct Touch {
    int fingerId = 0;  // the lowest number that was free when the finger landed
    Vec2 position{0};
    Vec2 change{0};  // since the previous frame
    TouchPhase phase = TouchPhase::Began;

    bool over() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
};

}  // namespace engine
