// The switch between several fingers at once and only the newest one.
#pragma once

namespace CoreUtils::MultiTouch {

class MultiTouchManager {
public:
    static void EnableMultiTouches(bool enabled);
};

}  // namespace CoreUtils::MultiTouch
