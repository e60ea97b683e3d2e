/*
 * Gives callers one shared audio player, made on first use, and builds shuffled index lists.
 */
#include "gameplay/Common/GameUtility.h"

#include <algorithm>
#include <numeric>

#include "core/SoundManager/AudioManager.h"

namespace Quillo {

using namespace CoreUtils::SoundManager::Audio;

IAudioPlayer& GameUtility::GetAudioPlayer() {
    static engine::Global<std::shared_ptr<IAudioPlayer>> audioPlayer;
    if (!*audioPlayer) {
        // Taken by reference, so a controller made here is also the one `AudioManager` hands out.
        auto& controller = AudioManager::audioController();
        if (!controller) controller = std::make_shared<AudioController>();
        *audioPlayer = controller;
    }
    return **audioPlayer;
}

int GameUtility::PlayAudioClip2D(std::shared_ptr<engine::Clip> audioClip, bool looped) {
    return GetAudioPlayer().PlayAudioClip2D(std::move(audioClip), 1, looped);
}

void GameUtility::StopAudioClip2D(int clipId) {
    GetAudioPlayer().StopPlayingClip(clipId);
}

std::vector<int> GameUtility::CreatingArrayWithShuffledIndices(int length) {
    // A length of 4 holds 0 to 3 before shuffling; a negative one gives an empty list.
    std::vector<int> indices(std::max(length, 0));
    std::iota(indices.begin(), indices.end(), 0);
    ShuffleElementsInArray(indices);
    return indices;
}

}  // namespace Quillo
