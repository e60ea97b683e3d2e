// Keeps every voice on the engine's clock and, when there is an output, makes it heard.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/audio/Voice.h"
#include "engine/base/Service.h"

namespace engine {

class AudioOutput;

/// What plays never depends on a sound device, and nothing is decoded until there is an output.
class Mixer : public Service<Mixer> {
public:
    Mixer();
    ~Mixer() override;

    /// Opens the sound device on another thread. Without a device the app stays silent.
    void OpenDevice();
    /// Mixes into memory instead, in step with the frames; see `TakeMix`.
    void OpenLoopback();

    /// Returns an id above 0, or 0 for a voice without a clip.
    int Play(Voice voice);
    void Stop(int id);
    /// Null once the voice has ended. Changes to it are heard from the end of the frame.
    Voice* Find(int id);

    /// The mixer's share of the frame, in real seconds.
    void Step(float seconds);
    /// In the background every voice stands still.
    void SetSuspended(bool value);

    /// Off silences the effects bus, whoever plays on it.
    bool effectsOn = true;
    Vec3 listenerPosition{0};

    /// The names of the clips started since the last call; only the latest thousand are kept.
    std::vector<std::string> TakeStarted();
    /// The names of the clips now playing, oldest first.
    std::vector<std::string> Playing() const;
    /// The loopback's samples since the last call: left and right in turn, 44,100 pairs a second.
    std::vector<float> TakeMix();

private:
    struct Opening;
    void Sound(float seconds);

    std::map<int, Voice> voices;
    int lastId = 0;
    bool suspended = false;
    std::vector<std::string> started;
    std::unique_ptr<Opening> opening;
    std::unique_ptr<AudioOutput> output;
};

}  // namespace engine
