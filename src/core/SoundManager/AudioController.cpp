/*
 * Gives each playing clip an audio source of its own and hands the caller an integer code for it.
 * The public play methods set up a source and pass it to Play, which sets its volume, starts it
 * and files it in one map for sound and music alike; later calls look the code up there. A
 * source's volume is the requested share times its channel's volume, worked out again whenever a
 * switch or volume is set to a new value. Ended sources are swept only when the next clip is
 * played.
 */
#include "core/SoundManager/AudioController.h"

#include <algorithm>

#include "engine/base/Random.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"

namespace CoreUtils::SoundManager::Audio {
namespace {

constexpr float kFullVolumeDistance = 0.4f;  // world units
// Gives 3D clips a pitch between 0.9 and 1.1.
constexpr float kPitchSpread = 0.1f;

float Clamp01(float value) {
    return std::clamp(value, 0.f, 1.f);
}

}  // namespace

ENGINE_COMPONENT(AudioPresenter, "AudioPresenter");

// Reuses an "AUDIO" object that is already there, and its presenter, before creating either. The
// listener is looked up just this once, on the camera that is the main one at that moment.
AudioController::AudioController() {
    engine::Object* host = engine::World::Get().Find("AUDIO");
    if (!host) {
        engine::Log("AUDIO NOT FOUND");
        host = &engine::Object::Create("AUDIO");
    }
    presenter = host->Get<AudioPresenter>();
    if (!presenter) presenter = host->Add<AudioPresenter>();
    if (const auto* camera = engine::Camera::Main())
        presenter->listener = camera->object().Get<engine::AudioListener>();
}

void AudioController::SetSoundEnabled(bool isEnable) {
    if (isEnable == soundEnabled.Value()) return;
    soundEnabled.SetValue(isEnable);
    // Switching a channel off sets its sources to volume 0 but does not stop them, so looped music
    // is further along when it is switched on again.
    ApplyVolumes();
}

void AudioController::SetMusicEnabled(bool isEnabled) {
    if (isEnabled == musicEnabled.Value()) return;
    musicEnabled.SetValue(isEnabled);
    ApplyVolumes();
}

void AudioController::SetSoundVolume(float volume) {
    soundVolume.SetValue(Clamp01(volume));
    ApplyVolumes();
}

void AudioController::SetMusicVolume(float volume) {
    musicVolume.SetValue(Clamp01(volume));
    ApplyVolumes();
}

void AudioController::Dispose() {
    sourceMedia.clear();
    // The 3D sources sit on children of this object, the others on the object itself, so
    // destroying it ends them all.
    if (presenter) presenter->object().Destroy();
    presenter = nullptr;
}

int AudioController::PlayAudioClip2D(ClipPtr clip, float volumeProportion, bool looped) {
    auto& source = presenter->object().Add<engine::AudioSource>();
    return Play({.Source = source, .RequestedVolume = volumeProportion}, std::move(clip), looped);
}

int AudioController::PlayAudioClip3D(ClipPtr clip, engine::Vec3 position, float maxSoundDistance,
                                     float volumeProportion, bool looped) {
    // A child object of its own lets the source be placed and moved without moving the others.
    auto& host = engine::Object::Create("Audio 3D source", &presenter->object());
    host.SetPosition(position);
    auto& source = host.Add<engine::AudioSource>();
    source.positioned = true;
    source.minDistance = kFullVolumeDistance;
    source.maxDistance = maxSoundDistance;
    source.pitch = 1 + engine::Random::Get().Float(-kPitchSpread, kPitchSpread);
    return Play({.Source = source, .Is3Dsound = true, .RequestedVolume = volumeProportion}, std::move(clip), looped);
}

int AudioController::PlayMusicClip(ClipPtr clip, float volumeProportion) {
    engine::Log(fmt::format("musicVolume.Value: {}", musicVolume.Value()));
    auto& source = presenter->object().Add<engine::AudioSource>();
    source.bus = engine::Bus::Music;
    // Music loops, so it never ends by itself and holds its source until its code is stopped.
    return Play({.Source = source, .IsMusic = true, .RequestedVolume = volumeProportion}, std::move(clip), true);
}

int AudioController::Play(AudioSourceData data, ClipPtr clip, bool looped) {
    // The new source is not in the map yet, so the sweep cannot take it for an ended one.
    RemoveEndedSources();
    // Clamped before VolumeOf reads it and kept that way for later volume changes: a request of
    // 1.5 counts as 1.
    data.RequestedVolume = Clamp01(data.RequestedVolume);
    data.Source->volume = VolumeOf(data);
    data.Source->loop = looped;
    data.Source->PlayClip(std::move(clip));
    // Counting up before use makes the first code 1, and a stopped clip's code is not handed out
    // again.
    sourceMedia[++audioCodeIndex] = data;
    return audioCodeIndex;
}

void AudioController::StopPlayingClip(int audioCode) {
    // Taking the entry out first forgets the code even if the source is already gone; an unknown
    // code gives an empty handle and ends here.
    const auto entry = sourceMedia.extract(audioCode);
    if (!entry || !entry.mapped().Source) return;
    engine::AudioSource& source = *entry.mapped().Source;
    source.Stop();
    if (entry.mapped().Is3Dsound) {
        source.object().Destroy();
    } else {
        // Only the component goes, because its object also hosts the other 2D and music sources.
        source.Destroy();
    }
}

bool AudioController::IsAudioClipCodePlaying(int audioCode) const {
    const auto found = sourceMedia.find(audioCode);
    return found != sourceMedia.end() && found->second.Source && found->second.Source->playing();
}

void AudioController::SetAudioListenerToPosition(engine::Vec3 position) {
    // The listener ends with its scene, while the controller lives on.
    if (presenter && presenter->listener) presenter->listener->object().SetPosition(position);
}

void AudioController::SetSourcePositionTo(int audioCode, engine::Vec3 destinationPos) {
    const auto found = sourceMedia.find(audioCode);
    if (found == sourceMedia.end()) return;
    // A 2D source shares the presenter's object, so moving it would move the host of all the
    // sources.
    if (!found->second.Is3Dsound) return engine::LogError("try control 2d sound as 3d sound");
    if (found->second.Source) found->second.Source->object().SetPosition(destinationPos);
}

void AudioController::PausePlayingClip(int audioCode) {
    const auto found = sourceMedia.find(audioCode);
    if (found == sourceMedia.end() || !found->second.Source) return;
    found->second.Source->Pause();
    // Marks the source as paused, so that the sweep does not mistake it for an ended one.
    found->second.OnPause = true;
}

void AudioController::ResumeClipIfInPause(int audioCode) {
    const auto found = sourceMedia.find(audioCode);
    if (found == sourceMedia.end() || !found->second.Source) return;
    found->second.Source->Resume();
    found->second.OnPause = false;
}

void AudioController::RemoveEndedSources() {
    // The codes are gathered first because StopPlayingClip removes entries from the map, which
    // would break a loop running over it.
    std::vector<int> ended;
    for (const auto& [code, data] : sourceMedia) {
        if (!data.OnPause && !IsAudioClipCodePlaying(code)) ended.push_back(code);
    }
    for (const int code : ended) StopPlayingClip(code);
}

// A request of 0.5 on a channel at 0.4 plays at 0.2; a channel that is off gives 0.
float AudioController::VolumeOf(const AudioSourceData& data) const {
    if (data.IsMusic) return IsMusicEnabled() ? data.RequestedVolume * MusicVolume() : 0;
    return IsSoundEnabled() ? data.RequestedVolume * SoundVolume() : 0;
}

void AudioController::ApplyVolumes() {
    for (const auto& [code, data] : sourceMedia) {
        // Starts from the requested volume, not the current one, so repeated changes do not add up
        // and a muted source gets its old level back.
        if (data.Source) data.Source->volume = VolumeOf(data);
    }
}

}  // namespace CoreUtils::SoundManager::Audio
