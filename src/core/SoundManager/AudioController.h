// Plays clips on sources of the persistent object "AUDIO", in two channels with a stored switch and volume each.
#pragma once

#include <map>

#include "core/SoundManager/AudioInterfaces.h"
#include "core/SoundManager/SavableValue.h"
#include "engine/audio/AudioSource.h"

namespace CoreUtils::SoundManager::Audio {

/// Keeps the object that hosts the controller's sources across scenes.
class AudioPresenter : public engine::Component {
public:
    // Null if there was no main camera, or no listener on it, when the controller was built;
    // moving the listener then does nothing.
    engine::Ref<engine::AudioListener> listener;

private:
    void OnCreate() override { object().KeepAcrossScenes(); }
};

// One controller fills all three roles over a single set of codes, so a code from PlayMusicClip
// also works with StopPlayingClip and the other sound operations.
class AudioController : public IAudioController, public IAudioPlayer, public IMusicPlayer {
public:
    AudioController();

    void SetSoundEnabled(bool isEnable) override;
    void SetMusicEnabled(bool isEnabled) override;
    void SetSoundVolume(float volume) override;
    void SetMusicVolume(float volume) override;
    bool IsSoundEnabled() const override { return soundEnabled.Value(); }
    bool IsMusicEnabled() const override { return musicEnabled.Value(); }
    float SoundVolume() const override { return soundVolume.Value(); }
    float MusicVolume() const override { return musicVolume.Value(); }
    void Dispose() override;

    int PlayAudioClip2D(ClipPtr clip, float volumeProportion = 1, bool looped = false) override;
    int PlayAudioClip3D(ClipPtr clip, engine::Vec3 position, float maxSoundDistance, float volumeProportion = 1,
                        bool looped = false) override;
    void StopPlayingClip(int audioCode) override;
    bool IsAudioClipCodePlaying(int audioCode) const override;
    void SetAudioListenerToPosition(engine::Vec3 position) override;
    void SetSourcePositionTo(int audioCode, engine::Vec3 destinationPos) override;

    int PlayMusicClip(ClipPtr clip, float volumeProportion = 1) override;
    // Sound and music share one map, so the music names simply forward.
    void StopPlayingMusicClip(int audioCode) override { StopPlayingClip(audioCode); }
    void PausePlayingClip(int audioCode) override;
    void ResumeClipIfInPause(int audioCode) override;
    bool IsMusicClipCodePlaying(int audioCode) const override { return IsAudioClipCodePlaying(audioCode); }

private:
    struct AudioSourceData {
        // May turn null when the source's object is destroyed elsewhere, so it is tested before
        // each use through a looked-up code.
        engine::Ref<engine::AudioSource> Source;
        bool IsMusic = false;
        bool Is3Dsound = false;  // the source then has an object to itself
        // The caller's own share, 0 to 1 once Play has clamped it, without the channel's volume.
        float RequestedVolume = 1;
        bool OnPause = false;
    };

    // Expects a source that is already placed and routed, and returns the code under which it is
    // filed.
    int Play(AudioSourceData data, ClipPtr clip, bool looped);
    void RemoveEndedSources();
    float VolumeOf(const AudioSourceData& data) const;
    void ApplyVolumes();

    // The strings are the storage keys of the four settings; a renamed key no longer finds the
    // value saved under the old one.
    SavableValue<bool> soundEnabled{"SoundManager.Audio.AudioController.soundEnabled", true};
    SavableValue<bool> musicEnabled{"SoundManager.Audio.AudioController.musicEnabled", true};
    SavableValue<float> soundVolume{"SoundManager.Audio.AudioController.soundVolume", 1};
    SavableValue<float> musicVolume{"SoundManager.Audio.AudioController.musicVolume", 1};
    // Also holds clips that have ended since the last play, so its size is not the number of clips
    // playing.
    std::map<int, AudioSourceData> sourceMedia;  // by code
    engine::Ref<AudioPresenter> presenter;
    // The last code handed out; 0 means none yet and is never a clip's code.
    int audioCodeIndex = 0;
};

}  // namespace CoreUtils::SoundManager::Audio
