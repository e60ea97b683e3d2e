// One playing of a clip in the mixer.
#pragma once

#include <memory>
#include <optional>

#include "engine/audio/Clip.h"
#include "engine/base/Math.h"

namespace engine {

enum class Bus { Effects, Music };

struct Voice {
    std::shared_ptr<Clip> clip;
    Bus bus = Bus::Effects;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool paused = false;

    /// In the world; unset, the voice is heard alike everywhere.
    std::optional<Vec3> position;
    /// World units. The sound is full up to the first and falls with the inverse of distance up to the second.
    float minDistance = 1;
    float maxDistance = 500;

    double playhead = 0;  // seconds into the clip
};

}  // namespace engine
