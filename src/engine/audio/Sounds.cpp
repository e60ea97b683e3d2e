/*
 * Keeps a fade for each voice it starts in the mixer, under the same id. Changing a volume or
 * stopping with a fade-out only sets where the fade leads; `Step` then moves the level and writes
 * the resulting gain into the voice. The mixer decides what has ended: a playback stays in the map
 * until a step finds its voice gone.
 */
#include "engine/audio/Sounds.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Mixer.h"

namespace engine {

// Runs in a straight line from `fadeStart` to the target. From 0 to 0.8 with a fade-in of 2 s, the
// level after 0.5 s is 0.2.
void Sounds::Playback::Fade(float seconds) {
    fadeElapsed += seconds;
    if (level == options.volume) return;
    const float duration = options.volume > fadeStart ? options.fadeIn : options.fadeOut;
    // A duration of 0 takes the first branch, so there is no division by zero.
    level = fadeElapsed >= duration ? options.volume : std::lerp(fadeStart, options.volume, fadeElapsed / duration);
}

int Sounds::PlaySound(std::shared_ptr<Clip> clip, PlayOptions options) {
    return Play(Kind::Sound, std::move(clip), options);
}

int Sounds::PlayUiSound(std::shared_ptr<Clip> clip, PlayOptions options) {
    return Play(Kind::UiSound, std::move(clip), options);
}

int Sounds::PlayMusic(std::shared_ptr<Clip> clip, PlayOptions options) {
    if (!clip) return kNone;
    for (const auto& [id, playback] : playbacks) {
        // `Stop` leaves the entry in `playbacks`, so this loop's iterator stays valid.
        if (playback.kind == Kind::Music) Stop(id);
    }
    return Play(Kind::Music, std::move(clip), options);
}

int Sounds::Play(Kind kind, std::shared_ptr<Clip> clip, PlayOptions options) {
    if (!clip) return kNone;
    options.volume = std::clamp(options.volume, 0.f, 1.f);
    Playback playback{kind, options};
    // Sets the first level before the voice starts: the full volume without a fade-in, 0 with one.
    playback.Fade(0);
    const int id = Mixer::Get().Play({.clip = std::move(clip),
                                      .bus = kind == Kind::Music ? Bus::Music : Bus::Effects,
                                      .volume = Gain(playback),
                                      .loop = options.loop});
    playbacks.emplace(id, playback);
    return id;
}

bool Sounds::IsPlaying(int id) const {
    return playbacks.contains(id) && Mixer::Get().Find(id);
}

void Sounds::SetVolume(int id, float volume) {
    const auto found = playbacks.find(id);
    // A playback that is stopping takes no new volume, so its fade-out cannot be turned back.
    if (found == playbacks.end() || found->second.stopping) return;
    Playback& playback = found->second;
    playback.options.volume = std::clamp(volume, 0.f, 1.f);
    // Starting from the present level keeps a change in mid-fade from jumping.
    playback.fadeStart = playback.level;
    playback.fadeElapsed = 0;
}

void Sounds::SetFades(int id, float fadeIn, float fadeOut) {
    const auto found = playbacks.find(id);
    if (found == playbacks.end()) return;
    found->second.options.fadeIn = fadeIn;
    found->second.options.fadeOut = fadeOut;
}

void Sounds::Stop(int id) {
    const auto found = playbacks.find(id);
    if (found == playbacks.end()) return;
    // Must come before `stopping` is set, since `SetVolume` ignores a stopping playback. A second
    // stop therefore does not restart the fade.
    SetVolume(id, 0);
    found->second.stopping = true;
    if (found->second.options.fadeOut <= 0) Mixer::Get().Stop(id);
}

void Sounds::Step(float seconds) {
    Mixer& mixer = Mixer::Get();
    for (auto& [id, playback] : playbacks) {
        playback.Fade(seconds);
        // The exact comparison works because a finished fade assigns the target itself, here 0.
        if (playback.stopping && playback.level == 0) mixer.Stop(id);
        if (Voice* voice = mixer.Find(id)) voice->volume = Gain(playback);
    }
    std::erase_if(playbacks, [&](const auto& entry) { return !mixer.Find(entry.first); });
}

void Sounds::LeaveScene() {
    for (const auto& [id, playback] : playbacks) {
        if (!playback.options.persistent) Mixer::Get().Stop(id);
    }
}

float Sounds::Gain(const Playback& playback) const {
    if (playback.kind == Kind::Music) return playback.level * musicVolume * musicDucking;
    return playback.level * (playback.kind == Kind::Sound ? soundVolume : uiSoundVolume);
}

}  // namespace engine
