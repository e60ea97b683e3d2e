// The one clock: game time, real time and the time of day, all advanced by frames.
#pragma once

#include <cstdint>

#include "engine/base/Service.h"

namespace engine {

class Clock : public Service<Clock> {
public:
    static constexpr float kFrameSeconds = 1.f / 60;
    static constexpr float kPhysicsSeconds = 0.02f;
    static constexpr float kLongestFrameSeconds = 0.1f;

    /// Without `virtualStart` (seconds since 1970) the time of day is the system's.
    explicit Clock(std::optional<double> virtualStart) : virtualStart(virtualStart) {}

    void Advance(float seconds);

    int64_t frame() const { return frameCount; }
    double gameTime() const { return game; }
    double realTime() const { return real; }
    float frameSeconds() const { return lastFrame * timeScale; }
    float realFrameSeconds() const { return lastFrame; }
    /// Seconds since 1970, UTC.
    double WallTime() const;

    float timeScale = 1;

private:
    std::optional<double> virtualStart;
    int64_t frameCount = 0;
    double game = 0;
    double real = 0;
    float lastFrame = 0;
};

}  // namespace engine
