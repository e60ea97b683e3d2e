#include "core/SoundManager/SoundEffect.h"

#include "engine/base/Service.h"

namespace CoreUtils::SoundManager::Audio {
namespace {

struct State {
    std::vector<int> allPlayingSoundIds;
    int lastPlayingVoiceId = SoundEffect::kNoCode;
    int lastPlayingMusicId = SoundEffect::kNoCode;
    std::string lastPlayingMusicName;
};

engine::Global<State> state;

}  // namespace

int SoundEffect::PlaySound(IAudioPlayer& audioPlayer, ClipPtr clip, float volume, bool loop) {
    return state->allPlayingSoundIds.emplace_back(audioPlayer.PlayAudioClip2D(std::move(clip), volume, loop));
}

void SoundEffect::StopSound(IAudioPlayer& audioPlayer, int id) {
    std::erase(state->allPlayingSoundIds, id);
    audioPlayer.StopPlayingClip(id);
}

void SoundEffect::StopAllSounds(IAudioPlayer& audioPlayer) {
    for (const int id : state->allPlayingSoundIds) audioPlayer.StopPlayingClip(id);
}

int SoundEffect::PlayVoice(IAudioPlayer& audioPlayer, ClipPtr clip, float volume, bool loop) {
    StopAllVoice(audioPlayer);
    state->lastPlayingVoiceId = audioPlayer.PlayAudioClip2D(std::move(clip), volume, loop);
    return state->lastPlayingVoiceId;
}

void SoundEffect::StopVoice(IAudioPlayer& audioPlayer, int id) {
    audioPlayer.StopPlayingClip(id);
}

void SoundEffect::StopAllVoice(IAudioPlayer& audioPlayer) {
    StopVoice(audioPlayer, state->lastPlayingVoiceId);  // each voice has stopped the one before
}

int SoundEffect::PlayMusic(IMusicPlayer& musicPlayer, ClipPtr clip, float volume) {
    const std::string name = clip ? clip->name : "";
    if (!name.empty() && name == state->lastPlayingMusicName) return kNoCode;
    StopAllMusic(musicPlayer);
    state->lastPlayingMusicName = name;
    state->lastPlayingMusicId = musicPlayer.PlayMusicClip(std::move(clip), volume);
    return state->lastPlayingMusicId;
}

void SoundEffect::StopMusic(IMusicPlayer& musicPlayer, int indexOfAudio) {
    state->lastPlayingMusicName.clear();
    musicPlayer.StopPlayingMusicClip(indexOfAudio);
}

void SoundEffect::StopAllMusic(IMusicPlayer& musicPlayer) {
    StopMusic(musicPlayer, state->lastPlayingMusicId);  // each piece has stopped the one before
}

}  // namespace CoreUtils::SoundManager::Audio
