/*
 * Keeps the current controller in one shared slot, which each new manager refills; whoever copied
 * the earlier pointer still holds the earlier controller.
 */
#include "core/SoundManager/AudioManager.h"

namespace CoreUtils::SoundManager::Audio {

ENGINE_COMPONENT(AudioManager, "AudioManager");

std::shared_ptr<AudioController>& AudioManager::audioController() {
    static engine::Global<std::shared_ptr<AudioController>> controller;
    return *controller;
}

void AudioManager::OnCreate() {
    audioController() = std::make_shared<AudioController>();
}

}  // namespace CoreUtils::SoundManager::Audio
