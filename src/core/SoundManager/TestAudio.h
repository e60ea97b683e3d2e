// The two components of the audio demonstration scenes, whose actions are bound to buttons.
#pragma once

#include <vector>

#include "core/SoundManager/AudioInterfaces.h"
#include "engine/scene/Component.h"

namespace CoreUtils::SoundManager::Audio {

class TestGameAudio : public engine::Component {
public:
    static void Describe(engine::Fields<TestGameAudio>& fields);

    void PlayMenuMelody();
    void PlayGameMelody();
    void PlayRandomSound();

private:
    std::vector<ClipPtr> sounds;
};

class TestAudio : public TestGameAudio {
public:
    static void Describe(engine::Fields<TestAudio>& fields);

    void LoadGameScene();
};

}  // namespace CoreUtils::SoundManager::Audio
