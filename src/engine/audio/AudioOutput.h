// The mixer's OpenAL side: a device, real or in memory, with one decoding stream for each voice.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/audio/Voice.h"

namespace engine {

class AudioOutput {
public:
    /// These give null when the device does not open.
    static std::unique_ptr<AudioOutput> OpenDevice();
    static std::unique_ptr<AudioOutput> OpenLoopback();
    ~AudioOutput();

    /// Brings a voice's stream in line with it; a new stream begins at the voice's playhead.
    void Follow(int id, const Voice& voice, float gain);
    void Cut(int id);
    /// Feeds the streams and drops those that have rung out and are no longer followed.
    void Step(float seconds, Vec3 listenerPosition);
    void SetSuspended(bool value);
    std::vector<float> TakeMix();

private:
    struct Device;
    class Stream;
    explicit AudioOutput(std::unique_ptr<Device> device);
    void MixIntoMemory(float seconds);

    std::unique_ptr<Device> device;
    std::map<int, std::unique_ptr<Stream>> streams;  // by voice id
    bool suspended = false;
    double framesOwed = 0;  // the fraction of a sample frame that the loopback has yet to mix
    std::vector<float> mix;
};

}  // namespace engine
