// Plays clips through the app's audio controller, and shuffles arrays.
#pragma once

#include <utility>
#include <vector>

#include "core/SoundManager/AudioInterfaces.h"
#include "engine/base/Random.h"

namespace Quillo {

struct GameUtility {
    /// Creates the process-wide controller when there is none yet.
    static CoreUtils::SoundManager::Audio::IAudioPlayer& GetAudioPlayer();
    static int PlayAudioClip2D(std::shared_ptr<engine::Clip> audioClip, bool looped);
    static void StopAudioClip2D(int clipId);

    static std::vector<int> CreatingArrayWithShuffledIndices(int length);

    /// Swaps each position with any position, so not every order is equally likely.
    template <class T>
    static void ShuffleElementsInArray(std::vector<T>& arr) {
        for (T& element : arr) Swap(element, arr[engine::Random::Get().Int(0, static_cast<int>(arr.size()))]);
    }
    template <class T>
    static void Swap(T& a, T& b) {
        std::swap(a, b);
    }
};

}  // namespace Quillo
