// Plays the menu's or the game's track as scenes change, and follows the music switch. It outlives its scene.
#pragma once

#include <optional>

#include "engine/audio/Sounds.h"
#include "engine/scene/Component.h"

namespace Quillo {

class BackgroundMusicController : public engine::Component {
public:
    static void Describe(engine::Fields<BackgroundMusicController>& fields);

    /// Made from its template when there is none yet.
    static BackgroundMusicController& Instance();

    /// A scene without a track keeps the current one, and the menu's is never restarted.
    void SetBackgroundMusic(const std::string& scene);
    void PlayBackgroundMusic(std::shared_ptr<engine::Clip> audioClip);
    /// Despite the name, true makes the track audible.
    void MuteBackgroundMusic(bool isEnabled);
    void StopBackgroundMusic();

private:
    void OnCreate() override;
    void OnStart() override;

    float _volumeLevel = 0.8f;
    std::optional<size_t> _currentMusicID;  // index into `_audioKeys`
    int _backgroundMusicID = engine::Sounds::kNone;
    std::vector<std::string> _audioKeys;  // the menu's track, then that of each game by its number
    std::string _audiosDirectory = "Audio/BackgroundMusic/";
};

}  // namespace Quillo
