// Lowers the music while the parents' gate is up, so that a grown-up can hear the spoken question.
#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace Orvel::SharedUi {

class VolumeController : public engine::Component {
public:
    static constexpr float kDuckedVolume = 0.3f;

private:
    void OnLateFrame(float seconds) override;

    std::optional<float> applied;  // the volume last set, so that an unchanged one is not set again
};

}  // namespace Orvel::SharedUi
