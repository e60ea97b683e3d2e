/*
 * Writes a short sine tone as an audio file for a clip to play, and measures the highest level the
 * mixer puts out on each side while a stage is stepped.
 */
#include "support/Sound.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include "engine/audio/Mixer.h"

std::shared_ptr<engine::Clip> MakeTone(const Stage& stage, const std::string& name, float seconds) {
    constexpr int kRate = 8000;
    const std::string path = stage.dataFolder + "/" + name + ".au";
    std::ofstream file(path, std::ios::binary);
    // The header's words: magic, header size, unknown length, 8-bit samples, rate, one channel.
    for (const uint32_t word : {0x2e736e64u, 24u, 0xffffffffu, 2u, uint32_t{kRate}, 1u}) {
        for (const int shift : {24, 16, 8, 0}) file.put(static_cast<char>(word >> shift));
    }
    // A step of 0.3 radians at 8000 samples a second gives about 382 Hz; half a second takes 4000
    // samples.
    for (int i = 0; i < seconds * kRate; ++i) file.put(static_cast<char>(static_cast<int>(64 * std::sin(i * 0.3f))));
    return std::make_shared<engine::Clip>(engine::Clip{name, seconds, path});
}

Peaks Listen(Stage& stage) {
    stage.Frames(3);
    // Throws away what was mixed during the settling frames, so that only the next six count.
    engine::Mixer::Get().TakeMix();
    stage.Frames(6);
    const std::vector<float> mix = engine::Mixer::Get().TakeMix();
    if (mix.empty()) throw std::logic_error("the loopback is not open");
    Peaks peaks;
    // Left and right samples alternate in the mix.
    for (size_t i = 0; i < mix.size(); i += 2) {
        peaks.left = std::max(peaks.left, std::abs(mix[i]));
        peaks.right = std::max(peaks.right, std::abs(mix[i + 1]));
    }
    return peaks;
}
