/*
 * Adds each frame's length, held to 0 to 0.1 s, to the game and real totals; a virtual time of day
 * follows the latter.
 */
#include "engine/time/Clock.h"

#include <algorithm>
#include <chrono>

namespace engine {

void Clock::Advance(float seconds) {
    lastFrame = std::clamp(seconds, 0.f, kLongestFrameSeconds);
    ++frameCount;
    game += frameSeconds();
    real += lastFrame;
}

double Clock::WallTime() const {
    if (virtualStart) return *virtualStart + real;
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

}  // namespace engine
