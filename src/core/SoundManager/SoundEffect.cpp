/*
 * Starts and stops clips through the player that the caller passes in, and files the returned
 * codes in one State shared by all callers. Sounds may overlap, while a new voice or piece of
 * music first stops the latest one of its kind. Music also remembers its clip's name, so that
 * asking again for what is playing does not restart it.
 */
#include "core/SoundManager/SoundEffect.h"

#include "engine/base/Service.h"

namespace CoreUtils::SoundManager::Audio {
namespace {

struct State {
    std::vector<int> allPlayingSoundIds;
    std::vector<int> allPlayingVoiceIds;
    std::vector<int> allPlayingMusicIds;
    // Keeps the latest code even after a stop; kNoCode means that none was ever started.
    int lastPlayingVoiceId = SoundEffect::kNoCode;
    int lastPlayingMusicId = SoundEffect::kNoCode;
    std::string lastPlayingMusicName;
};

engine::Global<State> state;

}  // namespace

int SoundEffect::PlaySound(IAudioPlayer& audioPlayer, ClipPtr clip, float volume, bool loop) {
    // emplace_back returns the new element, so the code is stored and handed out in one step.
    return state->allPlayingSoundIds.emplace_back(audioPlayer.PlayAudioClip2D(std::move(clip), volume, loop));
}

void SoundEffect::StopSound(IAudioPlayer& audioPlayer, int id) {
    // An id that is not listed leaves the list alone, but the player is still told to stop it.
    std::erase(state->allPlayingSoundIds, id);
    audioPlayer.StopPlayingClip(id);
}

void SoundEffect::StopAllSounds(IAudioPlayer& audioPlayer) {
    for (const int id : state->allPlayingSoundIds) audioPlayer.StopPlayingClip(id);
}

int SoundEffect::PlayVoice(IAudioPlayer& audioPlayer, ClipPtr clip, float volume, bool loop) {
    if (state->lastPlayingVoiceId != kNoCode) StopVoice(audioPlayer, state->lastPlayingVoiceId);
    state->lastPlayingVoiceId = audioPlayer.PlayAudioClip2D(std::move(clip), volume, loop);
    state->allPlayingVoiceIds.push_back(state->lastPlayingVoiceId);
    return state->lastPlayingVoiceId;
}

void SoundEffect::StopVoice(IAudioPlayer& audioPlayer, int id) {
    std::erase(state->allPlayingVoiceIds, id);
    audioPlayer.StopPlayingClip(id);
}

void SoundEffect::StopAllVoice(IAudioPlayer& audioPlayer) {
    for (const int id : state->allPlayingVoiceIds) audioPlayer.StopPlayingClip(id);
}

int SoundEffect::PlayMusic(IMusicPlayer& musicPlayer, ClipPtr clip, float volume) {
    // Read before the clip is moved away below. A null or unnamed clip gives an empty name, which
    // never counts as the same music.
    const std::string name = clip ? clip->name : "";
    if (state->lastPlayingMusicId != kNoCode) {
        // With "theme" playing, a second request for "theme" returns here and the music runs on.
        // After StopMusic the name is empty, and the same request starts it anew.
        if (!name.empty() && name == state->lastPlayingMusicName) return kNoCode;
        StopMusic(musicPlayer, state->lastPlayingMusicId);
    }
    // Has to follow StopMusic, which clears the name.
    state->lastPlayingMusicName = name;
    state->lastPlayingMusicId = musicPlayer.PlayMusicClip(std::move(clip), volume);
    state->allPlayingMusicIds.push_back(state->lastPlayingMusicId);
    return state->lastPlayingMusicId;
}

void SoundEffect::StopMusic(IMusicPlayer& musicPlayer, int indexOfAudio) {
    state->lastPlayingMusicName.clear();
    std::erase(state->allPlayingMusicIds, indexOfAudio);
    musicPlayer.StopPlayingMusicClip(indexOfAudio);
}

void SoundEffect::StopAllMusic(IMusicPlayer& musicPlayer) {
    for (const int id : state->allPlayingMusicIds) musicPlayer.StopPlayingMusicClip(id);
    // Forgotten too, or the same clip could not be started again: it would count as still playing.
    state->lastPlayingMusicName.clear();
}

// This is the live list, not a copy: calling StopSound while looping over it would invalidate the
// loop.
const std::vector<int>& SoundEffect::allPlayingSoundIds() {
    return state->allPlayingSoundIds;
}

const std::vector<int>& SoundEffect::allPlayingVoiceIds() {
    return state->allPlayingVoiceIds;
}

const std::vector<int>& SoundEffect::allPlayingMusicIds() {
    return state->allPlayingMusicIds;
}

int SoundEffect::lastPlayingVoiceId() {
    return state->lastPlayingVoiceId;
}

int SoundEffect::lastPlayingMusicId() {
    return state->lastPlayingMusicId;
}

}  // namespace CoreUtils::SoundManager::Audio
