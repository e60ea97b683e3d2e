// Plays sounds, one voice and one piece of music through the audio controller, and remembers their codes.
#pragma once

#include <vector>

#include "core/SoundManager/AudioInterfaces.h"

namespace CoreUtils::SoundManager::Audio {

struct SoundEffect {
    static constexpr int kNoCode = -111;

    static int PlaySound(IAudioPlayer& audioPlayer, ClipPtr clip, float volume = 1, bool loop = false);
    static void StopSound(IAudioPlayer& audioPlayer, int id);
    static void StopAllSounds(IAudioPlayer& audioPlayer);

    /// Stops the voice before it.
    static int PlayVoice(IAudioPlayer& audioPlayer, ClipPtr clip, float volume = 1, bool loop = false);
    static void StopVoice(IAudioPlayer& audioPlayer, int id);
    static void StopAllVoice(IAudioPlayer& audioPlayer);

    /// Stops the music before it, unless that is the same clip: then nothing starts and the result is `kNoCode`.
    static int PlayMusic(IMusicPlayer& musicPlayer, ClipPtr clip, float volume = 1);
    static void StopMusic(IMusicPlayer& musicPlayer, int indexOfAudio);
    static void StopAllMusic(IMusicPlayer& musicPlayer);

    /// The codes started by each kind of play and not yet stopped one by one; stopping all of a kind leaves them.
    static const std::vector<int>& allPlayingSoundIds();
    static const std::vector<int>& allPlayingVoiceIds();
    static const std::vector<int>& allPlayingMusicIds();
    /// The latest voice and music, `kNoCode` for none.
    static int lastPlayingVoiceId();
    static int lastPlayingMusicId();

    /// Despite their names, true switches the channel on.
    static void MuteMusic(IAudioController& audioController, bool enabled) { audioController.SetMusicEnabled(enabled); }
    static void MuteSound(IAudioController& audioController, bool enabled) { audioController.SetSoundEnabled(enabled); }
};

}  // namespace CoreUtils::SoundManager::Audio
