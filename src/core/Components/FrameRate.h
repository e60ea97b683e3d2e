// A frame rate that is smoothed enough to be read.
#pragma once

#include <cmath>

namespace CoreUtils {

class FrameRate {
public:
    /// Takes in one more frame and gives the frames a second, rounded up; 0 until time has passed.
    int After(float frameSeconds) {
        deltaTime += (frameSeconds - deltaTime) * kSmoothing;
        return deltaTime > kShortestFrame ? static_cast<int>(std::ceil(1 / deltaTime)) : 0;
    }

private:
    static constexpr float kSmoothing = 0.1f;
    static constexpr float kShortestFrame = 1e-6f;  // keeps the rate within an int while the game clock stands still
    float deltaTime = 0;
};

}  // namespace CoreUtils
