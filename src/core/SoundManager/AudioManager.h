// Creates the process-wide audio controller, replacing any earlier one.
#pragma once

#include "core/SoundManager/AudioController.h"
#include "engine/base/Service.h"

namespace CoreUtils::SoundManager::Audio {

class AudioManager : public engine::Component {
public:
    /// Null until a manager has been created.
    static std::shared_ptr<AudioController>& audioController();

private:
    void OnCreate() override;
};

}  // namespace CoreUtils::SoundManager::Audio
