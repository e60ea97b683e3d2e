/*
 * Computes channel values for a given progress, as a sine about the rest value or by easing from
 * key to key, and writes them into a pose.
 */
#include "engine/skeleton/Animation.h"

#include <cmath>
#include <numbers>

namespace engine {

glm::vec4 Timeline::Sample(float progress, glm::vec4 rest) const {
    if (wave) {
        const float swings = progress * wave->times + wave->phase;
        return rest + wave->amount * std::sin(2 * std::numbers::pi_v<float> * swings);
    }
    // Rest acts as a key at 0: with a first key at 0.2, progress 0.1 eases a share of 0.5.
    Key before{0, rest};
    for (const Key& key : keys) {
        if (progress < key.time) {
            const float share = Evaluate(key.ease, (progress - before.time) / (key.time - before.time));
            return before.value + (key.value - before.value) * share;
        }
        before = key;
    }
    return before.value;
}

void Animation::Apply(float progress, const Pose& rest, Pose& pose) const {
    for (const Timeline& timeline : timelines) {
        pose[timeline.channel] = timeline.Sample(progress, rest[timeline.channel]);
    }
}

}  // namespace engine
