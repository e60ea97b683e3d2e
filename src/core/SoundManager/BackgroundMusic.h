// The process-wide state of the menu melody, the game melody and the music switch.
#pragma once

#include <string>

#include "core/SoundManager/AudioInterfaces.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace CoreUtils::SoundManager::Audio {

/// Learns the audio controller when a component first runs; until then its operations do nothing.
class BackgroundMusic : public engine::Component {
public:
    static void MuteBackgroundMusic(bool mute);
    static bool IsBackgroundMusicMuted();
    static void SetVolume(float value);
    static void SoundVolume(float value);

    /// Stops the game melody. The same clip as before resumes.
    static void PlayMainMenuBackgroundMusic(const ClipPtr& music);
    static void PlayMainMenuBackgroundMusic(const std::string& pathToMenuMelodyFromResources = "sounds/menu-melody");
    /// Pauses the menu melody. While a game melody plays, another is only remembered.
    static void PlayGameBackgroundMusic(const ClipPtr& g_melody);
    static void PlayGameBackgroundMusic(const std::string& pathToGameMelodyFromResources = "sounds/game-melody");
    static void PauseAllBackgroundMusics();

    /// Raised by `MuteBackgroundMusic`, with whether the music is on.
    static engine::Event<bool>& SoundEndableSwitched();

private:
    void OnStart() override;
};

}  // namespace CoreUtils::SoundManager::Audio
