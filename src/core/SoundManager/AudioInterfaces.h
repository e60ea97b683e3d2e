// The three roles of the audio controller. Every operation ignores a code that it does not know.
#pragma once

#include "engine/audio/Clip.h"
#include "engine/base/Math.h"

namespace CoreUtils::SoundManager::Audio {

using ClipPtr = std::shared_ptr<engine::Clip>;

/// The stored switches and volumes (0 to 1) of the sound and the music channel.
struct IAudioController {
    virtual ~IAudioController() = default;
    virtual void SetSoundEnabled(bool isEnable) = 0;
    virtual void SetMusicEnabled(bool isEnabled) = 0;
    virtual void SetSoundVolume(float volume) = 0;
    virtual void SetMusicVolume(float volume) = 0;
    virtual bool IsSoundEnabled() const = 0;
    virtual bool IsMusicEnabled() const = 0;
    virtual float SoundVolume() const = 0;
    virtual float MusicVolume() const = 0;
    /// Ends every source and destroys the object that hosts them.
    virtual void Dispose() = 0;
};

struct IAudioPlayer {
    virtual ~IAudioPlayer() = default;
    virtual int PlayAudioClip2D(ClipPtr clip, float volumeProportion = 1, bool looped = false) = 0;
    virtual int PlayAudioClip3D(ClipPtr clip, engine::Vec3 position, float maxSoundDistance, float volumeProportion = 1,
                                bool looped = false) = 0;
    virtual void StopPlayingClip(int audioCode) = 0;
    virtual bool IsAudioClipCodePlaying(int audioCode) const = 0;
    virtual void SetAudioListenerToPosition(engine::Vec3 position) = 0;
    virtual void SetSourcePositionTo(int audioCode, engine::Vec3 destinationPos) = 0;
};

struct IMusicPlayer {
    virtual ~IMusicPlayer() = default;
    /// Music always loops.
    virtual int PlayMusicClip(ClipPtr clip, float volumeProportion = 1) = 0;
    virtual void StopPlayingMusicClip(int audioCode) = 0;
    virtual void PausePlayingClip(int audioCode) = 0;
    virtual void ResumeClipIfInPause(int audioCode) = 0;
    virtual bool IsMusicClipCodePlaying(int audioCode) const = 0;
};

}  // namespace CoreUtils::SoundManager::Audio
