// One animation of a skeleton: timelines that write the channels of a pose, and timed events.
#pragma once

#include <glm/vec4.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/time/Ease.h"

namespace engine {

/// Every animated value of a skeleton, one channel each; `SkeletonData` says which is where.
using Pose = std::vector<glm::vec4>;

struct Timeline {
    struct Key {
        float time = 0;  // as a share of the animation
        glm::vec4 value{0};
        Ease ease = Ease::InOutSine;  // by which it is reached
    };
    /// A swing about the rest pose, in place of keys.
    struct Wave {
        glm::vec4 amount{0};
        float times = 1;
        float phase = 0;
    };

    glm::vec4 Sample(float progress, glm::vec4 rest) const;

    size_t channel = 0;
    std::vector<Key> keys;  // in order of time
    std::optional<Wave> wave;
};

struct AnimationEvent {
    float time = 0;  // as a share of the animation
    std::string name;
    std::string text;
};

struct Animation {
    /// Overwrites the channels that this animation keys; `progress` runs from 0 to 1.
    void Apply(float progress, const Pose& rest, Pose& pose) const;

    std::string name;
    float duration = 0;  // seconds; changing it stretches the animation for every user of the skeleton
    std::vector<Timeline> timelines;
    std::vector<AnimationEvent> events;  // in order of time
};

}  // namespace engine
